// The thirteen star challenges as the hub opens them: each builds its table's
// pieces on the star tile set, with mirrored controls and without
// checkpoints; its exit records the challenge under its id, saves, shows
// "Fase Selo N concluída!" and opens the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "motor/core/scene_tree.hpp"
#include "motor/core/input.hpp"
#include "motor/render/camera.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "scripts/itens/plataforma_luz.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

// One row of the challenges' table.
struct Desafio {
    // Used four ways: the scene path, the expected desafio_id, the quoted string looked for in the
    // save file and the test case's name suffix.
    const char* id;
    const char* nome;
    // Width in cells of 16 px. The camera limit and the exit column both derive from it: 80
    // columns give a right limit of 1280 and an exit at column 74.
    int colunas;
    int gotas, cristais;
    int flutuantes;   // buoys and lotus pads
    // Disjoint counts: a light platform with defasagem above 0 goes to the second, any other to
    // the first. E09 expects 2 and 1, so three platforms in all.
    int luzes, luzes_defasadas;
    int queijeiros, sacoles, capangas, vagonetes;
    // The last two are both CorrenteAgua zones, told apart by direction: correntes push right,
    // ventos push left.
    int fontes, correntes, ventos;
};

// Rows are filled by position, so a field added in the middle of Desafio shifts every later number
// without a compile error. A new row adds one case to each TEST_P below.
const Desafio DESAFIOS[] = {
    {"E01", "Selo 1", 80, 9, 2, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {"E02", "Selo 2", 80, 9, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    {"E03", "Selo 3", 86, 10, 0, 3, 0, 0, 0, 1, 1, 0, 1, 0, 0},
    {"E04", "Selo 4", 96, 9, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {"E05", "Selo 5", 67, 8, 1, 0, 0, 0, 0, 2, 0, 0, 1, 0, 0},
    {"E06", "Selo 6", 86, 9, 0, 3, 0, 0, 1, 0, 0, 1, 0, 1, 0},
    {"E07", "Selo 7", 89, 7, 2, 3, 0, 0, 0, 1, 1, 0, 1, 0, 0},
    {"E08", "Selo 8", 87, 8, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 1},
    {"E09", "Selo 9", 89, 7, 0, 2, 2, 1, 1, 0, 1, 0, 0, 0, 0},
    {"E10", "Selo 10", 83, 9, 2, 0, 0, 0, 0, 2, 0, 1, 1, 0, 0},
    {"E11", "Selo 11", 98, 9, 1, 2, 1, 1, 0, 0, 1, 0, 0, 1, 0},
    {"E12", "Selo 12", 95, 7, 1, 4, 0, 0, 1, 1, 0, 1, 1, 0, 0},
    {"E13", "Selo 13", 104, 8, 2, 3, 0, 0, 1, 1, 1, 0, 1, 0, 0},
};

// googletest finds this by argument-dependent lookup, so it must stay in Desafio's namespace;
// without it a failing case prints the struct's raw bytes.
void PrintTo(const Desafio& d, std::ostream* os) { *os << d.id; }

std::string caminho(const char* id) { return std::string("cenas/fases/fase_") + id; }

class Desafios : public JogoPreparado<testing::TestWithParam<Desafio>> {
protected:
    // Checks with EXPECT because ASSERT macros return nothing and cannot be used in a function
    // with a result. Callers therefore test the pointer themselves before using it.
    ConstrutorFase* abrir(const std::string& cena) {
        EXPECT_TRUE(arvore->change_scene_now(cena)) << cena;
        auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        EXPECT_NE(fase, nullptr) << cena;
        return fase;
    }
    // Walks the whole tree with dynamic_cast, so pieces at any depth are found and a class derived
    // from T counts as a T too.
    template <typename T>
    std::vector<T*> pecas() {
        std::vector<T*> out;
        for (motor::Node* no : arvore->all_nodes())
            if (auto* t = dynamic_cast<T*>(no)) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_P(Desafios, BuildsItsTableOnTheStarTileSetMirroredWithoutCheckpoints) {
    const Desafio& d = GetParam();
    ConstrutorFase* fase = abrir(caminho(d.id));
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->desafio_id, d.id);
    EXPECT_EQ(fase->_nome_da_fase(), d.nome);
    EXPECT_TRUE(fase->espelhada);
    EXPECT_TRUE(fase->sem_checkpoint);
    EXPECT_EQ(fase->tileset, "estrela");
    EXPECT_EQ(fase->serra, "serra_anelar");
    EXPECT_EQ(fase->parallax, (std::vector<std::string>{"ceu_estrelado", "planalto_crateras"}));
    EXPECT_EQ(fase->_ordem_do_fundo(), (std::vector<std::string>{"ceu_estrelado", "serra_anelar", "planalto_crateras"}));
    // The level's own flag is not enough: the mirror also has to reach the Jogo singleton, which
    // outlives the scene.
    EXPECT_TRUE(Jogo::instancia()->espelhado);
    ASSERT_TRUE(fase->vezo);
    // The middle of column 3 (3 * 16 + 8) and the bottom edge of row 13 (14 * 16).
    EXPECT_EQ(fase->vezo->global_position(), motor::Vec2(56.0, 224.0));
    EXPECT_EQ(contar<Gota>(), d.gotas);
    EXPECT_EQ(contar<Cristal>(), d.cristais);
    EXPECT_EQ(contar<PlataformaFlutuante>(), d.flutuantes);
    int luzes = 0, defasadas = 0;
    // The conditional yields one of the two counters itself, and the increment applies to that
    // one.
    for (auto* p : pecas<PlataformaLuz>()) (p->defasagem > 0.0 ? defasadas : luzes)++;
    EXPECT_EQ(luzes, d.luzes);
    EXPECT_EQ(defasadas, d.luzes_defasadas);
    EXPECT_EQ(contar<Queijeiro>(), d.queijeiros);
    EXPECT_EQ(contar<Sacole>(), d.sacoles);
    EXPECT_EQ(contar<Capanga>(), d.capangas);
    EXPECT_EQ(contar<Vagonete>(), d.vagonetes);
    EXPECT_EQ(contar<Fonte>(), d.fontes);
    int correntes = 0, ventos = 0;
    // The directions are compared one by one, so a zone pointing neither right nor left enters
    // neither count.
    for (auto* z : pecas<CorrenteAgua>()) {
        if (z->direcao == CorrenteAgua::DIREITA) ++correntes;
        if (z->direcao == CorrenteAgua::ESQUERDA) ++ventos;
    }
    EXPECT_EQ(correntes, d.correntes);
    EXPECT_EQ(ventos, d.ventos);
    // Every crystal is recorded under the challenge's shown name.
    for (auto* c : pecas<Cristal>()) EXPECT_EQ(c->fase, d.nome);
    // She stands on the ground after a second; the camera stops at the level's edges.
    arvore->steps(60);
    EXPECT_TRUE(fase->vezo->is_on_floor());
    // Same height as at the start: she is placed with her feet already at ground level and must
    // neither sink nor be pushed up.
    EXPECT_EQ(fase->vezo->global_position().y, 224.0);
    auto* camera = dynamic_cast<motor::Camera*>(fase->vezo->get_node("Camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->limit_right, d.colunas * 16);
    EXPECT_EQ(camera->limit_bottom, 256);
}

TEST_P(Desafios, TheExitRecordsTheChallengeSavesAndOpensTheWorldMap) {
    const Desafio& d = GetParam();
    ConstrutorFase* fase = abrir(caminho(d.id));
    ASSERT_NE(fase, nullptr);
    ASSERT_TRUE(fase->vezo);
    // the exit cell (width - 6, 12)
    fase->vezo->set_global_position(CF::base_da_celula(d.colunas - 6, 12));
    // A few physics steps let the exit notice her after the teleport.
    arvore->steps(3);
    EXPECT_TRUE(fase->_concluida);
    Jogo* jogo = Jogo::instancia();
    // Compares the whole list, so it also fails if the id is recorded twice during the overlap
    // with the exit.
    EXPECT_EQ(jogo->estrelas_vencidas, (std::vector<std::string>{d.id}));
    // A challenge must stay out of the campaign's list of finished levels.
    EXPECT_TRUE(jogo->fases_concluidas.empty());
    EXPECT_FALSE(jogo->traje_aguadeira);
    EXPECT_FALSE(jogo->tem_checkpoint);
    ASSERT_FALSE(fase->_mensagens_mostradas().empty());
    EXPECT_EQ(fase->_mensagens_mostradas().back(), std::string("Fase ") + d.nome + " concluída!");
    std::ifstream save(Jogo::caminho_save());
    ASSERT_TRUE(save) << "the exit saves";
    std::stringstream texto;
    texto << save.rdbuf();
    // The quotes are part of the search, so the id has to be a complete JSON string.
    EXPECT_NE(texto.str().find(std::string("\"") + d.id + "\""), std::string::npos) << texto.str();
    // With the 3 steps above this makes at most 143 since the exit, under the 150 that 2.5 s take
    // at 60 steps a second; the next 15 pass that mark.
    arvore->steps(140);
    EXPECT_EQ(arvore->current_scene_path(), caminho(d.id)) << "still the message, before 2.5 s";
    arvore->steps(15);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/mapa_mundo");
}

// googletest accepts only letters, digits and underscores here, and names must be unique. The id
// fits; nome, with its space, would not.
std::string nome_do_caso(const testing::TestParamInfo<Desafio>& i) { return i.param.id; }

INSTANTIATE_TEST_SUITE_P(Estrela, Desafios, testing::ValuesIn(DESAFIOS), nome_do_caso);

namespace {

class Espelho : public JogoPreparado<> {
protected:
    // Gives null when the scene is not a ConstrutorFase. The pointer is for the scene just opened,
    // so fetch it again after each change.
    Vezo* abrir(const std::string& cena) {
        EXPECT_TRUE(arvore->change_scene_now(cena));
        auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        return fase ? fase->vezo.get() : nullptr;
    }
    // How far she walks holding `acao` for a second, after landing.
    double andar(Vezo* v, const char* acao) {
        // Lets her settle first, so that landing does not count in the distance.
        arvore->steps(20);
        const double x0 = v->global_position().x;
        arvore->input().action_press(acao);
        arvore->steps(60);
        // The input belongs to the tree, not the scene: a key left held would still act in the
        // next level opened.
        arvore->input().action_release(acao);
        return v->global_position().x - x0;
    }
};

}  // namespace

TEST_F(Espelho, InAChallengeLeftWalksRightAndTheNextCampaignLevelIsPlainAgain) {
    Vezo* v = abrir("cenas/fases/fase_E01");
    ASSERT_NE(v, nullptr);
    EXPECT_GT(andar(v, "mover_esquerda"), 60.0);
    v = abrir("cenas/fases/fase_E01");
    // A smaller threshold than to the right: she starts at x 56, so 60 px leftwards would take her
    // past x 0.
    EXPECT_LT(andar(v, "mover_direita"), -30.0);
    // the mirror is the challenge's only: the next level sets it from its own configuration
    v = abrir("cenas/fases/fase_2_1");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Jogo::instancia()->espelhado);
    EXPECT_GT(andar(v, "mover_direita"), 60.0);
}

TEST_F(Espelho, OneHandModeWalksTheFacingWayOverTheMirror) {
    Jogo::instancia()->modo_uma_mao = true;
    Vezo* v = abrir("cenas/fases/fase_E05");
    ASSERT_NE(v, nullptr);
    // Proves the mirror is on, otherwise walking right below would show nothing.
    EXPECT_TRUE(Jogo::instancia()->espelhado);
    // she faces right at the start and walks that way, whatever the mirror says
    const double x0 = v->global_position().x;
    arvore->steps(60);
    EXPECT_GT(v->global_position().x - x0, 60.0);
}

TEST_F(Espelho, AChallengeClearsAStoredCheckpointAndRestartsAtItsStart) {
    Jogo* jogo = Jogo::instancia();
    // Stored before the scene opens, since it is the opening that must discard it.
    jogo->definir_checkpoint({400.0, 200.0});
    Vezo* v = abrir("cenas/fases/fase_E09");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(jogo->tem_checkpoint);
    EXPECT_EQ(v->global_position(), motor::Vec2(56.0, 224.0));
    // a fall into the first pit reloads it from the start
    v->set_global_position({16.0 * 20, 240.0});
    // Time for the fall, the death and the reload. The reload builds a new scene, so the level and
    // player are looked up again instead of using v.
    arvore->steps(120);
    auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    ASSERT_TRUE(fase->vezo);
    EXPECT_EQ(fase->vezo->global_position(), motor::Vec2(56.0, 224.0));
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_FALSE(jogo->tem_checkpoint);
}
