// Interface controls headless: routing of clicks, keys and touches, mouse
// filters, focus and modal layers, pausing, scrolling.
#include "testes/motor/teste_ui_comum.hpp"

#include "motor/ui/button.hpp"
#include "motor/ui/center_container.hpp"
#include "motor/ui/check_box.hpp"
#include "motor/ui/color_rect.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/panel.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/touch_screen_button.hpp"
#include "motor/ui/v_box_container.hpp"

using namespace motor;
using namespace ui_teste;

namespace {

Button* button_at(Node* parent, Vec2 pos, Vec2 size, int* count) {
    auto* b = parent->add_child(std::make_unique<Button>("Jogar"));
    b->position = pos;
    b->custom_minimum_size = size;
    b->pressed.connect(nullptr, [count] { ++*count; });
    return b;
}

}  // namespace

TEST_F(Ui, ButtonTakesAClickReleasedOverIt) {
    int n = 0;
    button_at(layer(10), {100, 100}, {60, 20}, &n);
    EXPECT_TRUE(click({110, 105}));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(unhandled(), 0u);

    // Pressed over it, released outside: no press, but the release is still its own.
    send(mouse({110, 105}, true));
    send(motion({300, 200}));
    send(mouse({300, 200}, false));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(unhandled(), 0u);

    // Right button, a press beside it: not taken, they reach the game.
    send(mouse({110, 105}, true, 3));
    EXPECT_FALSE(click({99, 105}));
    EXPECT_FALSE(click({160, 105}));  // the right edge is outside
    EXPECT_EQ(n, 1);
}

TEST_F(Ui, FocusedButtonTakesEnterAndSpaceOtherKeysReachTheGame) {
    int n = 0;
    Button* b = button_at(layer(10), {10, 10}, {40, 20}, &n);

    // No focus yet: Enter goes to the game.
    send(key(SDLK_RETURN, true));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(unhandled(), 1u);

    b->grab_focus();
    ASSERT_TRUE(b->has_focus());
    struct Case { int code; bool echo; int presses; size_t unhandled; };
    const Case cases[] = {
        {SDLK_RETURN, false, 1, 0}, {SDLK_KP_ENTER, false, 1, 0}, {SDLK_SPACE, false, 1, 0},
        {SDLK_SPACE, true, 0, 0},  // a held key does not repeat the press
        {SDLK_a, false, 0, 1},      {SDLK_ESCAPE, false, 0, 1},
    };
    for (const Case& c : cases) {
        int before = n;
        size_t seen = unhandled();
        send(key(c.code, true, c.echo));
        EXPECT_EQ(n - before, c.presses) << "key " << c.code;
        EXPECT_EQ(unhandled() - seen, c.unhandled) << "key " << c.code;
    }

    b->release_focus();
    send(key(SDLK_RETURN, true));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(unhandled(), 4u);
}

TEST_F(Ui, AClickGivesFocusToAFocusableButton) {
    int n = 0;
    Button* b = button_at(layer(10), {10, 10}, {40, 20}, &n);
    EXPECT_FALSE(b->has_focus());
    click({20, 20});
    EXPECT_TRUE(b->has_focus());
    send(key(SDLK_SPACE, true));
    EXPECT_EQ(n, 2);
}

TEST_F(Ui, MouseFilterOfWhatLiesOverAButton) {
    struct Case { Control::MouseFilter filter; int presses; bool taken; };
    const Case cases[] = {
        {Control::MouseFilter::Stop, 0, true},
        {Control::MouseFilter::Pass, 1, true},
        {Control::MouseFilter::Ignore, 1, true},
    };
    for (const Case& c : cases) {
        SceneTree t;
        auto* g = t.root()->add_child(std::make_unique<Game>());
        int n = 0;
        // The cover's layer goes into the tree first: layer numbers, not
        // tree order, decide what lies on top.
        auto* top = g->add_child(std::make_unique<CanvasLayer>(50));
        auto* low = g->add_child(std::make_unique<CanvasLayer>(0));
        button_at(low, {100, 100}, {60, 20}, &n);
        auto* cover = top->add_child(std::make_unique<Label>("por cima"));
        cover->set_anchors_full_rect();
        cover->mouse_filter = c.filter;
        t.push_input(mouse({110, 110}, true));
        t.push_input(mouse({110, 110}, false));
        EXPECT_EQ(n, c.presses) << int(c.filter);
        EXPECT_EQ(g->seen.empty(), c.taken) << int(c.filter);
    }
}

TEST_F(Ui, StopVeilTakesEveryPressPassLetsTheGameHaveIt) {
    auto* veil = layer(40)->add_child(std::make_unique<ColorRect>(Palette::veil(0.5f)));
    veil->set_anchors_full_rect();
    EXPECT_TRUE(click({1, 1}));
    EXPECT_TRUE(click({479, 269}));
    send(touch(0, {200, 200}, true));
    EXPECT_EQ(unhandled(), 0u);

    veil->mouse_filter = Control::MouseFilter::Pass;
    EXPECT_FALSE(click({200, 100}));  // nothing took it: the game gets press and release
    EXPECT_EQ(unhandled(), 2u);

    veil->mouse_filter = Control::MouseFilter::Stop;
    veil->hide();
    EXPECT_FALSE(click({200, 100}));
}

TEST_F(Ui, WhilePausedOnlyControlsThatKeepWorkingAnswer) {
    int map_presses = 0, overlay_presses = 0;
    button_at(layer(0), {184, 226}, {92, 30}, &map_presses);

    // The modal overlay pattern: a layer that keeps working while paused,
    // a veil over everything, a centred panel with one button.
    auto* overlay = layer(60);
    overlay->process_mode = ProcessMode::Always;
    auto* veil = overlay->add_child(std::make_unique<ColorRect>(Palette::veil(0.35f)));
    veil->set_anchors_full_rect();
    veil->modal = true;
    auto* center = overlay->add_child(std::make_unique<CenterContainer>());
    center->set_anchors_full_rect();
    auto* panel = center->add_child(std::make_unique<Panel>());
    panel->custom_minimum_size = {340, 230};
    auto* close = panel->add_child(std::make_unique<Button>("Fechar"));
    close->size_flags_horizontal = Control::SIZE_SHRINK_CENTER;
    close->size_flags_vertical = Control::SIZE_SHRINK_END;
    close->pressed.connect(nullptr, [&] {
        ++overlay_presses;
        tree.paused = false;
        overlay->queue_free();
    });
    close->grab_focus();
    tree.paused = true;
    tree.step();

    EXPECT_EQ(panel->position, Vec2(70, 20));
    EXPECT_TRUE(click({200, 240}));  // the veil over the map's button
    EXPECT_EQ(map_presses, 0);
    send(key(SDLK_RETURN, true));
    EXPECT_EQ(overlay_presses, 1);
    tree.step();
    EXPECT_FALSE(tree.paused);
    EXPECT_TRUE(click({200, 240}));
    EXPECT_EQ(map_presses, 1);
}

TEST_F(Ui, PausedButtonsNeitherAnswerNorHideWhatLiesBeneath) {
    int n = 0;
    Button* b = button_at(layer(10), {10, 10}, {40, 20}, &n);
    b->grab_focus();
    tree.paused = true;
    EXPECT_FALSE(click({20, 20}));
    send(key(SDLK_RETURN, true));
    EXPECT_EQ(n, 0);
    b->process_mode = ProcessMode::Always;
    EXPECT_TRUE(click({20, 20}));
    EXPECT_EQ(n, 1);
}

TEST_F(Ui, FocusStaysInTheTopmostModalLayer) {
    int a_n = 0, b_n = 0, c_n = 0, d_n = 0;
    Button* a = button_at(layer(0), {10, 10}, {40, 20}, &a_n);
    a->grab_focus();
    ASSERT_TRUE(a->has_focus());

    auto* story = layer(50);
    auto* veil = story->add_child(std::make_unique<ColorRect>());
    veil->set_anchors_full_rect();
    veil->modal = true;
    Button* b = button_at(story, {100, 100}, {40, 20}, &b_n);
    Button* c = button_at(story, {100, 130}, {40, 20}, &c_n);
    EXPECT_EQ(gui().top_modal_layer(tree), 50);

    // The focus below the modal layer is dropped and cannot come back.
    send(key(SDLK_RETURN, true));
    EXPECT_EQ(a_n, 0);
    EXPECT_FALSE(a->has_focus());
    a->grab_focus();
    EXPECT_FALSE(a->has_focus());

    // Tab goes round the modal layer only.
    std::vector<Control*> ring;
    for (int i = 0; i < 4; ++i) {
        send(key(SDLK_TAB, true));
        ring.push_back(gui().focus_owner());
    }
    EXPECT_EQ(ring, (std::vector<Control*>{b, c, b, c}));

    // A dialog on a higher modal layer takes over; when it goes, the story's layer is open again.
    auto* dialog = layer(100);
    auto* veil2 = dialog->add_child(std::make_unique<ColorRect>());
    veil2->set_anchors_full_rect();
    veil2->modal = true;
    Button* d = button_at(dialog, {200, 100}, {40, 20}, &d_n);
    tree.step();
    EXPECT_EQ(gui().focus_owner(), nullptr);
    b->grab_focus();
    EXPECT_FALSE(b->has_focus());
    d->grab_focus();
    send(key(SDLK_SPACE, true));
    EXPECT_EQ(d_n, 1);
    EXPECT_EQ(b_n + c_n, 0);

    dialog->queue_free();
    tree.step();
    b->grab_focus();
    EXPECT_TRUE(b->has_focus());
    veil->hide();
    a->grab_focus();
    EXPECT_TRUE(a->has_focus());
}

TEST_F(Ui, CheckBoxToggles) {
    auto* box = layer(10)->add_child(std::make_unique<CheckBox>("Não mostrar mais"));
    box->position = {10, 10};
    std::vector<bool> states;
    box->toggled.connect(nullptr, [&](bool on) { states.push_back(on); });
    tree.step();
    click({12, 12});
    click({12, 12});
    box->grab_focus();
    send(key(SDLK_SPACE, true));
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(box->button_pressed);
}

TEST_F(Ui, AButtonFreedByItsOwnPressIsSafe) {
    auto* l = layer(10);
    auto* b = l->add_child(std::make_unique<Button>("Começar"));
    b->custom_minimum_size = {40, 20};
    int n = 0;
    b->pressed.connect(nullptr, [&] {
        ++n;
        auto gone = l->remove_child(b);  // destroyed here, inside its own press
    });
    EXPECT_TRUE(click({5, 5}));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(l->child_count(), 0u);
    EXPECT_FALSE(click({5, 5}));
}

TEST_F(Ui, TouchButtonsFollowTheirOwnFingers) {
    auto* l = layer(30);
    std::vector<std::string> log;
    auto make = [&](const char* name, Vec2 pos) {
        auto* t = l->add_child(std::make_unique<TouchScreenButton>());
        t->set_name(name);
        t->position = pos;
        t->custom_minimum_size = {46, 46};
        t->pressed.connect(nullptr, [&log, name] { log.push_back(std::string(name) + "+"); });
        t->released.connect(nullptr, [&log, name] { log.push_back(std::string(name) + "-"); });
        return t;
    };
    auto* left = make("esquerda", {12, 120});
    auto* jump = make("pular", {396, 94});

    send(touch(0, {20, 130}, true));
    send(touch(1, {400, 100}, true));
    send(touch(2, {30, 140}, true));   // a second finger on a held button presses nothing more
    send(drag(0, {200, 130}));        // sliding off keeps it held
    send(touch(2, {30, 140}, false));
    EXPECT_TRUE(left->is_pressed());
    EXPECT_EQ(left->finger(), 0);
    send(touch(0, {200, 130}, false));
    EXPECT_EQ(log, (std::vector<std::string>{"esquerda+", "pular+", "esquerda-"}));
    EXPECT_TRUE(jump->is_pressed());
    EXPECT_EQ(unhandled(), 0u);  // touches on the buttons stay with them

    // A finger that lands elsewhere and slides onto a button does not press it;
    // the game keeps it (the gesture layer's stick finger).
    send(touch(3, {150, 200}, true));
    send(drag(3, {30, 140}));
    send(touch(3, {30, 140}, false));
    EXPECT_FALSE(left->is_pressed());
    EXPECT_EQ(unhandled(), 3u);

    // Mouse clicks pass through touch buttons.
    EXPECT_FALSE(click({20, 130}));

    // Losing the focus lets go of every held button.
    tree.notify(NOTIFICATION_APPLICATION_FOCUS_OUT);
    EXPECT_FALSE(jump->is_pressed());
    EXPECT_EQ(log.back(), "pular-");
    send(touch(1, {400, 100}, false));  // the late lift changes nothing
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Ui, ScrollAreaClipsAndScrolls) {
    auto* l = layer(60);
    auto* scroll = l->add_child(std::make_unique<ScrollContainer>());
    scroll->position = {100, 50};
    scroll->set_size({120, 60});
    scroll->horizontal_scroll_mode = ScrollContainer::ScrollMode::Disabled;
    auto* list = scroll->add_child(std::make_unique<VBoxContainer>());
    list->separation = 0;
    std::vector<int> hits(10, 0);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* b = list->add_child(std::make_unique<Button>("Selo " + std::to_string(i + 1)));
        b->custom_minimum_size = {50, 20};
        b->size_flags_horizontal = Control::SIZE_SHRINK_BEGIN;
        b->pressed.connect(nullptr, [&hits, i] { ++hits[i]; });
        rows.push_back(b);
    }
    tree.step();
    EXPECT_TRUE(scroll->v_bar_visible());
    EXPECT_FALSE(scroll->h_bar_visible());
    EXPECT_EQ(list->size(), Vec2(120 - ScrollContainer::BAR_WIDTH, 200));
    EXPECT_EQ(scroll->max_scroll(), Vec2(0, 140));

    // Row 3 lies below the visible part: a click there is not its own.
    EXPECT_FALSE(click({110, 50 + 3 * 20 + 5}));
    EXPECT_EQ(hits[3], 0);
    size_t game_saw = unhandled();

    send(mouse({150, 70}, true, 5));  // wheel down
    EXPECT_EQ(scroll->scroll_vertical(), ScrollContainer::WHEEL_STEP);
    for (int i = 0; i < 20; ++i) send(mouse({150, 70}, true, 5));
    EXPECT_EQ(scroll->scroll_vertical(), 140);  // never past the end
    click({110, 50 + 5});  // the top row shown is row 7
    EXPECT_EQ(hits[7], 1);

    // Set by code, kept within the content.
    scroll->set_scroll_vertical(-30);
    EXPECT_EQ(scroll->scroll_vertical(), 0);
    scroll->set_scroll_vertical(45);
    tree.step();
    EXPECT_EQ(rows[0]->global_position().y - scroll->global_position().y, -45);

    // Dragging the content with the mouse (over the space beside the rows) and with a finger.
    send(mouse({200, 100}, true));
    send(motion({200, 80}));
    send(mouse({200, 80}, false));
    EXPECT_EQ(scroll->scroll_vertical(), 65);
    send(touch(0, {200, 60}, true));
    send(drag(0, {200, 100}));
    send(touch(0, {200, 100}, false));
    EXPECT_EQ(scroll->scroll_vertical(), 25);
    EXPECT_EQ(unhandled(), game_saw);
    EXPECT_EQ(scroll->scroll_horizontal(), 0);

    // No bars: the whole area shows content; offsets still work.
    scroll->vertical_scroll_mode = ScrollContainer::ScrollMode::ShowNever;
    tree.step();
    EXPECT_FALSE(scroll->v_bar_visible());
    EXPECT_EQ(scroll->visible_rect(), Rect2(0, 0, 120, 60));
    scroll->set_scroll_vertical(130);
    EXPECT_EQ(scroll->scroll_vertical(), 130);
}

TEST_F(Ui, ScrollAreaOffsetsSetBeforeTheFirstLayoutAreKept) {
    auto* scroll = layer(0)->add_child(std::make_unique<ScrollContainer>());
    scroll->set_size({480, 270});
    scroll->horizontal_scroll_mode = ScrollContainer::ScrollMode::ShowNever;
    scroll->vertical_scroll_mode = ScrollContainer::ScrollMode::ShowNever;
    auto* map = scroll->add_child(std::make_unique<Control>());
    map->custom_minimum_size = {480, 400};
    scroll->set_scroll_vertical(81);
    tree.step();
    EXPECT_EQ(scroll->scroll_vertical(), 81);
    EXPECT_EQ(map->position, Vec2(0, -81));
    // A press on the map view is the map view's, where it is shown.
    auto at = gui().controls_at(tree, {190, 216 - 81});
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(at.front(), map);
}

TEST_F(Ui, TheCountOfControlsBelowFollowsEnteringLeavingAndMoving) {
    // A branch of plain nodes with two buttons deep inside, and a branch
    // with none: the count at every level, and clicks still found after the
    // buttons move to another branch and one leaves.
    auto* a = scene->add_child(std::make_unique<Node>("a"));
    auto* b = a->add_child(std::make_unique<Node2D>("b"));
    auto* vazio = scene->add_child(std::make_unique<Node2D>("vazio"));
    for (int i = 0; i < 50; ++i) vazio->add_child(std::make_unique<Node2D>());
    int n1 = 0, n2 = 0;
    auto* camada = b->add_child(std::make_unique<CanvasLayer>(10));
    Button* b1 = button_at(camada, {10, 10}, {40, 20}, &n1);
    button_at(camada, {100, 10}, {40, 20}, &n2);
    struct Caso {
        const Node* no;
        uint32_t controles;
    };
    for (const Caso& c : {Caso{tree.root(), 2}, Caso{scene, 2}, Caso{a, 2}, Caso{b, 2}, Caso{camada, 2},
                          Caso{b1, 1}, Caso{vazio, 0}}) {
        SCOPED_TRACE(c.no->name());
        EXPECT_EQ(c.no->controls_in_subtree(), c.controles);
    }
    EXPECT_TRUE(click({20, 15}));
    EXPECT_EQ(n1, 1);

    // The layer moves under the empty branch: counts follow.
    std::unique_ptr<Node> movida = b->remove_child(camada);
    EXPECT_EQ(a->controls_in_subtree(), 0u);
    EXPECT_EQ(scene->controls_in_subtree(), 0u);
    EXPECT_EQ(movida->controls_in_subtree(), 0u);  // out of the tree: not counted
    EXPECT_FALSE(click({20, 15}));
    vazio->add_child(std::move(movida));
    EXPECT_EQ(vazio->controls_in_subtree(), 2u);
    EXPECT_TRUE(click({110, 15}));
    EXPECT_EQ(n2, 1);

    // One button freed.
    camada->remove_child(b1);
    EXPECT_EQ(vazio->controls_in_subtree(), 1u);
    EXPECT_EQ(tree.root()->controls_in_subtree(), 1u);
    EXPECT_FALSE(click({20, 15}));
    EXPECT_TRUE(click({110, 15}));
    EXPECT_EQ(n2, 2);
}
