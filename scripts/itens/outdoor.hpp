#pragma once
// Outdoor: a roadside billboard (glyph `u`), scenery only. A framed white
// panel on two posts showing one advertising picture, fitted into the
// panel without distortion. Its origin is on the ground line; it draws
// behind the pieces and the player and collides with nothing.
#include <array>
#include <memory>
#include <string_view>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"
#include "motor/render/sprite.hpp"

class Outdoor : public motor::Node2D {
public:
    static constexpr std::array<std::string_view, 1> LOGOS{"arte/patrocinador/anuncie-aqui.jpg"};
    static constexpr motor::Vec2 PAINEL{84.0, 42.0};
    static constexpr double ALTURA_POSTE = 20.0;
    static constexpr motor::Vec2 AREA_LOGO{76.0, 36.0};
    static constexpr double LARGURA_POSTE = 3.0;
    static constexpr double POSTE_ESQ_X = -34.0;
    static constexpr double POSTE_DIR_X = 31.0;
    static constexpr double MOLDURA = 2.0;  // the frame's width around the panel
    static constexpr int PROFUNDIDADE = -5;
    static constexpr motor::Color COR_POSTE{61 / 255.0f, 46 / 255.0f, 77 / 255.0f, 1.0f};     // #3d2e4d
    static constexpr motor::Color COR_MOLDURA{242 / 255.0f, 217 / 255.0f, 89 / 255.0f, 1.0f};  // #f2d959
    static constexpr motor::Color COR_PAINEL{1.0f, 1.0f, 1.0f, 1.0f};

    Outdoor();
    // A billboard at `pos` (its cell bottom).
    static std::unique_ptr<Outdoor> criar(motor::Vec2 pos);

    // The scale that fits a picture of `tamanho` into AREA_LOGO.
    static double escala_para(motor::Vec2 tamanho);
    motor::Sprite* logo() const { return _logo.get(); }

    void _ready() override;

private:
    void _retangulo(const char* nome, motor::Vec2 canto, motor::Vec2 tamanho, motor::Color cor);

    motor::Handle<motor::Sprite> _logo;
};
