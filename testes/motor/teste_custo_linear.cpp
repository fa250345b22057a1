// What keeps building, stepping and tearing down a level linear in its
// pieces: the tile layer sized once, the ordered lists of the physics world
// and of groups (constant-time removal, creation order kept), the area lists
// that forget a body leaving the world, the areas that skip their look-up
// while no body is in their cells, and the tree's walks that keep their
// storage from frame to frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "motor/core/ordered_registry.hpp"
#include "teste_fisica_apoio.hpp"

using namespace motor;
using namespace fisica_apoio;

TEST(CamadaDeTiles, ReserveKeepsTheSizeOfWhatIsSetAndEveryCell) {
    struct Caso {
        const char* nome;
        int reserva_w, reserva_h;  // 0: no reserve
        int w, h;                  // cells set: every cell of w x h, scan order
    };
    const Caso casos[] = {
        {"no reserve, one long row", 0, 0, 700, 1},
        {"no reserve, a tall column", 0, 0, 1, 300},
        {"no reserve, a block", 0, 0, 90, 40},
        {"reserved exactly", 90, 40, 90, 40},
        {"reserved larger", 200, 60, 90, 40},
        {"reserved smaller", 10, 5, 90, 40},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TileLayer t;
        if (k.reserva_w) t.reserve(k.reserva_w, k.reserva_h);
        EXPECT_EQ(t.width(), 0);
        EXPECT_EQ(t.height(), 0);
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x) t.set_cell(x, y, (x * 7 + y * 3) % 5);
        EXPECT_EQ(t.width(), k.w);
        EXPECT_EQ(t.height(), k.h);
        int erradas = 0;
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x)
                if (t.get_cell(x, y) != (x * 7 + y * 3) % 5) ++erradas;
        EXPECT_EQ(erradas, 0);
        EXPECT_EQ(t.get_cell(k.w, 0), TileLayer::EMPTY);
        EXPECT_EQ(t.get_cell(0, k.h), TileLayer::EMPTY);
    }
}

TEST(CamadaDeTiles, CellsSurviveAReserveMadeAfterThem) {
    TileLayer t;
    t.set_cell(3, 2, 1);
    t.set_cell(0, 0, 2);
    t.reserve(50, 20);
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 3);
    EXPECT_EQ(t.get_cell(3, 2), 1);
    EXPECT_EQ(t.get_cell(0, 0), 2);
    EXPECT_EQ(t.get_cell(1, 1), TileLayer::EMPTY);
    // Growing inside the reserved room: the new cells start empty.
    t.set_cell(40, 10, 3);
    EXPECT_EQ(t.width(), 41);
    EXPECT_EQ(t.height(), 11);
    EXPECT_EQ(t.get_cell(20, 2), TileLayer::EMPTY);
    EXPECT_EQ(t.get_cell(3, 2), 1);
    EXPECT_EQ(t.get_cell(40, 10), 3);
}

namespace {
struct Coisa {
    int id;
};
bool por_id(const Coisa* a, const Coisa* b) { return a->id < b->id; }
std::vector<int> ids(const OrderedRegistry<Coisa>& r) {
    std::vector<int> out;
    r.for_each([&](Coisa* c) { out.push_back(c->id); });
    return out;
}
}  // namespace

TEST(ListaOrdenada, RemovalsKeepTheOrderOfTheRest) {
    std::vector<Coisa> c(100);
    OrderedRegistry<Coisa> r;
    for (int i = 0; i < 100; ++i) {
        c[i].id = i;
        EXPECT_TRUE(r.append(&c[i]));
    }
    EXPECT_FALSE(r.append(&c[5])) << "once only";
    // Every entry but the multiples of 3 goes: enough holes to be squeezed out.
    for (int i = 0; i < 100; ++i) {
        if (i % 3) {
            EXPECT_TRUE(r.remove(&c[i]));
        }
    }
    EXPECT_FALSE(r.remove(&c[1]));
    std::vector<int> esperado;
    for (int i = 0; i < 100; i += 3) esperado.push_back(i);
    EXPECT_EQ(ids(r), esperado);
    EXPECT_EQ(r.size(), esperado.size());
    EXPECT_EQ(r.first(), &c[0]);
    r.remove(&c[0]);
    r.remove(&c[3]);
    EXPECT_EQ(r.first(), &c[6]);
    // Added again: at the end with append, at its place with insert_sorted.
    Coisa tarde{200};
    r.append(&tarde);
    EXPECT_TRUE(r.insert_sorted(&c[4], por_id));
    EXPECT_TRUE(r.insert_sorted(&c[0], por_id));
    std::vector<int> agora = ids(r);
    ASSERT_GE(agora.size(), 4u);
    EXPECT_EQ(agora[0], 0);
    EXPECT_EQ(agora[1], 4);
    EXPECT_EQ(agora[2], 6);
    EXPECT_EQ(agora.back(), 200);
    EXPECT_EQ(r.items().size(), r.size());
}

TEST(ListaOrdenada, AWalkSeesAdditionsAndSkipsRemovals) {
    std::vector<Coisa> c(40);
    OrderedRegistry<Coisa> r;
    for (int i = 0; i < 20; ++i) {
        c[i].id = i;
        r.append(&c[i]);
    }
    for (int i = 20; i < 40; ++i) c[i].id = i;
    std::vector<int> vistos;
    r.for_each([&](Coisa* x) {
        vistos.push_back(x->id);
        if (x->id < 19) r.remove(&c[x->id + 1]);  // the next one goes
        if (x->id == 0) r.append(&c[20]);
    });
    // 0 removes 1, 2 removes 3 ... and 18 removes 19; 20 was added by 0.
    std::vector<int> esperado;
    for (int i = 0; i < 20; i += 2) esperado.push_back(i);
    esperado.push_back(20);
    EXPECT_EQ(vistos, esperado);
    // Squeezed by a later append, the order holds.
    for (int i = 21; i < 40; ++i) r.append(&c[i]);
    esperado.clear();
    for (int i = 0; i < 20; i += 2) esperado.push_back(i);
    for (int i = 20; i < 40; ++i) esperado.push_back(i);
    EXPECT_EQ(ids(r), esperado);
}

TEST(MundoFisico, ObjectsStayInCreationOrderThroughRemovalsAndReentry) {
    SceneTree tree;
    auto raiz = std::make_unique<Node2D>("fase");
    Node2D* fase = raiz.get();
    tree.set_current_scene(std::move(raiz));
    std::vector<Area*> areas;
    for (int i = 0; i < 60; ++i) areas.push_back(criar<Area>(fase, {i * 20.0, 0}, Shape2D::rectangle({8, 8})));
    auto& mundo = tree.server<PhysicsWorld>();
    ASSERT_EQ(mundo.object_count(), 60u);
    // Half of them leave, one at a time.
    std::unique_ptr<Node> guardada;
    for (int i = 0; i < 60; i += 2) {
        auto fora = fase->remove_child(areas[i]);
        if (i == 10)
            guardada = std::move(fora);
        else
            fora.reset();
    }
    EXPECT_EQ(mundo.object_count(), 30u);
    // The one kept comes back at its place in creation order.
    fase->add_child(std::move(guardada));
    auto objs = mundo.objects();
    ASSERT_EQ(objs.size(), 31u);
    for (size_t i = 1; i < objs.size(); ++i) EXPECT_LT(objs[i - 1]->id(), objs[i]->id());
    EXPECT_EQ(objs[5], areas[10]);
}

TEST(MundoFisico, ABodyLeavingTheWorldIsForgottenByAreasAndEntersAgainOnReturn) {
    SceneTree tree;
    auto raiz = std::make_unique<Node2D>("fase");
    Node2D* fase = raiz.get();
    tree.set_current_scene(std::move(raiz));
    Area* zona = criar<Area>(fase, {0, 0}, Shape2D::rectangle({200, 40}));
    std::vector<CharacterBody*> corpos;
    for (int i = 0; i < 5; ++i) {
        auto* c = criar<CharacterBody>(fase, {-80.0 + i * 40, 0}, Shape2D::rectangle({8, 8}));
        c->collision_layer = 2;
        c->set_name("c" + std::to_string(i));
        corpos.push_back(c);
    }
    std::vector<std::string> eventos;
    zona->body_entered.connect(nullptr, [&](Node* b) { eventos.push_back("+" + b->name()); });
    zona->body_exited.connect(nullptr, [&](Node* b) { eventos.push_back("-" + b->name()); });
    tree.step();
    EXPECT_EQ(eventos, (std::vector<std::string>{"+c0", "+c1", "+c2", "+c3", "+c4"}));
    eventos.clear();
    // c2 leaves the tree: dropped at once, without an exit.
    auto fora = fase->remove_child(corpos[2]);
    EXPECT_EQ(zona->overlapping_bodies().size(), 4u);
    EXPECT_FALSE(zona->has_overlapping_body(fora.get()));
    tree.step();
    EXPECT_TRUE(eventos.empty());
    // Back in the same place: it enters again at the next step.
    fase->add_child(std::move(fora));
    EXPECT_EQ(zona->overlapping_bodies().size(), 4u);
    tree.step();
    EXPECT_EQ(eventos, (std::vector<std::string>{"+c2"}));
    eventos.clear();
    // c1 and c3 walk out together: their exits in creation order.
    corpos[3]->position.x = 400;
    corpos[1]->position.x = -400;
    tree.step();
    EXPECT_EQ(eventos, (std::vector<std::string>{"-c1", "-c3"}));
    EXPECT_EQ(zona->overlapping_bodies().size(), 3u);
}

TEST(Grupos, JoinOrderHoldsThroughManyLeaves) {
    SceneTree tree;
    auto raiz = std::make_unique<Node>("cena");
    Node* cena = raiz.get();
    tree.set_current_scene(std::move(raiz));
    std::vector<Node*> nos;
    for (int i = 0; i < 80; ++i) {
        auto n = std::make_unique<Node>("n" + std::to_string(i));
        n->add_to_group("pecas");
        nos.push_back(cena->add_child(std::move(n)));
    }
    for (int i = 0; i < 70; ++i) cena->remove_child(nos[i]).reset();
    auto grupo = tree.get_nodes_in_group("pecas");
    ASSERT_EQ(grupo.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(grupo[i], nos[70 + i]);
    EXPECT_EQ(tree.first_node_in_group("pecas"), nos[70]);
    nos[70]->remove_from_group("pecas");
    nos[70]->add_to_group("pecas");  // joins again: last
    grupo = tree.get_nodes_in_group("pecas");
    EXPECT_EQ(grupo.front(), nos[71]);
    EXPECT_EQ(grupo.back(), nos[70]);
    for (int i = 71; i < 80; ++i) cena->remove_child(nos[i]).reset();
    EXPECT_EQ(tree.first_node_in_group("pecas"), nos[70]);
    cena->remove_child(nos[70]).reset();
    EXPECT_EQ(tree.first_node_in_group("pecas"), nullptr);
    EXPECT_TRUE(tree.get_nodes_in_group("pecas").empty());
}

namespace {
// A field of areas, 16 x 16 each, in a row 40 px apart: most of them in
// cells that hold no body. Events are written "<area>+<body>" / "<area>-<body>".
struct Campo {
    SceneTree tree;
    Node2D* fase = nullptr;
    std::vector<Area*> areas;
    std::vector<std::string> eventos;

    explicit Campo(int n) {
        auto raiz = std::make_unique<Node2D>("fase");
        fase = raiz.get();
        tree.set_current_scene(std::move(raiz));
        for (int i = 0; i < n; ++i) {
            Area* a = criar<Area>(fase, {i * 40.0 + 8, 8}, Shape2D::rectangle({16, 16}));
            a->set_name("a" + std::to_string(i));
            a->body_entered.connect(nullptr, [this, a](Node* b) { eventos.push_back(a->name() + "+" + b->name()); });
            a->body_exited.connect(nullptr, [this, a](Node* b) { eventos.push_back(a->name() + "-" + b->name()); });
            areas.push_back(a);
        }
    }
    CharacterBody* corpo(const std::string& nome, Vec2 centro, Vec2 tamanho = {8, 8}) {
        auto* c = criar<CharacterBody>(fase, centro, Shape2D::rectangle(tamanho));
        c->collision_layer = 2;
        c->set_name(nome);
        return c;
    }
    std::vector<std::string> passo() {
        eventos.clear();
        tree.step();
        return eventos;
    }
};
using Eventos = std::vector<std::string>;
}  // namespace

TEST(AreasLonge, ABodyComingIntoCellsThatHeldNoneIsSeenAtOnce) {
    Campo c(40);  // areas from x = 0 to 1576: 25 cells of 64 px
    EXPECT_EQ(c.passo(), Eventos{});
    // Set down by code inside a31 (cell 19): seen at the next step.
    CharacterBody* b = c.corpo("b", {31 * 40.0 + 8, 8});
    EXPECT_EQ(c.passo(), Eventos{"a31+b"});
    // Moved by code to a2, far away: the areas speak in creation order.
    b->position = {2 * 40.0 + 8, 8};
    EXPECT_EQ(c.passo(), (Eventos{"a2+b", "a31-b"}));
    // A gap of 0.00005 still touches. a8 starts at x = 320, where cell 5
    // begins; a body ending just short of it lies in cell 4 alone.
    b->position = {316 - 0.00005, 8};
    EXPECT_EQ(c.passo(), (Eventos{"a2-b", "a8+b"}));
    EXPECT_EQ(c.areas[8]->overlapping_bodies(), (std::vector<Node*>{b}));
    EXPECT_EQ(c.passo(), Eventos{});
}

TEST(AreasLonge, BodiesSharingCellsCountEachOther) {
    Campo c(20);
    // Two bodies in cell 0, beside a0 and a1 but touching neither.
    CharacterBody* p = c.corpo("p", {28, 40});
    CharacterBody* q = c.corpo("q", {36, 40});
    EXPECT_EQ(c.passo(), Eventos{});
    // p walks off across many cells and back; q stays and then steps into a1.
    for (int i = 1; i <= 12; ++i) {
        p->position.x = 28 + i * 64;
        EXPECT_EQ(c.passo(), Eventos{});
    }
    for (int i = 11; i >= 0; --i) {
        p->position.x = 28 + i * 64;
        EXPECT_EQ(c.passo(), Eventos{});
    }
    p->position = {2 * 40.0 + 8, 8};  // into a2 (cell 1)
    EXPECT_EQ(c.passo(), Eventos{"a2+p"});
    q->position = {40.0 + 8, 8};  // into a1, in cell 0 now holding q alone
    EXPECT_EQ(c.passo(), Eventos{"a1+q"});
    // p leaves the tree: no exit; q still counts in its cell.
    c.fase->remove_child(p).reset();
    EXPECT_EQ(c.passo(), Eventos{});
    q->position = {8, 8};
    EXPECT_EQ(c.passo(), (Eventos{"a0+q", "a1-q"}));
}

TEST(AreasLonge, AWideBodyLeavingEmptiesEveryCellItSpanned) {
    Campo c(20);
    // 300 px wide, over a3 .. a10 (cells 1 to 6).
    CharacterBody* w = c.corpo("w", {3 * 40.0 + 150, 8}, {300, 4});
    EXPECT_EQ(c.passo(), (Eventos{"a3+w", "a4+w", "a5+w", "a6+w", "a7+w", "a8+w", "a9+w", "a10+w"}));
    auto fora = c.fase->remove_child(w);
    EXPECT_EQ(c.passo(), Eventos{});
    // Back, narrow, at a15: only a15 sees it; the cells it left hold nothing.
    forma_de(w)->shape = Shape2D::rectangle({8, 8});
    w->position = {15 * 40.0 + 8, 8};
    c.fase->add_child(std::move(fora));
    EXPECT_EQ(c.passo(), Eventos{"a15+w"});
    EXPECT_TRUE(c.areas[5]->overlapping_bodies().empty());
}

TEST(AreasLonge, WhatAHandlerDoesIsSeenByTheAreasAfterItInTheSameStep) {
    Campo c(30);
    CharacterBody* b = c.corpo("b", {3 * 40.0 + 8, 8});
    CharacterBody* alvo = c.corpo("alvo", {40.0 * 20 + 8, 8});  // in a20
    // a3 makes a body inside a25 (made later) and frees the one in a20.
    c.areas[3]->body_entered.connect(nullptr, [&](Node*) {
        c.corpo("novo", {25 * 40.0 + 8, 8});
        if (alvo) c.fase->remove_child(alvo).reset();
        alvo = nullptr;
    });
    EXPECT_EQ(c.passo(), (Eventos{"a3+b", "a25+novo"}));
    EXPECT_EQ(c.areas[3]->overlapping_bodies(), std::vector<Node*>{b});
    EXPECT_TRUE(c.areas[20]->overlapping_bodies().empty());
    EXPECT_EQ(c.passo(), Eventos{});
}

namespace {
// Notes every _process and _physics_process; the first node to run can add
// or free others.
struct Anotador : Node {
    using Node::Node;
    std::vector<std::string>* registro = nullptr;
    std::function<void()> ao_processar, na_fisica;
    void _physics_process(double) override {
        registro->push_back("f:" + name());
        if (na_fisica) {
            auto fn = std::move(na_fisica);
            na_fisica = nullptr;
            fn();
        }
    }
    void _process(double) override {
        registro->push_back("p:" + name());
        if (ao_processar) {
            auto fn = std::move(ao_processar);
            ao_processar = nullptr;
            fn();
        }
    }
};
}  // namespace

TEST(ArvoreCaminhada, EachFrameWalksTheTreeAsItIsThen) {
    SceneTree tree;
    std::vector<std::string> registro;
    auto novo = [&](Node* pai, const std::string& nome) {
        auto n = std::make_unique<Anotador>(nome);
        n->registro = &registro;
        return pai->add_child(std::move(n));
    };
    auto raiz = std::make_unique<Node>("cena");
    Node* cena = raiz.get();
    tree.set_current_scene(std::move(raiz));
    Anotador* a = novo(cena, "a");
    Anotador* b = novo(cena, "b");
    novo(a, "a1");
    Anotador* a2 = novo(a, "a2");
    novo(b, "b1");
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:a", "f:a1", "f:a2", "f:b", "f:b1", "p:a", "p:a1", "p:a2", "p:b",
                                                  "p:b1"}));
    // Between frames: a2 goes, b gets a child in front of b1's place, a grows.
    a->remove_child(a2).reset();
    Anotador* b0 = novo(b, "b0");
    b->move_child(b0, 0);
    novo(a, "a3");
    registro.clear();
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:a", "f:a1", "f:a3", "f:b", "f:b0", "f:b1", "p:a", "p:a1", "p:a3",
                                                  "p:b", "p:b0", "p:b1"}));
    // During the walk: a frees b0 and adds a4; b0 is not run, a4 waits for
    // the next frame.
    a->ao_processar = [&] {
        b->remove_child(b0).reset();
        novo(a, "a4");
    };
    registro.clear();
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:a", "f:a1", "f:a3", "f:b", "f:b0", "f:b1", "p:a", "p:a1", "p:a3",
                                                  "p:b", "p:b1"}));
    registro.clear();
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:a", "f:a1", "f:a3", "f:a4", "f:b", "f:b1", "p:a", "p:a1", "p:a3",
                                                  "p:a4", "p:b", "p:b1"}));
    // Only an order change between frames: b's branch first.
    cena->move_child(b, 0);
    registro.clear();
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:b", "f:b1", "f:a", "f:a1", "f:a3", "f:a4", "p:b", "p:b1", "p:a",
                                                  "p:a1", "p:a3", "p:a4"}));
    // A child added during the physics walk runs in the same step's frame;
    // a branch taken out (kept, not freed) runs no more until it is back.
    std::unique_ptr<Node> fora;
    b->na_fisica = [&] {
        novo(b, "b2");
        fora = cena->remove_child(a);
    };
    registro.clear();
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:b", "f:b1", "p:b", "p:b1", "p:b2"}));
    cena->add_child(std::move(fora));
    registro.clear();
    tree.step();
    EXPECT_EQ(registro, (std::vector<std::string>{"f:b", "f:b1", "f:b2", "f:a", "f:a1", "f:a3", "f:a4", "p:b", "p:b1",
                                                  "p:b2", "p:a", "p:a1", "p:a3", "p:a4"}));
}

namespace {
// Runs `ao_passo` in its _physics_process and `ao_processo` in its
// _process, once each.
struct Gatilho : Node {
    std::function<void()> ao_passo, ao_processo;
    static void uma_vez(std::function<void()>& f) {
        if (!f) return;
        auto fn = std::move(f);
        f = nullptr;
        fn();
    }
    void _physics_process(double) override { uma_vez(ao_passo); }
    void _process(double) override { uma_vez(ao_processo); }
};
}  // namespace

TEST(MundoFisico, WhatMovesDuringAStepIsInTheGridWhenTheStepEnds) {
    // A solid moved 600 px during a physics step: right after the step, a
    // query at its new place finds it (and none at the old one) whatever
    // moved it there; moved by hand after the step, the grid sees it once
    // the frame ends (queries still find what moved less than QUERY_MARGIN),
    // as it does when the frame's _process moves it.
    enum class Quem { Adiada, Area, Mundo, Ninguem, AMao, Processo };
    struct Caso {
        const char* nome;
        Quem quem;
        bool visto_no_novo;
    };
    const Caso casos[] = {
        {"a deferred call", Quem::Adiada, true},
        {"an area's handler", Quem::Area, true},
        {"a change deferred to the world", Quem::Mundo, true},
        {"nothing moves it", Quem::Ninguem, false},
        {"moved by hand after the step", Quem::AMao, false},
        {"moved in the frame's _process", Quem::Processo, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        SceneTree tree;
        auto raiz = std::make_unique<Node2D>("fase");
        Node2D* fase = raiz.get();
        tree.set_current_scene(std::move(raiz));
        StaticBody* bloco = criar<StaticBody>(fase, {8, 8}, Shape2D::rectangle({16, 16}));
        auto* gatilho = fase->add_child(std::make_unique<Gatilho>());
        auto& mundo = tree.server<PhysicsWorld>();
        tree.step();
        auto mover = [bloco] { bloco->position = {608, 8}; };
        if (k.quem == Quem::Adiada) gatilho->ao_passo = [&] { gatilho->call_deferred(mover); };
        if (k.quem == Quem::Mundo) gatilho->ao_passo = [&] { mundo.defer(gatilho, mover); };
        if (k.quem == Quem::Processo) gatilho->ao_processo = mover;
        if (k.quem == Quem::Area) {
            Area* zona = criar<Area>(fase, {300, 300}, Shape2D::rectangle({16, 16}));
            zona->body_entered.connect(nullptr, [&](Node*) { mover(); });
            auto* c = criar<CharacterBody>(fase, {300, 300}, Shape2D::rectangle({8, 8}));
            c->collision_layer = 2;
        }
        tree.physics_step();
        if (k.quem == Quem::AMao) mover();
        const Rect2 novo{604, 4, 8, 8}, velho{4, 4, 8, 8};
        EXPECT_EQ(mundo.box_blocked(novo, 1), k.visto_no_novo);
        EXPECT_EQ(mundo.box_blocked(velho, 1), k.quem == Quem::Ninguem || k.quem == Quem::Processo);
        tree.frame(SceneTree::PHYSICS_DT);
        EXPECT_EQ(mundo.box_blocked(novo, 1), k.quem != Quem::Ninguem);
    }
}
