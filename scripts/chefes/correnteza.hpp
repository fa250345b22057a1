#pragma once
// Correnteza: the updraft of the 1-5 boss. While the player is inside and
// holds "vapor", she rises at least FORCA px/s. It costs no water.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/area.hpp"

class Correnteza : public motor::Area {
public:
    static constexpr double FORCA = 210.0;  // px/s upward
    static constexpr motor::Vec2 TAMANHO{48.0, 208.0};
    static constexpr double CENTRO = -96.0;  // shape centre above the origin
    static constexpr const char* ACAO = "vapor";

    Correnteza();
    // The updraft at `pos` with its shape and its scrolling mist.
    static std::unique_ptr<Correnteza> criar(motor::Vec2 pos);

    motor::Node* jogador() const { return _jogador.get(); }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    motor::Handle<motor::Node> _jogador;
};
