#pragma once
// PisoCedendo: the crumbling floor (glyph `k`). ATRASO seconds after the
// player first steps into the band over its top it sinks at VELOCIDADE,
// carrying whoever stands on it, and once AFUNDAR_ATE px below its start it
// removes itself. A later step on it changes nothing; it never comes back
// within the level run.
//
// The level builder makes it with PisoCedendo::criar at its cell's centre.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/animatable_body.hpp"

namespace motor {
class Area;
class Node2D;
}  // namespace motor

class PisoCedendo : public motor::AnimatableBody {
public:
    static constexpr double ATRASO = 0.5;        // s from the first step to the fall
    static constexpr double VELOCIDADE = 120.0;  // px/s sinking
    static constexpr double AFUNDAR_ATE = 96.0;  // px below the start, then gone
    static constexpr const char* IMAGEM_FIRME = "arte/objetos/piso_firme.png";
    static constexpr const char* IMAGEM_CEDENDO = "arte/objetos/piso_cedendo.png";
    static constexpr motor::Vec2 TAMANHO_FORMA{64.0, 8.0};
    // The band just above the top face.
    static constexpr motor::Vec2 TAMANHO_GATILHO{64.0, 16.0};
    static constexpr motor::Vec2 POSICAO_GATILHO{0.0, -12.0};
    // The clock's value on the first step: started, and never restarted.
    static constexpr double RELOGIO_INICIAL = 0.0001;

    // The floor with its shape "Forma", picture "Visual" and band "Gatilho".
    PisoCedendo();
    static std::unique_ptr<PisoCedendo> criar(motor::Vec2 pos);

    bool pisado() const { return _relogio > 0.0; }
    bool caindo() const { return _caindo; }
    double base_y() const { return _base_y; }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Area> _gatilho;
    motor::Handle<motor::Node2D> _visual;
    double _base_y = 0.0;
    double _relogio = 0.0;
    bool _caindo = false;
    bool _removido = false;
};
