/*
 * Draws the title banner and lays the game's name and subtitle, centred, over it. The constructor
 * takes the picture from the texture cache and sets the minimum size from it; _ready then builds
 * the two labels in a box that fills the control, and _draw paints the picture at the control's
 * own origin.
 */
#include "scripts/titulo_vapreira.hpp"

#include <memory>

#include "motor/render/canvas.hpp"
#include "motor/render/font.hpp"
#include "motor/render/texture.hpp"
#include "motor/render/texture_cache.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/v_box_container.hpp"

TituloVapreira::TituloVapreira() : motor::Control("TituloVapreira") {
    mouse_filter = MouseFilter::Ignore;
    _banner = motor::TextureCache::load(BANNER);
    // The size is read from the picture at once, so the load above must have given one.
    custom_minimum_size = _banner->size();
}

motor::Vec2 TituloVapreira::tamanho_banner() { return motor::TextureCache::load(BANNER)->size(); }

std::shared_ptr<motor::Font> TituloVapreira::fonte_titulo() {
    // The first of the preferred display fonts that is installed; most
    // systems have none of them, and then the default font is the title's.
    for (const char* nome : FONTE_NOME)
        if (auto f = motor::Font::find_installed(nome)) return f;
    return motor::Font::get_default();
}

void TituloVapreira::_ready() {
    auto caixa = std::make_unique<motor::VBoxContainer>();
    caixa->set_name("Linhas");
    caixa->set_anchors_full_rect();
    caixa->alignment = motor::BoxContainer::Alignment::Center;
    // The filter is set on each control by itself: the box and both labels need their own Ignore,
    // or one of them would catch presses.
    caixa->mouse_filter = MouseFilter::Ignore;
    caixa->separation = 0;

    auto linha = [](const char* texto, int tamanho, motor::Color cor, int contorno) {
        auto l = std::make_unique<motor::Label>(texto);
        l->font_size = tamanho;
        l->font_color = cor;
        l->outline_size = contorno;
        l->outline_color = motor::Palette::PANEL;
        l->horizontal_alignment = motor::HorizontalAlignment::Center;
        l->mouse_filter = MouseFilter::Ignore;
        return l;
    };
    auto titulo = linha("VAPREIRA", TAMANHO_TITULO, motor::Palette::TITLE, CONTORNO_TITULO);
    titulo->set_name("Titulo");
    titulo->font = fonte_titulo();
    // The move hands the label to the box and leaves `titulo` empty, so its name and font are set
    // before this.
    caixa->add_child(std::move(titulo));
    auto sub = linha("Uma Aventura em Ferventina", TAMANHO_SUBTITULO, motor::Palette::TEXT, CONTORNO_SUBTITULO);
    sub->set_name("Subtitulo");
    caixa->add_child(std::move(sub));
    add_child(std::move(caixa));
}

void TituloVapreira::_draw(motor::Canvas& canvas) { canvas.draw_texture(_banner, {0, 0}); }
