#pragma once
// An input event in logical screen coordinates. The input map fills in the
// actions that the event matches when the event enters the tree.
#include <algorithm>
#include <string>
#include <vector>

#include "motor/core/math.hpp"

namespace motor {

struct InputEvent {
    enum class Type { Key, MouseButton, MouseMotion, ScreenTouch, ScreenDrag, JoyButton, JoyMotion };

    Type type = Type::Key;
    bool pressed = false;
    bool echo = false;    // key repeat
    int key = 0;          // SDL keycode
    int button = 0;       // mouse button (1 left, 2 middle, 3 right, 4/5 wheel) or gamepad button
    int axis = -1;        // gamepad axis
    double axis_value = 0.0;
    int index = 0;        // finger index of a touch or drag
    Vec2 position;        // logical coordinates
    Vec2 relative;        // motion since the last event of a drag or mouse motion
    std::vector<std::string> actions;  // actions this event belongs to

    bool is_action(const std::string& action) const {
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    }
    bool is_action_pressed(const std::string& action) const { return pressed && !echo && is_action(action); }
    bool is_action_released(const std::string& action) const { return !pressed && is_action(action); }
    bool is_mouse_press(int which = 1) const { return type == Type::MouseButton && pressed && button == which; }
};

}  // namespace motor
