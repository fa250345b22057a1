// Antonia drawn to an off-screen surface: she stands on her feet, and while
// ridden she is drawn behind the player. The frames are saved for review
// (quadros_antonia/ in the build tree).
#include <filesystem>
#include <vector>

#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/companheiros/antonia.hpp"
#include "testes/scripts/teste_vezo_tela.hpp"

using namespace vezo_teste;

namespace {

// Draws Antonia on the off-screen stage, over a floor that reaches well past both sides of the
// picture's place.
class AntoniaPixels : public PalcoNaTela {
protected:
    AntoniaPixels() : PalcoNaTela(Antonia::IMAGEM, "quadros_antonia") {}
    void SetUp() override {
        PalcoNaTela::SetUp();
        // Returning from the base SetUp does not stop this one, so a skip or a fatal failure there
        // must be checked before the floor is built.
        if (IsSkipped() || HasFatalFailure()) return;
        chao(0, 29);
    }
};

constexpr int X = 240;
constexpr int CHAO = static_cast<int>(CHAO_Y);

TEST_F(AntoniaPixels, SheStandsOnTheFloorInsideHerFrame) {
    auto* a = tree->current_scene()->add_child(Antonia::criar({X, CHAO_Y - 8}));
    passos(10);
    // The ten steps of settling also made her walk, so she is put back on X, where the boxes below
    // are measured from.
    a->position = {X, CHAO_Y};
    a->direcao = 0;  // still, for the picture
    desenhar();
    salvar("parada");
    // The box is 28 x 24, 672 pixels, of which she must fill more than 200; the strips to its
    // left, to its right and above must stay empty.
    EXPECT_GT(contar(X - 14, CHAO - 24, X + 14, CHAO), 200);
    EXPECT_GT(contar(X - 14, CHAO - 2, X + 14, CHAO), 0) << "hooves on the floor";
    EXPECT_EQ(contar(X - 30, CHAO - 40, X - 14, CHAO), 0);
    EXPECT_EQ(contar(X + 14, CHAO - 40, X + 30, CHAO), 0);
    EXPECT_EQ(contar(X - 14, CHAO - 40, X + 14, CHAO - 24), 0);
}

TEST_F(AntoniaPixels, TheRiderIsDrawnOverHer) {
    // The player is drawn alone first, as the reference for the second picture.
    vezo_no_chao(X);
    desenhar();
    // The player's own pixels, alone.
    std::vector<motor::Color> so_ela;
    for (int y = CHAO - 48; y < CHAO; ++y)
        for (int x = X - 24; x < X + 24; ++x) so_ela.push_back(tela->pixel(x, y));
    const int antes = contar(X - 24, CHAO - 48, X + 24, CHAO);

    auto* a = tree->current_scene()->add_child(Antonia::criar({X, CHAO_Y - 8}));
    passo();
    ASSERT_EQ(a->cavaleiro(), vezo);
    passos(10);
    desenhar();
    salvar("montada");
    EXPECT_GT(contar(X - 24, CHAO - 48, X + 24, CHAO), antes + 100) << "Antonia shows around her";
    // Runs along with the loops below, which must visit the 48 x 48 pixels in the same order in
    // which `so_ela` was filled.
    size_t i = 0;
    int cobertos = 0;
    for (int y = CHAO - 48; y < CHAO; ++y)
        for (int x = X - 24; x < X + 24; ++x, ++i)
            if (so_ela[i] != tela->clear_color && tela->pixel(x, y) != so_ela[i]) ++cobertos;
    // Counts pixels that were the player's and have changed, so she must keep her place and pose
    // between the two pictures.
    EXPECT_EQ(cobertos, 0) << "nothing of the player is hidden by the mount";
}

}  // namespace
