// The builder's mine carts, rising magma and loose wagons: built from a
// small grid and played through a death and its reload, and found on their
// cells in the levels of worlds 1 and 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/vagao.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;
using motor::Vec2;

namespace {

// Loads a test grid under the id "3-9" and looks at the level built from it. The grid is
// registered after the base set-up and before a test changes scene, because the scene path is made
// from that same id.
class VagoesNaFase : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        FaseTeste::registrar("3-9", "vagoes");
    }
    // Looked up afresh on each call, because a reload after a death puts another level in its
    // place. Null when the current scene is not a ConstrutorFase.
    ConstrutorFase* fase() { return dynamic_cast<ConstrutorFase*>(arvore->current_scene()); }
    // The level's pieces of one class, in the level's child order.
    template <typename T>
    std::vector<T*> pecas() {
        // The level keeps ownership of the pieces, so these pointers are good only until it is
        // rebuilt. Only direct children are searched, and a level must already be loaded, as
        // fase() is not checked for null.
        std::vector<T*> v;
        for (const auto& c : fase()->children())
            if (auto* t = dynamic_cast<T*>(c.get())) v.push_back(t);
        return v;
    }
};

TEST_F(VagoesNaFase, EachGlyphBuildsItsPieceOnItsCellCentre) {
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase("3-9")));
    auto carros = pecas<Vagonete>();
    auto magmas = pecas<MagmaSubindo>();
    auto vagoes = pecas<Vagao>();
    ASSERT_EQ(carros.size(), 2u);
    ASSERT_EQ(magmas.size(), 1u);
    ASSERT_EQ(vagoes.size(), 1u);
    // Indexing relies on child order: the cart at column 12 is built before the one at column 20.
    EXPECT_EQ(carros[0]->position, CF::centro_da_celula(12, 13));
    EXPECT_EQ(carros[1]->position, CF::centro_da_celula(20, 13));
    EXPECT_EQ(carros[0]->inicio_x(), CF::centro_da_celula(12, 13).x);
    EXPECT_EQ(magmas[0]->position, CF::centro_da_celula(26, 13));
    EXPECT_EQ(vagoes[0]->position, CF::centro_da_celula(5, 11));
    EXPECT_EQ(vagoes[0]->base(), CF::centro_da_celula(5, 11)) << "placed before it entered the scene";
    EXPECT_EQ(vagoes[0]->amplitude, Vagao::AMPLITUDE_PADRAO);
    EXPECT_EQ(vagoes[0]->periodo, Vagao::PERIODO_PADRAO);
    // The magma's column stands on its cell's bottom, 14 cells high.
    EXPECT_EQ(magmas[0]->position.y + 8, CF::base_da_celula(26, 13).y);
}

TEST_F(VagoesNaFase, TheStartOnTheWagonRidesCouplesItAndAReloadBringsItBackFree) {
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase("3-9")));
    Vezo* vezo = fase()->vezo.get();
    ASSERT_NE(vezo, nullptr);
    Vagao* vagao = pecas<Vagao>().at(0);
    // Gives her time to land on the wagon and the wagon time to leave its base; both are checked
    // next.
    arvore->steps(20);
    EXPECT_TRUE(vezo->is_on_floor());
    EXPECT_TRUE(vagao->montado()) << "her start cell is just above the wagon";
    EXPECT_GT(vagao->position.x, vagao->base().x);
    // Held for exactly one step: that single press has to couple the wagon.
    arvore->input().action_press("vapor");
    arvore->step();
    arvore->input().action_release("vapor");
    EXPECT_TRUE(vagao->engatado);
    // Once coupled the wagon must not move at all, so 30 more steps are compared with this value
    // exactly.
    const double onde = vagao->position.x;
    arvore->steps(30);
    EXPECT_EQ(vagao->position.x, onde);
    EXPECT_FALSE(pecas<MagmaSubindo>().at(0)->ativo) << "she is behind the magma";

    // A death: the level is built again, every clock starts again.
    vezo->cair_no_vazio();
    // Ids are compared rather than pointers, since a new level may be allocated at the old one's
    // address. From the rebuild on, vezo and vagao point into the old level and must not be used.
    const uint64_t antes = fase()->id();
    // Stops at the first step that shows a new level, so its pieces have hardly moved; the cap of
    // 120 steps turns a missing reload into a failure, not a hang.
    for (int i = 0; i < 120 && fase()->id() == antes; ++i) arvore->step();
    ASSERT_NE(fase()->id(), antes);
    Vagao* novo = pecas<Vagao>().at(0);
    EXPECT_FALSE(novo->engatado);
    EXPECT_EQ(novo->base(), CF::centro_da_celula(5, 11));
    auto* visual = dynamic_cast<motor::Sprite*>(novo->find_child("Visual"));
    ASSERT_NE(visual, nullptr);
    // The cache hands out one shared texture per image, so equal pointers mean the wagon shows its
    // free picture again.
    EXPECT_EQ(visual->texture.get(), motor::TextureCache::load(Vagao::IMAGEM_LIVRE).get());
    Vagonete* carro = pecas<Vagonete>().at(0);
    // The cart moves by itself, so two steps of travel are allowed. At 65 px per 30 steps that is
    // about 4.3 px.
    EXPECT_NEAR(carro->position.x, CF::centro_da_celula(12, 13).x, 2 * Vagonete::VELOCIDADE / 60.0);
}

// --- The levels of worlds 1 and 2 ---------------------------------------------

struct VagoesDaFase {
    const char* id;
    int carros, magmas, vagoes;
};
// GoogleTest finds this by argument type and prints the level id in a failure instead of raw
// bytes.
void PrintTo(const VagoesDaFase& c, std::ostream* os) { *os << c.id; }

// Expected counts, to be changed together with the maps. A zero is a check too: it fails if such a
// piece turns up in that level.
const VagoesDaFase FASES[] = {
    {"1-1", 6, 0, 0}, {"1-2", 4, 0, 0}, {"1-3", 0, 0, 0}, {"1-4", 8, 0, 0},
    {"1-5", 0, 0, 0}, {"2-1", 7, 0, 0}, {"2-2", 0, 0, 0},
};

class VagoesNasFases : public VagoesNaFase, public testing::WithParamInterface<VagoesDaFase> {
protected:
    // Works from the built pieces back to the grid: each position is cut down to a cell, whose
    // glyph must match. The cast alone would accept a piece anywhere inside the cell, so the exact
    // centre is compared as well. A glyph that built nothing shows up only in the returned count.
    template <typename T>
    int contar(char glifo, const CF::Linhas& linhas) {
        int n = 0;
        for (T* p : pecas<T>()) {
            ++n;
            const int x = static_cast<int>(p->position.x) / CF::TILE, y = static_cast<int>(p->position.y) / CF::TILE;
            EXPECT_EQ(CF::_glifo(linhas, x, y), glifo) << p->name() << " at " << p->position.x << "," << p->position.y;
            EXPECT_EQ(p->position, CF::centro_da_celula(x, y));
        }
        return n;
    }
};

TEST_P(VagoesNasFases, EveryCartMagmaAndWagonOfTheGridIsBuilt) {
    const VagoesDaFase& c = GetParam();
    // No step runs between loading and counting, so carts that drive off are still on their cell
    // centres.
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(c.id)));
    ASSERT_NE(fase(), nullptr);
    const CF::Linhas linhas = CF::_ler_mapa(fase()->mapa);
    EXPECT_EQ(contar<Vagonete>('T', linhas), c.carros);
    EXPECT_EQ(contar<MagmaSubindo>('m', linhas), c.magmas);
    EXPECT_EQ(contar<Vagao>('y', linhas), c.vagoes);
}

INSTANTIATE_TEST_SUITE_P(Mundos12, VagoesNasFases, testing::ValuesIn(FASES),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "1-1" becomes "Fase1_1".
                             std::string s = info.param.id;
                             for (char& ch : s)
                                 if (ch == '-') ch = '_';
                             return "Fase" + s;
                         });

}  // namespace
