#include "desenho_fontes.hpp"

#include <map>

#include "mapa_pixels.hpp"
#include "paleta.hpp"

namespace {

struct Pedras {
    Cor clara, media, escura;
};
struct Aguas {
    Cor clara, media, escura;
};

Aguas aguas_de(DesenhoFontes::Agua agua) {
    switch (agua) {
        case DesenhoFontes::Agua::GASOSA:
            return {Paleta::BRANCO, Paleta::AGUA_CLARA, Paleta::AGUA};
        case DesenhoFontes::Agua::FERRO:
            return {Cor::hex("#f0b070"), Cor::hex("#d0803e"), Paleta::FERRUGEM};
        default:  // sulphur: a green-gold tint
            return {Cor::hex("#d8f0b0"), Cor::hex("#8ccf9a"), Cor::hex("#4f9a7a")};
    }
}

}  // namespace

Tela DesenhoFontes::fonte(Agua agua) {
    // A spa-garden drinking fountain: a basin on the ground, a column and a
    // small top bowl with a spout. Iron fountains are cast iron and rusty.
    const bool ferro = agua == Agua::FERRO || agua == Agua::FERRO_TRANCADA;
    const Pedras p = ferro ? Pedras{Paleta::FERRO_CLARO, Paleta::FERRO, Paleta::FERRO_ESCURO}
                           : Pedras{Paleta::PEDRA_CLARA, Paleta::PEDRA, Paleta::PEDRA_ESCURA};
    Tela t(24, 32);
    // Basin.
    t.retangulo(2, 22, 20, 9, p.media);
    t.retangulo(2, 28, 20, 3, p.escura);
    t.retangulo(1, 20, 22, 2, p.clara);
    t.retangulo(3, 24, 1, 4, p.clara);
    // Column and top bowl.
    t.retangulo(10, 11, 4, 9, p.media);
    t.retangulo(10, 11, 1, 9, p.clara);
    t.retangulo(13, 11, 1, 9, p.escura);
    t.retangulo(6, 8, 12, 3, p.media);
    t.retangulo(6, 8, 12, 1, p.clara);
    t.retangulo(8, 11, 8, 1, p.escura);
    // Spout.
    t.retangulo(11, 4, 2, 4, p.escura);
    t.retangulo(10, 3, 4, 1, p.media);
    if (ferro) {
        // Rust streaks.
        t.retangulo(5, 22, 1, 5, Paleta::FERRUGEM);
        t.retangulo(17, 23, 1, 4, Paleta::FERRUGEM);
        t.retangulo(12, 14, 1, 3, Paleta::FERRUGEM);
    }
    if (agua == Agua::SECA || agua == Agua::FERRO_TRANCADA) {
        // A dry basin: its dark floor shows.
        t.retangulo(3, 21, 18, 1, p.escura);
        if (agua == Agua::FERRO_TRANCADA) {
            // A chain round the column and a padlock.
            for (int x = 4; x < 20; x += 2) t.retangulo(x, 15 + (x % 4 == 0 ? 0 : 1), 2, 1, Paleta::FERRO_ESCURO);
            t.retangulo(9, 17, 6, 5, Paleta::OURO);
            t.retangulo(10, 15, 4, 2, Paleta::FERRO_ESCURO);
            t.retangulo(11, 16, 2, 1, Paleta::TRANSPARENTE);
            t.retangulo(11, 19, 2, 1, Paleta::CONTORNO);
        }
    } else {
        const Aguas a = aguas_de(agua);
        // The basin full to the rim, the top bowl brimming, two falls and the jet.
        t.retangulo(2, 19, 20, 2, a.media);
        t.retangulo(4, 19, 6, 1, a.clara);
        t.retangulo(6, 7, 12, 1, a.media);
        t.retangulo(5, 8, 1, 11, a.media);
        t.retangulo(18, 8, 1, 11, a.media);
        t.retangulo(5, 10, 1, 3, a.clara);
        t.retangulo(18, 13, 1, 3, a.clara);
        t.retangulo(11, 1, 2, 2, a.clara);
        t.retangulo(10, 2, 1, 1, a.media);
        t.retangulo(13, 2, 1, 1, a.media);
        t.retangulo(8, 27, 8, 1, a.escura);
        if (agua == Agua::GASOSA) {
            // Bubbles rising in the basin and over the bowl.
            for (auto [x, y] : {std::pair{7, 23}, {13, 25}, {17, 22}, {9, 5}, {15, 4}}) {
                t.por(x, y, Paleta::BRANCO);
                t.por(x + 1, y, Paleta::AGUA_CLARA);
            }
        }
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoFontes::respingo() {
    const std::map<char, Cor> p = {{'W', Paleta::BRANCO}, {'L', Paleta::AGUA_CLARA}, {'A', Paleta::AGUA}};
    return MapaPixels::ler(R"(
.LL.
LWAA
LAAA
.AA.
)", p);
}

Tela DesenhoFontes::valvula(bool aberta) {
    // A handwheel on its pipe: red and square-spoked while closed, turned a
    // quarter and green once open.
    Tela t(16, 16);
    t.retangulo(6, 11, 4, 4, Paleta::FERRO);
    t.retangulo(6, 11, 1, 4, Paleta::FERRO_CLARO);
    t.retangulo(5, 13, 6, 2, Paleta::FERRO_ESCURO);
    const Cor roda = aberta ? Paleta::FOLHA : Paleta::VERMELHO;
    const Cor brilho = aberta ? Paleta::FOLHA_CLARA : Paleta::ROSA;
    // The rim, lit on its upper left.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float dx = x - 7.5f, dy = y - 6.5f, d2 = dx * dx + dy * dy;
            if (d2 <= 5.6f * 5.6f && d2 >= 3.9f * 3.9f) t.por(x, y, dx + dy < -3.0f ? brilho : roda);
        }
    if (aberta) {
        t.traco(4.5f, 3.5f, 10.5f, 9.5f, 1.2f, roda);
        t.traco(10.5f, 3.5f, 4.5f, 9.5f, 1.2f, roda);
    } else {
        t.retangulo(7, 2, 1, 9, roda);
        t.retangulo(3, 6, 9, 1, roda);
    }
    t.retangulo(7, 6, 1, 1, Paleta::OURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoFontes::ponte_oculta() {
    // Wet blue stone slabs, one per tile, that come up with the water.
    Tela t(160, 8);
    const Cor pedra = Cor::hex("#6fa0c0"), clara = Cor::hex("#b8dcec"), escura = Cor::hex("#3a6488");
    t.retangulo(0, 0, 160, 8, Paleta::CONTORNO);
    t.retangulo(1, 1, 158, 6, pedra);
    t.retangulo(1, 1, 158, 1, clara);
    t.retangulo(1, 5, 158, 2, escura);
    for (int x = 16; x < 160; x += 16) t.retangulo(x, 1, 1, 6, Paleta::CONTORNO);
    for (int x = 4; x < 160; x += 16) {
        t.retangulo(x, 3, 2, 1, clara);
        t.por(x + 7, 2, Paleta::AGUA_CLARA);
    }
    return t;
}

Tela DesenhoFontes::alavanca(bool aberta) {
    // A lever on an iron box: handle to the left and a red lamp while closed,
    // to the right and a green lamp once pulled.
    Tela t(16, 24);
    t.retangulo(2, 17, 12, 6, Paleta::FERRO);
    t.retangulo(2, 17, 12, 1, Paleta::FERRO_CLARO);
    t.retangulo(2, 21, 12, 2, Paleta::FERRO_ESCURO);
    const float ponta_x = aberta ? 12.5f : 3.5f;
    t.traco(7.5f, 17.0f, ponta_x, 5.0f, 1.5f, Paleta::MADEIRA);
    t.disco(ponta_x, 4.0f, 2.6f, aberta ? Paleta::OURO : Paleta::VERMELHO);
    t.por(static_cast<int>(ponta_x) - 1, 3, Paleta::BRANCO);
    t.disco(7.5f, 17.0f, 2.0f, Paleta::FERRO_ESCURO);
    const Cor lampada = aberta ? Paleta::FOLHA_CLARA : Paleta::VERMELHO;
    t.retangulo(10, 19, 2, 1, lampada);
    t.retangulo(4, 19, 2, 1, Paleta::FERRO_ESCURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

namespace {

// Iron bars in a frame over the whole picture, with a band every `passo` rows.
Tela grade_de_ferro(int altura, int passo) {
    Tela t(16, altura);
    t.retangulo(0, 0, 16, altura, Paleta::CONTORNO);
    t.retangulo(1, 1, 14, altura - 2, Paleta::NOITE);
    for (int x = 2; x < 14; x += 4) {
        t.retangulo(x, 1, 2, altura - 2, Paleta::FERRO);
        t.retangulo(x, 1, 1, altura - 2, Paleta::FERRO_CLARO);
    }
    for (int y = 3; y < altura - 2; y += passo) {
        t.retangulo(1, y, 14, 2, Paleta::FERRO_ESCURO);
        t.retangulo(1, y, 14, 1, Paleta::FERRO_CLARO);
        t.por(3, y + 1, Paleta::OURO);
        t.por(12, y + 1, Paleta::OURO);
    }
    return t;
}

}  // namespace

Tela DesenhoFontes::portao() { return grade_de_ferro(16, 8); }

Tela DesenhoFontes::portao_duplo() {
    // Taller and heavier, with the plate's golden emblem in its middle.
    Tela t = grade_de_ferro(64, 20);
    t.disco(7.5f, 31.5f, 4.5f, Paleta::CONTORNO);
    t.disco(7.5f, 31.5f, 3.5f, Paleta::OURO);
    t.retangulo(5, 31, 6, 2, Paleta::PEDRA_ESCURA);
    return t;
}

Tela DesenhoFontes::placa(bool ativa) {
    // A brass plate on a stone sill: raised while free, pressed and glowing
    // while the player stands on it.
    Tela t(32, 8);
    t.retangulo(1, 5, 30, 2, Paleta::PEDRA_ESCURA);
    t.retangulo(1, 5, 30, 1, Paleta::PEDRA);
    if (ativa) {
        t.retangulo(4, 4, 24, 1, Paleta::LUZ);
        t.retangulo(8, 2, 1, 1, Paleta::LUZ);
        t.retangulo(16, 1, 1, 1, Paleta::LUZ);
        t.retangulo(23, 2, 1, 1, Paleta::LUZ);
    } else {
        t.retangulo(4, 2, 24, 3, Paleta::OURO);
        t.retangulo(4, 2, 24, 1, Paleta::LUZ);
        t.retangulo(4, 4, 24, 1, Paleta::PEDRA);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}
