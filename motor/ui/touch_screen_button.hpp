#pragma once
// An on-screen button for touch screens: held by one finger from touch down
// to touch up (`pressed`, then `released`), whatever the finger does in
// between. A finger that touches down elsewhere and slides onto it does not
// press it. Each button follows its own finger, so several are held at
// once. Its touches are not passed on to the game; mouse events pass
// through it. Losing the application focus lets it go.
#include "motor/ui/control.hpp"

namespace motor {

class TouchScreenButton : public Control {
public:
    TouchScreenButton() { mouse_filter = MouseFilter::Pass; }

    Signal<> pressed;
    Signal<> released;

    bool is_pressed() const { return _finger >= 0; }
    int finger() const { return _finger; }

    bool _gui_input(const InputEvent& event) override;
    void _notification(int what) override;

private:
    int _finger = -1;
};

}  // namespace motor
