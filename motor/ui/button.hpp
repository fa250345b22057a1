#pragma once
// A push button: text in a flat frame per state (normal, hover, pressed,
// disabled; the focus frame is drawn over the state's). `pressed` fires on
// release of the left button or finger over it, or on Enter / Space while
// it has the focus. In toggle mode each press flips button_pressed and
// fires `toggled` first. Its minimum size fits its text.
#include <memory>
#include <string>

#include "motor/ui/control.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/style_box_flat.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/font.hpp"
#include "motor/render/label_2d.hpp"

namespace motor {

class Button : public Control {
public:
    static constexpr int DEFAULT_FONT_SIZE = 10;
    static constexpr double DEFAULT_MARGIN = 4.0;

    Button();
    explicit Button(std::string t) : Button() { text = std::move(t); }

    std::string text;
    std::shared_ptr<Font> font;  // null: the interface's default font
    int font_size = DEFAULT_FONT_SIZE;
    Color font_color = Palette::TEXT;
    Color font_hover_color = Palette::HOVER;
    Color font_pressed_color = Palette::HOVER;
    Color font_disabled_color = Palette::SECONDARY;
    HorizontalAlignment alignment = HorizontalAlignment::Center;

    StyleBoxFlat style_normal, style_hover, style_pressed, style_disabled, style_focus;
    // One frame for every state (the focus frame too).
    void set_all_styles(const StyleBoxFlat& s);

    bool disabled = false;
    bool toggle_mode = false;
    bool button_pressed = false;  // toggle state (setting it fires nothing)

    Signal<> pressed;
    Signal<bool> toggled;

    // A pointer is holding the button down.
    bool is_held() const { return _held; }
    // The frame of the current state.
    const StyleBoxFlat& current_style() const;
    Color current_font_color() const;

    const Font& get_font() const { return font ? *font : *Font::get_default(); }

    Vec2 _get_minimum_size() const override;
    void _draw(Canvas& canvas) override;
    bool _gui_input(const InputEvent& event) override;

protected:
    // What the content needs inside the frame (the text).
    virtual Vec2 _content_size() const;
    void _activate();
    // Draws the text in a rectangle, aligned by `alignment`, centred vertically.
    void _draw_text(Canvas& canvas, Rect2 rect);

private:
    bool _held = false;
    Label2D _label;
};

}  // namespace motor
