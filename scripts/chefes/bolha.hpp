#pragma once
// Bolha: a bubble of the 1-5 boss. A small solid rising from the floor,
// carrying a player on it; it fades over its last moments and is removed.
#include <memory>

#include "motor/physics/animatable_body.hpp"

class Bolha : public motor::AnimatableBody {
public:
    static constexpr double VELOCIDADE_SUBIDA = 55.0;  // px/s
    static constexpr double VIDA = 1.6;                // s
    static constexpr double DESVANECER = 0.3;          // s before the end
    static constexpr motor::Vec2 TAMANHO{20.0, 6.0};
    static constexpr double CENTRO = -3.0;
    static constexpr const char* IMAGEM = "arte/chefe/bolha.png";

    Bolha();
    static std::unique_ptr<Bolha> criar(motor::Vec2 pos);

    double idade = 0.0;

    void _physics_process(double dt) override;
};
