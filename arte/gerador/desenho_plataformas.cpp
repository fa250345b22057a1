#include "desenho_plataformas.hpp"

#include <cmath>
#include <map>

#include "mapa_pixels.hpp"
#include "paleta.hpp"
#include "sorteio.hpp"

namespace {

constexpr float PI_F = 3.14159265f;

}  // namespace

Tela DesenhoPlataformas::boia() {
    // A red and white float, its top face flat to stand on.
    Tela t(32, 10);
    for (int x = 1; x < 31; ++x) {
        Cor c = ((x - 1) / 5) % 2 ? Paleta::CREME : Paleta::VERMELHO;
        t.retangulo(x, 1, 1, 7, c);
    }
    t.retangulo(1, 1, 30, 1, Paleta::BRANCO.com_alfa(160));
    t.retangulo(1, 6, 30, 2, Paleta::TELHA_ESCURA.com_alfa(140));
    // Rounded ends and the rope ring.
    t.por(1, 1, Paleta::TRANSPARENTE);
    t.por(30, 1, Paleta::TRANSPARENTE);
    t.por(1, 7, Paleta::TRANSPARENTE);
    t.por(30, 7, Paleta::TRANSPARENTE);
    t.retangulo(14, 8, 4, 1, Paleta::FERRO_ESCURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::lotus() {
    // A round pad with its notch, seen from the side, and a pink bud.
    Tela t(32, 10);
    t.elipse(15.5f, 5.0f, 14.5f, 3.6f, Paleta::FOLHA);
    t.elipse(15.5f, 4.2f, 13.0f, 2.2f, Paleta::FOLHA_CLARA);
    t.poligono({{15, 2}, {18, 2}, {16.5f, 5}}, Paleta::FOLHA);
    for (int x = 4; x < 28; x += 5) t.linha(x, 4, x + 2, 6, Paleta::FOLHA_ESCURA);
    t.elipse(24, 2.5f, 2.0f, 1.6f, Paleta::ROSA);
    t.por(24, 1, Cor::hex("#ffd0e0"));
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::teleferico() {
    // The open car of the hill's cable way: a red floor, iron rails and the
    // hanger's clamp in the middle.
    Tela t(32, 10);
    t.retangulo(1, 1, 30, 3, Paleta::FERRO);
    t.retangulo(1, 1, 30, 1, Paleta::FERRO_CLARO);
    t.retangulo(2, 4, 28, 4, Paleta::VERMELHO);
    t.retangulo(2, 4, 28, 1, Paleta::ROSA);
    for (int x = 5; x < 29; x += 6) t.retangulo(x, 5, 3, 2, Paleta::LUZ);
    t.retangulo(14, 8, 4, 1, Paleta::FERRO_ESCURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::luz_ritmica() {
    // A lamp slab in an iron frame, glowing.
    Tela t(16, 8);
    t.retangulo(1, 1, 14, 6, Paleta::FERRO_ESCURO);
    t.retangulo(2, 2, 12, 3, Paleta::OURO);
    t.retangulo(3, 2, 10, 2, Paleta::LUZ);
    t.retangulo(5, 2, 4, 1, Paleta::BRANCO);
    t.retangulo(2, 5, 12, 1, Paleta::FERRO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::piso(bool cedendo) {
    // A slab of old mine flooring: planks on an iron beam. Giving way, it
    // shows cracks and loose splinters.
    Tela t(64, 10);
    t.retangulo(1, 1, 62, 5, Paleta::MADEIRA);
    t.retangulo(1, 1, 62, 1, Paleta::MADEIRA_CLARA);
    for (int x = 9; x < 63; x += 8) t.retangulo(x, 2, 1, 4, Paleta::MADEIRA_ESCURA);
    t.retangulo(1, 6, 62, 2, Paleta::FERRO);
    t.retangulo(1, 7, 62, 1, Paleta::FERRO_ESCURO);
    for (int x = 4; x < 62; x += 16) t.por(x, 6, Paleta::FERRO_CLARO);
    if (cedendo) {
        t.linha(20, 1, 23, 5, Paleta::CONTORNO);
        t.linha(23, 5, 21, 7, Paleta::CONTORNO);
        t.linha(42, 1, 40, 4, Paleta::CONTORNO);
        t.linha(40, 4, 44, 7, Paleta::CONTORNO);
        t.retangulo(31, 8, 2, 1, Paleta::MADEIRA_ESCURA);
        t.retangulo(12, 8, 1, 1, Paleta::MADEIRA_ESCURA);
        t.retangulo(52, 8, 2, 1, Paleta::MADEIRA_ESCURA);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::engradado() {
    // A pale pine crate with iron corners and a water drop stencilled on it,
    // so it stands apart from the market's stacked boxes.
    const std::map<char, Cor> p = {{'F', Paleta::FERRO_ESCURO}, {'f', Paleta::FERRO_CLARO},
                                   {'P', Paleta::PEDRA_CLARA},  {'p', Paleta::PEDRA},
                                   {'m', Paleta::MADEIRA},      {'A', Paleta::AGUA},
                                   {'a', Paleta::AGUA_CLARA}};
    Tela t(16, 16);
    t.colar(MapaPixels::ler(R"(
FFfPPPPPPPPfFF
FfPPPPPPPPPPfF
fPPPPPPPPPPPPf
mmmmmmmmmmmmmm
pPPPPPaPPPPPPp
pPPPPaAAPPPPPp
pPPPPAAAAPPPPp
pPPPPAAAAPPPPp
pPPPPPAAPPPPPp
mmmmmmmmmmmmmm
fPPPPPPPPPPPPf
FfppppppppppfF
FFfppppppppfFF
mmmmmmmmmmmmmm
)", p), 1, 1);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::pedra_balao(bool cheia) {
    // A flat stone held up by two bladders tied to its ends. Inflated they
    // bulge round; deflated they hang wrinkled and the stone turns greyer.
    Tela t(64, 32);
    const Cor pedra = cheia ? Paleta::PEDRA : Cor::hex("#a08a70");
    const Cor clara = cheia ? Paleta::PEDRA_CLARA : Cor::hex("#c0ac94");
    const Cor escura = Paleta::PEDRA_ESCURA;
    t.retangulo(1, 1, 62, 30, pedra);
    t.retangulo(1, 1, 62, 3, clara);
    t.retangulo(1, 26, 62, 5, escura);
    for (int y = 5; y < 26; ++y)
        for (int x = 2; x < 62; ++x)
            if (Sorteio::hash_real(x / 3, y / 3, 61) > 0.86f) t.por(x, y, escura);
    // Rounded corners.
    for (int k : {1, 62}) {
        t.por(k, 1, Paleta::TRANSPARENTE);
        t.por(k, 30, Paleta::TRANSPARENTE);
    }
    // The bladders over the stone's ends.
    for (float cx : {13.0f, 50.0f}) {
        if (cheia) {
            t.elipse(cx, 15.0f, 8.0f, 9.0f, Paleta::AGUA);
            t.elipse(cx - 2.0f, 12.0f, 4.0f, 4.5f, Paleta::AGUA_CLARA);
            t.por(static_cast<int>(cx) - 3, 9, Paleta::BRANCO);
            t.retangulo(static_cast<int>(cx) - 1, 24, 3, 2, Paleta::AGUA_ESCURA);
        } else {
            t.elipse(cx, 21.0f, 7.0f, 4.0f, Paleta::AGUA_ESCURA);
            t.elipse(cx, 20.0f, 5.0f, 2.5f, Paleta::AGUA);
            t.linha(static_cast<int>(cx) - 4, 21, static_cast<int>(cx) + 4, 22, Paleta::AGUA_ESCURA);
        }
    }
    // The rope over the top.
    t.retangulo(13, 2, 38, 1, Paleta::MADEIRA_CLARA);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoPlataformas::trampolim() {
    // A springy mat on two legs.
    Tela t(32, 16);
    t.retangulo(1, 2, 30, 3, Paleta::VERMELHO);
    t.retangulo(1, 2, 30, 1, Paleta::ROSA);
    t.retangulo(1, 5, 30, 2, Paleta::FERRO_ESCURO);
    for (int x = 4; x < 29; x += 6)
        for (int y = 7; y < 12; ++y) t.por(x + (y % 2), y, Paleta::FERRO_CLARO);
    t.retangulo(2, 7, 3, 8, Paleta::FERRO);
    t.retangulo(27, 7, 3, 8, Paleta::FERRO);
    t.retangulo(1, 13, 5, 2, Paleta::FERRO_ESCURO);
    t.retangulo(26, 13, 5, 2, Paleta::FERRO_ESCURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

// The push zones: see-through streaks drifting in the push's direction, a
// quarter of their repeat per frame, so the strip loops.

Tela DesenhoPlataformas::correnteza() {
    constexpr int PERIODO = 32;
    Tela t(LARGURA_ZONA * QUADROS_ZONA, ALTURA_ZONA);
    for (int q = 0; q < QUADROS_ZONA; ++q) {
        const int deslocamento = q * PERIODO / QUADROS_ZONA;
        for (int y = 0; y < ALTURA_ZONA; ++y)
            for (int x = 0; x < LARGURA_ZONA; ++x) {
                const int u = x - deslocamento;
                // Each band of 6 rows carries its own wavy streaks.
                const int faixa = y / 6;
                const float onda = std::sin((u + faixa * 11) * 2 * PI_F / PERIODO);
                const float fundo = 0.3f + 0.06f * std::sin(y * 0.5f);
                float a = fundo;
                if (onda > 0.82f && (y % 6) == (faixa % 3) + 1) a = 0.85f;
                Cor c = a > 0.5f ? Paleta::AGUA_CLARA : Paleta::AGUA;
                t.por(q * LARGURA_ZONA + x, y, c.com_alfa(static_cast<uint8_t>(a * 255)));
            }
    }
    return t;
}

Tela DesenhoPlataformas::vento_petalas() {
    constexpr int PERIODO = 48;
    Tela t(LARGURA_ZONA * QUADROS_ZONA, ALTURA_ZONA);
    for (int q = 0; q < QUADROS_ZONA; ++q) {
        const int deslocamento = q * PERIODO / QUADROS_ZONA;
        const int x0 = q * LARGURA_ZONA;
        // A faint pink haze over the whole zone.
        for (int y = 0; y < ALTURA_ZONA; ++y)
            for (int x = 0; x < LARGURA_ZONA; ++x) t.por(x0 + x, y, Paleta::ROSA.com_alfa(28));
        // Leftward gusts: curling dashes, bright at their head (left), that
        // move left frame by frame.
        for (int linha = 0; linha < ALTURA_ZONA / 8; ++linha)
            for (int x = 0; x < LARGURA_ZONA; ++x) {
                const int u = ((x + deslocamento + linha * 17) % PERIODO + PERIODO) % PERIODO;
                if (u >= 18) continue;
                const int y = linha * 8 + 3 + (u > 12 ? 1 : 0);
                const float a = 0.3f + 0.5f * (1.0f - u / 18.0f);
                t.por(x0 + x, y, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(a * 255)));
                if (u < 4) t.por(x0 + x, y - 1, Paleta::ROSA.com_alfa(200));
            }
    }
    return t;
}

Tela DesenhoPlataformas::duto_ar() {
    constexpr int PERIODO = 16;
    Tela t(LARGURA_ZONA * QUADROS_ZONA, ALTURA_ZONA);
    for (int q = 0; q < QUADROS_ZONA; ++q) {
        const int deslocamento = q * PERIODO / QUADROS_ZONA;
        const int x0 = q * LARGURA_ZONA;
        // Rising air: columns of dashes moving up frame by frame, fading
        // towards the top.
        for (int y = 0; y < ALTURA_ZONA - 4; ++y)
            for (int x = 0; x < LARGURA_ZONA; ++x) {
                if ((x % 12) != 5 && (x % 12) != 6) continue;
                const int coluna = x / 12;
                const int v = ((y + deslocamento + coluna * 5) % PERIODO + PERIODO) % PERIODO;
                if (v >= 6) continue;
                const float a = 0.3f + 0.5f * (static_cast<float>(y) / ALTURA_ZONA);
                t.por(x0 + x, y, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(a * 255)));
            }
        // The grate the air blows out of.
        t.retangulo(x0 + 2, ALTURA_ZONA - 4, LARGURA_ZONA - 4, 4, Paleta::FERRO_ESCURO);
        for (int x = 4; x < LARGURA_ZONA - 4; x += 4) t.retangulo(x0 + x, ALTURA_ZONA - 3, 2, 2, Paleta::FERRO);
    }
    return t;
}
