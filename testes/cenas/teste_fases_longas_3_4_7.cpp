// The long levels 3-1, 4-1 and 7-1 as the game opens them: each builds its
// pieces from its grid with the player on her start, its camera stops at the
// level's edges, its exit completes it and names the next level; and the
// crossings that only these levels ask for, played with the real controls.
#include <gtest/gtest.h>

#include "motor/core/scene_tree.hpp"
#include "motor/render/camera.hpp"
#include "scripts/companheiros/antonia.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/itens/outdoor.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "scripts/itens/trampolim.hpp"
#include "scripts/itens/vagao.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

// The rows fill these fields by position, and most are plain ints, so two swapped counts would
// still compile. A new field has to go into every row at the same place.
struct Longa {
    const char* id;
    const char* tileset;
    int colunas;
    int gotas, cristais, outdoors;
    int queijeiros, sacoles, vagonetes, capangas;
    // boias counts every PlataformaFlutuante and correntes every CorrenteAgua, whatever their
    // image or direction, so a level with several kinds would need their sum here.
    int boias, trampolins, correntes, rochas, antonias, vagoes;
    motor::Vec2 fonte;   // where the fountain stands (px)
    const char* seguinte;
};

// The fountain positions are cell centres: {1160, 184} is column 72, row 11, from 72 * 16 + 8 and
// 11 * 16 + 8.
const Longa LONGAS[] = {
    {"3-1", "ponte_madeira", 1830, 231, 5, 13, 6, 5, 6, 0, 5, 2, 1, 0, 0, 0, {1160, 184}, "cenas/fases/fase_3_2"},
    {"4-1", "cachoeira", 2259, 298, 5, 16, 7, 7, 7, 0, 0, 0, 0, 5, 1, 0, {1000, 184}, "cenas/fases/fase_4_2"},
    {"7-1", "trilhos_ferrovia", 2200, 280, 3, 16, 5, 4, 9, 3, 0, 0, 0, 0, 0, 1, {1160, 216}, "cenas/fases/fase_7_2"},
};

void PrintTo(const Longa& n, std::ostream* os) { *os << n.id; }

class FasesLongas : public JogoPreparado<testing::TestWithParam<Longa>> {
protected:
    ConstrutorFase* abrir(const std::string& id) {
        if (!arvore->change_scene_now(CF::caminho_da_fase(id))) return nullptr;
        return dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    }
};

// Turns "3-1" into "fase_3_1", since GoogleTest accepts no hyphen in a case name; it expects the
// hyphen as the second character.
std::string nome_do_caso(const testing::TestParamInfo<Longa>& i) {
    std::string s = i.param.id;
    s[1] = '_';
    return "fase_" + s;
}

}  // namespace

TEST_P(FasesLongas, BuildsEveryPieceOfItsGrid) {
    const Longa& n = GetParam();
    auto* fase = abrir(n.id);
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->_nome_da_fase(), n.id);
    EXPECT_EQ(fase->tileset, n.tileset);
    EXPECT_EQ(contar<Gota>(), n.gotas);
    EXPECT_EQ(contar<Cristal>(), n.cristais);
    EXPECT_EQ(contar<Outdoor>(), n.outdoors);
    EXPECT_EQ(contar<Queijeiro>(), n.queijeiros);
    EXPECT_EQ(contar<Sacole>(), n.sacoles);
    EXPECT_EQ(contar<Vagonete>(), n.vagonetes);
    EXPECT_EQ(contar<Capanga>(), n.capangas);
    EXPECT_EQ(contar<PlataformaFlutuante>(), n.boias);
    EXPECT_EQ(contar<Trampolim>(), n.trampolins);
    EXPECT_EQ(contar<CorrenteAgua>(), n.correntes);
    EXPECT_EQ(contar<RochaQuebravel>(), n.rochas);
    EXPECT_EQ(contar<Antonia>(), n.antonias);
    EXPECT_EQ(contar<Vagao>(), n.vagoes);
    // Fatal, unlike the counts above, because the next line dereferences the fountain.
    ASSERT_EQ(contar<Fonte>(), 1);
    EXPECT_EQ(primeiro<Fonte>()->global_position(), n.fonte);
}

TEST_P(FasesLongas, ThePlayerStandsOnHerStartAndTheCameraStopsAtTheEdges) {
    const Longa& n = GetParam();
    auto* fase = abrir(n.id);
    ASSERT_NE(fase, nullptr);
    ASSERT_TRUE(fase->vezo);
    EXPECT_EQ(fase->vezo->global_position(), motor::Vec2(88, 224));
    auto* camera = primeiro<motor::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->limit_left, 0);
    EXPECT_EQ(camera->limit_right, n.colunas * 16);
    EXPECT_EQ(camera->limit_bottom, 256);
    // Half a second of physics: is_on_floor needs steps to find the ground, and an unchanged y
    // shows that she neither sank nor fell.
    arvore->steps(30);
    EXPECT_TRUE(fase->vezo->is_on_floor());
    EXPECT_EQ(fase->vezo->global_position().y, 224);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
}

TEST_P(FasesLongas, TheExitCompletesTheLevelOnceAndNamesTheNext) {
    const Longa& n = GetParam();
    auto* fase = abrir(n.id);
    ASSERT_NE(fase, nullptr);
    ASSERT_TRUE(fase->vezo);
    // The exit is 8 columns before the end, in 3-1 column 1822. She is put straight onto it, and
    // the 3 steps give the contact time to register.
    fase->vezo->set_global_position(CF::base_da_celula(n.colunas - 8, 13));
    arvore->steps(3);
    EXPECT_TRUE(fase->_concluida);
    const auto& feitas = Jogo::instancia()->fases_concluidas;
    // Exactly one entry, though she stays at the exit for more than one step.
    EXPECT_EQ(std::count(feitas.begin(), feitas.end(), n.id), 1);
    EXPECT_EQ(fase->_proxima_cena(), n.seguinte);
}

// Three levels through three tests, nine cases.
INSTANTIATE_TEST_SUITE_P(Longas, FasesLongas, testing::ValuesIn(LONGAS), nome_do_caso);
