#pragma once
// A part of the platform layer that the scene tree drives at fixed points of
// the step: physics (areas), the interface (input first), the renderer.
// The tree owns one of each kind, made on first use, so the core knows
// nothing of what they do.
#include "motor/core/input_event.hpp"

namespace motor {

class SceneTree;

class Server {
public:
    virtual ~Server() = default;
    // Lower runs first.
    virtual int order() const { return 0; }
    // After every node's _physics_process. A server after the physics world
    // that moves collision objects here reports them (object_changed).
    virtual void physics_step(SceneTree& /*tree*/, double /*dt*/) {}
    // At the end of the physics step, after deferred calls.
    virtual void physics_flush(SceneTree& /*tree*/) {}
    // After tweens and timers of a frame.
    virtual void frame(SceneTree& /*tree*/, double /*dt*/) {}
    // Input events go to servers first (the interface); true takes the event.
    virtual bool input(SceneTree& /*tree*/, const InputEvent& /*event*/) { return false; }
};

}  // namespace motor
