/*
 * Assembles a drop from its script node, a round trigger centred on the origin and a picture, and
 * hands ownership to the caller.
 */
#include "cenas/gota_cena.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/itens/gota.hpp"

namespace cenas {

std::unique_ptr<motor::Node> gota_cena() {
    auto gota = std::make_unique<Gota>();
    gota->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::circle(RAIO_GOTA), "Forma"));
    auto sprite = std::make_unique<motor::Sprite>("Sprite");
    sprite->set_texture_path(IMAGEM_GOTA);
    gota->add_child(std::move(sprite));
    return gota;
}

}  // namespace cenas
