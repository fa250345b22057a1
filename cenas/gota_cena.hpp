#pragma once
// The level scenes' drop piece: a Gota with its trigger shape and picture.
#include <memory>

namespace motor {
class Node;
}

namespace cenas {

constexpr const char* IMAGEM_GOTA = "arte/objetos/gota.png";
constexpr double RAIO_GOTA = 6.0;

std::unique_ptr<motor::Node> gota_cena();

}  // namespace cenas
