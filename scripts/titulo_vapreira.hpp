#pragma once
// TituloVapreira: the title banner, the game's name and subtitle over the
// banner picture. No behaviour: it and its parts let every mouse press
// through to what lies beneath.
#include <array>
#include <memory>

#include "motor/ui/control.hpp"

namespace motor {
class Font;
class Texture;
}  // namespace motor

class TituloVapreira : public motor::Control {
public:
    static constexpr const char* BANNER = "arte/ui/titulo_vapreira.png";
    static constexpr std::array<const char*, 3> FONTE_NOME{"Algerian", "Showcard Gothic", "Impact"};
    static constexpr int TAMANHO_TITULO = 18;
    static constexpr int CONTORNO_TITULO = 4;
    static constexpr int TAMANHO_SUBTITULO = 7;
    static constexpr int CONTORNO_SUBTITULO = 3;

    TituloVapreira();

    // The banner picture's size (the banner's own size).
    static motor::Vec2 tamanho_banner();
    // The first of FONTE_NOME that the system has; the default font if none.
    static std::shared_ptr<motor::Font> fonte_titulo();

    void _ready() override;
    void _draw(motor::Canvas& canvas) override;

private:
    std::shared_ptr<motor::Texture> _banner;
};
