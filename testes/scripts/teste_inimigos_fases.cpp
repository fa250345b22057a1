// The walking enemies of the levels of worlds 1 and 2, as the game opens the
// level scenes: every `H`, `Q`, `W` and `P` of the grid builds its walker on
// its cell's centre, the pigeons from the scenes' own piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "testes/cenas/jogo_preparado.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/pombo.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;

namespace {

struct InimigosDaFase {
    const char* id;
    int pombos, queijeiros, sacoles, capangas;
};
void PrintTo(const InimigosDaFase& c, std::ostream* os) { *os << c.id; }

const InimigosDaFase FASES[] = {
    {"1-1", 4, 7, 0, 0}, {"1-2", 0, 4, 7, 0}, {"1-3", 0, 2, 0, 0}, {"1-4", 1, 6, 5, 3},
    {"1-5", 0, 0, 0, 0}, {"2-1", 1, 8, 7, 0}, {"2-2", 0, 0, 0, 0},
};

class InimigosNasFases : public JogoPreparado<testing::TestWithParam<InimigosDaFase>> {
protected:
    // The walkers of this kind, and whether each stands on the centre of a
    // cell holding `glifo`.
    template <typename T>
    int contar(char glifo, const CF::Linhas& linhas) {
        int n = 0;
        for (motor::Node* no : arvore->all_nodes()) {
            auto* a = dynamic_cast<T*>(no);
            if (!a) continue;
            ++n;
            const int x = static_cast<int>(a->position.x) / CF::TILE, y = static_cast<int>(a->position.y) / CF::TILE;
            EXPECT_EQ(CF::_glifo(linhas, x, y), glifo) << a->name() << " at " << a->position.x << "," << a->position.y;
            EXPECT_EQ(a->position, CF::centro_da_celula(x, y));
        }
        return n;
    }
};

TEST_P(InimigosNasFases, EachGlyphBuildsItsWalker) {
    const InimigosDaFase& c = GetParam();
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(c.id)));
    auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr);
    const CF::Linhas linhas = CF::_ler_mapa(fase->mapa);
    EXPECT_EQ(contar<Pombo>('P', linhas), c.pombos);
    EXPECT_EQ(contar<Queijeiro>('Q', linhas), c.queijeiros);
    EXPECT_EQ(contar<Sacole>('W', linhas), c.sacoles);
    EXPECT_EQ(contar<Capanga>('H', linhas), c.capangas);
}

INSTANTIATE_TEST_SUITE_P(Mundos12, InimigosNasFases, testing::ValuesIn(FASES),
                         [](const testing::TestParamInfo<InimigosDaFase>& i) {
                             std::string s = i.param.id;
                             s[1] = '_';
                             return "fase_" + s;
                         });

}  // namespace
