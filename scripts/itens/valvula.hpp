#pragma once
// Valvula: a valve of the level (glyph `Z`). A trigger area that the player
// turns by walking into it: it serves the nearest fountain still waiting for
// valves within ALCANCE (Fonte::abrir_valvula) and stays open for good. With
// no such fountain in reach it stays closed, and a later entry looks again.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/area.hpp"

class Fonte;

class Valvula : public motor::Area {
public:
    static constexpr double ALCANCE = 320.0;
    static constexpr double TAMANHO = 16.0;
    static constexpr const char* FECHADA = "arte/objetos/valvula_fechada.png";
    static constexpr const char* ABERTA = "arte/objetos/valvula_aberta.png";

    // The valve with its 16 x 16 shape and its picture "Visual" (bottom-centred).
    Valvula();
    // A valve at pos (its cell's centre).
    static std::unique_ptr<Valvula> criar(motor::Vec2 pos);

    bool girada() const { return _girada; }
    // The fountain a turn would serve now, or null.
    Fonte* fonte_em_alcance() const;

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Node> _visual;
    bool _girada = false;
};
