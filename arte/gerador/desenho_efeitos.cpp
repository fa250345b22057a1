/*
 * Paints five small effect pictures, each built on its own Tela and returned, with no state kept
 * in this class between calls. The dust and petal stack a few shapes, so paint order matters; the
 * sparkle, steam and mist decide pixel by pixel and skip the rest.
 */
#include "desenho_efeitos.hpp"

#include <cmath>

#include "paleta.hpp"
#include "sorteio.hpp"

Tela DesenhoEfeitos::poeira_pouso() {
    Tela t(12, 6);
    Cor poeira = Cor::hex("#e8d8c0");
    t.elipse(6, 3.5f, 5.5f, 2.5f, Cor::hex("#b8a48a"));
    t.elipse(4.5f, 3, 3, 2.2f, poeira);
    t.elipse(8, 2.8f, 2.6f, 2, poeira);
    t.por(4, 2, Paleta::CREME);
    return t;
}

Tela DesenhoEfeitos::brilho(int lado) {
    // A four-pointed sparkle: a bright cross with a small diamond at its heart.
    Tela t(lado, lado);
    // For lado 8, c is 3.5, so columns 3 and 4 both lie within 0.6 and the arms are two pixels
    // wide; an odd lado gives one.
    float c = (lado - 1) / 2.0f, r = lado / 2.0f;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            float dx = std::fabs(x - c), dy = std::fabs(y - c);
            bool braco = (dx < 0.6f && dy < r) || (dy < 0.6f && dx < r);
            bool miolo = dx + dy <= r * 0.5f;
            if (miolo) t.por(x, y, Paleta::BRANCO);
            else if (braco) t.por(x, y, Paleta::LUZ);
        }
    return t;
}

Tela DesenhoEfeitos::petala() {
    Tela t(6, 6);
    t.elipse(3, 3, 2.8f, 1.8f, Paleta::ROSA);
    t.por(2, 2, Cor::hex("#ffd0e0"));
    t.por(4, 4, Cor::hex("#c8709a"));
    return t;
}

Tela DesenhoEfeitos::vapor() {
    Tela t(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            float dx = x + 0.5f - 10, dy = y + 0.5f - 10;
            float d = std::sqrt(dx * dx + dy * dy) / 10.0f;
            // The d < 1 test also keeps the alpha positive before the cast: 230 at the centre, 172
            // at d = 0.5.
            if (d < 1) t.por(x, y, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(230 * (1 - d * d))));
        }
    return t;
}

Tela DesenhoEfeitos::nevoa() {
    Tela t(48, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 48; ++x) {
            // Wavy streaks that repeat every 64 px upward.
            float v = 0.5f + 0.5f * std::sin((y / 64.0f) * 2 * 3.14159265f * 2 + x * 0.25f);
            // Halving x and y gives each 2 x 2 block one grain value.
            float h = Sorteio::hash_real(x / 2, y / 2, 31);
            float a = v * 0.5f + h * 0.25f;
            if (a > 0.35f) t.por(x, y, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(a * 150)));
        }
    return t;
}
