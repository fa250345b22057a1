// The level grid: reading, position rules, terrain tiles, the scan and the
// level id. Small fixtures, no scene tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "motor/core/node2d.hpp"
#include "scripts/construtor_fase.hpp"

namespace {

using Linhas = ConstrutorFase::Linhas;
using CF = ConstrutorFase;

// A piece that only remembers where it was put and what it was given.
struct Peca : motor::Node2D {
    // Set by the factory that makes the piece, and the key that pecas() filters on.
    std::string tipo;
    std::string fase;
    // Stays -1 unless a factory sets it, so a piece built without a number cannot pass for crystal
    // 0.
    int indice = -1;
};

// Looks at direct children, in child order, so the result keeps the order in which the builder
// added the pieces. The pointers are borrowed from f and last no longer than it does.
std::vector<Peca*> pecas(const ConstrutorFase& f, const std::string& tipo) {
    std::vector<Peca*> v;
    for (const auto& c : f.children())
        if (auto* p = dynamic_cast<Peca*>(c.get()); p && p->tipo == tipo) v.push_back(p);
    return v;
}

CF::Cena fabrica(const std::string& tipo) {
    // The lambda keeps its own copy of the type name, because the string passed in is a temporary
    // that is gone by the time the builder calls the factory.
    return [tipo] {
        auto p = std::make_unique<Peca>();
        p->tipo = tipo;
        return p;
    };
}

TEST(ConstrutorGrade, LeituraAparaOTextoMasNaoAsLinhas) {
    struct Caso {
        const char* texto;
        Linhas esperado;
    } casos[] = {
        {"\n\n##\n#.#\n\n", {"##", "#.#"}},
        {"  \t##\n..", {"##", ".."}},            // blanks before the first row shift it left
        {"##  \n  ..", {"##  ", "  .."}},         // inner blanks stay
        {"a\n\nb", {"a", "", "b"}},               // an empty line inside is a row
        {"\r\n..\r\n#\r\n", {"..\r", "#"}},       // only line feeds split
        {"#", {"#"}},
    };
    // In the "\r\n" case the trim eats the outer pairs, so "#" ends up bare, while the carriage
    // return between the two rows survives at the end of "..\r".
    for (const auto& c : casos) EXPECT_EQ(CF::_ler_mapa(c.texto), c.esperado) << c.texto;
}

TEST(ConstrutorGrade, LarguraEAlturaDeLinhasDesiguais) {
    ConstrutorFase f;
    // Once trimmed, this is four rows of 3, 5, 0 and 2 cells. The widest row sets the width (5 *
    // 16 = 80 px), and the empty row still counts towards the height (4 * 16 = 64 px).
    f.mapa = "\n...\n.....\n\n..\n";
    int largura = -1;
    // Connected before building, since the signal fires during _construir(). If it did not fire,
    // largura would keep its -1 and the check below would fail.
    f.fase_pronta.connect(nullptr, [&](int l) { largura = l; });
    f._construir();
    EXPECT_EQ(largura, 5 * 16);
    EXPECT_DOUBLE_EQ(f.altura_mapa_px, 4 * 16.0);
}

TEST(ConstrutorGrade, RegrasDePosicao) {
    EXPECT_EQ(CF::centro_da_celula(0, 0), (motor::Vec2{8, 8}));
    // x is 3 * 16 + 8 = 56 and y is 2 * 16 + 8 = 40. The base point shares that x but lies on the
    // cell's bottom edge, at 2 * 16 + 16 = 48.
    EXPECT_EQ(CF::centro_da_celula(3, 2), (motor::Vec2{56, 40}));
    EXPECT_EQ(CF::base_da_celula(3, 2), (motor::Vec2{56, 48}));
}

TEST(ConstrutorGrade, PontoDoChao) {
    const Linhas g = {
        "f.f.f.fff",  // 0
        "#..k...=.",  // 1
        "...#..",     // 2: short, ends before column 6
        ".......X.",  // 3
        "........-",  // 4
        ".........",  // 5: last row
    };
    // The walk starts at (x, y) and b is the row where it must stop: the last one before terrain,
    // before a row too short for the column, or before the end of the grid. From (8, 0) it enters
    // row 1, which has a column 8, and stops there because row 2 has six cells.
    struct Caso {
        int x, y, b;
        const char* porque;
    } casos[] = {
        {0, 0, 0, "terrain right below: its own centre"},
        {2, 0, 5, "no terrain below: the last row"},
        {3, 0, 1, "passes the piece 'k', stops above '#'"},
        {6, 0, 1, "stops above a row too short for the column"},
        {7, 0, 0, "'=' is ground"},
        {7, 2, 2, "a cell beyond its own row's end still walks: 'X' below"},
        {8, 3, 3, "'-' is ground"},
        {8, 0, 1, "a short row stops the walk"},
        {4, 5, 5, "on the last row"},
        {1, 2, 5, "walks through empty rows"},
    };
    // Both functions must agree on the row and differ in height alone: for b = 1 the centre is at
    // y = 24 and the ground line at y = 32.
    for (const auto& c : casos) {
        EXPECT_EQ(CF::_no_chao(g, c.x, c.y), CF::centro_da_celula(c.x, c.b)) << c.porque;
        EXPECT_EQ(CF::linha_do_chao(g, c.x, c.y), CF::base_da_celula(c.x, c.b)) << c.porque;
    }
}

TEST(ConstrutorGrade, TilesDoChaoComEBordas) {
    // One row of grass cases, one row under it for earth.
    const Linhas g = {
        "##.#.#-#=#.##-",
        "#X.#..........",
        "#=.#..........",
    };
    // A # directly under another # is earth; any other # here is grass. Grass takes an edge tile
    // when exactly one side is open. With both sides open, or both closed, it stays plain, which
    // is why the lone # at x = 3 has no edge.
    struct Caso {
        int x, y;
        int com_bordas, sem_bordas;
        const char* porque;
    } casos[] = {
        {0, 0, CF::GRAMA_BORDA_ESQ, CF::GRAMA, "x = 0 with # to the right"},
        {1, 0, CF::GRAMA_BORDA_DIR, CF::GRAMA, "# left, . right"},
        {3, 0, CF::GRAMA, CF::GRAMA, "lone #"},
        {5, 0, CF::GRAMA, CF::GRAMA, "'.' left and '-' right: both open"},
        {7, 0, CF::GRAMA_BORDA_ESQ, CF::GRAMA, "'-' left open, '=' right closed"},
        {9, 0, CF::GRAMA_BORDA_DIR, CF::GRAMA, "'=' left closed, '.' right"},
        {12, 0, CF::GRAMA_BORDA_DIR, CF::GRAMA, "# left, '-' right"},
        {0, 1, CF::TERRA, CF::TERRA, "# under #"},
        {3, 1, CF::TERRA, CF::TERRA, "# under a lone #"},
        {3, 2, CF::TERRA, CF::TERRA, "# under # under #, in the middle"},
        {0, 2, CF::TERRA, CF::TERRA, "# under # under #"},
    };
    // The same cells go through two tile sets, because the set's name decides whether edge tiles
    // are used. Earth must come out the same in both.
    for (const char* ts : {"praca_dia", "praca_provisorio"}) {
        ConstrutorFase f;
        f.tileset = ts;
        bool bordas = std::string(ts) == "praca_dia";
        for (const auto& c : casos)
            EXPECT_EQ(f._tile_de_chao(g, c.x, c.y), bordas ? c.com_bordas : c.sem_bordas) << ts << ": " << c.porque;
    }
    // The row's last column is open on the right; a # under X is grass.
    ConstrutorFase f;
    f.tileset = "feira";
    // Just a # above turns a # into earth. The cells under 'X' and '=' stay grass, and plain,
    // since both of their sides are open; the left side of column 0 is off the map and counts as
    // open.
    const Linhas h = {"X.=##", "#.#.#"};
    EXPECT_EQ(f._tile_de_chao(h, 4, 0), CF::GRAMA_BORDA_DIR);
    EXPECT_EQ(f._tile_de_chao(h, 0, 1), CF::GRAMA);
    EXPECT_EQ(f._tile_de_chao(h, 2, 1), CF::GRAMA);
    EXPECT_EQ(f._tile_de_chao(h, 4, 1), CF::TERRA);
}

TEST(ConstrutorGrade, VarreduraPoeOTerrenoNaCamada) {
    ConstrutorFase f;
    f.tileset = "praca_dia";
    // The second row covers three edge cases at once: column 0 is open to the map's border, column
    // 1 has a # on both sides, and column 2 is open to the '.' after it.
    f.mapa = "\n.-=X\n###.\n";
    f._construir();
    auto* chao = f.chao.get();
    ASSERT_NE(chao, nullptr);
    EXPECT_EQ(chao->name(), "chao");
    EXPECT_EQ(chao->get_cell(0, 0), motor::TileLayer::EMPTY);
    EXPECT_EQ(chao->get_cell(1, 0), CF::PLATAFORMA);
    EXPECT_EQ(chao->get_cell(2, 0), CF::DEGRAU);
    EXPECT_EQ(chao->get_cell(3, 0), CF::MACICO);
    EXPECT_EQ(chao->get_cell(0, 1), CF::GRAMA_BORDA_ESQ);
    EXPECT_EQ(chao->get_cell(1, 1), CF::GRAMA);  // under '-': grass, closed both sides
    EXPECT_EQ(chao->get_cell(2, 1), CF::GRAMA_BORDA_DIR);
    EXPECT_EQ(chao->get_cell(3, 1), motor::TileLayer::EMPTY);
    // Fatal on purpose: the result is dereferenced straight after, and an empty one must end the
    // test first.
    ASSERT_TRUE(chao->shape_at(1, 0));
    EXPECT_EQ(chao->shape_at(1, 0)->kind, motor::TileShape::Kind::OneWay);
}

TEST(ConstrutorGrade, ConjuntoDeTiles) {
    // Naming std::pair in the first entry fixes the element type, so the other entries can be bare
    // braces. The sets with 5 tiles include praca_provisorio, for which plain grass is expected in
    // place of edges.
    for (auto [nome, n] : {std::pair{"serra", 7}, {"cachoeira", 7}, {"praca_provisorio", 5}, {"mina", 5}}) {
        ConstrutorFase f;
        f.tileset = nome;
        auto ts = f._criar_tileset();
        EXPECT_EQ(ts->atlas_path, std::string("arte/tilesets/") + nome + ".png");
        EXPECT_EQ(ts->tile_size, 16);
        // Fatal, because the loop below indexes up to n and would read past the end of a shorter
        // list.
        ASSERT_EQ(static_cast<int>(ts->tiles.size()), n) << nome;
        for (int i = 0; i < n; ++i) {
            const auto& t = ts->tiles[static_cast<size_t>(i)];
            if (i == CF::PLATAFORMA) {
                // The rectangle is measured from the tile's top-left corner. With the centre at
                // (8, 8), the corner (-8, -4) becomes (0, 4), and the height from -4 to 1 is 5.
                EXPECT_EQ(t.kind, motor::TileShape::Kind::OneWay);
                // (-8, -4) to (8, 1) around the tile centre.
                EXPECT_EQ(t.rect.position, (motor::Vec2{0, 4}));
                EXPECT_EQ(t.rect.size, (motor::Vec2{16, 5}));
            } else {
                EXPECT_EQ(t.kind, motor::TileShape::Kind::Full);
                EXPECT_EQ(t.rect.size, (motor::Vec2{16, 16}));
            }
        }
    }
}

TEST(ConstrutorGrade, PecasPrefabricadasNasSuasPosicoes) {
    ConstrutorFase f;
    f.gota_cena = fabrica("gota");
    f.pombo_cena = fabrica("pombo");
    f.fonte_cena = fabrica("fonte");
    // Drops and pigeons stay in the cell of their glyph, while a fountain sinks to the ground
    // below it. The 'f' in row 0 passes the 'k' and rests above the 'X', so both fountains end up
    // in row 1.
    f.mapa =
        "oo.P.f..\n"
        ".....k.f\n"
        "#####X##\n";
    f._construir();
    auto gotas = pecas(f, "gota");
    ASSERT_EQ(gotas.size(), 2u);  // a run of equal glyphs is not merged
    EXPECT_EQ(gotas[0]->position, CF::centro_da_celula(0, 0));
    EXPECT_EQ(gotas[1]->position, CF::centro_da_celula(1, 0));
    auto pombos = pecas(f, "pombo");
    ASSERT_EQ(pombos.size(), 1u);
    EXPECT_EQ(pombos[0]->position, CF::centro_da_celula(3, 0));
    auto fontes = pecas(f, "fonte");
    ASSERT_EQ(fontes.size(), 2u);
    // Comes first although both share a row, because the scan met its glyph in row 0.
    EXPECT_EQ(fontes[0]->position, CF::centro_da_celula(5, 1));  // through the 'k'
    EXPECT_EQ(fontes[1]->position, CF::centro_da_celula(7, 1));  // on the terrain row
    // Pieces come after the tile layer, in scan order.
    EXPECT_EQ(f.child(0), f.chao.get());
    EXPECT_EQ(f.child(1), gotas[0]);
    // Child 0 is the tile layer and the two drops are 1 and 2, so the pigeon is 3; the '.' cells
    // add no node.
    EXPECT_EQ(f.child(3), pombos[0]);
}

TEST(ConstrutorGrade, GlifosSemPecaNaoConstroemNada) {
    ConstrutorFase f;  // no slot set
    f.mapa = "NoCPf.?\xC3\xA9~ ";  // L, H, Q and W build their pieces by themselves
    f._construir();
    EXPECT_EQ(f.child_count(), 1u);  // only the tile layer
    // The row has glyphs but no terrain, so the layer's width follows the tiles placed in it and
    // not the length of the row.
    EXPECT_EQ(f.chao->width(), 0);
}

TEST(ConstrutorGrade, CristaisNumeradosEmOrdemDeVarredura) {
    struct Caso {
        const char* caminho;
        const char* desafio;
        const char* fase;
    } casos[] = {{"cenas/fases/fase_2_1", "", "2-1"}, {"cenas/fases/fase_E05", "E05", "Selo 5"}};
    for (const auto& c : casos) {
        ConstrutorFase f;
        // Path and challenge id must be set before _construir(), because the level name handed to
        // the crystals is worked out from them.
        f.scene_file_path = c.caminho;
        f.desafio_id = c.desafio;
        // This slot takes arguments, unlike the plain factories: the level name and the crystal's
        // number.
        f.cristal_cena = [](const std::string& fase, int indice) {
            auto p = std::make_unique<Peca>();
            p->tipo = "cristal";
            p->fase = fase;
            p->indice = indice;
            return p;
        };
        f.mapa =
            "....C\n"
            "C.C..\n"
            "...CC\n";
        f._construir();
        auto v = pecas(f, "cristal");
        ASSERT_EQ(v.size(), 5u);
        // The count runs row by row and does not restart on a new row: the crystal at the far
        // right of row 0 is number 0, and the one at the left of row 1 is number 1.
        const motor::Vec2 onde[] = {CF::centro_da_celula(4, 0), CF::centro_da_celula(0, 1), CF::centro_da_celula(2, 1),
                                    CF::centro_da_celula(3, 2), CF::centro_da_celula(4, 2)};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(v[static_cast<size_t>(i)]->indice, i);
            EXPECT_EQ(v[static_cast<size_t>(i)]->fase, c.fase);
            EXPECT_EQ(v[static_cast<size_t>(i)]->position, onde[i]);
        }
    }
}

TEST(ConstrutorGrade, NomeDaFaseEProximaCena) {
    struct Caso {
        const char* caminho;
        const char* desafio;
        const char* nome;
        const char* proxima;
    } casos[] = {
        {"cenas/fases/fase_1_1", "", "1-1", "cenas/fases/fase_1_2"},
        {"cenas/fases/fase_1_5", "", "1-5", "cenas/fases/fase_2_1"},
        {"cenas/fases/fase_5_1", "", "5-1", "cenas/fases/fase_6_1"},
        {"cenas/fases/fase_8_2", "", "8-2", "cenas/mapa_mundo"},
        {"cenas/fases/fase_E", "", "E", "cenas/mapa_mundo"},
        {"outra/pasta/fase_2_2.cena", "", "2-2", "cenas/fases/fase_3_1"},
        {"cenas/fases/fase_E01", "E01", "Selo 1", "cenas/mapa_mundo"},
        {"cenas/fases/fase_E13", "E13", "Selo 13", "cenas/mapa_mundo"},
        {"cenas/fases/fase_1_1", "E07", "Selo 7", "cenas/mapa_mundo"},  // a challenge never leads on
    };
    // No map is built here: the name and the next scene depend on these two fields. A challenge id
    // overrides the path, so fase_1_1 with "E07" is "Selo 7", its leading zero dropped, and leads
    // to the world map instead of 1-2.
    for (const auto& c : casos) {
        ConstrutorFase f;
        f.scene_file_path = c.caminho;
        f.desafio_id = c.desafio;
        EXPECT_EQ(f._nome_da_fase(), c.nome) << c.caminho;
        EXPECT_EQ(f._proxima_cena(), c.proxima) << c.caminho;
    }
    // The reverse of reading the name from the path: the dash becomes an underscore, and an id
    // without a dash is appended as it is.
    EXPECT_EQ(CF::caminho_da_fase("2-1"), "cenas/fases/fase_2_1");
    EXPECT_EQ(CF::caminho_da_fase("E03"), "cenas/fases/fase_E03");
}

TEST(ConstrutorGrade, OrdemDasCamadasDoFundo) {
    struct Caso {
        const char* serra;
        std::vector<std::string> parallax;
        std::vector<std::string> ordem;
    } casos[] = {
        {"serra_anelar", {}, {"serra_anelar"}},
        {"serra_anelar", {"telhados_cidade", "vegetacao"}, {"serra_anelar", "telhados_cidade", "vegetacao"}},
        {"serra_anelar", {"ceu_estrelado", "planalto_crateras"}, {"ceu_estrelado", "serra_anelar", "planalto_crateras"}},
        {"serra_anelar", {"planalto_crateras", "ceu_estrelado"}, {"ceu_estrelado", "serra_anelar", "planalto_crateras"}},
        {"serra_anelar_lisa", {"sao_domingos_topo", "nuvens"}, {"serra_anelar_lisa", "sao_domingos_topo", "nuvens"}},
    };
    // The order runs from back to front. The range comes first and the listed layers follow in
    // their given order, except "ceu_estrelado", which goes behind the range wherever it stands in
    // the list.
    for (const auto& c : casos) {
        ConstrutorFase f;
        f.serra = c.serra;
        f.parallax = c.parallax;
        EXPECT_EQ(f._ordem_do_fundo(), c.ordem);
    }
    ASSERT_TRUE(CF::camada("vegetacao"));
    EXPECT_DOUBLE_EQ(CF::camada("vegetacao")->fator, 0.45);
    EXPECT_DOUBLE_EQ(CF::camada("vegetacao")->base_y, 258.0);
    // An unknown layer name gives null, so callers must check before reading the factor or the
    // bottom line.
    EXPECT_EQ(CF::camada("nada"), nullptr);
}

}  // namespace
