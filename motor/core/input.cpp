/*
 * Tracks, for each named action, the sources holding it down, and counts its presses and releases.
 * Raw events from feed and emulated presses both go through _set_source, which counts an edge when
 * the set of sources stops or starts being empty. The two latch functions compare those counters
 * with their own marks, so physics steps and frames each see an edge without using it up for the
 * other. The just-pressed and just-released queries read whichever latch _in_physics selects.
 */
#include "motor/core/input.hpp"

#include <cmath>

#include "motor/core/log.hpp"

namespace motor {

// The action is created if missing and otherwise keeps its bindings, so bind may come before this
// call.
void Input::add_action(const std::string& action, double deadzone) { _actions[action].deadzone = deadzone; }

void Input::bind(const std::string& action, InputBinding binding) { _actions[action].bindings.push_back(binding); }

bool Input::has_action(const std::string& action) const { return _actions.count(action) > 0; }

std::vector<std::string> Input::actions() const {
    std::vector<std::string> out;
    for (auto& [name, _] : _actions) out.push_back(name);
    return out;
}

std::vector<InputBinding> Input::bindings(const std::string& action) const {
    const State* s = _find(action);
    return s ? s->bindings : std::vector<InputBinding>{};
}

const Input::State* Input::_find(const std::string& action) const {
    auto it = _actions.find(action);
    return it == _actions.end() ? nullptr : &it->second;
}

const Input::Latch* Input::_latch(const std::string& action) const {
    const State* s = _find(action);
    if (!s) return nullptr;
    return _in_physics ? &s->physics : &s->frame;
}

bool Input::is_action_pressed(const std::string& action) const {
    const State* s = _find(action);
    return s && !s->sources.empty();
}

bool Input::is_action_just_pressed(const std::string& action) const {
    const Latch* l = _latch(action);
    return l && l->just_pressed;
}

bool Input::is_action_just_released(const std::string& action) const {
    const Latch* l = _latch(action);
    return l && l->just_released;
}

// The strongest source wins and nothing is summed: a stick at 0.4 together with a key at 1.0 gives
// 1.0.
double Input::get_action_strength(const std::string& action) const {
    const State* s = _find(action);
    if (!s) return 0.0;
    double best = 0.0;
    for (auto& [_, v] : s->sources) best = std::max(best, v);
    return best;
}

double Input::get_axis(const std::string& negative, const std::string& positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

// A second source on an action already held adds no press, and the release is counted when the
// last source lets go.
void Input::_set_source(State& s, const std::string& source, bool down, double strength) {
    bool was = !s.sources.empty();
    if (down)
        s.sources[source] = strength;
    else
        s.sources.erase(source);
    bool now = !s.sources.empty();
    if (!was && now) ++s.presses;
    if (was && !now) ++s.releases;
}

// Every emulated press of an action shares one source name, so a single action_release undoes any
// number of them, while a real key held at the same time keeps the action down.
void Input::action_press(const std::string& action, double strength) {
    auto it = _actions.find(action);
    if (it == _actions.end()) {
        log_warn("unknown input action \"" + action + "\"");
        return;
    }
    _set_source(it->second, "emulated", true, std::clamp(strength, 0.0, 1.0));
}

void Input::action_release(const std::string& action) {
    auto it = _actions.find(action);
    if (it != _actions.end()) _set_source(it->second, "emulated", false, 0.0);
}

// Counts one release per held action, so pollers still get the just-released edge. A key that is
// physically down does not count again until a press that is not an echo arrives.
void Input::release_all() {
    for (auto& [_, s] : _actions) {
        if (!s.sources.empty()) ++s.releases;
        s.sources.clear();
    }
}

bool Input::_matches(const InputBinding& b, const InputEvent& e) {
    switch (b.kind) {
        case InputBinding::Kind::Key: return e.type == InputEvent::Type::Key && e.key == b.code;
        case InputBinding::Kind::MouseButton: return e.type == InputEvent::Type::MouseButton && e.button == b.code;
        case InputBinding::Kind::JoyButton: return e.type == InputEvent::Type::JoyButton && e.button == b.code;
        case InputBinding::Kind::JoyAxis: return e.type == InputEvent::Type::JoyMotion && e.axis == b.code;
    }
    return false;
}

void Input::feed(InputEvent& event) {
    for (auto& [name, s] : _actions) {
        for (size_t i = 0; i < s.bindings.size(); ++i) {
            const InputBinding& b = s.bindings[i];
            if (!_matches(b, event)) continue;
            // The direction is part of the name so that the two halves of one axis are separate
            // sources.
            std::string source = std::to_string(static_cast<int>(b.kind)) + ":" + std::to_string(b.code) + ":" +
                                 std::to_string(b.direction);
            if (b.kind == InputBinding::Kind::JoyAxis) {
                double v = event.axis_value * b.direction;
                bool down = v > s.deadzone;
                // Rescales the travel beyond the deadzone to 0..1: with a deadzone of 0.5, a
                // reading of 0.75 gives 0.5.
                double strength = down ? std::clamp((v - s.deadzone) / (1.0 - s.deadzone), 0.0, 1.0) : 0.0;
                bool was_down = s.sources.count(source) > 0;
                _set_source(s, source, down, strength);
                // A motion is tagged with the action when it crosses the deadzone, so a stick
                // moving while held does not look like repeated presses.
                if (down != was_down) {
                    event.actions.push_back(name);
                    event.pressed = down;
                }
            } else {
                // Key repeat leaves the polled state alone, yet the event is still tagged with its
                // action.
                if (!event.echo) _set_source(s, source, event.pressed, 1.0);
                event.actions.push_back(name);
            }
        }
    }
}

// Comparing counters instead of the held state catches a press and release that both fall between
// two steps. Several presses in that gap merge into one edge.
void Input::latch_physics() {
    for (auto& [_, s] : _actions) {
        s.physics.just_pressed = s.presses > s.physics.press_mark;
        s.physics.just_released = s.releases > s.physics.release_mark;
        s.physics.press_mark = s.presses;
        s.physics.release_mark = s.releases;
    }
}

void Input::latch_frame() {
    for (auto& [_, s] : _actions) {
        s.frame.just_pressed = s.presses > s.frame.press_mark;
        s.frame.just_released = s.releases > s.frame.release_mark;
        s.frame.press_mark = s.presses;
        s.frame.release_mark = s.releases;
    }
}

}  // namespace motor
