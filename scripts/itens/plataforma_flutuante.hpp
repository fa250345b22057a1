#pragma once
// PlataformaFlutuante: a platform that sways along a sine and carries the
// player standing on it. The buoy (glyph `B`) and the lotus pad (`l`) bob
// up and down by 6 px; the cable car (`t`) sways 64 px to each side. From
// its start it first moves down (or, swaying sideways, to the right).
//
// The level builder makes it with PlataformaFlutuante::criar (or
// criar_teleferico) at its cell's centre.
#include <memory>
#include <string>

#include "motor/physics/animatable_body.hpp"

class PlataformaFlutuante : public motor::AnimatableBody {
public:
    static constexpr const char* BOIA = "arte/objetos/boia.png";
    static constexpr const char* LOTUS = "arte/objetos/lotus.png";
    static constexpr const char* TELEFERICO = "arte/objetos/teleferico.png";
    static constexpr motor::Vec2 TAMANHO_FORMA{32.0, 8.0};
    static constexpr double AMPLITUDE = 6.0;
    static constexpr double PERIODO = 2.2;
    // The cable car: four tiles to each side, slower.
    static constexpr double AMPLITUDE_TELEFERICO = 64.0;
    static constexpr double PERIODO_TELEFERICO = 4.0;

    // Set by the creator before it enters the scene.
    double amplitude = AMPLITUDE;  // largest distance from the base (px)
    double periodo = PERIODO;      // one full sway (s)
    double defasagem = 0.0;        // the sway clock's start value (s)
    bool horizontal = false;       // sway along x instead of y

    // The platform with its shape "Forma" and the centred picture "Visual"
    // of `imagem`.
    explicit PlataformaFlutuante(const std::string& imagem = BOIA);
    // A buoy (or, with the lotus picture, a lotus pad) at pos.
    static std::unique_ptr<PlataformaFlutuante> criar(motor::Vec2 pos, const std::string& imagem = BOIA);
    // A cable car at pos.
    static std::unique_ptr<PlataformaFlutuante> criar_teleferico(motor::Vec2 pos);

    motor::Vec2 base() const { return _base; }
    double relogio() const { return _t; }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    motor::Vec2 _base;
    double _t = 0.0;
};
