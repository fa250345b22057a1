#pragma once
// PonteOculta: a hidden bridge of the level (glyph `h`). A walkway ten tiles
// wide, invisible and not solid until the fountain nearest to it within
// `alcance` gushes; then it fades in and is solid at once, for the rest of
// the run.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/static_body.hpp"

namespace motor {
class CollisionShape;
class Node2D;
}  // namespace motor

class PonteOculta : public motor::StaticBody {
public:
    static constexpr double LARGURA = 160.0;
    static constexpr double ALTURA = 8.0;
    static constexpr double TEMPO_REVELAR = 0.6;
    static constexpr const char* IMAGEM = "arte/objetos/ponte_oculta.png";

    // The bridge with its shape "Forma" (the upper half of its cell row) and
    // its picture "Visual" (bottom-centred).
    PonteOculta();
    // A bridge at pos (its cell's centre).
    static std::unique_ptr<PonteOculta> criar(motor::Vec2 pos);

    double alcance = 400.0;

    bool revelada() const { return _revelada; }

    void _ready() override;
    void _process(double dt) override;

private:
    void _revelar();

    motor::Handle<motor::CollisionShape> _forma;
    motor::Handle<motor::Node2D> _visual;
    bool _revelada = false;
};
