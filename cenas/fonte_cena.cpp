/*
 * Assembles the fountain from a trigger, a picture and a particle jet, placed relative to the
 * ground line.
 */
#include "cenas/fonte_cena.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/itens/fonte.hpp"

namespace cenas {

std::unique_ptr<motor::Node> fonte_cena() {
    auto fonte = std::make_unique<Fonte>();
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(AREA_FONTE), "Forma");
    // Centred at 8 - 32 / 2 = -8, so the trigger spans -24 to 8 and its foot rests on the ground.
    forma->position = {0.0, CHAO_DA_FONTE - AREA_FONTE.y / 2.0};
    fonte->add_child(std::move(forma));

    auto sprite = Arte::sprite_base(IMAGEM_FONTE_SECA);
    sprite->set_name("Sprite");
    sprite->position = {0.0, CHAO_DA_FONTE};
    fonte->add_child(std::move(sprite));

    auto jorro = Arte::particulas(PARTICULA_JORRO, GOTAS_JORRO, VIDA_JORRO);
    jorro->set_name("Jorro");
    jorro->position = BICA_FONTE;
    // The y axis points down, so drops start upwards and gravity returns them: the fastest peaks
    // after 60 / 160 = 0.375 s, within its 0.7 s life.
    jorro->direction = {0.0, -1.0};
    jorro->spread = 25.0;
    jorro->initial_velocity_min = 40.0;
    jorro->initial_velocity_max = 60.0;
    jorro->gravity = {0.0, 160.0};
    fonte->add_child(std::move(jorro));
    return fonte;
}

}  // namespace cenas
