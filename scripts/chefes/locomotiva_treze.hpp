#pragma once
// LocomotivaTreze: the boss of level 7-2, old engine number 13. Its three
// loose wagons sway under three pipes that steam one at a time, left,
// middle, right; the player couples each wagon by pressing "vapor" while
// standing on it. The third coupled wagon wins the fight. The engine itself
// is only a picture standing on the floor to the right: she walks through it.
#include <memory>
#include <vector>

#include "motor/core/handle.hpp"
#include "scripts/chefes/chefe.hpp"

class Vagao;

class LocomotivaTreze : public Chefe {
public:
    static constexpr double TILE = 16.0;
    static constexpr double ESPACAMENTO = 10.0 * TILE;
    static constexpr double INTERVALO = 2.5;  // s each pipe steams
    static constexpr int TOTAL_VAGOES = 3;
    // The engine stands on the floor 30 tiles to the right, behind the rest.
    static constexpr motor::Vec2 POSICAO_CORPO{30.0 * TILE, TILE / 2.0};
    static constexpr int Z_CORPO = -1;
    static constexpr const char* IMAGEM_CORPO = "arte/chefe/locomotiva_corpo.png";
    // The wagons: 8 tiles apart, half a tile above the origin, swaying
    // 24 px to each side every 3.4 s.
    static constexpr double PASSO_VAGAO = 8.0 * TILE;
    static constexpr double ALTURA_VAGAO = -TILE / 2.0;
    static constexpr double AMPLITUDE_VAGAO = 24.0;
    static constexpr double PERIODO_VAGAO = 3.4;

    LocomotivaTreze();
    static std::unique_ptr<LocomotivaTreze> criar(motor::Vec2 pos);

    // In order, left to right.
    std::vector<motor::Handle<Vagao>> vagoes;

    // The wagons coupled so far.
    int engatados() const;

    void _ready() override;
    void _process(double dt) override;
};
