/*
 * Hangs the HUD and the touch controls on a scene root, which takes ownership; a null root is
 * ignored.
 */
#include "cenas/interface_da_fase.hpp"

#include <memory>

#include "motor/core/node.hpp"
#include "scripts/controles_toque.hpp"
#include "scripts/hud.hpp"

namespace cenas {

void adicionar_interface_da_fase(motor::Node* raiz) {
    if (!raiz) return;
    raiz->add_child(std::make_unique<Hud>(CAMADA_HUD));
    raiz->add_child(std::make_unique<ControlesToque>(CAMADA_TOQUE));
}

}  // namespace cenas
