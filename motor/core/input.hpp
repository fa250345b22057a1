#pragma once
// Named input actions. Each action is polled: pressed, strength, and the
// just-pressed / just-released edges. Edges are latched so that every press is
// seen by exactly one physics step and by exactly one frame, even when the
// press and the release both fall between two steps.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "motor/core/input_event.hpp"

namespace motor {

struct InputBinding {
    enum class Kind { Key, MouseButton, JoyButton, JoyAxis };
    Kind kind = Kind::Key;
    int code = 0;      // keycode, mouse button, gamepad button or axis
    int direction = 1; // for an axis: +1 or -1
};

class Input {
public:
    static constexpr double DEFAULT_DEADZONE = 0.5;

    void add_action(const std::string& action, double deadzone = DEFAULT_DEADZONE);
    void bind(const std::string& action, InputBinding binding);
    bool has_action(const std::string& action) const;
    std::vector<std::string> actions() const;
    std::vector<InputBinding> bindings(const std::string& action) const;

    // Polled state.
    bool is_action_pressed(const std::string& action) const;
    bool is_action_just_pressed(const std::string& action) const;
    bool is_action_just_released(const std::string& action) const;
    double get_action_strength(const std::string& action) const;
    double get_axis(const std::string& negative, const std::string& positive) const;

    // Emulated presses (the touch controls): they change only the polled state
    // and raise no input event.
    void action_press(const std::string& action, double strength = 1.0);
    void action_release(const std::string& action);
    void release_all();

    // Fills event.actions and updates the polled state from a raw event.
    void feed(InputEvent& event);

    // The scene tree latches the edges at the start of each physics step and
    // each frame, and tells which of the two is running.
    void latch_physics();
    void latch_frame();
    void set_in_physics(bool in_physics) { _in_physics = in_physics; }

private:
    struct Latch {
        unsigned long long press_mark = 0, release_mark = 0;
        bool just_pressed = false, just_released = false;
    };
    struct State {
        double deadzone = DEFAULT_DEADZONE;
        std::vector<InputBinding> bindings;
        std::map<std::string, double> sources;  // what holds it down, with its strength
        unsigned long long presses = 0, releases = 0;
        Latch physics, frame;
    };

    void _set_source(State& s, const std::string& source, bool down, double strength);
    static bool _matches(const InputBinding& b, const InputEvent& e);
    const State* _find(const std::string& action) const;
    const Latch* _latch(const std::string& action) const;

    std::map<std::string, State> _actions;
    bool _in_physics = false;
};

}  // namespace motor
