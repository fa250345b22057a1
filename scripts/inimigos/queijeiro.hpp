#pragma once
// Queijeiro: the rolling cheese wheel (glyph `Q`). It patrols the ground,
// turning back only at walls (it rolls off ledges), spins its picture about
// the picture's middle as it goes, and costs the player a hit each time she
// runs into it.
#include <memory>

#include "scripts/inimigos/andarilho.hpp"

class Queijeiro : public Andarilho {
public:
    static constexpr double VELOCIDADE = 46.0;
    static constexpr double GIRO = 6.0;  // rad/s, the picture's spin
    static constexpr const char* IMAGEM = "arte/inimigos/queijeiro.png";
    static constexpr double RAIO = 7.0;
    static constexpr motor::Vec2 CENTRO_FORMA{0.0, -7.0};
    static constexpr motor::Vec2 TAMANHO_DANO{14.0, 14.0};
    static constexpr motor::Vec2 CENTRO_DANO{0.0, -7.0};

    // A complete wheel: picture, damage area and body shape.
    Queijeiro();
    // A wheel at `pos` (the builder gives its cell's centre).
    static std::unique_ptr<Queijeiro> criar(motor::Vec2 pos);

    void _physics_process(double dt) override;

protected:
    void _ao_tocar(Vezo& vezo) override;
    bool _inofensivo() const override { return false; }

private:
    // The middle of the picture, in the piece's coordinates, unturned.
    motor::Vec2 _meio_da_figura() const;
};
