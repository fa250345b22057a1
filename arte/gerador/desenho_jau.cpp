#include "desenho_jau.hpp"

#include <cmath>

#include "paleta.hpp"

namespace {

constexpr Cor COURO = Cor::hex("#6a7a5a");
constexpr Cor COURO_CLARO = Cor::hex("#9aa874");
constexpr Cor COURO_ESCURO = Cor::hex("#3e4a3a");
constexpr Cor BARRIGA = Cor::hex("#e0d4a8");
constexpr Cor MANCHA = Cor::hex("#2e3a2e");
constexpr Cor BOCA = Cor::hex("#6a1a3a");
constexpr Cor LINHA = Cor::hex("#fbf7f1");
constexpr Cor MINHOCA = Cor::hex("#f0a0b8");

}  // namespace

Tela DesenhoJau::corpo() {
    // A huge spotted catfish facing left, resting its belly on the bottom,
    // long whiskers, a wide mouth that opens in the second frame and a tail
    // that flicks.
    Tela t(2 * CORPO_L, CORPO_A);
    for (int q = 0; q < 2; ++q) {
        const float o = static_cast<float>(q * CORPO_L);
        const float cauda = q == 0 ? 0.0f : 4.0f;
        // Tail fin on the right.
        t.poligono({{o + 100, 34}, {o + 126, 14 + cauda}, {o + 121, 38}, {o + 126, 60 - cauda}}, COURO_ESCURO);
        // Body: a long flattened teardrop.
        t.elipse(o + 62, 40, 44, 22, COURO);
        t.elipse(o + 60, 50, 38, 11, BARRIGA);
        t.elipse(o + 62, 30, 38, 10, COURO_CLARO.com_alfa(120));
        // Dorsal and pectoral fins.
        t.poligono({{o + 52, 20}, {o + 66, 6}, {o + 76, 20}}, COURO_ESCURO);
        t.poligono({{o + 40, 50}, {o + 54, 50}, {o + 44, 60}}, COURO_ESCURO);
        // Spots.
        struct Mancha { float x, y, r; };
        for (const Mancha& m : {Mancha{70, 32, 2.5f}, Mancha{84, 38, 2}, Mancha{58, 28, 2}, Mancha{92, 30, 1.5f},
                                Mancha{76, 44, 1.5f}, Mancha{48, 34, 1.5f}})
            t.disco(o + m.x, m.y, m.r, MANCHA);
        // Head and mouth.
        t.elipse(o + 28, 42, 18, 17, COURO);
        t.elipse(o + 28, 52, 14, 7, BARRIGA);
        if (q == 0) {
            t.traco(o + 12, 46, o + 30, 48, 2.0f, BOCA);
        } else {
            t.elipse(o + 18, 47, 9, 5, BOCA);
            t.elipse(o + 17, 47, 6, 3, Paleta::CONTORNO);
        }
        // Eye, small and sleepy-mean.
        t.disco(o + 24, 34, 3.0f, Paleta::CREME);
        t.disco(o + 23, 34, 1.6f, Paleta::CONTORNO);
        t.traco(o + 20, 30, o + 28, 31, 1.2f, COURO_ESCURO);
        // Whiskers sweeping forward and down.
        const float b = q == 0 ? 0.0f : 3.0f;
        t.traco(o + 12, 42, o + 2, 34 - b, 1.0f, COURO_ESCURO);
        t.traco(o + 12, 46, o + 1, 50 + b, 1.0f, COURO_ESCURO);
        t.traco(o + 16, 50, o + 8, 62, 1.0f, COURO_ESCURO);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoJau::anzol(bool correto) {
    // A fishing hook hanging on its line just off the floor. The marked one is
    // gold, baited with a worm and shining.
    Tela t(ANZOL_L, ANZOL_A);
    const Cor metal = correto ? Paleta::OURO : Paleta::FERRO_CLARO;
    const Cor metal_escuro = correto ? Cor::hex("#a87a2a") : Paleta::FERRO;
    if (correto) {
        t.disco(8.0f, 30.0f, 6.0f, Paleta::LUZ.com_alfa(90));
        t.por(3, 23, Paleta::LUZ);
        t.por(13, 25, Paleta::LUZ);
        t.por(12, 36, Paleta::LUZ);
    }
    // Line from the top to the eye of the hook.
    t.retangulo(8, 1, 1, 21, LINHA.com_alfa(200));
    t.disco(8.5f, 23.0f, 1.6f, metal_escuro);
    // Shank and bend.
    t.retangulo(8, 24, 2, 9, metal);
    for (int i = 0; i <= 10; ++i) {
        const float a = 3.14159265f * i / 10.0f;
        t.disco(6.0f + 3.0f * std::cos(a), 33.0f + 3.0f * std::sin(a), 1.0f, metal);
    }
    // Barb.
    t.poligono({{2, 33}, {4, 29}, {4, 33}}, metal_escuro);
    if (correto) {
        // The worm curls round the bend.
        t.traco(3, 31, 5, 36, 1.3f, MINHOCA);
        t.traco(5, 36, 9, 35, 1.3f, MINHOCA);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}
