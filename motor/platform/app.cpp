#include "motor/platform/app.hpp"

#include <SDL.h>

#include <cctype>
#if defined(__linux__)
#include <unistd.h>
#endif

#include "motor/core/log.hpp"
#include "motor/core/node.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/renderer.hpp"

namespace motor {

namespace {
// Whether the renderer is SDL's GL one over a GL that rasterises on the CPU
// (Mesa's llvmpipe, softpipe or swrast, SwiftShader); the GL_RENDERER
// string, for the log, in `name`.
bool on_software_gl(SDL_Renderer* r, std::string& name) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    const unsigned char* text = get_string(0x1F01);  // GL_RENDERER
    if (!text) return false;
    name = reinterpret_cast<const char*>(text);
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "swiftshader"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

// Linux with no GPU device at all: any GL there draws on the CPU, so it is
// not even loaded (its rasteriser's threads and memory stay with the
// process once started).
bool no_gpu_device() {
#if defined(__linux__) && !defined(__ANDROID__)
    for (const char* dev : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
        if (access(dev, F_OK) == 0) return false;
    return true;
#else
    return false;
#endif
}
}  // namespace

App::App() = default;

App::~App() {
    _view.reset();  // its textures belong to the SDL renderer
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool App::open(const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        log_error(std::string("cannot open a window (no display?): ") + SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev") {
        log_error("cannot open a window: no display (video driver '" + name + "')");
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, LOGICAL_W * START_SCALE,
                               LOGICAL_H * START_SCALE, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        log_error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    // Where the only GL draws on the CPU, SDL's software renderer draws the
    // same frame for less CPU (measured with ferramentas/bench/lado_a_lado.sh
    // WxH renderers), and the window's pixels then go straight to the
    // display instead of through that GL. A renderer named in
    // SDL_RENDER_DRIVER is used as asked.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool no_gpu = no_gpu_device();
    bool cpu_gl = no_gpu && !asked;
    std::string gl = "no GPU device";
    if (no_gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!cpu_gl) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (_renderer && !asked && on_software_gl(_renderer, gl)) {
            SDL_DestroyRenderer(_renderer);
            _renderer = nullptr;
            cpu_gl = true;
        }
    }
    if (cpu_gl) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (_renderer) log_info("GL would draw on the CPU (" + gl + "): using SDL's software renderer");
    }
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        log_error(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(_renderer, LOGICAL_W, LOGICAL_H);
    SDL_RenderSetIntegerScale(_renderer, SDL_TRUE);
    _view = std::make_unique<Renderer>(_renderer, _window);
    return true;
}

Vec2 App::_to_logical_from_normalized(double nx, double ny) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    int scale = std::max(1, std::min(w / LOGICAL_W, h / LOGICAL_H));
    double ox = (w - LOGICAL_W * scale) / 2.0, oy = (h - LOGICAL_H * scale) / 2.0;
    return {(nx * w - ox) / scale, (ny * h - oy) / scale};
}

bool App::translate(const SDL_Event& e, InputEvent& out) const {
    out = InputEvent{};
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = InputEvent::Type::Key;
            out.pressed = e.type == SDL_KEYDOWN;
            out.echo = e.key.repeat != 0;
            out.key = e.key.keysym.sym;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // touches arrive as touches
            out.type = InputEvent::Type::MouseButton;
            out.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            out.button = e.button.button;
            out.position = {double(e.button.x), double(e.button.y)};
            return true;
        case SDL_MOUSEWHEEL:
            out.type = InputEvent::Type::MouseButton;
            out.pressed = true;
            out.button = e.wheel.y > 0 ? 4 : 5;
            {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(_renderer, x, y, &lx, &ly);
                out.position = {lx, ly};
            }
            return e.wheel.y != 0;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = InputEvent::Type::MouseMotion;
            out.position = {double(e.motion.x), double(e.motion.y)};
            out.relative = {double(e.motion.xrel), double(e.motion.yrel)};
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            out.type = InputEvent::Type::ScreenTouch;
            out.pressed = e.type == SDL_FINGERDOWN;
            out.index = static_cast<int>(e.tfinger.fingerId);
            out.position = _to_logical_from_normalized(e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_FINGERMOTION: {
            out.type = InputEvent::Type::ScreenDrag;
            out.index = static_cast<int>(e.tfinger.fingerId);
            out.position = _to_logical_from_normalized(e.tfinger.x, e.tfinger.y);
            Vec2 zero = _to_logical_from_normalized(0, 0);
            out.relative = _to_logical_from_normalized(e.tfinger.dx, e.tfinger.dy) - zero;
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out.type = InputEvent::Type::JoyButton;
            out.pressed = e.type == SDL_CONTROLLERBUTTONDOWN;
            out.button = e.cbutton.button;
            return true;
        case SDL_CONTROLLERAXISMOTION:
            out.type = InputEvent::Type::JoyMotion;
            out.axis = e.caxis.axis;
            out.axis_value = e.caxis.value / 32767.0;
            return true;
        default: return false;
    }
}

int App::run(SceneTree& tree) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!tree.quit_requested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Shown, exposed, resized...: the window's pixels may be new.
            if (e.type == SDL_WINDOWEVENT && _view) _view->window_changed();
            if (e.type == SDL_QUIT) {
                tree.quit();
            } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
                tree.notify(NOTIFICATION_APPLICATION_PAUSED);
            } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
                tree.notify(NOTIFICATION_APPLICATION_RESUMED);
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                tree.notify(NOTIFICATION_APPLICATION_FOCUS_OUT);
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                tree.notify(NOTIFICATION_APPLICATION_FOCUS_IN);
            } else if (e.type == SDL_CONTROLLERDEVICEADDED) {
                SDL_GameControllerOpen(e.cdevice.which);
            } else {
                InputEvent ev;
                if (translate(e, ev)) tree.push_input(ev);
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / freq;
        last = now;
        tree.advance(dt);
        if (tree.quit_requested()) break;
        if (draw) {
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
            SDL_RenderClear(_renderer);
            draw(tree, _renderer);
        } else {
            _view->render(tree);
        }
        SDL_RenderPresent(_renderer);
        // Sleep out the rest of the frame when presenting did not wait for
        // the screen. A renderer that says it waits may not (SDL's software
        // one and GL under Xvfb claim vertical sync and ran at over 500
        // frames a second), so the time spent is what counts.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        const double rest = 1.0 / PACED_FPS - spent;
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    }
    return 0;
}

}  // namespace motor
