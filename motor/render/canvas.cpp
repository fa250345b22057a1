/*
 * Turns a node's drawing calls into SDL calls: colours are multiplied by the modulate, points go
 * through the current transform, and what misses the clip is dropped before anything is drawn.
 * Each drawing is wrapped in a lambda with its screen bounds, because where it runs depends on the
 * renderer's state. While the renderer is in the world, text and the interface drawings that need
 * full resolution go through _on_window(). Other drawings go to the current target and, once parts
 * of the window are claimed, are passed to _over_claimed() as well.
 */
#include "motor/render/canvas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "motor/render/font.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture.hpp"

namespace motor {

namespace {
// Rounds halves upwards on both sides of zero (2.5 gives 3, -2.5 gives -2), so the rounding
// doesn't change direction at the origin as std::lround does.
double snap(double v) { return std::floor(v + 0.5); }

// Compares with exact zero: the slightest turn or slant left in the matrix takes the general path.
bool axis_aligned(const Transform2D& m) { return m.x.y == 0.0 && m.y.x == 0.0; }

void set_mod(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(t, c.a8());
}

// The texture coordinates stay at zero because _quad() draws its geometry without a texture.
SDL_Vertex vertex(Vec2 p, Color c) {
    return SDL_Vertex{SDL_FPoint{float(p.x), float(p.y)}, SDL_Color{c.r8(), c.g8(), c.b8(), c.a8()}, SDL_FPoint{0, 0}};
}
}  // namespace

int Canvas::scale() const { return _r.scale(); }

void Canvas::push_transform(const Transform2D& local) {
    // The whole transform is saved, so the pop restores it exactly, without an inverse and its
    // rounding errors.
    _stack.push_back(_xf);
    _xf = _xf * local;
}

void Canvas::pop_transform() {
    // A pop without a matching push leaves the transform as it is.
    if (_stack.empty()) return;
    _xf = _stack.back();
    _stack.pop_back();
}

Rect2 Canvas::visible_rect_local() const {
    return _xf.affine_inverse().xform_bounds(_clip);
}

bool Canvas::_cull(double x0, double y0, double x1, double y1) const {
    // Bounds that only touch the clip's edge count as outside, since they cover no pixel of it.
    return x1 <= _clip.left() || x0 >= _clip.right() || y1 <= _clip.top() || y0 >= _clip.bottom();
}

void Canvas::draw_texture(const std::shared_ptr<Texture>& texture, Vec2 position, Color modulate) {
    if (!texture) return;
    draw_texture_rect_region(texture, Rect2(position, texture->size()), Rect2({0, 0}, texture->size()), modulate);
}

void Canvas::draw_texture_rect(const std::shared_ptr<Texture>& texture, Rect2 dest, Color modulate) {
    if (!texture) return;
    draw_texture_rect_region(texture, dest, Rect2({0, 0}, texture->size()), modulate);
}

void Canvas::draw_texture_rect_region(const std::shared_ptr<Texture>& texture, Rect2 dest, Rect2 src, Color modulate,
                                      bool flip_h, bool flip_v) {
    if (!texture || !texture->is_valid()) return;
    Color c = _modulate * modulate;
    if (c.a <= 0.0f || src.size.x <= 0 || src.size.y <= 0) return;
    SDL_Rect s{int(std::lround(src.position.x)), int(std::lround(src.position.y)), int(std::lround(src.size.x)),
               int(std::lround(src.size.y))};
    if (axis_aligned(_xf)) {
        double x0 = _xf.x.x * dest.left() + _xf.origin.x, x1 = _xf.x.x * dest.right() + _xf.origin.x;
        double y0 = _xf.y.y * dest.top() + _xf.origin.y, y1 = _xf.y.y * dest.bottom() + _xf.origin.y;
        // A negative scale swaps the edges: scale -1 with origin 100 maps 0..16 to 100..84. They
        // are put back in order as 84..100 and the mirroring moves to the flip flag, where it
        // cancels a flip the caller asked for.
        if (x0 > x1) std::swap(x0, x1), flip_h = !flip_h;
        if (y0 > y1) std::swap(y0, y1), flip_v = !flip_v;
        // The edges are rounded, not the size, so tiles that share an edge still meet without a
        // gap or overlap. The drawn width may vary by a pixel: a width of 1.5 covers 0..2 when
        // placed at 0, but 2..3 when placed at 1.5.
        x0 = snap(x0), x1 = snap(x1), y0 = snap(y0), y1 = snap(y1);
        if (x1 <= x0 || y1 <= y0 || _cull(x0, y0, x1, y1)) return;
        bool opaque = false, uniform = false;
        SDL_Texture* t = _r.sdl_texture(*texture, &opaque, &uniform);
        if (!t) return;
        // Colour and alpha modulation stay on the SDL texture between draws, so they are set for
        // each one.
        set_mod(t, c);
        SDL_FRect d{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
        int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
        auto draw = [&] {
            if (flip) {
                SDL_RenderCopyExF(_r.sdl(), t, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            } else {
                // An opaque picture drawn whole-alpha covers what is below: a
                // plain copy gives the same pixels as blending, for less.
                const bool plain = opaque && c.a8() == 255;
                if (plain) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                SDL_RenderCopyF(_r.sdl(), t, &s, &d);
                // The blend mode belongs to the texture, so it is put back for a later draw that
                // may be translucent.
                if (plain) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            }
        };
        // Stretched by a whole number, or all one colour, a picture is the
        // same drawn at the logical size and scaled.
        const double sw = x1 - x0, sh = y1 - y0;
        // A 16-pixel source drawn 48 wide leaves no remainder and counts as whole. Drawn 40 wide
        // it leaves 8, and drawn 8 wide it leaves 8 too, so shrinking does not count as whole.
        const bool whole = uniform || (std::fmod(sw, s.w) == 0.0 && std::fmod(sh, s.h) == 0.0);
        if (_interface && _r._in_world && !whole) {
            _on_window(x0, y0, x1, y1, draw);
        } else {
            draw();
            if (_over_text()) _r._over_claimed(x0, y0, x1, y1, _clip, draw);
        }
        ++_r._stats.draw_calls;
        return;
    }
    // Rotated: SDL turns the rectangle about its centre.
    Vec2 center = _xf.xform(dest.center());
    Vec2 sc = _xf.scale();
    double det = _xf.x.x * _xf.y.y - _xf.x.y * _xf.y.x;
    // A negative determinant means the transform mirrors. An angle can't express that, so a
    // vertical flip carries it.
    if (det < 0) flip_v = !flip_v;
    double w = dest.size.x * sc.x, h = dest.size.y * sc.y;
    // Half the diagonal: the rectangle stays within this distance of its centre at any angle. A 30
    // x 40 picture reaches 25.
    double reach = std::sqrt(w * w + h * h) / 2;
    if (_cull(center.x - reach, center.y - reach, center.x + reach, center.y + reach)) return;
    SDL_Texture* t = _r.sdl_texture(*texture);
    if (!t) return;
    set_mod(t, c);
    SDL_FRect d{float(center.x - w / 2), float(center.y - h / 2), float(w), float(h)};
    int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    // SDL takes the angle in degrees.
    const double angle = _xf.rotation() * 180.0 / PI;
    auto draw = [&] { SDL_RenderCopyExF(_r.sdl(), t, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip)); };
    const double bx0 = center.x - reach, by0 = center.y - reach, bx1 = center.x + reach, by1 = center.y + reach;
    if (_interface && _r._in_world) {
        _on_window(bx0, by0, bx1, by1, draw);
    } else {
        draw();
        if (_over_text()) _r._over_claimed(bx0, by0, bx1, by1, _clip, draw);
    }
    ++_r._stats.draw_calls;
}

void Canvas::_fill_screen_rect(double x0, double y0, double x1, double y1, Color c) {
    x0 = snap(x0), x1 = snap(x1), y0 = snap(y0), y1 = snap(y1);
    // A rectangle whose opposite edges round to the same pixel is not drawn: 10.1..10.4 becomes
    // 10..10.
    if (x1 <= x0 || y1 <= y0 || _cull(x0, y0, x1, y1)) return;
    SDL_FRect r{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    auto draw = [&] {
        SDL_SetRenderDrawColor(_r.sdl(), c.r8(), c.g8(), c.b8(), c.a8());
        // An opaque fill covers what is below: no blending needed, and the
        // software renderer then fills the rows straight (same pixels).
        const bool opaque = c.a8() == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(_r.sdl(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(_r.sdl(), &r);
        // The draw blend mode is renderer state, so it goes back to blending for the shapes that
        // follow.
        if (opaque) SDL_SetRenderDrawBlendMode(_r.sdl(), SDL_BLENDMODE_BLEND);
    };
    draw();
    if (_over_text()) _r._over_claimed(x0, y0, x1, y1, _clip, draw);
    ++_r._stats.draw_calls;
}

void Canvas::draw_rect(Rect2 rect, Color color, bool filled, double width) {
    Color c = _modulate * color;
    if (c.a <= 0.0f) return;
    if (!filled) {
        double w = std::max(width, 0.0);
        // When the borders would meet in the middle, the outline is the same as a filled
        // rectangle.
        if (w * 2 >= rect.size.x || w * 2 >= rect.size.y) {
            // Passes on the caller's colour, not c: the nested call applies the modulate itself,
            // and passing c would apply it twice.
            draw_rect(rect, color, true);
            return;
        }
        draw_rect(Rect2(rect.left(), rect.top(), rect.size.x, w), color, true);
        draw_rect(Rect2(rect.left(), rect.bottom() - w, rect.size.x, w), color, true);
        // The side strips leave out the top and bottom ones, so no corner is painted twice and a
        // translucent outline keeps an even tone.
        draw_rect(Rect2(rect.left(), rect.top() + w, w, rect.size.y - 2 * w), color, true);
        draw_rect(Rect2(rect.right() - w, rect.top() + w, w, rect.size.y - 2 * w), color, true);
        return;
    }
    if (axis_aligned(_xf)) {
        double x0 = _xf.x.x * rect.left() + _xf.origin.x, x1 = _xf.x.x * rect.right() + _xf.origin.x;
        double y0 = _xf.y.y * rect.top() + _xf.origin.y, y1 = _xf.y.y * rect.bottom() + _xf.origin.y;
        // A negative scale may have swapped the edges, and _fill_screen_rect() draws nothing
        // unless they are in ascending order.
        _fill_screen_rect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), c);
        return;
    }
    // The corners go round the outline in order, as the triangles in _quad() expect.
    Vec2 p[4] = {_xf.xform(rect.position), _xf.xform({rect.right(), rect.top()}),
                 _xf.xform({rect.right(), rect.bottom()}), _xf.xform({rect.left(), rect.bottom()})};
    SDL_Vertex v[4] = {vertex(p[0], c), vertex(p[1], c), vertex(p[2], c), vertex(p[3], c)};
    _quad(v);
}

void Canvas::draw_line(Vec2 from, Vec2 to, Color color, double width) {
    Color c = _modulate * color;
    if (c.a <= 0.0f) return;
    Vec2 a = _xf.xform(from), b = _xf.xform(to);
    Vec2 dir = (b - a).normalized();
    // Ends that fall on the same point give no direction, and so no side on which to lay the
    // width.
    if (dir == Vec2{}) return;
    // The line is kept at least one logical pixel thick, however small the width or the scale.
    double half = std::max(width * _xf.scale().y, 1.0) / 2;
    Vec2 n{-dir.y * half, dir.x * half};
    if (_cull(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
              std::max(a.y, b.y) + half))
        return;
    SDL_Vertex v[4] = {vertex(a + n, c), vertex(b + n, c), vertex(b - n, c), vertex(a - n, c)};
    _quad(v);
}

void Canvas::_quad(const SDL_Vertex* v) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    auto draw = [&] { SDL_RenderGeometry(_r.sdl(), nullptr, v, 4, idx, 6); };
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        const SDL_Vertex& q = v[i];
        x0 = std::min(x0, q.position.x);
        x1 = std::max(x1, q.position.x);
        y0 = std::min(y0, q.position.y);
        y1 = std::max(y1, q.position.y);
    }
    if (_interface && _r._in_world) {
        _on_window(x0, y0, x1, y1, draw);
    } else {
        draw();
        if (_over_text()) _r._over_claimed(x0, y0, x1, y1, _clip, draw);
    }
    ++_r._stats.draw_calls;
}

bool Canvas::_over_text() const { return _r._in_world && !_r._claimed.empty(); }

void Canvas::_on_window(double x0, double y0, double x1, double y1, const std::function<void()>& draw) {
    // Rounded outwards so that partly covered pixels are claimed too: 10.2..19.5 claims 10..20. An
    // area that is empty after clipping returns before the render target is touched.
    const int cx0 = int(std::floor(std::max(x0, _clip.left())));
    const int cy0 = int(std::floor(std::max(y0, _clip.top())));
    const int cx1 = int(std::ceil(std::min(x1, _clip.right())));
    const int cy1 = int(std::ceil(std::min(y1, _clip.bottom())));
    if (cx1 <= cx0 || cy1 <= cy0) return;
    // The window gets the frame as it stands there, then this drawing.
    _r._claim_window_area(SDL_Rect{cx0, cy0, cx1 - cx0, cy1 - cy0});
    SDL_SetRenderTarget(_r.sdl(), nullptr);
    // The clip does not carry over from one render target to another, so it is applied after each
    // switch, here and on the way back to the world target.
    _r._apply_clip(_clip);
    draw();
    SDL_SetRenderTarget(_r.sdl(), _r._world);
    _r._apply_clip(_clip);
}

void Canvas::draw_circle(Vec2 center, double radius, Color color) {
    Color c = _modulate * color;
    if (c.a <= 0.0f || radius <= 0) return;
    Vec2 m = _xf.xform(center);
    double r = radius * _xf.scale().y;
    if (_cull(m.x - r, m.y - r, m.x + r, m.y + r)) return;
    // One span per logical row, through the middle of the row.
    for (double y = std::floor(m.y - r); y < m.y + r; y += 1.0) {
        double dy = y + 0.5 - m.y;
        // A row whose middle lies outside the circle has no span, and the square root below would
        // get a negative number.
        if (std::abs(dy) > r) continue;
        // Half the chord at this height: radius 5 and dy 3 give 4, so the span is 8 wide. The
        // spans go straight to _fill_screen_rect() because c already includes the modulate.
        double dx = std::sqrt(r * r - dy * dy);
        _fill_screen_rect(m.x - dx, y, m.x + dx, y + 1, c);
    }
}

void Canvas::_text(const std::shared_ptr<Font>& font, Vec2 baseline, const std::string& text, int font_size,
                   int outline_size, Color color) {
    Color c = _modulate * color;
    if (c.a <= 0.0f || text.empty() || font_size <= 0) return;
    const Font& f = font ? *font : *Font::get_default();
    const int s = scale();
    const double k = _xf.scale().y;
    // The glyph size in window pixels: font size 10 under a transform scale of 1.5 and a window
    // scale of 3 gives 45.
    const int px = std::max(1, int(std::lround(font_size * k * s)));
    // The outline size is a full width, so each side gets half: 4 at window scale 3 gives 6
    // pixels. An outline that was asked for keeps at least one pixel.
    const int o = outline_size > 0 ? std::max(1, int(std::lround(outline_size * k * s / 2.0))) : 0;
    // Measured at the unscaled font size, because the line offset goes through the transform with
    // the baseline.
    const double line = f.line_height(font_size);
    size_t start = 0;
    for (int i = 0;; ++i) {
        size_t nl = text.find('\n', start);
        std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // An empty line draws nothing, but i still counts it, so the lines below keep their place.
        const Renderer::TextImage* img = part.empty() ? nullptr : _r.text_image(f, px, o, part);
        if (img && img->texture) {
            Vec2 p = _xf.xform(baseline + Vec2{0, i * line});
            // The baseline is rounded in window pixels before the border o is taken off, so a text
            // and its outline line up exactly. With p.x 10.3, scale 3 and o 2, the baseline falls
            // at 31 and the image starts at 29, which is 29/3 in logical pixels.
            double X = std::floor(p.x * s + 0.5) - o;
            double Y = std::floor(p.y * s + 0.5) - f.ascent(px) - o;
            double x0 = X / s, y0 = Y / s, w = double(img->w) / s, h = double(img->h) / s;
            if (!_cull(x0, y0, x0 + w, y0 + h)) {
                set_mod(img->texture, c);
                SDL_FRect d{float(x0), float(y0), float(w), float(h)};
                auto draw = [&] {
                    // The plain copy is used when _blend_text() reports that it did not draw.
                    if (!_r._blend_text(*img, d, c)) SDL_RenderCopyF(_r.sdl(), img->texture, nullptr, &d);
                };
                if (_r._in_world) {
                    _on_window(x0, y0, x0 + w, y0 + h, draw);  // text is rasterised at the window's scale
                } else {
                    draw();
                }
                ++_r._stats.draw_calls;
            }
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

void Canvas::draw_string(const std::shared_ptr<Font>& font, Vec2 baseline, const std::string& text, int font_size,
                         Color color) {
    _text(font, baseline, text, font_size, 0, color);
}

void Canvas::draw_string_outline(const std::shared_ptr<Font>& font, Vec2 baseline, const std::string& text,
                                 int font_size, int outline_size, Color color) {
    // _text() reads an outline of 0 as plain text, so without this test the filled glyphs would be
    // drawn here.
    if (outline_size <= 0) return;
    _text(font, baseline, text, font_size, outline_size, color);
}

}  // namespace motor
