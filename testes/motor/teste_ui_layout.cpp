// Interface layout: containers place children by minimum sizes, size flags
// and separations; wrapped labels grow downwards.
#include "testes/motor/teste_ui_comum.hpp"

#include "motor/ui/box_container.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/center_container.hpp"
#include "motor/ui/grid_container.hpp"
#include "motor/ui/h_box_container.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/margin_container.hpp"
#include "motor/ui/panel.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/v_box_container.hpp"

using namespace motor;
using namespace ui_teste;

namespace {

// Lays out small control trees and checks the resulting rectangles to the pixel, with the expected
// sums written out in the checks. Blocks made here are plain controls with a chosen minimum size
// and size flags, so the container alone decides where they end up; the parent owns the block and
// the returned pointer only observes it. Layout happens in tree.step(), so positions, sizes and
// wrapped lines are read after a step, and a changed property needs another one. Containers grow
// to fit their children unless a larger minimum or anchors give them more room.
Control* block(Node* parent, Vec2 min, int flags_h = Control::SIZE_FILL, int flags_v = Control::SIZE_FILL) {
    auto* c = parent->add_child(std::make_unique<Control>());
    c->custom_minimum_size = min;
    c->size_flags_horizontal = flags_h;
    c->size_flags_vertical = flags_v;
    return c;
}

}  // namespace

TEST_F(Ui, BoxesStackByMinimumSizeAndShareRoomAmongExpanders) {
    // The box takes the widest visible child's width, 30. The first block fills it, while the last
    // keeps its 20 px and is pushed to the end, at x 30 - 20 = 10. Its y is 20 + 4 + 10 + 4 = 38,
    // with 4 px as the default separation.
    auto* box = layer(1)->add_child(std::make_unique<VBoxContainer>());
    Control* a = block(box, {10, 20});
    Control* b = block(box, {30, 10}, Control::SIZE_SHRINK_CENTER);
    Control* hidden = block(box, {99, 99});
    hidden->hide();
    Control* c = block(box, {20, 5}, Control::SIZE_SHRINK_END);
    tree.step();
    EXPECT_EQ(box->size(), Vec2(30, 20 + 4 + 10 + 4 + 5));  // hidden children take no room
    EXPECT_EQ(a->get_rect(), Rect2(0, 0, 30, 20));
    EXPECT_EQ(b->get_rect(), Rect2(0, 24, 30, 10));
    EXPECT_EQ(c->get_rect(), Rect2(10, 38, 20, 5));

    // Room to spare (57 px): shared by the expanders, the last takes the odd pixel.
    box->custom_minimum_size = {30, 100};
    // The spare room is 100 - 43 = 57 px, split 28 and 29. The first block becomes 48 high, which
    // moves the second to 48 + 4 = 52 and the last to 66, where its 34 px end exactly at 100.
    a->size_flags_vertical = Control::SIZE_EXPAND_FILL;
    c->size_flags_vertical = Control::SIZE_EXPAND_FILL;
    tree.step();
    EXPECT_EQ(a->get_rect(), Rect2(0, 0, 30, 20 + 28));
    EXPECT_EQ(b->get_rect(), Rect2(0, 52, 30, 10));
    EXPECT_EQ(c->get_rect(), Rect2(10, 66, 20, 5 + 29));

    // No expander: the alignment places the column.
    a->size_flags_vertical = c->size_flags_vertical = Control::SIZE_FILL;
    box->alignment = BoxContainer::Alignment::Center;
    tree.step();
    // Half of the 57 spare pixels is 28.5, and the fraction is dropped. An expander left in the
    // box would have used up that room and kept the column at 0.
    EXPECT_EQ(a->position.y, 28);

    auto* row = layer(1)->add_child(std::make_unique<HBoxContainer>());
    row->separation = 10;
    block(row, {20, 8});
    Control* r2 = block(row, {40, 16});
    tree.step();
    EXPECT_EQ(row->size(), Vec2(70, 16));
    EXPECT_EQ(r2->get_rect(), Rect2(30, 0, 40, 16));
}

TEST_F(Ui, GridFillsRowByRow) {
    auto* grid = layer(1)->add_child(std::make_unique<GridContainer>());
    grid->columns = 3;
    std::vector<Control*> cells;
    // Thirteen cells in three columns make five rows, the last with a single cell. Cell 4 is the
    // wide one, in the second row and second column.
    for (int i = 0; i < 13; ++i) cells.push_back(block(grid, {i == 4 ? 60.0 : 50.0, 20}));
    tree.step();
    EXPECT_EQ(grid->size(), Vec2(50 + 60 + 50 + 2 * 4, 5 * 20 + 4 * 4));
    // x is 50 + 4 = 54 and y is 20 + 4 = 24. Cell 7, one row below in the same column, asks for 50
    // px but gets 60.
    EXPECT_EQ(cells[4]->get_rect(), Rect2(54, 24, 60, 20));
    EXPECT_EQ(cells[7]->get_rect(), Rect2(54, 48, 60, 20));  // a column is as wide as its widest cell
    EXPECT_EQ(cells[12]->get_rect(), Rect2(0, 96, 50, 20));
}

TEST_F(Ui, ModalPanelIsCentredAndFramesItsContent) {
    auto* center = layer(50)->add_child(std::make_unique<CenterContainer>());
    center->set_anchors_full_rect();
    auto* panel = center->add_child(std::make_unique<Panel>());
    // The width is a minimum and the zero height leaves the height to the content.
    panel->custom_minimum_size = {300, 0};
    auto* col = panel->add_child(std::make_unique<VBoxContainer>());
    col->separation = 8;
    auto* title = col->add_child(std::make_unique<Label>("Atualização necessária"));
    title->horizontal_alignment = HorizontalAlignment::Center;
    auto* text = col->add_child(std::make_unique<Label>(
        "Está disponível a versão 0.2.0 (você tem a 0.1.0).\n\n\nAtualize para continuar jogando."));
    text->autowrap = true;
    text->custom_minimum_size = {280, 0};
    text->font_size = 8;
    auto* b = col->add_child(std::make_unique<Button>("Baixar atualização"));
    tree.step();

    EXPECT_EQ(center->size(), Vec2(480, 270));
    EXPECT_EQ(panel->size().x, 300);
    EXPECT_EQ(col->get_rect().position, Vec2(10, 10));  // the 10 px inner margin
    // 300 px less a 10 px margin on both sides.
    EXPECT_EQ(col->size().x, 280);
    // Four lines: the sentence, the empty message, the empty line, the closing sentence.
    EXPECT_EQ(text->lines().size(), 4u);
    EXPECT_EQ(text->size().y, 4 * text->line_height());
    // The panel's height follows its content and it sits in the middle.
    double content = title->size().y + 8 + text->size().y + 8 + b->size().y;
    // The 20 is the top and bottom margin together, 10 px each.
    EXPECT_EQ(panel->size().y, content + 20);
    // x is (480 - 300) / 2 = 90. The y is rounded down, so an odd remainder still puts the panel
    // on a whole pixel.
    EXPECT_EQ(panel->position, Vec2(90, std::floor((270 - panel->size().y) / 2)));
}

TEST_F(Ui, WrappedLabelKeepsItsLeastWidthAndGrowsDownwards) {
    auto* scroll = layer(50)->add_child(std::make_unique<ScrollContainer>());
    scroll->horizontal_scroll_mode = ScrollContainer::ScrollMode::Disabled;
    scroll->custom_minimum_size = {276, 60};
    auto* story = scroll->add_child(std::make_unique<Label>());
    story->autowrap = true;
    // The label needs a width to wrap against; its height of zero is only a lower bound that the
    // wrapped lines then exceed.
    story->custom_minimum_size = {260, 0};
    story->font_size = 8;
    for (int i = 0; i < 120; ++i) story->text += "vulcão ";
    tree.step();
    EXPECT_GE(scroll->size().x, 276);
    EXPECT_GT(story->lines().size(), 2u);
    // The width has to be measured at the label's own font size, 8, or it would not match the
    // wrapping.
    for (const auto& line : story->lines()) EXPECT_LE(story->get_font().string_width(line, 8), story->size().x);
    EXPECT_EQ(story->size().y, story->lines().size() * story->line_height());
    EXPECT_GT(scroll->max_scroll().y, 0);
    EXPECT_EQ(scroll->max_scroll().x, 0);  // never a horizontal scroll
}

TEST_F(Ui, MarginsAndFullRectAnchors) {
    auto* root = layer(1)->add_child(std::make_unique<MarginContainer>());
    root->set_anchors_full_rect();
    root->set_margins(16);
    auto* col = root->add_child(std::make_unique<VBoxContainer>());
    auto* fill = col->add_child(std::make_unique<Control>());
    fill->set_anchors_full_rect();
    auto* cover = fill->add_child(std::make_unique<Control>());
    cover->set_anchors_full_rect();
    int resized = 0;
    // Connected before the first step so that the first layout is counted. The one signal expected
    // after it shows that passing through three nested parents does not announce the size more
    // than once.
    cover->resized.connect(nullptr, [&] { ++resized; });
    tree.step();
    EXPECT_EQ(col->get_rect(), Rect2(16, 16, 480 - 32, 270 - 32));
    EXPECT_EQ(cover->size(), fill->size());
    EXPECT_EQ(resized, 1);

    // The view size lives in the Gui server, and controls anchored to the full view follow it at
    // the next step. The change reaches the innermost control through its parents, giving the
    // second signal.
    gui().view_size = {960, 540};
    tree.step();
    EXPECT_EQ(root->size(), Vec2(960, 540));
    EXPECT_EQ(resized, 2);
    tree.step();
    EXPECT_EQ(resized, 2);  // only when the size changes
}

TEST_F(Ui, ButtonFitsItsText) {
    auto* l = layer(1);
    auto* small = l->add_child(std::make_unique<Button>("Como jogar"));
    small->font_size = 8;
    auto* big = l->add_child(std::make_unique<Button>("Como jogar"));
    big->font_size = 12;
    tree.step();
    // The expected size is built from the button's own font at size 8, the value set above, plus
    // the margin on both sides. The second button has the same text, so the font size alone makes
    // it larger.
    double w = small->get_font().string_width("Como jogar", 8);
    EXPECT_EQ(small->size(), Vec2(w + 2 * Button::DEFAULT_MARGIN,
                                  small->get_font().line_height(8) + 2 * Button::DEFAULT_MARGIN));
    EXPECT_GT(big->size().x, small->size().x);
    EXPECT_GT(big->size().y, small->size().y);
}
