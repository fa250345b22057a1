/*
 * Builds the billboard from coloured rectangles and one scaled picture when it enters the scene.
 * Everything is laid out from the ground line at y 0 with negative y upwards, and later children
 * cover earlier ones.
 */
#include "scripts/itens/outdoor.hpp"

#include <algorithm>
#include <string>

#include "motor/core/scene_tree.hpp"
#include "motor/render/texture_cache.hpp"
#include "motor/ui/color_rect.hpp"

Outdoor::Outdoor() : motor::Node2D("Outdoor") {}

std::unique_ptr<Outdoor> Outdoor::criar(motor::Vec2 pos) {
    auto o = std::make_unique<Outdoor>();
    o->position = pos;
    return o;
}

// Takes the smaller of the two ratios so that both sides fit: 400 x 100 gives min(0.19, 0.36) =
// 0.19, drawn as 76 x 19. An empty size gives 1, which avoids dividing by zero.
double Outdoor::escala_para(motor::Vec2 tamanho) {
    if (tamanho.x <= 0.0 || tamanho.y <= 0.0) return 1.0;
    return std::min(AREA_LOGO.x / tamanho.x, AREA_LOGO.y / tamanho.y);
}

void Outdoor::_retangulo(const char* nome, motor::Vec2 canto, motor::Vec2 tamanho, motor::Color cor) {
    auto r = std::make_unique<motor::ColorRect>(cor);
    r->set_name(nome);
    // The rectangles are UI controls, so they are told to leave mouse input alone.
    r->mouse_filter = motor::Control::MouseFilter::Ignore;
    r->position = canto;
    r->set_size(tamanho);
    add_child(std::move(r));
}

void Outdoor::_ready() {
    z_index = PROFUNDIDADE;
    // The panel's top edge: -(42 + 20) = -62. The panel spans -62 to -20 and the logo is centred
    // at -41.
    const double topo = -(PAINEL.y + ALTURA_POSTE);
    _retangulo("PosteEsq", {POSTE_ESQ_X, -ALTURA_POSTE}, {LARGURA_POSTE, ALTURA_POSTE}, COR_POSTE);
    _retangulo("PosteDir", {POSTE_DIR_X, -ALTURA_POSTE}, {LARGURA_POSTE, ALTURA_POSTE}, COR_POSTE);
    // Added before the panel, which covers all of it but a 2 px border.
    _retangulo("Moldura", {-PAINEL.x / 2.0 - MOLDURA, topo - MOLDURA}, PAINEL + motor::Vec2{2 * MOLDURA, 2 * MOLDURA},
               COR_MOLDURA);
    _retangulo("Painel", {-PAINEL.x / 2.0, topo}, PAINEL, COR_PAINEL);

    // With a single logo no random number is drawn.
    const size_t i = LOGOS.size() > 1 ? static_cast<size_t>(tree()->random().range_int(0, int(LOGOS.size()) - 1)) : 0;
    auto logo = std::make_unique<motor::Sprite>("Logo");
    logo->texture = motor::TextureCache::load(std::string(LOGOS[i]));
    logo->centered = true;
    const double k = escala_para({double(logo->texture->width()), double(logo->texture->height())});
    logo->scale = {k, k};
    logo->position = {0.0, topo + PAINEL.y / 2.0};
    _logo = add_child(std::move(logo));
}
