#pragma once
// CamadaModal: the frame every modal overlay of the screens shares. A
// canvas layer that keeps working while the game is paused, holding a veil
// over the whole view that takes every mouse press (and keeps the keyboard
// focus inside this layer and those above it) and, centred on it, a framed
// panel ("#1a1024" fill, 2 px "#f2d959" border, 10 px inner margin) with a
// vertical box for the overlay's parts.
#include <string>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/render/canvas_layer.hpp"

namespace motor {
class ColorRect;
class Panel;
class ScrollContainer;
class VBoxContainer;
}  // namespace motor

class CamadaModal : public motor::CanvasLayer {
public:
    CamadaModal(std::string nome, int camada, float alfa_veu, motor::Vec2 tamanho_minimo, double separacao);

    motor::ColorRect* veu() const { return _veu.get(); }
    motor::Panel* painel() const { return _painel.get(); }
    // The box that holds the overlay's parts.
    motor::VBoxContainer* caixa() const { return _caixa.get(); }
    // Adds to the box a scroll area that scrolls vertically only and grows to
    // fill the panel's height.
    motor::ScrollContainer* rolagem_vertical(motor::Vec2 tamanho_minimo);

private:
    motor::Handle<motor::ColorRect> _veu;
    motor::Handle<motor::Panel> _painel;
    motor::Handle<motor::VBoxContainer> _caixa;
};
