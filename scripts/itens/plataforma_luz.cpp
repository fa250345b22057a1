#include "scripts/itens/plataforma_luz.hpp"

#include <cmath>

#include "motor/core/interval.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"

PlataformaLuz::PlataformaLuz() : motor::StaticBody("PlataformaLuz") {
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_FORMA), "Forma");
    forma->position = POSICAO_FORMA;
    _forma = add_child(std::move(forma));
    _visual = add_child(Arte::sprite_base(IMAGEM));
}

std::unique_ptr<PlataformaLuz> PlataformaLuz::criar(motor::Vec2 pos, bool defasada) {
    auto p = std::make_unique<PlataformaLuz>();
    p->position = pos;
    if (defasada) p->defasagem = p->tempo_aceso + p->tempo_apagado * 0.5;
    return p;
}

bool PlataformaLuz::_deve_acender(double t, double dt) const {
    const double ciclo = tempo_aceso + tempo_apagado;
    // A cycle without length never goes dark.
    if (!(ciclo > 0.0)) return true;
    // The clock is a sum of frame times: read as the frame reads it, so the
    // light changes on the frame its time comes, not one later.
    double fase = std::fmod(motor::clock_reading(t, dt), ciclo);
    if (fase < 0.0) fase += ciclo;
    return fase < tempo_aceso;
}

void PlataformaLuz::_ready() {
    _t = defasagem;
    _aceso = _deve_acender(_t, 0.0);
    // Nothing stands on it yet: the first state holds at once.
    _aplicar(true);
}

void PlataformaLuz::_process(double dt) {
    _t += dt;
    const bool deve = _deve_acender(_t, dt);
    if (deve == _aceso) return;
    _aceso = deve;
    _aplicar(false);
}

void PlataformaLuz::_aplicar(bool ja) {
    if (auto* f = _forma.get()) {
        if (ja)
            f->set_disabled(!_aceso);
        else
            f->set_disabled_deferred(!_aceso);
    }
    if (auto* v = _visual.get()) v->visible = _aceso;
}
