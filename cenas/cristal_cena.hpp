#pragma once
// The level scenes' crystal piece: a Cristal with its trigger shape and
// picture, for slot `indice` of level `fase`. A crystal already taken is not
// built (null): the level builder then places nothing.
#include <memory>
#include <string>

#include "motor/core/math.hpp"

namespace motor {
class Node;
}

namespace cenas {

constexpr const char* IMAGEM_CRISTAL = "arte/objetos/cristal.png";
constexpr motor::Vec2 FORMA_CRISTAL{14, 16};

std::unique_ptr<motor::Node> cristal_cena(const std::string& fase, int indice);

}  // namespace cenas
