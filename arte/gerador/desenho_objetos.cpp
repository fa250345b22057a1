/*
 * Paints objects that stand or float in a level: lamp post, exit sign, shop stall, water drop and
 * crystal. Larger pieces are stacked from rectangles, discs and polygons, where later calls cover
 * earlier ones; small shapes come from character maps with a palette local to each method. Except
 * for the drop, whose map holds its own rim, each picture is outlined as its last step.
 */
#include "desenho_objetos.hpp"

#include <map>

#include "letreiro.hpp"
#include "mapa_pixels.hpp"
#include "paleta.hpp"

Tela DesenhoObjetos::checkpoint(bool aceso) {
    // A wrought-iron lamp post of the spa gardens on a stone foot.
    Tela t(16, 32);
    // The foot ends on row 30, keeping row 31 of the 32 for the outline.
    t.retangulo(4, 27, 8, 4, Paleta::PEDRA);
    t.retangulo(4, 27, 8, 1, Paleta::PEDRA_CLARA);
    t.retangulo(7, 10, 2, 17, Paleta::FERRO_ESCURO);
    t.retangulo(7, 10, 1, 17, Paleta::FERRO);
    t.retangulo(3, 9, 10, 2, Paleta::FERRO_ESCURO);
    // Lit and unlit lamps share one shape; only the glass and core colours differ, plus the flag
    // added below.
    Cor vidro = aceso ? Paleta::LUZ : Cor::hex("#6e6a78");
    Cor miolo = aceso ? Paleta::BRANCO : Cor::hex("#8e8a98");
    t.retangulo(4, 3, 8, 6, vidro);
    t.retangulo(6, 4, 4, 4, miolo);
    t.retangulo(5, 2, 6, 1, Paleta::FERRO_ESCURO);
    t.retangulo(7, 1, 2, 1, Paleta::FERRO_ESCURO);
    if (aceso) {
        // A little flag on the post: this checkpoint is yours.
        t.retangulo(9, 12, 5, 4, Paleta::VERMELHO);
        t.retangulo(9, 12, 5, 1, Paleta::ROSA);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoObjetos::saida() {
    Tela t(28, 32);
    t.retangulo(12, 12, 3, 19, Paleta::MADEIRA);
    t.retangulo(12, 12, 1, 19, Paleta::MADEIRA_CLARA);
    // An arrow board pointing on.
    t.poligono({{1, 3}, {21, 3}, {27, 9}, {21, 15}, {1, 15}}, Paleta::MADEIRA_CLARA);
    t.poligono({{1, 12}, {21, 12}, {24, 12}, {21, 15}, {1, 15}}, Paleta::MADEIRA);
    // "SAÍDA": the small font has no accents, so the I gets its acute by hand.
    Letreiro::escrever(t, 2, 6, "SAIDA", Paleta::CONTORNO);
    const int x_i = 2 + 2 * (Letreiro::LARGURA_LETRA + Letreiro::ESPACO);
    t.por(x_i + 1, 4, Paleta::CONTORNO);
    t.por(x_i + 2, 3, Paleta::CONTORNO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoObjetos::vendedor_loja() {
    Tela t(40, 44);
    // Posts, counter, striped awning and a heart on the sign: lives for sale.
    t.retangulo(3, 10, 3, 33, Paleta::MADEIRA);
    t.retangulo(34, 10, 3, 33, Paleta::MADEIRA);
    t.retangulo(2, 26, 36, 17, Paleta::MADEIRA_CLARA);
    for (int x = 4; x < 38; x += 6) t.retangulo(x, 28, 1, 15, Paleta::MADEIRA);
    t.retangulo(2, 26, 36, 2, Paleta::MADEIRA);
    // Stripes are 5 pixels wide from x = 1: 1 to 5 give 0 and are red, 6 to 10 give 1 and are
    // cream.
    for (int x = 1; x < 39; ++x)
        for (int y = 3; y < 11; ++y) t.por(x, y, ((x - 1) / 5) % 2 ? Paleta::CREME : Paleta::VERMELHO);
    // One half-round scallop hangs under each full stripe, with the same colour test so that they
    // match. The loop stops at x = 31, because the last stripe is only 3 pixels wide.
    for (int x = 1; x < 36; x += 5) t.disco(x + 2.5f, 11.0f, 2.5f, ((x - 1) / 5) % 2 ? Paleta::CREME : Paleta::VERMELHO);
    t.retangulo(12, 15, 16, 10, Paleta::CREME);
    const std::map<char, Cor> p = {{'R', Paleta::VERMELHO}, {'W', Paleta::BRANCO}};
    t.colar(MapaPixels::ler(R"(
.RR.RR.
RWRRRRR
RRRRRRR
.RRRRR.
..RRR..
...R...
)", p), 16, 17);
    // Goodies on the counter.
    t.disco(8, 24, 2, Paleta::OURO);
    t.disco(31, 24, 2, Paleta::MADEIRA_CLARA);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoObjetos::gota() {
    const std::map<char, Cor> p = {{'O', Paleta::CONTORNO}, {'A', Paleta::AGUA}, {'L', Paleta::AGUA_CLARA},
                                   {'D', Paleta::AGUA_ESCURA}, {'W', Paleta::BRANCO}};
    return MapaPixels::ler(R"(
....OO....
....OO....
...OLAO...
...OLAO...
..OLAAAO..
.OLWAAAAO.
.OLAAAADO.
OAAAAAADDO
OAAAAADDDO
.OAAADDDO.
..ODDDDO..
...OOOO...
)", p);
}

Tela DesenhoObjetos::cristal() {
    const std::map<char, Cor> p = {{'C', Cor::hex("#c070e0")}, {'c', Cor::hex("#e8b0ff")},
                                   {'d', Cor::hex("#7a3aa0")}, {'W', Paleta::BRANCO}};
    Tela t(14, 16);
    // The map fills columns 1 to 12 and rows 3 to 12. Its outline then spans rows 2 to 13, leaving
    // two blank rows above and below.
    t.colar(MapaPixels::ler(R"(
...cccccc...
..cWccccCC..
.cWccccCCCC.
cWccccCCCCCd
CCCCCCCCCCdd
.CCCCCCCCCd.
..CCCCCCCd..
...CCCCCd...
....CCCd....
.....Cd.....
)", p), 1, 3);
    t.contornar(Paleta::CONTORNO);
    return t;
}
