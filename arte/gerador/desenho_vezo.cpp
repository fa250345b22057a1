/*
 * Draws the character sheet from stick-figure poses. poses() holds one list of key points per
 * animation, celula() turns one pose into a finished cell, and folha() places the cells in a grid
 * with one row per animation. garrafa() walks the same poses and takes the bottle's place from
 * interior_de(), as celula() does, so its water lands on the drawn bottle. The names and frame
 * counts in animacoes() are kept apart from the poses, so both lists must change together.
 * vapor_fx() stands alone and uses no pose.
 */
#include "desenho_vezo.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "mapa_pixels.hpp"
#include "paleta.hpp"

namespace {

constexpr int C = DesenhoVezo::CELULA;

const Cor CABELO = Cor::hex("#6a2e3e");
const Cor CABELO_LUZ = Cor::hex("#a04a52");
const Cor PELE = Cor::hex("#f2c8a0");
const Cor PELE_SOMBRA = Cor::hex("#d09a7a");
const Cor BOCHECHA = Cor::hex("#f08a8a");
const Cor OLHO = Cor::hex("#1a1024");
const Cor CAMISA = Cor::hex("#f2d959");
const Cor CAMISA_SOMBRA = Cor::hex("#c8a83a");
const Cor SAIA = Cor::hex("#2a6f9a");
const Cor SAIA_LUZ = Cor::hex("#4fb0cf");
const Cor PERNA = Cor::hex("#f2c8a0");
const Cor PERNA_TRAS = Cor::hex("#d09a7a");
const Cor BOTA = Cor::hex("#8c5a36");
const Cor BOTA_TRAS = Cor::hex("#5a3826");
const Cor VIDRO = Cor::hex("#d8f0f4");
const Cor VIDRO_BORDA = Cor::hex("#8ab8c8");
const Cor TAMPA = Cor::hex("#f2d959");
const Cor ALCA = Cor::hex("#8c5a36");

// Ten columns by eleven rows. The letters are resolved by PALETA in celula(), so a new letter
// needs an entry there or MapaPixels::ler reports it and leaves the pixel transparent.
const char* CABECA = R"(
...HHHHH..
..HHHhhHH.
.HHHHHhHHH
.HHHHHHHHH
HHHHSSHSSH
HHHSSSSESS
HHHSSSSESS
.HHSSSSSSS
.HHSBSSSSS
..HSSSSSS.
...SSSSS..
)";

// Same size and outline as CABECA, so the two can be swapped in place. The two-pixel upright eye
// becomes three pixels in a "<" shape, in columns 8, 7 and 8.
const char* CABECA_DOR = R"(
...HHHHH..
..HHHhhHH.
.HHHHHhHHH
.HHHHHHHHH
HHHHSSHSSH
HHHSSSSSES
HHHSSSSESS
.HHSSSSSES
.HHSBSSSSS
..HSSSSSS.
...SSSSS..
)";

// Pasted before the head in celula(), so the head covers whatever part of it overlaps.
const char* RABO = R"(
.HH
HHH
HHh
.HH
..H
)";

// A position in cell pixels, with y growing downwards. Fractions are kept here and rounded where
// whole-pixel blocks are drawn.
struct Ponto {
    float x, y;
};

// One frame: where her hip, feet, shoulder and hands are (facing right).
struct Pose {
    // The defaults are the standing pose, so a frame sets only what differs. A foot at y = 46 has
    // its sole on row 46, which leaves row 47 of the cell for the outline.
    Ponto quadril{24, 36};
    Ponto pe_tras{22, 46};
    Ponto pe_frente{26, 46};
    Ponto ombro{24, 26};
    Ponto mao_tras{22, 35};
    Ponto mao_frente{27, 35};
    // Positive values move the ponytail back and up, negative ones forward and down: 4 gives 2 px
    // left and 2 px up in celula().
    float rabo = 0;  // ponytail swing, px
    bool dor = false;
};

// Lowers shoulder and hands by respira px while hip and feet stay put. Head and bottle follow
// because celula() places them from the shoulder.
Pose em_pe(float respira = 0) {
    Pose p;
    p.ombro.y += respira;
    p.mao_tras.y += respira;
    p.mao_frente.y += respira;
    return p;
}

// Row r here is entry r of animacoes(), and its number of poses must equal that entry's quadros.
// Both the sheet and the water overlay use this order as their row order.
std::vector<std::vector<Pose>> poses() {
    std::vector<std::vector<Pose>> a;
    // 0 idle: breathing.
    a.push_back({em_pe(0), em_pe(0), em_pe(1), em_pe(1)});
    // 1 walk.
    {
        std::vector<Pose> v;
        // Offset of the front foot from column 24; the back foot takes the opposite offset. In
        // frame 0 the front foot is at 20 and the back one at 28, and in frame 3 they have changed
        // places.
        const float passo[6] = {-4, -2, 1, 4, 2, -1};
        for (int i = 0; i < 6; ++i) {
            Pose p;
            float s = passo[i];
            p.pe_frente = {24 + s, 46 - (s < 0 && i >= 4 ? 2.0f : 0.0f)};
            p.pe_tras = {24 - s, 46 - (i == 1 || i == 2 ? 2.0f : 0.0f)};
            // Frame 4 has s = 2, which the s < 0 test above leaves at 46, so both frames of the
            // front foot's lift are set to 44 here. The back foot has its lift in frames 1 and 2.
            if (i == 4 || i == 5) p.pe_frente.y = 44;
            // Arms swing against the legs: with s = 4 the front foot is at 28 and the front hand
            // at 21.8.
            p.mao_frente = {25 - s * 0.8f, 35};
            p.mao_tras = {23 + s * 0.8f, 35};
            // The body rises 1 px in one frame of each foot's lift; hip and shoulder move together
            // so the torso keeps its length.
            float bob = (i == 1 || i == 4) ? -1.0f : 0.0f;
            p.quadril.y += bob;
            p.ombro.y += bob;
            p.rabo = -s * 0.3f;
            v.push_back(p);
        }
        a.push_back(v);
    }
    // 2 run: leaning forward, long strides.
    {
        std::vector<Pose> v;
        for (int i = 0; i < 8; ++i) {
            // One full turn over eight frames: the sine gives the stride and the cosine the lift
            // of the feet.
            float f = std::sin(i * 2 * 3.14159265f / 8);
            float g = std::cos(i * 2 * 3.14159265f / 8);
            Pose p;
            // In frames 0 and 4 the feet pass each other under the hip, and the body sits 1 px
            // lower.
            p.quadril = {24, 35 + (i % 4 == 0 ? 1.0f : 0.0f)};
            p.ombro = {26, 25 + (i % 4 == 0 ? 1.0f : 0.0f)};
            // The front foot lifts while g is positive and the back foot while it is negative, so
            // they never lift together. Frame 1 has f and g near 0.707: the front foot is at about
            // (28.9, 43.9) and the back foot at (19.1, 46).
            p.pe_frente = {24 + 7 * f, 46 - std::max(0.0f, g) * 3};
            p.pe_tras = {24 - 7 * f, 46 - std::max(0.0f, -g) * 3};
            // One foot is always on the ground.
            if (p.pe_frente.y < 46 && p.pe_tras.y < 46) p.pe_tras.y = 46;
            if (p.pe_frente.y < 46 && p.pe_tras.y < 46) p.pe_frente.y = 46;
            p.mao_frente = {27 - 6 * f, 33};
            p.mao_tras = {25 + 6 * f, 33};
            p.rabo = -3;
            v.push_back(p);
        }
        a.push_back(v);
    }
    // 3 jump: push off, rise, tuck.
    {
        Pose p1;
        p1.quadril = {24, 37};
        p1.ombro = {25, 27};
        p1.mao_tras = {20, 31};
        p1.mao_frente = {29, 31};
        Pose p2;
        p2.quadril = {24, 34};
        p2.ombro = {24, 24};
        p2.pe_tras = {23, 44};
        p2.pe_frente = {25, 45};
        p2.mao_tras = {21, 17};
        p2.mao_frente = {28, 17};
        p2.rabo = 2;
        // Copied from p2, so hip, shoulder and ponytail hold still while only the limbs move.
        Pose p3 = p2;
        p3.pe_tras = {21, 42};
        p3.pe_frente = {27, 43};
        p3.mao_tras = {19, 20};
        p3.mao_frente = {30, 20};
        a.push_back({p1, p2, p3});
    }
    // 4 fall: arms up, legs dangling.
    {
        Pose p1;
        p1.quadril = {24, 35};
        p1.ombro = {24, 25};
        p1.pe_tras = {22, 45};
        p1.pe_frente = {27, 44};
        p1.mao_tras = {18, 19};
        p1.mao_frente = {31, 18};
        p1.rabo = 3;
        Pose p2 = p1;
        p2.pe_tras = {21, 44};
        p2.pe_frente = {26, 45};
        p2.mao_tras = {18, 18};
        p2.mao_frente = {31, 19};
        a.push_back({p1, p2});
    }
    // 5 land: squash.
    {
        Pose p1;
        p1.quadril = {24, 40};
        p1.ombro = {25, 30};
        p1.pe_tras = {19, 46};
        p1.pe_frente = {29, 46};
        p1.mao_tras = {17, 36};
        p1.mao_frente = {32, 36};
        p1.rabo = 2;
        Pose p2;
        p2.quadril = {24, 38};
        p2.ombro = {24, 28};
        p2.pe_tras = {21, 46};
        p2.pe_frente = {27, 46};
        p2.mao_tras = {20, 37};
        p2.mao_frente = {29, 37};
        a.push_back({p1, p2});
    }
    // 6 vapor: thrown up by the steam, arms and legs spread.
    {
        std::vector<Pose> v;
        for (int i = 0; i < 5; ++i) {
            Pose p;
            // Hip, shoulder and feet are 1 px higher in the first two frames. The feet stay at 43
            // or 44, above the sole row, so she reads as airborne within the cell.
            float lift = (i < 2 ? 1.0f : 0.0f);
            p.quadril = {24, 35 - lift};
            p.ombro = {24, 25 - lift};
            p.pe_tras = {21.0f - static_cast<float>(i % 2), 44 - lift};
            p.pe_frente = {27.0f + static_cast<float>(i % 2), 44 - lift};
            p.mao_tras = {17, 18 + static_cast<float>(i % 2)};
            p.mao_frente = {31, 18 + static_cast<float>((i + 1) % 2)};
            p.rabo = 4;
            v.push_back(p);
        }
        a.push_back(v);
    }
    // 7 skid: leaning back, front foot braced.
    {
        Pose p1;
        p1.quadril = {23, 37};
        p1.ombro = {21, 27};
        p1.pe_tras = {20, 46};
        p1.pe_frente = {30, 46};
        p1.mao_tras = {15, 30};
        p1.mao_frente = {24, 31};
        p1.rabo = 4;
        Pose p2 = p1;
        p2.quadril.y = 38;
        p2.ombro.y = 28;
        p2.mao_tras = {15, 31};
        a.push_back({p1, p2});
    }
    // 8 hurt: recoil.
    {
        Pose p1;
        p1.quadril = {23, 36};
        p1.ombro = {21, 26};
        p1.pe_tras = {20, 46};
        p1.pe_frente = {27, 46};
        p1.mao_tras = {16, 22};
        p1.mao_frente = {27, 22};
        p1.rabo = 3;
        p1.dor = true;
        // The copy also carries dor, so both frames show the pained head.
        Pose p2 = p1;
        p2.ombro = {22, 27};
        p2.mao_tras = {17, 25};
        p2.mao_frente = {28, 25};
        a.push_back({p1, p2});
    }
    // 9 crouch.
    {
        Pose p1;
        p1.quadril = {24, 41};
        p1.ombro = {25, 32};
        p1.pe_tras = {20, 46};
        p1.pe_frente = {28, 46};
        p1.mao_tras = {22, 41};
        p1.mao_frente = {29, 41};
        Pose p2 = p1;
        p2.quadril.y = 42;
        p2.ombro.y = 33;
        p2.mao_tras.y = 42;
        p2.mao_frente.y = 42;
        a.push_back({p1, p2});
    }
    // 10 vitoria: a little hop on the spot and a raised fist.
    {
        std::vector<Pose> v;
        // How far hip and shoulder sink in each frame, in px. The feet stay on row 46, so the
        // shorter legs make perna() bend the knees.
        const float dobra[6] = {0, 2, 1, 0, 1, 0};
        for (int i = 0; i < 6; ++i) {
            Pose p;
            p.quadril.y += dobra[i];
            p.ombro.y += dobra[i];
            p.pe_tras = {21, 46};
            p.pe_frente = {27, 46};
            p.mao_frente = {29, 14 + dobra[i] + (i % 2)};
            p.mao_tras = {19, 33 + dobra[i]};
            p.rabo = (i % 2) ? 2.0f : -1.0f;
            v.push_back(p);
        }
        a.push_back(v);
    }
    return a;
}

// The bottle rides on her back: its box in the cell for a pose.
struct Caixa {
    // Top left corner, width and height, in pixels of one cell.
    int x, y, l, a;
};
// Follows the shoulder, so the bottle leans and bobs with the torso. Standing, with the shoulder
// at (24, 26), the box is at (15, 27) and measures 5 x 9.
Caixa garrafa_de(const Pose& p) { return {static_cast<int>(std::round(p.ombro.x)) - 9, static_cast<int>(std::round(p.ombro.y)) + 1, 5, 9}; }
// The glass inside the border: 1 px in from the sides and the bottom, 2 px from the top. The
// standing pose gives (16, 29), 3 x 6. The six rows are the most that garrafa() can fill.
Caixa interior_de(const Pose& p) {
    Caixa g = garrafa_de(p);
    return {g.x + 1, g.y + 2, 3, 6};
}

// Draws thigh, shin and boot in that order, so the boot covers the end of the shin.
void perna(Tela& t, Ponto quadril, Ponto pe, Cor pele, Cor bota) {
    // Bent knee: the mid point pushed forward when the leg is short.
    float dx = pe.x - quadril.x, dy = pe.y - quadril.y;
    float comprimento = std::sqrt(dx * dx + dy * dy);
    // A leg of 10.5 px or more is straight. Landing, the back leg runs from (23, 40) to (19, 46),
    // about 7.2 px, so its knee moves almost 3 px to the right, the way she faces.
    float dobra = std::max(0.0f, 10.5f - comprimento) * 0.9f;
    Ponto joelho{(quadril.x + pe.x) / 2 + dobra, (quadril.y + pe.y) / 2};
    t.traco(quadril.x, quadril.y, joelho.x, joelho.y, 3, pele);
    t.traco(joelho.x, joelho.y, pe.x, pe.y - 2, 3, pele);
    int px = static_cast<int>(std::round(pe.x)), py = static_cast<int>(std::round(pe.y));
    // The boot fills rows py - 2 to py, so its sole is the foot's own row; the next block adds a
    // toe on the right.
    t.retangulo(px - 2, py - 2, 4, 3, bota);
    t.retangulo(px + 2, py - 1, 1, 2, bota);
}

// Skin goes down first along the whole arm, then a thicker sleeve over the first third of it,
// which hides the skin beneath.
void braco(Tela& t, Ponto ombro, Ponto mao, Cor manga, Cor pele) {
    Ponto meio{(ombro.x * 2 + mao.x) / 3, (ombro.y * 2 + mao.y) / 3};
    t.traco(ombro.x, ombro.y, mao.x, mao.y, 2, pele);
    t.traco(ombro.x, ombro.y, meio.x, meio.y, 3, manga);
    t.disco(mao.x, mao.y, 1.3f, pele);
}

// Paints from back to front: far arm and leg, bottle, torso, near leg, head, near arm. Moving a
// step changes what covers what.
Tela celula(const Pose& p) {
    // The maps are parsed on the first call and reused for every later cell.
    static const std::map<char, Cor> PALETA = {{'H', CABELO}, {'h', CABELO_LUZ}, {'S', PELE},
                                                {'E', OLHO},   {'B', BOCHECHA}};
    static const Tela cabeca = MapaPixels::ler(CABECA, PALETA);
    static const Tela cabeca_dor = MapaPixels::ler(CABECA_DOR, PALETA);
    static const Tela rabo = MapaPixels::ler(RABO, PALETA);

    Tela t(C, C);
    Ponto ombro_tras{p.ombro.x - 2, p.ombro.y + 1}, ombro_frente{p.ombro.x + 2, p.ombro.y + 1};
    braco(t, ombro_tras, p.mao_tras, CAMISA_SOMBRA, PELE_SOMBRA);
    perna(t, {p.quadril.x - 1, p.quadril.y}, p.pe_tras, PERNA_TRAS, BOTA_TRAS);

    // Bottle on her back, strap across the chest.
    Caixa g = garrafa_de(p);
    t.retangulo(g.x, g.y, g.l, g.a, VIDRO_BORDA);
    Caixa in = interior_de(p);
    t.retangulo(in.x, in.y, in.l, in.a, VIDRO);
    t.retangulo(g.x + 1, g.y - 2, 3, 2, VIDRO_BORDA);
    t.retangulo(g.x + 1, g.y - 3, 3, 1, TAMPA);

    // Torso and skirt.
    int ox = static_cast<int>(std::round(p.ombro.x)), oy = static_cast<int>(std::round(p.ombro.y));
    int qx = static_cast<int>(std::round(p.quadril.x)), qy = static_cast<int>(std::round(p.quadril.y));
    // The waist, halfway between shoulder and hip: standing, (26 + 36) / 2 = 31. Shirt and skirt
    // share the edge at meio + 1, so no gap opens when the body squashes.
    int meio = (oy + qy) / 2;
    t.poligono({{ox - 3.5f, oy + 0.0f}, {ox + 3.5f, oy + 0.0f}, {qx + 3.0f, meio + 1.0f}, {qx - 3.0f, meio + 1.0f}}, CAMISA);
    t.retangulo(ox - 3, oy, 2, 1, CAMISA_SOMBRA);
    t.poligono({{qx - 3.0f, meio + 1.0f}, {qx + 3.0f, meio + 1.0f}, {qx + 5.0f, qy + 2.0f}, {qx - 5.0f, qy + 2.0f}}, SAIA);
    t.retangulo(qx - 2, meio + 1, 4, 1, SAIA_LUZ);
    t.linha(ox - 3, oy + 1, ox + 2, meio, ALCA);

    perna(t, {p.quadril.x + 1, p.quadril.y}, p.pe_frente, PERNA, BOTA);
    // Skirt hem drawn again over the front thigh.
    t.retangulo(qx - 4, qy, 9, 2, SAIA);

    // Head, neck and ponytail.
    t.retangulo(ox, oy - 2, 2, 3, PELE_SOMBRA);
    // The head's eleven rows end at oy - 2, where the neck drawn above begins.
    int hx = ox - 5, hy = oy - 12;
    t.colar(rabo, hx - 2 + static_cast<int>(std::round(-p.rabo * 0.5f)), hy + 1 - static_cast<int>(std::round(p.rabo * 0.4f)));
    t.colar(p.dor ? cabeca_dor : cabeca, hx, hy);

    braco(t, ombro_frente, p.mao_frente, CAMISA, PELE);
    // Has to be last: it fills transparent pixels that touch the figure, so a part painted later
    // would have no outline of its own.
    t.contornar(Paleta::CONTORNO);
    return t;
}

}  // namespace

// Order and counts must match poses(): colunas() and layout() read this list, while folha() and
// garrafa() take their rows from poses().
const std::vector<DesenhoVezo::Animacao>& DesenhoVezo::animacoes() {
    static const std::vector<Animacao> A = {{"idle", 4}, {"walk", 6}, {"run", 8},  {"jump", 3},
                                            {"fall", 2}, {"land", 2}, {"vapor", 5}, {"skid", 2},
                                            {"hurt", 2}, {"crouch", 2}, {"vitoria", 6}};
    return A;
}

// The longest animation sets the width of both sheets: run has 8 frames, so they are 384 px wide.
int DesenhoVezo::colunas() {
    int n = 0;
    for (const auto& a : animacoes()) n = std::max(n, a.quadros);
    return n;
}

// Gives "folha 48x48 4,6,8,3,2,2,5,2,2,2,6". The cell size is written out in the text, so it must
// be changed along with CELULA.
std::string DesenhoVezo::layout() {
    std::string s = "folha 48x48 ";
    for (size_t i = 0; i < animacoes().size(); ++i) {
        if (i > 0) s.push_back(',');
        s.append(std::to_string(animacoes()[i].quadros));
    }
    return s;
}

// Eleven rows make 384 x 528 px. Cells after the last frame of a shorter row stay transparent.
Tela DesenhoVezo::folha() {
    auto todas = poses();
    Tela t(colunas() * C, static_cast<int>(todas.size()) * C);
    for (size_t r = 0; r < todas.size(); ++r)
        for (size_t c = 0; c < todas[r].size(); ++c) t.colar(celula(todas[r][c]), static_cast<int>(c) * C, static_cast<int>(r) * C);
    return t;
}

// Same size and grid as folha(), transparent except for the water. A nivel outside 1 to NIVEIS is
// clamped, so 0 draws the lowest level.
Tela DesenhoVezo::garrafa(Cor agua, int nivel) {
    auto todas = poses();
    // Filled rows out of the six inside the bottle, one entry per level; a value above 6 would
    // spill over the glass.
    const int linhas_por_nivel[NIVEIS] = {2, 3, 5, 6};
    int cheias = linhas_por_nivel[std::clamp(nivel, 1, NIVEIS) - 1];
    Cor brilho = Cor::entre(agua, Paleta::BRANCO, 0.45f), fundo = Cor::entre(agua, Paleta::CONTORNO, 0.25f);
    Tela t(colunas() * C, static_cast<int>(todas.size()) * C);
    for (size_t r = 0; r < todas.size(); ++r)
        for (size_t c = 0; c < todas[r].size(); ++c) {
            Caixa in = interior_de(todas[r][c]);
            int ox = static_cast<int>(c) * C + in.x, oy = static_cast<int>(r) * C + in.y;
            for (int k = 0; k < cheias; ++k) {
                // Fills from the bottom up: in the standing pose k = 0 is row 34 of the cell and k
                // = 5 is row 29.
                int y = oy + in.a - 1 - k;
                // The surface row is bright and the bottom row dark. Level 1 has just these two
                // rows; plain water shows from three rows up.
                Cor cor = k == cheias - 1 ? brilho : (k == 0 ? fundo : agua);
                t.retangulo(ox, y, in.l, 1, cor);
            }
        }
    return t;
}

// One row of five cells. f runs from 0 to 1 across them, taking the opacity from 235 to 85 and the
// ring's radius from 5 to 20 px.
Tela DesenhoVezo::vapor_fx() {
    const int N = 5;
    Tela t(N * C, C);
    for (int i = 0; i < N; ++i) {
        float f = i / static_cast<float>(N - 1);
        uint8_t alfa = static_cast<uint8_t>(235 - f * 150);
        float raio = 5 + f * 15;
        float cx = i * C + 24.0f, cy = 26.0f;
        // A burst ring of puffs around her feet, pushed out and down.
        for (int k = 0; k < 8; ++k) {
            // Eight angles from 0 to half a turn. With y growing downwards, the puffs form the
            // lower half of a flattened ring.
            float a = k * 3.14159265f / 7.0f;
            float px = cx + std::cos(a) * raio, py = cy + std::sin(a) * raio * 0.6f + f * 4;
            float r = 3.5f + f * 3 - (k % 2) * 1.0f;
            // The lilac disc is slightly larger and 1 px lower than the steam disc painted over
            // it, so it shows as shading along the lower edge.
            t.disco(px, py + 1, r, Paleta::LILAS.com_alfa(alfa));
            t.disco(px, py, r - 0.5f, Paleta::VAPOR.com_alfa(alfa));
        }
        // The jet under her.
        t.elipse(cx, cy + 6 + f * 6, 3 + f * 4, 6 + f * 6, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(alfa * 0.8f)));
        t.disco(cx - 1, cy + 4 + f * 4, 1.5f, Paleta::BRANCO.com_alfa(alfa));
    }
    return t;
}
