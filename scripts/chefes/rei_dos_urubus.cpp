/*
 * Reuses the Dinamo fight and overrides only the hook that builds the body, adding an animated
 * picture at z -1, behind siblings left at the default depth.
 */
#include "scripts/chefes/rei_dos_urubus.hpp"

#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"

ReiDosUrubus::ReiDosUrubus() : Dinamo("ReiDosUrubus") {}

std::unique_ptr<ReiDosUrubus> ReiDosUrubus::criar(motor::Vec2 pos) {
    auto r = std::make_unique<ReiDosUrubus>();
    r->position = pos;
    return r;
}

void ReiDosUrubus::_montar_corpo() {
    auto corpo = Arte::animado(IMAGEM_CORPO, QUADROS_CORPO, FPS_CORPO);
    corpo->set_name(CORPO);
    corpo->position = motor::Vec2(0.0, ALTURA_CORPO);
    corpo->z_index = -1;
    add_child(std::move(corpo));
}
