/*
 * Paints the cropped world map, its points and Vezo's figure, and hands left clicks to MapaMundo.
 * The map owns scale, icons and Vezo's position, read afresh at each draw; positions on the map
 * pass through _na_vista to become view positions. _draw and _gui_input test the map handle, and
 * the drawing helpers rely on that.
 */
#include "scripts/vista_mapa.hpp"

#include <string>

#include "motor/render/canvas.hpp"
#include "motor/render/font.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/mapa_mundo.hpp"

VistaMapa::VistaMapa(MapaMundo* mapa) : motor::Control("VistaMapa"), _mapa(mapa) {
    mouse_filter = MouseFilter::Stop;
    _arte = motor::TextureCache::load(MapaMundo::MAPA_ART);
    _vezo = motor::TextureCache::load(MapaMundo::VEZO_FRAME);
}

// Shifts by the crop's corner, then scales: with a corner at (10, 20) and scale 2, (30, 50) lands
// on (40, 60).
motor::Vec2 VistaMapa::_na_vista(motor::Vec2 p) const {
    return (p - MapaMundo::RECORTE.position) * _mapa.get()->_escala;
}

void VistaMapa::_draw(motor::Canvas& canvas) {
    MapaMundo* mapa = _mapa.get();
    if (!mapa) return;
    double k = mapa->_escala;
    canvas.draw_texture_rect_region(_arte, motor::Rect2({0, 0}, MapaMundo::RECORTE.size * k), MapaMundo::RECORTE);
    for (int i = 0; i < MapaMundo::TOTAL_PONTOS; ++i) _desenhar_ponto(canvas, i);
    _desenhar_vezo(canvas);
}

void VistaMapa::_desenhar_ponto(motor::Canvas& canvas, int i) {
    MapaMundo* mapa = _mapa.get();
    double k = mapa->_escala;
    motor::Vec2 p = MapaMundo::PONTOS[i];
    canvas.draw_texture_rect(mapa->_icone(i), motor::Rect2(_na_vista(p - motor::Vec2(8, 8)), motor::Vec2(16, 16) * k));
    if (i == MapaMundo::PONTO_ESTRELA) return;
    // The number, centred over the point, its baseline 11 px above it.
    auto fonte = motor::Font::get_default();
    std::string numero = std::to_string(i + 1);
    int tamanho = static_cast<int>(TAMANHO_NUMERO * k);
    double largura = fonte->string_width(numero, tamanho);
    // The text width is already in view pixels, so it is taken off after the conversion.
    motor::Vec2 base = _na_vista(p - motor::Vec2(0, ALTURA_NUMERO)) - motor::Vec2(largura / 2.0, 0);
    // Outline first, so that the fill covers its inner part.
    canvas.draw_string_outline(fonte, base, numero, tamanho, static_cast<int>(CONTORNO_NUMERO * k),
                               motor::Color::html(MapaMundo::CONTORNO));
    canvas.draw_string(fonte, base, numero, tamanho, motor::Color::html("#fbf7f1"));
}

void VistaMapa::_desenhar_vezo(motor::Canvas& canvas) {
    MapaMundo* mapa = _mapa.get();
    motor::Rect2 destino(_na_vista(mapa->_vezo_pos + MapaMundo::CANTO_VEZO), MapaMundo::CELULA_VEZO.size * mapa->_escala);
    canvas.draw_texture_rect_region(_vezo, destino, MapaMundo::CELULA_VEZO);
}

// Returns true only for a press it passed on.
bool VistaMapa::_gui_input(const motor::InputEvent& event) {
    MapaMundo* mapa = _mapa.get();
    if (!mapa || !event.is_mouse_press(1)) return false;
    mapa->_clique(event, event.position);
    return true;
}
