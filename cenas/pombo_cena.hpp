#pragma once
// The level scenes' pigeon piece: a Pombo standing on its origin, on the
// creatures' layer and colliding with the terrain, with its body shape, its
// bottom-centred picture "Sprite" and its damage area "Dano".
#include <memory>

#include "motor/core/math.hpp"

namespace motor {
class Node;
}

namespace cenas {

constexpr const char* IMAGEM_POMBO = "arte/inimigos/pombo.png";
constexpr motor::Vec2 TAMANHO_POMBO{12.0, 10.0};  // body shape, centred half its height up
constexpr motor::Vec2 TAMANHO_DANO_POMBO{14.0, 12.0};

std::unique_ptr<motor::Node> pombo_cena();

}  // namespace cenas
