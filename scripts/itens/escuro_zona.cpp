/*
 * Keeps a flag for whether the player is inside and, while it is set, drains the lantern and
 * steers a full-screen veil. The enter and exit signals build and drop the veil, and _process
 * updates it through a handle that may be empty. The radius belongs to the zone and outlives each
 * veil.
 */
#include "scripts/itens/escuro_zona.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/camera_server.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

EscuroZona::EscuroZona() : motor::Area("EscuroZona") {}

std::unique_ptr<EscuroZona> EscuroZona::criar(motor::Vec2 pos) {
    auto z = std::make_unique<EscuroZona>();
    z->position = pos;
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO), "Forma");
    forma->position = DESLOCAMENTO;
    z->add_child(std::move(forma));
    return z;
}

void EscuroZona::_ready() {
    collision_layer = 0;
    collision_mask = CAMADA_JOGADOR;
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
    body_exited.connect(this, [this](motor::Node* corpo) { _ao_sair(corpo); });
}

void EscuroZona::_ao_entrar(motor::Node* corpo) {
    if (!dynamic_cast<Vezo*>(corpo)) return;
    _dentro = true;
    // An entry that arrives without an exit before it would otherwise leave two veils stacked.
    _tirar_veu();
    auto camada = std::make_unique<motor::CanvasLayer>(CAMADA_VEU);
    camada->set_name("Escuridao");
    auto veu = std::make_unique<motor::DarknessVeil>("Veu");
    veu->center = {0.5, 0.5};
    // Starting values only: the next _process writes the kept _raio over them, which can be as low
    // as 0.03 if she last left with an empty battery.
    veu->radius = RAIO_ACESO;
    veu->darkness = ESCURIDAO_ACESA;
    _veu = camada->add_child(std::move(veu));
    _camada = add_child(std::move(camada));
}

void EscuroZona::_ao_sair(motor::Node* corpo) {
    if (!dynamic_cast<Vezo*>(corpo)) return;
    _dentro = false;
    _tirar_veu();
}

void EscuroZona::_tirar_veu() {
    if (auto* c = _camada.get()) {
        c->hide();  // gone from this frame on; freed at the frame's end
        c->queue_free();
    }
    // The old layer exists until the frame's end, so the handles are emptied here to stop _process
    // and veu() from still reaching it.
    _camada = {};
    _veu = {};
}

// Gives the player's place as fractions of the veil's size, the unit of its center. With the view
// origin at x 400, a player at x 500 gives 100 / WIDTH. Without a live player it falls back to the
// middle.
motor::Vec2 EscuroZona::_centro_na_tela() const {
    for (motor::Node* n : tree()->get_nodes_in_group("vezo")) {
        auto* v = dynamic_cast<Vezo*>(n);
        if (!v || v->is_queued_for_deletion()) continue;
        const motor::Vec2 tela = motor::CameraServer::view_origin_of(*tree());
        const motor::Vec2 p = v->global_position() - tela;
        return {p.x / motor::DarknessVeil::WIDTH, p.y / motor::DarknessVeil::HEIGHT};
    }
    return {0.5, 0.5};
}

void EscuroZona::_process(double dt) {
    if (!_dentro) return;
    Jogo* jogo = Jogo::instancia();
    // Draining comes before the charge is read, so the frame that empties the battery already
    // counts as dark.
    if (jogo) jogo->drenar_lanterna(DRENAGEM * dt);
    const bool aceso = jogo && jogo->bateria_lanterna > 0.0;
    // TRANSICAO is the time for a whole unit of radius: the 0.19 between the two radii takes 0.19
    // * 0.4 = 0.076 s. The darkness switches at once.
    _raio = motor::move_toward(_raio, aceso ? RAIO_ACESO : RAIO_APAGADO, dt / TRANSICAO);
    if (auto* v = _veu.get()) {
        v->radius = _raio;
        v->darkness = aceso ? ESCURIDAO_ACESA : ESCURIDAO_APAGADA;
        v->center = _centro_na_tela();
    }
}
