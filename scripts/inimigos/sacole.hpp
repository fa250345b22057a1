#pragma once
// Sacole: the ice pop (glyph `W`). It patrols like the cheese wheel and
// costs the player a hit when she runs into it, but it melts away for good
// when she is in her steam burst close to it: it stops, turns harmless,
// flattens and fades, and is removed.
#include <memory>

#include "scripts/inimigos/andarilho.hpp"

class Sacole : public Andarilho {
public:
    static constexpr double VELOCIDADE = 50.0;
    static constexpr double RAIO_DERRETE = 40.0;  // px, strictly closer melts
    static constexpr double TEMPO_DERRETER = 0.3;
    static constexpr motor::Vec2 ESCALA_DERRETIDA{1.4, 0.15};
    static constexpr const char* IMAGEM = "arte/inimigos/sacole.png";
    static constexpr double RAIO = 8.0;
    static constexpr double ALTURA = 16.0;
    static constexpr motor::Vec2 CENTRO_FORMA{0.0, -8.0};
    static constexpr motor::Vec2 TAMANHO_DANO{16.0, 14.0};
    static constexpr motor::Vec2 CENTRO_DANO{0.0, -8.0};

    // A complete ice pop: picture, damage area and body shape.
    Sacole();
    // An ice pop at `pos` (the builder gives its cell's centre).
    static std::unique_ptr<Sacole> criar(motor::Vec2 pos);

    bool derretendo() const { return _derretendo; }

    void _physics_process(double dt) override;

protected:
    void _ao_tocar(Vezo& vezo) override;
    bool _inofensivo() const override { return _derretendo; }

private:
    void _derreter();

    bool _derretendo = false;
};
