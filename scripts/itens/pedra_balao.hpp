#pragma once
// PedraBalao: the balloon stone (glyph `n`). While the player is in the band
// over its top it rises towards altura_maxima above its start; when she
// leaves it sinks back. When she loses a life while riding it, it deflates
// for good: its picture goes flat and it only sinks to its start from then
// on. It carries whoever stands on it.
//
// The level builder makes it with PedraBalao::criar at its cell's centre.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/animatable_body.hpp"

namespace motor {
class Area;
class Node2D;
}  // namespace motor
class Vezo;

class PedraBalao : public motor::AnimatableBody {
public:
    static constexpr double ALTURA_MAXIMA = 80.0;       // px
    static constexpr double VELOCIDADE_SUBIDA = 28.0;   // px/s
    static constexpr double VELOCIDADE_DESCIDA = 40.0;  // px/s
    static constexpr const char* IMAGEM_CHEIA = "arte/objetos/pedra_balao_cheia.png";
    static constexpr const char* IMAGEM_MURCHA = "arte/objetos/pedra_balao_murcha.png";
    static constexpr motor::Vec2 TAMANHO_FORMA{64.0, 32.0};
    // The band just above the top face.
    static constexpr motor::Vec2 TAMANHO_GATILHO{64.0, 16.0};
    static constexpr motor::Vec2 POSICAO_GATILHO{0.0, -24.0};

    // Set by the creator before it enters the scene.
    double altura_maxima = ALTURA_MAXIMA;
    double velocidade_subida = VELOCIDADE_SUBIDA;
    double velocidade_descida = VELOCIDADE_DESCIDA;

    // The stone with its shape "Forma", picture "Visual" and band "Gatilho".
    PedraBalao();
    static std::unique_ptr<PedraBalao> criar(motor::Vec2 pos);

    bool montada() const { return _montada; }
    bool murcha() const { return _murcha; }
    double base_y() const { return _base_y; }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    void _ao_machucar();

    motor::Handle<motor::Area> _gatilho;
    motor::Handle<motor::Node2D> _visual;
    motor::Handle<Vezo> _vezo;  // found once, through the group "vezo"
    double _base_y = 0.0;
    bool _montada = false;
    bool _murcha = false;
};
