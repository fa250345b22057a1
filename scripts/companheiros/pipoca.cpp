/*
 * Drives a companion through a four-state loop: wait on the shoulder, fly to a lever, pull it, fly
 * back. _process runs one state per frame and moves her with _voar, while handles to the player
 * and the lever go null if either disappears. She normally enters the game through criar_gatilho,
 * whose callback attaches her to the player and calls iniciar. Positions are global in flight but
 * local on the shoulder when the player is her parent.
 */
#include "scripts/companheiros/pipoca.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/sprite_frames.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/arte.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/proximidade.hpp"
#include "scripts/vezo.hpp"

Pipoca::Pipoca() : motor::Node2D(NOME) {
    auto visual = std::make_unique<motor::AnimatedSprite>(Arte::NOME_VISUAL);
    visual->frames = montar_frames();
    visual->centered = true;
    _visual = add_child(std::move(visual));
}

std::shared_ptr<motor::SpriteFrames> Pipoca::montar_frames() {
    auto frames = std::make_shared<motor::SpriteFrames>();
    auto folha = motor::TextureCache::load(FOLHA);
    int linha = 0;
    for (const Animacao& a : ANIMACOES) {
        // "puxando" must stay non-repeating: the PUXANDO state ends when its animation stops
        // playing. Its 4 frames at 12 fps take about a third of a second.
        frames->add_animation(a.nome, a.fps, a.repete);
        // The row comes from the order in ANIMACOES: "voando" is row 2, so its cells start at x =
        // 0, 14, 28 and 42 with y = 28.
        for (int c = 0; c < a.quadros; ++c)
            frames->add_frame(a.nome, folha, motor::Rect2(QUADRO * c, QUADRO * linha, QUADRO, QUADRO));
        ++linha;
    }
    return frames;
}

std::unique_ptr<Pipoca> Pipoca::criar() { return std::make_unique<Pipoca>(); }

std::unique_ptr<motor::Area> Pipoca::criar_gatilho(std::unique_ptr<motor::Area> area, Fabrica criar) {
    area->set_name(NOME_GATILHO);
    // A plain pointer is taken because ownership leaves with the return value. The connection is
    // tied to the trigger itself, so the callback does not outlive it.
    motor::Area* gatilho = area.get();
    area->body_entered.connect(gatilho, [gatilho, criar = std::move(criar)](motor::Node* corpo) {
        auto* vezo = dynamic_cast<Vezo*>(corpo);
        // Her name is what marks a player as already having her, so a factory must return a node
        // that keeps NOME.
        if (!vezo || vezo->find_child(NOME)) return;
        Pipoca* pipoca = vezo->add_child(criar());
        pipoca->iniciar(vezo);
        gatilho->set_monitoring_deferred(false);
        gatilho->queue_free();
    });
    return area;
}

void Pipoca::_ready() {
    _tocar("ombro");
    // Added to a player without iniciar: she is that player's companion.
    if (!_vezo)
        if (auto* vezo = dynamic_cast<Vezo*>(parent())) iniciar(vezo);
}

// Also works as a reset: it drops the lever and returns to the OMBRO state. As a child of the
// player she takes a local offset; otherwise the offset is added to the player's global position.
void Pipoca::iniciar(Vezo* vezo) {
    _vezo = motor::Handle<Vezo>(vezo);
    _alvo = {};
    estado = Estado::OMBRO;
    if (vezo && parent() != vezo)
        set_global_position(vezo->global_position() + OMBRO);
    else
        position = OMBRO;
}

Alavanca* Pipoca::alvo() const { return _alvo.get(); }

motor::Vec2 Pipoca::_ponto_do_ombro() const {
    if (const Vezo* v = _vezo.get()) return v->global_position() + OMBRO;
    // With the player gone, her own position is the goal, so the flight back ends at once.
    return global_position();
}

Alavanca* Pipoca::_buscar_alavanca() {
    if (!tree()) return nullptr;
    motor::Node2D* n = Proximidade::mais_proximo(*tree(), Alavanca::GRUPO, global_position(), ALCANCE,
                                                 [](motor::Node2D& m) {
                                                     // Pulled levers are filtered out during the search,
                                                     // so a nearer pulled one does not hide a farther one
                                                     // that still works.
                                                     auto* a = dynamic_cast<Alavanca*>(&m);
                                                     return a && !a->puxada;
                                                 });
    return dynamic_cast<Alavanca*>(n);
}

void Pipoca::_process(double dt) {
    Vezo* vezo = _vezo.get();
    switch (estado) {
        case Estado::OMBRO: {
            if (vezo && parent() != vezo)
                set_global_position(vezo->global_position() + OMBRO);
            else
                position = OMBRO;
            Alavanca* alavanca = _buscar_alavanca();
            _tocar(alavanca ? "mirando" : "ombro");
            if (vezo && parent() == vezo) _espelhar(vezo->direcao < 0);
            // The button is read only in this state; presses during a flight or a pull do nothing.
            // The lever chosen now stays the target even if another becomes nearer.
            if (alavanca && tree()->input().is_action_just_pressed(ACAO)) {
                _alvo = motor::Handle<Alavanca>(alavanca);
                estado = Estado::INDO;
            }
            break;
        }
        case Estado::INDO: {
            _tocar("voando");
            Alavanca* alavanca = _alvo.get();
            if (!alavanca) {  // gone from the level: back to the shoulder
                estado = Estado::VOLTANDO;
                break;
            }
            // The target is read again each frame, which makes up for the player's movement
            // carrying her along.
            if (_voar(alavanca->global_position(), dt)) {
                alavanca->puxar();
                estado = Estado::PUXANDO;
                // Started on arrival, so the next frame's is_playing() check sees the pull and not
                // the looping flight.
                _tocar("puxando");
            }
            break;
        }
        case Estado::PUXANDO: {
            // Pins her to the lever while the player she hangs from keeps moving.
            if (Alavanca* alavanca = _alvo.get()) set_global_position(alavanca->global_position());
            const motor::AnimatedSprite* v = _visual.get();
            // Without a picture there is nothing to wait for, so she goes straight back.
            if (!v || !v->is_playing()) {
                _alvo = {};
                estado = Estado::VOLTANDO;
            }
            break;
        }
        case Estado::VOLTANDO: {
            _tocar("voando");
            if (_voar(_ponto_do_ombro(), dt)) estado = Estado::OMBRO;
            break;
        }
    }
}

bool Pipoca::_voar(motor::Vec2 p, double dt) {
    const motor::Vec2 aqui = global_position();
    const motor::Vec2 falta = p - aqui;
    const double distancia = falta.length();
    // At distance zero there is no direction to normalise.
    if (distancia > 0.0) {
        const motor::Vec2 passo = falta.normalized() * (VELOCIDADE * dt);
        // Snaps to the goal instead of overshooting. At 60 frames per second a step is about 10.7
        // px: from 30 px away she has 19.3 left, then 8.7, then lands exactly.
        if (passo.length() >= distancia)
            set_global_position(p);
        else
            set_global_position(aqui + passo);
        // A purely vertical step keeps the way she was facing.
        if (passo.x != 0.0) _espelhar(passo.x < 0.0);
    }
    return global_position().distance_to(p) < DISTANCIA_CHEGADA;
}

void Pipoca::_tocar(const char* animacao) {
    if (motor::AnimatedSprite* v = _visual.get()) v->play(animacao);
}

void Pipoca::_espelhar(bool esquerda) {
    if (motor::AnimatedSprite* v = _visual.get()) v->flip_h = esquerda;
}
