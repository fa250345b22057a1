/*
 * Takes a gate from solid block to removal. abrir and registrar_placa both lead to _abrir_de_vez,
 * which switches the shape off, fades the picture and then frees the node. When exige_placa is
 * set, the gate needs a request and a pressed plate, and _pendente remembers a request that came
 * first.
 */
#include "scripts/itens/portao.hpp"

#include "motor/core/tween.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"

Portao::Portao() : motor::StaticBody("Portao") {
    _forma = add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({LADO, LADO}), "Forma"));
    auto visual = Arte::sprite_base(IMAGEM);
    visual->position = {0.0, LADO / 2.0};
    _visual = add_child(std::move(visual));
}

std::unique_ptr<Portao> Portao::criar(motor::Vec2 pos) {
    auto p = std::make_unique<Portao>();
    p->position = pos;
    return p;
}

std::unique_ptr<Portao> Portao::criar_duplo(motor::Vec2 pos) {
    auto p = criar(pos);
    p->exige_placa = true;
    // criar has already built the one-tile parts, so they are resized in place through the
    // handles; no second shape or picture is added.
    if (auto* f = p->_forma.get()) {
        f->shape = motor::Shape2D::rectangle({LADO, ALTURA_DUPLO});
        f->position = {0.0, -ALTURA_DUPLO / 2.0};
    }
    if (auto* v = dynamic_cast<motor::Sprite*>(p->_visual.get())) {
        Arte::trocar(v, IMAGEM_DUPLO);
        v->centered = false;
        v->position = {0.0, 0.0};
        v->offset = {-LADO / 2.0, -ALTURA_DUPLO};
    }
    return p;
}

void Portao::_ready() { add_to_group(GRUPO); }

void Portao::abrir() {
    if (_aberto) return;
    if (exige_placa && !placa_ativa) {
        _pendente = true;
        return;
    }
    _abrir_de_vez();
}

void Portao::registrar_placa(bool sim) {
    placa_ativa = sim;
    // A step alone opens nothing without an earlier request. Stepping off leaves _pendente as it
    // is, so the request outlasts it.
    if (sim && _pendente) _abrir_de_vez();
}

void Portao::_abrir_de_vez() {
    if (_aberto) return;
    _aberto = true;
    // With _pendente cleared, further steps on the plate during the fade do not reach this method
    // again.
    _pendente = false;
    if (auto* f = _forma.get()) f->set_disabled_deferred(true);
    motor::Handle<motor::Node2D> h = _visual;
    const double de = h ? h->modulate.a : 1.0;
    auto tween = create_tween();
    tween->tween_method([h](double a) { if (auto* v = h.get()) v->modulate.a = float(a); }, de, 0.0, TEMPO_SUMIR);
    tween->on_finished([this] { queue_free(); });
}
