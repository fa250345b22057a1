/*
 * Assembles a pigeon from a picture, a damage area and a body shape, naming them with the
 * constants of the creature classes.
 */
#include "cenas/pombo_cena.hpp"

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/inimigos/pombo.hpp"

namespace cenas {

std::unique_ptr<motor::Node> pombo_cena() {
    auto pombo = std::make_unique<Pombo>();
    pombo->collision_layer = Andarilho::CAMADA_CRIATURAS;
    pombo->collision_mask = Andarilho::CAMADA_TERRENO;
    auto sprite = Arte::sprite_base(IMAGEM_POMBO);
    sprite->set_name(Pombo::NOME_SPRITE);
    pombo->add_child(std::move(sprite));
    auto dano = std::make_unique<motor::Area>(Andarilho::NOME_DANO);
    // On no layer itself, the area cannot be picked out by another object's mask; it only watches
    // the player's layer.
    dano->collision_layer = 0;
    dano->collision_mask = Andarilho::CAMADA_JOGADOR;
    auto retangulo = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_DANO_POMBO));
    // Raised by 12 / 2 = 6, it spans -12 to 0 and reaches 2 above the body and 1 beyond each side.
    retangulo->position = {0.0, -TAMANHO_DANO_POMBO.y / 2.0};
    dano->add_child(std::move(retangulo));
    pombo->add_child(std::move(dano));
    auto forma =
        std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_POMBO), Andarilho::NOME_FORMA);
    forma->position = {0.0, -TAMANHO_POMBO.y / 2.0};
    pombo->add_child(std::move(forma));
    return pombo;
}

}  // namespace cenas
