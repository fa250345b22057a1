#pragma once
// Draws a scene tree's current frame, to one of two targets: a window's SDL
// renderer (logical size 480 x 270, scaled by a whole number) or an
// off-screen surface through SDL's software renderer (no display, no GPU:
// headless runs and pixel tests).
//
// Each frame: every visible Node2D that draws something and may be in
// sight is collected with its canvas layer (0 = the world through the
// current camera; a CanvasLayer's nodes in screen space), effective z index
// and tree order; they are drawn in that order, each through its
// _draw(Canvas&) hook. Nodes that tell their bounds are left out while they
// lie beyond the view (and a margin); tile layers draw only their visible
// cells.
//
// The frame (the backdrop, the world through the camera, the veil and the
// interface layers) is drawn at the logical 480 x 270 into one target and
// copied to the window with one whole-number scale. What would look coarser
// that way is drawn at the window's resolution, straight on the window:
// text anywhere, and in the interface layers pictures that are turned or
// stretched by other than a whole number, and slanted shapes. The part of
// the frame under such a drawing is copied to the window when it comes, and
// whatever comes after it and overlaps it is drawn there too, in order; the
// rest of the frame is copied at the end. At a scale of 1 everything draws
// straight. Where the window's pixels are in memory (the off-screen surface,
// a software window), tinted text is blended into them by our own loop, which
// gives SDL's pixels at a fraction of its cost; and the copy leaves alone the
// window's pixels that already show the frame's (a still screen costs little
// at any window size), all but those under text, which are drawn again.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "motor/core/math.hpp"
#include "motor/render/canvas.hpp"

namespace motor {

class SceneTree;
class Node;
class Node2D;
class ParallaxLayer;
class Texture;
class Font;

class Renderer {
public:
    static constexpr int VIEW_W = 480;
    static constexpr int VIEW_H = 270;
    // Text pictures unused for this many frames are dropped.
    static constexpr uint64_t TEXT_KEEP_FRAMES = 120;
    // Nodes this far outside the view are still collected (logical pixels).
    static constexpr double CULL_MARGIN = 32.0;
    // A changed part of a row is copied to the window in groups of this many
    // logical pixels (the wide copy's stride, keeping its stores aligned).
    static constexpr int SHOWN_GROUP = 4;

    // Draws into a window's renderer (not owned; its logical size must be
    // the view's). With SDL's software renderer and its window, the frame's
    // scaled copy is written straight into the window's pixels.
    explicit Renderer(SDL_Renderer* target, SDL_Window* window = nullptr);
    // An off-screen target of (480 x scale) x (270 x scale) pixels; null
    // (logged) when SDL cannot make one.
    static std::unique_ptr<Renderer> offscreen(int scale = 1);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to clear_color and draws the tree's frame (not presented).
    void render(SceneTree& tree);
    // The window's pixels may not be the last frame's any more (an event of
    // the window's): the next frame is copied to it whole.
    void window_changed() { _forget_shown(); }
    Color clear_color{0.0f, 0.0f, 0.0f, 1.0f};

    // Off-screen target: the surface, a logical pixel of the last frame
    // (its top-left window pixel) and the frame as a PNG file. The surface
    // is for reading: the next frame leaves alone what it already shows.
    SDL_Surface* surface() const { return _surface; }
    Color pixel(int x, int y) const;
    bool save_png(const std::string& file) const;

    SDL_Renderer* sdl() const { return _sdl; }
    int scale() const;

    struct Stats {
        int items = 0;       // nodes drawn
        int culled = 0;      // nodes left out: out of sight
        int draw_calls = 0;  // pictures, shapes and texts sent to SDL
    };
    const Stats& stats() const { return _stats; }

    // For Canvas: the SDL copy of a texture (made or refreshed on demand)
    // and the picture of a text at a pixel size and outline.
    // `opaque`, when given, tells whether every pixel of it is opaque;
    // `uniform` whether every pixel is the same.
    SDL_Texture* sdl_texture(const Texture& texture, bool* opaque = nullptr, bool* uniform = nullptr);
    struct TextImage {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the same picture (ARGB8888), for tinted drawing on the CPU
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    const TextImage* text_image(const Font& font, int pixel_size, int outline, const std::string& text);

private:
    friend class Canvas;
    Renderer() = default;

    struct Item {
        Node2D* node;
        int layer;
        int z;
        uint32_t order;
        Transform2D global;
        Transform2D view;  // screen from global
        Color modulate;
        Rect2 clip;
        ParallaxLayer* parallax;
        bool screen;
        bool tiles;
    };
    struct Walk {
        int layer = 0;
        bool screen = false;
        Transform2D view;
        Transform2D chain;  // global transform of the nearest Node2D parent
        bool has_chain = false;
        Color modulate;
        int z = 0;
        Rect2 clip;
        ParallaxLayer* parallax = nullptr;
    };
    void _collect(Node* node, const Walk& parent);
    bool _enter_world_target();
    void _leave_world_target();
    // From the world's target (the current target) to the window, each a
    // rectangle of logical pixels; the window is the target afterwards.
    // `stream`: the copy bypasses the cache (nothing reads it back soon).
    void _copy_world_out(const std::vector<SDL_Rect>& rects, bool stream = true);
    // The pixels the frame's copy is written into (the off-screen surface
    // or a software window's), with the view's top-left corner there; null
    // when SDL makes the copy.
    SDL_Surface* _copy_surface(int& ox, int& oy) { return _copy_surface(_window_scale, ox, oy); }
    SDL_Surface* _copy_surface(int scale, int& ox, int& oy);
    // A tinted text picture drawn straight into the window's pixels, at d
    // (logical pixels) inside the renderer's clip, as SDL would draw it;
    // false when SDL has to draw it (a GPU, a texture target, no tint).
    bool _blend_text(const TextImage& img, const SDL_FRect& d, Color c);
    // A software window that the frame's copy will cover: only its letterbox
    // bars are cleared (false: clear it whole).
    bool _clear_window_bars();
    void _expand_to_surface(SDL_Surface* to, int ox, int oy, const uint32_t* src, int src_pitch, const SDL_Rect& r,
                            bool stream);
    // Copies the rectangle r of the world (its pixels at src, packed) out,
    // leaving the window's pixels that already show it as they are.
    void _expand_changed(SDL_Surface* to, int ox, int oy, const uint32_t* src, const SDL_Rect& r, bool stream);
    // What the window shows is no longer known: next time it is copied whole.
    void _forget_shown();
    void _forget_shown(const SDL_Rect& r);
    // The window's part of the world under r is from now on drawn at the
    // window's resolution (text is about to land there).
    void _claim_window_area(const SDL_Rect& r);
    // Draws again on the window what was just drawn into the world's target,
    // where it overlaps the parts claimed by text (bounds in logical pixels).
    void _over_claimed(double x0, double y0, double x1, double y1, const Rect2& clip,
                       const std::function<void()>& draw);
    void _apply_clip(const Rect2& clip);
    bool _out_of_sight(const Node2D* node, const Walk& walk);
    void _draw_item(const Item& item);
    void _prune();

    struct TexEntry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* sdl = nullptr;
        uint64_t version = 0;
        int w = 0, h = 0;
        bool opaque = false;
        bool uniform = false;
    };

    SDL_Renderer* _sdl = nullptr;
    SDL_Surface* _surface = nullptr;  // off-screen only (owned, with _sdl)
    SDL_Window* _window = nullptr;    // a window drawn by SDL's software renderer
    bool _owns = false;
    SDL_Texture* _world = nullptr;  // the world's target; null: the world draws straight
    bool _world_failed = false;
    bool _in_world = false;  // drawing into _world now
    int _window_scale = 1;   // while drawing into _world
    std::vector<SDL_Rect> _claimed;  // disjoint: parts of the window the world draws at its resolution
    std::vector<uint32_t> _world_pixels;  // off-screen: the world read back for the scaled copy
    // The logical pixels the window was last given, where `_known` is 1 (text
    // and what was drawn over it at the window's resolution are not), and
    // the window they were copied to.
    std::vector<uint32_t> _shown;
    std::vector<uint8_t> _known;
    struct ShownOn {
        const void* pixels = nullptr;
        int w = 0, h = 0, pitch = 0, ox = 0, oy = 0, scale = 0;
        Uint32 format = 0;
        bool operator==(const ShownOn&) const = default;
    } _shown_on;
    std::unordered_map<uint64_t, TexEntry> _textures;
    std::unordered_map<std::string, TextImage> _texts;
    std::vector<Item> _items;
    uint32_t _order = 0;
    uint64_t _frame = 0;
    Vec2 _view_origin;
    Stats _stats;
    Canvas _canvas{*this};
};

}  // namespace motor
