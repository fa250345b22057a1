// Input actions: edges latched per physics step and per frame; emulated
// presses raise no events; events reach the interface, then _unhandled_input.
#include <gtest/gtest.h>

#include <SDL.h>

#include "cenas/acoes_entrada.hpp"
#include "motor/core/scene_tree.hpp"

using namespace motor;

namespace {

// Follows input from a SceneTree to a listening node. Events built by tecla() enter through
// push_input(), may be taken by the Engolidor server, and otherwise reach Leitor, which logs them
// as they arrive; separately, it samples the jump edge once per physics step. Each test first
// calls registrar_acoes(), without which keys and axes would match no action.
struct Leitor : Node {
    std::vector<bool> just;
    std::vector<std::string> eventos;
    void _physics_process(double) override { just.push_back(tree()->input().is_action_just_pressed("pular")); }
    void _unhandled_input(const InputEvent& e) override {
        // One entry per matching action, so a single key may log several: space gives "pular+" and
        // "ui_accept+".
        for (auto& a : e.actions) eventos.push_back(a + (e.pressed ? "+" : "-"));
    }
};

// Only the key is filled in; the actions that Leitor reads are resolved on the way through the
// tree.
InputEvent tecla(int code, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = code;
    e.pressed = down;
    return e;
}

struct Engolidor : Server {
    bool pegar = false;
    int vistos = 0;
    // Counts every event offered, even those it declines; returning true keeps the event from
    // _unhandled_input.
    bool input(SceneTree&, const InputEvent&) override {
        ++vistos;
        return pegar;
    }
};

}  // namespace

TEST(Entrada, PressAndReleaseBetweenStepsIsSeenByExactlyOneStep) {
    SceneTree tree;
    cenas::registrar_acoes(tree.input());
    auto* l = tree.root()->add_child(std::make_unique<Leitor>());
    tree.step();
    tree.push_input(tecla(SDLK_SPACE, true));
    tree.push_input(tecla(SDLK_SPACE, false));
    tree.step();
    tree.step();
    // One entry per step: nothing before the input, the latched press although the key is already
    // up again, then nothing.
    EXPECT_EQ(l->just, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(tree.input().is_action_pressed("pular"));
}

TEST(Entrada, TwoPhysicsStepsInOneFrameSeeThePressOnce) {
    SceneTree tree;
    cenas::registrar_acoes(tree.input());
    auto* l = tree.root()->add_child(std::make_unique<Leitor>());
    tree.push_input(tecla(SDLK_k, true));
    // The tiny excess keeps rounding from losing the second step.
    tree.advance(2.0 / 60.0 + 1e-6);  // two physics steps, one frame
    EXPECT_EQ(l->just, (std::vector<bool>{true, false}));
    // The frame sees its own edge once too.
    EXPECT_TRUE(tree.input().is_action_just_pressed("pular"));
    // A new frame ends the frame's edge, while the key, never released, still counts as pressed.
    tree.frame(1.0 / 60.0);
    EXPECT_FALSE(tree.input().is_action_just_pressed("pular"));
    EXPECT_TRUE(tree.input().is_action_pressed("pular"));
}

TEST(Entrada, EmulatedPressesChangeStateButRaiseNoEvents) {
    SceneTree tree;
    cenas::registrar_acoes(tree.input());
    auto* l = tree.root()->add_child(std::make_unique<Leitor>());
    // Goes straight to the input state, bypassing push_input().
    tree.input().action_press("pular");
    tree.step();
    EXPECT_TRUE(tree.input().is_action_pressed("pular"));
    EXPECT_EQ(l->just.back(), true);
    EXPECT_TRUE(l->eventos.empty());
    // A key held as well keeps the action down after the emulated release.
    tree.push_input(tecla(SDLK_SPACE, true));
    // The two sources are held apart, so releasing the emulated one leaves the key's hold in
    // place.
    tree.input().action_release("pular");
    EXPECT_TRUE(tree.input().is_action_pressed("pular"));
    EXPECT_EQ(l->eventos, (std::vector<std::string>{"pular+", "ui_accept+"}));
}

TEST(Entrada, InterfaceTakesEventsBeforeUnhandledInput) {
    SceneTree tree;
    cenas::registrar_acoes(tree.input());
    auto* l = tree.root()->add_child(std::make_unique<Leitor>());
    auto& gui = tree.server<Engolidor>();
    gui.pegar = true;
    tree.push_input(tecla(SDLK_ESCAPE, true));
    EXPECT_TRUE(l->eventos.empty());
    gui.pegar = false;
    tree.push_input(tecla(SDLK_ESCAPE, false));
    // The press was swallowed, so the release arrives alone, with no "ui_cancel+" before it.
    EXPECT_EQ(l->eventos, (std::vector<std::string>{"ui_cancel-"}));
    EXPECT_EQ(gui.vistos, 2);
}

TEST(Entrada, GamepadAxisHasADeadZoneAndStrength) {
    SceneTree tree;
    cenas::registrar_acoes(tree.input());
    InputEvent e;
    e.type = InputEvent::Type::JoyMotion;
    e.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.axis_value = 0.4;
    tree.push_input(e);
    EXPECT_FALSE(tree.input().is_action_pressed("mover_direita"));
    e.axis_value = 0.75;
    tree.push_input(e);
    EXPECT_TRUE(tree.input().is_action_pressed("mover_direita"));
    // Strength is rescaled from the dead zone's edge: (0.75 - 0.5) / (1 - 0.5) = 0.5.
    EXPECT_NEAR(tree.input().get_action_strength("mover_direita"), 0.5, 1e-9);
    // A single motion event must both release the right action and press the left one, without
    // passing through zero.
    e.axis_value = -1.0;
    tree.push_input(e);
    EXPECT_FALSE(tree.input().is_action_pressed("mover_direita"));
    EXPECT_TRUE(tree.input().is_action_pressed("mover_esquerda"));
}
