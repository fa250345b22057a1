// What the renderer leaves out: pieces beyond the camera's view (and its
// margin) are not drawn, nodes that draw nothing are not asked again, and
// an opaque fill lands the same without blending.
#include <gtest/gtest.h>

#include "desenho_comum.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/label_2d.hpp"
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
        if (k.desenhado) {
            EXPECT_TRUE(mesma_cor(px(k.px, k.py), VERMELHO));
        }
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

namespace {
// A picture in the world with an interface layer's picture over its right
// half, on a target of `escala` times the view.
struct CenaEscalada {
    SceneTree tree;
    std::unique_ptr<Renderer> r;
    explicit CenaEscalada(int escala) {
        auto raiz = std::make_unique<Node2D>("cena");
        Node2D* cena = raiz.get();
        tree.set_current_scene(std::move(raiz));
        quadrado(cena, {10, 10}, VERMELHO);
        auto hud = cena->add_child(std::make_unique<CanvasLayer>(1));
        quadrado(hud, {18, 10}, AZUL);  // over the red one's right half
        r = Renderer::offscreen(escala);
    }
};
}  // namespace

TEST(DesenhoEscalado, TheWorldIsScaledWholeAndTheInterfaceDrawnOverIt) {
    for (int escala : {1, 2, 4}) {
        SCOPED_TRACE(escala);
        CenaEscalada c(escala);
        ASSERT_NE(c.r, nullptr);
        c.r->render(c.tree);
        SDL_Surface* s = c.r->surface();
        ASSERT_EQ(s->w, 480 * escala);
        auto em = [&](int x, int y) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
        };
        // Every window pixel of the red square's logical pixels, up to its
        // edge: x 10..17 red (18.. is under the interface's blue), y 10..25.
        int erradas = 0;
        for (int y = 9 * escala; y < 27 * escala; ++y)
            for (int x = 9 * escala; x < 35 * escala; ++x) {
                const int lx = x / escala, ly = y / escala;
                Color esperado = FUNDO;
                if (ly >= 10 && ly < 26 && lx >= 18 && lx < 34) esperado = AZUL;
                else if (ly >= 10 && ly < 26 && lx >= 10 && lx < 18) esperado = VERMELHO;
                if (!mesma_cor(em(x, y), esperado)) ++erradas;
            }
        EXPECT_EQ(erradas, 0);
    }
}

TEST(DesenhoEscalado, TextInTheWorldStaysCrispAndKeepsItsPlaceInTheOrder) {
    // A label between two pictures of the world: the one behind it (z -1)
    // is under the text, the one in front (z 1) hides the text.
    SceneTree tree;
    auto raiz = std::make_unique<Node2D>("cena");
    Node2D* cena = raiz.get();
    tree.set_current_scene(std::move(raiz));
    auto* atras = quadrado(cena, {0, 0}, VERMELHO);
    atras->scale = {10, 2};  // x 0..160, y 0..32
    atras->z_index = -1;
    auto* rotulo = cena->add_child(std::make_unique<Label2D>());
    rotulo->text = "Mundo 1 - Praça das Águas";
    rotulo->font_size = 8;
    rotulo->position = {4, 4};
    auto* frente = quadrado(cena, {60, 0}, VERDE);  // x 60..76, y 0..16
    frente->z_index = 1;
    auto r = Renderer::offscreen(2);
    ASSERT_NE(r, nullptr);
    r->render(tree);
    SDL_Surface* s = r->surface();
    auto em = [&](int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    };
    // The green square is whole, over the text.
    int verdes = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 120; x < 152; ++x)
            if (mesma_cor(em(x, y), VERDE)) ++verdes;
    EXPECT_EQ(verdes, 32 * 32);
    // The text, on red, is drawn at window pixels: some 2 x 2 blocks mix.
    int tinta = 0, misturados = 0;
    for (int y = 8; y < 28; y += 2)
        for (int x = 8; x < 118; x += 2) {
            Color a = em(x, y), b = em(x + 1, y), c = em(x, y + 1), d = em(x + 1, y + 1);
            bool pintado = !mesma_cor(a, VERMELHO) || !mesma_cor(b, VERMELHO) || !mesma_cor(c, VERMELHO) ||
                           !mesma_cor(d, VERMELHO);
            if (pintado) ++tinta;
            if (!mesma_cor(a, b) || !mesma_cor(a, c) || !mesma_cor(a, d)) ++misturados;
        }
    EXPECT_GT(tinta, 20);
    EXPECT_GT(misturados, tinta / 4);
    // Red still under the text's box where no glyph is.
    EXPECT_TRUE(mesma_cor(em(300, 60), VERMELHO));
}
