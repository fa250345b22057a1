// What keeps building, stepping and tearing down a level linear in its
// pieces: the tile layer sized once, the ordered lists of the physics world
// and of groups (constant-time removal, creation order kept), the area lists
// that forget a body leaving the world.
#include <gtest/gtest.h>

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
