#include "desenho_mapa.hpp"

#include <cmath>

#include "paleta.hpp"
#include "sorteio.hpp"

namespace {

// Where the map points stand, in order 1 to 9.
constexpr float PONTOS[9][2] = {{202, 113}, {165, 111}, {190, 59}, {222, 72}, {106, 140},
                                {195, 142}, {353, 158}, {100, 196}, {190, 216}};

Cor hx(const char* h) { return Cor::hex(h); }

void casinha(Tela& t, int x, int y, Cor telhado) {
    t.retangulo(x, y, 6, 4, Paleta::CREME);
    t.poligono({{x - 1.0f, y + 0.5f}, {x + 3.0f, y - 3.0f}, {x + 7.0f, y + 0.5f}}, telhado);
    t.por(x + 2, y + 2, Paleta::CONTORNO);
}

void arvore(Tela& t, float x, float y, Cor c) {
    t.disco(x, y + 1, 3.5f, Paleta::MATA);
    t.disco(x, y, 3, c);
    t.por(static_cast<int>(x) - 1, static_cast<int>(y) - 1, Paleta::FOLHA_CLARA);
}

void montanha(Tela& t, float x, float base, float alt, float larg, Cor c, Cor luz) {
    t.poligono({{x - larg, base}, {x, base - alt}, {x + larg, base}}, c);
    t.poligono({{x - larg * 0.25f, base - alt * 0.75f}, {x, base - alt}, {x + larg * 0.1f, base - alt * 0.8f}}, luz);
}

}  // namespace

Tela DesenhoMapa::mapa() {
    Tela t(LARGURA, ALTURA);
    // Land of the caldera, greener towards the middle.
    for (int y = 0; y < ALTURA; ++y)
        for (int x = 0; x < LARGURA; ++x) {
            float dx = (x - 230) / 250.0f, dy = (y - 170) / 230.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            Cor c = Cor::entre(hx("#8ec86a"), hx("#5f9e5a"), d);
            if (Sorteio::hash_real(x / 2, y / 2, 3) < 0.06f) c = Cor::entre(c, Paleta::FOLHA_ESCURA, 0.4f);
            t.por(x, y, c);
        }
    // The ring of mountains around the edge.
    Sorteio s(7);
    for (int i = 0; i < 90; ++i) {
        float a = i * 2 * 3.14159265f / 90;
        float rx = 252 + s.inteiro(-8, 8), ry = 215 + s.inteiro(-8, 8);
        float x = 230 + std::cos(a) * rx, y = 175 + std::sin(a) * ry;
        montanha(t, x, y + 16, 24 + s.inteiro(0, 14), 18 + s.inteiro(0, 8), hx("#8d7fb8"), hx("#b3a6d6"));
    }
    // River from the waterfalls through the dam lake down past the town.
    for (int i = 0; i <= 60; ++i) {
        float f = i / 60.0f;
        float x = 236 + std::sin(f * 5) * 20 + f * 40, y = 52 + f * 320;
        t.disco(x, y, 3.0f, Paleta::AGUA);
        t.disco(x - 1, y, 1.2f, Paleta::AGUA_CLARA);
    }
    // The road joining the points in order.
    for (int i = 0; i + 1 < 9; ++i) {
        float x0 = PONTOS[i][0], y0 = PONTOS[i][1], x1 = PONTOS[i + 1][0], y1 = PONTOS[i + 1][1];
        t.traco(x0, y0, x1, y1, 5, hx("#a8744c"));
    }
    for (int i = 0; i + 1 < 9; ++i) {
        float x0 = PONTOS[i][0], y0 = PONTOS[i][1], x1 = PONTOS[i + 1][0], y1 = PONTOS[i + 1][1];
        t.traco(x0, y0, x1, y1, 3, hx("#e8c89a"));
    }

    // 1 Praça das Águas: the square with its bandstand and spa houses.
    t.disco(222, 122, 9, Paleta::PEDRA_CLARA);
    t.disco(222, 122, 4, Paleta::CREME);
    t.poligono({{217, 120}, {222, 114}, {227, 120}}, Paleta::TELHA);
    for (int k = 0; k < 5; ++k) casinha(t, 212 + k * 9, 98 + (k % 2) * 3, Paleta::TELHA);
    for (int k = 0; k < 3; ++k) t.disco(216 + k * 12.0f, 90.0f - k, 2, Paleta::VAPOR.com_alfa(160));
    // 2 Park and palace.
    t.retangulo(140, 120, 18, 8, hx("#8a7ab8"));
    t.poligono({{138, 120}, {149, 113}, {160, 120}}, hx("#5a4a8a"));
    for (int k = 0; k < 4; ++k) arvore(t, 142 + k * 6.0f, 134, Paleta::FOLHA);
    // 3 The dam and its lake.
    t.elipse(178, 40, 26, 12, Paleta::AGUA);
    t.elipse(174, 37, 14, 5, Paleta::AGUA_CLARA);
    t.traco(158, 50, 200, 50, 3, hx("#d8d4d0"));
    // 4 The falls.
    t.retangulo(236, 48, 16, 26, hx("#6e6a78"));
    t.retangulo(241, 48, 6, 28, Paleta::AGUA_CLARA);
    t.disco(244, 77, 5, Paleta::VAPOR.com_alfa(200));
    // 5 Recanto: cherry trees and a red gate.
    for (int k = 0; k < 3; ++k) arvore(t, 86 + k * 7.0f, 152, Paleta::ROSA);
    t.retangulo(118, 146, 2, 8, Paleta::VERMELHO);
    t.retangulo(126, 146, 2, 8, Paleta::VERMELHO);
    t.retangulo(116, 145, 14, 2, Paleta::VERMELHO);
    // 6 Serra de São Domingos: a peak with its cross.
    montanha(t, 212, 168, 22, 16, hx("#8e9a7a"), hx("#c0cc9a"));
    t.retangulo(212, 140, 1, 7, Paleta::CREME);
    t.retangulo(210, 142, 5, 1, Paleta::CREME);
    // 7 The railway and the old station.
    t.traco(300, 172, 430, 150, 3, Paleta::FERRO_ESCURO);
    for (int k = 0; k < 14; ++k) {
        float x = 304 + k * 9.0f, y = 171.5f - k * 1.55f;
        t.traco(x, y - 2, x, y + 2, 1, Paleta::MADEIRA);
    }
    t.retangulo(362, 164, 16, 8, Paleta::PEDRA_CLARA);
    t.poligono({{360, 164}, {370, 158}, {380, 164}}, Paleta::TELHA_ESCURA);
    // 8 Morro do Ferro: the red hill and its mine.
    montanha(t, 78, 222, 26, 24, hx("#a0584a"), hx("#c47a5a"));
    t.disco(78, 217, 3, Paleta::CONTORNO);
    // 9 The star world: a glowing crater.
    t.elipse(212, 232, 16, 8, hx("#6a4a9a"));
    t.elipse(212, 233, 11, 5, hx("#2c1d4a"));
    t.disco(212, 232, 2, Paleta::LUZ);
    t.por(206, 230, Paleta::CREME);
    t.por(218, 234, Paleta::OURO);

    // Little trees dotted over the open land.
    Sorteio a(11);
    for (int i = 0; i < 120; ++i) {
        int x = a.inteiro(40, 440), y = a.inteiro(40, 370);
        bool perto = false;
        for (auto& p : PONTOS)
            if (std::hypot(x - p[0], y - p[1]) < 26) perto = true;
        if (!perto && t.pixel(x, y).g > t.pixel(x, y).b) arvore(t, static_cast<float>(x), static_cast<float>(y), Paleta::FOLHA);
    }
    return t;
}
