// The campaign's order at its boss arenas: each boss's victory leads, 3.0 s
// after "Chefe vencido!", to the first level of the next world, and the last
// one back to the world map. Arenas and levels that are in the game are
// opened as the game opens them; the others are checked by their scene path,
// through a stand-in level scene under the arena's id.
#include <gtest/gtest.h>

#include <string>

#include "motor/core/scenes.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

struct Vitoria {
    const char* arena;
    const char* seguinte;
};

const Vitoria ORDEM[] = {
    {"1-5", "cenas/fases/fase_2_1"}, {"2-2", "cenas/fases/fase_3_1"}, {"3-2", "cenas/fases/fase_4_1"},
    {"4-2", "cenas/fases/fase_5_1"}, {"6-2", "cenas/fases/fase_7_1"}, {"7-2", "cenas/fases/fase_8_1"},
    {"8-2", "cenas/mapa_mundo"},
};

void PrintTo(const Vitoria& v, std::ostream* os) { *os << v.arena; }

class OrdemDaCampanha : public JogoPreparado<testing::TestWithParam<Vitoria>> {};

}  // namespace

TEST_P(OrdemDaCampanha, TheBossVictoryOpensTheNextWorldThreeSecondsLater) {
    const Vitoria& v = GetParam();
    const std::string caminho = CF::caminho_da_fase(v.arena);
    if (!motor::Scenes::has(caminho)) FaseTeste::registrar(v.arena, "basica");
    ASSERT_TRUE(arvore->change_scene_now(caminho));
    auto* fase = dynamic_cast<CF*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->_proxima_cena(), v.seguinte);
    // The boss of a real arena announces its victory; a stand-in has none.
    CF::Derrotavel* chefe = nullptr;
    fase->visit([&](motor::Node* n) {
        if (auto* d = dynamic_cast<CF::Derrotavel*>(n); d && n != fase) chefe = d;
    });
    arvore->steps(2);
    if (chefe) {
        chefe->derrotado.emit();
    } else {
        fase->_chefe_derrotado(CF::TEMPO_CHEFE);
    }
    const auto& feitas = Jogo::instancia()->fases_concluidas;
    EXPECT_NE(std::find(feitas.begin(), feitas.end(), v.arena), feitas.end());
    ASSERT_FALSE(fase->_mensagens_mostradas().empty());
    EXPECT_EQ(fase->_mensagens_mostradas().back(), "Chefe vencido!");
    arvore->steps(170);
    EXPECT_EQ(arvore->current_scene_path(), caminho) << "before 3.0 s";
    arvore->steps(20);
    if (motor::Scenes::has(v.seguinte)) {
        EXPECT_EQ(arvore->current_scene_path(), v.seguinte);
    } else {
        EXPECT_EQ(arvore->current_scene_path(), caminho) << v.seguinte << " is not in the game yet";
    }
}

std::string nome_do_caso(const testing::TestParamInfo<Vitoria>& i) {
    std::string s = i.param.arena;
    s[1] = '_';
    return "arena_" + s;
}

INSTANTIATE_TEST_SUITE_P(Arenas, OrdemDaCampanha, testing::ValuesIn(ORDEM), nome_do_caso);
