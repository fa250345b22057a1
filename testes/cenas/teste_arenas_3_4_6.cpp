// The boss arenas 3-2, 4-2 and 6-2 as the game opens them: the configuration's
// tile set and layers, the closed room and its three pieces, the camera and
// the level that follows a victory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motor/render/camera.hpp"
#include "scripts/chefes/chefe.hpp"
#include "scripts/chefes/dinamo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "scripts/chefes/jau_do_fundo.hpp"
#include "scripts/chefes/rei_dos_urubus.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;
using motor::Vec2;

namespace {

// What one arena must look like once it is open. Each row of ARENAS goes through every TEST_P
// below, so three rows and three tests give nine cases.
struct Arena {
    const char* id;
    const char* tileset;
    const char* serra;
    std::vector<std::string> fundo;  // back to front
    const char* chefe;
    const char* seguinte;
};

const Arena ARENAS[] = {
    {"3-2", "ponte_madeira", "serra_anelar", {"serra_anelar", "represa"}, "JauDoFundo", "cenas/fases/fase_4_1"},
    {"4-2", "usina", "serra_anelar", {"serra_anelar", "usina_ruinas"}, "Dinamo", "cenas/fases/fase_5_1"},
    {"6-2", "serra", "serra_anelar_lisa", {"serra_anelar_lisa", "sao_domingos_topo", "nuvens"}, "ReiDosUrubus",
     "cenas/fases/fase_7_1"},
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside Arena.
// Failure messages then show "3-2" instead of the raw bytes of the struct.
void PrintTo(const Arena& a, std::ostream* os) { *os << a.id; }

class ArenasDosMundos346 : public JogoPreparado<testing::TestWithParam<Arena>> {
protected:
    void SetUp() override {
        // The base creates `arvore` and fills the scene table, so it has to run before the scene
        // change.
        JogoPreparado::SetUp();
        ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(GetParam().id)));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // `fase` without checking it again.
        ASSERT_NE(fase, nullptr);
    }
    ConstrutorFase* fase = nullptr;
};

}  // namespace

TEST_P(ArenasDosMundos346, TheConfigurationSetsTileSetAndLayers) {
    const Arena& a = GetParam();
    EXPECT_EQ(fase->_nome_da_fase(), a.id);
    EXPECT_EQ(fase->tileset, a.tileset);
    EXPECT_EQ(fase->serra, a.serra);
    EXPECT_EQ(fase->_ordem_do_fundo(), a.fundo);
    EXPECT_FALSE(fase->espelhada);
    EXPECT_FALSE(fase->sem_checkpoint);
    EXPECT_TRUE(fase->desafio_id.empty());
    EXPECT_EQ(fase->_proxima_cena(), a.seguinte);
    EXPECT_EQ(MapaMundo::caminho_da_fase(a.id), CF::caminho_da_fase(a.id)) << "the world map opens this scene";
}

TEST_P(ArenasDosMundos346, BuildsTheClosedRoomWithThePlayerTheFountainAndTheBossOnly) {
    const Arena& a = GetParam();
    ASSERT_TRUE(fase->chao);
    const motor::TileLayer& chao = *fase->chao;
    EXPECT_EQ(chao.width(), 90);
    EXPECT_EQ(chao.height(), 17);
    // Grass counts only on row 15 and earth only on row 16. Either one anywhere else falls into
    // `outros`, which must stay at zero.
    int macico = 0, grama = 0, terra = 0, outros = 0;
    for (int y = 0; y < chao.height(); ++y)
        for (int x = 0; x < chao.width(); ++x) {
            const int t = chao.get_cell(x, y);
            if (t == motor::TileLayer::EMPTY) continue;
            if (t == CF::MACICO) ++macico;
            else if (t == CF::GRAMA && y == 15) ++grama;
            else if (t == CF::TERRA && y == 16) ++terra;
            else ++outros;
        }
    // Two side walls of 17 tiles make 34, and one more row of 88 between them closes the room: 34
    // + 88 = 122.
    EXPECT_EQ(macico, 122);
    EXPECT_EQ(grama, 88) << "plain grass only, also in the edge tile set of 6-2";
    EXPECT_EQ(terra, 88);
    EXPECT_EQ(outros, 0);
    ASSERT_TRUE(fase->vezo);
    // 136 = 8 * 16 + 8 is the middle of column 8, and 240 = 15 * 16 is the top of the grass row,
    // where her feet rest.
    EXPECT_EQ(fase->vezo->global_position(), Vec2(136, 240));
    ASSERT_EQ(contar<Fonte>(), 1);
    for (motor::Node* n : arvore->all_nodes())
        if (auto* f = dynamic_cast<Fonte*>(n)) {
            // The centre of cell (12, 14): 12 * 16 + 8 = 200 and 14 * 16 + 8 = 232.
            EXPECT_EQ(f->global_position(), Vec2(200, 232));
        }
    int chefes = 0;
    for (motor::Node* n : arvore->all_nodes())
        if (auto* c = dynamic_cast<Chefe*>(n)) {
            // Counting through the base class Chefe also catches an extra boss of another kind;
            // the name then tells which boss it is.
            ++chefes;
            EXPECT_EQ(c->name(), a.chefe);
            EXPECT_EQ(c->global_position(), Vec2(728, 232));
        }
    EXPECT_EQ(chefes, 1);
    EXPECT_EQ(contar<Gota>(), 0);
    EXPECT_EQ(contar<Cristal>(), 0);
    EXPECT_EQ(fase->find_descendant("Saida"), nullptr);
    EXPECT_EQ(fase->find_descendant("Checkpoint"), nullptr);
}

TEST_P(ArenasDosMundos346, TheCameraSpansTheRoomAndTheFloorHoldsHer) {
    auto* camera = dynamic_cast<motor::Camera*>(fase->vezo->find_child("Camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->limit_left, 0);
    // The limits are the grid's size in pixels: 90 * 16 = 1440 across and, below, 17 * 16 = 272
    // down.
    EXPECT_EQ(camera->limit_right, 1440);
    EXPECT_EQ(camera->limit_bottom, 272);
    arvore->steps(60);
    EXPECT_TRUE(fase->vezo->is_on_floor());
    // She starts at this height, so after 60 steps she must have neither sunk into the floor nor
    // been pushed off it.
    EXPECT_EQ(fase->vezo->global_position().y, 240.0);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
}

std::string nome_da_arena(const testing::TestParamInfo<Arena>& i) {
    std::string s = i.param.id;
    // GoogleTest accepts only letters, digits and underscores in a case name, so "3-2" becomes
    // "fase_3_2". The fixed index relies on a world number of one digit.
    s[1] = '_';
    return "fase_" + s;
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenasDosMundos346, testing::ValuesIn(ARENAS), nome_da_arena);
