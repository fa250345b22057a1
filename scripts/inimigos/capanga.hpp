#pragma once
// Capanga: the henchman (glyph `H`). He walks toward the player wherever she
// is and stops when he is within reach of her; running into him shoves her
// away without costing a life. When she is in her steam burst close to him
// he gives up for good: he stops, keels over, greys out and shoves no more
// (he still falls if the ground goes from under him).
//
// With no player in the level he walks on, turning back at walls.
#include <memory>

#include "scripts/inimigos/andarilho.hpp"

class Capanga : public Andarilho {
public:
    static constexpr double VELOCIDADE = 36.0;
    static constexpr double DISTANCIA_PARADA = 20.0;  // px sideways, this much included: he stands
    static constexpr double RAIO_DERRUBAR = 44.0;     // px, strictly closer in her steam burst: he gives up
    static constexpr double ANGULO_CAIDO = 80.0;      // degrees, toward the side he faces
    static constexpr motor::Color COR_CAIDO{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr const char* IMAGEM = "arte/inimigos/capanga.png";
    static constexpr double RAIO = 9.0;
    static constexpr double ALTURA = 30.0;
    static constexpr motor::Vec2 CENTRO_FORMA{0.0, -15.0};
    static constexpr motor::Vec2 TAMANHO_DANO{18.0, 30.0};
    static constexpr motor::Vec2 CENTRO_DANO{0.0, -15.0};

    // A complete henchman: picture, damage area and body shape.
    Capanga();
    // A henchman at `pos` (the builder gives its cell's centre).
    static std::unique_ptr<Capanga> criar(motor::Vec2 pos);

    bool desistiu() const { return _desistiu; }

    void _physics_process(double dt) override;

protected:
    void _ao_tocar(Vezo& vezo) override;
    bool _inofensivo() const override { return _desistiu; }

private:
    void _desistir();

    bool _desistiu = false;
};
