#pragma once
// What a node draws with, in its own local coordinates (the renderer sets
// the transform for each node). Positions are in logical pixels; pictures
// land on whole logical pixels, text on whole window pixels (it is
// rasterised at the window's scale). Everything drawn is multiplied by the
// node's modulate. Drawings outside the view are skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/math.hpp"

struct SDL_Vertex;

namespace motor {

class Renderer;
class Texture;
class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

class Canvas {
public:
    // Pictures (a null or empty texture draws nothing).
    void draw_texture(const std::shared_ptr<Texture>& texture, Vec2 position, Color modulate = {});
    void draw_texture_rect(const std::shared_ptr<Texture>& texture, Rect2 dest, Color modulate = {});
    // The region src of the texture stretched into dest.
    void draw_texture_rect_region(const std::shared_ptr<Texture>& texture, Rect2 dest, Rect2 src,
                                  Color modulate = {}, bool flip_h = false, bool flip_v = false);

    // Shapes.
    void draw_rect(Rect2 rect, Color color, bool filled = true, double width = 1.0);
    void draw_line(Vec2 from, Vec2 to, Color color, double width = 1.0);
    void draw_circle(Vec2 center, double radius, Color color);

    // Text with its baseline's left end at `baseline` (font null: the
    // default font). Outline sizes are the outline's full width: half of it
    // lies on each side of the glyphs' strokes. Draw the outline first, then
    // the text over it.
    void draw_string(const std::shared_ptr<Font>& font, Vec2 baseline, const std::string& text, int font_size,
                     Color color);
    void draw_string_outline(const std::shared_ptr<Font>& font, Vec2 baseline, const std::string& text,
                             int font_size, int outline_size, Color color);

    // Transforms: local -> screen. push_transform applies a further local
    // transform (e.g. a scale) until the matching pop.
    const Transform2D& transform() const { return _xf; }
    void set_transform(const Transform2D& screen_from_local) { _xf = screen_from_local; }
    void push_transform(const Transform2D& local);
    void pop_transform();
    // Screen from global for this node's layer: with it, a node draws in
    // world coordinates (particles do).
    const Transform2D& view_transform() const { return _view; }
    // The visible part of the screen in this node's local coordinates
    // (bounding box), for nodes that skip what is out of sight.
    Rect2 visible_rect_local() const;
    // Window pixels per logical pixel (a whole number, at least 1).
    int scale() const;
    Color modulate() const { return _modulate; }

private:
    friend class Renderer;
    friend class Node2D;
    explicit Canvas(Renderer& r) : _r(r) {}
    bool _cull(double x0, double y0, double x1, double y1) const;
    void _fill_screen_rect(double x0, double y0, double x1, double y1, Color c);
    void _quad(const SDL_Vertex* v);  // four corners
    // Drawing into the frame's target while text holds parts of the window.
    bool _over_text() const;
    // Draws at the window's resolution, straight on the window, what would
    // look coarser drawn at the logical size and scaled (text; in the
    // interface, turned or unevenly stretched pictures and slanted shapes).
    void _on_window(double x0, double y0, double x1, double y1, const std::function<void()>& draw);
    void _text(const std::shared_ptr<Font>& font, Vec2 baseline, const std::string& text, int font_size,
               int outline_size, Color color);

    Renderer& _r;
    Transform2D _xf;
    Transform2D _view;
    Color _modulate;
    Rect2 _clip;  // screen space; the whole view when nothing clips
    std::vector<Transform2D> _stack;
    bool _base_hook_ran = false;  // Node2D's own _draw ran: the node draws nothing
    bool _interface = false;      // drawing a layer above the world
};

}  // namespace motor
