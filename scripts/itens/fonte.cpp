/*
 * Turns a valve count into a gushing state and fills the player's tank on entry while it gushes.
 * The state is not stored here: it is the emitter's flag, which _ready sets, _jorrar raises and
 * jorrando reads back.
 */
#include "scripts/itens/fonte.hpp"

#include "motor/core/log.hpp"
#include "motor/render/particles.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Fonte::Fonte() : motor::Area("Fonte") {}

std::string Fonte::imagem_jorrando(int tipo) {
    if (tipo == GASOSA) return GASOSA_JORRANDO;
    if (tipo == FERRUGINOSA) return FERRO_JORRANDO;
    return JORRANDO;
}

// Must run before _ready, which reads both settings once to choose the first picture and the
// emitter's state.
void Fonte::ajustar(motor::Node& peca, int tipo, int valvulas_necessarias) {
    auto* fonte = dynamic_cast<Fonte*>(&peca);
    if (!fonte) {
        motor::log_error("Fonte: the fountain piece is not a Fonte");
        return;
    }
    fonte->tipo = tipo;
    fonte->valvulas_necessarias = valvulas_necessarias;
}

bool Fonte::jorrando() const {
    const motor::Particles* j = _jorro.get();
    return j && j->emitting;
}

void Fonte::_ready() {
    add_to_group(GRUPO);
    _jorro = dynamic_cast<motor::Particles*>(find_child("Jorro"));
    _sprite = find_child("Sprite");
    if (!_jorro) motor::log_error("Fonte: the piece has no particle emitter \"Jorro\"");
    if (!_sprite) motor::log_error("Fonte: the piece has no picture \"Sprite\"");
    const bool jorra = valvulas_necessarias == 0;
    if (auto* j = _jorro.get()) j->emitting = jorra;
    // The order matters: a ferruginous fountain first gets its locked picture, which the gushing
    // one then replaces if no valves are needed. Other dry types keep the piece's own picture.
    if (tipo == FERRUGINOSA) Arte::trocar(_sprite.get(), FERRO_TRANCADA);
    if (jorra) Arte::trocar(_sprite.get(), imagem_jorrando(tipo));
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
}

void Fonte::abrir_valvula() {
    // Turns beyond the number needed call _jorrar again, which only sets the same flag and
    // picture.
    abertas += 1;
    if (abertas >= valvulas_necessarias) _jorrar();
}

void Fonte::_jorrar() {
    if (auto* j = _jorro.get()) j->emitting = true;
    Arte::trocar(_sprite.get(), imagem_jorrando(tipo));
}

void Fonte::_ao_entrar(motor::Node* corpo) {
    auto* vezo = dynamic_cast<Vezo*>(corpo);
    if (!vezo || !jorrando()) return;
    // With raio_recarga false, a tank holding even 0.1 is left as it is, water type included.
    if (raio_recarga || vezo->tanque <= 0.0) vezo->encher(static_cast<Vezo::Agua>(tipo));
}
