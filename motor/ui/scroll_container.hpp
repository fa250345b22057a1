#pragma once
// Shows a part of its content (its first child control) and scrolls it.
// Per axis a scroll mode: Disabled (the content fits the width/height of
// the area, and its minimum size is the area's), Auto (a bar when the
// content is larger), ShowAlways, ShowNever (scrolls, but draws no bar).
// The wheel and dragging the content (mouse or finger) scroll it, and so
// does dragging a bar; code sets the offsets directly. Offsets are kept
// within the content at every layout. Children are drawn and hit only
// inside the area.
#include "motor/render/clips_children.hpp"
#include "motor/ui/container.hpp"
#include "motor/ui/palette.hpp"

namespace motor {

class ScrollContainer : public Container, public ClipsChildren {
public:
    static constexpr double BAR_WIDTH = 4.0;
    static constexpr double WHEEL_STEP = 20.0;
    // Pointer travel before a press on the content becomes a drag.
    static constexpr double DRAG_DEAD_ZONE = 2.0;

    enum class ScrollMode { Disabled, Auto, ShowAlways, ShowNever };

    ScrollContainer() {
        mouse_filter = MouseFilter::Stop;
        _add_kind(NODE_KIND_CLIPS_CHILDREN);
    }

    Color bar_color = Palette::PANEL;
    Color grabber_color = Palette::SECONDARY;

    ScrollMode horizontal_scroll_mode = ScrollMode::Auto;
    ScrollMode vertical_scroll_mode = ScrollMode::Auto;

    double scroll_horizontal() const { return _scroll.x; }
    double scroll_vertical() const { return _scroll.y; }
    void set_scroll_horizontal(double v) { _scroll.x = v; _place_content(); }
    void set_scroll_vertical(double v) { _scroll.y = v; _place_content(); }
    // The largest offsets the content allows (as of the last layout).
    Vec2 max_scroll() const;

    // The part that shows the content, in local coordinates (the area less
    // the bars).
    Rect2 visible_rect() const;
    bool h_bar_visible() const { return _hbar; }
    bool v_bar_visible() const { return _vbar; }
    Control* content() const;

    Vec2 _get_minimum_size() const override;
    void _layout_children() override;
    bool _gui_input(const InputEvent& event) override;
    bool children_clip_rect(Rect2& local_rect) const override {
        local_rect = visible_rect();
        return true;
    }
    void _draw(Canvas& canvas) override;

private:
    void _place_content();
    void _scroll_by(Vec2 d);

    Vec2 _scroll;
    Vec2 _content_size;
    bool _hbar = false, _vbar = false;
    bool _laid_out = false;
    enum class Drag { None, Content, VBar, HBar };
    Drag _drag = Drag::None;
    Vec2 _drag_last;
    Vec2 _drag_from;
    bool _dragging = false;
};

}  // namespace motor
