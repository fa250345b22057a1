#pragma once
// MagmaSubindo: the rising magma (glyph `m`), a column of magma ALTURA px
// high standing on its cell's bottom. It waits until the player stands at
// least half a cell to the right of it, then advances to the right at
// VELOCIDADE for good, through everything; she must keep ahead of it. It
// cannot be stopped. The player is hit once each time her body enters
// "Dano", from the magma's origin, so the knockback throws her ahead of it.
//
// The boss of the last level builds its own with criar() as well.
#include <cstdint>
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"

namespace motor {
class Area;
}  // namespace motor
class Vezo;

class MagmaSubindo : public motor::Node2D {
public:
    static constexpr double VELOCIDADE = 34.0;  // px/s, once active
    static constexpr double ALTURA = 224.0;     // px: 14 cells
    static constexpr double TILE = 16.0;
    static constexpr double LARGURA = TILE;
    // How far right of the origin the player's feet must be to start it.
    static constexpr double ATIVACAO = TILE / 2.0;
    static constexpr const char* IMAGEM = "arte/objetos/magma.png";
    static constexpr int QUADROS = 4;
    static constexpr double FPS = 6.0;
    static constexpr const char* NOME_DANO = "Dano";
    static constexpr const char* GRUPO_VEZO = "vezo";
    static constexpr uint32_t CAMADA_JOGADOR = 2;
    // The column reaches from half a cell below the origin to ALTURA above
    // that; the picture's bottom is on the same line.
    static constexpr motor::Vec2 CENTRO_DANO{0.0, -(ALTURA / 2.0 - TILE / 2.0)};
    static constexpr motor::Vec2 POSICAO_VISUAL{0.0, TILE / 2.0};

    // Started: it has begun to advance and never stops.
    bool ativo = false;

    // A complete rising magma, not yet placed nor added: the node, its
    // damage area "Dano" with its shape, then the animated picture "Visual".
    static std::unique_ptr<MagmaSubindo> criar();

    MagmaSubindo();

    motor::Area* dano() const { return _dano.get(); }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    Vezo* _buscar_vezo();
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Area> _dano;
    motor::Handle<Vezo> _vezo;
};
