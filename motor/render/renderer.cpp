/*
 * Draws a scene tree through an SDL renderer. render() flattens the tree into sorted items, draws
 * them into a texture of the logical size (_world) and enlarges that onto the window or off-screen
 * surface. Areas that need the output's full resolution are copied out early and listed in
 * _claimed, and the final copy goes around them. _shown and _known record what the output already
 * holds, so unchanged pixels are not written again. At a scale of 1, or without a usable target,
 * items go straight to the output. Textures and rendered texts are cached across frames.
 */
#include "motor/render/renderer.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/tile_layer.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/clips_children.hpp"
#include "motor/render/font.hpp"
#include "motor/render/parallax_layer.hpp"
#include "motor/render/texture.hpp"
#include "motor/render/tinted_blend.hpp"
#include "motor/render/tile_layer_drawing.hpp"

namespace motor {

namespace {
const Rect2 FULL_VIEW{0, 0, Renderer::VIEW_W, Renderer::VIEW_H};

Transform2D translation(Vec2 d) {
    Transform2D t;
    t.origin = d;
    return t;
}

void prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target, SDL_Window* window) : _sdl(target) {
    if (_sdl) SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // _window is set only for SDL's software renderer, and it is what opens the paths that write
    // the window's surface directly.
    if (_sdl && window && SDL_GetRendererInfo(_sdl, &info) == 0 && info.name &&
        std::strcmp(info.name, "software") == 0)
        _window = window;
}

std::unique_ptr<Renderer> Renderer::offscreen(int scale) {
    scale = std::max(1, scale);
    std::unique_ptr<Renderer> r(new Renderer());
    r->_surface = SDL_CreateRGBSurfaceWithFormat(0, VIEW_W * scale, VIEW_H * scale, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->_surface) {
        log_error(std::string("cannot make an off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->_sdl = SDL_CreateSoftwareRenderer(r->_surface);
    if (!r->_sdl) {
        log_error(std::string("cannot make a software renderer: ") + SDL_GetError());
        // Freed by hand because _owns is still false here, so the destructor would leave the
        // surface alone.
        SDL_FreeSurface(r->_surface);
        r->_surface = nullptr;
        return nullptr;
    }
    r->_owns = true;
    // Drawing stays in logical coordinates while the surface holds scale times as many pixels each
    // way.
    SDL_RenderSetLogicalSize(r->_sdl, VIEW_W, VIEW_H);
    SDL_RenderSetIntegerScale(r->_sdl, SDL_TRUE);
    SDL_SetRenderDrawBlendMode(r->_sdl, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    // Textures go before the renderer they belong to, since destroying an SDL renderer frees its
    // textures too. A renderer passed in by the caller must therefore still exist at this point.
    if (_world) SDL_DestroyTexture(_world);
    for (auto& [id, e] : _textures)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
    for (auto& [key, t] : _texts) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        SDL_FreeSurface(t.pixels);
    }
    if (_owns) {
        // The software renderer draws into _surface, so it is destroyed before the surface.
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
    }
}

int Renderer::scale() const {
    if (_in_world) return _window_scale;  // the world's target has a scale of 1
    float sx = 1, sy = 1;
    SDL_RenderGetScale(_sdl, &sx, &sy);
    // The small addition absorbs float rounding: a scale of 2.9999 counts as 3 instead of dropping
    // to 2.
    return std::max(1, static_cast<int>(std::floor(sx + 1e-3f)));
}

Color Renderer::pixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= VIEW_W || y >= VIEW_H) return {0, 0, 0, 0};
    // A logical pixel is read at the top-left corner of its square: at scale 3, pixel (10, 5)
    // comes from column 30, row 15.
    int s = _surface->w / VIEW_W;
    const uint8_t* p =
        static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y * s) * _surface->pitch + x * s * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Renderer::save_png(const std::string& file) const {
    if (!_surface) {
        log_error("only an off-screen renderer saves pictures");
        return false;
    }
    if (IMG_SavePNG(_surface, file.c_str()) != 0) {
        log_error("cannot write " + file + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void Renderer::render(SceneTree& tree) {
    ++_frame;
    _stats = {};
    SDL_RenderSetClipRect(_sdl, nullptr);
    SDL_SetRenderDrawColor(_sdl, clear_color.r8(), clear_color.g8(), clear_color.b8(), clear_color.a8());
    // An off-screen target is covered whole by the frame's copy; so is a
    // software window but for its letterbox bars.
    bool cleared = true;
    if (_owns) {
        if (!_enter_world_target()) SDL_RenderClear(_sdl);
    } else if (!_clear_window_bars()) {
        SDL_RenderClear(_sdl);
    } else {
        cleared = false;
    }
    if (cleared && !_in_world) _forget_shown();  // the whole window is drawn by SDL this time

    _view_origin = CameraServer::view_origin_of(tree);
    _items.clear();
    _order = 0;
    Walk w;
    // Shifting by the negated view origin puts the world point at the camera's corner on (0, 0).
    w.view = translation(-_view_origin);
    w.clip = FULL_VIEW;
    _collect(tree.root(), w);
    // std::sort is not stable, but each item has its own order value, so ties in layer and z
    // always resolve to tree order, with later nodes on top.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    // Everything into the frame's target at the logical size (entered above
    // for an off-screen target), then one scaled copy to the window.
    if (_in_world || _enter_world_target()) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_SetRenderDrawColor(_sdl, clear_color.r8(), clear_color.g8(), clear_color.b8(), clear_color.a8());
        SDL_RenderClear(_sdl);
    } else if (!cleared) {
        // Only the bars were cleared earlier, counting on the copy to fill the middle. Without a
        // target there is no such copy, so the whole output is cleared and the record of shown
        // pixels dropped.
        SDL_RenderClear(_sdl);
        _forget_shown();
    }
    for (const Item& item : _items) _draw_item(item);
    if (_in_world) _leave_world_target();
    SDL_RenderSetClipRect(_sdl, nullptr);
    _prune();
    if (_owns) SDL_RenderFlush(_sdl);
}

void Renderer::_collect(Node* node, const Walk& parent) {
    // The state is copied for each node, so what a node changes reaches its descendants but not
    // its siblings. An invisible node returns before the loop over its children, which hides its
    // whole branch.
    Walk w = parent;
    if (node->is_kind(NODE_KIND_CANVAS_LAYER)) {
        auto* cl = static_cast<CanvasLayer*>(node);
        if (!cl->visible) return;
        // A canvas layer starts from a fresh state: the camera, transforms, colours, depth and
        // clips of its ancestors do not reach it.
        w = Walk{};
        w.layer = cl->layer;
        w.screen = true;
        w.view = cl->transform();
        w.clip = FULL_VIEW;
    } else if (node->is_kind(NODE_KIND_2D)) {
        auto* n = static_cast<Node2D*>(node);
        if (!n->visible) return;
        w.chain = w.has_chain ? w.chain * n->transform() : n->transform();
        w.has_chain = true;
        w.modulate = w.modulate * n->modulate;
        // Under a parent at depth 5, a z_index of 2 gives 7 when relative and 2 otherwise.
        w.z = n->z_as_relative ? w.z + n->z_index : n->z_index;
        if (n->is_kind(NODE_KIND_PARALLAX)) w.parallax = static_cast<ParallaxLayer*>(n);
        // self_modulate enters only this node's item, whereas modulate is already in w and tints
        // the children too. _draws_nothing is set by _draw_item after a first visit and spares the
        // node from then on.
        if (!n->_draws_nothing && !_out_of_sight(n, w))
            _items.push_back({n, w.layer, w.z, _order, w.chain, w.view, w.modulate * n->self_modulate, w.clip,
                              w.parallax, w.screen, n->is_kind(NODE_KIND_TILE_LAYER)});
        ++_order;
        if (n->is_kind(NODE_KIND_CLIPS_CHILDREN)) {
            auto* c = dynamic_cast<ClipsChildren*>(n);  // only the few nodes that clip
            Rect2 r;
            if (c && c->children_clip_rect(r)) {
                Transform2D m = w.view * w.chain;  // clips ignore parallax displacement
                // All four corners are transformed because under rotation any of them may be the
                // outermost. The clip is the upright box around them, and intersecting it with the
                // inherited one means nested clips can only shrink.
                Vec2 a = m.xform(r.position), b = m.xform({r.right(), r.top()});
                Vec2 cc = m.xform({r.right(), r.bottom()}), d = m.xform({r.left(), r.bottom()});
                double x0 = std::min({a.x, b.x, cc.x, d.x}), x1 = std::max({a.x, b.x, cc.x, d.x});
                double y0 = std::min({a.y, b.y, cc.y, d.y}), y1 = std::max({a.y, b.y, cc.y, d.y});
                w.clip = w.clip.intersection(Rect2(x0, y0, x1 - x0, y1 - y0));
            }
        }
    } else {
        // A node that is neither a canvas layer nor 2D breaks the chain: 2D nodes below it start
        // from their own transform, white and depth 0, but keep the layer, view and clip.
        w.has_chain = false;
        w.modulate = Color{};
        w.z = 0;
    }
    for (const auto& child : node->children()) _collect(child.get(), w);
}

bool Renderer::_out_of_sight(const Node2D* n, const Walk& w) {
    // A parallax layer's drawings move with the camera in their own way.
    if (w.parallax) return false;
    Rect2 r;
    // A node that reports no bounds is never culled, since nothing is known of where it draws.
    if (!n->_draw_bounds(r)) return false;
    const Rect2 b = (w.view * w.chain).xform_bounds(r);
    const double x0 = b.left(), x1 = b.right(), y0 = b.top(), y1 = b.bottom();
    const Rect2& c = w.clip;
    // A node must lie beyond the clip by more than CULL_MARGIN to be dropped; one that merely
    // touches the edge is still drawn.
    bool out = x1 < c.left() - CULL_MARGIN || x0 > c.right() + CULL_MARGIN || y1 < c.top() - CULL_MARGIN ||
               y0 > c.bottom() + CULL_MARGIN;
    if (out) ++_stats.culled;
    return out;
}

bool Renderer::_enter_world_target() {
    if (_in_world) return true;
    if (_world_failed || !SDL_RenderTargetSupported(_sdl)) return false;
    // Read before the target is switched: SDL reports the scale of the current target, and once
    // _in_world is set scale() answers from _window_scale instead.
    const int window_scale = scale();
    if (window_scale <= 1) return false;  // the same pixels straight, without a copy
    if (!_world) {
        // The off-screen surface's own format: the copy out is then a plain one.
        Uint32 format = _surface ? _surface->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
        if (!_surface) {
            SDL_RendererInfo info;
            if (SDL_GetRendererInfo(_sdl, &info) == 0 && info.num_texture_formats > 0) {
                format = info.texture_formats[0];
                // SDL's software renderer blends our pictures fastest into
                // their own format (the off-screen one too).
                for (Uint32 i = 0; _window && i < info.num_texture_formats; ++i)
                    if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) format = SDL_PIXELFORMAT_RGBA32;
            }
        }
        _world = SDL_CreateTexture(_sdl, format, SDL_TEXTUREACCESS_TARGET, VIEW_W, VIEW_H);
        if (!_world) {
            log_warn(std::string("drawing the world straight to the window: no target texture: ") + SDL_GetError());
            // The failure is remembered, so later frames draw straight to the output without
            // another attempt or warning.
            _world_failed = true;
            return false;
        }
        // The copy replaces the output's pixels as they are, alpha included, instead of blending
        // with the previous frame.
        SDL_SetTextureBlendMode(_world, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_world, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(_sdl, _world) != 0) {
        log_warn(std::string("drawing the world straight to the window: ") + SDL_GetError());
        _world_failed = true;
        return false;
    }
    _window_scale = window_scale;
    // Claims hold for one frame only, because the next one redraws the world beneath them.
    _claimed.clear();
    _in_world = true;
    return true;
}

namespace {
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// a without b: up to four rectangles.
void subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    if (!overlap(a, b)) {
        out.push_back(a);
        return;
    }
    const int ax1 = a.x + a.w, ay1 = a.y + a.h, bx1 = b.x + b.w, by1 = b.y + b.h;
    const int y0 = std::max(a.y, b.y), y1 = std::min(ay1, by1);
    // The strips above and below take the full width of a, and the side strips only the rows
    // shared with b, so no two parts overlap. A 10x10 square less a 4x4 one at (3, 3) leaves 10x3
    // above and below and 3x4 on either side: 84 pixels, which is 100 - 16.
    if (b.y > a.y) out.push_back({a.x, a.y, a.w, b.y - a.y});
    if (by1 < ay1) out.push_back({a.x, by1, a.w, ay1 - by1});
    if (b.x > a.x) out.push_back({a.x, y0, b.x - a.x, y1 - y0});
    if (bx1 < ax1) out.push_back({bx1, y0, ax1 - bx1, y1 - y0});
}

// The parts of `from` that none of `taken` covers.
std::vector<SDL_Rect> uncovered(const SDL_Rect& from, const std::vector<SDL_Rect>& taken) {
    std::vector<SDL_Rect> parts{from}, next;
    // Each taken rectangle is cut out of what the earlier ones left, so the parts stay disjoint
    // throughout.
    for (const SDL_Rect& t : taken) {
        next.clear();
        for (const SDL_Rect& p : parts) subtract(p, t, next);
        parts.swap(next);
        if (parts.empty()) break;
    }
    return parts;
}

// Each logical pixel of a row of n becomes s window pixels, in s rows.
void expand_row(const uint32_t* src, int n, int s, uint8_t* first, int pitch) {
    auto* d = reinterpret_cast<uint32_t*>(first);
    if (s == 1) {
        std::copy_n(src, n, d);
        return;
    }
    // Only the first output row is built from pixels; the others are copies of it. At s = 3 the
    // pixels A B become AAABBB, in three rows.
    for (int x = 0; x < n; ++x, d += s) std::fill_n(d, s, src[x]);
    const size_t bytes = static_cast<size_t>(n) * s * 4;
    for (int k = 1; k < s; ++k) std::memcpy(first + static_cast<size_t>(k) * pitch, first, bytes);
}

#if defined(__SSE2__)
// The same for 2 and 4 with 16-byte stores. Streamed rows that start
// 16-byte aligned bypass the cache: they are written once and not read back,
// which halves the memory traffic of a large window. Other rows (under text,
// which is blended over them next) use plain stores; a tail short of 4
// pixels is left to expand_row.
bool expand_row_wide(const uint32_t* src, int n, int s, uint8_t* first, int pitch, bool stream) {
    // Other scales return false with nothing written, and the caller then uses expand_row.
    if (s != 2 && s != 4) return false;
    // The pitch must be a multiple of 16 as well, or the rows below the first would start
    // unaligned, and a streaming store faults on an unaligned address.
    const bool aligned = stream && reinterpret_cast<uintptr_t>(first) % 16 == 0 && pitch % 16 == 0;
    auto put = [aligned](uint8_t* d, __m128i v) {
        if (aligned)
            _mm_stream_si128(reinterpret_cast<__m128i*>(d), v);
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
    };
    // For n = 10 the loop handles 8 pixels and the last 2 go to expand_row.
    const int whole = n - n % 4;
    for (int x = 0; x < whole; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        if (s == 4) {
            // Each shuffle repeats one pixel in all four places: A B C D gives AAAA, BBBB, CCCC
            // and DDDD, which together make one output row of 16 pixels.
            const __m128i q[4] = {_mm_shuffle_epi32(v, 0x00), _mm_shuffle_epi32(v, 0x55),
                                  _mm_shuffle_epi32(v, 0xAA), _mm_shuffle_epi32(v, 0xFF)};
            for (int k = 0; k < 4; ++k) {
                uint8_t* d = first + static_cast<size_t>(k) * pitch + static_cast<size_t>(x) * 16;
                for (int j = 0; j < 4; ++j) put(d + 16 * j, q[j]);
            }
        } else {
            // Interleaving v with itself doubles each pixel: A B C D gives AABB and CCDD.
            const __m128i lo = _mm_unpacklo_epi32(v, v), hi = _mm_unpackhi_epi32(v, v);
            for (int k = 0; k < 2; ++k) {
                uint8_t* d = first + static_cast<size_t>(k) * pitch + static_cast<size_t>(x) * 8;
                put(d, lo);
                put(d + 16, hi);
            }
        }
    }
    if (whole < n) expand_row(src + whole, n - whole, s, first + static_cast<size_t>(whole) * s * 4, pitch);
    return true;
}
#endif
}  // namespace

void Renderer::_leave_world_target() {
    if (!_in_world) return;
    const SDL_Rect all{0, 0, VIEW_W, VIEW_H};
    if (_claimed.empty()) {
        _copy_world_out({all});
    } else {
        // The rest of the world, around what text took.
        _copy_world_out(uncovered(all, _claimed));
    }
    _claimed.clear();
    _in_world = false;
    SDL_RenderSetClipRect(_sdl, nullptr);
}

// Finds the surface whose pixels can be written directly, and where the view's corner lies in it;
// null sends callers to SDL's own drawing. A window 20 pixels wider than the scaled view gives ox
// = 10.
SDL_Surface* Renderer::_copy_surface(int s, int& ox, int& oy) {
    SDL_Surface* to = _surface;
    ox = oy = 0;
    if (!to && _window) {
        to = SDL_GetWindowSurface(_window);
        if (!to) return nullptr;
        // Centred as SDL letterboxes a logical size at a whole-number scale.
        ox = (to->w - VIEW_W * s) / 2;
        oy = (to->h - VIEW_H * s) / 2;
    }
    // The direct writers assume 4-byte pixels and check no bounds, so a surface that needs
    // locking, has another pixel size or cannot hold the whole scaled view is turned down here.
    if (!to || SDL_MUSTLOCK(to) || to->format->BytesPerPixel != 4 || ox < 0 || oy < 0 || to->w < ox + VIEW_W * s ||
        to->h < oy + VIEW_H * s)
        return nullptr;
    return to;
}

bool Renderer::_blend_text(const TextImage& img, const SDL_FRect& d, Color c) {
    const SDL_Color tint{c.r8(), c.g8(), c.b8(), c.a8()};
    // Full white leaves the picture's colours unchanged, so there is no tint to apply and the text
    // is left to the caller.
    if (!img.pixels || (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255)) return false;
    // The pixels written here are the output's, so this applies only while SDL draws to the output
    // itself and not into a target texture.
    if (!(_surface || _window) || SDL_GetRenderTarget(_sdl)) return false;
    const int s = scale();
    // Where SDL's software renderer puts it: the corner and size scaled in
    // floats and cut to whole pixels, from the view's corner.
    const float k = static_cast<float>(s);
    const int w = static_cast<int>(d.w * k), h = static_cast<int>(d.h * k);
    if (w != img.w || h != img.h) return false;  // SDL would stretch it
    SDL_RenderFlush(_sdl);  // what SDL still holds lands first
    int ox = 0, oy = 0;
    SDL_Surface* to = _copy_surface(s, ox, oy);
    if (!to) return false;
    SDL_Rect clip{ox, oy, VIEW_W * s, VIEW_H * s};
    if (SDL_RenderIsClipEnabled(_sdl)) {
        SDL_Rect r;
        SDL_RenderGetClipRect(_sdl, &r);
        // SDL holds the clip in logical units; scaling it and adding the view's corner turns it
        // into surface pixels.
        const SDL_Rect scaled{ox + r.x * s, oy + r.y * s, r.w * s, r.h * s};
        // Text wholly outside the clip counts as done, so the caller need not draw it.
        if (!SDL_IntersectRect(&scaled, &clip, &clip)) return true;
    }
    return blend_tinted(img.pixels, to, ox + static_cast<int>(d.x * k), oy + static_cast<int>(d.y * k), clip, tint);
}

bool Renderer::_clear_window_bars() {
    // False means that nothing was cleared here and the caller has to clear the whole window.
    if (!_window || _world_failed || !SDL_RenderTargetSupported(_sdl)) return false;
    const int s = scale();
    if (s <= 1) return false;
    _window_scale = s;
    int ox = 0, oy = 0;
    SDL_Surface* to = _copy_surface(ox, oy);
    if (!to) return false;
    // Drawing still queued in SDL must land before the direct fill, or it would later be painted
    // over the bars.
    SDL_RenderFlush(_sdl);
    const Uint32 c = SDL_MapRGBA(to->format, clear_color.r8(), clear_color.g8(), clear_color.b8(), clear_color.a8());
    const int w = VIEW_W * s, h = VIEW_H * s;
    // The bars above and below span the full width and those at the sides only the view's rows, so
    // the corners are filled once. When the window fits the view exactly, the sizes are 0 and the
    // fills are skipped.
    const SDL_Rect bars[4] = {{0, 0, to->w, oy},
                              {0, oy + h, to->w, to->h - oy - h},
                              {0, oy, ox, h},
                              {ox + w, oy, to->w - ox - w, h}};
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_FillRect(to, &b, c);
    return true;
}

void Renderer::_copy_world_out(const std::vector<SDL_Rect>& rects, bool stream) {
    // Each logical pixel becomes a square of window pixels, row by row, in
    // the target's own pixels where we have them (SDL's scaled software copy
    // costs several times more).
    int ox = 0, oy = 0;
    // The direct way needs a writable surface and a successful read of the world; if either is
    // missing, SDL's scaled copy at the end does the work. Both ways leave the output as the
    // target, so a caller that goes on drawing the world must select _world again.
    SDL_Surface* to = (_surface || _window) ? _copy_surface(ox, oy) : nullptr;
    if (to) {
        size_t need = 0;
        for (const SDL_Rect& r : rects) need += static_cast<size_t>(r.w) * r.h;
        // The buffer only grows, so frames after the largest one need no new allocation.
        if (_world_pixels.size() < need) _world_pixels.resize(need);
        size_t at = 0;
        bool read = true;
        for (const SDL_Rect& r : rects) {
            // The read takes from the current target, so it must come before the switch below.
            // Asking for the output's own format lets the pixels be copied on unconverted, and the
            // rectangles lie packed one after another.
            if (SDL_RenderReadPixels(_sdl, &r, to->format->format, _world_pixels.data() + at, r.w * 4) != 0) {
                read = false;
                break;
            }
            at += static_cast<size_t>(r.w) * r.h;
        }
        SDL_SetRenderTarget(_sdl, nullptr);
        SDL_RenderSetClipRect(_sdl, nullptr);
        if (read) {
            SDL_RenderFlush(_sdl);  // what was queued for the target lands before we write to it
            if (_window) to = _copy_surface(ox, oy);  // the renderer may have fetched a new one
            if (to) {
                at = 0;
                for (const SDL_Rect& r : rects) {
                    _expand_changed(to, ox, oy, _world_pixels.data() + at, r, stream);
                    at += static_cast<size_t>(r.w) * r.h;
                }
                return;
            }
        }
        SDL_SetRenderTarget(_sdl, _world);  // back, for SDL's copy
    }
    SDL_SetRenderTarget(_sdl, nullptr);
    SDL_RenderSetClipRect(_sdl, nullptr);
    // SDL writes the output from here on, so the record of shown pixels would no longer match it.
    _forget_shown();
    // One rectangle serves as source and destination: the first is in the texture's pixels, the
    // second in logical units that SDL scales up.
    for (const SDL_Rect& r : rects) SDL_RenderCopy(_sdl, _world, &r, &r);
}

void Renderer::_expand_changed(SDL_Surface* to, int ox, int oy, const uint32_t* src, const SDL_Rect& r,
                               bool stream) {
    const ShownOn on{to->pixels, to->w, to->h, to->pitch, ox, oy, _window_scale, to->format->format};
    // A change of surface, size, offset, scale or format makes the old record useless. Zero in
    // _known marks a pixel whose state on the output is not known, which forces a write whatever
    // _shown says.
    if (!(on == _shown_on) || _shown.empty()) {
        _shown.assign(static_cast<size_t>(VIEW_W) * VIEW_H, 0);
        _known.assign(static_cast<size_t>(VIEW_W) * VIEW_H, 0);
        _shown_on = on;
    }
    for (int y = 0; y < r.h; ++y) {
        const uint32_t* row = src + static_cast<size_t>(y) * r.w;
        const size_t at = static_cast<size_t>(r.y + y) * VIEW_W + r.x;
        uint32_t* shown = _shown.data() + at;
        uint8_t* known = _known.data() + at;
        const size_t bytes = static_cast<size_t>(r.w) * 4;
        // A row is skipped only if its colours match and none of its pixels is unknown.
        if (std::memcmp(shown, row, bytes) == 0 && !std::memchr(known, 0, r.w)) continue;
        // One span from the first pixel that differs to the last, widened to
        // whole groups of 4 (the wide copy's stride).
        auto same = [&](int x) { return known[x] && shown[x] == row[x]; };
        // The test above has shown that at least one pixel differs or is unknown, so both searches
        // stop inside the row.
        int first = 0, last = r.w - 1;
        while (same(first)) ++first;
        while (same(last)) --last;
        // With groups of 4, a span from 5 to 9 widens to 4 to 11, cut at the row's end. The added
        // pixels are rewritten with their present colours, which does no harm.
        first -= first % SHOWN_GROUP;
        last = std::min(r.w - 1, last + SHOWN_GROUP - 1 - last % SHOWN_GROUP);
        const int n = last - first + 1;
        _expand_to_surface(to, ox, oy, row + first, n, SDL_Rect{r.x + first, r.y + y, n, 1}, stream);
        // Recorded right after the write, so the next frame compares against what the output
        // really holds.
        std::memcpy(shown + first, row + first, static_cast<size_t>(n) * 4);
        std::memset(known + first, 1, n);
    }
}

// Dropping the surface's identity makes the next _expand_changed start a blank record.
void Renderer::_forget_shown() { _shown_on = ShownOn{}; }

void Renderer::_forget_shown(const SDL_Rect& r) {
    if (_known.empty()) return;
    // The rows are not checked against the view, so the rectangle must lie inside it.
    for (int y = r.y; y < r.y + r.h; ++y) std::memset(_known.data() + static_cast<size_t>(y) * VIEW_W + r.x, 0, r.w);
}

void Renderer::_expand_to_surface(SDL_Surface* to, int ox, int oy, const uint32_t* src, int src_pitch,
                                  const SDL_Rect& r, bool stream) {
    const int s = _window_scale;
    auto* base = static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(oy) * to->pitch + static_cast<size_t>(ox) * 4;
    const int pitch = to->pitch;
    bool streamed = false;
    for (int y = 0; y < r.h; ++y) {
        const uint32_t* row = src + static_cast<size_t>(y) * src_pitch;
        // At scale 3, logical pixel (2, 4) starts 12 rows down and 24 bytes in from the view's
        // corner.
        uint8_t* first = base + static_cast<size_t>((r.y + y) * s) * pitch + static_cast<size_t>(r.x) * s * 4;
#if defined(__SSE2__)
        if (expand_row_wide(row, r.w, s, first, pitch, stream)) {
            streamed = true;
            continue;
        }
#endif
        expand_row(row, r.w, s, first, pitch);
    }
#if defined(__SSE2__)
    // Streaming stores are weakly ordered; the fence makes them take effect before any later
    // store.
    if (streamed) _mm_sfence();
#else
    (void)streamed;
#endif
}

void Renderer::_claim_window_area(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Only parts not yet claimed are copied out. Copying a claimed part again would wipe the text
    // already drawn over it at full resolution.
    std::vector<SDL_Rect> fresh = uncovered(r, _claimed);
    if (fresh.empty()) return;
    // The window gets the world as it stands there now; the target stays
    // the world's.
    _copy_world_out(fresh, false);  // text is blended over it next: keep it in the cache
    for (const SDL_Rect& f : fresh) _forget_shown(f);  // what lands there next is drawn at the window's resolution
    // The copy left the output as the target, and the items that follow belong in the world again.
    SDL_SetRenderTarget(_sdl, _world);
    _claimed.insert(_claimed.end(), fresh.begin(), fresh.end());
}

void Renderer::_over_claimed(double x0, double y0, double x1, double y1, const Rect2& clip,
                             const std::function<void()>& draw) {
    // Repeats a drawing on the output wherever it meets a claimed area, because the final copy
    // leaves those areas out and the world's version would not appear there. The box is rounded
    // outwards to whole pixels: 2.3 to 5.1 becomes 2 to 6.
    const int cx0 = static_cast<int>(std::floor(std::max(x0, clip.left())));
    const int cy0 = static_cast<int>(std::floor(std::max(y0, clip.top())));
    const int cx1 = static_cast<int>(std::ceil(std::min(x1, clip.right())));
    const int cy1 = static_cast<int>(std::ceil(std::min(y1, clip.bottom())));
    if (cx1 <= cx0 || cy1 <= cy0) return;
    const SDL_Rect box{cx0, cy0, cx1 - cx0, cy1 - cy0};
    bool on_window = false;
    // Claimed rectangles never overlap, so although draw runs once for each one it meets, no pixel
    // is blended twice.
    for (const SDL_Rect& c : _claimed) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&c, &box, &part)) continue;
        if (!on_window) {
            SDL_SetRenderTarget(_sdl, nullptr);
            on_window = true;
        }
        SDL_RenderSetClipRect(_sdl, &part);
        draw();
    }
    if (on_window) {
        SDL_SetRenderTarget(_sdl, _world);
        // The clip was replaced for each part, so the item's own is put back along with the
        // target.
        _apply_clip(clip);
    }
}

void Renderer::_apply_clip(const Rect2& clip) {
    if (clip == FULL_VIEW) {
        SDL_RenderSetClipRect(_sdl, nullptr);
    } else {
        // Rounding outwards keeps pixels that the clip covers only in part.
        int x0 = static_cast<int>(std::floor(clip.left())), y0 = static_cast<int>(std::floor(clip.top()));
        int x1 = static_cast<int>(std::ceil(clip.right())), y1 = static_cast<int>(std::ceil(clip.bottom()));
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(_sdl, &r);
    }
}

void Renderer::_draw_item(const Item& item) {
    if (item.modulate.a <= 0.0f || item.clip.size.x <= 0 || item.clip.size.y <= 0) return;
    ++_stats.items;
    _canvas._interface = item.layer > 0;
    _canvas._modulate = item.modulate;
    _canvas._clip = item.clip;
    _apply_clip(item.clip);
    auto draw_with = [&](const Transform2D& view) {
        _canvas._view = view;
        _canvas._xf = view * item.global;
        // Transforms left on the stack by an earlier node must not reach this one.
        _canvas._stack.clear();
        if (item.tiles) {
            draw_tile_layer(*static_cast<TileLayer*>(item.node), _canvas);
        } else {
            // Cleared before each _draw; if it comes back set, the node is marked and _collect
            // passes it over in later frames.
            _canvas._base_hook_ran = false;
            item.node->_draw(_canvas);
            if (_canvas._base_hook_ran) item.node->_draws_nothing = true;
        }
    };
    if (item.parallax) {
        // In the world the displacement already contains the camera's motion, so the usual view is
        // left out; adding it would count the camera twice. Inside a canvas layer the layer's own
        // transform still applies.
        Transform2D base = item.screen ? item.view : Transform2D{};
        for (Vec2 d : item.parallax->screen_displacements(_view_origin)) draw_with(base * translation(d));
    } else {
        draw_with(item.view);
    }
}

namespace {
bool all_opaque(SDL_Surface* s) {
    // A surface without an alpha mask is reported as not opaque, as is one whose pixels are not 4
    // bytes.
    if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
    const uint32_t amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, not by width, because a surface may pad its rows.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}

// Every pixel the same: however it is stretched, it looks the same.
bool all_alike(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return false;
    const uint32_t first = *static_cast<const uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != first) return false;
    }
    return true;
}
}  // namespace

SDL_Texture* Renderer::sdl_texture(const Texture& t, bool* opaque, bool* uniform) {
    if (!t.is_valid()) return nullptr;
    TexEntry& e = _textures[t.id()];
    if (opaque) *opaque = false;
    if (uniform) *uniform = false;
    // As long as the version is unchanged the cached texture and its flags are returned without
    // touching the pixels.
    if (e.sdl && e.version == t.version()) {
        if (opaque) *opaque = e.opaque;
        if (uniform) *uniform = e.uniform;
        return e.sdl;
    }
    // A dynamic picture of unchanged size keeps its texture and only has its pixels replaced; in
    // other cases the texture is made anew.
    if (e.sdl && (e.w != t.width() || e.h != t.height() || !t.is_dynamic())) {
        SDL_DestroyTexture(e.sdl);
        e.sdl = nullptr;
    }
    SDL_Surface* s = t.surface();
    if (!e.sdl) {
        if (t.is_dynamic()) {
            e.sdl = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, t.width(), t.height());
            if (e.sdl) SDL_UpdateTexture(e.sdl, nullptr, s->pixels, s->pitch);
        } else {
            e.sdl = SDL_CreateTextureFromSurface(_sdl, s);
        }
        if (!e.sdl) {
            log_error("cannot make a texture of " + (t.path().empty() ? std::string("a picture") : t.path()) + ": " +
                      SDL_GetError());
            // Dropping the entry lets a later call try again. It also ends the life of e, so
            // nothing may use it after this line.
            _textures.erase(t.id());
            return nullptr;
        }
        prepare(e.sdl);
    } else {
        SDL_UpdateTexture(e.sdl, nullptr, s->pixels, s->pitch);
    }
    // A weak reference does not keep the picture alive, and its expiry tells _prune to destroy the
    // texture.
    e.owner = t.weak_from_this();
    e.version = t.version();
    e.w = t.width();
    e.h = t.height();
    // Both scans may read the whole picture, but they run only when a new version is uploaded.
    e.opaque = all_opaque(s);
    e.uniform = all_alike(s);
    if (opaque) *opaque = e.opaque;
    if (uniform) *uniform = e.uniform;
    return e.sdl;
}

const Renderer::TextImage* Renderer::text_image(const Font& font, int pixel_size, int outline,
                                                const std::string& text) {
    // Size and outline are part of the key because each combination is rendered separately from
    // its own face.
    std::string key = font.path() + '\n' + std::to_string(pixel_size) + ',' + std::to_string(outline) + '\n' + text;
    auto it = _texts.find(key);
    if (it == _texts.end()) {
        TextImage img;
        TTF_Font* f = font.ttf(pixel_size, outline);
        if (f && !text.empty()) {
            // Rendered in white, so that one cached picture can be tinted to whatever colour is
            // asked for.
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                img.texture = SDL_CreateTextureFromSurface(_sdl, s);
                img.w = s->w;
                img.h = s->h;
                // The surface is kept beside the texture for _blend_text, and is freed in _prune
                // or the destructor.
                img.pixels = s;
                if (img.texture) prepare(img.texture);
            }
        }
        // Empty texts and failed renderings are cached as well, with a null texture, so they are
        // not attempted every frame and callers have to expect null.
        it = _texts.emplace(std::move(key), img).first;
    }
    it->second.used = _frame;
    return &it->second;
}

void Renderer::_prune() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // The picture this texture was made from is gone, so no later call can ask for it.
        if (it->second.owner.expired()) {
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _texts.begin(); it != _texts.end();) {
        // Each use renews the stamp: a text last used in frame 100 goes once _frame passes 100 +
        // TEXT_KEEP_FRAMES.
        if (it->second.used + TEXT_KEEP_FRAMES < _frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            SDL_FreeSurface(it->second.pixels);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace motor
