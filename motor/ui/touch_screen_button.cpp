/*
 * Follows one finger from touch down to touch up; its stored index is the whole pressed state,
 * with -1 for free.
 */
#include "motor/ui/touch_screen_button.hpp"

namespace motor {

bool TouchScreenButton::_gui_input(const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type == T::ScreenTouch) {
        if (e.pressed) {
            // While held, a second finger's touch is still consumed but changes nothing.
            if (_finger < 0) {
                _finger = e.index;
                pressed.emit();
            }
        } else if (e.index == _finger) {
            _finger = -1;
            released.emit();
        }
        return true;
    }
    return e.type == T::ScreenDrag;
}

void TouchScreenButton::_draw(Canvas& canvas) {
    const auto& t = is_pressed() && texture_pressed ? texture_pressed : texture_normal;
    if (t) canvas.draw_texture(t, {});
}

void TouchScreenButton::_notification(int what) {
    if (what == NOTIFICATION_APPLICATION_FOCUS_OUT && _finger >= 0) {
        // Cleared before the signal, so listeners already see the button as let go.
        _finger = -1;
        released.emit();
    }
}

}  // namespace motor
