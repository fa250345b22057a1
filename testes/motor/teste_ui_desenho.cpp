// Interface drawing on the off-screen target: frames, text, clipping,
// focus and touch-button pictures.
#include "testes/motor/teste_ui_comum.hpp"

#include "motor/render/image.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/color_rect.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/panel.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/texture_rect.hpp"
#include "motor/ui/touch_screen_button.hpp"

using namespace motor;
using namespace ui_teste;

namespace {

// Builds small interface scenes, renders them and compares single pixels or pixel counts with the
// palette colours expected there. The UiPixels fixture adds a renderer to the shared scene tree; a
// test puts controls on a canvas layer, calls draw(), then reads the picture through px() or
// count(). Those two read the last render, so a changed property or a sent event shows up only
// after another draw(). The renderer clears to black, so black in a check stands for a spot where
// nothing was painted.
const Color BLACK{0, 0, 0, 1};

// Compares the 8-bit channels, not the floating-point values, because a pixel read back has been
// rounded to 8 bits. Alpha is left out.
bool same(Color a, Color b) { return a.r8() == b.r8() && a.g8() == b.g8() && a.b8() == b.b8(); }

class UiPixels : public Ui {
protected:
    // The base SetUp comes first, as it builds the scene the tests add to. The assertion returns
    // before the null renderer would be used, and a fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        Ui::SetUp();
        renderer = Renderer::offscreen(1);
        ASSERT_NE(renderer, nullptr);
        renderer->clear_color = BLACK;
    }
    // The step has to precede the render: it lays out the controls, so size() also holds its final
    // value only after this call.
    void draw() {
        tree.step();
        renderer->render(tree);
    }
    Color px(int x, int y) const { return renderer->pixel(x, y); }
    // Right and bottom edges are excluded, so a rectangle at 0 with width 40 covers pixels 0 to
    // 39. Fractions in the edges are cut off.
    int count(Rect2 r, Color c) const {
        int n = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x) n += same(px(x, y), c);
        return n;
    }
    std::unique_ptr<Renderer> renderer;
};

std::shared_ptr<Texture> plain(int w, int h, Color c) {
    Image img(w, h);
    img.fill(c);
    return Texture::from_image(img);
}

}  // namespace

TEST_F(UiPixels, PanelFrameFillBorderAndRoundCorners) {
    auto* panel = layer(50)->add_child(std::make_unique<Panel>());
    panel->position = {20, 20};
    panel->set_size({60, 40});
    draw();
    struct Case { int x, y; Color c; };
    // The panel spans x 20 to 79 and y 20 to 59. Its border is 2 px thick, so 20 and 21 are border
    // and 22 is fill; on the right 78 and 79 are border and 77 is fill. The black cases lie one
    // pixel outside.
    const Case cases[] = {
        {20, 20, Palette::TITLE}, {21, 21, Palette::TITLE}, {22, 22, Palette::PANEL}, {50, 40, Palette::PANEL},
        {79, 59, Palette::TITLE}, {78, 40, Palette::TITLE}, {77, 40, Palette::PANEL},
        {19, 20, BLACK},          {80, 59, BLACK},          {50, 60, BLACK},
    };
    for (const Case& c : cases) EXPECT_TRUE(same(px(c.x, c.y), c.c)) << c.x << "," << c.y;

    panel->style.corner_radius = 6;
    draw();
    EXPECT_TRUE(same(px(20, 20), BLACK));  // the corner is cut
    EXPECT_TRUE(same(px(79, 59), BLACK));
    EXPECT_TRUE(same(px(50, 20), Palette::TITLE));
    EXPECT_TRUE(same(px(20, 40), Palette::TITLE));
    // With radius 6 the arc's centre is (26, 26). This pixel is about 2 px from it, inside the 4
    // px left once the border is taken off, so it is fill; (20, 20) is almost 8 px away and stays
    // black.
    EXPECT_TRUE(same(px(24, 24), Palette::PANEL));
    EXPECT_TRUE(same(px(50, 40), Palette::PANEL));
}

TEST_F(UiPixels, LabelTextWithOutlineStaysInItsRectangleAndFollowsAlignment) {
    auto* label = layer(10)->add_child(std::make_unique<Label>("HHH"));
    label->font_size = 16;
    label->font_color = Palette::TITLE;
    label->outline_size = 4;
    label->outline_color = Palette::SECONDARY;
    label->position = {40, 40};
    label->custom_minimum_size = {200, 40};
    label->horizontal_alignment = HorizontalAlignment::Center;
    label->vertical_alignment = VerticalAlignment::Center;
    draw();
    // The label covers x 40 to 240 and y 40 to 80; this area adds 10 px on each side. Text found
    // in the whole 480x270 view must equal the text found here.
    Rect2 area{30, 30, 220, 60};
    int text = count(area, Palette::TITLE), outline = count(area, Palette::SECONDARY);
    EXPECT_GT(text, 30);
    EXPECT_GT(outline, 30);
    EXPECT_EQ(count({0, 0, 480, 270}, Palette::TITLE), text);  // nothing outside
    // Centred: the glyphs' middle is the rectangle's middle.
    double sx = 0, sy = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 30; x < 250; ++x)
            if (same(px(x, y), Palette::TITLE)) sx += x, sy += y;
    // Averaging the coordinates of the text pixels gives their middle, to compare with the
    // rectangle's: 40 + 200 / 2 = 140 across and 40 + 40 / 2 = 60 down. The tolerances leave room
    // for the shape of the glyphs.
    EXPECT_NEAR(sx / text, 140, 3);
    EXPECT_NEAR(sy / text, 60, 4);

    label->horizontal_alignment = HorizontalAlignment::Left;
    draw();
    // Starts far beyond the view, so a label that draws no text fails the check below. The limit
    // of 46 allows 6 px from the rectangle's left edge at 40.
    double minx = 1e9;
    for (int y = 30; y < 90; ++y)
        for (int x = 30; x < 250; ++x)
            if (same(px(x, y), Palette::TITLE)) minx = std::min<double>(minx, x);
    EXPECT_LT(minx, 46);
}

TEST_F(UiPixels, ScrollAreaShowsItsContentOnlyInsideIt) {
    auto* scroll = layer(10)->add_child(std::make_unique<ScrollContainer>());
    scroll->position = {100, 100};
    scroll->set_size({50, 50});
    scroll->vertical_scroll_mode = ScrollContainer::ScrollMode::ShowNever;
    auto* content = scroll->add_child(std::make_unique<ColorRect>(Palette::HOVER));
    content->custom_minimum_size = {50, 300};
    auto* mark = content->add_child(std::make_unique<ColorRect>(Palette::TITLE));
    // Relative to the content, so unscrolled the mark is at screen y 100 + 60 = 160, past the
    // area's last row at 149.
    mark->position = {0, 60};
    mark->set_size({50, 5});
    draw();
    EXPECT_TRUE(same(px(120, 120), Palette::HOVER));
    EXPECT_TRUE(same(px(120, 149), Palette::HOVER));
    EXPECT_TRUE(same(px(120, 150), BLACK));
    EXPECT_TRUE(same(px(120, 170), BLACK));  // the mark lies below the area

    scroll->set_scroll_vertical(30);
    draw();
    // Scrolling by 30 lifts the mark to y 160 - 30 = 130. The content's top moves to y 70, so the
    // next check, at y 99, proves clipping above the area too.
    EXPECT_TRUE(same(px(120, 130), Palette::TITLE));
    EXPECT_TRUE(same(px(120, 99), BLACK));
}

TEST_F(UiPixels, FocusedAndHoveredButtonsShowTheirFrames) {
    auto* b = layer(10)->add_child(std::make_unique<Button>("Fechar"));
    b->position = {50, 50};
    draw();
    EXPECT_TRUE(same(px(50, 50), Palette::SECONDARY));
    EXPECT_TRUE(same(px(52, 52), Palette::PANEL));
    int normal_text = count({50, 50, b->size().x, b->size().y}, Palette::TEXT);
    EXPECT_GT(normal_text, 10);

    b->grab_focus();
    draw();
    EXPECT_TRUE(same(px(50, 50), Palette::TITLE));

    // Focus and hover both give a TITLE frame, so focus must go first or the frame check below
    // would pass without hover.
    b->release_focus();
    send(motion({55, 55}));
    draw();
    EXPECT_TRUE(b->is_hovered());
    EXPECT_TRUE(same(px(50, 50), Palette::TITLE));
    // Hovering recolours the whole text: no pixel keeps the normal colour, and the HOVER count
    // shows the text was not simply left out.
    EXPECT_EQ(count({50, 50, b->size().x, b->size().y}, Palette::TEXT), 0);
    EXPECT_GT(count({50, 50, b->size().x, b->size().y}, Palette::HOVER), 10);
}

TEST_F(UiPixels, PicturesAndTouchButtonPictures) {
    auto* l = layer(20);
    auto* icon = l->add_child(std::make_unique<TextureRect>(plain(8, 8, Palette::TITLE)));
    icon->position = {8, 6};
    auto* t = l->add_child(std::make_unique<TouchScreenButton>());
    t->texture_normal = plain(20, 20, Palette::SECONDARY);
    t->texture_pressed = plain(20, 20, Palette::HOVER);
    t->position = {100, 100};
    draw();
    EXPECT_EQ(icon->size(), Vec2(8, 8));
    // 8 x 8 = 64 pixels, so the picture is drawn at its own size with nothing cut off or
    // stretched.
    EXPECT_EQ(count({0, 0, 40, 40}, Palette::TITLE), 64);
    EXPECT_EQ(t->size(), Vec2(20, 20));
    EXPECT_TRUE(same(px(110, 110), Palette::SECONDARY));
    // The same finger index is used for press and release, and the button stays drawn as pressed
    // between the two.
    send(touch(0, {110, 110}, true));
    draw();
    EXPECT_TRUE(same(px(110, 110), Palette::HOVER));
    send(touch(0, {110, 110}, false));
    draw();
    EXPECT_TRUE(same(px(110, 110), Palette::SECONDARY));
}
