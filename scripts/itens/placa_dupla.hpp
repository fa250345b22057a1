#pragma once
// PlacaDupla: a pressure plate of the level (glyph `x`). It binds to the
// nearest double gate within ALCANCE and tells it whether the player stands
// on the plate (Portao::registrar_placa). Until it has found a gate, and
// again once its gate is gone, it looks every frame.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/area.hpp"

class Portao;

class PlacaDupla : public motor::Area {
public:
    static constexpr double ALCANCE = 320.0;
    static constexpr double LARGURA = 32.0;
    static constexpr double ALTURA = 8.0;
    static constexpr const char* INATIVA = "arte/objetos/placa_inativa.png";
    static constexpr const char* ATIVA = "arte/objetos/placa_ativa.png";

    // The plate with its 32 x 8 shape over the upper half of its cell row and
    // its picture "Visual" (bottom-centred).
    PlacaDupla();
    // A plate at pos (its cell's centre).
    static std::unique_ptr<PlacaDupla> criar(motor::Vec2 pos);

    Portao* portao() const { return _portao.get(); }
    bool pisada() const { return _pisada; }

    void _ready() override;
    void _process(double dt) override;

private:
    void _buscar_portao();
    void _ao_entrar(motor::Node* corpo);
    void _ao_sair(motor::Node* corpo);

    motor::Handle<motor::Node> _visual;
    motor::Handle<Portao> _portao;
    bool _pisada = false;
};
