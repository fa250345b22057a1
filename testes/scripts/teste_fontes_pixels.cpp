// The hidden bridge and the gate drawn to an off-screen surface: nothing of
// the bridge shows until its fountain gushes, then its whole walkway does;
// a gate covers its cell until it has opened and faded.
#include <gtest/gtest.h>

#include <memory>

#include "cenas/fonte_cena.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/ponte_oculta.hpp"
#include "scripts/itens/portao.hpp"
#include "testes/scripts/teste_fontes_apoio.hpp"

namespace {

class FontesPixels : public palco_fontes::Palco {
protected:
    void SetUp() override {
        Palco::SetUp();
        if (!motor::TextureCache::exists(PonteOculta::IMAGEM)) GTEST_SKIP() << "sem a arte gerada";
        tela = motor::Renderer::offscreen(1);
        ASSERT_NE(tela, nullptr);
    }
    // Pixels drawn in [x0, x1) x [y0, y1) of a fresh frame.
    int pintados(int x0, int y0, int x1, int y1) {
        tela->render(tree);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += tela->pixel(x, y) != tela->clear_color ? 1 : 0;
        return n;
    }
    std::unique_ptr<motor::Renderer> tela;
};

TEST_F(FontesPixels, BridgeShowsItsWholeWalkwayOnlyOnceRevealed) {
    auto peca = cenas::fonte_cena();
    Fonte::ajustar(*peca, Fonte::SULFUROSA, 1);
    auto* fonte = static_cast<Fonte*>(cena->add_child(std::move(peca)));
    fonte->position = {60, 200};
    auto* ponte = por(PonteOculta::criar({240, 200}));
    tree.steps(3);
    EXPECT_EQ(pintados(160, 192, 320, 200), 0);
    fonte->abrir_valvula();
    tree.steps(40);
    ASSERT_TRUE(ponte->revelada());
    EXPECT_EQ(pintados(160, 192, 320, 200), 160 * 8);
    EXPECT_EQ(pintados(160, 200, 320, 210), 0) << "nothing below its origin";
}

TEST_F(FontesPixels, GateCoversItsCellUntilItHasFaded) {
    auto* portao = por(Portao::criar({400, 100}));
    tree.step();
    EXPECT_EQ(pintados(392, 92, 408, 108), 16 * 16);
    EXPECT_EQ(pintados(392, 84, 408, 92), 0);
    portao->abrir();
    tree.steps(25);
    EXPECT_EQ(pintados(392, 92, 408, 108), 0);
}

}  // namespace
