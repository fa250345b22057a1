#pragma once
// ReiDosUrubus: the boss of level 6-2. A Dinamo in every timing, position
// and count; only its body differs: the vulture king hovers 8 tiles above
// the middle station.
#include <memory>

#include "scripts/chefes/dinamo.hpp"

class ReiDosUrubus : public Dinamo {
public:
    static constexpr const char* IMAGEM_CORPO = "arte/chefe/rei_urubus.png";
    static constexpr int QUADROS_CORPO = 2;
    static constexpr double FPS_CORPO = 3.0;
    static constexpr double ALTURA_CORPO = -8.0 * TILE;

    ReiDosUrubus();
    static std::unique_ptr<ReiDosUrubus> criar(motor::Vec2 pos);

protected:
    void _montar_corpo() override;
};
