#include "desenho_vagoes.hpp"

#include <cmath>

#include "paleta.hpp"

namespace {

constexpr float PI_F = 3.14159265f;

// Lava from the hottest to the coolest crust.
constexpr Cor LAVA_BRANCA = Cor::hex("#fff3a6");
constexpr Cor LAVA_AMARELA = Cor::hex("#ffd05a");
constexpr Cor LAVA = Cor::hex("#ff7a2a");
constexpr Cor LAVA_VERMELHA = Cor::hex("#d8401e");
constexpr Cor LAVA_ESCURA = Cor::hex("#8a2418");
constexpr Cor CROSTA = Cor::hex("#4e1a18");

constexpr Cor MINERIO = Cor::hex("#4a4458");
constexpr Cor MINERIO_CLARO = Cor::hex("#726a84");
constexpr Cor LAMPADA_VERDE = Cor::hex("#7ee08a");

// A wheel with a light hub.
void roda(Tela& t, float cx, float cy, float raio) {
    t.disco(cx, cy, raio, Paleta::FERRO_ESCURO);
    t.disco(cx, cy, raio * 0.45f, Paleta::FERRO_CLARO);
}

}  // namespace

Tela DesenhoVagoes::vagonete() {
    // A rusty ore cart running right, heaped with dark ore, its lamp lit.
    Tela t(CARRINHO_L, CARRINHO_A);
    // The heap of ore, with a glint or two of gold.
    t.elipse(13.5f, 7.0f, 10.0f, 4.5f, MINERIO);
    t.disco(9.0f, 5.0f, 2.5f, MINERIO_CLARO);
    t.disco(17.0f, 4.5f, 2.5f, MINERIO);
    t.disco(15.0f, 6.0f, 2.0f, MINERIO_CLARO);
    t.por(11, 4, Paleta::OURO);
    t.por(19, 5, Paleta::OURO);
    t.por(14, 3, Paleta::LUZ);
    // The tub: wider at the top.
    t.poligono({{2, 7}, {26, 7}, {23, 16}, {5, 16}}, Paleta::FERRUGEM);
    t.retangulo(2, 7, 24, 2, Paleta::FERRO_CLARO);
    t.retangulo(3, 11, 22, 1, Paleta::TELHA_ESCURA);
    for (int x = 6; x <= 21; x += 5) t.por(x, 13, Paleta::FERRO_CLARO);
    t.retangulo(4, 15, 20, 1, Paleta::FERRO_ESCURO);
    // Its lamp at the front.
    t.retangulo(24, 9, 2, 2, Paleta::LUZ);
    // Wheels.
    roda(t, 8.0f, 16.5f, 2.5f);
    roda(t, 20.0f, 16.5f, 2.5f);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoVagoes::magma() {
    // Each frame moves the glowing veins 8 px up and the crest 4 px right,
    // so the four frames loop.
    Tela t(MAGMA_QUADROS * MAGMA_L, MAGMA_A);
    for (int f = 0; f < MAGMA_QUADROS; ++f) {
        const int x0 = f * MAGMA_L;
        for (int x = 0; x < MAGMA_L; ++x) {
            const float onda = std::sin((x + 4.0f * f) * 2.0f * PI_F / MAGMA_L);
            const int crista = 3 + static_cast<int>(std::lround(2.0f * onda));
            for (int y = crista; y < MAGMA_A; ++y) {
                Cor c;
                if (y < crista + 2) {
                    c = LAVA_BRANCA;
                } else if (y < crista + 5) {
                    c = LAVA_AMARELA;
                } else {
                    const float veio = std::sin((y + 8.0f * f) * 2.0f * PI_F / 32.0f + x * 0.7f) * 0.6f +
                                       std::sin(x * 1.3f + 0.5f) * 0.4f;
                    // Hotter at the top, cooler towards the foot.
                    const float calor = veio + 0.5f - 0.8f * static_cast<float>(y) / MAGMA_A;
                    if (calor > 0.75f)
                        c = LAVA_AMARELA;
                    else if (calor > 0.2f)
                        c = LAVA;
                    else if (calor > -0.4f)
                        c = LAVA_VERMELHA;
                    else
                        c = LAVA_ESCURA;
                }
                // A dark crust down both sides.
                if ((x == 0 || x == MAGMA_L - 1) && y >= crista + 2) c = CROSTA;
                t.por(x0 + x, y, c);
            }
        }
        // Bubbles rising near the top, a different pair in each frame.
        const float bx = 4.0f + 3.0f * f, by = 14.0f + 7.0f * ((f * 3) % 4);
        t.disco(x0 + bx, by, 1.5f, LAVA_BRANCA);
        t.disco(x0 + MAGMA_L - bx, by + 20.0f, 1.0f, LAVA_AMARELA);
    }
    return t;
}

Tela DesenhoVagoes::vagao(bool engatado) {
    // A long plank wagon of the mine on six iron straps. Loose, its red lamp
    // burns and its couplers hang open; coupled, the lamp turns green, the
    // couplers close and a gold stripe marks it as held.
    Tela t(VAGAO_L, VAGAO_A);
    // Deck rim.
    t.retangulo(1, 1, 94, 2, Paleta::FERRO_CLARO);
    // Planks.
    t.retangulo(2, 3, 92, 8, Paleta::MADEIRA);
    for (int y = 4; y < 11; y += 3) t.retangulo(2, y, 92, 1, Paleta::MADEIRA_CLARA);
    // Iron straps every two tiles.
    for (int x = 8; x < 92; x += 16) t.retangulo(x, 3, 2, 8, Paleta::FERRO);
    if (engatado) t.retangulo(2, 7, 92, 1, Paleta::OURO);
    // Chassis.
    t.retangulo(3, 11, 90, 1, Paleta::FERRO_ESCURO);
    // Couplers at both ends.
    const Cor engate = engatado ? Paleta::FERRO_CLARO : Paleta::FERRUGEM;
    t.retangulo(1, 5, 1, engatado ? 4 : 2, engate);
    t.retangulo(94, 5, 1, engatado ? 4 : 2, engate);
    // The lamp on the right end.
    t.retangulo(91, 4, 2, 3, engatado ? LAMPADA_VERDE : Paleta::VERMELHO);
    // Wheels, two pairs.
    for (float cx : {14.0f, 26.0f, 70.0f, 82.0f}) roda(t, cx, 12.5f, 2.5f);
    // With the corners, so the deck's top edge runs the whole length.
    t.contornar(Paleta::CONTORNO, true);
    return t;
}
