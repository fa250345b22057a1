#include "desenho_chefes.hpp"

#include <cmath>

#include "paleta.hpp"

namespace {

constexpr float PI_F = 3.14159265f;

// A hand wheel: rim, spokes and hub, turned by `giro` radians.
void roda(Tela& t, float cx, float cy, float raio, float giro, Cor aro, Cor centro) {
    t.disco(cx, cy, raio, aro);
    // Hollow it out inside the rim.
    const float dentro = raio - 1.5f;
    for (int y = static_cast<int>(cy - dentro); y <= static_cast<int>(cy + dentro) + 1; ++y)
        for (int x = static_cast<int>(cx - dentro); x <= static_cast<int>(cx + dentro) + 1; ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) < dentro) t.por(x, y, Paleta::TRANSPARENTE);
    for (int i = 0; i < 4; ++i) {
        const float a = giro + i * PI_F / 2.0f;
        t.traco(cx, cy, cx + std::cos(a) * (raio - 1.0f), cy + std::sin(a) * (raio - 1.0f), 1.0f, aro);
    }
    t.disco(cx, cy, 1.5f, centro);
}

}  // namespace

Tela DesenhoChefes::cano() {
    // A thick iron pipe coming down from a ceiling flange, ending in a flared
    // mouth at the bottom. It is drawn long enough to reach the ceiling from
    // the standard pipe's mouth; a tall pipe's shaft runs on out of sight.
    Tela t(CANO_L, CANO_A);
    const int o = CANO_A - 24;  // the top of the collared end piece
    t.retangulo(7, 4, 10, o + 14, Paleta::FERRO);
    t.retangulo(8, 4, 2, o + 14, Paleta::FERRO_CLARO);
    t.retangulo(15, 4, 2, o + 14, Paleta::FERRO_ESCURO);
    // The flange bolted to the ceiling.
    t.retangulo(3, 1, 18, 3, Paleta::FERRO_ESCURO);
    t.por(5, 2, Paleta::FERRO_CLARO);
    t.por(18, 2, Paleta::FERRO_CLARO);
    // Joints along the shaft.
    for (int y = o - 24; y > 8; y -= 28) t.retangulo(6, y, 12, 2, Paleta::FERRO_ESCURO);
    // Two bolted collars.
    for (int y : {o + 4, o + 12}) {
        t.retangulo(5, y, 14, 3, Paleta::FERRO_ESCURO);
        t.por(7, y + 1, Paleta::FERRO_CLARO);
        t.por(16, y + 1, Paleta::FERRO_CLARO);
    }
    // The mouth, a rusty flare.
    t.poligono({{6, o + 18.0f}, {18, o + 18.0f}, {21, o + 22.0f}, {3, o + 22.0f}}, Paleta::FERRUGEM);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoChefes::valvula(bool aberta) {
    // A wheel valve on a short stem; turned, the wheel is green and rotated.
    Tela t(VALVULA_L, VALVULA_A);
    t.retangulo(7, 7, 2, 3, Paleta::FERRO_ESCURO);
    t.retangulo(4, 9, 8, 2, Paleta::FERRO);
    const Cor aro = aberta ? Paleta::FOLHA_CLARA : Paleta::VERMELHO;
    roda(t, 7.5f, 5.5f, 4.5f, aberta ? PI_F / 4.0f : 0.0f, aro, Paleta::OURO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoChefes::bolha() {
    // A flattened steam bubble, firm enough to stand on.
    Tela t(BOLHA_L, BOLHA_A);
    t.elipse(9.5f, 4.0f, 8.5f, 2.9f, Paleta::AGUA_CLARA.com_alfa(200));
    t.elipse(9.5f, 4.3f, 6.5f, 1.6f, Paleta::VAPOR.com_alfa(160));
    t.por(5, 3, Paleta::BRANCO);
    t.por(6, 3, Paleta::BRANCO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoChefes::registro_principal() {
    // The main valve: a big golden wheel on a pipe joint.
    Tela t(REGISTRO_L, REGISTRO_A);
    t.retangulo(1, 11, 30, 4, Paleta::FERRO);
    t.retangulo(1, 11, 30, 1, Paleta::FERRO_CLARO);
    t.retangulo(13, 8, 6, 4, Paleta::FERRO_ESCURO);
    roda(t, 15.5f, 7.0f, 5.5f, PI_F / 8.0f, Paleta::OURO, Paleta::VERMELHO);
    t.contornar(Paleta::CONTORNO);
    return t;
}

Tela DesenhoChefes::correnteza_nevoa() {
    // Soft rising wisps; rows wrap around so the picture tiles upward.
    Tela t(NEVOA_L, NEVOA_A);
    for (int y = 0; y < NEVOA_A; ++y) {
        for (int x = 0; x < NEVOA_L; ++x) {
            const float fy = 2.0f * PI_F * y / NEVOA_A;
            const float onda = std::sin(fy * 2.0f + x * 0.35f) + std::sin(fy + x * 0.13f + 1.0f);
            const float borda = std::sin(PI_F * (x + 0.5f) / NEVOA_L);  // fades at the sides
            const float a = std::max(0.0f, onda * 0.5f + 0.3f) * borda;
            if (a > 0.05f) t.por(x, y, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(std::min(1.0f, a) * 110.0f)));
        }
    }
    return t;
}
