/*
 * Passes the player's presence on the plate to a gate. The enter and exit signals set _pisada,
 * swap the picture and call registrar_placa on the bound gate, while _process searches for a gate
 * whenever the handle is empty or its gate is queued for deletion. Step and binding may come in
 * either order, so the pressed state is sent from both places.
 */
#include "scripts/itens/placa_dupla.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/itens/proximidade.hpp"
#include "scripts/vezo.hpp"

PlacaDupla::PlacaDupla() : motor::Area("PlacaDupla") {
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({LARGURA, ALTURA}));
    // The origin is the shape's bottom edge: with ALTURA 8 the centre lies at -4 and the shape
    // spans y from -8 to 0.
    forma->position = {0.0, -ALTURA / 2.0};
    add_child(std::move(forma));
    _visual = add_child(Arte::sprite_base(INATIVA));
}

std::unique_ptr<PlacaDupla> PlacaDupla::criar(motor::Vec2 pos) {
    auto p = std::make_unique<PlacaDupla>();
    p->position = pos;
    return p;
}

void PlacaDupla::_ready() {
    collision_layer = 0;
    collision_mask = 2;
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
    body_exited.connect(this, [this](motor::Node* corpo) { _ao_sair(corpo); });
}

void PlacaDupla::_process(double) {
    if (!_portao || _portao->is_queued_for_deletion()) _buscar_portao();
}

void PlacaDupla::_buscar_portao() {
    if (!tree()) return;
    // The filter passes over gates without exige_placa, even nearer ones. With no match the handle
    // stays empty and the next frame searches again.
    auto* n = Proximidade::mais_proximo(*tree(), Portao::GRUPO, global_position(), ALCANCE, [](motor::Node2D& m) {
        auto* p = dynamic_cast<Portao*>(&m);
        return p && p->exige_placa;
    });
    auto* portao = dynamic_cast<Portao*>(n);
    _portao = portao;
    // The player may already stand on the plate when it finds its gate.
    if (portao && _pisada) portao->registrar_placa(true);
}

void PlacaDupla::_ao_entrar(motor::Node* corpo) {
    if (!dynamic_cast<Vezo*>(corpo)) return;
    _pisada = true;
    Arte::trocar(_visual.get(), ATIVA);
    // With no gate bound, _pisada alone keeps the step until _buscar_portao can report it.
    if (auto* p = _portao.get()) p->registrar_placa(true);
}

void PlacaDupla::_ao_sair(motor::Node* corpo) {
    if (!dynamic_cast<Vezo*>(corpo)) return;
    _pisada = false;
    Arte::trocar(_visual.get(), INATIVA);
    if (auto* p = _portao.get()) p->registrar_placa(false);
}
