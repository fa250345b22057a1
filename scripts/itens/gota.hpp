#pragma once
// Gota: a drop of the level (glyph `o`). A trigger area over its cell that
// bobs its picture "Sprite" up and down; when the player enters it adds one
// drop to Jogo, rises and fades with a sparkle, and is removed. Drops are not
// recorded: every one is back when the level is rebuilt.
//
// The level scene's prefabricated piece (cenas::gota_cena) gives it its
// shape and its picture.
#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"
#include "motor/physics/area.hpp"

class Gota : public motor::Area {
public:
    static constexpr const char* BRILHO = "arte/fx/gota_coletada_8.png";
    // The bob: counter speed (per s) and height each way (px).
    static constexpr double RITMO_BALANCO = 3.0;
    static constexpr double ALTURA_BALANCO = 1.5;
    // The pick-up: how long, how high the picture rises, the sparkle's growth.
    static constexpr double TEMPO_COLETA = 0.25;
    static constexpr double SUBIDA_COLETA = 12.0;
    static constexpr double ESCALA_BRILHO_INICIAL = 0.5;
    static constexpr double ESCALA_BRILHO_FINAL = 1.6;

    Gota();

    bool coletada() const { return _coletada; }

    void _ready() override;
    void _process(double dt) override;

private:
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Node2D> _sprite;
    double _base_y = 0.0;
    double _tempo = 0.0;
    bool _coletada = false;
};
