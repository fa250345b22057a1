/*
 * Turns pointer and key events into `pressed` and `toggled`, and picks frame and text colour from
 * the same state. A press sets _held, and the release clears it and activates if it lands on the
 * button; keys activate at once. Drawing puts the state's frame first, then the focus frame, then
 * the text through a private label.
 */
#include "motor/ui/button.hpp"

#include <SDL_keycode.h>

namespace motor {

namespace {
const Color PRESSED_FILL{0.18f, 0.12f, 0.24f, 1.0f};
}

Button::Button() {
    focus_mode = FocusMode::All;
    style_normal = StyleBoxFlat::make(Palette::PANEL, Palette::SECONDARY, 1, DEFAULT_MARGIN);
    style_hover = StyleBoxFlat::make(Palette::PANEL, Palette::TITLE, 1, DEFAULT_MARGIN);
    style_pressed = StyleBoxFlat::make(PRESSED_FILL, Palette::TITLE, 1, DEFAULT_MARGIN);
    style_disabled = StyleBoxFlat::make(Palette::PANEL, Palette::PANEL, 1, DEFAULT_MARGIN);
    style_focus = StyleBoxFlat::make(Palette::PANEL, Palette::TITLE, 1, DEFAULT_MARGIN);
    // The focus frame goes over the state's frame, so a filled centre would hide it.
    style_focus.draw_center = false;
}

void Button::set_all_styles(const StyleBoxFlat& s) {
    style_normal = style_hover = style_pressed = style_disabled = style_focus = s;
    style_focus.draw_center = false;
}

const StyleBoxFlat& Button::current_style() const {
    if (disabled) return style_disabled;
    // Dragging off a held button drops the pressed look, and coming back restores it. A toggle
    // that is on keeps it without the pointer.
    if ((_held && is_hovered()) || (toggle_mode && button_pressed)) return style_pressed;
    if (is_hovered()) return style_hover;
    return style_normal;
}

Color Button::current_font_color() const {
    if (disabled) return font_disabled_color;
    if (_held && is_hovered()) return font_pressed_color;
    if (is_hovered()) return font_hover_color;
    return font_color;
}

Vec2 Button::_content_size() const {
    const Font& f = get_font();
    return {f.string_width(text, font_size), double(f.line_height(font_size))};
}

Vec2 Button::_get_minimum_size() const {
    // Takes the largest margins of the four state frames, so a change of state does not change the
    // minimum size. The focus frame is not counted.
    Vec2 m = style_normal.margin_size();
    for (const StyleBoxFlat* s : {&style_hover, &style_pressed, &style_disabled}) {
        Vec2 o = s->margin_size();
        m = {std::max(m.x, o.x), std::max(m.y, o.y)};
    }
    return _content_size() + m;
}

void Button::_draw_text(Canvas& canvas, Rect2 rect) {
    if (text.empty()) return;
    _label.text = text;
    _label.font = font;
    _label.font_size = font_size;
    _label.font_color = current_font_color();
    _label.horizontal_alignment = alignment;
    _label.vertical_alignment = VerticalAlignment::Center;
    // The label aligns within its own size and draws from its origin, so the transform moves that
    // origin to the rectangle's corner.
    _label.size = rect.size;
    Transform2D at;
    at.origin = rect.position;
    canvas.push_transform(at);
    _label._draw(canvas);
    canvas.pop_transform();
}

void Button::_draw(Canvas& canvas) {
    Rect2 r{{}, size()};
    const StyleBoxFlat& s = current_style();
    s.draw(canvas, r);
    if (has_focus()) style_focus.draw(canvas, r);
    _draw_text(canvas, s.content_rect(r));
}

void Button::_activate() {
    if (disabled) return;
    // A `toggled` handler may destroy this button; the handle tells whether it is still there
    // before `pressed` is touched.
    Handle<Control> self(this);
    if (toggle_mode) {
        button_pressed = !button_pressed;
        toggled.emit(button_pressed);
        if (!self.get()) return;
    }
    pressed.emit();
}

bool Button::_gui_input(const InputEvent& e) {
    using T = InputEvent::Type;
    bool pointer = (e.type == T::MouseButton && e.button == 1) || e.type == T::ScreenTouch;
    if (pointer) {
        if (e.pressed) {
            _held = !disabled;
            return true;
        }
        bool was = _held;
        // Cleared before _activate(), so handlers see the button released and no member is touched
        // after they run.
        _held = false;
        if (was && has_point(e.position)) _activate();
        return true;
    }
    if (e.type == T::Key && (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER || e.key == SDLK_SPACE)) {
        // Key repeat does not activate again, but repeats and releases still return true.
        if (e.pressed && !e.echo) _activate();
        return true;
    }
    return false;
}

}  // namespace motor
