/*
 * Moves a creature that switches between patrolling by physics and being pinned to its rider.
 * _cavaleiro decides which: a touch sets it in _ao_tocar, and the rider's `machucou` signal clears
 * it through _desmontar. After that a timer keeps the touch area off before the next ride. Shape
 * and monitoring changes are deferred because they are requested from signal callbacks that can
 * run during a physics step.
 */
#include "scripts/companheiros/antonia.hpp"

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/arte.hpp"
#include "scripts/vezo.hpp"

Antonia::Antonia() : motor::CharacterBody("Antonia") {
    collision_layer = CAMADA_CRIATURAS;
    collision_mask = CAMADA_TERRENO;
    _visual = add_child(Arte::animado(IMAGEM, QUADROS, FPS));
    auto forma = std::make_unique<motor::CollisionShape>(motor::Shape2D::capsule(RAIO, ALTURA_CORPO), NOME_FORMA);
    // With radius 10 and the centre 10 px up, the body spans y from -20 to 0 and its lowest point
    // is the origin.
    forma->position = CENTRO_CORPO;
    forma->rotation = motor::PI / 2.0;
    _forma = add_child(std::move(forma));
    auto toque = std::make_unique<motor::Area>(NOME_TOQUE);
    toque->collision_layer = 0;
    toque->collision_mask = CAMADA_JOGADOR;
    // At 28 px wide against the body's 20, it reaches 4 px further on each side.
    auto retangulo = std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle(TAMANHO_TOQUE));
    retangulo->position = CENTRO_CORPO;
    toque->add_child(std::move(retangulo));
    _toque = add_child(std::move(toque));
}

std::unique_ptr<Antonia> Antonia::criar(motor::Vec2 pos) {
    auto a = std::make_unique<Antonia>();
    a->position = pos;
    return a;
}

void Antonia::_ready() {
    if (motor::Area* toque = _toque.get())
        toque->body_entered.connect(this, [this](motor::Node* corpo) { _ao_tocar(corpo); });
}

void Antonia::_physics_process(double dt) {
    if (Vezo* vezo = _cavaleiro.get()) {
        // Facing right gives an offset of (-2, -2), facing left (2, -2). No gravity or sliding
        // applies while ridden.
        set_global_position(vezo->global_position() + motor::Vec2{-ATRAS * vezo->direcao, -ACIMA});
        velocity = {};
        _espelhar(vezo->direcao < 0);
        return;
    }
    if (!is_on_floor()) velocity.y += GRAVIDADE * dt;
    velocity.x = direcao * VELOCIDADE_PATRULHA;
    move_and_slide();
    // Wall contact is known only after move_and_slide, so the turn takes effect on the next step.
    if (is_on_wall()) direcao = -direcao;
    _espelhar(direcao < 0);
}

void Antonia::_ao_tocar(motor::Node* corpo) {
    auto* vezo = dynamic_cast<Vezo*>(corpo);
    // Switching "Toque" off waits for the end of the step: a touch in that
    // same step is no second ride either.
    if (!vezo || _cavaleiro || _descansando || vezo->montando_antonia) return;
    _cavaleiro = motor::Handle<Vezo>(vezo);
    vezo->montando_antonia = true;
    // Connected for one emission only, so each ride adds one connection and the dismount uses it
    // up.
    vezo->machucou.connect_once(this, [this](int) { _desmontar(); });
    if (motor::Area* toque = _toque.get()) toque->set_monitoring_deferred(false);
    if (motor::CollisionShape* forma = _forma.get()) forma->set_disabled_deferred(true);
    z_index = PROFUNDIDADE_MONTADA;
}

void Antonia::_desmontar() {
    Vezo* vezo = _cavaleiro.get();
    if (!vezo) return;
    vezo->montando_antonia = false;
    _cavaleiro = {};
    z_index = 0;
    velocity = {};
    // Her body comes back at once, so she stands on the ground while she
    // rests; only her touch waits.
    if (motor::CollisionShape* forma = _forma.get()) forma->set_disabled_deferred(false);
    // Blocks _ao_tocar until the timer fires, which also asks for the touch area to come back.
    _descansando = true;
    after(TEMPO_REAPARECER, [this] {
        _descansando = false;
        if (motor::Area* toque = _toque.get()) toque->set_monitoring_deferred(true);
    });
}

// Only the picture is mirrored; the shapes are centred on x = 0 and fit both directions.
void Antonia::_espelhar(bool esquerda) {
    if (motor::AnimatedSprite* v = _visual.get()) v->flip_h = esquerda;
}
