#pragma once
// The sky behind a level's background layers: a vertical gradient filling the
// view, chosen from the level's tile set and layers (day streets, violet
// night, the dark of interiors and underground). The mountain layer's sky is
// transparent, so this is what shows above the mountains.
#include <string>
#include <vector>

#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"

class CeuDaFase : public motor::Node2D {
public:
    // Canvas layer of the sky: behind the world (layer 0).
    static constexpr int CAMADA = -10;
    static constexpr int FAIXAS = 54;  // gradient bands over the view's height

    struct Ceu {
        motor::Color topo;
        motor::Color baixo;
    };
    static Ceu ceu_de(const std::string& tileset, const std::vector<std::string>& camadas);

    void _draw(motor::Canvas& canvas) override;
};
