/*
 * Draws a scrolling tiled picture: _process advances one offset, and _draw lays out tiles from it,
 * cut to the rectangle.
 */
#include "scripts/chefes/nevoa_correnteza.hpp"

#include <algorithm>
#include <cmath>

#include "motor/render/canvas.hpp"
#include "motor/render/texture_cache.hpp"

NevoaCorrenteza::NevoaCorrenteza(motor::Vec2 t) : motor::Node2D("Visual"), tamanho(t) {
    _textura = motor::TextureCache::load(IMAGEM);
}

void NevoaCorrenteza::_process(double dt) {
    // 64 / 1.2 is about 53.3 px per second. The fmod wraps the offset below PASSO: 63.5 + 0.9
    // becomes 0.4.
    deslocamento = std::fmod(deslocamento + PASSO / DURACAO * dt, PASSO);
}

void NevoaCorrenteza::_draw(motor::Canvas& canvas) {
    if (!_textura) return;
    const motor::Vec2 t = _textura->size();
    // A tile of zero size would leave tx or ty standing still, and the loops below would never
    // end.
    if (t.x <= 0.0 || t.y <= 0.0) return;
    const double x0 = -tamanho.x * 0.5, y0 = -tamanho.y * 0.5;
    const double x1 = x0 + tamanho.x, y1 = y0 + tamanho.y;
    // The pattern moves up: its first row starts `deslocamento` above the top.
    const double inicio = y0 - std::fmod(deslocamento, t.y);
    for (double ty = inicio; ty < y1; ty += t.y) {
        for (double tx = x0; tx < x1; tx += t.x) {
            // Target and source are cut by the same amount: with an offset of 10, the first row
            // starts at y0 and reads the picture from y = 10.
            const double ax = std::max(tx, x0), ay = std::max(ty, y0);
            const double bx = std::min(tx + t.x, x1), by = std::min(ty + t.y, y1);
            if (bx <= ax || by <= ay) continue;
            canvas.draw_texture_rect_region(_textura, motor::Rect2({ax, ay}, {bx - ax, by - ay}),
                                            motor::Rect2({ax - tx, ay - ty}, {bx - ax, by - ay}));
        }
    }
}
