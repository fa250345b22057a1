#pragma once
// What every level scene places over its level: the HUD and the touch
// controls, each on its own canvas layer.
//
// The HUD sits over the dark-zone veil (layer 20), so the drops, water,
// hearts and crystals stay readable in the dark; the touch controls sit over
// the HUD; the end-of-level message (40) and the modal overlays (50 and up)
// cover both.
namespace motor {
class Node;
}

namespace cenas {

constexpr int CAMADA_HUD = 30;
constexpr int CAMADA_TOQUE = 35;

// Adds a Hud and a ControlesToque as children of the level scene's root.
void adicionar_interface_da_fase(motor::Node* raiz);

}  // namespace cenas
