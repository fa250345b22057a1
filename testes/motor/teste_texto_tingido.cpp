// Tinted text drawn on the CPU: the blend gives SDL's own pixels, byte for
// byte, and a frame with tinted text at any window scale is the same as the
// one SDL draws itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/image.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture.hpp"
#include "motor/render/tinted_blend.hpp"

using namespace motor;

namespace {

using Superficie = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Superficie superficie(int w, int h, Uint32 formato) {
    return Superficie(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, formato), &SDL_FreeSurface);
}

void sortear(SDL_Surface* s, std::mt19937& g, bool opaca) {
    for (int y = 0; y < s->h; ++y) {
        auto* linha = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t v = g();
            // Text is mostly empty or solid: give those alphas their share.
            const uint32_t a = (v >> 24) % 4 == 0 ? 0 : (v >> 24) % 4 == 1 ? 0xFF : v >> 24;
            v = (v & 0x00FFFFFF) | (a << 24);
            if (opaca) v |= s->format->Amask;
            linha[x] = v;
        }
    }
}

// The colour bytes of a pixel (and alpha where the format has one).
uint32_t visivel(const SDL_Surface* s, int x, int y) {
    uint32_t v = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    return v & (s->format->Rmask | s->format->Gmask | s->format->Bmask | s->format->Amask);
}

}  // namespace

TEST(MisturaTingida, GivesTheSamePixelsAsSDLsTintedBlit) {
    struct Caso {
        Uint32 formato;
        bool opaca;  // the target's alpha is full, as a frame's is
        SDL_Color tinta;
        SDL_Rect recorte;
        int x, y;
    };
    const Caso casos[] = {
        {SDL_PIXELFORMAT_RGBA32, true, {255, 214, 90, 255}, {0, 0, 160, 90}, 10, 7},
        {SDL_PIXELFORMAT_RGBA32, false, {40, 30, 60, 200}, {0, 0, 160, 90}, 10, 7},
        {SDL_PIXELFORMAT_RGBA32, true, {255, 255, 255, 128}, {20, 10, 70, 40}, -30, -5},
        {SDL_PIXELFORMAT_ARGB8888, true, {12, 250, 128, 77}, {0, 0, 160, 90}, 120, 60},
        {SDL_PIXELFORMAT_RGB888, true, {255, 0, 0, 255}, {5, 5, 150, 80}, 3, 2},
        {SDL_PIXELFORMAT_BGR888, true, {90, 90, 255, 250}, {0, 0, 160, 90}, 0, 0},
    };
    std::mt19937 g(2026);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.formato)) + " tint " + std::to_string(c.tinta.r) + "," +
                     std::to_string(c.tinta.g) + "," + std::to_string(c.tinta.b) + "," + std::to_string(c.tinta.a));
        Superficie texto = superficie(63, 40, SDL_PIXELFORMAT_ARGB8888);  // odd: a last pixel alone
        Superficie nossa = superficie(160, 90, c.formato);
        Superficie dele = superficie(160, 90, c.formato);
        ASSERT_TRUE(texto && nossa && dele);
        sortear(texto.get(), g, false);
        sortear(nossa.get(), g, c.opaca);
        SDL_SetSurfaceBlendMode(nossa.get(), SDL_BLENDMODE_NONE);
        ASSERT_EQ(SDL_BlitSurface(nossa.get(), nullptr, dele.get(), nullptr), 0);

        SDL_SetSurfaceBlendMode(texto.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(texto.get(), c.tinta.r, c.tinta.g, c.tinta.b);
        SDL_SetSurfaceAlphaMod(texto.get(), c.tinta.a);
        SDL_SetClipRect(dele.get(), &c.recorte);
        SDL_Rect onde{c.x, c.y, 63, 40};
        ASSERT_EQ(SDL_BlitSurface(texto.get(), nullptr, dele.get(), &onde), 0);
        ASSERT_TRUE(blend_tinted(texto.get(), nossa.get(), c.x, c.y, c.recorte, c.tinta));

        int diferentes = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x)
                if (visivel(nossa.get(), x, y) != visivel(dele.get(), x, y)) ++diferentes;
        EXPECT_EQ(diferentes, 0);
    }
}

TEST(MisturaTingida, LeavesFormatsItDoesNotKnowToSDL) {
    Superficie texto = superficie(8, 8, SDL_PIXELFORMAT_RGBA32);  // not ARGB8888
    Superficie alvo = superficie(16, 16, SDL_PIXELFORMAT_RGBA32);
    Superficie alvo16 = superficie(16, 16, SDL_PIXELFORMAT_RGB565);
    Superficie argb = superficie(8, 8, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect tudo{0, 0, 16, 16};
    EXPECT_FALSE(blend_tinted(texto.get(), alvo.get(), 0, 0, tudo, {10, 20, 30, 255}));
    EXPECT_FALSE(blend_tinted(argb.get(), alvo16.get(), 0, 0, tudo, {10, 20, 30, 255}));
    EXPECT_FALSE(blend_tinted(nullptr, alvo.get(), 0, 0, tudo, {10, 20, 30, 255}));
}

namespace {

Label2D* rotulo(Node* pai, const std::string& texto, int tamanho, Color cor, Vec2 onde, int contorno = 0,
                Color cor_contorno = Color{0, 0, 0, 1}) {
    auto* l = pai->add_child(std::make_unique<Label2D>());
    l->text = texto;
    l->font_size = tamanho;
    l->font_color = cor;
    l->outline_size = contorno;
    l->outline_color = cor_contorno;
    l->position = onde;
    return l;
}

// A scene with tinted text in the world and on an interface layer, over a
// picture whose every pixel differs, so a blend that rounds otherwise shows.
std::unique_ptr<Node2D> cena_com_texto() {
    auto raiz = std::make_unique<Node2D>("cena");
    Image img(480, 270);
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x)
            img.set_pixel(x, y, Color{(x % 97) / 96.0f, (y % 61) / 60.0f, ((x + y) % 53) / 52.0f, 1});
    auto fundo = raiz->add_child(std::make_unique<Sprite>());
    fundo->texture = Texture::from_image(img);
    fundo->centered = false;

    rotulo(raiz.get(), "Seu Bernardes", 8, Color{1.0f, 0.85f, 0.3f, 1}, {131.3, 40.6}, 2, Color{0.1f, 0.05f, 0.2f, 1});
    auto camada = raiz->add_child(std::make_unique<CanvasLayer>(5));
    rotulo(camada, "000 ✓", 16, Color{0.95f, 0.9f, 0.75f, 1}, {18, 10}, 4, Color{0.2f, 0.1f, 0.1f, 1});
    auto aviso = rotulo(camada, "Checkpoint!", 12, Color{1, 1, 1, 1}, {200, 200});
    aviso->modulate = Color{1, 1, 1, 0.6f};  // fading out
    rotulo(camada, "cortado na borda", 10, Color{0.4f, 1.0f, 0.6f, 1}, {440, 262});  // past the right and bottom edges
    return raiz;
}

}  // namespace

TEST(MisturaTingida, AFrameWithTintedTextIsTheOneSDLDraws) {
    for (int escala : {1, 2, 3, 4}) {
        SCOPED_TRACE("scale " + std::to_string(escala));
        SceneTree tree;
        tree.set_current_scene(cena_com_texto());

        // Ours: the off-screen target, where tinted text is blended on the CPU.
        auto nossa = Renderer::offscreen(escala);
        ASSERT_NE(nossa, nullptr);
        nossa->render(tree);

        // SDL's: the same kind of software renderer, handed over as a plain
        // renderer, so every picture goes through SDL.
        Superficie alvo = superficie(480 * escala, 270 * escala, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(alvo);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(alvo.get());
        ASSERT_NE(sdl, nullptr);
        SDL_RenderSetLogicalSize(sdl, 480, 270);
        SDL_RenderSetIntegerScale(sdl, SDL_TRUE);
        {
            Renderer dele(sdl);
            dele.render(tree);
            SDL_RenderFlush(sdl);
        }
        SDL_DestroyRenderer(sdl);

        const SDL_Surface* a = nossa->surface();
        int diferentes = 0, primeiro_x = -1, primeiro_y = -1;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (visivel(a, x, y) != visivel(alvo.get(), x, y) && diferentes++ == 0) primeiro_x = x, primeiro_y = y;
        EXPECT_EQ(diferentes, 0) << "first at " << primeiro_x << "," << primeiro_y;
    }
}
