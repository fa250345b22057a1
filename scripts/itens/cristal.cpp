/*
 * Animates an idle crystal and turns the player's first touch into a recorded pick-up. _ready asks
 * ja_pego first and leaves before connecting anything if the slot is taken; otherwise it sets up
 * the signal, the sparkle and the looping pulse. _ao_entrar then records the slot, stops the pulse
 * and lets a second tween remove the piece, with _pego making sure this happens once.
 */
#include "scripts/itens/cristal.hpp"

#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/tween.hpp"
#include "motor/render/particles.hpp"
#include "scripts/arte.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

Cristal::Cristal() : motor::Area("Cristal") {}

bool Cristal::ja_pego(const std::string& fase, int indice) {
    Jogo* jogo = Jogo::instancia();
    // A missing Jogo or an out-of-range slot counts as not taken; the range test also guards the
    // indexing below.
    if (!jogo || indice < 0 || indice >= Jogo::CRISTAIS_POR_FASE) return false;
    auto it = jogo->cristais.find(fase);
    return it != jogo->cristais.end() && it->second[static_cast<size_t>(indice)];
}

void Cristal::_ready() {
    if (ja_pego(fase, indice)) {
        _pego = true;
        set_monitoring(false);
        queue_free();
        return;
    }
    _sprite = dynamic_cast<motor::Node2D*>(find_child("Sprite"));
    if (!_sprite) motor::log_error("Cristal: the piece has no picture \"Sprite\"");
    body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });

    // The sparkle: two motes that stand still and fade.
    auto brilho = Arte::particulas(BRILHO, BRILHO_QUANTIDADE, BRILHO_VIDA);
    brilho->set_name("Brilho");
    brilho->emission_shape = motor::Particles::EmissionShape::Sphere;
    brilho->emission_sphere_radius = BRILHO_RAIO;
    brilho->scale_min = BRILHO_ESCALA_MIN;
    brilho->scale_max = BRILHO_ESCALA_MAX;
    if (auto* s = _sprite.get()) brilho->position = s->position;
    add_child(std::move(brilho));

    if (auto* s = _sprite.get()) {
        motor::Handle<motor::Node2D> h = s;
        auto escala = [h](motor::Vec2 v) { if (auto* n = h.get()) n->scale = v; };
        _pulso = create_tween();
        _pulso->tween_vec2_property([h] { return h ? h->scale : motor::Vec2{1, 1}; }, escala, ACHATADO, TEMPO_PULSO);
        _pulso->tween_vec2_property([h] { return h ? h->scale : motor::Vec2{1, 1}; }, escala, ESTICADO, TEMPO_PULSO);
        // Zero means repeat without end; the pulse runs until _ao_entrar kills it.
        _pulso->set_loops(0);
    }
}

void Cristal::_ao_entrar(motor::Node* corpo) {
    if (_pego || !dynamic_cast<Vezo*>(corpo)) return;
    _pego = true;
    if (Jogo* jogo = Jogo::instancia()) jogo->pegar_cristal(fase, indice);
    // Deferred because this runs inside the area's own enter signal; _pego already blocks another
    // entry in the meantime.
    set_monitoring_deferred(false);
    // Both tweens write the picture's scale, so the pulse has to stop before the growth starts.
    if (_pulso) _pulso->kill();
    if (!_sprite) {
        queue_free();
        return;
    }
    auto tween = create_tween();
    tween->set_parallel();
    if (auto* s = _sprite.get()) {
        motor::Handle<motor::Node2D> h = s;
        tween->tween_vec2([h](motor::Vec2 v) { if (auto* n = h.get()) n->scale = v; }, s->scale, ESCALA_COLETA,
                          TEMPO_COLETA);
        tween->tween_method([h](double a) { if (auto* n = h.get()) n->modulate.a = float(a); }, s->modulate.a, 0.0,
                            TEMPO_COLETA);
    }
    tween->on_finished([this] { queue_free(); });
}
