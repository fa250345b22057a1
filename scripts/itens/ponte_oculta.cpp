/*
 * Keeps a walkway hidden and without collision until a fountain nearby gushes. _process polls the
 * nearest member of the fountain group each frame, and once its "Jorro" particles emit, _revelar
 * switches the shape on and fades the picture in. _revelada then ends the polling, so the change
 * happens once and is not undone when the fountain stops.
 */
#include "scripts/itens/ponte_oculta.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/core/tween.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/proximidade.hpp"

PonteOculta::PonteOculta() : motor::StaticBody("PonteOculta") {
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({LARGURA, ALTURA}), "Forma");
    forma->position = {0.0, -ALTURA / 2.0};
    _forma = add_child(std::move(forma));
    _visual = add_child(Arte::sprite_base(IMAGEM));
}

std::unique_ptr<PonteOculta> PonteOculta::criar(motor::Vec2 pos) {
    auto p = std::make_unique<PonteOculta>();
    p->position = pos;
    return p;
}

void PonteOculta::_ready() {
    // Built in the middle of a physics step, the shape goes at its end; built
    // between steps (the level's start-up), at once.
    if (auto* f = _forma.get()) {
        if (tree() && tree()->in_physics())
            f->set_disabled_deferred(true);
        else
            f->set_disabled(true);
    }
    if (auto* v = _visual.get()) v->hide();
}

void PonteOculta::_process(double) {
    if (_revelada || !tree()) return;
    // Only the nearest fountain counts, gushing or not.
    motor::Node2D* fonte = Proximidade::mais_proximo(*tree(), Fonte::GRUPO, global_position(), alcance);
    if (!fonte) return;
    // A fountain without a "Jorro" of the particle type gives null here; the bridge stays hidden
    // and asks again next frame.
    auto* jorro = dynamic_cast<motor::Particles*>(fonte->find_child("Jorro"));
    if (jorro && jorro->emitting) _revelar();
}

void PonteOculta::_revelar() {
    _revelada = true;
    // The shape does not wait for the fade: the walkway can be stood on while its picture is still
    // nearly transparent.
    if (auto* f = _forma.get()) f->set_disabled_deferred(false);
    motor::Node2D* v = _visual.get();
    if (!v) return;
    v->show();
    // Alpha drops to zero together with show(), or the picture would be seen at full strength
    // before the tween's first step.
    v->modulate.a = 0.0f;
    motor::Handle<motor::Node2D> h = v;
    create_tween()->tween_method([h](double a) { if (auto* s = h.get()) s->modulate.a = float(a); }, 0.0, 1.0,
                                 TEMPO_REVELAR);
}
