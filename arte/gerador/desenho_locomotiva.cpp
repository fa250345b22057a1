#include "desenho_locomotiva.hpp"

#include <cmath>

#include "letreiro.hpp"
#include "paleta.hpp"

namespace {

constexpr float PI_F = 3.14159265f;

// Soot-black iron of the engine, a shade lighter than the pipes.
constexpr Cor CALDEIRA = Cor::hex("#2e2a3a");
constexpr Cor CALDEIRA_LUZ = Cor::hex("#4a4458");
constexpr Cor VERMELHO_ESCURO = Cor::hex("#86283a");
constexpr Cor LATAO = Cor::hex("#d8b24a");

// A spoked driving wheel with its tyre and a crank pin at `giro`.
void roda(Tela& t, float cx, float cy, float raio, float giro) {
    t.disco(cx, cy, raio, Paleta::FERRO_ESCURO);
    t.disco(cx, cy, raio - 2.0f, VERMELHO_ESCURO);
    for (int i = 0; i < 8; ++i) {
        const float a = giro + i * PI_F / 4.0f;
        t.traco(cx, cy, cx + std::cos(a) * (raio - 2.5f), cy + std::sin(a) * (raio - 2.5f), 1.0f,
                Paleta::FERRO_ESCURO);
    }
    t.disco(cx, cy, raio * 0.28f, Paleta::FERRO_CLARO);
}

}  // namespace

Tela DesenhoLocomotiva::corpo() {
    Tela t(LARGURA, ALTURA);
    // Smokestack with its flared crown, over the smokebox.
    t.poligono({{22, 6}, {42, 6}, {38, 14}, {26, 14}}, CALDEIRA_LUZ);
    t.retangulo(27, 14, 10, 24, CALDEIRA);
    t.retangulo(28, 14, 2, 24, CALDEIRA_LUZ);
    t.retangulo(21, 5, 22, 2, Paleta::FERRO_CLARO);
    // The boiler: a long black barrel with brass bands.
    t.retangulo(16, 36, 108, 34, CALDEIRA);
    t.retangulo(16, 38, 108, 4, CALDEIRA_LUZ);
    t.retangulo(16, 66, 108, 4, Paleta::FERRO_ESCURO);
    for (int x : {46, 74, 102}) t.retangulo(x, 36, 2, 34, LATAO);
    // Steam dome and sand dome, brass and iron.
    t.elipse(62.0f, 36.0f, 9.0f, 7.0f, LATAO);
    t.retangulo(53, 36, 19, 2, LATAO);
    t.retangulo(58, 31, 3, 3, Paleta::LUZ);
    t.elipse(90.0f, 36.0f, 7.0f, 5.0f, CALDEIRA_LUZ);
    // The whistle by the cab.
    t.retangulo(112, 26, 2, 10, LATAO);
    t.retangulo(110, 24, 6, 3, LATAO);
    // Smokebox door, facing the fight: a round riveted face.
    t.retangulo(6, 34, 14, 38, Paleta::FERRO_ESCURO);
    t.disco(13.0f, 53.0f, 12.0f, CALDEIRA_LUZ);
    t.disco(13.0f, 53.0f, 9.0f, CALDEIRA);
    for (int i = 0; i < 8; ++i) {
        const float a = i * PI_F / 4.0f;
        t.por(static_cast<int>(13.0f + std::cos(a) * 10.5f), static_cast<int>(53.0f + std::sin(a) * 10.5f),
              Paleta::FERRO_CLARO);
    }
    t.retangulo(6, 52, 14, 2, Paleta::FERRO_CLARO);  // the door's hinge bar
    // The headlamp above it, burning.
    t.retangulo(8, 24, 12, 10, Paleta::FERRO_ESCURO);
    t.disco(14.0f, 29.0f, 4.0f, Paleta::LUZ);
    t.disco(14.0f, 29.0f, 2.0f, Paleta::BRANCO);
    // The cab: red walls, a window, a black roof.
    t.retangulo(122, 16, 48, 56, Paleta::VERMELHO);
    t.retangulo(122, 16, 3, 56, VERMELHO_ESCURO);
    t.retangulo(166, 16, 4, 56, VERMELHO_ESCURO);
    t.retangulo(130, 22, 14, 14, Paleta::NOITE);
    t.retangulo(131, 23, 4, 4, Paleta::LUZ.com_alfa(160));
    t.retangulo(118, 10, 56, 6, Paleta::FERRO_ESCURO);
    t.retangulo(118, 10, 56, 1, Paleta::FERRO_CLARO);
    // Its number on the cab's side, in gold.
    t.retangulo(146, 40, 20, 16, VERMELHO_ESCURO);
    Letreiro::escrever(t, 149, 43, "13", Paleta::OURO, 2);
    // Running board and frame; the wheels stand on the bottom row's outline.
    t.retangulo(4, 70, 168, 6, Paleta::FERRO_ESCURO);
    t.retangulo(4, 70, 168, 1, Paleta::FERRO);
    // The cowcatcher at the front.
    t.poligono({{1, 93}, {16, 76}, {16, 93}}, Paleta::VERMELHO);
    for (int x = 5; x < 16; x += 4) t.linha(x, 93, 16, 78 + (x - 5) / 2, VERMELHO_ESCURO);
    // Wheels: a small leading pair, three big drivers, a trailing wheel.
    roda(t, 30.0f, 86.0f, 8.0f, 0.3f);
    roda(t, 50.0f, 86.0f, 8.0f, 0.3f);
    for (float cx : {76.0f, 102.0f, 128.0f}) roda(t, cx, 81.0f, 13.0f, 0.0f);
    roda(t, 156.0f, 86.0f, 8.0f, 0.3f);
    // The connecting rod across the drivers' crank pins.
    t.retangulo(76, 85, 53, 3, Paleta::FERRO_CLARO);
    for (float cx : {76.0f, 102.0f, 128.0f}) t.disco(cx, 86.5f, 2.0f, LATAO);
    // The piston under the smokebox.
    t.retangulo(18, 74, 24, 8, Paleta::FERRO);
    t.retangulo(18, 74, 24, 2, Paleta::FERRO_CLARO);
    t.contornar(Paleta::CONTORNO);
    return t;
}
