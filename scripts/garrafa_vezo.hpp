#pragma once
// The bottle overlay: drawn over the player's picture (it is that picture's
// child, so it blinks with it), it shows the water in her tank and how full
// it is. It never plays by itself: every frame it copies the animation, the
// frame and the mirroring of the picture under it.
#include <string>

#include "motor/core/handle.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/vezo.hpp"

class GarrafaVezo : public motor::AnimatedSprite {
public:
    static constexpr int NIVEIS = 4;
    static constexpr const char* PASTA = "arte/personagens/vezo_garrafa/vezo_garrafa_";

    explicit GarrafaVezo(Vezo* vezo);

    // 1 .. 4: more than 0 up to 2.0 water is 1, up to 4.0 is 2 ...
    static int nivel(double tanque);
    // "gasosa" for GASOSA; empty for a water without an overlay.
    static std::string nome_agua(Vezo::Agua agua);
    // The sheet last loaded ("gasosa_2"); empty until the first one.
    const std::string& chave() const { return _chave; }

    // Runs after the player's picture has advanced this frame (it is the
    // picture's child).
    void _process(double dt) override;

private:
    motor::Handle<Vezo> _vezo;
    std::string _chave;
};
