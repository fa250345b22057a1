#include "cenas/vezo_cena.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/physics/ray_cast.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/gradient.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/vezo.hpp"

namespace cenas {
namespace {

// The steam jet: puffs blown down from under her feet while a burst lasts,
// slowing as they rise back and fading from white to the lilac of the steam
// picture.
constexpr const char* JATO_IMAGEM = "arte/fx/vapor_20.png";
constexpr int JATO_QUANTIDADE = 14;
constexpr double JATO_VIDA = 0.45;
constexpr double JATO_EXPLOSAO = 0.2;
constexpr double JATO_ABERTURA = 22.0;  // degrees either side of straight down
constexpr double JATO_VEL_MIN = 70.0;
constexpr double JATO_VEL_MAX = 120.0;
constexpr double JATO_ESCALA_MIN = 0.25;
constexpr double JATO_ESCALA_MAX = 0.55;
constexpr double JATO_GRAVIDADE = -60.0;  // steam lifts
constexpr double JATO_RAIO = 3.0;         // emitted within this radius of the nozzle
constexpr motor::Vec2 JATO_POSICAO{0.0, -2.0};
const motor::Color JATO_COR_INICIO(1.0f, 1.0f, 1.0f, 0.9f);
const motor::Color JATO_COR_FIM(0.85f, 0.8f, 0.95f, 0.0f);

}  // namespace

std::unique_ptr<Vezo> vezo_cena() {
    auto vezo = std::make_unique<Vezo>();
    vezo->add_to_group("vezo");
    vezo->collision_layer = 2;
    vezo->collision_mask = 1;

    // Her picture's cell stands on its bottom centre, on her feet.
    auto sprite = std::make_unique<motor::AnimatedSprite>("Sprite");
    sprite->centered = false;
    sprite->offset = motor::Vec2(-Vezo::CELULA / 2.0, -Vezo::CELULA);
    vezo->add_child(std::move(sprite));

    // Shape and place are set by the player (her capsules).
    vezo->add_child(std::make_unique<motor::CollisionShape>(
        motor::Shape2D::capsule(Vezo::RAIO_CAPSULA, Vezo::ALTURA_EM_PE), "Forma"));

    auto jato = std::make_unique<motor::Particles>("Jato");
    jato->position = JATO_POSICAO;
    jato->texture = motor::TextureCache::load(JATO_IMAGEM);
    jato->amount = JATO_QUANTIDADE;
    jato->lifetime = JATO_VIDA;
    jato->explosiveness = JATO_EXPLOSAO;
    jato->emitting = false;
    jato->direction = motor::Vec2(0.0, 1.0);
    jato->spread = JATO_ABERTURA;
    jato->initial_velocity_min = JATO_VEL_MIN;
    jato->initial_velocity_max = JATO_VEL_MAX;
    jato->scale_min = JATO_ESCALA_MIN;
    jato->scale_max = JATO_ESCALA_MAX;
    jato->gravity = motor::Vec2(0.0, JATO_GRAVIDADE);
    jato->emission_shape = motor::Particles::EmissionShape::Sphere;
    jato->emission_sphere_radius = JATO_RAIO;
    jato->color_ramp = motor::Gradient(JATO_COR_INICIO, JATO_COR_FIM);
    vezo->add_child(std::move(jato));

    // Length and place are set by the player (the probe above a crouch).
    auto teto = std::make_unique<motor::RayCast>("Teto");
    teto->collision_mask = 1;
    vezo->add_child(std::move(teto));
    return vezo;
}

}  // namespace cenas
