#pragma once
// Vendedor: the life stall (glyph `L`). A trigger area that sells one life
// for PRECO drops each time the player walks into it; the stall's picture
// flashes green and no second sale happens until the flash is over. Below
// PRECO drops it refuses silently.
//
// The level builder makes it with Vendedor::criar at its cell's centre.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"
#include "motor/physics/area.hpp"

class Vendedor : public motor::Area {
public:
    static constexpr int PRECO = 20;
    static constexpr const char* IMAGEM = "arte/objetos/vendedor_loja.png";
    static constexpr motor::Vec2 TAMANHO_AREA{32, 48};
    // The flash: to this tint and back, each way in TEMPO_PISCADA.
    static constexpr motor::Color COR_PISCADA{0.4f, 1.0f, 0.4f, 1.0f};
    static constexpr double TEMPO_PISCADA = 0.15;
    // The stall stands at its cell's centre; its picture stands on the
    // cell's bottom edge (the ground), half a tile lower.
    static constexpr double ALTURA_DO_CHAO = 8.0;

    // The stall with its shape and its picture "Visual" (bottom-centred).
    Vendedor();
    // A stall at pos (the cell's centre).
    static std::unique_ptr<Vendedor> criar(motor::Vec2 pos);

    bool esfriando() const { return _esfriando; }

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Node2D> _visual;
    bool _esfriando = false;
};
