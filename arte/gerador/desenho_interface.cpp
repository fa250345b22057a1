/*
 * Paints the HUD icons and the title plaque in code and returns each as a new Tela. The icons are
 * character maps read through one shared palette: the drop and the bottle carry their rim in the
 * map as O, while hearts and crystals get theirs from a helper. The plaque is built up from back
 * to front and reuses the drop icon.
 */
#include "desenho_interface.hpp"

#include <map>

#include "mapa_pixels.hpp"
#include "paleta.hpp"

namespace {

// Keys are case-sensitive, so V and v are two colours. The dot that pads the maps has no entry.
const std::map<char, Cor> PALETA = {
    {'O', Paleta::CONTORNO},         {'A', Paleta::AGUA},           {'L', Paleta::AGUA_CLARA},
    {'D', Paleta::AGUA_ESCURA},      {'W', Paleta::CREME},          {'Y', Paleta::OURO},
    {'G', Cor::hex("#cfe9ef")},      {'g', Cor::hex("#9cc8d4")},    {'R', Paleta::VERMELHO},
    {'r', Cor::hex("#9a2038")},      {'V', Cor::hex("#4a3375")},    {'v', Cor::hex("#6a5395")},
    {'C', Cor::hex("#c070e0")},      {'c', Cor::hex("#e8b0ff")},    {'d', Cor::hex("#7a3aa0")},
    {'E', Cor::hex("#3a2a50")},      {'e', Cor::hex("#5a4a70")},
};

// A shape without its rim, placed one pixel in and outlined.
Tela contornada(const char* mapa, int largura, int altura) {
    // A map 10 wide pasted at (1, 1) fills columns 1 to 10 of 12, which leaves columns 0 and 11
    // free for the outline drawn after it.
    Tela t(largura, altura);
    t.colar(MapaPixels::ler(mapa, PALETA), 1, 1);
    t.contornar(Paleta::CONTORNO);
    return t;
}

}  // namespace

Tela DesenhoInterface::gota() {
    return MapaPixels::ler(R"(
...OO...
..OLAO..
..OLAO..
.OLAAAO.
OALAAADO
OAAAADDO
.OADDDO.
..OOOO..
)", PALETA);
}

Tela DesenhoInterface::garrafa() {
    return MapaPixels::ler(R"(
....OOOO....
....OYYO....
....OOOO....
....OGGO....
...OGGGGO...
..OGGGGGGO..
.OGWGGGGGgO.
.OGWGGGGGgO.
.OGWGGGGGgO.
.OGWGGGGGgO.
.OGGGGGGGgO.
.OGGGGGGGgO.
.OGGGGGGGgO.
.OGGGGGGGgO.
..OgggggggO.
...OOOOOOO..
)", PALETA);
}

Tela DesenhoInterface::coracao(bool cheio) {
    if (cheio)
        return contornada(R"(
.RRR..RRR.
RWRRRRRRRR
RWRRRRRRRR
RRRRRRRRRr
RRRRRRRRRr
.RRRRRRRr.
..RRRRRr..
...RRRr...
....Rr....
)", 12, 12);
    // Same silhouette as the full heart, so switching between them changes only the colours.
    return contornada(R"(
.vvv..vvv.
vVVVvvVVVv
vVVVVVVVVv
vVVVVVVVVv
vVVVVVVVVv
.vVVVVVVv.
..vVVVVv..
...vVVv...
....vv....
)", 12, 12);
}

Tela DesenhoInterface::cristal(bool pego) {
    if (pego)
        return contornada(R"(
..cccccc..
.cWccccCC.
cWccccCCCC
CCCCCCCCCd
.CCCCCCCd.
..CCCCCd..
...CCCd...
....Cd....
)", 12, 12);
    return contornada(R"(
..eeeeee..
.eEEEEEEe.
eEEEEEEEEe
eEEEEEEEEe
.eEEEEEEe.
..eEEEEe..
...eEEe...
....ee....
)", 12, 12);
}

Tela DesenhoInterface::banner() {
    const int L = LARGURA_BANNER, A = ALTURA_BANNER;
    Tela t(L, A);
    // A plaque with cut corners: dark fill, gold frame, a steam band along the bottom.
    t.retangulo(2, 0, L - 4, A, Paleta::CONTORNO);
    // With the other two rectangles, rows 0, 1 and 2 start at x = 2, 1 and 0, which steps the
    // corners.
    t.retangulo(0, 2, L, A - 4, Paleta::CONTORNO);
    t.retangulo(1, 1, L - 2, A - 2, Paleta::CONTORNO);
    t.degrade(3, 3, L - 6, A - 6, Cor::hex("#3a2458"), Cor::hex("#24163a"));
    for (int x = 2; x < L - 2; ++x) {
        t.por(x, 2, Paleta::OURO);
        t.por(x, A - 3, Paleta::OURO);
    }
    for (int y = 2; y < A - 2; ++y) {
        t.por(2, y, Paleta::OURO);
        t.por(L - 3, y, Paleta::OURO);
    }
    // Gold rivets in the corners and a thin inner line.
    for (int x : {5, L - 6})
        for (int y : {5, A - 6}) t.por(x, y, Paleta::LUZ);
    for (int x = 8; x < L - 8; ++x) {
        t.por(x, 5, Paleta::OURO.com_alfa(110));
        t.por(x, A - 6, Paleta::OURO.com_alfa(110));
    }
    // Drops on both sides of the title.
    Tela g = gota();
    t.colar(g, 8, A / 2 - 6);
    // The 16 is an 8-pixel margin plus the drop's own width: columns 140 to 147 mirror 8 to 15.
    t.colar(g, L - 16, A / 2 - 6);
    return t;
}
