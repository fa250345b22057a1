/*
 * Turns a valve once, on the first player entry that finds a fountain to serve. _ready connects
 * body_entered to _ao_entrar, which asks fonte_em_alcance for a target and, only with one, latches
 * _girada, calls abrir_valvula and swaps the picture.
 */
#include "scripts/itens/valvula.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/proximidade.hpp"
#include "scripts/vezo.hpp"

Valvula::Valvula() : motor::Area("Valvula") {
    add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({TAMANHO, TAMANHO})));
    _visual = add_child(Arte::sprite_base(FECHADA));
}

std::unique_ptr<Valvula> Valvula::criar(motor::Vec2 pos) {
    auto v = std::make_unique<Valvula>();
    v->position = pos;
    return v;
}

void Valvula::_ready() {
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

Fonte* Valvula::fonte_em_alcance() const {
    if (!tree()) return nullptr;
    auto* n = Proximidade::mais_proximo(*tree(), Fonte::GRUPO, global_position(), ALCANCE, [](motor::Node2D& m) {
        auto* f = dynamic_cast<Fonte*>(&m);
        return f && f->precisa_de_valvulas();
    });
    // A null n stays null through dynamic_cast, so the caller needs one check.
    return dynamic_cast<Fonte*>(n);
}

void Valvula::_ao_entrar(motor::Node* corpo) {
    if (_girada || !dynamic_cast<Vezo*>(corpo)) return;
    Fonte* fonte = fonte_em_alcance();
    if (!fonte) return;
    // Latched before the fountain is told, so an entry arriving during abrir_valvula would stop at
    // the guard above.
    _girada = true;
    fonte->abrir_valvula();
    Arte::trocar(_visual.get(), ABERTA);
}
