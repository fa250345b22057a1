// The cart, the magma and the wagon drawn to an off-screen surface: each
// picture sits where its piece's shapes are.
#include <memory>

#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/vagao.hpp"
#include "testes/scripts/teste_inimigos_palco.hpp"

namespace {

class VagoesPixels : public inimigos_teste::InimigosTeste {
protected:
    void SetUp() override {
        InimigosTeste::SetUp();
        if (!motor::TextureCache::exists(Vagao::IMAGEM_LIVRE)) GTEST_SKIP() << "sem a arte gerada";
        tela = motor::Renderer::offscreen(1);
        ASSERT_NE(tela, nullptr);
    }
    void desenhar() { tela->render(*tree); }
    // Pixels drawn in [x0, x1) x [y0, y1) of the last frame.
    int pintados(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += tela->pixel(x, y) != tela->clear_color ? 1 : 0;
        return n;
    }
    std::unique_ptr<motor::Renderer> tela;
};

TEST_F(VagoesPixels, TheCartStandsOnItsOriginAndRunsRight) {
    por(Vagonete::criar({100, 150}));
    desenhar();
    EXPECT_GT(pintados(86, 130, 114, 150), 28 * 20 / 2);
    EXPECT_EQ(pintados(80, 150, 120, 160), 0) << "nothing below its origin";
    EXPECT_EQ(pintados(60, 120, 86, 160) + pintados(114, 120, 140, 160), 0);
    passos(30);  // 65 px further
    desenhar();
    EXPECT_EQ(pintados(86, 130, 140, 150), 0);
    EXPECT_GT(pintados(151, 130, 179, 150), 28 * 20 / 2);
}

TEST_F(VagoesPixels, TheMagmaColumnStandsOnItsCellBottomSixteenPixelsWide) {
    auto m = MagmaSubindo::criar();
    m->position = {300, 232};  // its foot at y = 240, its top at y = 16
    por(std::move(m));
    passo();
    desenhar();
    EXPECT_EQ(pintados(292, 40, 308, 240), 16 * 200) << "a solid column";
    EXPECT_EQ(pintados(292, 240, 308, 270), 0) << "nothing below its foot";
    EXPECT_EQ(pintados(280, 0, 292, 270) + pintados(308, 0, 320, 270), 0);
    EXPECT_EQ(pintados(292, 0, 308, 16), 0) << "nothing above its top";
}

TEST_F(VagoesPixels, TheWagonPictureCoversItsBody) {
    auto novo = Vagao::criar();
    novo->position = {240, 100};
    Vagao* v = por(std::move(novo));
    v->amplitude = 0.0;  // held in place for the picture
    passo();
    desenhar();
    EXPECT_EQ(pintados(192, 92, 288, 93), 96) << "its top edge is the deck she stands on";
    EXPECT_EQ(pintados(180, 80, 300, 92), 0);
    EXPECT_EQ(pintados(180, 108, 300, 120), 0);
    EXPECT_GT(pintados(192, 92, 288, 108), 96 * 16 * 3 / 4);
}

}  // namespace
