#include "desenho_dinamo.hpp"

#include "paleta.hpp"

namespace {

constexpr Cor COBRE = Cor::hex("#d07a3a");
constexpr Cor COBRE_ESCURO = Cor::hex("#8e4e34");
constexpr Cor FAISCA = Cor::hex("#b3e6f2");
constexpr Cor PENA = Cor::hex("#2e2438");
constexpr Cor PENA_CLARA = Cor::hex("#4e4060");
constexpr Cor PESCOCO = Cor::hex("#d8384a");
constexpr Cor CABECA = Cor::hex("#e88a70");
constexpr Cor BICO = Cor::hex("#e8c89a");

}  // namespace

Tela DesenhoDinamo::dinamo() {
    // A squat generator on iron feet: a copper-wound drum between two
    // bearing posts, a glaring gauge for an eye, and sparks that crackle
    // between its terminals in the second frame.
    Tela t(2 * DINAMO_L, DINAMO_A);
    for (int q = 0; q < 2; ++q) {
        const int o = q * DINAMO_L;
        // Base plate and feet.
        t.retangulo(o + 6, 55, 68, 6, Paleta::FERRO_ESCURO);
        t.retangulo(o + 8, 61, 10, 2, Paleta::FERRO_ESCURO);
        t.retangulo(o + 62, 61, 10, 2, Paleta::FERRO_ESCURO);
        t.retangulo(o + 6, 55, 68, 1, Paleta::FERRO_CLARO);
        // Bearing posts.
        for (int x : {10, 62}) {
            t.retangulo(o + x, 24, 8, 32, Paleta::FERRO);
            t.retangulo(o + x, 24, 2, 32, Paleta::FERRO_CLARO);
            t.disco(o + x + 3.5f, 38.0f, 3.0f, Paleta::FERRO_ESCURO);
        }
        // The drum, wound in copper.
        t.retangulo(o + 18, 22, 44, 34, COBRE);
        for (int y = 24; y < 56; y += 3) t.retangulo(o + 18, y, 44, 1, COBRE_ESCURO);
        t.retangulo(o + 18, 22, 44, 2, Paleta::MAGMA_CLARO);
        // The gauge face: a round eye with a needle in the red.
        t.disco(o + 40.0f, 38.0f, 10.0f, Paleta::FERRO_ESCURO);
        t.disco(o + 40.0f, 38.0f, 8.0f, Paleta::CREME);
        t.disco(o + 40.0f, 38.0f, 1.5f, Paleta::CONTORNO);
        t.traco(o + 40.0f, 38.0f, o + (q == 0 ? 46.0f : 47.0f), q == 0 ? 33.0f : 35.0f, 1.0f, Paleta::VERMELHO);
        t.retangulo(o + 34, 29, 12, 2, Paleta::FERRO_ESCURO);  // a frowning brow
        // Terminals on top.
        for (int x : {24, 52}) {
            t.retangulo(o + x, 14, 4, 8, Paleta::FERRO);
            t.retangulo(o + x - 1, 12, 6, 3, Paleta::OURO);
        }
        if (q == 1) {
            t.traco(o + 27.0f, 12.0f, o + 33.0f, 4.0f, 1.2f, FAISCA);
            t.traco(o + 33.0f, 4.0f, o + 40.0f, 9.0f, 1.2f, FAISCA);
            t.traco(o + 40.0f, 9.0f, o + 47.0f, 3.0f, 1.2f, FAISCA);
            t.traco(o + 47.0f, 3.0f, o + 53.0f, 12.0f, 1.2f, FAISCA);
            t.por(o + 40, 9, Paleta::BRANCO);
        } else {
            t.por(o + 26, 10, FAISCA);
            t.por(o + 53, 10, FAISCA);
        }
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoDinamo::rei_urubus() {
    // The vulture king, wings spread wide, red bare neck, a gold crown on its
    // bald head and hooked beak; the wings beat down in the second frame.
    Tela t(2 * URUBU_L, URUBU_A);
    for (int q = 0; q < 2; ++q) {
        const float o = static_cast<float>(q * URUBU_L);
        const float cx = o + URUBU_L / 2.0f - 0.5f;
        const float asa = q == 0 ? 0.0f : 14.0f;  // how far the wing tips drop
        // Wings, each a fan of dark feathers with paler tips.
        for (int lado : {-1, 1}) {
            const float s = static_cast<float>(lado);
            t.poligono({{cx + s * 8, 30}, {cx + s * 46, 10 + asa}, {cx + s * 44, 22 + asa}, {cx + s * 36, 30 + asa},
                        {cx + s * 26, 38 + asa * 0.5f}, {cx + s * 12, 46}},
                       PENA);
            for (int i = 0; i < 4; ++i) {
                const float px = cx + s * (44 - i * 7.0f);
                const float py = 14 + asa + i * 6.0f - (q == 1 ? i * 2.0f : 0.0f);
                t.traco(px, py, px - s * 3.0f, py + 6.0f, 2.0f, PENA_CLARA);
            }
        }
        // Body and tail.
        t.elipse(cx, 42.0f, 11.0f, 14.0f, PENA);
        t.elipse(cx, 44.0f, 7.0f, 10.0f, PENA_CLARA);
        t.poligono({{cx - 6, 52}, {cx + 6, 52}, {cx + 4, 62}, {cx - 4, 62}}, PENA);
        // Talons.
        t.traco(cx - 4, 55, cx - 5, 61, 1.2f, BICO);
        t.traco(cx + 4, 55, cx + 5, 61, 1.2f, BICO);
        // Ruff, and the long bare neck craning left, so the head stays in
        // sight beside the pipe that hangs in front of the body.
        t.elipse(cx, 29.0f, 9.0f, 4.0f, Paleta::CREME);
        const float hx = cx - 19.0f;  // the head's centre
        t.traco(cx - 3, 27, hx + 3, 19, 4.0f, PESCOCO);
        t.elipse(hx, 17.0f, 6.0f, 5.5f, CABECA);
        t.disco(hx - 2.0f, 16.0f, 1.5f, Paleta::CREME);
        t.por(static_cast<int>(hx) - 2, 16, Paleta::CONTORNO);
        t.poligono({{hx - 5, 18}, {hx - 11, 20}, {hx - 9, 23}, {hx - 4, 21}}, BICO);
        // The crown.
        t.poligono({{hx - 5, 12}, {hx - 5, 5}, {hx - 2, 9}, {hx, 4}, {hx + 2, 9}, {hx + 5, 5}, {hx + 5, 12}},
                   Paleta::OURO);
        t.por(static_cast<int>(hx), 9, Paleta::VERMELHO);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}
