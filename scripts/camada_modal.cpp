/*
 * Assembles the overlay's tree in the constructor: the veil first, then a full-view centring
 * container holding the panel, which holds the box. The tree owns the controls and the class keeps
 * only handles, which its accessors and the scroll area helper go through.
 */
#include "scripts/camada_modal.hpp"

#include <memory>

#include "motor/ui/center_container.hpp"
#include "motor/ui/color_rect.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/panel.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/style_box_flat.hpp"
#include "motor/ui/v_box_container.hpp"

CamadaModal::CamadaModal(std::string nome, int camada, float alfa_veu, motor::Vec2 tamanho_minimo,
                         double separacao)
    : motor::CanvasLayer(camada) {
    set_name(std::move(nome));
    process_mode = motor::ProcessMode::Always;

    auto veu = std::make_unique<motor::ColorRect>(motor::Palette::veil(alfa_veu));
    veu->set_name("Veu");
    veu->set_anchors_full_rect();
    veu->mouse_filter = motor::Control::MouseFilter::Stop;
    veu->modal = true;
    // Ownership moves into the tree and leaves the local pointer empty, so the handle must come
    // from the pointer add_child returns.
    _veu = add_child(std::move(veu))->handle<motor::ColorRect>();

    auto centro = std::make_unique<motor::CenterContainer>();
    centro->set_name("Centro");
    centro->set_anchors_full_rect();
    auto* c = add_child(std::move(centro));

    auto painel = std::make_unique<motor::Panel>();
    painel->set_name("Painel");
    painel->style = motor::StyleBoxFlat::panel();
    painel->custom_minimum_size = tamanho_minimo;
    auto* p = c->add_child(std::move(painel));
    _painel = p->handle<motor::Panel>();

    auto caixa = std::make_unique<motor::VBoxContainer>();
    caixa->set_name("Caixa");
    caixa->separation = separacao;
    _caixa = p->add_child(std::move(caixa))->handle<motor::VBoxContainer>();
}

// The returned area belongs to the box. With horizontal scrolling disabled its content has to fit
// the width, so the area's minimum width follows the content's and only the height scrolls.
motor::ScrollContainer* CamadaModal::rolagem_vertical(motor::Vec2 tamanho_minimo) {
    auto rolagem = std::make_unique<motor::ScrollContainer>();
    rolagem->set_name("Rolagem");
    rolagem->custom_minimum_size = tamanho_minimo;
    rolagem->size_flags_vertical = motor::Control::SIZE_EXPAND_FILL;
    rolagem->horizontal_scroll_mode = motor::ScrollContainer::ScrollMode::Disabled;
    return caixa()->add_child(std::move(rolagem));
}
