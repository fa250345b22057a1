// The 7-2 boss drawn to an off-screen surface: the engine stands on the floor
// line 480 px to the right of the boss, inside its own picture's rectangle,
// and behind a piece drawn in the normal order over it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/chefes/locomotiva_treze.hpp"
#include "scripts/itens/vagao.hpp"

namespace {

// The boss at (-240, 200): its engine's bottom centre falls at (240, 208);
// the picture is 176 x 95, so it covers x 152..328 and y 113..208. Its
// pipes and wagons lie left of the screen.
constexpr int X0 = 152, X1 = 328, Y0 = 113, Y1 = 208;

bool perto(motor::Color a, motor::Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

class LocomotivaPixels : public testing::Test {
protected:
    void SetUp() override {
        if (!motor::TextureCache::exists(LocomotivaTreze::IMAGEM_CORPO)) GTEST_SKIP() << "sem a arte gerada";
        auto raiz = std::make_unique<motor::Node2D>("Fase");
        // A free wagon over the engine's boiler, earlier in the tree than the boss.
        auto vagao = Vagao::criar(0.0, 1.0);
        vagao->position = {200.0, 160.0};
        raiz->add_child(std::move(vagao));
        raiz->add_child(LocomotivaTreze::criar({-240.0, 200.0}));
        tree.set_current_scene(std::move(raiz));
        tela = motor::Renderer::offscreen(1);
        ASSERT_NE(tela, nullptr);
        tela->render(tree);
    }
    motor::SceneTree tree;
    std::unique_ptr<motor::Renderer> tela;
};

TEST_F(LocomotivaPixels, TheEngineStandsOnTheFloorLineBehindTheOtherPieces) {
    int fora = 0, dentro = 0;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x) {
            if (tela->pixel(x, y) == tela->clear_color) continue;
            const bool na_locomotiva = x >= X0 && x < X1 && y >= Y0 && y < Y1;
            const bool no_vagao = x >= 152 && x < 248 && y >= 152 && y < 168;
            if (na_locomotiva) ++dentro;
            else if (!no_vagao) ++fora;
        }
    EXPECT_EQ(fora, 0);
    EXPECT_GT(dentro, 176 * 95 / 2) << "a solid engine, not a sketch";
    // Its wheels reach the floor line: the bottom row holds the outline under them.
    int base = 0;
    for (int x = X0; x < X1; ++x) base += perto(tela->pixel(x, Y1 - 1), motor::Color::html("#1a1024")) ? 1 : 0;
    EXPECT_GT(base, 40);
    // The red cab with its number, at the back of the engine.
    EXPECT_TRUE(perto(tela->pixel(X0 + 160, Y0 + 30), motor::Color::html("#d8384a")));
    // The wagon hides the boiler: the engine is drawn one step behind.
    EXPECT_TRUE(perto(tela->pixel(230, 160), motor::Color::html("#8c5a36")) ||
                perto(tela->pixel(230, 160), motor::Color::html("#c08a56")))
        << "the wagon's planks over the boiler";
}

}  // namespace
