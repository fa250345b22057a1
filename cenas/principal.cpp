// Vapreira: opens the window and runs the game from its start scene.
#include <SDL.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/app.hpp"

int main(int, char**) {
    motor::App app;
    if (!app.open("Vapreira")) {
        motor::log_error("Vapreira needs a display to run (is DISPLAY or WAYLAND_DISPLAY set?)");
        return 1;
    }
    motor::SceneTree tree;
    cenas::preparar(tree);
    if (!cenas::abrir_jogo(tree)) return 1;
    return app.run(tree);
}
