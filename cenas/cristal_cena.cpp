/*
 * Assembles a crystal from its script node, a trigger shape and a picture.
 */
#include "cenas/cristal_cena.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/itens/cristal.hpp"

namespace cenas {

std::unique_ptr<motor::Node> cristal_cena(const std::string& fase, int indice) {
    if (Cristal::ja_pego(fase, indice)) return nullptr;
    auto cristal = std::make_unique<Cristal>();
    // The node carries the same level and slot that ja_pego was asked about, set before it is
    // handed out.
    cristal->fase = fase;
    cristal->indice = indice;
    cristal->add_child(
        std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(FORMA_CRISTAL), "Forma"));
    auto sprite = std::make_unique<motor::Sprite>("Sprite");
    sprite->set_texture_path(IMAGEM_CRISTAL);
    cristal->add_child(std::move(sprite));
    return cristal;
}

}  // namespace cenas
