#pragma once
// A box that is ticked or not, with its text to the right; each press flips
// it and fires `toggled` (then `pressed`).
#include "motor/ui/button.hpp"

namespace motor {

class CheckBox : public Button {
public:
    static constexpr double BOX_GAP = 4.0;

    CheckBox();
    explicit CheckBox(std::string t) : CheckBox() { text = std::move(t); }

    Color box_color = Palette::TITLE;
    // The square's side: the text's line height.
    double box_size() const;

    void _draw(Canvas& canvas) override;

protected:
    Vec2 _content_size() const override;
};

}  // namespace motor
