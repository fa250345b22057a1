#pragma once
// PlataformaLuz: the light platform (glyphs `R` and `r`). A solid that is lit
// (solid and visible) for tempo_aceso seconds, then dark (no collision,
// picture hidden) for tempo_apagado seconds, over and over. Its clock runs on
// frames and starts at `defasagem` when it enters the scene; the delayed
// platform `r` starts three quarters into the cycle, so it follows `R` by
// 0.75 s with the default times.
//
// Its shape "Forma" is the upper half of its cell; its picture "Visual"
// stands on the origin (the cell centre). The level builder makes it with
// PlataformaLuz::criar at its cell's centre.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/static_body.hpp"

namespace motor {
class CollisionShape;
class Node2D;
}  // namespace motor

class PlataformaLuz : public motor::StaticBody {
public:
    static constexpr const char* IMAGEM = "arte/objetos/luz_ritmica.png";
    static constexpr motor::Vec2 TAMANHO_FORMA{16.0, 8.0};
    static constexpr motor::Vec2 POSICAO_FORMA{0.0, -4.0};
    static constexpr double TEMPO_ACESO = 1.5;
    static constexpr double TEMPO_APAGADO = 1.5;

    // Set by the creator before it enters the scene.
    double tempo_aceso = TEMPO_ACESO;
    double tempo_apagado = TEMPO_APAGADO;
    double defasagem = 0.0;  // the clock's start value

    // The platform with its shape "Forma" and its picture "Visual".
    PlataformaLuz();
    // A platform at pos; `defasada` (the glyph `r`) starts its clock at
    // tempo_aceso + half of tempo_apagado.
    static std::unique_ptr<PlataformaLuz> criar(motor::Vec2 pos, bool defasada);

    bool aceso() const { return _aceso; }
    double relogio() const { return _t; }

    void _ready() override;
    void _process(double dt) override;

private:
    // Whether the clock at `t`, on a frame of `dt`, falls in the lit part of
    // the cycle.
    bool _deve_acender(double t, double dt) const;
    void _aplicar(bool ja);

    motor::Handle<motor::CollisionShape> _forma;
    motor::Handle<motor::Node2D> _visual;
    double _t = 0.0;
    bool _aceso = true;
};
