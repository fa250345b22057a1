#pragma once
// Cristal: one of a level's five crystals (glyph `C`). A trigger area with the
// picture "Sprite" that squashes and stretches and sparkles; when the player
// enters it records slot `indice` of level `fase` in Jogo, grows, fades and
// is removed. A crystal whose slot is already recorded removes itself as it
// enters the scene: once taken it is never there again.
//
// The level builder sets `fase` and `indice` before the piece enters the
// scene; the level scene's prefabricated piece (cenas::cristal_cena) gives it
// its shape and its picture.
#include <string>

#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"
#include "motor/physics/area.hpp"

class Cristal : public motor::Area {
public:
    static constexpr const char* BRILHO = "brilho_cristal_12";  // in arte/fx
    static constexpr int BRILHO_QUANTIDADE = 2;
    static constexpr double BRILHO_VIDA = 1.2;
    static constexpr double BRILHO_RAIO = 8.0;
    static constexpr double BRILHO_ESCALA_MIN = 0.4;
    static constexpr double BRILHO_ESCALA_MAX = 0.8;
    // The squash and stretch, each half of the loop.
    static constexpr motor::Vec2 ACHATADO{1.1, 0.9};
    static constexpr motor::Vec2 ESTICADO{0.9, 1.1};
    static constexpr double TEMPO_PULSO = 0.6;
    // The pick-up.
    static constexpr double TEMPO_COLETA = 0.2;
    static constexpr motor::Vec2 ESCALA_COLETA{2.0, 2.0};

    Cristal();

    std::string fase = "1-1";
    int indice = 0;

    // Whether Jogo already records slot `indice` of `fase`.
    static bool ja_pego(const std::string& fase, int indice);
    bool pego() const { return _pego; }

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Node2D> _sprite;
    std::shared_ptr<motor::Tween> _pulso;
    bool _pego = false;
};
