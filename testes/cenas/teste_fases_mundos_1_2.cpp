// The seven levels of worlds 1 and 2 as the game opens them: each builds from
// its grid with the player on her start, the HUD and the level's drops and
// crystals; each long level's exit completes it and opens the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "testes/cenas/jogo_preparado.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/hud.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;

namespace {

struct Nivel {
    const char* id;
    const char* tileset;
    motor::Vec2 inicio;  // cell of N
    int gotas;
    int cristais;
    motor::Vec2 saida;   // cell of S, (-1, -1) for the boss arenas
    const char* seguinte;
};

const Nivel NIVEIS[] = {
    {"1-1", "praca_dia", {5, 13}, 386, 5, {2090, 12}, "cenas/fases/fase_1_2"},
    {"1-2", "feira", {5, 13}, 317, 5, {2297, 12}, "cenas/fases/fase_1_3"},
    {"1-3", "mercado_interior", {5, 37}, 307, 5, {2392, 36}, "cenas/fases/fase_1_4"},
    {"1-4", "trilhos_ferrovia", {5, 13}, 314, 5, {2197, 12}, "cenas/fases/fase_1_5"},
    {"1-5", "balneario_subsolo", {8, 14}, 0, 0, {-1, -1}, ""},
    {"2-1", "praca_dia", {5, 13}, 235, 5, {1942, 12}, "cenas/fases/fase_2_2"},
    {"2-2", "cassino", {8, 14}, 0, 0, {-1, -1}, ""},
};

void PrintTo(const Nivel& n, std::ostream* os) { *os << n.id; }

class FasesDosMundos12 : public JogoPreparado<testing::TestWithParam<Nivel>> {};

}  // namespace

TEST_P(FasesDosMundos12, BuildsWithThePlayerOnHerStartAndTheHud) {
    const Nivel& n = GetParam();
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(n.id)));
    auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->_nome_da_fase(), n.id);
    EXPECT_EQ(fase->tileset, n.tileset);
    ASSERT_TRUE(fase->vezo);
    EXPECT_EQ(fase->vezo->global_position(), CF::base_da_celula(int(n.inicio.x), int(n.inicio.y)));
    EXPECT_EQ(contar<Gota>(), n.gotas);
    EXPECT_EQ(contar<Cristal>(), n.cristais);
    EXPECT_EQ(contar<Hud>(), 1);
    // She stands on the ground after a second, with her three lives.
    arvore->steps(60);
    EXPECT_TRUE(fase->vezo->is_on_floor());
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
    EXPECT_EQ(arvore->current_scene(), fase);
}

// The boss arenas have no exit: they end with their boss.
class SaidasDosMundos12 : public FasesDosMundos12 {};

TEST_P(SaidasDosMundos12, TheExitCompletesTheLevelAndOpensTheNext) {
    const Nivel& n = GetParam();
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(n.id)));
    auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    ASSERT_TRUE(fase->vezo);
    fase->vezo->set_global_position(CF::base_da_celula(int(n.saida.x), int(n.saida.y)));
    arvore->steps(3);
    EXPECT_TRUE(fase->_concluida);
    auto& feitas = Jogo::instancia()->fases_concluidas;
    EXPECT_NE(std::find(feitas.begin(), feitas.end(), n.id), feitas.end());
    arvore->steps(155);  // 2.5 s
    EXPECT_EQ(arvore->current_scene_path(), n.seguinte);
}

std::string nome_do_caso(const testing::TestParamInfo<Nivel>& i) {
    std::string s = i.param.id;
    s[1] = '_';
    return "fase_" + s;
}

std::vector<Nivel> com_saida() {
    std::vector<Nivel> v;
    for (const Nivel& n : NIVEIS)
        if (n.saida.x >= 0) v.push_back(n);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Niveis, FasesDosMundos12, testing::ValuesIn(NIVEIS), nome_do_caso);
INSTANTIATE_TEST_SUITE_P(Niveis, SaidasDosMundos12, testing::ValuesIn(com_saida()), nome_do_caso);
