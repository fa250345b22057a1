/*
 * Builds and breaks the two kinds of obstacle. _montar gives both the same three children, which
 * _ready looks up by name before connecting the trigger. Each entry of a body then goes through
 * _ao_entrar, which checks the condition for this kind and calls _quebrar to drop the collision,
 * fade the picture and free the node.
 */
#include "scripts/itens/rocha_quebravel.hpp"

#include <cmath>

#include "motor/core/log.hpp"
#include "motor/core/tween.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

RochaQuebravel::RochaQuebravel() : motor::StaticBody("RochaQuebravel") {}

std::unique_ptr<RochaQuebravel> RochaQuebravel::_montar(motor::Vec2 solido, motor::Vec2 gatilho, const char* imagem) {
    auto r = std::make_unique<RochaQuebravel>();
    r->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(solido), "Forma"));
    r->add_child(Arte::sprite_centro(imagem));
    auto area = std::make_unique<motor::Area>("Gatilho");
    area->collision_layer = 0;
    area->collision_mask = CAMADA_JOGADOR;
    area->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(gatilho)));
    r->add_child(std::move(area));
    return r;
}

std::unique_ptr<RochaQuebravel> RochaQuebravel::criar_rocha() {
    // The rock's trigger has the same size as its solid; the wall passes a wider one.
    return _montar(TAMANHO_ROCHA, TAMANHO_ROCHA, IMAGEM_ROCHA);
}

std::unique_ptr<RochaQuebravel> RochaQuebravel::criar_parede_ferro() {
    auto r = _montar(TAMANHO_PAREDE, GATILHO_PAREDE, IMAGEM_PAREDE);
    r->set_name("ParedeFerro");
    r->exige_ferro = true;
    return r;
}

void RochaQuebravel::_ready() {
    _forma = dynamic_cast<motor::CollisionShape*>(find_child("Forma"));
    _visual = dynamic_cast<motor::Node2D*>(find_child(Arte::NOME_VISUAL));
    _gatilho = dynamic_cast<motor::Area*>(find_child("Gatilho"));
    // A missing shape is only logged: the trigger is still connected and the picture can still
    // fade.
    if (!_forma) motor::log_error("RochaQuebravel: no solid shape \"Forma\"");
    if (auto* g = _gatilho.get())
        g->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
    else
        motor::log_error("RochaQuebravel: no trigger area \"Gatilho\"; it can never break");
}

void RochaQuebravel::_ao_entrar(motor::Node* corpo) {
    auto* vezo = dynamic_cast<Vezo*>(corpo);
    if (!vezo || _quebrando) return;
    // The wall needs both conditions at the moment of entry: iron water with velocity.x at -120
    // breaks it, at 90 it does not. Speeding up while already inside changes nothing until the
    // body leaves and enters again.
    const bool quebra = exige_ferro
                            ? vezo->agua == Vezo::Agua::FERRUGINOSA && std::abs(vezo->velocity.x) >= VELOCIDADE_ARIETE
                            : vezo->montando_antonia;
    if (quebra) _quebrar();
}

void RochaQuebravel::_quebrar() {
    // Set before the fade starts, so an entry before the trigger stops monitoring cannot start a
    // second one.
    _quebrando = true;
    if (auto* f = _forma.get()) f->set_disabled_deferred(true);
    if (auto* g = _gatilho.get()) g->set_monitoring_deferred(false);
    motor::Handle<motor::Node2D> visual = _visual;
    auto tween = create_tween();
    // The fade starts from the picture's present alpha, which avoids a jump if it was already
    // partly transparent.
    const double de = visual ? visual->modulate.a : 1.0;
    tween->tween_method([visual](double a) { if (auto* v = visual.get()) v->modulate.a = float(a); }, de, 0.0,
                        TEMPO_QUEBRA);
    tween->on_finished([this] { queue_free(); });
}
