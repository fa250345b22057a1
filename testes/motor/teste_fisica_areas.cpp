// Trigger areas: exact shape overlaps, enter and exit once per body,
// monitoring, bodies and areas that appear or are teleported, event order.
#include <gtest/gtest.h>

#include "teste_fisica_apoio.hpp"

using namespace motor;
using namespace fisica_apoio;

// Each pair is checked by the exact shape, not by bounding boxes, and shared edges count as
// overlap. Several offsets sit just either side of contact, so a change in tolerance or in the
// inclusive comparison shows up here first.
TEST(FisicaFormas, ExactOverlapOfRectanglesCirclesAndCapsules) {
    struct Caso {
        const char* nome;
        Shape2D a;
        Vec2 ca;
        Shape2D b;
        Vec2 cb;
        bool toca;
    };
    const Shape2D q = Shape2D::rectangle({16, 16});
    const Shape2D c = Shape2D::circle(5);
    // The length of 34 includes the round ends, so the caps are centred 11 px above and below the
    // middle (17 - 6). Sideways the shape reaches 6 px, lengthwise 17.
    const Shape2D cap = Shape2D::capsule(6, 34);
    // Corner cases turn on the distance to the nearest corner. The radius 5 circle at (12, 12) is
    // 5.66 px from the corner (8, 8) and misses; at (11, 11) it is 4.24 px away and hits. For the
    // capsule against the rectangle at (12, -24), the cap centre (0, -11) is 6.4 px from the
    // corner (4, -16), just over its radius of 6.
    const Caso casos[] = {
        {"rects apart", q, {0, 0}, q, {17, 0}, false},
        {"rects touching count", q, {0, 0}, q, {16, 0}, true},
        {"rects overlapping", q, {0, 0}, q, {10, 10}, true},
        {"circle near a rect's corner, inside its box only", q, {0, 0}, c, {12, 12}, false},
        {"circle over a rect's corner", q, {0, 0}, c, {11, 11}, true},
        {"circle beside a rect's face", q, {0, 0}, c, {12.9, 0}, true},
        {"circles apart", c, {0, 0}, c, {10.01, 0}, false},
        {"circles touching", c, {0, 0}, c, {10, 0}, true},
        {"capsule side against a rect", cap, {0, 0}, q, {13.5, 0}, true},
        {"capsule cap misses a rect's corner", cap, {0, 0}, q, {12, -24}, false},
        {"capsule cap over a rect's corner", cap, {0, 0}, q, {10, -21}, true},
        {"capsule above a rect, end to end", cap, {0, 0}, q, {0, 25}, true},
        {"capsule above a rect, a gap", cap, {0, 0}, q, {0, 25.5}, false},
        {"capsules diagonal, caps apart", cap, {0, 0}, cap, {10, 31}, false},
        {"capsules side by side", cap, {0, 0}, cap, {11.5, 20}, true},
        {"capsule and circle touching", cap, {0, 0}, c, {0, -22}, true},
        {"capsule and circle just apart", cap, {0, 0}, c, {0, -22.01}, false},
        {"circle by a capsule's cap, inside its box only", cap, {0, 0}, c, {8, -19}, false},
        {"circle by a capsule's side", cap, {0, 0}, c, {10.5, 5}, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(Shape2D::overlap(k.a, k.ca, false, k.b, k.cb, false), k.toca);
        // Swapping the arguments must not change the answer, whichever pair of shape kinds meets.
        EXPECT_EQ(Shape2D::overlap(k.b, k.cb, false, k.a, k.ca, false), k.toca);
    }
    // A quarter-turned capsule lies along x.
    EXPECT_TRUE(Shape2D::overlap(cap, {0, 0}, true, q, {24, 0}, false));
    // Upright, the capsule ends at x = 6, well short of the rectangle's left face at 16; turned,
    // it reaches 17.
    EXPECT_FALSE(Shape2D::overlap(cap, {0, 0}, false, q, {24, 0}, false));
    EXPECT_EQ(cap.bounds({0, 0}, true), (Rect2{-17, -6, 34, 12}));
}

namespace {

// Collects the events of several areas in one list, so tests can compare order across areas as
// well as counts. The handlers keep a pointer to this object, so it must stay at the same address
// while events can arrive.
struct Registro {
    std::vector<std::string> eventos;
    // The area's label is copied into the handlers, but the body's name is read when the event
    // fires, so a body may be renamed after connecting.
    void ouvir(Area* a, const std::string& nome) {
        a->body_entered.connect(nullptr, [this, nome](Node* b) { eventos.push_back(nome + "+" + b->name()); });
        a->body_exited.connect(nullptr, [this, nome](Node* b) { eventos.push_back(nome + "-" + b->name()); });
    }
};

// The position is the feet: at y = 10 the capsule spans y -24 to 10. Layer 2 is one that an area's
// default mask detects, which the tests rely on because most never set a mask.
CharacterBody* jogador(Node* pai, Vec2 pos, const std::string& nome = "vezo") {
    auto* b = criar<CharacterBody>(pai, pos, Shape2D::capsule(6, 34), {0, -17});
    b->set_name(nome);
    b->collision_layer = 2;
    return b;
}

// Unlike the body above, an area is centred on its position.
Area* area(Node* pai, Vec2 pos, Vec2 tamanho) { return criar<Area>(pai, pos, Shape2D::rectangle(tamanho)); }

}  // namespace

TEST(FisicaAreas, EnterOnceExitOnceEnterAgain) {
    SceneTree tree;
    Registro r;
    auto* a = area(tree.root(), {100, 0}, {16, 64});
    r.ouvir(a, "A");
    auto* b = jogador(tree.root(), {40, 20});
    // A second shape on the body: still one event per body.
    com_forma(b, Shape2D::rectangle({4, 4}), {0, -2});
    // Walk right through the area, back left through it again.
    for (int i = 0; i < 60; ++i) {
        // The area spans x 92 to 108 and the capsule is 6 px to each side, so they overlap while
        // the body's x is between 86 and 114. It goes from 40 to 190, in and out again.
        b->position.x += 2.5;
        tree.step();
    }
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo", "A-vezo"}));
    // 34 steps of 2.5 px bring the body from 190 back to 105, which leaves it inside.
    for (int i = 0; i < 34; ++i) {
        b->position.x -= 2.5;
        tree.step();
    }
    // Both of the body's shapes overlap the area here, yet the body is listed once.
    EXPECT_EQ(a->overlapping_bodies(), (std::vector<Node*>{b}));
    EXPECT_TRUE(a->has_overlapping_body(b));
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo", "A-vezo", "A+vezo"}));
}

TEST(FisicaAreas, DetectsOnlyBodiesOnItsMask) {
    SceneTree tree;
    Registro r;
    auto* a = area(tree.root(), {0, 0}, {64, 64});
    r.ouvir(a, "A");
    jogador(tree.root(), {0, 10}, "vezo");
    auto* bicho = criar<CharacterBody>(tree.root(), {0, 10}, Shape2D::circle(7), {0, -7});
    bicho->set_name("queijeiro");
    bicho->collision_layer = 4;
    auto* pedra = criar<StaticBody>(tree.root(), {0, 0}, Shape2D::rectangle({16, 16}));
    pedra->set_name("pedra");
    criar<Area>(tree.root(), {0, 0}, Shape2D::rectangle({8, 8}))->collision_layer = 2;  // areas are not bodies
    tree.step();
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo"}));
    // The stone keeps its default layer, which the area's default mask leaves out and this wider
    // one takes in.
    a->collision_mask = 1 | 2 | 4;
    // Switching monitoring off forgets the current overlaps without firing exits, so the first
    // body is reported as entering a second time.
    a->set_monitoring(false);
    a->set_monitoring(true);
    tree.step();
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo", "A+vezo", "A+queijeiro", "A+pedra"}));
}

TEST(FisicaAreas, BodyAlreadyInsideEntersOnTheNextStep) {
    struct Caso {
        const char* nome;
        int como;  // 0 area appears, 1 body appears, 2 monitoring back on, 3 body teleported, 4 area moved onto it
    };
    const Caso casos[] = {{"area created around the body", 0},
                          {"body created inside the area", 1},
                          {"monitoring switched back on", 2},
                          {"body teleported in", 3},
                          {"area moved onto the body (its parent moved)", 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SceneTree tree;
        Registro r;
        CharacterBody* b = nullptr;
        Area* a = nullptr;
        auto* suporte = tree.root()->add_child(std::make_unique<Node2D>("suporte"));
        if (c.como != 1) b = jogador(tree.root(), {c.como == 3 ? 500.0 : 0.0, 10});
        if (c.como != 0) {
            a = area(suporte, {0, 0}, {32, 32});
            r.ouvir(a, "A");
        }
        if (c.como == 2) a->set_monitoring(false);
        // Moved away before the first step, so the area is never seen over the body until the
        // parent returns.
        if (c.como == 4) suporte->position = {300, 0};
        tree.steps(3);
        ASSERT_TRUE(r.eventos.empty());
        switch (c.como) {
            case 0:
                a = area(suporte, {0, 0}, {32, 32});
                // Connecting after the area is already in the tree loses nothing, because entries
                // wait for the next step.
                r.ouvir(a, "A");
                break;
            case 1: b = jogador(tree.root(), {0, 10}); break;
            case 2: a->set_monitoring_deferred(true); break;
            case 3: b->set_global_position({0, 10}); break;
            case 4: suporte->position = {0, 0}; break;
        }
        EXPECT_TRUE(r.eventos.empty());  // nothing at once
        tree.step();
        EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo"}));
        // Further steps with the body still inside must not repeat the entry.
        tree.steps(3);
        EXPECT_EQ(r.eventos.size(), 1u);
        EXPECT_EQ(a->overlapping_bodies(), (std::vector<Node*>{b}));
    }
}

namespace {
// Switches monitoring off (deferred) from inside the physics step.
struct Desligador : Node {
    // Used without a null check, so set it before raising the flag below.
    Area* alvo = nullptr;
    // One request per raise: the next physics step clears it.
    bool agora = false;
    void _physics_process(double) override {
        if (agora) alvo->set_monitoring_deferred(false);
        agora = false;
    }
};
}  // namespace

TEST(FisicaAreas, MonitoringOffTakesEffectAtTheEndOfTheStepAndStopsEvents) {
    SceneTree tree;
    Registro r;
    auto* d = tree.root()->add_child(std::make_unique<Desligador>());
    auto* a = area(tree.root(), {0, 0}, {32, 32});
    d->alvo = a;
    r.ouvir(a, "A");
    auto* b = jogador(tree.root(), {200, 10});
    tree.step();
    // Body walks in in the same step monitoring is asked off: it still enters.
    b->set_global_position({0, 10});
    d->agora = true;
    // Overlaps are worked out before the deferred switch is applied, so this one step both reports
    // the entry and leaves monitoring off with an empty list.
    tree.step();
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo"}));
    EXPECT_FALSE(a->is_monitoring());
    EXPECT_TRUE(a->overlapping_bodies().empty());
    // Off: leaving and coming back say nothing.
    b->set_global_position({200, 10});
    tree.step();
    b->set_global_position({0, 10});
    tree.step();
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo"}));
}

TEST(FisicaAreas, DisabledShapesDoNotDetectOrGetDetected) {
    SceneTree tree;
    Registro r;
    auto* a = area(tree.root(), {0, 0}, {32, 32});
    r.ouvir(a, "A");
    auto* b = jogador(tree.root(), {0, 10});
    tree.step();
    // A body whose shape goes off does fire an exit, unlike an area whose monitoring goes off.
    forma_de(b)->set_disabled_deferred(true);
    tree.step();
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo", "A-vezo"}));
    forma_de(b)->set_disabled(false);
    // The body's shape is back on but the area's is now off, so there is still no entry: both
    // sides need an enabled shape.
    forma_de(a)->set_disabled(true);
    tree.step();
    EXPECT_EQ(r.eventos.size(), 2u);
    forma_de(a)->set_disabled(false);
    tree.step();
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A+vezo", "A-vezo", "A+vezo"}));
}

TEST(FisicaAreas, EventsComeInCreationOrder) {
    SceneTree tree;
    Registro r;
    // Tree order differs from creation order on purpose.
    auto* grupo = tree.root()->add_child(std::make_unique<Node2D>("grupo"));
    // Released to raw pointers so the handlers can be connected first; ownership passes to the
    // tree when each is wrapped again for add_child.
    auto* a1 = std::make_unique<Area>().release();
    auto* a2 = std::make_unique<Area>().release();
    com_forma(a1, Shape2D::rectangle({64, 64}));
    com_forma(a2, Shape2D::rectangle({64, 64}));
    r.ouvir(a1, "A1");
    r.ouvir(a2, "A2");
    auto b1 = std::make_unique<CharacterBody>("b1");
    auto b2 = std::make_unique<CharacterBody>("b2");
    b1->collision_layer = b2->collision_layer = 2;
    com_forma(b1.get(), Shape2D::circle(4));
    com_forma(b2.get(), Shape2D::circle(4));
    grupo->add_child(std::move(b2));
    grupo->add_child(std::unique_ptr<Area>(a2));
    grupo->add_child(std::move(b1));
    grupo->add_child(std::unique_ptr<Area>(a1));
    tree.step();
    // Sorted by area first and then by body, each in order of creation, although the nodes joined
    // the tree as b2, A2, b1, A1.
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"A1+b1", "A1+b2", "A2+b1", "A2+b2"}));
    // Moving the shared parent shifts areas and bodies alike, so no overlap changes and no event
    // may fire.
    grupo->position = {500, 0};
    tree.step();
    EXPECT_EQ(r.eventos.size(), 4u);  // they all moved together
}

TEST(FisicaAreas, FreeingNodesInsideHandlersIsSafe) {
    SceneTree tree;
    auto* a = area(tree.root(), {0, 0}, {32, 32});
    auto* outra = area(tree.root(), {0, 0}, {32, 32});
    auto* b = jogador(tree.root(), {0, 10});
    auto* c = jogador(tree.root(), {0, 10}, "outro");
    int vistos = 0;
    // The first entry removes the other body and the other area at once.
    a->body_entered.connect(nullptr, [&](Node*) {
        ++vistos;
        // remove_child hands back ownership and reset destroys the node on the spot, while the
        // step is still delivering events. Delivery must therefore not touch nodes removed by an
        // earlier handler.
        if (c) tree.root()->remove_child(c).reset();
        if (outra) tree.root()->remove_child(outra).reset();
        // Cleared so that another entry would not remove nodes that are already gone.
        c = nullptr;
        outra = nullptr;
    });
    tree.step();
    // Both bodies overlapped the area, but the second was destroyed before its entry could be
    // delivered.
    EXPECT_EQ(vistos, 1);
    EXPECT_EQ(a->overlapping_bodies(), (std::vector<Node*>{b}));
    // A body that leaves the tree is dropped without an exit.
    int saidas = 0;
    a->body_exited.connect(nullptr, [&](Node*) { ++saidas; });
    b->queue_free();
    tree.step();
    tree.step();
    EXPECT_EQ(saidas, 0);
    EXPECT_TRUE(a->overlapping_bodies().empty());
}
