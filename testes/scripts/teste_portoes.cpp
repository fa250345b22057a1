// Levers, gates and pressure plates, headless, with the real player on the
// plates. Levers are pulled directly here: in the game only Pipoca pulls them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/physics/collision_shape.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/placa_dupla.hpp"
#include "scripts/itens/portao.hpp"
#include "testes/scripts/teste_fontes_apoio.hpp"

namespace {

using motor::Vec2;
using palco_fontes::mostra;

// Builds levers, gates and plates through por() and hands back raw pointers. An opened gate is
// freed by the tree once it has faded, so a test that steps on past that point must hold a Handle
// or stop using the pointer.
class PortoesTeste : public palco_fontes::Palco {
protected:
    Alavanca* alavanca(Vec2 pos, bool balanca = false) { return por(Alavanca::criar(pos, balanca)); }
    Portao* portao(Vec2 pos) { return por(Portao::criar(pos)); }
    Portao* duplo(Vec2 pos) { return por(Portao::criar_duplo(pos)); }
    PlacaDupla* placa(Vec2 pos) { return por(PlacaDupla::criar(pos)); }
    // Null when the gate has no child "Forma" of this type. The tests dereference the result
    // unchecked, and that of visual() below too, so both child names are part of what they rely
    // on.
    static motor::CollisionShape* forma(Portao* p) {
        return dynamic_cast<motor::CollisionShape*>(p->find_child("Forma"));
    }
    static motor::Node2D* visual(motor::Node* p) { return dynamic_cast<motor::Node2D*>(p->find_child("Visual")); }
};

TEST_F(PortoesTeste, PullReachIsInclusiveAndTheGateFadesAway) {
    Alavanca* a = alavanca({500, 500});
    // Exactly 192 px to the right, the last distance still in reach; the next gate is 192.1 px
    // straight up, just out of it.
    Portao* dentro = portao({500 + 192.0, 500});
    Portao* fora = portao({500, 500 - 192.1});
    tree.step();
    EXPECT_TRUE(a->is_in_group("alavancas"));
    EXPECT_TRUE(dentro->is_in_group("portoes"));
    EXPECT_TRUE(mostra(visual(a), Alavanca::FECHADA));

    // Pulling leads to the gate being freed, after which `dentro` dangles. The handle turns false
    // instead, so it is asserted before `dentro` is used again.
    motor::Handle<Portao> h = dentro;
    a->puxar();
    EXPECT_TRUE(a->puxada);
    EXPECT_TRUE(mostra(visual(a), Alavanca::ABERTA));
    EXPECT_TRUE(dentro->aberto());
    EXPECT_FALSE(fora->aberto());
    tree.step();
    ASSERT_TRUE(h);
    EXPECT_TRUE(forma(dentro)->is_disabled()) << "the way is free at once";
    EXPECT_FALSE(forma(fora)->is_disabled());
    // One step is 1/60 s of a 0.3 s fade: an even fade would stand near 0.94 here and near 0.11
    // after the 15 steps below.
    EXPECT_LT(visual(dentro)->modulate.a, 1.0f);
    EXPECT_GT(visual(dentro)->modulate.a, 0.8f);
    tree.steps(15);  // 0.27 s
    ASSERT_TRUE(h);
    EXPECT_LT(visual(dentro)->modulate.a, 0.2f);
    tree.steps(4);
    EXPECT_FALSE(h) << "removed after 0.3 s";
    // Only `fora` is left: the freed gate must leave the group too.
    EXPECT_EQ(tree.get_nodes_in_group("portoes").size(), 1u);
}

TEST_F(PortoesTeste, OnePullOpensEveryGateInReach) {
    Alavanca* a = alavanca({300, 300});
    // Nine gates in a 3 x 3 block. The farthest, at (432, 332), is about 136 px from the lever;
    // `longe` is 400 px away.
    std::vector<Portao*> bloco;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) bloco.push_back(portao({400.0 + 16 * i, 300.0 + 16 * j}));
    Portao* longe = portao({700, 300});
    tree.step();
    a->puxar();
    for (Portao* p : bloco) EXPECT_TRUE(p->aberto());
    EXPECT_FALSE(longe->aberto());

    // A second pull does nothing, not even for a gate that came in reach.
    Portao* novo = portao({320, 300});
    a->puxar();
    EXPECT_FALSE(novo->aberto());
}

TEST_F(PortoesTeste, APullWithNoGateOnlyTurnsTheLever) {
    Alavanca* a = alavanca({300, 300});
    Portao* p = portao({300, 600});
    a->puxar();
    EXPECT_TRUE(mostra(visual(a), Alavanca::ABERTA));
    EXPECT_FALSE(p->aberto());
}

TEST_F(PortoesTeste, BobbingLeverMovesOnItsOwnPhaseAndMeasuresFromWhereItIs) {
    Alavanca* fixa = alavanca({100, 300});
    Alavanca* a = alavanca({300, 300}, true);
    EXPECT_DOUBLE_EQ(a->bob_altura, 24.0);
    EXPECT_DOUBLE_EQ(fixa->bob_altura, 0.0);
    double menor = 1e9, maior = -1e9;
    // Covering more than a whole period meets both extremes whatever phase the lever starts on.
    // The bob only rises from its cell: from y 300 up to 300 - 24 = 276.
    for (int i = 0; i < 125; ++i) {  // a little over one 2 s period
        tree.step();
        menor = std::min(menor, a->position.y);
        maior = std::max(maior, a->position.y);
        EXPECT_DOUBLE_EQ(fixa->position.y, 300.0);
    }
    EXPECT_NEAR(menor, 276.0, 0.2);
    EXPECT_NEAR(maior, 300.0, 0.2);
    // Wait until it is high, then pull.
    for (int i = 0; i < 130 && a->position.y > 285.0; ++i) tree.step();
    ASSERT_LE(a->position.y, 285.0);
    const double y = a->position.y;
    Portao* acima = portao({300, y - 190});  // 190 from here, more than 192 from its cell
    Portao* abaixo = portao({300, 300 + 190});  // 190 from the cell, more than 192 from here
    // No step runs between adding the gates and this pull, so a gate must count as soon as it is
    // in the tree.
    a->puxar();
    EXPECT_TRUE(acima->aberto());
    EXPECT_FALSE(abaixo->aberto());
    tree.steps(30);
    EXPECT_DOUBLE_EQ(a->position.y, y) << "a pulled lever stops where it is";
}

TEST_F(PortoesTeste, DoubleGateWaitsForItsPlate) {
    Alavanca* a = alavanca({300, 300});
    Portao* d = duplo({400, 308});
    Portao* simples = portao({420, 300});
    PlacaDupla* x = placa({200, 300});
    tree.step();
    EXPECT_EQ(x->portao(), d);
    EXPECT_TRUE(mostra(visual(x), PlacaDupla::INATIVA));

    a->puxar();
    EXPECT_TRUE(simples->aberto()) << "a plain gate opens whatever the plate";
    EXPECT_FALSE(d->aberto());
    // The pull is remembered, so the plate alone can open the gate later without a second pull.
    EXPECT_TRUE(d->pendente());
    tree.steps(10);
    EXPECT_FALSE(d->aberto());
    EXPECT_FALSE(forma(d)->is_disabled());

    levar(vezo(), x->position);
    EXPECT_TRUE(mostra(visual(x), PlacaDupla::ATIVA));
    EXPECT_TRUE(d->placa_ativa);
    EXPECT_TRUE(d->aberto()) << "stepping on the plate opens it at once";
}

// The pull lasts but the plate does not: only a plate pressed at that moment counts, so having
// stood on it earlier does not open the gate.
TEST_F(PortoesTeste, SteppingOffBeforeThePullKeepsTheDoubleGateShut) {
    Alavanca* a = alavanca({300, 300});
    Portao* d = duplo({400, 308});
    PlacaDupla* x = placa({200, 300});
    tree.step();
    levar(vezo(), x->position);
    EXPECT_TRUE(d->placa_ativa);
    levar(vezo(), palco_fontes::LONGE);
    EXPECT_FALSE(d->placa_ativa);
    EXPECT_TRUE(mostra(visual(x), PlacaDupla::INATIVA));
    a->puxar();
    EXPECT_FALSE(d->aberto());
    levar(vezo(), x->position);
    EXPECT_TRUE(d->aberto());
}

TEST_F(PortoesTeste, APullWhileThePlayerStandsOnThePlateOpensTheDoubleGate) {
    Alavanca* a = alavanca({300, 300});
    Portao* d = duplo({400, 308});
    PlacaDupla* x = placa({200, 300});
    tree.step();
    levar(vezo(), x->position);
    a->puxar();
    EXPECT_TRUE(d->aberto());
}

TEST_F(PortoesTeste, PlateBindsToTheNearestDoubleGateLaterInGroupOrderOnTies) {
    PlacaDupla* x = placa({500, 500});
    portao({500, 520});  // a plain gate is never bound
    // `d1` and `d2` are both 200 px from the plate, so only group order decides. Keeping the first
    // of two equal distances would bind `d1`.
    Portao* d1 = duplo({300, 500});
    Portao* d2 = duplo({700, 500});
    duplo({500, 500 + 320.1});
    tree.step();
    EXPECT_EQ(x->portao(), d2);
    (void)d1;
}

TEST_F(PortoesTeste, PlateSearchesUntilAGateComesAndAgainWhenItsGateIsGone) {
    PlacaDupla* x = placa({500, 500});
    tree.steps(3);
    EXPECT_EQ(x->portao(), nullptr);
    // Steps on a plate without a gate change only its picture.
    levar(vezo(), x->position);
    EXPECT_TRUE(mostra(visual(x), PlacaDupla::ATIVA));
    // A gate that comes while she stands there learns that its plate is pressed.
    Portao* d = duplo({500 + 320.0, 500});
    tree.step();
    EXPECT_EQ(x->portao(), d);
    EXPECT_TRUE(d->placa_ativa);
    // Its gate opens and goes; the plate finds the next one.
    Portao* outro = duplo({300, 500});
    // The plate is still pressed, so this opens the gate without a lever. The 25 steps, about 0.42
    // s, outlast the 0.3 s fade and leave time for a new search; `d` must not be used after them.
    d->abrir();
    EXPECT_TRUE(d->aberto());
    tree.steps(25);
    EXPECT_EQ(x->portao(), outro);
}

TEST_F(PortoesTeste, OnlyThePlayerPressesThePlate) {
    Alavanca* a = alavanca({300, 300});
    Portao* d = duplo({400, 308});
    PlacaDupla* x = placa({200, 300});
    auto* intruso = por(std::make_unique<palco_fontes::Intruso>());
    levar(intruso, x->position + Vec2{0, -4});
    tree.step();
    EXPECT_TRUE(mostra(visual(x), PlacaDupla::INATIVA));
    a->puxar();
    EXPECT_FALSE(d->aberto());
}

TEST_F(PortoesTeste, AClosedDoubleGateBlocksAndAnOpenOneLetsThePlayerThrough) {
    Portao* d = duplo({400, 324});
    Vezo* v = vezo();
    // Unhindered, 30 moves at 200 px/s would carry her about 100 px, from 370 to 470. The velocity
    // is set again before each move because hitting the gate can take it away.
    auto empurrar = [&] {
        v->position = {370, 320};
        for (int i = 0; i < 30; ++i) {
            v->velocity = {200, 0};
            v->move_and_slide();
        }
    };
    empurrar();
    EXPECT_LT(v->position.x, 392.0);
    // Stands in for a pressed plate, without which abrir() would leave the double gate waiting.
    d->registrar_placa(true);
    d->abrir();
    // A single step leaves the gate still fading in the tree, so she gets through because its
    // shape is off, not because it is gone.
    tree.step();
    empurrar();
    EXPECT_GT(v->position.x, 410.0);
}

}  // namespace
