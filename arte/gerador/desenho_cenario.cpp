#include "desenho_cenario.hpp"

#include <map>

#include "letreiro.hpp"
#include "mapa_pixels.hpp"
#include "paleta.hpp"

namespace {

const Cor PELE = Cor::hex("#f2c8a0");
const Cor PELE_SOMBRA = Cor::hex("#d09a7a");
const Cor PELE_MORENA = Cor::hex("#b07a52");
const Cor PELE_MORENA_SOMBRA = Cor::hex("#8a5a3e");
const Cor CABELO_BRANCO = Cor::hex("#e8e4ee");
const Cor CABELO_GRISALHO = Cor::hex("#a9a4b4");
const Cor CABELO_ESCURO = Cor::hex("#3a2630");
const Cor PALHA = Cor::hex("#e0c070");
const Cor PALHA_ESCURA = Cor::hex("#b08a40");
const Cor PRETO = Cor::hex("#2a2234");
const Cor PRETO_LUZ = Cor::hex("#4a4058");

// One standing townsperson seen from the front, feet on the bottom row above
// the outline. Filled in by the characters below.
struct Pessoa {
    int cx = 12;  // the middle column
    Cor pele = PELE, pele_sombra = PELE_SOMBRA;
    Cor cabelo = CABELO_ESCURO;
    Cor camisa = Paleta::CREME, camisa_sombra = Paleta::LILAS;
    Cor calca = Paleta::MADEIRA, calca_sombra = Paleta::MADEIRA_ESCURA;
    Cor sapato = Paleta::MADEIRA_ESCURA;
    bool saia = false;
    int meia_largura = 5;  // of the torso
};

// Head 8 wide from y 5 to 13, torso from 14 to 29, legs down to 42.
void desenhar_pessoa(Tela& t, const Pessoa& p) {
    const int cx = p.cx, w = p.meia_largura;
    // Legs or skirt.
    if (p.saia) {
        t.poligono({{float(cx - w), 27}, {float(cx + w), 27}, {float(cx + w + 2), 38}, {float(cx - w - 2), 38}},
                   p.calca);
        t.retangulo(cx - w - 2, 37, 2 * w + 4, 1, p.calca_sombra);
        t.retangulo(cx - 3, 38, 2, 3, p.pele_sombra);
        t.retangulo(cx + 1, 38, 2, 3, p.pele_sombra);
    } else {
        t.retangulo(cx - 4, 28, 4, 13, p.calca);
        t.retangulo(cx, 28, 4, 13, p.calca_sombra);
        t.retangulo(cx - 1, 30, 1, 11, p.calca_sombra);
    }
    t.retangulo(cx - 5, 41, 4, 2, p.sapato);
    t.retangulo(cx + 1, 41, 4, 2, p.sapato);
    // Torso and arms.
    t.retangulo(cx - w, 14, 2 * w, 15, p.camisa);
    t.retangulo(cx + w - 2, 14, 2, 15, p.camisa_sombra);
    t.retangulo(cx - w - 2, 15, 2, 11, p.camisa);
    t.retangulo(cx + w, 15, 2, 11, p.camisa_sombra);
    t.retangulo(cx - w - 2, 26, 2, 2, p.pele);
    t.retangulo(cx + w, 26, 2, 2, p.pele_sombra);
    // Neck and head.
    t.retangulo(cx - 1, 12, 3, 2, p.pele_sombra);
    t.elipse(cx + 0.5f, 9.0f, 4.5f, 4.5f, p.pele);
    t.retangulo(cx + 3, 8, 1, 3, p.pele_sombra);
    // Hair round the top and back of the head.
    t.elipse(cx + 0.5f, 5.5f, 4.5f, 2.0f, p.cabelo);
    t.retangulo(cx - 4, 5, 1, 5, p.cabelo);
    t.retangulo(cx + 4, 5, 1, 3, p.cabelo);
    // Eyes and cheeks.
    t.retangulo(cx - 2, 8, 1, 2, Paleta::CONTORNO);
    t.retangulo(cx + 2, 8, 1, 2, Paleta::CONTORNO);
    t.por(cx - 3, 11, Cor::hex("#f08a8a"));
    t.por(cx + 3, 11, Cor::hex("#f08a8a"));
}

}  // namespace

Tela DesenhoCenario::rocha() {
    // A boulder of grey-brown stone with cracks: a mount could ram it.
    Tela t(16, 16);
    const Cor luz = Cor::hex("#b8a890"), meio = Cor::hex("#8a7a68"), sombra = Cor::hex("#5e5048");
    t.retangulo(1, 2, 14, 13, meio);
    t.retangulo(2, 1, 12, 1, meio);
    t.retangulo(2, 2, 8, 4, luz);
    t.retangulo(2, 6, 3, 3, luz);
    t.retangulo(1, 12, 14, 3, sombra);
    t.retangulo(12, 3, 3, 11, sombra);
    // Cracks.
    t.linha(6, 3, 8, 7, Paleta::CONTORNO);
    t.linha(8, 7, 7, 11, Paleta::CONTORNO);
    t.linha(8, 7, 11, 9, Paleta::CONTORNO);
    t.linha(3, 10, 5, 12, sombra);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::parede_ferro() {
    // A column of riveted iron plates, streaked with rust.
    Tela t(16, 64);
    t.retangulo(1, 1, 14, 62, Paleta::FERRO);
    for (int y = 1; y < 63; y += 16) {
        t.retangulo(1, y, 14, 1, Paleta::FERRO_CLARO);
        t.retangulo(1, y + 14, 14, 1, Paleta::FERRO_ESCURO);
        t.retangulo(1, y, 1, 15, Paleta::FERRO_CLARO);
        t.retangulo(14, y, 1, 15, Paleta::FERRO_ESCURO);
        for (int rx : {3, 12}) {
            t.por(rx, y + 2, Paleta::FERRO_CLARO);
            t.por(rx, y + 12, Paleta::FERRO_CLARO);
        }
    }
    // Rust streaks running down from the rivets.
    t.retangulo(4, 20, 1, 6, Paleta::FERRUGEM);
    t.retangulo(9, 36, 2, 8, Paleta::FERRUGEM);
    t.retangulo(6, 52, 1, 5, Paleta::FERRUGEM);
    t.retangulo(11, 5, 1, 4, Paleta::FERRUGEM);
    // Leave the rim free for the outline.
    for (int y = 0; y < 64; ++y) t.por(0, y, Cor{}), t.por(15, y, Cor{});
    for (int x = 0; x < 16; ++x) t.por(x, 0, Cor{}), t.por(x, 63, Cor{});
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::pilha_lanterna() {
    // A lantern battery; the second frame shines.
    Tela t(24, 12);
    for (int q = 0; q < 2; ++q) {
        const int x = q * 12;
        t.retangulo(x + 3, 3, 6, 8, Paleta::VERMELHO);
        t.retangulo(x + 3, 3, 2, 8, Paleta::ROSA);
        t.retangulo(x + 3, 7, 6, 2, Paleta::OURO);
        t.retangulo(x + 5, 1, 2, 2, Paleta::FERRO_CLARO);
        if (q == 1) {
            t.por(x + 1, 2, Paleta::LUZ);
            t.por(x + 10, 1, Paleta::LUZ);
            t.por(x + 10, 9, Paleta::LUZ);
        }
    }
    // Outline each frame on its own so no pixel touches the frame's edge.
    Tela a = t.recorte(0, 0, 12, 12), b = t.recorte(12, 0, 12, 12);
    a.contornar(Paleta::CONTORNO);
    b.contornar(Paleta::CONTORNO);
    Tela r(24, 12);
    r.colar(a, 0, 0);
    r.colar(b, 12, 0);
    return r;
}

Tela DesenhoCenario::seu_bernardes() {
    // An old gardener of the spa: straw hat, white moustache, braces.
    Tela t(LARGURA_PESSOA, ALTURA_PESSOA);
    Pessoa p;
    p.cabelo = CABELO_BRANCO;
    p.camisa = Paleta::CREME;
    p.camisa_sombra = Paleta::PEDRA_CLARA;
    p.calca = Paleta::TERRA;
    p.calca_sombra = Paleta::TERRA_ESCURA;
    desenhar_pessoa(t, p);
    t.retangulo(9, 14, 1, 14, Paleta::TERRA_ESCURA);  // braces
    t.retangulo(15, 14, 1, 14, Paleta::TERRA_ESCURA);
    t.retangulo(10, 11, 5, 1, CABELO_BRANCO);         // moustache
    t.retangulo(5, 4, 15, 2, PALHA);                   // hat brim
    t.retangulo(8, 1, 9, 3, PALHA);
    t.retangulo(8, 3, 9, 1, PALHA_ESCURA);
    t.retangulo(4, 16, 1, 26, Paleta::MADEIRA);        // walking stick
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::dona_rosa() {
    // The rose seller: grey bun, pink dress, apron, a rose in her hand.
    Tela t(LARGURA_PESSOA, ALTURA_PESSOA);
    Pessoa p;
    p.cabelo = CABELO_GRISALHO;
    p.camisa = Paleta::ROSA;
    p.camisa_sombra = Cor::hex("#c87890");
    p.calca = Paleta::ROSA;
    p.calca_sombra = Cor::hex("#c87890");
    p.sapato = Paleta::CONTORNO;
    p.saia = true;
    desenhar_pessoa(t, p);
    t.elipse(12.5f, 3.0f, 3.0f, 2.0f, CABELO_GRISALHO);  // the bun
    t.retangulo(9, 20, 7, 15, Paleta::CREME);     // apron
    t.retangulo(9, 20, 7, 1, Paleta::LILAS);
    t.disco(20.0f, 24.0f, 1.8f, Paleta::VERMELHO);  // the rose, held up
    t.retangulo(20, 25, 1, 3, Paleta::FOLHA);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::vendedor_doce() {
    // The sweets seller: white cap and apron, a tray of fudge.
    Tela t(LARGURA_PESSOA, ALTURA_PESSOA);
    Pessoa p;
    p.pele = PELE_MORENA;
    p.pele_sombra = PELE_MORENA_SOMBRA;
    p.camisa = Paleta::AGUA_ESCURA;
    p.camisa_sombra = Cor::hex("#1e5074");
    p.calca = Paleta::FERRO_ESCURO;
    p.calca_sombra = PRETO;
    desenhar_pessoa(t, p);
    t.retangulo(8, 3, 9, 3, Paleta::BRANCO);  // cap
    t.retangulo(8, 5, 11, 1, Paleta::CREME);
    t.retangulo(9, 17, 7, 14, Paleta::BRANCO);  // apron
    t.retangulo(4, 22, 17, 2, Paleta::MADEIRA);  // the tray
    for (int x = 5; x < 20; x += 3) t.retangulo(x, 20, 2, 2, Paleta::MADEIRA_CLARA);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::vendedor_pastel() {
    // The pastry seller: red cap, striped shirt, a golden pastel.
    Tela t(LARGURA_PESSOA, ALTURA_PESSOA);
    Pessoa p;
    p.cabelo = CABELO_ESCURO;
    p.camisa = Paleta::CREME;
    p.camisa_sombra = Paleta::LILAS;
    p.calca = Paleta::AGUA_ESCURA;
    p.calca_sombra = Cor::hex("#1e5074");
    desenhar_pessoa(t, p);
    for (int y = 16; y < 29; y += 3) t.retangulo(7, y, 11, 1, Paleta::VERMELHO);  // stripes
    t.retangulo(7, 3, 11, 3, Paleta::VERMELHO);                                 // cap
    t.retangulo(15, 5, 5, 1, Paleta::VERMELHO);
    t.elipse(4.0f, 25.0f, 3.0f, 2.0f, Paleta::OURO);  // the pastel
    t.retangulo(2, 26, 5, 1, Paleta::MADEIRA_CLARA);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::barao_crisolito() {
    // The baron: stout, top hat, tailcoat, a great moustache, gold chain
    // and a cane.
    Tela t(LARGURA_BARAO, ALTURA_PESSOA);
    Pessoa p;
    p.cx = 24;
    p.meia_largura = 8;
    p.cabelo = CABELO_GRISALHO;
    p.camisa = PRETO;
    p.camisa_sombra = PRETO_LUZ;
    p.calca = PRETO_LUZ;
    p.calca_sombra = PRETO;
    p.sapato = PRETO;
    desenhar_pessoa(t, p);
    t.elipse(24.5f, 23.0f, 9.0f, 6.0f, PRETO);       // the belly under the coat
    t.retangulo(22, 14, 5, 12, Paleta::BRANCO);      // shirt front
    t.retangulo(24, 15, 1, 10, Paleta::VERMELHO);    // tie
    t.linha(18, 23, 23, 25, Paleta::OURO);           // watch chain
    t.retangulo(19, 11, 12, 1, CABELO_GRISALHO);     // moustache
    t.retangulo(18, 10, 2, 1, CABELO_GRISALHO);
    t.retangulo(29, 10, 2, 1, CABELO_GRISALHO);
    t.retangulo(25, 7, 3, 1, Paleta::OURO);          // monocle round the right eye
    t.retangulo(25, 10, 3, 1, Paleta::OURO);
    t.retangulo(28, 8, 1, 2, Paleta::OURO);
    t.retangulo(17, 4, 15, 1, PRETO);                // top hat
    t.retangulo(20, 1, 9, 3, PRETO);
    t.retangulo(20, 3, 9, 1, Paleta::VERMELHO);
    t.retangulo(36, 20, 1, 22, Paleta::MADEIRA_ESCURA);  // cane
    t.disco(36.5f, 20.0f, 1.5f, Paleta::OURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCenario::anuncie_aqui() {
    // The advertising space for rent: bright, plain, readable when small.
    Tela t(LARGURA_ANUNCIO, ALTURA_ANUNCIO);
    t.retangulo(0, 0, LARGURA_ANUNCIO, ALTURA_ANUNCIO, Paleta::NOITE);
    t.retangulo(4, 4, LARGURA_ANUNCIO - 8, 2, Paleta::OURO);
    t.retangulo(4, ALTURA_ANUNCIO - 6, LARGURA_ANUNCIO - 8, 2, Paleta::OURO);
    t.retangulo(4, 4, 2, ALTURA_ANUNCIO - 8, Paleta::OURO);
    t.retangulo(LARGURA_ANUNCIO - 6, 4, 2, ALTURA_ANUNCIO - 8, Paleta::OURO);
    const int escala = 4;
    const char* l1 = "ANUNCIE";
    const char* l2 = "AQUI";
    Letreiro::escrever(t, (LARGURA_ANUNCIO - Letreiro::largura(l1, escala)) / 2, 14, l1, Paleta::OURO, escala);
    Letreiro::escrever(t, (LARGURA_ANUNCIO - Letreiro::largura(l2, escala)) / 2, 40, l2, Paleta::CREME, escala);
    return t;
}
