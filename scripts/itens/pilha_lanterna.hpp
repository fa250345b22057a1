#pragma once
// PilhaLanterna: a battery for the lantern (glyph `i`). When the player
// enters it adds CARGA to Jogo::bateria_lanterna (never above
// Jogo::BATERIA_MAX) and is removed; it is back when the level is rebuilt.
#include <memory>

#include "motor/core/math.hpp"
#include "motor/physics/area.hpp"

class PilhaLanterna : public motor::Area {
public:
    static constexpr double CARGA = 4.0;
    static constexpr const char* IMAGEM = "arte/objetos/pilha_lanterna.png";
    static constexpr int QUADROS = 2;
    static constexpr double FPS = 3.0;
    static constexpr motor::Vec2 TAMANHO{16.0, 16.0};
    static constexpr uint32_t CAMADA_JOGADOR = 2;

    PilhaLanterna();
    // A battery at `pos` (its cell centre) with its shape and picture.
    static std::unique_ptr<PilhaLanterna> criar(motor::Vec2 pos);

    bool coletada() const { return _coletada; }

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);

    bool _coletada = false;
};
