#pragma once
// Pombo: the pigeon (glyph `P`). It pecks its way along the ground, turning
// back at walls, and costs the player a hit when she runs into it. When she
// comes near it stops and puffs itself up; if she stays near for
// TELEGRAFIA seconds it flies off, away from her, harmless, and is removed
// once it is high above the level. She stepping back calms it down again.
//
// The level scene's prefabricated piece (cenas::pombo_cena) gives it its
// body shape, its picture "Sprite" and its damage area "Dano".
#include "scripts/inimigos/andarilho.hpp"

class Pombo : public Andarilho {
public:
    static constexpr double VELOCIDADE = 28.0;
    static constexpr double VELOCIDADE_VOO = 2.0 * VELOCIDADE;
    static constexpr double DISTANCIA_ALERTA = 48.0;  // px, strictly closer alerts it
    static constexpr double TELEGRAFIA = 0.5;         // s of unbroken alert before it flies
    static constexpr double IMPULSO = -260.0;         // px/s, its climb in flight
    static constexpr motor::Vec2 INCHACO{0.3, 0.2};   // growth of the picture per second of alert
    static constexpr double ALTURA_SUMIR = -400.0;    // removed once its y is above this
    static constexpr const char* NOME_SPRITE = "Sprite";

    Pombo();

    double tempo_alerta() const { return _alerta; }
    bool voando() const { return _voando; }

    void _physics_process(double dt) override;

protected:
    void _ao_tocar(Vezo& vezo) override;
    bool _inofensivo() const override { return _voando; }

private:
    void _voar();
    void _decolar(const Vezo& vezo);
    void _escala(motor::Vec2 e);

    double _alerta = 0.0;
    bool _voando = false;
};
