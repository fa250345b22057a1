#pragma once
// EscuroZona: a dark zone (glyph `e`). While the player is inside, the
// whole screen is veiled except a circle of light around her, and her
// lantern battery (Jogo::bateria_lanterna) drains. With charge left the
// circle is wide; with an empty battery it shrinks to a glimmer and the
// darkness deepens. The veil lives on canvas layer CAMADA_VEU, under the
// zone, only while she is inside.
//
// The level builder makes it with EscuroZona::criar at the glyph's cell
// centre: one rectangle reaching 40 cells right of the cell's left edge,
// 12 cells above and 4 below the cell centre.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/physics/area.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/darkness_veil.hpp"

class EscuroZona : public motor::Area {
public:
    static constexpr double DRENAGEM = 0.25;    // battery per second inside
    static constexpr double TRANSICAO = 0.4;    // the radius moves at most dt / TRANSICAO per frame
    static constexpr double RAIO_ACESO = 0.22;  // screen heights
    static constexpr double RAIO_APAGADO = 0.03;
    static constexpr double ESCURIDAO_ACESA = 0.85;
    static constexpr double ESCURIDAO_APAGADA = 0.98;
    static constexpr int CAMADA_VEU = 20;
    static constexpr motor::Vec2 TAMANHO{640.0, 256.0};
    static constexpr motor::Vec2 DESLOCAMENTO{312.0, -64.0};  // the rectangle's centre from the cell centre
    static constexpr uint32_t CAMADA_JOGADOR = 2;

    EscuroZona();
    // A zone at `pos` (its glyph's cell centre) with its rectangle.
    static std::unique_ptr<EscuroZona> criar(motor::Vec2 pos);

    bool dentro() const { return _dentro; }
    double raio() const { return _raio; }
    // The veil while she is inside, else null.
    motor::DarknessVeil* veu() const { return _veu.get(); }

    void _ready() override;
    void _process(double dt) override;

private:
    void _ao_entrar(motor::Node* corpo);
    void _ao_sair(motor::Node* corpo);
    void _tirar_veu();
    motor::Vec2 _centro_na_tela() const;

    bool _dentro = false;
    double _raio = RAIO_ACESO;  // kept from one entry to the next
    motor::Handle<motor::CanvasLayer> _camada;
    motor::Handle<motor::DarknessVeil> _veu;
};
