/*
 * Builds picture nodes from textures taken through the cache, and later swaps or fades them. The
 * builders return nodes without a parent; the sprite ones set the anchor from the image size once,
 * at creation.
 */
#include "scripts/arte.hpp"

#include <algorithm>

#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/tween.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/sprite_frames.hpp"
#include "motor/render/texture_cache.hpp"

std::unique_ptr<motor::Sprite> Arte::sprite_base(const std::string& caminho) {
    auto s = std::make_unique<motor::Sprite>(NOME_VISUAL);
    s->texture = motor::TextureCache::load(caminho);
    s->centered = false;
    // With y pointing down, a 32x48 image gets the offset {-16, -48}, which puts its bottom centre
    // on the origin.
    s->offset = {-s->texture->width() / 2.0, -static_cast<double>(s->texture->height())};
    return s;
}

std::unique_ptr<motor::Sprite> Arte::sprite_centro(const std::string& caminho) {
    auto s = std::make_unique<motor::Sprite>(NOME_VISUAL);
    s->texture = motor::TextureCache::load(caminho);
    s->centered = true;
    return s;
}

std::unique_ptr<motor::AnimatedSprite> Arte::animado(const std::string& caminho, int quadros, double fps,
                                                     bool centrado) {
    // Zero would divide by zero below; any count under one shows the whole strip as a single
    // frame.
    if (quadros < 1) {
        motor::log_warn("Arte::animado: " + caminho + " cut into " + std::to_string(quadros) +
                        " frames; using one");
        quadros = 1;
    }
    std::shared_ptr<motor::Texture> faixa = motor::TextureCache::load(caminho);
    // Integer division: a 100 px strip in 3 frames gives 33 px each, starting at 0, 33 and 66.
    const int largura = faixa->width() / quadros;
    const int altura = faixa->height();
    auto quadros_set = std::make_shared<motor::SpriteFrames>();
    quadros_set->add_animation(ANIMACAO, fps, true);
    for (int i = 0; i < quadros; ++i)
        quadros_set->add_frame(ANIMACAO, faixa,
                               motor::Rect2{{double(i * largura), 0.0}, {double(largura), double(altura)}});
    auto a = std::make_unique<motor::AnimatedSprite>(NOME_VISUAL);
    a->frames = quadros_set;
    if (!centrado) {
        a->centered = false;
        a->offset = {-largura / 2.0, -static_cast<double>(altura)};
    }
    a->play(ANIMACAO);
    return a;
}

// Only the texture changes. The offset from sprite_base stays as it was, so a new image needs the
// old one's size to remain bottom-centred. The cast turns a null node into null, which ends the
// call.
void Arte::trocar(motor::Node* visual, const std::string& caminho) {
    auto* s = dynamic_cast<motor::Sprite*>(visual);
    if (!s) return;
    s->texture = motor::TextureCache::load(caminho);
}

std::unique_ptr<motor::Particles> Arte::particulas(const std::string& nome, int quantidade, double vida) {
    auto p = std::make_unique<motor::Particles>();
    p->texture = motor::TextureCache::load("arte/fx/" + nome + ".png");
    p->amount = quantidade;
    p->lifetime = vida;
    p->gravity = {0.0, 0.0};
    p->color_ramp = motor::Gradient(motor::Color{1, 1, 1, 1}, motor::Color{1, 1, 1, 0});
    return p;
}

void Arte::sumir(motor::Node* visual, double duracao) {
    if (!visual) return;
    auto tween = visual->create_tween();
    if (auto* n2d = dynamic_cast<motor::Node2D*>(visual)) {
        // Starts from the current alpha, so a node already at 0.5 fades from there without a jump.
        tween->tween_method([n2d](double a) { n2d->modulate.a = static_cast<float>(a); }, n2d->modulate.a, 0.0,
                            duracao);
    } else {
        // A node that is not a Node2D has no modulate to fade here; the plain wait still delays
        // its removal by the same time.
        tween->tween_interval(duracao);
    }
    // Both branches end here, so the node is freed even when nothing visible was faded.
    tween->on_finished([visual] { visual->queue_free(); });
}
