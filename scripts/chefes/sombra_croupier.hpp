#pragma once
// SombraCroupier: one of the Croupier's two shadows. Hidden and harmless
// until the roulette falls on black or zero; awake, it paces RAIO px either
// side of where it entered the scene and hurts the player once per entry.
#include <memory>

#include "motor/core/node2d.hpp"

namespace motor {
class Area;
}

class SombraCroupier : public motor::Node2D {
public:
    static constexpr double VELOCIDADE = 70.0;
    static constexpr double RAIO = 80.0;
    static constexpr const char* IMAGEM = "arte/chefe/croupier_sombra.png";
    static constexpr int QUADROS = 2;
    static constexpr double FPS = 5.0;
    static constexpr motor::Vec2 DANO{18.0, 14.0};
    static constexpr double CENTRO_DANO = -8.0;  // above the origin

    SombraCroupier() : motor::Node2D("SombraCroupier") {}
    static std::unique_ptr<SombraCroupier> criar(motor::Vec2 pos);

    bool ativa = false;
    int direcao = 1;
    double x_inicial = 0.0;

    void ativar();
    void desativar();

    void _ready() override;
    void _process(double dt) override;

private:
    motor::Area* _dano() const;
};
