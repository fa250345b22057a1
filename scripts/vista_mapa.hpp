#pragma once
// VistaMapa: the world map's view, the painted map with the nine points and
// the walker, drawn from the map's state on every frame. It lies inside the
// map's scroll area; its size is the shown region times the map's scale.
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/ui/control.hpp"

class MapaMundo;

namespace motor {
class Texture;
}

class VistaMapa : public motor::Control {
public:
    static constexpr int TAMANHO_NUMERO = 8;
    static constexpr int CONTORNO_NUMERO = 3;
    static constexpr double ALTURA_NUMERO = 11.0;  // baseline above the point

    explicit VistaMapa(MapaMundo* mapa);

    void _draw(motor::Canvas& canvas) override;
    // A left press on the view goes to the map as a click.
    bool _gui_input(const motor::InputEvent& event) override;

private:
    void _desenhar_ponto(motor::Canvas& canvas, int i);
    void _desenhar_vezo(motor::Canvas& canvas);
    // A map-picture point on the view.
    motor::Vec2 _na_vista(motor::Vec2 p) const;

    motor::Handle<MapaMundo> _mapa;
    std::shared_ptr<motor::Texture> _arte;
    std::shared_ptr<motor::Texture> _vezo;
};
