/*
 * Turns input and gravity into a velocity once per physics step, moves the body, then derives the
 * state from where she ended up and the animation from the state. The timers tick first, because
 * the jump and the end of HURT read them; the floor test on both sides of move_and_slide tells a
 * landing. Hits, shoves and refills act from outside on the same velocity, estado, agua and
 * tanque. The animations feed back as well: LAND and VAPOR last while their clips play, and the
 * steam jet stops when those clips end or give way.
 */
#include "scripts/vezo.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "motor/core/input.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/ray_cast.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/gradient.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite_frames.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/arte.hpp"
#include "scripts/garrafa_vezo.hpp"
#include "scripts/jogo.hpp"

using motor::Input;
using motor::Vec2;

namespace {
const char* const ACAO_ESQUERDA = "mover_esquerda";
const char* const ACAO_DIREITA = "mover_direita";
const char* const ACAO_PULAR = "pular";
const char* const ACAO_CORRER = "correr";
const char* const ACAO_AGACHAR = "agachar";
const char* const ACAO_VAPOR = "vapor";
// The animation of each state, in the order of Vezo::Estado.
const char* const ANIMACOES_POR_ESTADO[] = {"idle", "walk", "run",    "skid", "jump",   "fall",
                                            "land", "vapor", "crouch", "hurt", "vitoria"};
// Indexed by the enum's value, like the table above, so a new enumerator needs its name at the
// same place in each table; one past the end is reported as "?".
const char* const NOMES_ESTADO[] = {"IDLE", "WALK", "RUN", "SKID", "JUMP", "FALL",
                                    "LAND", "VAPOR", "CROUCH", "HURT", "VITORIA"};
const char* const NOMES_AGUA[] = {"NENHUMA", "SULFUROSA", "GASOSA", "FERRUGINOSA", "TERMAL", "PETALA", "AMORES"};
}  // namespace

Vezo::Vezo() : motor::CharacterBody("Vezo") {}
Vezo::~Vezo() = default;

// Cuts the sheet into square cells, one row per entry of ANIMACOES. Frame 3 of "run" (row 2) is
// the cell at x = 144, y = 96. Rows follow ANIMACOES, not Estado: SKID is state 3 but lies in row
// 7.
std::shared_ptr<motor::SpriteFrames> Vezo::animacoes_da_folha(const std::string& caminho) {
    auto folha = motor::TextureCache::load(caminho);
    auto set = std::make_shared<motor::SpriteFrames>();
    int linha = 0;
    for (const Animacao& a : ANIMACOES) {
        set->add_animation(a.nome, a.fps, a.repete);
        for (int c = 0; c < a.quadros; ++c)
            set->add_frame(a.nome, folha, motor::Rect2(c * CELULA, linha * CELULA, CELULA, CELULA));
        ++linha;
    }
    return set;
}

const char* Vezo::nome_animacao(Estado e) {
    int i = static_cast<int>(e);
    return i >= 0 && i < static_cast<int>(std::size(ANIMACOES_POR_ESTADO)) ? ANIMACOES_POR_ESTADO[i] : "idle";
}

const char* Vezo::nome_estado(Estado e) {
    int i = static_cast<int>(e);
    return i >= 0 && i < static_cast<int>(std::size(NOMES_ESTADO)) ? NOMES_ESTADO[i] : "?";
}

const char* Vezo::nome_agua(Agua a) {
    int i = static_cast<int>(a);
    return i >= 0 && i < static_cast<int>(std::size(NOMES_AGUA)) ? NOMES_AGUA[i] : "?";
}

// ---------------------------------------------------------------- set-up

void Vezo::_ready() {
    _sprite = get_child_as<motor::AnimatedSprite>("Sprite");
    _forma = get_child_as<motor::CollisionShape>("Forma");
    _teto = get_child_as<motor::RayCast>("Teto");
    // A missing child is only logged; the later uses test their handle and leave out that part.
    if (!_sprite) motor::log_error("Vezo: falta o filho \"Sprite\" (AnimatedSprite).");
    if (!_forma) motor::log_error("Vezo: falta o filho \"Forma\" (CollisionShape).");
    if (!_teto) motor::log_error("Vezo: falta o filho \"Teto\" (RayCast).");

    _capsula_em_pe = motor::Shape2D::capsule(RAIO_CAPSULA, ALTURA_EM_PE);
    _capsula_agachada = motor::Shape2D::capsule(RAIO_CAPSULA, ALTURA_AGACHADA);
    if (auto* f = _forma.get()) {
        f->shape = _capsula_em_pe;
        f->position = Vec2(0.0, -ALTURA_EM_PE / 2.0);
    }
    _agachada = false;
    if (auto* t = _teto.get()) {
        t->position = Vec2(0.0, TETO_INICIO_Y);
        // The target is relative to the probe's position: -33.5 - (-12) = -21.5, so _teto_ocupado
        // can shift the probe sideways without touching its length.
        t->target_position = Vec2(0.0, TETO_FIM_Y - TETO_INICIO_Y);
        // Copied once, so a later change of the body's mask does not reach the probe.
        t->collision_mask = collision_mask;
    }
    _montar_visual();
}

void Vezo::_montar_visual() {
    if (auto* s = _sprite.get()) {
        s->frames = animacoes_da_folha(CAMINHO_FOLHA);
        s->play("idle");
        s->animation_finished.connect(this, [this] { _ao_fim_animacao(); });
        _garrafa = s->add_child(std::make_unique<GarrafaVezo>(this));
    }

    auto fx = std::make_unique<motor::AnimatedSprite>("VaporFx");
    auto set = std::make_shared<motor::SpriteFrames>();
    set->add_strip("vapor", motor::TextureCache::load(CAMINHO_VAPOR_FX), QUADROS_VAPOR_FX, FPS_VAPOR_FX, false);
    fx->frames = set;
    fx->centered = true;
    fx->position = POSICAO_VAPOR_FX;
    fx->visible = false;
    // The effect plays once per burst and would otherwise stay visible on its last frame.
    fx->animation_finished.connect(this, [this] { _ao_fim_vapor_fx(); });
    _vapor_fx = add_child(std::move(fx));

    _jato = get_child_as<motor::Particles>("Jato");
    if (!_jato) motor::log_error("Vezo: falta o filho \"Jato\" (Particles).");
    else _jato->emitting = false;

    _poeira = add_child(_criar_poeira());
}

// A single puff: with explosiveness 1 all four particles leave together, to every side. It starts
// switched off, and _aterrissar sets it off with restart().
std::unique_ptr<motor::Particles> Vezo::_criar_poeira() {
    auto p = Arte::particulas(POEIRA_IMAGEM, POEIRA_QUANTIDADE, POEIRA_VIDA);
    p->set_name("Poeira");
    p->one_shot = true;
    p->explosiveness = 1.0;
    p->emitting = false;
    p->direction = Vec2(1.0, -0.3);
    p->spread = 180.0;
    p->initial_velocity_min = POEIRA_VEL_MIN;
    p->initial_velocity_max = POEIRA_VEL_MAX;
    p->scale_min = POEIRA_ESCALA_MIN;
    p->scale_max = POEIRA_ESCALA_MAX;
    return p;
}

void Vezo::_jato_emitir(bool emitir) {
    auto* j = _jato.get();
    if (!j) return;
    if (emitir) j->restart();
    j->emitting = emitir;
}

// ---------------------------------------------------------------- operations

void Vezo::encher(Agua tipo) {
    agua = tipo;
    tanque = TANQUE_MAX;
}

// True means there was some water, not that the whole price was paid: asking 2.0 of a tank holding
// 0.5 empties it and still returns true.
bool Vezo::drenar(double quanto) {
    if (tanque <= 0.0) return false;
    _gastar(quanto);
    return true;
}

void Vezo::_gastar(double quanto) {
    // A negative amount is no reason to overfill the tank.
    tanque = std::clamp(tanque - quanto, 0.0, TANQUE_MAX);
    // The exact comparison holds because clamp returns 0.0 itself once the cost reaches what was
    // left.
    if (tanque == 0.0) agua = Agua::NENHUMA;
}

// The side she is thrown to, away from the source: at x = 130 with the source at 100 it is 1, to
// the right. Straight above or below it, she goes backwards from where she faces.
int Vezo::_lado_de(Vec2 de) const {
    double d = global_position().x - de.x;
    if (d > 0.0) return 1;
    if (d < 0.0) return -1;
    return -direcao;
}

// Returns the lives left. Without a Jogo it returns 0, which levar_dano treats as the last life
// lost.
int Vezo::_perder_vida() {
    Jogo* jogo = Jogo::instancia();
    if (!jogo) {
        motor::log_error("Vezo: sem Jogo, não há vidas a perder.");
        return 0;
    }
    jogo->vidas -= 1;
    return jogo->vidas;
}

void Vezo::levar_dano(Vec2 de) {
    if (_invulneravel > 0.0 || estado == Estado::VITORIA || _caiu) return;
    if (agua == Agua::GASOSA && tanque > 0.0) {
        // The gas shield takes the hit; the water left still pays for steam.
        agua = Agua::NENHUMA;
        // The spent shield gives the same grace time as a real hit, so a source still touching her
        // does not take a life on the next step.
        _invulneravel = INVULN;
        return;
    }
    int vidas = _perder_vida();
    machucou.emit(vidas);
    if (vidas <= 0) {
        _caiu = true;
        morreu.emit();
        return;
    }
    estado = Estado::HURT;
    // Control returns after 0.28 s while invulnerability lasts 1.0 s, leaving about 0.72 s to get
    // away.
    _trava_dano = HURT_LOCK;
    _invulneravel = INVULN;
    int lado = _lado_de(de);
    velocity = Vec2(HURT_KNOCKBACK.x * lado, HURT_KNOCKBACK.y);
    _tocar("hurt");
}

// Gives (84, -90) to the right. The state is left alone, so steering and friction work on the
// shove from the next step on, unless she is already in HURT.
void Vezo::empurrar(Vec2 de) {
    if (estado == Estado::VITORIA) return;
    int lado = _lado_de(de);
    velocity = Vec2(HURT_KNOCKBACK.x * lado * EMPURRAO_FATOR_X, HURT_KNOCKBACK.y * EMPURRAO_FATOR_Y);
}

// Neither invulnerability nor the gas shield helps here, and morreu is emitted even with lives
// left. _caiu is set before the signals, so a listener that calls back in finds the fall already
// handled.
void Vezo::cair_no_vazio() {
    if (_caiu || estado == Estado::VITORIA) return;
    _caiu = true;
    int vidas = _perder_vida();
    machucou.emit(vidas);
    morreu.emit();
}

void Vezo::comemorar() {
    estado = Estado::VITORIA;
    velocity = Vec2(0.0, 0.0);
    // Played here because the victory branch of the physics step returns before _atualizar_visual.
    _tocar("vitoria");
}

// ---------------------------------------------------------------- the physics step

void Vezo::_physics_process(double dt) {
    const Input& in = tree()->input();
    // 1.
    _tick_timers(dt, in);
    // 2. The victory pose only brakes and falls.
    if (estado == Estado::VITORIA) {
        velocity.x = motor::move_toward(velocity.x, 0.0, FRICTION * dt);
        _aplicar_gravidade(dt, in);
        move_and_slide();
        return;
    }
    // 3.
    double eixo = _ler_eixo(in);
    // The floor contact is still that of the previous move.
    bool agachar = in.is_action_pressed(ACAO_AGACHAR) && is_on_floor();
    // 4. Hurt: she flies on with the knockback.
    if (estado == Estado::HURT) {
        _aplicar_gravidade(dt, in);
        move_and_slide();
        _atualizar_visual();
        return;
    }
    // 5 - 7.
    _horizontal(eixo, agachar, dt, in);
    _aplicar_gravidade(dt, in);
    _pulo_e_vapor(in);
    // 8.
    bool no_ar = !is_on_floor();
    move_and_slide();
    if (no_ar && is_on_floor()) _aterrissar();
    // 9, 10.
    _resolver_estado(eixo, agachar);
    _atualizar_visual();
}

// The buffer is aged before a new press is stored, so a press gets its full 0.13 s. _piscar also
// runs on the step that reaches zero, which leaves the sprite visible.
void Vezo::_tick_timers(double dt, const Input& in) {
    _coyote = is_on_floor() ? COYOTE_TIME : std::max(0.0, _coyote - dt);
    _buffer_pulo = std::max(0.0, _buffer_pulo - dt);
    _trava_dano = std::max(0.0, _trava_dano - dt);
    if (_invulneravel > 0.0) {
        _invulneravel = std::max(0.0, _invulneravel - dt);
        _piscar();
    }
    if (_trava_dano == 0.0 && estado == Estado::HURT) estado = Estado::FALL;
    if (in.is_action_just_pressed(ACAO_PULAR)) _buffer_pulo = JUMP_BUFFER;
}

double Vezo::_ler_eixo(const Input& in) const {
    const Jogo* jogo = Jogo::instancia();
    // One-handed mode walks on in the facing direction and ignores both the direction keys and the
    // mirroring.
    if (jogo && jogo->modo_uma_mao) return direcao;
    double eixo = in.get_action_strength(ACAO_DIREITA) - in.get_action_strength(ACAO_ESQUERDA);
    eixo = std::clamp(eixo, -1.0, 1.0);
    if (jogo && jogo->espelhado) eixo = -eixo;
    return eixo;
}

// direcao turns at once while velocity only moves towards the target; that gap is what
// _resolver_estado shows as a skid. With no direction held, FRICTION brakes her in the air too.
void Vezo::_horizontal(double eixo, bool agachar, double dt, const Input& in) {
    if (agachar) {
        velocity.x = motor::move_toward(velocity.x, 0.0, FRICTION * dt);
        return;
    }
    double alvo_vel = (pode_correr && in.is_action_pressed(ACAO_CORRER)) ? RUN_SPEED : WALK_SPEED;
    double alvo = eixo * alvo_vel * (montando_antonia ? FATOR_MONTARIA : 1.0);
    if (eixo == 0.0) {
        velocity.x = motor::move_toward(velocity.x, 0.0, FRICTION * dt);
        return;
    }
    direcao = eixo > 0.0 ? 1 : -1;
    velocity.x = motor::move_toward(velocity.x, alvo, (is_on_floor() ? ACCEL : AIR_ACCEL) * dt);
}

void Vezo::_aplicar_gravidade(double dt, const Input& in) {
    if (is_on_floor()) return;
    double g = velocity.y < 0.0 ? GRAVITY_UP : GRAVITY_DOWN;
    // Only the acceleration grows (914 to 1188.2 rising); the take-off speed and MAX_FALL stay, so
    // jumps get lower.
    if (agua == Agua::FERRUGINOSA) g *= FATOR_FERRO;
    if (agua == Agua::GASOSA && tanque > 0.0 && velocity.y > 0.0 && in.is_action_pressed(ACAO_PULAR)) {
        // The gas glide.
        _gastar(CUSTO_FLUTUAR * dt);
        // The cap acts at once: a fall at 400 px/s drops to 70 in one step. A full tank lasts 8 /
        // 1.2, about 6.7 s.
        velocity.y = std::min(velocity.y + GRAVITY_DOWN * FLUTUAR_FATOR * dt, VELOCIDADE_FLUTUAR);
        return;
    }
    velocity.y = std::min(velocity.y + g * dt, MAX_FALL);
}

void Vezo::_pulo_e_vapor(const Input& in) {
    // Press and floor contact need not coincide, only both be recent. Clearing both clocks keeps
    // one press from jumping twice.
    if (_buffer_pulo > 0.0 && _coyote > 0.0) {
        velocity.y = JUMP_VEL;
        _buffer_pulo = 0.0;
        _coyote = 0.0;
        estado = Estado::JUMP;
        _tocar("jump");
    }
    // Letting go early shortens the rise: -320 becomes -144. A steam burst still rising is cut as
    // well.
    if (in.is_action_just_released(ACAO_PULAR) && velocity.y < 0.0) velocity.y *= JUMP_CUT;
    if (in.is_action_just_pressed(ACAO_VAPOR)) _vapor();
}

// Works in the air too, and replaces the vertical speed, so a fall is cancelled whole. A full tank
// pays for four bursts; below 2.0 nothing happens.
void Vezo::_vapor() {
    if (tanque < CUSTO_VAPOR) return;
    velocity.y = VAPOR_VEL;
    _gastar(CUSTO_VAPOR);
    estado = Estado::VAPOR;
    _tocar("vapor");
    if (auto* fx = _vapor_fx.get()) {
        fx->visible = true;
        fx->play("vapor");
    }
    _jato_emitir(true);
}

void Vezo::_aterrissar() {
    if (estado != Estado::JUMP && estado != Estado::FALL && estado != Estado::VAPOR) return;
    estado = Estado::LAND;
    // Must start now: _resolver_estado runs next and keeps LAND only while this clip is playing.
    _tocar("land");
    if (auto* p = _poeira.get()) p->restart();
}

void Vezo::_resolver_estado(double eixo, bool agachar) {
    // 9.1
    if ((estado == Estado::LAND && _animacao_rodando("land")) ||
        (estado == Estado::VAPOR && _animacao_rodando("vapor")))
        return;
    // 9.2
    if (!is_on_floor()) {
        // The capsule is left as it is in the air, so a crouch carried off a ledge stays low until
        // a later step on the floor.
        estado = velocity.y < 0.0 ? Estado::JUMP : Estado::FALL;
        return;
    }
    // 9.3
    if (agachar) {
        _agachar(true);
        estado = Estado::CROUCH;
        return;
    }
    // 9.4
    _agachar(false);
    double v = velocity.x;
    if (eixo != 0.0 && motor::sign(eixo) != motor::sign(v) && std::abs(v) > LIMIAR_DERRAPAGEM) {
        estado = Estado::SKID;
        return;
    }
    // 9.5
    if (std::abs(v) < LIMIAR_PARADA)
        estado = Estado::IDLE;
    else if (std::abs(v) > LIMIAR_CORRIDA)
        estado = Estado::RUN;
    else
        estado = Estado::WALK;
}

// The centre moves with the height (-17 standing, -9 crouched) to keep the feet in place. Standing
// up needs free headroom, crouching does not.
void Vezo::_agachar(bool agachar) {
    auto* f = _forma.get();
    if (!f || agachar == _agachada) return;
    if (agachar) {
        f->shape = _capsula_agachada;
        f->position = Vec2(0.0, -ALTURA_AGACHADA / 2.0);
        _agachada = true;
        return;
    }
    if (_teto_ocupado()) return;
    f->shape = _capsula_em_pe;
    f->position = Vec2(0.0, -ALTURA_EM_PE / 2.0);
    _agachada = false;
}

bool Vezo::_teto_ocupado() {
    auto* t = _teto.get();
    if (!t) return false;
    // The probe is asked now (after this step's move), at her middle and
    // near both sides of the standing capsule's box.
    const double xs[] = {0.0, -TETO_LADO_X, TETO_LADO_X};
    bool ocupado = false;
    for (double x : xs) {
        t->position = Vec2(x, TETO_INICIO_Y);
        t->force_raycast_update();
        if (t->is_colliding()) {
            ocupado = true;
            break;
        }
    }
    t->position = Vec2(0.0, TETO_INICIO_Y);
    return ocupado;
}

// ---------------------------------------------------------------- pictures

void Vezo::_atualizar_visual() {
    auto* s = _sprite.get();
    if (!s) return;
    s->flip_h = direcao < 0;
    const char* nome = nome_animacao(estado);
    // Playing only on a change keeps a running clip from being started again every step.
    if (s->get_animation() != nome) _tocar(nome);
}

void Vezo::_tocar(const std::string& animacao) {
    auto* s = _sprite.get();
    if (!s) return;
    // The jet blows while "vapor" and then "land" play; another animation
    // taking over (a hit, a jump) ends them as surely as their last frame.
    auto do_vapor = [](const std::string& a) { return a == "vapor" || a == "land"; };
    if (do_vapor(s->get_animation()) && !do_vapor(animacao)) _jato_emitir(false);
    s->play(animacao);
}

bool Vezo::_animacao_rodando(const char* animacao) const {
    const auto* s = _sprite.get();
    return s && s->get_animation() == animacao && s->is_playing();
}

void Vezo::_ao_fim_animacao() {
    auto* s = _sprite.get();
    if (!s) return;
    const std::string& a = s->get_animation();
    if (a != "land" && a != "vapor") return;
    _jato_emitir(false);
    // A state set in the meantime stands; only LAND and VAPOR are released.
    if (estado == Estado::LAND || estado == Estado::VAPOR) estado = is_on_floor() ? Estado::IDLE : Estado::FALL;
}

void Vezo::_ao_fim_vapor_fx() {
    if (auto* fx = _vapor_fx.get()) fx->visible = false;
}

// At 0.95 s left the remainder is 0.11 and she shows; at 1.0 s it is 0.04 and she is hidden.
void Vezo::_piscar() {
    auto* s = _sprite.get();
    if (!s) return;
    s->visible = _invulneravel > 0.0 ? std::fmod(_invulneravel, PISCA_PERIODO) > PISCA_METADE : true;
}
