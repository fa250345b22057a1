#pragma once
// Bolinha: the Croupier's roulette ball in the middle of the arena. It only
// knows whether the player is touching it; the boss reads that.
#include <memory>

#include "motor/physics/area.hpp"

class Bolinha : public motor::Area {
public:
    static constexpr double RAIO = 7.0;
    static constexpr const char* IMAGEM = "arte/chefe/croupier_bolinha.png";
    static constexpr int QUADROS = 2;
    static constexpr double FPS = 3.0;

    Bolinha();
    static std::unique_ptr<Bolinha> criar(motor::Vec2 pos);

    bool dentro = false;

    void _ready() override;
};
