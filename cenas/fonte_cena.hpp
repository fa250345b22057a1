#pragma once
// The level scenes' fountain piece: a Fonte with its trigger shape, its
// picture "Sprite" (dry until the fountain gushes) standing on the ground
// line, and its water emitter "Jorro".
//
// The builder places it on the ground point of its cell (a cell centre), so
// the ground is 8 px below the origin.
#include <memory>

#include "motor/core/math.hpp"

namespace motor {
class Node;
}

namespace cenas {

constexpr const char* IMAGEM_FONTE_SECA = "arte/objetos/fonte_seca.png";
constexpr const char* PARTICULA_JORRO = "respingo_4";
// The ground, below the origin.
constexpr double CHAO_DA_FONTE = 8.0;
// The trigger: as wide as the basin, up to the height of the spout.
constexpr motor::Vec2 AREA_FONTE{24.0, 32.0};
// The jet: from the spout, up and falling back into the basin.
constexpr motor::Vec2 BICA_FONTE{0.0, -16.0};
constexpr int GOTAS_JORRO = 16;
constexpr double VIDA_JORRO = 0.7;

std::unique_ptr<motor::Node> fonte_cena();

}  // namespace cenas
