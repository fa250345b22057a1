#pragma once
// Alavanca: a lever of the level (glyphs `V`, and `v` for the bobbing one).
// Pulling it (only Pipoca does) opens every gate of "portoes" within
// RAIO_BUSCA of where the lever is at that moment. A bobbing lever moves
// between its cell's centre and bob_altura above it until it is pulled.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"

class Alavanca : public motor::Node2D {
public:
    static constexpr const char* GRUPO = "alavancas";
    static constexpr double RAIO_BUSCA = 192.0;
    static constexpr double ALTURA_BALANCO = 24.0;  // bob_altura of the bobbing lever
    static constexpr const char* FECHADA = "arte/objetos/alavanca_fechada.png";
    static constexpr const char* ABERTA = "arte/objetos/alavanca_aberta.png";

    // The lever with its picture "Visual" (bottom-centred).
    Alavanca();
    // A lever at pos (its cell's centre); `balanca`: the bobbing lever.
    static std::unique_ptr<Alavanca> criar(motor::Vec2 pos, bool balanca);

    double bob_altura = 0.0;  // 0: still
    double bob_periodo = 2.0;
    bool puxada = false;

    // Opens the gates in reach; a second pull does nothing.
    void puxar();

    void _ready() override;
    void _process(double dt) override;

private:
    motor::Handle<motor::Node> _visual;
    double _base_y = 0.0;
    double _tempo = 0.0;
};
