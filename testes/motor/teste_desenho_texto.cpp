// Text: the default font, system fonts by family, measuring, wrapping,
// labels with outlines and text rasterised at the window's scale.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "desenho_comum.hpp"
#include "motor/core/log.hpp"
#include "motor/render/font.hpp"
#include "motor/render/label_2d.hpp"

using namespace motor;
using namespace desenho_teste;

namespace {
// Checks text at two levels: the plain tests ask Font for sizes, line breaks and lookups, while
// the others draw a Label2D and judge the pixels. Tests on the Rotulo fixture put labels in the
// shared scene, call desenhar() and then read the frame back with px(), so a changed label shows
// only after another desenhar(). The last test builds its own tree and a renderer at scale 2,
// because it needs the raw window pixels. Colours are compared with a tolerance, since glyph edges
// blend with what lies behind them.
const Color CINZA{0.5f, 0.5f, 0.5f, 1};
const Color BRANCO{1, 1, 1, 1};
const Color PRETO{0, 0, 0, 1};

// Alpha is ignored and the limit is inclusive. With the default 40, mid grey (about 127 per
// channel) is near neither black nor white, which lets a grey background count as neither text nor
// outline.
bool perto(Color a, Color b, int tol = 40) {
    return std::abs(a.r8() - b.r8()) <= tol && std::abs(a.g8() - b.g8()) <= tol && std::abs(a.b8() - b.b8()) <= tol;
}
}  // namespace

TEST(Texto, DefaultFontHasEveryLetterTheGameWrites) {
    auto f = Font::get_default();
    TTF_Font* face = f->ttf(8);
    ASSERT_NE(face, nullptr);
    // The literal ends in a zero, which stops the loop. The characters are 32-bit because the
    // arrows and the check mark lie outside Latin-1.
    const char32_t letras[] = U"áàâãéêíóôõúçÁÀÂÃÉÊÍÓÔÕÚÇ←→↑↓✓";
    for (const char32_t* c = letras; *c; ++c) EXPECT_TRUE(TTF_GlyphIsProvided32(face, *c)) << uint32_t(*c);
}

TEST(Texto, MeasuresGrowWithSizeAndCountLines) {
    auto f = Font::get_default();
    EXPECT_GT(f->ascent(8), 0);
    // Subtracting one lets the line height equal the ascent.
    EXPECT_GT(f->line_height(8), f->ascent(8) - 1);
    double w12 = f->string_width("Jogar", 12), w24 = f->string_width("Jogar", 24);
    EXPECT_GT(w12, 10);
    // Doubling the size doubles the width only roughly, as glyph metrics are rounded at each size.
    EXPECT_NEAR(w24, 2 * w12, 3);
    EXPECT_EQ(f->string_width("", 12), 0);
    Vec2 duas = f->string_size("Mundo\nEstrela", 10);
    EXPECT_EQ(duas.y, 2 * f->line_height(10));
    EXPECT_EQ(duas.x, std::max(f->string_width("Mundo", 10), f->string_width("Estrela", 10)));
}

TEST(Texto, WrapsAtWordBoundaries) {
    auto f = Font::get_default();
    const std::string fala = "Vem cá, menina. A água da vapreira tá mudando.";
    auto linhas = f->wrap(fala, 8, 140);
    ASSERT_GE(linhas.size(), 2u);
    std::string junto;
    for (auto& l : linhas) {
        EXPECT_LE(f->string_width(l, 8), 140);
        // Joining with single spaces must give the sentence back, so wrap drops just the space at
        // each break and loses no word.
        junto += (junto.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(junto, fala);
    // A width of 0 means no limit, not a break after each word.
    EXPECT_EQ(f->wrap(fala, 8, 0).size(), 1u);
    // A word wider than the line stands alone; new lines always break.
    auto longa = f->wrap("a Paralelepipedooooooo b\nc", 8, 20);
    EXPECT_EQ(longa, (std::vector<std::string>{"a", "Paralelepipedooooooo", "b", "c"}));
}

TEST(Texto, SystemFontByExactFamilyOrTheDefault) {
    auto dejavu = Font::find_system("DejaVu Sans Mono");
    // A missing family yields the default font rather than null, so the path is what proves the
    // match. The test needs DejaVu Sans Mono installed.
    EXPECT_NE(dejavu->path().find("DejaVuSansMono"), std::string::npos) << dejavu->path();
    auto padrao = Font::get_default();
    // Capture starts after the default font is fetched, so the single expected message belongs to
    // the failed lookup.
    log_capture_start();
    auto nenhuma = Font::find_system("Fonte Que Nao Existe");
    auto logs = log_captured();
    log_capture_stop();
    EXPECT_EQ(nenhuma, padrao);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("Fonte Que Nao Existe"), std::string::npos);
}

class Rotulo : public Desenho {
protected:
    // The scene owns the label; the returned pointer lets a test alter it between frames. The
    // regions the tests scan depend on the fixed position (100, 100).
    Label2D* rotulo(const std::string& texto, int outline) {
        auto l = cena->add_child(std::make_unique<Label2D>());
        l->text = texto;
        l->font_size = 16;
        l->font_color = BRANCO;
        l->outline_size = outline;
        l->outline_color = PRETO;
        l->position = {100, 100};
        return l;
    }
    // Counts of text and outline pixels in a region, and whether every text
    // pixel has an outline pixel within `alcance`.
    struct Contagem {
        int texto = 0, contorno = 0;
        bool cercado = true;
    };
    // The region is half-open and truncated to whole pixels. `cercado` starts true and stays so
    // when no text is found, so it means something only alongside a check on `texto`.
    Contagem contar(Rect2 r, int alcance) {
        Contagem c;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x) {
                Color p = px(x, y);
                if (perto(p, PRETO)) ++c.contorno;
                // The tight tolerance keeps blended edge pixels out: only the solid white core of
                // a glyph must have outline nearby.
                if (!perto(p, BRANCO, 10)) continue;
                ++c.texto;
                bool achou = false;
                // Searches a square, diagonals included: reach 3 means 7 x 7 pixels. It may look
                // outside the region, so text at its border is still judged fairly.
                for (int dy = -alcance; dy <= alcance && !achou; ++dy)
                    for (int dx = -alcance; dx <= alcance && !achou; ++dx) achou = perto(px(x + dx, y + dy), PRETO);
                c.cercado = c.cercado && achou;
            }
        return c;
    }
};

TEST_F(Rotulo, OutlineSurroundsTheGlyphs) {
    renderer->clear_color = CINZA;
    auto l = rotulo("Fase concluída!", 4);
    desenhar();
    Vec2 bloco = l->get_block_size();
    // Four pixels of margin on each side of the block at (100, 100), matching the outline size.
    Rect2 area(96, 96, bloco.x + 8, bloco.y + 8);
    Contagem com = contar(area, 3);
    EXPECT_GT(com.texto, 20);
    EXPECT_GT(com.contorno, com.texto / 2);
    EXPECT_TRUE(com.cercado);
    // Nothing leaks far outside the block.
    Contagem fora = contar(Rect2(0, 0, 480, 90), 1);
    EXPECT_EQ(fora.texto + fora.contorno, 0);

    // The same region without an outline must hold no black at all, which shows that the black
    // counted before came from the outline.
    l->outline_size = 0;
    desenhar();
    Contagem sem = contar(area, 3);
    EXPECT_GT(sem.texto, 20);
    EXPECT_EQ(sem.contorno, 0);
}

TEST_F(Rotulo, AlignsInsideItsWidthAndWraps) {
    renderer->clear_color = PRETO;
    auto dono = cena->add_child(std::make_unique<Node2D>());
    dono->position = {240, 200};
    auto nome = dono->add_child(std::make_unique<Label2D>());
    nome->text = "Seu Bernardes";
    nome->font_size = 8;
    // With the parent at (240, 200) the name's box spans x 200..280 from y 144, centred on x 240.
    nome->position = {-40, -56};
    nome->size = {80, 0};
    nome->horizontal_alignment = HorizontalAlignment::Center;
    auto balao = dono->add_child(std::make_unique<Label2D>());
    balao->text = "Pega a garrafa. Cada fonte te dá um tipo de água.";
    balao->font_size = 8;
    // This box spans x 170..310 from y 120; the scan below stops at y 144, where the name starts.
    balao->position = {-70, -80};
    balao->size = {140, 0};
    balao->autowrap = true;
    balao->horizontal_alignment = HorizontalAlignment::Center;
    ASSERT_GE(balao->lines().size(), 2u);
    desenhar();
    auto extremos = [&](int y0, int y1) {
        // A blank band comes back as (480, -1), so the first being less than the second shows that
        // ink was found.
        int x0 = 480, x1 = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 480; ++x)
                if (!perto(px(x, y), PRETO, 60)) x0 = std::min(x0, x), x1 = std::max(x1, x);
        return std::make_pair(x0, x1);
    };
    auto [n0, n1] = extremos(144, 144 + Font::get_default()->line_height(8));
    ASSERT_LT(n0, n1);
    EXPECT_NEAR((n0 + n1) / 2.0, 240, 2);
    auto [b0, b1] = extremos(120, 144);
    EXPECT_GE(b0, 170);
    EXPECT_LE(b1, 310);
    EXPECT_NEAR((b0 + b1) / 2.0, 240, 3);
}

TEST(TextoNaEscala, RasterisedAtTheWindowScale) {
    // On a target twice the logical size, an 8 px label is drawn from a 16 px
    // rasterisation: its edges fall on window pixels, not on doubled
    // logical pixels.
    SceneTree tree;
    auto raiz = std::make_unique<Node2D>();
    auto l = raiz->add_child(std::make_unique<Label2D>());
    tree.set_current_scene(std::move(raiz));
    l->text = "Mundo 1 - Praça das Águas ✓";
    l->font_size = 8;
    l->position = {10, 10};
    auto r = Renderer::offscreen(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->scale(), 2);
    r->render(tree);
    SDL_Surface* s = r->surface();
    int misturados = 0, tinta = 0;
    // Steps of two visit the top-left window pixel of each logical pixel; the label's logical (10,
    // 10) is window (20, 20).
    for (int y = 20; y < 60; y += 2)
        for (int x = 20; x < 400; x += 2) {
            auto at = [&](int xx, int yy) {
                return static_cast<const uint8_t*>(s->pixels)[yy * s->pitch + xx * 4];
            };
            int a = at(x, y), b = at(x + 1, y), c = at(x, y + 1), d = at(x + 1, y + 1);
            if (a || b || c || d) ++tinta;
            // Text rasterised at 8 px and then doubled would give four equal pixels in each block,
            // leaving this count at zero.
            if (a != b || a != c || a != d) ++misturados;
        }
    EXPECT_GT(tinta, 50);
    EXPECT_GT(misturados, tinta / 4);
}
