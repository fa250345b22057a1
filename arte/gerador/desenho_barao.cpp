#include "desenho_barao.hpp"

#include "paleta.hpp"

namespace {

// His own colours, as in his picture among the townspeople.
constexpr Cor PELE = Cor::hex("#f2c8a0");
constexpr Cor PELE_SOMBRA = Cor::hex("#d09a7a");
constexpr Cor CABELO_GRISALHO = Cor::hex("#a9a4b4");
constexpr Cor PRETO = Cor::hex("#2a2234");
constexpr Cor LATAO = Cor::hex("#d8b24a");

}  // namespace

Tela DesenhoBarao::traje() {
    Tela t(LARGURA, ALTURA);
    // Two smoking stacks on his back, behind the shoulders.
    t.retangulo(8, 5, 5, 14, Paleta::FERRO_ESCURO);
    t.retangulo(35, 5, 5, 14, Paleta::FERRO_ESCURO);
    t.retangulo(7, 3, 7, 3, Paleta::FERRO);
    t.retangulo(34, 3, 7, 3, Paleta::FERRO);
    // Legs like boiler pipes, and heavy boots on the floor.
    t.retangulo(14, 38, 8, 9, Paleta::FERRO);
    t.retangulo(26, 38, 8, 9, Paleta::FERRO);
    t.retangulo(14, 41, 8, 1, Paleta::FERRO_ESCURO);
    t.retangulo(26, 41, 8, 1, Paleta::FERRO_ESCURO);
    t.retangulo(12, 46, 11, 5, Paleta::FERRO_ESCURO);
    t.retangulo(25, 46, 11, 5, Paleta::FERRO_ESCURO);
    // The barrel of the body, riveted, rusting at the seams.
    t.elipse(24.0f, 29.0f, 14.0f, 12.0f, Paleta::FERRO);
    t.elipse(20.0f, 25.0f, 8.0f, 6.0f, Paleta::FERRO_CLARO.com_alfa(120));
    t.retangulo(11, 36, 26, 2, Paleta::FERRUGEM);
    for (int x = 14; x <= 34; x += 5) t.por(x, 20, Paleta::FERRO_CLARO);
    for (int x = 13; x <= 35; x += 5) t.por(x, 34, Paleta::FERRO_ESCURO);
    // The furnace in his belly, glowing through a grate.
    t.disco(24.0f, 30.0f, 5.5f, Paleta::FERRO_ESCURO);
    t.disco(24.0f, 30.0f, 4.0f, Paleta::MAGMA);
    t.disco(24.0f, 30.5f, 2.0f, Paleta::MAGMA_CLARO);
    t.retangulo(20, 28, 9, 1, Paleta::FERRO_ESCURO);
    t.retangulo(20, 31, 9, 1, Paleta::FERRO_ESCURO);
    // Arms: a claw on the left, a drill on the right.
    t.retangulo(4, 21, 7, 12, Paleta::FERRO);
    t.retangulo(4, 21, 7, 2, Paleta::FERRO_CLARO);
    t.retangulo(3, 33, 3, 5, Paleta::FERRO_ESCURO);
    t.retangulo(9, 33, 3, 5, Paleta::FERRO_ESCURO);
    t.retangulo(37, 21, 7, 10, Paleta::FERRO);
    t.retangulo(37, 21, 7, 2, Paleta::FERRO_CLARO);
    t.retangulo(36, 31, 9, 2, LATAO);
    t.poligono({{36, 33}, {45, 33}, {40.5f, 45}}, Paleta::FERRO_CLARO);
    for (int y = 35; y < 44; y += 3) t.linha(37 + (y - 35) / 3, y, 43 - (y - 35) / 3, y + 1, Paleta::FERRO_ESCURO);
    // The brass collar and the glass dome over his head.
    t.retangulo(15, 16, 18, 3, LATAO);
    t.elipse(24.0f, 10.5f, 8.5f, 7.5f, Paleta::AGUA_CLARA.com_alfa(150));
    // His face inside: grey hair, the monocle, the great moustache, the hat.
    t.elipse(24.5f, 11.0f, 4.5f, 4.5f, PELE);
    t.retangulo(27, 10, 1, 3, PELE_SOMBRA);
    t.retangulo(22, 10, 1, 2, Paleta::CONTORNO);
    t.retangulo(26, 10, 1, 2, Paleta::CONTORNO);
    t.retangulo(25, 9, 3, 1, Paleta::OURO);
    t.retangulo(25, 12, 3, 1, Paleta::OURO);
    t.retangulo(19, 13, 12, 1, CABELO_GRISALHO);
    t.retangulo(20, 8, 1, 3, CABELO_GRISALHO);
    t.retangulo(19, 6, 11, 1, PRETO);
    t.retangulo(21, 3, 7, 3, PRETO);
    t.retangulo(21, 5, 7, 1, Paleta::VERMELHO);
    // A glint on the glass.
    t.retangulo(18, 6, 1, 3, Paleta::BRANCO.com_alfa(200));
    t.contornar(Paleta::CONTORNO);
    return t;
}
