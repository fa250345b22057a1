/*
 * Opens nearby gates on the first pull and, until then, moves a bobbing lever up and down. _ready
 * stores the placed height as the base of that motion, so position must be set before the lever
 * enters the scene.
 */
#include "scripts/itens/alavanca.hpp"

#include <cmath>

#include "motor/core/scene_tree.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/itens/proximidade.hpp"

Alavanca::Alavanca() : motor::Node2D("Alavanca") { _visual = add_child(Arte::sprite_base(FECHADA)); }

std::unique_ptr<Alavanca> Alavanca::criar(motor::Vec2 pos, bool balanca) {
    auto a = std::make_unique<Alavanca>();
    a->position = pos;
    if (balanca) a->bob_altura = ALTURA_BALANCO;
    return a;
}

void Alavanca::_ready() {
    add_to_group(GRUPO);
    _base_y = position.y;
    _tempo = tree()->random().range(0.0, 2.0 * motor::PI);
}

void Alavanca::_process(double dt) {
    if (bob_altura <= 0.0 || puxada || bob_periodo <= 0.0) return;
    _tempo += dt;
    // The sine is mapped to 0 to 1, so the lever never dips below its base: with 24 px and a 2 s
    // period it is 12 px up at _tempo 0, 24 at 0.5 and 0 at 1.5.
    position.y = _base_y - (std::sin(_tempo * 2.0 * motor::PI / bob_periodo) * 0.5 + 0.5) * bob_altura;
}

void Alavanca::puxar() {
    if (puxada) return;
    puxada = true;
    Arte::trocar(_visual.get(), ABERTA);
    if (!tree()) return;
    for (motor::Node2D* n : Proximidade::em_alcance(*tree(), Portao::GRUPO, global_position(), RAIO_BUSCA))
        if (auto* portao = dynamic_cast<Portao*>(n)) portao->abrir();
}
