#pragma once
// The window and the main loop: SDL events become input events and
// notifications, the tree's clock advances, and the frame is drawn.
#include <functional>
#include <memory>
#include <string>

#include "motor/core/input_event.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace motor {

class SceneTree;
class Renderer;

class App {
public:
    static constexpr int LOGICAL_W = 480;
    static constexpr int LOGICAL_H = 270;
    static constexpr int START_SCALE = 2;
    // Whenever presenting returns sooner, the loop sleeps to this many
    // frames a second instead of spinning.
    static constexpr int PACED_FPS = 60;

    App();
    ~App();

    // False, with a clear message, when there is no display.
    bool open(const std::string& title);
    // Runs until the tree asks to quit; returns the exit code.
    int run(SceneTree& tree);

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }

    // The drawing layer's renderer for the window: it draws the tree's frame
    // unless `draw` is set.
    Renderer* view() const { return _view.get(); }
    // Replaces the standard drawing of a frame (after the window is cleared).
    std::function<void(SceneTree&, SDL_Renderer*)> draw;

    // Turns an SDL event into an input event in logical coordinates; false when
    // the event is not input. Public so tools can share it.
    bool translate(const SDL_Event& e, InputEvent& out) const;

private:
    Vec2 _to_logical_from_normalized(double nx, double ny) const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Renderer> _view;
};

}  // namespace motor
