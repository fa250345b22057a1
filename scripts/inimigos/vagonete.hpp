#pragma once
// Vagonete: the runaway mine cart (glyph `T`). No body at all: a picture and
// a damage area that run to the right along ALCANCE_TRILHO px of track,
// through terrain and everything else, then jump back to where the cart
// started and run again, forever. Its clock is the frame, not the physics
// step. The player is hit once each time her body enters "Dano".
#include <cstdint>
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"

namespace motor {
class Area;
}  // namespace motor

class Vagonete : public motor::Node2D {
public:
    static constexpr double VELOCIDADE = 130.0;      // px/s
    static constexpr double ALCANCE_TRILHO = 400.0;  // px from the start x
    static constexpr const char* IMAGEM = "arte/inimigos/vagonete.png";
    static constexpr const char* NOME_VISUAL = "Visual";
    static constexpr const char* NOME_DANO = "Dano";
    static constexpr motor::Vec2 TAMANHO_DANO{26.0, 18.0};
    static constexpr motor::Vec2 CENTRO_DANO{0.0, -10.0};
    static constexpr uint32_t CAMADA_JOGADOR = 2;

    // Always to the right.
    int direcao = 1;

    // A complete cart: the bottom-centred picture "Visual", then "Dano".
    Vagonete();
    // A cart at `pos` (the builder gives its cell's centre).
    static std::unique_ptr<Vagonete> criar(motor::Vec2 pos);

    // Where its run begins: its x when it entered the scene.
    double inicio_x() const { return _inicio_x; }
    motor::Area* dano() const { return _dano.get(); }

    void _enter_tree() override;
    void _ready() override;
    void _process(double dt) override;

private:
    void _ao_entrar(motor::Node* corpo);

    double _inicio_x = 0.0;
    motor::Handle<motor::Area> _dano;
};
