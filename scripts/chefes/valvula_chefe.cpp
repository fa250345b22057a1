/*
 * Remembers which player is standing in the area and decides on each physics step whether the
 * valve may turn. The touch signals only update that memory; the turning itself, the picture swap
 * and `girada` all happen in _physics_process.
 */
#include "scripts/chefes/valvula_chefe.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/vezo.hpp"

ValvulaChefe::ValvulaChefe() : motor::Area("ValvulaChefe") {
    collision_layer = 0;
    collision_mask = 2;
}

std::unique_ptr<ValvulaChefe> ValvulaChefe::criar(motor::Vec2 pos) {
    auto v = std::make_unique<ValvulaChefe>();
    v->position = pos;
    v->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO)));
    v->add_child(Arte::sprite_base(FECHADA));
    return v;
}

motor::Node* ValvulaChefe::jogador() const { return _jogador.get(); }

void ValvulaChefe::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) {
        if (dynamic_cast<Vezo*>(corpo)) _jogador = motor::Handle<motor::Node>(corpo);
    });
    body_exited.connect(this, [this](motor::Node* corpo) {
        // Another body leaving must not clear the player.
        if (_jogador.get() == corpo) _jogador = {};
    });
}

void ValvulaChefe::_physics_process(double) {
    // Checked every step rather than on entry, so a player who waits inside while the pipe steams
    // still turns the valve once it stops.
    if (girou || !_jogador.get()) return;
    Cano* c = cano.get();
    if (c && c->ativo) return;
    // Set before the emit, so a listener that calls reiniciar() has the last word.
    girou = true;
    Arte::trocar(find_child(Arte::NOME_VISUAL), ABERTA);
    girada.emit();
}

// The remembered player is kept: if she is still inside with the pipe off, the valve turns again
// on the next step.
void ValvulaChefe::reiniciar() {
    girou = false;
    Arte::trocar(find_child(Arte::NOME_VISUAL), FECHADA);
}
