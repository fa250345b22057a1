#pragma once
// Portao: a gate of the level (glyph `G`, one tile; `g`, the double gate,
// four tiles high). A solid block until a lever's pull asks it to open
// (abrir); then it stops blocking at once, fades out and is removed. A double
// gate opens only while the pressure plate bound to it is pressed: a request
// that finds the plate free waits for the next step onto it.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/physics/static_body.hpp"

namespace motor {
class CollisionShape;
class Node2D;
}  // namespace motor

class Portao : public motor::StaticBody {
public:
    static constexpr const char* GRUPO = "portoes";
    static constexpr double TEMPO_SUMIR = 0.3;
    static constexpr double LADO = 16.0;
    static constexpr double ALTURA_DUPLO = 64.0;
    static constexpr const char* IMAGEM = "arte/objetos/portao.png";
    static constexpr const char* IMAGEM_DUPLO = "arte/objetos/portao_duplo.png";

    // The one-tile gate: "Forma" 16 x 16 centred on the origin, "Visual"
    // standing on the cell's bottom edge so that it covers the block.
    Portao();
    // A gate at pos (its cell's centre).
    static std::unique_ptr<Portao> criar(motor::Vec2 pos);
    // A double gate at pos (its cell's bottom): "Forma" 16 x 64 standing on
    // the origin, "Visual" the 16 x 64 picture from (-8, -64).
    static std::unique_ptr<Portao> criar_duplo(motor::Vec2 pos);

    bool exige_placa = false;
    bool placa_ativa = false;

    // The opening request of a lever.
    void abrir();
    // The bound plate's state: true when the player steps on, false off.
    void registrar_placa(bool sim);

    bool aberto() const { return _aberto; }
    bool pendente() const { return _pendente; }

    void _ready() override;

private:
    void _abrir_de_vez();

    motor::Handle<motor::CollisionShape> _forma;
    motor::Handle<motor::Node2D> _visual;
    bool _aberto = false;
    bool _pendente = false;
};
