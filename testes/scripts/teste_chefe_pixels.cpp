// The updraft's mist drawn to an off-screen surface: it fills its own
// rectangle and nothing else, and its pattern scrolls upward.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/chefes/correnteza.hpp"
#include "scripts/chefes/nevoa_correnteza.hpp"

namespace {

// The updraft's origin: its mist covers x 216..264 and y 48..256.
constexpr int X = 240, Y = 248;
// Half-open bounds, 48 px wide and 208 px high: 24 px to either side of X, from 200 px above Y to
// 8 px below it.
constexpr int X0 = 216, X1 = 264, Y0 = 48, Y1 = 256;

class NevoaPixels : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from here and the test body does not run, so tela is never used while
        // null.
        if (!motor::TextureCache::exists(NevoaCorrenteza::IMAGEM)) GTEST_SKIP() << "sem a arte gerada";
        auto raiz = std::make_unique<motor::Node2D>("Fase");
        raiz->add_child(Correnteza::criar({X, Y}));
        tree.set_current_scene(std::move(raiz));
        tela = motor::Renderer::offscreen(1);
        ASSERT_NE(tela, nullptr);
    }
    // A row-major mask of the 480 by 270 screen, true where a pixel differs from the clear colour:
    // (216, 48) is entry 48 * 480 + 216 = 23256. Drawing does not step the tree.
    std::vector<bool> foto() {
        tela->render(tree);
        std::vector<bool> p(480 * 270);
        for (int y = 0; y < 270; ++y)
            for (int x = 0; x < 480; ++x) p[y * 480 + x] = tela->pixel(x, y) != tela->clear_color;
        return p;
    }
    motor::SceneTree tree;
    std::unique_ptr<motor::Renderer> tela;
};

TEST_F(NevoaPixels, TheMistFillsItsRectangleAndScrollsUp) {
    const std::vector<bool> antes = foto();
    int dentro = 0, fora = 0;
    int linhas_pintadas = 0;
    for (int y = 0; y < 270; ++y) {
        bool linha = false;
        for (int x = 0; x < 480; ++x) {
            const bool em = x >= X0 && x < X1 && y >= Y0 && y < Y1;
            if (!antes[y * 480 + x]) continue;
            (em ? dentro : fora) += 1;
            linha = linha || em;
        }
        linhas_pintadas += linha ? 1 : 0;
    }
    EXPECT_EQ(fora, 0);
    // At least a quarter of the rectangle, 2496 pixels, because the mist has gaps; the next check
    // wants paint in more than 156 of its 208 rows.
    EXPECT_GT(dentro, 48 * 208 / 4);
    EXPECT_GT(linhas_pintadas, 208 * 3 / 4) << "repeated over the whole height";

    // 0.3 s later the pattern stands 16 px higher.
    tree.steps(18);
    const std::vector<bool> depois = foto();
    int iguais = 0, vistos = 0;
    // Row y now is compared with row y + 16 before, so the last 16 rows have no partner inside the
    // rectangle. That leaves 48 * 192 = 9216 pairs.
    for (int y = Y0; y < Y1 - 16; ++y)
        for (int x = X0; x < X1; ++x) {
            ++vistos;
            iguais += depois[y * 480 + x] == antes[(y + 16) * 480 + x] ? 1 : 0;
        }
    EXPECT_GT(iguais, vistos * 9 / 10);
    // The same count without the shift, over all 9984 pixels. A still picture would match
    // everywhere and so exceed iguais.
    int parados = 0;
    for (int y = Y0; y < Y1; ++y)
        for (int x = X0; x < X1; ++x) parados += depois[y * 480 + x] == antes[y * 480 + x] ? 1 : 0;
    EXPECT_LT(parados, iguais) << "it did move";
}

}  // namespace
