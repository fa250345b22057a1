/*
 * Paints a level's ground tiles from a table of themes, each giving three-shade palettes, pattern
 * choices and a noise seed. tileset looks the theme up by name, sizes one row of tiles and hands
 * each painter the x offset of its slot. The painters loop over tile-local coordinates and add
 * that offset only when they write, so the same theme gives matching texture in every slot. Grass
 * tiles are built in two stages, cover first and ground fill below it, and the open-sided ones
 * reuse that result on a scratch tile. Nothing is shared between calls except the theme table and
 * the name lists, which are built once and not changed afterwards.
 */
#include "desenho_terreno.hpp"

#include <algorithm>
#include <cmath>

#include "paleta.hpp"
#include "sorteio.hpp"

namespace {

// Chooses the branch in cobertura, which also decides how many rows the cover takes. A new value
// needs a case there that returns its own depth, or the ground fill would start at row 0 and paint
// over it.
enum class Cobertura { GRAMA, MUSGO, PISO, TAPETE, TABUAS, TRILHO, GRADE, CRISTAL };
enum class Fundo { TERRA, PEDRA, TIJOLO, TABUA, CHAPA, AZULEJO };
enum class Bloco { PEDRA, CAIXA, METAL, DOURADO, CRISTAL };

// Filled by position, so the order light, medium, dark must hold in every table entry; the
// painters rely on it for highlights and joints.
struct Tons {
    Cor claro, medio, escuro;
};

// Also filled by position from the table in temas. The four palettes share one type, so swapping
// two of them compiles and only shows up as wrong colours.
struct Tema {
    std::string nome;
    Cobertura cobertura;
    Tons topo;
    Fundo fundo;
    Tons base;
    Bloco bloco;
    Tons pedra;   // block and step
    Tons viga;    // one-way platform
    // Feeds the speckle noise. Some painters add a small offset (3, 5 or 7) to draw a speckle of
    // their own instead of repeating the ground's.
    uint32_t semente;
};

Tons tons(const char* a, const char* b, const char* c) { return {Cor::hex(a), Cor::hex(b), Cor::hex(c)}; }

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. Entry order matters twice: nomes lists the themes in this order, and the first entry is
// the fallback for unknown names.
const std::vector<Tema>& temas() {
    static const std::vector<Tema> T = {
        {"praca_provisorio", Cobertura::GRAMA, tons("#9fd27a", "#5f9e5a", "#35684a"), Fundo::TERRA,
         tons("#a8744c", "#7a5038", "#4e3128"), Bloco::PEDRA, tons("#d8cfc4", "#a89c92", "#6e6270"),
         tons("#c08a56", "#8c5a36", "#5a3826"), 1},
        {"praca_dia", Cobertura::GRAMA, tons("#b4e07e", "#6fae5a", "#3c744a"), Fundo::PEDRA,
         tons("#e8c89a", "#c9a060", "#8a6442"), Bloco::PEDRA, tons("#f0dcb4", "#d0aa72", "#926a46"),
         tons("#c08a56", "#8c5a36", "#5a3826"), 2},
        {"feira", Cobertura::GRAMA, tons("#c6dc72", "#86b050", "#4e7a3e"), Fundo::TERRA,
         tons("#c28e5c", "#946240", "#5e3c2c"), Bloco::CAIXA, tons("#e0b070", "#b07a44", "#6e4628"),
         tons("#e07050", "#b04438", "#6e2a30"), 3},
        {"mercado_interior", Cobertura::PISO, tons("#f2e4c8", "#c8a47a", "#8a6a52"), Fundo::TIJOLO,
         tons("#d27a58", "#a8503c", "#6a3030"), Bloco::CAIXA, tons("#e0b070", "#b07a44", "#6e4628"),
         tons("#c08a56", "#8c5a36", "#5a3826"), 4},
        {"trilhos_ferrovia", Cobertura::TRILHO, tons("#c8c4d0", "#8a8596", "#4a4656"), Fundo::TERRA,
         tons("#8e7a6e", "#66564e", "#3e3236"), Bloco::METAL, tons("#c47a4a", "#8e4e34", "#562e2a"),
         tons("#a9a4b4", "#6e6a78", "#3e3a4a"), 5},
        {"balneario_subsolo", Cobertura::PISO, tons("#bfeaf0", "#6fbcc8", "#3a7a8e"), Fundo::PEDRA,
         tons("#8aa6b4", "#5e7a8e", "#3a4a62"), Bloco::PEDRA, tons("#b6cad4", "#7e96a8", "#4a5a74"),
         tons("#a9a4b4", "#6e6a78", "#3e3a4a"), 6},
        {"cassino", Cobertura::TAPETE, tons("#e86a6a", "#b0304a", "#6a1a3a"), Fundo::AZULEJO,
         tons("#f4ecf0", "#c4aed0", "#7a5c96"), Bloco::DOURADO, tons("#fff3a6", "#f2d959", "#a87a2a"),
         tons("#fff3a6", "#f2d959", "#a87a2a"), 7},
        {"ponte_madeira", Cobertura::TABUAS, tons("#d8a468", "#a8703e", "#6a4226"), Fundo::TABUA,
         tons("#8c5a36", "#6a4228", "#40281e"), Bloco::CAIXA, tons("#d0a060", "#9a6a3a", "#5e3c24"),
         tons("#c08a56", "#8c5a36", "#5a3826"), 8},
        {"usina", Cobertura::GRADE, tons("#b8b4c4", "#7e7a8e", "#464258"), Fundo::TIJOLO,
         tons("#9a5a48", "#744036", "#482a2c"), Bloco::METAL, tons("#a9a4b4", "#6e6a78", "#3e3a4a"),
         tons("#e0b040", "#a87a2a", "#5e4020"), 9},
        {"cachoeira", Cobertura::MUSGO, tons("#8ed08a", "#4e9a6a", "#2a6050"), Fundo::PEDRA,
         tons("#8a9aa8", "#5e6e82", "#3a4258"), Bloco::PEDRA, tons("#a8b8bc", "#748a94", "#465864"),
         tons("#a0804e", "#6e5436", "#44342a"), 10},
        {"recanto", Cobertura::GRAMA, tons("#a8e08a", "#5eae6a", "#30704e"), Fundo::PEDRA,
         tons("#e8c0b8", "#c08a8e", "#7a5262"), Bloco::PEDRA, tons("#eed8d0", "#c8a4a4", "#86606e"),
         tons("#f07050", "#c0402e", "#742630"), 11},
        {"serra", Cobertura::GRAMA, tons("#cce07a", "#8eb052", "#52763e"), Fundo::PEDRA,
         tons("#b0a8a4", "#847a7c", "#524a56"), Bloco::PEDRA, tons("#c8c0bc", "#968c8e", "#5e5462"),
         tons("#c08a56", "#8c5a36", "#5a3826"), 12},
        {"mina_ferro", Cobertura::TRILHO, tons("#c8a090", "#8e5e4e", "#52343a"), Fundo::TERRA,
         tons("#b0583a", "#7e3a2c", "#4a2228"), Bloco::METAL, tons("#b5602e", "#7e4026", "#4a2626"),
         tons("#a0804e", "#6e5436", "#44342a"), 13},
        {"estrela", Cobertura::CRISTAL, tons("#f0d8ff", "#b48ae0", "#6a4aa8"), Fundo::TERRA,
         tons("#6a4a9a", "#4a3375", "#2c1d4a"), Bloco::CRISTAL, tons("#c8b0f0", "#8a6ac8", "#4e3a8a"),
         tons("#f2d959", "#b08a3a", "#5e4a2a"), 14},
    };
    return T;
}

const Tema& tema(const std::string& nome) {
    for (const auto& t : temas())
        if (t.nome == nome) return t;
    // An unknown name is not an error: it quietly gets the first theme, so a misspelt name shows
    // up as the wrong ground rather than a failure.
    return temas().front();
}

constexpr int N = DesenhoTerreno::TILE;

// --- earth-like fills, periodic in 16 px ----------------------------------

void fundo(Tela& t, int ox, const Tema& tm, int y0) {
    // Rows above y0 are left alone, since the cover is already there. Patterns count from row 0 of
    // the tile and not from y0, so courses under a cover stay level with those of the plain earth
    // tile.
    const Tons& c = tm.base;
    for (int y = y0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Hashed from tile-local x and y, without ox, so a given pixel gets the same speckle
            // in the grass and earth tiles and on every run.
            float h = Sorteio::hash_real(x, y, tm.semente);
            Cor cor = c.medio;
            switch (tm.fundo) {
                case Fundo::TERRA:
                    if (h < 0.10f) cor = c.escuro;
                    else if (h > 0.93f) cor = c.claro;
                    break;
                case Fundo::PEDRA: {
                    // Cobbles: two courses of 8 px, the lower one shifted by half a stone.
                    int linha = y / 8, yy = y % 8;
                    // Upper joints fall at x = 7 and 15, lower ones at x = 3 and 11. Two 8 px
                    // stones fill the tile exactly, so the shifted course still meets its
                    // neighbour.
                    int desloc = linha % 2 ? 4 : 0;
                    int xx = (x + desloc) % 8;
                    // Joints are tested before highlights, so where a bright edge meets a joint
                    // the joint wins and the stones stay separated.
                    if (yy == 7 || xx == 7) cor = c.escuro;
                    else if (yy == 0 || xx == 0) cor = c.claro;
                    else if (h < 0.08f) cor = c.escuro;
                    break;
                }
                case Fundo::TIJOLO: {
                    int linha = y / 4, yy = y % 4;
                    // Bricks are 8 px long in courses of 4 rows, the last row being mortar. Four
                    // courses fit in a tile, so the alternating shift carries on correctly into
                    // the tile below.
                    int xx = (x + (linha % 2 ? 4 : 0)) % 8;
                    if (yy == 3 || xx == 7) cor = c.escuro;
                    else if (yy == 0) cor = c.claro;
                    else if (h < 0.06f) cor = c.escuro;
                    break;
                }
                case Fundo::TABUA: {
                    int xx = x % 4;
                    if (xx == 3) cor = c.escuro;
                    else if (xx == 0) cor = c.claro;
                    else if ((y + x * 5) % 7 == 0) cor = c.escuro;
                    break;
                }
                case Fundo::CHAPA: {
                    int xx = x % 8, yy = y % 8;
                    if (xx == 7 || yy == 7) cor = c.escuro;
                    else if (xx == 0 || yy == 0) cor = c.claro;
                    if ((xx == 1 || xx == 5) && (yy == 1 || yy == 5)) cor = c.claro;
                    break;
                }
                case Fundo::AZULEJO: {
                    int xx = x % 8, yy = y % 8;
                    // Two squares per tile in each direction: the right half ends on the opposite
                    // shade to the one the next tile starts with, so the checker continues across
                    // the edge.
                    bool escuro = ((x / 8) + (y / 8)) % 2;
                    cor = escuro ? c.escuro : c.claro;
                    if (xx == 7 || yy == 7) cor = c.medio;
                    else if (h < 0.05f) cor = c.medio;
                    break;
                }
            }
            t.por(ox + x, y, cor);
        }
}

// --- top covers; return the first row below the cover ---------------------

int cobertura(Tela& t, int ox, const Tema& tm) {
    // The returned row is where tile_grama starts the ground fill, so it has to agree with the
    // rows painted here.
    const Tons& c = tm.topo;
    switch (tm.cobertura) {
        case Cobertura::GRAMA:
        case Cobertura::MUSGO: {
            // A lip of grass 5 px deep with blades poking up from row 0, a dark underside.
            for (int x = 0; x < N; ++x) {
                int fundo_lip = 4 + (Sorteio::hash(x, 0, tm.semente) % 3 == 0 ? 1 : 0);
                if (tm.cobertura == Cobertura::MUSGO && x % 5 == 2) fundo_lip += 2;
                for (int y = 0; y <= fundo_lip; ++y) {
                    Cor cor = y == 0 ? c.claro : (y == 1 ? c.claro : c.medio);
                    if (y == fundo_lip) cor = c.escuro;
                    if (y >= 2 && y < fundo_lip && Sorteio::hash_real(x, y, tm.semente + 7) < 0.2f) cor = c.claro;
                    t.por(ox + x, y, cor);
                }
                // Blade tips: every other column reaches the top row, the others stop one lower.
                if (x % 3 == 1) t.por(ox + x, 0, Paleta::TRANSPARENTE);
            }
            return 5;
        }
        case Cobertura::PISO: {
            // Floor slabs 8 px wide, 4 px thick, with a bright edge.
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < 4; ++y) {
                    Cor cor = y == 0 ? c.claro : (y == 3 ? c.escuro : c.medio);
                    // Comes after the row shading so that the joint at x = 7 and 15 cuts through
                    // the bright edge too.
                    if (x % 8 == 7) cor = c.escuro;
                    t.por(ox + x, y, cor);
                }
            return 4;
        }
        case Cobertura::TAPETE: {
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < 5; ++y) {
                    Cor cor = c.medio;
                    if (y == 0) cor = c.claro;
                    if (y == 3) cor = Paleta::OURO;
                    if (y == 4) cor = c.escuro;
                    if (y == 1 && x % 4 == 1) cor = Paleta::OURO;
                    t.por(ox + x, y, cor);
                }
            return 5;
        }
        case Cobertura::TABUAS: {
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < 6; ++y) {
                    Cor cor = c.medio;
                    if (y == 0) cor = c.claro;
                    if (y == 5) cor = Paleta::CONTORNO;
                    // Overrides the row colours set above, so the gap between planks runs through
                    // all six rows; the nail marks on row 2 sit at x = 1, 5, 9 and 13.
                    if (x % 8 == 7) cor = c.escuro;
                    if (y == 2 && (x % 8 == 1 || x % 8 == 5)) cor = c.escuro;
                    t.por(ox + x, y, cor);
                }
            return 6;
        }
        case Cobertura::TRILHO: {
            // A steel rail on top of wooden sleepers over gravel.
            for (int x = 0; x < N; ++x) {
                t.por(ox + x, 0, c.claro);
                t.por(ox + x, 1, c.medio);
                t.por(ox + x, 2, c.escuro);
                for (int y = 3; y < 6; ++y) {
                    // Sleepers cover x = 0 to 4 and 8 to 12, the last column of each in shadow.
                    // The gaps take the ground's dark shade, so they blend with the fill below.
                    bool dormente = (x % 8) < 5;
                    Cor cor = dormente ? (y == 3 ? Paleta::MADEIRA_CLARA : Paleta::MADEIRA) : tm.base.escuro;
                    if (dormente && (x % 8 == 4)) cor = Paleta::MADEIRA_ESCURA;
                    t.por(ox + x, y, cor);
                }
            }
            return 6;
        }
        case Cobertura::GRADE: {
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < 5; ++y) {
                    Cor cor = c.medio;
                    if (y == 0) cor = c.claro;
                    if (y == 4) cor = c.escuro;
                    if ((y == 2) && x % 4 != 3) cor = c.escuro;
                    // Must follow the slot test above: the upright bars at x = 0, 4, 8 and 12
                    // cross row 2, leaving the slots between them dark.
                    if (x % 4 == 0 && y > 0 && y < 4) cor = c.claro;
                    t.por(ox + x, y, cor);
                }
            // Hazard stripe under the grating.
            for (int x = 0; x < N; ++x) t.por(ox + x, 5, ((x / 2) % 2) ? Paleta::OURO : Paleta::CONTORNO);
            return 6;
        }
        case Cobertura::CRISTAL: {
            for (int x = 0; x < N; ++x) {
                // Spike height above the dark base row 6. Most columns get 4 and start at row 2; x
                // = 0, 5, 10 and 15 get 5; x = 3 and 11 get 6 and reach row 0.
                int altura = 4 + static_cast<int>((x * 7) % 5 == 0) + static_cast<int>(x % 8 == 3) * 2;
                for (int y = 0; y <= 6; ++y) {
                    Cor cor = y < 6 - altura ? Paleta::TRANSPARENTE : (y == 6 - altura ? c.claro : c.medio);
                    if (y == 6) cor = c.escuro;
                    // Pixels above a spike are skipped, not written, so the canvas shows through
                    // between the tips.
                    if (cor.a) t.por(ox + x, y, cor);
                }
            }
            // Both glints lie inside the two tallest spikes, at x = 3 and 11, so they never float
            // in the open space.
            t.por(ox + 3, 1, Paleta::LUZ);
            t.por(ox + 11, 3, Paleta::CREME);
            return 7;
        }
    }
    // Every cover returns inside the switch, so this is reached only by a value outside the enum.
    return 0;
}

void tile_grama(Tela& t, int ox, const Tema& tm) {
    // The cover must come first because its depth sets where the ground begins. The fill then
    // repaints everything from that row down, including any cover pixel at or below it.
    int y0 = cobertura(t, ox, tm);
    fundo(t, ox, tm, y0);
}

// Grass open on one side: the cover curls down over the side and the earth
// below gets a dark rim, so the end of a ground run reads against the sky.
void tile_borda(Tela& t, int ox, const Tema& tm, bool esquerda) {
    // Drawn on a scratch tile, as mirroring needs a whole tile of its own. For the right side it
    // is flipped before and after the edge work, so the untouched columns end up in their original
    // order and still join the plain grass tile.
    Tela tile(N, N);
    tile_grama(tile, 0, tm);
    // Work as if the open side were the left one, mirror afterwards.
    if (!esquerda) {
        Tela m(N, N);
        m.colar(tile, 0, 0, true);
        tile = m;
    }
    // Round off the top corner.
    tile.por(0, 0, Paleta::TRANSPARENTE);
    tile.por(1, 0, Paleta::TRANSPARENTE);
    tile.por(0, 1, Paleta::TRANSPARENTE);
    // Dark rim down the open side, the grass drooping over it.
    for (int y = 1; y < N; ++y) tile.por(0, y, Paleta::CONTORNO);
    tile.por(1, 0, Paleta::CONTORNO);
    // Closes the outline only where the grass leaves a hole. On the left side column 2 has a blade
    // and keeps it; on the right it is really column 13, where the blade is cut away, so it gets
    // the outline colour.
    tile.por(2, 0, tile.pixel(2, 0).a ? tile.pixel(2, 0) : Paleta::CONTORNO);
    // The overhang fills rows 1 to 7 and is closed by an outline pixel at row 8, hanging lower
    // than the cover beside it. Below that the column takes the ground's dark shade.
    for (int y = 1; y < 8; ++y) tile.por(1, y, y < 6 ? tm.topo.medio : tm.topo.escuro);
    tile.por(1, 8, Paleta::CONTORNO);
    for (int y = 9; y < N; ++y) tile.por(1, y, tm.base.escuro);
    if (!esquerda) {
        Tela m(N, N);
        m.colar(tile, 0, 0, true);
        tile = m;
    }
    t.colar(tile, ox, 0);
}

// The same fill as under the grass, but from row 0, so below the cover both tiles match pixel for
// pixel.
void tile_terra(Tela& t, int ox, const Tema& tm) { fundo(t, ox, tm, 0); }

// A step slab: a lighter dressed stone with a bright nosing on top.
void tile_degrau(Tela& t, int ox, const Tema& tm) {
    const Tons& c = tm.pedra;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Later tests override earlier ones: rows 0 to 2 are the bright nosing, row 3 its
            // shadow and row 15 the bottom joint.
            Cor cor = c.medio;
            if (y < 3) cor = c.claro;
            if (y == 3) cor = c.escuro;
            if (y == N - 1) cor = c.escuro;
            // Upright joints at x = 7 and 15, only on rows 9 to 14, so they stop short of the
            // nosing.
            if (y > 3 && y < N - 1 && x % 8 == 7 && y > 8) cor = c.escuro;
            if (y > 4 && y < N - 2 && Sorteio::hash_real(x, y, tm.semente + 3) < 0.06f) cor = c.escuro;
            t.por(ox + x, y, cor);
        }
}

// A solid block: bevelled, with a dark rim so stacked blocks show their joints.
void tile_macico(Tela& t, int ox, const Tema& tm) {
    const Tons& c = tm.pedra;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            Cor cor = c.medio;
            // Worked out first but applied last, after the motif, so no motif can break the
            // outline.
            bool borda = x == 0 || y == 0 || x == N - 1 || y == N - 1;
            if (x == 1 || y == 1) cor = c.claro;
            // Dark follows light, so the corners where both bevels meet, (14, 1) and (1, 14), come
            // out dark.
            if (x == N - 2 || y == N - 2) cor = c.escuro;
            switch (tm.bloco) {
                case Bloco::PEDRA:
                    if (!borda && Sorteio::hash_real(x, y, tm.semente + 5) < 0.07f) cor = c.escuro;
                    break;
                case Bloco::CAIXA:
                    // Crate: planks and a diagonal brace.
                    if (y > 1 && y < N - 2 && (y == 5 || y == 10)) cor = c.escuro;
                    // A difference of zero means x equals y: the brace runs from (2, 2) to (13,
                    // 13), over the plank lines at rows 5 and 10.
                    if (x > 1 && x < N - 2 && y > 1 && y < N - 2 && std::abs((x - 1) - (y - 1)) <= 0) cor = c.claro;
                    break;
                case Bloco::METAL:
                    if ((x == 3 || x == N - 4) && (y == 3 || y == N - 4)) cor = c.claro;
                    if (y == 8 && x > 2 && x < N - 3) cor = c.escuro;
                    break;
                case Bloco::DOURADO:
                    // An 8 x 8 red panel at 4 to 11; the next two tests turn its outer ring dark,
                    // leaving 6 x 6 of red around the glint.
                    if (x >= 4 && x <= 11 && y >= 4 && y <= 11) cor = Paleta::VERMELHO;
                    if ((x == 4 || x == 11) && y >= 4 && y <= 11) cor = c.escuro;
                    if ((y == 4 || y == 11) && x >= 4 && x <= 11) cor = c.escuro;
                    if (x == 7 && y == 7) cor = Paleta::LUZ;
                    break;
                case Bloco::CRISTAL:
                    // A diamond around (8, 8) reaching 3 px each way, so row 8 is lit from x = 5
                    // to 11. The streak below passes outside it, to the upper left.
                    if (std::abs(x - 8) + std::abs(y - 8) < 4) cor = c.claro;
                    if (x + y == 10 && x > 2) cor = Paleta::CREME;
                    break;
            }
            if (borda) cor = Paleta::CONTORNO;
            t.por(ox + x, y, cor);
        }
}

// One-way platform: a beam filling rows 4 to 8 (its solid strip), outlined,
// with little brackets below; it joins its neighbours sideways.
void tile_plataforma(Tela& t, int ox, const Tema& tm) {
    // Only rows 3 to 11 are written, and there is no outline at the left or right end, which is
    // what lets a run of these tiles read as one beam.
    const Tons& c = tm.viga;
    for (int x = 0; x < N; ++x) {
        t.por(ox + x, 3, Paleta::CONTORNO);
        t.por(ox + x, 4, c.claro);
        t.por(ox + x, 5, c.medio);
        t.por(ox + x, 6, c.medio);
        t.por(ox + x, 7, c.escuro);
        t.por(ox + x, 8, Paleta::CONTORNO);
        // The comma keeps both writes under the one condition: a seam at x = 7 and 15 that darkens
        // only the two middle rows.
        if (x % 8 == 7) t.por(ox + x, 5, c.escuro), t.por(ox + x, 6, c.escuro);
    }
    // A bracket under each half, so the plank reads as hung, not floating.
    for (int base : {3, 11}) {
        t.por(ox + base, 9, Paleta::CONTORNO);
        t.por(ox + base + 1, 9, Paleta::CONTORNO);
        t.por(ox + base, 10, c.escuro);
        t.por(ox + base + 1, 10, Paleta::CONTORNO);
        t.por(ox + base, 11, Paleta::CONTORNO);
    }
}

}  // namespace

const std::vector<std::string>& DesenhoTerreno::nomes() {
    // Filled once from the theme table, so a new theme appears here by itself and the returned
    // reference stays valid.
    static const std::vector<std::string> N_ = [] {
        std::vector<std::string> v;
        for (const auto& t : temas()) v.push_back(t.nome);
        return v;
    }();
    return N_;
}

bool DesenhoTerreno::tem_bordas(const std::string& nome) {
    // Kept apart from the theme table, so a new theme gets side tiles only when its name is added
    // here too. A grass cover alone is not enough: "praca_provisorio" has one and still gets the
    // short set.
    static const std::vector<std::string> BORDAS = {"praca_dia", "feira", "cachoeira", "recanto", "serra"};
    return std::find(BORDAS.begin(), BORDAS.end(), nome) != BORDAS.end();
}

Tela DesenhoTerreno::tileset(const std::string& nome) {
    const Tema& tm = tema(nome);
    bool bordas = tem_bordas(nome);
    // 7 x 16 = 112 px wide with side tiles, 80 px without. The side tiles come last, so indices 0
    // to 4 mean the same in both sets. An unknown name gets the short set in the first theme's
    // colours.
    Tela t((bordas ? TILES_COM_BORDAS : TILES_SIMPLES) * TILE, TILE);
    tile_grama(t, 0 * TILE, tm);
    tile_terra(t, 1 * TILE, tm);
    tile_degrau(t, 2 * TILE, tm);
    tile_macico(t, 3 * TILE, tm);
    tile_plataforma(t, 4 * TILE, tm);
    if (bordas) {
        tile_borda(t, 5 * TILE, tm, true);
        tile_borda(t, 6 * TILE, tm, false);
    }
    return t;
}
