/*
 * Shows one content control through a window and moves it by a scroll offset. Layout decides which
 * bars appear, sizes the content and then places it; wheel steps and drags change the offset
 * through the same placing step, which clamps it to the range left by the last layout. Drawing
 * derives the grabbers from that state. Input handling keeps a drag mode from press to release, so
 * motion is read according to where the press landed.
 */
#include "motor/ui/scroll_container.hpp"

#include <cmath>

#include "motor/render/canvas.hpp"

namespace motor {

// The first child control is the content; layout leaves any others alone.
Control* ScrollContainer::content() const {
    auto kids = child_controls();
    return kids.empty() ? nullptr : kids.front();
}

Vec2 ScrollContainer::_get_minimum_size() const {
    Vec2 out;
    Control* c = content();
    if (!c) return out;
    Vec2 m = c->get_combined_minimum_size();
    // An axis that can scroll asks no room for its content. A bar is counted when it always shows,
    // but not in Auto mode.
    if (horizontal_scroll_mode == ScrollMode::Disabled) out.x = m.x;
    if (vertical_scroll_mode == ScrollMode::Disabled) out.y = m.y;
    if (vertical_scroll_mode == ScrollMode::ShowAlways) out.x += BAR_WIDTH;
    if (horizontal_scroll_mode == ScrollMode::ShowAlways) out.y += BAR_WIDTH;
    return out;
}

Rect2 ScrollContainer::visible_rect() const {
    // Depends on the bar flags, so its result changes while layout is still deciding on them.
    return {0, 0, std::max(0.0, size().x - (_vbar ? BAR_WIDTH : 0)), std::max(0.0, size().y - (_hbar ? BAR_WIDTH : 0))};
}

Vec2 ScrollContainer::max_scroll() const {
    Rect2 v = visible_rect();
    return {std::max(0.0, _content_size.x - v.size.x), std::max(0.0, _content_size.y - v.size.y)};
}

void ScrollContainer::_layout_children() {
    Control* c = content();
    // Cleared so that bars from the last layout don't narrow the first pass.
    _hbar = _vbar = false;
    if (!c) {
        _content_size = {};
        _scroll = {};
        return;
    }
    Vec2 m = c->get_combined_minimum_size();
    // Bars first: a vertical bar narrows the room, which can call for a
    // horizontal one, and the other way round.
    for (int pass = 0; pass < 2; ++pass) {
        // In a 100 by 100 area with both modes Auto, content 100 wide and 150 high gets the
        // vertical bar in the first pass; that leaves less than 100 across, so the second pass
        // adds the horizontal one.
        Rect2 v = visible_rect();
        _vbar = vertical_scroll_mode == ScrollMode::ShowAlways ||
                (vertical_scroll_mode == ScrollMode::Auto && m.y > v.size.y);
        _hbar = horizontal_scroll_mode == ScrollMode::ShowAlways ||
                (horizontal_scroll_mode == ScrollMode::Auto && m.x > v.size.x);
    }
    Rect2 v = visible_rect();
    Vec2 cs;
    cs.x = horizontal_scroll_mode == ScrollMode::Disabled || (c->size_flags_horizontal & SIZE_FILL)
               ? std::max(m.x, v.size.x)
               : m.x;
    cs.y = vertical_scroll_mode == ScrollMode::Disabled || (c->size_flags_vertical & SIZE_FILL)
               ? std::max(m.y, v.size.y)
               : m.y;
    // An axis that can't scroll gets exactly the visible span, even below the content's minimum,
    // so its scroll range is zero.
    if (horizontal_scroll_mode == ScrollMode::Disabled) cs.x = v.size.x;
    if (vertical_scroll_mode == ScrollMode::Disabled) cs.y = v.size.y;
    c->set_size(cs);
    _content_size = cs;
    _laid_out = true;
    _place_content();
}

void ScrollContainer::_place_content() {
    if (!_laid_out) return;  // offsets set before the first layout are kept for it
    Vec2 mx = max_scroll();
    _scroll.x = horizontal_scroll_mode == ScrollMode::Disabled ? 0 : clampd(_scroll.x, 0, mx.x);
    _scroll.y = vertical_scroll_mode == ScrollMode::Disabled ? 0 : clampd(_scroll.y, 0, mx.y);
    // The content sits on whole pixels while _scroll keeps its fraction, so small steps add up:
    // 10.6 places it at -10.
    if (Control* c = content()) c->position = {-std::floor(_scroll.x), -std::floor(_scroll.y)};
}

void ScrollContainer::_scroll_by(Vec2 d) {
    _scroll += d;
    _place_content();
}

bool ScrollContainer::_gui_input(const InputEvent& e) {
    using T = InputEvent::Type;
    bool can_v = vertical_scroll_mode != ScrollMode::Disabled;
    bool can_h = horizontal_scroll_mode != ScrollMode::Disabled;
    if (e.type == T::MouseButton && e.pressed && (e.button == 4 || e.button == 5)) {
        double step = e.button == 4 ? -WHEEL_STEP : WHEEL_STEP;
        // The wheel moves the vertical axis if it can scroll, and the horizontal one just when
        // vertical scrolling is disabled.
        if (can_v)
            _scroll_by({0, step});
        else if (can_h)
            _scroll_by({step, 0});
        return can_v || can_h;
    }
    bool press = (e.type == T::MouseButton && e.button == 1) || e.type == T::ScreenTouch;
    if (press && e.pressed) {
        Rect2 v = visible_rect();
        if (_vbar && e.position.x >= v.right())
            _drag = Drag::VBar;
        else if (_hbar && e.position.y >= v.bottom())
            _drag = Drag::HBar;
        else
            _drag = Drag::Content;
        _drag_from = _drag_last = e.position;
        // A bar drag starts at once; a content drag must first leave the dead zone, so a slightly
        // shaky press does not scroll.
        _dragging = _drag != Drag::Content;
        return true;
    }
    if (press && !e.pressed) {
        bool was = _drag != Drag::None;
        _drag = Drag::None;
        _dragging = false;
        return was;
    }
    bool motion = e.type == T::MouseMotion || e.type == T::ScreenDrag;
    if (motion && _drag != Drag::None) {
        Vec2 d = e.position - _drag_last;
        _drag_last = e.position;
        if (!_dragging && e.position.distance_to(_drag_from) >= DRAG_DEAD_ZONE) {
            _dragging = true;
            // The first step covers the whole way from the press, so the content catches up with
            // the pointer.
            d = e.position - _drag_from;
        }
        if (!_dragging) return true;
        Rect2 v = visible_rect();
        if (_drag == Drag::Content) {
            // Negated because the content follows the pointer: dragging down by 5 lowers the
            // offset by 5.
            _scroll_by({can_h ? -d.x : 0, can_v ? -d.y : 0});
        } else if (_drag == Drag::VBar && v.size.y > 0) {
            // Scales bar travel to content travel: with 100 visible of 400, one pixel on the bar
            // scrolls by 4.
            _scroll_by({0, d.y * _content_size.y / v.size.y});
        } else if (_drag == Drag::HBar && v.size.x > 0) {
            _scroll_by({d.x * _content_size.x / v.size.x, 0});
        }
        return true;
    }
    return false;
}

}  // namespace motor

namespace motor {

void ScrollContainer::_draw(Canvas& canvas) {
    Rect2 v = visible_rect();
    if (_vbar) {
        Rect2 track{v.right(), 0, BAR_WIDTH, v.size.y};
        canvas.draw_rect(track, bar_color);
        // Content shorter than the view counts as the view's height, so the grabber fills the
        // track.
        double total = std::max(_content_size.y, v.size.y);
        if (total > 0) {
            // The grabber's share of the track is the visible share of the content, but at least
            // BAR_WIDTH. With 100 visible of 400 the share is 25; at offset 150 of 300 it sits at
            // floor(75 * 150 / 300) = 37.
            double len = std::max(BAR_WIDTH, std::floor(v.size.y * v.size.y / total));
            double room = v.size.y - len, mx = max_scroll().y;
            double y = mx > 0 ? std::floor(room * _scroll.y / mx) : 0;
            canvas.draw_rect({track.left(), y, BAR_WIDTH, len}, grabber_color);
        }
    }
    if (_hbar) {
        Rect2 track{0, v.bottom(), v.size.x, BAR_WIDTH};
        canvas.draw_rect(track, bar_color);
        double total = std::max(_content_size.x, v.size.x);
        if (total > 0) {
            double len = std::max(BAR_WIDTH, std::floor(v.size.x * v.size.x / total));
            double room = v.size.x - len, mx = max_scroll().x;
            // Without a scroll range the grabber stays at the start, which also avoids dividing by
            // zero.
            double x = mx > 0 ? std::floor(room * _scroll.x / mx) : 0;
            canvas.draw_rect({x, track.top(), len, BAR_WIDTH}, grabber_color);
        }
    }
}

}  // namespace motor
