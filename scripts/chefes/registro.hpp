#pragma once
// Registro: the main valve of the 1-5 boss. The first touch of the player
// opens it, once.
#include <memory>

#include "motor/core/signal.hpp"
#include "motor/physics/area.hpp"

class Registro : public motor::Area {
public:
    static constexpr motor::Vec2 TAMANHO{32.0, 16.0};
    static constexpr const char* IMAGEM = "arte/chefe/registro_principal.png";

    Registro();
    static std::unique_ptr<Registro> criar(motor::Vec2 pos);

    motor::Signal<> aberto;
    bool foi_aberto() const { return _aberto; }

    void _ready() override;

private:
    bool _aberto = false;
};
