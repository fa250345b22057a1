// What the renderer leaves out: pieces beyond the camera's view (and its
// margin) are not drawn, nodes that draw nothing are not asked again, and
// an opaque fill lands the same without blending.
#include <gtest/gtest.h>

#include "desenho_comum.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/sprite.hpp"

using namespace motor;
using namespace desenho_teste;

namespace {
Sprite* quadrado(Node* pai, Vec2 pos, Color cor) {
    auto s = std::make_unique<Sprite>();
    s->texture = chapada(16, 16, cor);
    s->centered = false;
    s->position = pos;
    return pai->add_child(std::move(s));
}
}  // namespace

TEST_F(Desenho, PiecesOutOfViewAreLeftOutAndThoseAtTheEdgeDrawn) {
    auto* alvo = cena->add_child(std::make_unique<Node2D>());
    alvo->position = {1000, 135};
    auto* cam = alvo->add_child(std::make_unique<Camera>());
    cam->make_current();
    tree.step();  // the view: x 760..1240, y 0..270
    struct Caso {
        const char* nome;
        Vec2 pos;
        bool desenhado;
        int px, py;  // a screen pixel it covers when drawn
    };
    const Caso casos[] = {
        {"inside", {900, 100}, true, 140, 100},
        {"half over the left edge", {752, 100}, true, 0, 100},
        {"half over the bottom edge", {1100, 262}, true, 340, 269},
        {"just beyond the right edge, within the margin", {1250, 100}, false, 0, 0},
        {"far to the left", {100, 100}, false, 0, 0},
        {"far below", {1000, 2000}, false, 0, 0},
    };
    std::vector<Sprite*> s;
    for (const Caso& k : casos) s.push_back(quadrado(cena, k.pos, VERMELHO));
    desenhar();
    EXPECT_EQ(renderer->stats().culled, 2) << "the one within the margin is still collected";
    EXPECT_EQ(renderer->stats().draw_calls, 3);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        if (k.desenhado) EXPECT_TRUE(mesma_cor(px(k.px, k.py), VERMELHO));
    }
    EXPECT_TRUE(mesma_cor(px(479, 100), FUNDO));
    // The camera moves onto a left-out piece (the view: x -140..340): it is
    // drawn again.
    alvo->position = {100, 135};
    tree.step();
    desenhar();
    EXPECT_TRUE(mesma_cor(px(242, 102), VERMELHO));
}

TEST_F(Desenho, ARotatedPieceIsJudgedByItsTurnedBox) {
    // A long bar whose unturned box lies beyond the right edge, turned a
    // quarter about its origin so that it hangs down inside the view.
    auto s = std::make_unique<Sprite>();
    s->texture = chapada(200, 4, AZUL);
    s->centered = false;
    s->offset = {200, 0};  // unturned it would lie at x 670..870
    s->position = {470, 10};
    s->rotation = PI / 2;  // turned: x 466..470, y 210..410
    cena->add_child(std::move(s));
    desenhar();
    EXPECT_EQ(renderer->stats().culled, 0);
    EXPECT_TRUE(mesma_cor(px(468, 230), AZUL));
}

TEST_F(Desenho, NodesThatDrawNothingAreNotCountedAfterTheFirstFrame) {
    for (int i = 0; i < 50; ++i) cena->add_child(std::make_unique<Node2D>());
    quadrado(cena, {10, 10}, VERDE);
    desenhar();
    desenhar();
    // Only the picture is left; the empty nodes (and the scene root) are known by now.
    EXPECT_EQ(renderer->stats().items, 1);
    EXPECT_TRUE(mesma_cor(px(12, 12), VERDE));
}

TEST_F(Desenho, OpaqueAndTranslucentFillsOverAPicture) {
    struct Faixa : Node2D {
        Color cor;
        void _draw(Canvas& c) override { c.draw_rect(Rect2(0, 0, 16, 16), cor); }
    };
    struct Caso {
        const char* nome;
        Color cor;
        Color esperado;
    };
    const Caso casos[] = {
        {"opaque covers the picture", Color(0.2f, 0.4f, 0.6f, 1), Color(0.2f, 0.4f, 0.6f, 1)},
        {"half blends with it", Color(0, 0, 1, 0.5f), Color(0.5f, 0, 0.5f, 1)},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        auto* fundo = quadrado(cena, {100, 100}, VERMELHO);
        auto f = std::make_unique<Faixa>();
        f->cor = k.cor;
        f->position = {100, 100};
        auto* faixa = cena->add_child(std::move(f));
        desenhar();
        Color c = px(104, 104);
        EXPECT_NEAR(c.r8(), k.esperado.r8(), 1);
        EXPECT_NEAR(c.g8(), k.esperado.g8(), 1);
        EXPECT_NEAR(c.b8(), k.esperado.b8(), 1);
        EXPECT_EQ(c.a8(), 255);
        // Next: a translucent fill after an opaque one still blends.
        cena->remove_child(faixa).reset();
        cena->remove_child(fundo).reset();
    }
}
