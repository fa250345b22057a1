/*
 * Moves a body along a sine about the position it had in _ready, which copies position and
 * defasagem, so both must be set before then. Each physics step computes the place afresh from the
 * base and the clock instead of adding to the last position, so rounding errors in the position do
 * not pile up.
 */
#include "scripts/itens/plataforma_flutuante.hpp"

#include <cmath>

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"

PlataformaFlutuante::PlataformaFlutuante(const std::string& imagem) : motor::AnimatableBody("PlataformaFlutuante") {
    add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_FORMA), "Forma"));
    add_child(Arte::sprite_centro(imagem));
}

std::unique_ptr<PlataformaFlutuante> PlataformaFlutuante::criar(motor::Vec2 pos, const std::string& imagem) {
    auto p = std::make_unique<PlataformaFlutuante>(imagem);
    p->position = pos;
    return p;
}

std::unique_ptr<PlataformaFlutuante> PlataformaFlutuante::criar_teleferico(motor::Vec2 pos) {
    auto p = criar(pos, TELEFERICO);
    p->horizontal = true;
    p->amplitude = AMPLITUDE_TELEFERICO;
    p->periodo = PERIODO_TELEFERICO;
    return p;
}

void PlataformaFlutuante::_ready() {
    _base = position;
    _t = defasagem;
}

void PlataformaFlutuante::_physics_process(double dt) {
    _t += dt;
    // A sway without a period stands still.
    if (!(periodo > 0.0)) return;
    // With the defaults, _t = 0.55 is a quarter of the 2.2 s period: sin(PI / 2) * 6 puts the
    // platform 6 px below its base.
    const double desvio = std::sin(_t * 2.0 * motor::PI / periodo) * amplitude;
    if (horizontal)
        position.x = _base.x + desvio;
    else
        position.y = _base.y + desvio;
}
