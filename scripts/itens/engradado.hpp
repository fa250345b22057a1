#pragma once
// Engradado: the crate (glyph `E`). While the player holds "vapor" within
// ALCANCE of it and has water to spend, her steam lifts it at
// VELOCIDADE_SUBIDA, draining CUSTO_POR_SEGUNDO from her tank; it carries
// whoever stands on it. It never sinks, and once it has risen altura_subida
// it stays there for good. Its picture turns towards a steamy blue as it
// rises.
//
// Its bottom lies on its origin (the cell centre). The level builder makes
// it with Engradado::criar.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/animatable_body.hpp"

namespace motor {
class Node2D;
}  // namespace motor

class Engradado : public motor::AnimatableBody {
public:
    static constexpr double ALCANCE = 56.0;            // px from the player's feet
    static constexpr double VELOCIDADE_SUBIDA = 22.0;  // px/s
    static constexpr double CUSTO_POR_SEGUNDO = 0.7;   // water per second of lifting
    static constexpr double ALTURA_SUBIDA = 48.0;      // 3 tiles
    static constexpr const char* IMAGEM = "arte/objetos/engradado.png";
    static constexpr const char* ACAO_VAPOR = "vapor";
    static constexpr motor::Vec2 TAMANHO_FORMA{16.0, 16.0};
    static constexpr motor::Vec2 POSICAO_FORMA{0.0, -8.0};
    // The tint it takes while rising: each lifting step 5 % of the way.
    static constexpr motor::Color COR_VAPOR{0.55f, 0.85f, 0.95f, 1.0f};
    static constexpr float PASSO_COR = 0.05f;

    double altura_subida = ALTURA_SUBIDA;

    // The crate with its picture "Visual" and its shape "Forma".
    Engradado();
    static std::unique_ptr<Engradado> criar(motor::Vec2 pos);

    double subido() const { return _subido; }
    bool travado() const { return _travado; }

    void _physics_process(double dt) override;

private:
    motor::Handle<motor::Node2D> _visual;
    double _subido = 0.0;
    bool _travado = false;
};
