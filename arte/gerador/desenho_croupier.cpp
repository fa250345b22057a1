#include "desenho_croupier.hpp"

#include <cmath>

#include "paleta.hpp"

namespace {

constexpr float PI_F = 3.14159265f;

constexpr Cor PELE = Cor::hex("#d99a66");
constexpr Cor PELE_SOMBRA = Cor::hex("#a8744c");
constexpr Cor FELTRO = Cor::hex("#2f8a5a");
constexpr Cor COLETE = Cor::hex("#b0304a");
constexpr Cor COLETE_ESCURO = Cor::hex("#6a1a3a");
constexpr Cor PRETO = Cor::hex("#2a2030");
constexpr Cor SOMBRA = Cor::hex("#3a2454");
constexpr Cor SOMBRA_CLARA = Cor::hex("#6a4a94");

}  // namespace

Tela DesenhoCroupier::corpo() {
    // The dealer looms over the table: top hat, moustache, bow tie, red
    // waistcoat, white gloves spread wide; below the waist he melts into a
    // spinning roulette wheel, which is what keeps him up in the air.
    Tela t(CORPO_L, CORPO_A);
    const float cx = CORPO_L / 2.0f - 0.5f;
    // The roulette wheel he rides on.
    t.elipse(cx, 68.0f, 30.0f, 9.0f, Paleta::MADEIRA_ESCURA);
    t.elipse(cx, 66.5f, 27.0f, 7.5f, Paleta::MADEIRA);
    for (int i = 0; i < 18; ++i) {
        const float a = i * 2.0f * PI_F / 18.0f;
        const Cor c = i == 0 ? FELTRO : (i % 2 ? Paleta::VERMELHO : PRETO);
        t.disco(cx + std::cos(a) * 22.0f, 66.5f + std::sin(a) * 5.5f, 2.2f, c);
    }
    t.elipse(cx, 66.5f, 13.0f, 3.6f, Paleta::OURO);
    t.retangulo(static_cast<int>(cx) - 1, 61, 3, 5, Paleta::OURO);
    // Torso: black tailcoat over a red waistcoat and a white shirt front.
    t.poligono({{cx - 19, 34}, {cx + 19, 34}, {cx + 15, 62}, {cx - 15, 62}}, PRETO);
    t.poligono({{cx - 10, 34}, {cx + 10, 34}, {cx + 8, 60}, {cx - 8, 60}}, COLETE);
    t.poligono({{cx - 4, 34}, {cx + 4, 34}, {cx + 1, 50}, {cx - 1, 50}}, Paleta::CREME);
    t.retangulo(static_cast<int>(cx) - 9, 50, 19, 2, COLETE_ESCURO);
    for (int y : {42, 47, 55}) t.por(static_cast<int>(cx) + 5, y, Paleta::OURO);
    // Bow tie.
    t.poligono({{cx - 6, 32}, {cx, 35}, {cx - 6, 38}}, Paleta::VERMELHO);
    t.poligono({{cx + 7, 32}, {cx + 1, 35}, {cx + 7, 38}}, Paleta::VERMELHO);
    t.disco(cx + 0.5f, 35.0f, 1.4f, COLETE_ESCURO);
    // Arms spread over the table, white gloves with a chip and a rake.
    t.traco(cx - 17, 38, cx - 28, 48, 5.0f, PRETO);
    t.traco(cx + 17, 38, cx + 28, 48, 5.0f, PRETO);
    t.disco(cx - 29, 50, 4.0f, Paleta::CREME);
    t.disco(cx + 29, 50, 4.0f, Paleta::CREME);
    t.elipse(cx - 29, 44.5f, 3.5f, 1.6f, Paleta::VERMELHO);
    t.elipse(cx - 29, 43.0f, 3.5f, 1.6f, Paleta::OURO);
    t.traco(cx + 29, 50, cx + 31, 34, 1.2f, Paleta::MADEIRA_CLARA);
    t.retangulo(static_cast<int>(cx) + 27, 31, 7, 2, Paleta::MADEIRA_CLARA);
    // Head: a long face with slick hair, a thin moustache and a sly grin.
    t.elipse(cx + 0.5f, 24.0f, 8.5f, 9.5f, PELE);
    t.elipse(cx + 4.5f, 26.0f, 3.5f, 6.0f, PELE_SOMBRA);
    t.elipse(cx + 0.5f, 24.0f, 7.0f, 8.5f, PELE);
    t.retangulo(static_cast<int>(cx) - 5, 22, 3, 2, Paleta::CONTORNO);
    t.retangulo(static_cast<int>(cx) + 3, 22, 3, 2, Paleta::CONTORNO);
    t.por(static_cast<int>(cx) - 4, 22, Paleta::CREME);
    t.por(static_cast<int>(cx) + 4, 22, Paleta::CREME);
    t.traco(cx - 5, 28, cx + 6, 28, 1.0f, PRETO);
    t.traco(cx - 6, 29, cx - 3, 28, 1.0f, PRETO);
    t.traco(cx + 4, 28, cx + 7, 29, 1.0f, PRETO);
    t.traco(cx - 2, 31, cx + 3, 31, 1.0f, COLETE_ESCURO);
    // Top hat with a green band, tilted a little.
    t.retangulo(static_cast<int>(cx) - 11, 14, 23, 3, PRETO);
    t.poligono({{cx - 7, 1}, {cx + 8, 1}, {cx + 7, 14}, {cx - 7, 14}}, PRETO);
    t.retangulo(static_cast<int>(cx) - 7, 10, 15, 3, FELTRO);
    t.retangulo(static_cast<int>(cx) - 5, 2, 2, 8, Paleta::FERRO);
    // Squeezed into the lower rows, so the lamp of the middle pipe above him
    // stays clear of his hat.
    Tela baixo(CORPO_L, CORPO_A);
    const int topo = CORPO_A - ALTURA_DESENHO;
    for (int y = topo; y < CORPO_A; ++y)
        for (int x = 0; x < CORPO_L; ++x) baixo.por(x, y, t.pixel(x, (y - topo) * CORPO_A / ALTURA_DESENHO));
    baixo.contornar(Paleta::CONTORNO);
    return baixo;
}

Tela DesenhoCroupier::bolinha() {
    // An ivory roulette ball, its shine turning between the frames.
    Tela t(2 * BOLINHA, BOLINHA);
    for (int q = 0; q < 2; ++q) {
        const float cx = q * BOLINHA + BOLINHA / 2.0f;
        const float cy = BOLINHA / 2.0f;
        t.disco(cx, cy, 6.0f, Paleta::LILAS);
        t.disco(cx - 0.6f, cy - 0.6f, 5.0f, Paleta::CREME);
        const float a = q == 0 ? -2.3f : -0.8f;
        t.disco(cx + std::cos(a) * 2.5f, cy + std::sin(a) * 2.5f, 1.5f, Paleta::BRANCO);
        t.por(static_cast<int>(cx + std::cos(a + PI_F) * 3.0f), static_cast<int>(cy + std::sin(a + PI_F) * 3.0f),
              Paleta::OURO);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCroupier::sombra() {
    // A violet phantom in a dealer's hat, hovering on a wisp of smoke, its
    // eyes two gold chips; the wisp and the arms sway between the frames.
    Tela t(2 * SOMBRA_L, SOMBRA_A);
    for (int q = 0; q < 2; ++q) {
        const float cx = q * SOMBRA_L + SOMBRA_L / 2.0f - 0.5f;
        const float lado = q == 0 ? -1.5f : 1.5f;
        t.poligono({{cx - 6, 8}, {cx + 6, 8}, {cx + 5, 14}, {cx + lado + 2, 18}, {cx + lado - 2, 18}, {cx - 5, 14}},
                   SOMBRA.com_alfa(230));
        t.elipse(cx, 8.0f, 6.0f, 5.0f, SOMBRA);
        t.elipse(cx - 1.0f, 7.0f, 4.0f, 3.0f, SOMBRA_CLARA);
        t.traco(cx - 5, 11, cx - 8, 9 + lado, 1.5f, SOMBRA);
        t.traco(cx + 5, 11, cx + 8, 9 - lado, 1.5f, SOMBRA);
        t.retangulo(static_cast<int>(cx) - 5, 4, 11, 1, SOMBRA);
        t.retangulo(static_cast<int>(cx) - 3, 1, 7, 3, SOMBRA);
        t.por(static_cast<int>(cx) - 2, 8, Paleta::OURO);
        t.por(static_cast<int>(cx) + 2, 8, Paleta::OURO);
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoCroupier::cano(bool aceso) {
    // A brass pipe from the casino ceiling ending in a lamp-like nozzle whose
    // mouth sits at the centre of the picture. Lit, its ring of bulbs glows red.
    Tela t(CANO_L, CANO_A);
    t.retangulo(8, 1, 8, 5, Paleta::OURO);
    t.retangulo(9, 1, 2, 5, Paleta::LUZ);
    t.retangulo(14, 1, 2, 5, Cor::hex("#a87a2a"));
    t.retangulo(5, 2, 14, 2, Cor::hex("#a87a2a"));
    t.poligono({{7, 6}, {17, 6}, {21, 9}, {3, 9}}, Paleta::OURO);
    t.retangulo(3, 9, 18, 2, Cor::hex("#a87a2a"));
    const Cor bulbo = aceso ? Paleta::VERMELHO : Paleta::FERRO_ESCURO;
    const Cor brilho = aceso ? Paleta::LUZ : Paleta::FERRO;
    for (int x = 4; x <= 19; x += 3) {
        t.retangulo(x, 11, 2, 2, bulbo);
        t.por(x, 11, brilho);
    }
    if (aceso) {
        // The glow spills under the mouth.
        t.elipse(11.5f, 13.6f, 8.0f, 1.2f, Paleta::MAGMA_CLARO.com_alfa(150));
    }
    t.contornar(Paleta::CONTORNO);
    return t;
}
