// The roadside billboard: its parts, the picture fitted into the panel, and
// how it looks drawn behind the player.
#include <gtest/gtest.h>

#include <memory>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "motor/ui/color_rect.hpp"
#include "scripts/itens/outdoor.hpp"

namespace {

using motor::Color;
using motor::Vec2;

// Each expected scale is the smaller of 76 / width and 36 / height, which keeps the proportions
// and fits both sides. For 76 x 72 that is min(1, 0.5) = 0.5; for 38 x 9 it is min(2, 4) = 2.
TEST(Outdoor, EscalaQueCabeNaAreaDoLogo) {
    struct Caso {
        Vec2 tamanho;
        double escala;
    } casos[] = {
        {{152, 36}, 0.5},   // drawn at 76 x 18
        {{76, 36}, 1.0},    // exactly the box
        {{38, 9}, 2.0},     // a smaller picture is enlarged
        {{76, 72}, 0.5},    // the height decides
        {{152, 72}, 0.5},   // the game's own picture: 76 x 36
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho.x);
        EXPECT_DOUBLE_EQ(Outdoor::escala_para(c.tamanho), c.escala);
        const double k = Outdoor::escala_para(c.tamanho);
        // The small margin allows for rounding when the scaled side should come out at exactly 76
        // or 36.
        EXPECT_LE(c.tamanho.x * k, 76.0 + 1e-9);
        EXPECT_LE(c.tamanho.y * k, 36.0 + 1e-9);
    }
}

// A bare scene with one billboard whose origin is at (200, 200). The tree owns the scene and the
// scene owns the billboard, so fase and outdoor are borrowed and last as long as tree does.
class OutdoorCena : public testing::Test {
protected:
    void SetUp() override {
        auto raiz = std::make_unique<motor::Node2D>("Fase");
        fase = raiz.get();
        tree.set_current_scene(std::move(raiz));
        outdoor = fase->add_child(Outdoor::criar({200, 200}));
        tree.step();
    }
    // Gives nullptr both when no child has that name and when the child is not a ColorRect, so
    // callers assert on it first.
    motor::ColorRect* parte(const char* nome) { return dynamic_cast<motor::ColorRect*>(outdoor->find_child(nome)); }

    motor::SceneTree tree;
    motor::Node* fase = nullptr;
    Outdoor* outdoor = nullptr;
};

// The posts run from y = -20 to 0, the ground line. The frame ends at y = -18 and so covers their
// top 2 px, and the panel lies 2 px inside the frame on each side.
TEST_F(OutdoorCena, PartesEmOrdemComTamanhosECores) {
    EXPECT_EQ(outdoor->position, (Vec2{200, 200}));
    EXPECT_EQ(outdoor->z_index, -5);
    struct Caso {
        const char* nome;
        Vec2 pos, tamanho;
        Color cor;
    } casos[] = {
        {"PosteEsq", {-34, -20}, {3, 20}, {61 / 255.0f, 46 / 255.0f, 77 / 255.0f, 1}},
        {"PosteDir", {31, -20}, {3, 20}, {61 / 255.0f, 46 / 255.0f, 77 / 255.0f, 1}},
        {"Moldura", {-44, -64}, {88, 46}, {242 / 255.0f, 217 / 255.0f, 89 / 255.0f, 1}},
        {"Painel", {-42, -62}, {84, 42}, {1, 1, 1, 1}},
    };
    size_t ordem = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        motor::ColorRect* r = parte(c.nome);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->position, c.pos);
        EXPECT_EQ(r->size(), c.tamanho);
        EXPECT_EQ(r->color, c.cor);
        EXPECT_EQ(r->mouse_filter, motor::Control::MouseFilter::Ignore);
        // Later children are drawn over earlier ones, so the index matters: posts, then frame,
        // then panel. In another order the frame would hide the panel.
        EXPECT_EQ(outdoor->children()[ordem++].get(), r) << "drawing order";
    }
    motor::Sprite* logo = outdoor->logo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(outdoor->children().back().get(), logo) << "the picture on top";
    EXPECT_TRUE(logo->centered);
    // The middle of the panel: it starts at y = -62 and is 42 px high, and -62 + 21 = -41.
    EXPECT_EQ(logo->position, (Vec2{0, -41}));
    ASSERT_TRUE(motor::TextureCache::exists("arte/patrocinador/anuncie-aqui.jpg"));
    EXPECT_EQ(logo->texture, motor::TextureCache::load("arte/patrocinador/anuncie-aqui.jpg"));
    EXPECT_EQ(logo->texture->width() * logo->scale.x, 76.0);
    EXPECT_EQ(logo->texture->height() * logo->scale.y, 36.0);
}

TEST_F(OutdoorCena, DesenhadoAtrasDoQueEstaNaFrente) {
    auto r = motor::Renderer::offscreen();
    if (!r) GTEST_SKIP() << "no software renderer";
    // Something in front, added before the billboard in tree order.
    auto frente = std::make_unique<motor::ColorRect>(Color{1, 0, 0, 1});
    frente->mouse_filter = motor::Control::MouseFilter::Ignore;
    frente->position = {150, 150};
    frente->set_size({8, 8});
    fase->add_child(std::move(frente));
    // Moved to the front of the list, the red square would be painted before the billboard if only
    // tree order counted. It can end up on top only through the billboard's z_index of -5.
    fase->move_child(fase->children().back().get(), 0);
    tree.step();
    r->render(tree);
    // Compares the three colour channels within 0.02, about 5 steps of 255, and ignores alpha.
    auto perto = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    // Origin (200, 200) on the ground line.
    EXPECT_TRUE(perto(r->pixel(200 - 33, 195), {61 / 255.0f, 46 / 255.0f, 77 / 255.0f, 1})) << "left post";
    EXPECT_TRUE(perto(r->pixel(200 + 32, 185), {61 / 255.0f, 46 / 255.0f, 77 / 255.0f, 1})) << "right post";
    // x = 157 falls in the 2 px strip of frame between its edge at 156 and the panel's at 158.
    EXPECT_TRUE(perto(r->pixel(200 - 43, 140), {242 / 255.0f, 217 / 255.0f, 89 / 255.0f, 1})) << "frame";
    // x = 160 is on the panel, which starts at 158, but left of the picture, which is 76 px wide
    // and starts at 162.
    EXPECT_TRUE(perto(r->pixel(200 - 40, 140), {1, 1, 1, 1})) << "panel beside the picture";
    EXPECT_FALSE(perto(r->pixel(200, 159), {1, 1, 1, 1})) << "the picture in the middle";
    EXPECT_TRUE(perto(r->pixel(200, 203), {0, 0, 0, 1})) << "nothing below the ground line";
    // The red square covers 150 to 158 both ways and the frame starts at x = 156, so both cover
    // this pixel.
    EXPECT_TRUE(perto(r->pixel(157, 152), {1, 0, 0, 1})) << "a piece at depth 0 draws over it";
}

}  // namespace
