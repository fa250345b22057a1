#pragma once
// An on-screen button for touch screens: held by one finger from touch down
// to touch up (`pressed`, then `released`), whatever the finger does in
// between. A finger that touches down elsewhere and slides onto it does not
// press it. Each button follows its own finger, so several are held at
// once. Its touches are not passed on to the game; mouse events pass
// through it. Losing the application focus lets it go. Its size is its
// normal picture's; it shows the pressed picture while held.
#include <memory>

#include "motor/render/canvas.hpp"
#include "motor/render/texture.hpp"
#include "motor/ui/control.hpp"

namespace motor {

class TouchScreenButton : public Control {
public:
    TouchScreenButton() { mouse_filter = MouseFilter::Pass; }

    std::shared_ptr<Texture> texture_normal;
    std::shared_ptr<Texture> texture_pressed;  // null: the normal one

    Signal<> pressed;
    Signal<> released;

    bool is_pressed() const { return _finger >= 0; }
    int finger() const { return _finger; }

    Vec2 _get_minimum_size() const override { return texture_normal ? texture_normal->size() : Vec2{}; }
    bool _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;
    void _notification(int what) override;

private:
    int _finger = -1;
};

}  // namespace motor
