#pragma once
// Shared by the interface tests: a tree with a scene, canvas layers, and
// scripted pointer, touch and key events.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <memory>
#include <string>
#include <vector>

#include "motor/core/scene_tree.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/ui/gui.hpp"

namespace ui_teste {

using motor::InputEvent;
using motor::Vec2;

inline InputEvent mouse(Vec2 p, bool down, int button = 1) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.position = p;
    e.pressed = down;
    e.button = button;
    return e;
}
inline InputEvent motion(Vec2 p, Vec2 rel = {}) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMotion;
    e.position = p;
    e.relative = rel;
    return e;
}
inline InputEvent touch(int finger, Vec2 p, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::ScreenTouch;
    e.index = finger;
    e.position = p;
    e.pressed = down;
    return e;
}
inline InputEvent drag(int finger, Vec2 p) {
    InputEvent e;
    e.type = InputEvent::Type::ScreenDrag;
    e.index = finger;
    e.position = p;
    return e;
}
inline InputEvent key(int code, bool down, bool echo = false) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = code;
    e.pressed = down;
    e.echo = echo;
    return e;
}

// Writes down every event that reaches _unhandled_input.
struct Game : motor::Node {
    std::vector<InputEvent> seen;
    void _unhandled_input(const InputEvent& e) override { seen.push_back(e); }
};

class Ui : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_unique<motor::Node>("cena");
        scene = root.get();
        tree.set_current_scene(std::move(root));
        game = scene->add_child(std::make_unique<Game>());
        game->process_mode = motor::ProcessMode::Always;  // hears what reaches the game, paused or not
    }
    motor::CanvasLayer* layer(int n, motor::Node* under = nullptr) {
        return (under ? under : scene)->add_child(std::make_unique<motor::CanvasLayer>(n));
    }
    // A click (press and release) at p; true when a control took the press.
    bool click(Vec2 p) {
        size_t before = game->seen.size();
        tree.push_input(mouse(p, true));
        bool taken = game->seen.size() == before;
        tree.push_input(mouse(p, false));
        return taken;
    }
    void send(const InputEvent& e) { tree.push_input(e); }
    size_t unhandled() const { return game->seen.size(); }
    motor::Gui& gui() { return tree.server<motor::Gui>(); }

    motor::SceneTree tree;
    motor::Node* scene = nullptr;
    Game* game = nullptr;
};

}  // namespace ui_teste
