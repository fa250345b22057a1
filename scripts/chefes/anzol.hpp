#pragma once
// Anzol: one of the three hooks lying on the floor of the 3-2 arena. It
// knows whether it is the marked one and whether the player stands in it;
// the boss reads both.
#include <memory>

#include "motor/physics/area.hpp"

class Anzol : public motor::Area {
public:
    static constexpr motor::Vec2 TAMANHO{16.0, 24.0};
    static constexpr const char* PARADO = "arte/chefe/jau_anzol_parado.png";
    static constexpr const char* CORRETO = "arte/chefe/jau_anzol_correto.png";

    Anzol();
    static std::unique_ptr<Anzol> criar(motor::Vec2 pos);

    bool correto = false;
    bool dentro = false;

    void marcar_correto(bool sim);

    void _ready() override;
};
