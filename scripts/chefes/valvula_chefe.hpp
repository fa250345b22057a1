#pragma once
// ValvulaChefe: a boss valve on the floor under a pipe. It turns (once,
// until reiniciar) when the player stands in it while its pipe is off, or
// at any time when it has no pipe.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/signal.hpp"
#include "motor/physics/area.hpp"

class Cano;

class ValvulaChefe : public motor::Area {
public:
    static constexpr const char* FECHADA = "arte/chefe/valvula_fechada.png";
    static constexpr const char* ABERTA = "arte/chefe/valvula_aberta.png";
    static constexpr motor::Vec2 TAMANHO{16.0, 16.0};

    ValvulaChefe();
    static std::unique_ptr<ValvulaChefe> criar(motor::Vec2 pos);

    motor::Handle<Cano> cano;
    bool girou = false;
    motor::Signal<> girada;

    void reiniciar();
    motor::Node* jogador() const;

    void _ready() override;
    void _physics_process(double dt) override;

private:
    motor::Handle<motor::Node> _jogador;
};
