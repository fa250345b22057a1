// The frame drawn at the logical size and copied once at the window's scale:
// what must stay at the window's resolution does (text, unevenly stretched
// interface pictures), what comes after it still covers it, a world label
// out of sight is left out, and the copy lands in a software window's own
// pixels inside its letterbox, with the bars cleared.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "desenho_comum.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/render/sprite.hpp"

using namespace motor;
using namespace desenho_teste;

namespace {
Sprite* figura(Node* pai, std::shared_ptr<Texture> t, Vec2 pos) {
    auto s = std::make_unique<Sprite>();
    s->texture = std::move(t);
    s->centered = false;
    s->position = pos;
    return pai->add_child(std::move(s));
}

// Two columns: red then blue.
std::shared_ptr<Texture> duas_colunas() {
    Image img(2, 1);
    img.set_pixel(0, 0, VERMELHO);
    img.set_pixel(1, 0, AZUL);
    return Texture::from_image(img);
}

Color em(SDL_Surface* s, int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*reinterpret_cast<const uint32_t*>(p), s->format, &r, &g, &b, &a);
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// A window of w x h drawn by SDL's software renderer, at the view's
// logical size and a whole-number scale.
struct JanelaSoftware {
    SDL_Window* janela = nullptr;
    SDL_Renderer* sdl = nullptr;
    JanelaSoftware(int w, int h) {
        janela = SDL_CreateWindow("quadro", 0, 0, w, h, 0);
        if (janela) sdl = SDL_CreateRenderer(janela, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl) return;
        SDL_RenderSetLogicalSize(sdl, Renderer::VIEW_W, Renderer::VIEW_H);
        SDL_RenderSetIntegerScale(sdl, SDL_TRUE);
    }
    ~JanelaSoftware() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (janela) SDL_DestroyWindow(janela);
    }
};

struct Cena {
    SceneTree tree;
    Node2D* raiz = nullptr;
    CanvasLayer* hud = nullptr;
    Cena() {
        auto r = std::make_unique<Node2D>("cena");
        raiz = r.get();
        tree.set_current_scene(std::move(r));
        hud = raiz->add_child(std::make_unique<CanvasLayer>(1));
    }
};
}  // namespace

TEST(Quadro, InterfacePicturesStretchedUnevenlyStayAtTheWindowsResolution) {
    // Two columns stretched to 3 logical pixels: at the window's scale the
    // red half ends inside the middle logical pixel.
    struct Caso {
        double escala_x;
        int largura;       // logical pixels drawn
        bool meio_misto;   // one logical pixel holds both colours
    };
    const Caso casos[] = {{1.5, 3, true}, {2.0, 4, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escala_x);
        Cena cena;
        auto* s = figura(cena.hud, duas_colunas(), {10, 10});
        s->scale = {c.escala_x, 1};
        auto r = Renderer::offscreen(2);
        ASSERT_NE(r, nullptr);
        r->render(cena.tree);
        SDL_Surface* sup = r->surface();
        // Window pixels 20..(20 + 2 * largura) on row 20.
        int vermelhos = 0, azuis = 0;
        for (int x = 20; x < 20 + 2 * c.largura; ++x) {
            if (mesma_cor(em(sup, x, 20), VERMELHO)) ++vermelhos;
            if (mesma_cor(em(sup, x, 20), AZUL)) ++azuis;
        }
        EXPECT_EQ(vermelhos, c.largura);
        EXPECT_EQ(azuis, c.largura);
        int mistos = 0;
        for (int i = 0; i < c.largura; ++i)
            if (!mesma_cor(em(sup, 20 + 2 * i, 20), em(sup, 21 + 2 * i, 20))) ++mistos;
        EXPECT_EQ(mistos, c.meio_misto ? 1 : 0);
        EXPECT_TRUE(mesma_cor(em(sup, 18, 20), FUNDO));
    }
}

TEST(Quadro, APictureOverInterfaceTextCoversItAndTheRestOfTheFrameIsWhole) {
    // HUD text over a world picture, then a HUD picture over the text's
    // left part: no ink shows through the picture, and every window pixel of
    // the world picture away from the text is the picture's colour.
    for (int escala : {2, 4}) {
        SCOPED_TRACE(escala);
        Cena cena;
        auto* chao = figura(cena.raiz, chapada(16, 16, VERMELHO), {0, 0});
        chao->scale = {20, 4};  // x 0..320, y 0..64
        auto* rotulo = cena.hud->add_child(std::make_unique<Label2D>());
        rotulo->text = "Gotas 003";
        rotulo->font_size = 12;
        rotulo->position = {8, 8};
        figura(cena.hud, chapada(16, 16, VERDE), {8, 8});  // over "Go"
        auto r = Renderer::offscreen(escala);
        ASSERT_NE(r, nullptr);
        r->render(cena.tree);
        SDL_Surface* s = r->surface();
        int verdes = 0, tinta = 0, fora = 0;
        for (int y = 0; y < 64 * escala; ++y)
            for (int x = 0; x < 320 * escala; ++x) {
                const int lx = x / escala, ly = y / escala;
                Color c = em(s, x, y);
                if (lx >= 8 && lx < 24 && ly >= 8 && ly < 24) {
                    if (mesma_cor(c, VERDE)) ++verdes;
                } else if (lx >= 4 && lx < 100 && ly >= 4 && ly < 28) {
                    if (!mesma_cor(c, VERMELHO)) ++tinta;  // the text's box
                } else if (!mesma_cor(c, VERMELHO)) {
                    ++fora;
                }
            }
        EXPECT_EQ(verdes, 16 * 16 * escala * escala);
        EXPECT_GT(tinta, 20);
        EXPECT_EQ(fora, 0);
    }
}

TEST(Quadro, AWorldLabelOutOfSightIsLeftOut) {
    struct Caso {
        Vec2 pos;
        bool desenhado;
    };
    const Caso casos[] = {{{40, 40}, true}, {{470, 40}, true}, {{2000, 40}, false}, {{40, -400}, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y);
        Cena cena;
        auto* rotulo = cena.raiz->add_child(std::make_unique<Label2D>());
        rotulo->text = "Seu Bernardes";
        rotulo->position = c.pos;
        auto r = Renderer::offscreen(1);
        ASSERT_NE(r, nullptr);
        r->render(cena.tree);  // the empty nodes are learnt here
        r->render(cena.tree);
        EXPECT_EQ(r->stats().items, c.desenhado ? 1 : 0);
        EXPECT_EQ(r->stats().culled, c.desenhado ? 0 : 1);
    }
}

TEST(Quadro, ASoftwareWindowGetsTheScaledFrameInsideItsLetterbox) {
    // 1000 x 560 holds the view twice, with 20 px left over at each side and
    // 10 px above and below.
    JanelaSoftware j(1000, 560);
    ASSERT_NE(j.sdl, nullptr);
    SDL_Window* janela = j.janela;
    SDL_Renderer* sdl = j.sdl;
    {
        Cena cena;
        figura(cena.raiz, chapada(16, 16, VERMELHO), {0, 0});
        figura(cena.hud, chapada(16, 16, AZUL), {8, 0});
        SDL_Surface* s = SDL_GetWindowSurface(janela);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));  // a previous frame's leftovers
        Renderer r(sdl, janela);
        r.render(cena.tree);
        s = SDL_GetWindowSurface(janela);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 1000);
        struct Ponto {
            int x, y;
            Color cor;
        };
        const Ponto pontos[] = {
            {19, 40, FUNDO},     {20, 10, VERMELHO}, {20, 9, FUNDO},        {35, 41, VERMELHO},
            {36, 41, AZUL},      {67, 41, AZUL},     {68, 41, FUNDO},       {20, 41, VERMELHO},
            {20, 42, FUNDO},
            {979, 549, FUNDO},   {980, 300, FUNDO},  {500, 550, FUNDO},
        };
        for (const Ponto& p : pontos) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            EXPECT_TRUE(mesma_cor(em(s, p.x, p.y), p.cor));
        }
    }
}

namespace {
// The pixels that differ between two frames of one size and format.
int diferencas(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return -1;
    int n = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        const auto* pb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) n += pa[x] != pb[x];
    }
    return n;
}
}  // namespace

TEST(Quadro, AFrameLeftPartlyAsTheWindowShowedItIsTheWholeFrame) {
    // A renderer kept from frame to frame only copies what changed; each of
    // its frames must still be the one a new renderer draws from nothing:
    // pictures that move, come and go, text that moves (what was under it
    // drawn again), the camera's view sliding, and a frame with nothing new.
    for (int escala : {2, 3, 4}) {
        SCOPED_TRACE("scale " + std::to_string(escala));
        Cena cena;
        Image img(480, 270);
        for (int y = 0; y < 270; ++y)
            for (int x = 0; x < 480; ++x) img.set_pixel(x, y, Color{(x % 50) / 49.0f, (y % 30) / 29.0f, 0.5f, 1});
        auto* fundo = figura(cena.raiz, Texture::from_image(img), {0, 0});
        auto* bloco = figura(cena.raiz, chapada(12, 12, VERMELHO), {30, 40});
        auto* selo = figura(cena.hud, chapada(6, 6, AZUL), {200, 5});
        auto texto = std::make_unique<Label2D>();
        texto->text = "000";
        texto->font_size = 12;
        texto->font_color = Color{1.0f, 0.8f, 0.2f, 1};
        auto* placar = cena.hud->add_child(std::move(texto));
        placar->position = {20, 8};

        auto mantido = Renderer::offscreen(escala);
        ASSERT_NE(mantido, nullptr);
        struct Passo {
            const char* nome;
            std::function<void()> mudar;
        };
        const Passo passos[] = {
            {"first frame", [] {}},
            {"nothing new", [] {}},
            {"a picture moves", [&] { bloco->position = {33, 41}; }},
            {"text moves and changes", [&] {
                 placar->position = {60, 30};
                 placar->text = "012";
             }},
            {"a picture goes", [&] { selo->visible = false; }},
            {"it comes back", [&] { selo->visible = true; }},
            {"text goes", [&] { placar->visible = false; }},
            {"the backdrop slides", [&] { fundo->position = {-7, 0}; }},
            {"nothing new again", [] {}},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            p.mudar();
            mantido->render(cena.tree);
            auto novo = Renderer::offscreen(escala);
            ASSERT_NE(novo, nullptr);
            novo->render(cena.tree);
            EXPECT_EQ(diferencas(mantido->surface(), novo->surface()), 0);
        }
    }
}

TEST(Quadro, ASoftwareWindowWithNewPixelsGetsTheWholeFrame) {
    // After an event of the window's, or when its surface is made anew at
    // another size, nothing of what it showed is trusted.
    JanelaSoftware j(1000, 560);
    ASSERT_NE(j.sdl, nullptr);
    SDL_Window* janela = j.janela;
    SDL_Renderer* sdl = j.sdl;
    {
        Cena cena;
        figura(cena.raiz, chapada(480, 270, VERDE), {0, 0});
        figura(cena.raiz, chapada(16, 16, VERMELHO), {100, 50});
        auto* texto = cena.hud->add_child(std::make_unique<Label2D>());
        texto->text = "Mundo 1";
        texto->font_color = Color{1, 0.9f, 0.3f, 1};
        texto->position = {10, 10};
        auto sujar = [&] {  // what a new or exposed surface may hold
            SDL_Surface* s = SDL_GetWindowSurface(janela);
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
        };
        // The frame a new renderer draws on a soiled window, kept aside.
        auto do_zero = [&] {
            sujar();
            Renderer novo(sdl, janela);
            novo.render(cena.tree);
            SDL_RenderFlush(sdl);
            return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
                SDL_DuplicateSurface(SDL_GetWindowSurface(janela)), &SDL_FreeSurface);
        };
        Renderer r(sdl, janela);
        r.render(cena.tree);
        r.render(cena.tree);

        sujar();
        r.window_changed();
        r.render(cena.tree);
        SDL_RenderFlush(sdl);
        auto visto = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
            SDL_DuplicateSurface(SDL_GetWindowSurface(janela)), &SDL_FreeSurface);
        auto esperado = do_zero();
        EXPECT_EQ(diferencas(visto.get(), esperado.get()), 0) << "told of an event";

        SDL_SetWindowSize(janela, 1500, 830);  // three times the view
        SDL_PumpEvents();
        sujar();
        r.render(cena.tree);
        SDL_RenderFlush(sdl);
        visto.reset(SDL_DuplicateSurface(SDL_GetWindowSurface(janela)));
        ASSERT_EQ(visto->w, 1500);
        esperado = do_zero();
        EXPECT_EQ(diferencas(visto.get(), esperado.get()), 0) << "a surface of another size";
    }
}
