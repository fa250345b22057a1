#pragma once
// The scene the game opens on, and the table of every scene path.
#include <string>

namespace motor {
class SceneTree;
}

namespace cenas {

// The path of the scene the game opens on.
extern const char* const CENA_INICIAL;

// Registers every scene of the game with the scene table (once).
void registrar_cenas();

// Everything the game needs before its first scene: the input map, the scene
// table and the objects that live for the whole run. The game and the
// headless runner both start through here.
void preparar(motor::SceneTree& tree);

// The game's own start, on a prepared tree: every scene it opens by path (a
// level entered, a level reloaded after a lost life) draws from a fresh seed,
// so chance is real for a player; then the start scene opens. False when it
// cannot. The tools keep the tree's fixed seed instead.
bool abrir_jogo(motor::SceneTree& tree);

}  // namespace cenas
