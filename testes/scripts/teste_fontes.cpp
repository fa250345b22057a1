// Fountains, valves and hidden bridges with the real player, headless.
#include <gtest/gtest.h>

#include <memory>

#include "cenas/fonte_cena.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/particles.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/ponte_oculta.hpp"
#include "scripts/itens/valvula.hpp"
#include "testes/scripts/teste_fontes_apoio.hpp"

namespace {

using motor::Vec2;
using palco_fontes::mostra;

// Pieces go into the scene, which owns them; the helpers hand back plain pointers, valid until the
// piece is freed.
class FontesTeste : public palco_fontes::Palco {
protected:
    Fonte* fonte(Vec2 pos, int tipo = Fonte::SULFUROSA, int valvulas = 0) {
        auto peca = cenas::fonte_cena();
        // Type, valves and position are set before add_child, because the fountain picks its
        // picture and jet as it enters the tree.
        Fonte::ajustar(*peca, tipo, valvulas);
        static_cast<Fonte*>(peca.get())->position = pos;
        return static_cast<Fonte*>(cena->add_child(std::move(peca)));
    }
    Valvula* valvula(Vec2 pos) { return por(Valvula::criar(pos)); }
    PonteOculta* ponte(Vec2 pos) { return por(PonteOculta::criar(pos)); }
    static motor::Node* sprite(Fonte* f) { return f->find_child("Sprite"); }
    // Null if the child is missing or of another class, so a renamed node crashes the caller
    // instead of passing.
    static motor::CollisionShape* forma(PonteOculta* p) {
        return dynamic_cast<motor::CollisionShape*>(p->find_child("Forma"));
    }
    static motor::Node2D* visual(motor::Node* p) { return dynamic_cast<motor::Node2D*>(p->find_child("Visual")); }
};

TEST_F(FontesTeste, PicturesAndJetAsTheFountainEnters) {
    struct Caso {
        int tipo, valvulas;
        bool jorra;
        const char* imagem;
    };
    // Without valves a fountain gushes from the start. Among the waiting ones iron has a locked
    // picture of its own, while the other two share the dry one.
    const Caso casos[] = {
        {Fonte::SULFUROSA, 0, true, Fonte::JORRANDO},
        {Fonte::GASOSA, 0, true, Fonte::GASOSA_JORRANDO},
        {Fonte::FERRUGINOSA, 0, true, Fonte::FERRO_JORRANDO},
        {Fonte::SULFUROSA, 3, false, cenas::IMAGEM_FONTE_SECA},
        {Fonte::GASOSA, 2, false, cenas::IMAGEM_FONTE_SECA},
        {Fonte::FERRUGINOSA, 1, false, Fonte::FERRO_TRANCADA},
    };
    for (const Caso& c : casos) {
        Fonte* f = fonte({100, 100}, c.tipo, c.valvulas);
        SCOPED_TRACE("tipo " + std::to_string(c.tipo) + ", valves " + std::to_string(c.valvulas));
        EXPECT_TRUE(f->is_in_group("fontes"));
        // No step has run yet: the state must be right from entering the tree alone.
        EXPECT_EQ(f->jorrando(), c.jorra);
        auto* jorro = dynamic_cast<motor::Particles*>(f->find_child("Jorro"));
        ASSERT_NE(jorro, nullptr);
        EXPECT_EQ(jorro->emitting, c.jorra);
        EXPECT_TRUE(mostra(sprite(f), c.imagem));
        // Once its valves are all turned it takes its gushing picture.
        for (int i = 0; i < c.valvulas; ++i) f->abrir_valvula();
        // With zero valves the loop above does nothing, and the picture must simply still be the
        // gushing one.
        EXPECT_TRUE(f->jorrando());
        EXPECT_TRUE(mostra(sprite(f), Fonte::imagem_jorrando(c.tipo)));
        f->queue_free();
        // The deletion is carried out in this step, so the next case starts without the old
        // fountain.
        tree.step();
    }
}

TEST_F(FontesTeste, ValveFountainGushesAtTheThirdValveAndTheFourthGoesOn) {
    Fonte* a = fonte({1000, 200}, Fonte::SULFUROSA, 3);
    // 200, 200 and 100 px from the fountain, all within the valve's reach of 320.
    Valvula* v[3] = {valvula({800, 200}), valvula({1200, 200}), valvula({1000, 100})};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(a->jorrando()) << "after " << i << " valves";
        // Walks her in and out, two steps, so each valve sees one entry and she is gone before the
        // next.
        visitar(v[i]->position);
        EXPECT_TRUE(v[i]->girada());
        EXPECT_TRUE(mostra(visual(v[i]), Valvula::ABERTA));
        EXPECT_EQ(a->abertas, i + 1);
    }
    EXPECT_TRUE(a->jorrando());
    EXPECT_TRUE(mostra(sprite(a), Fonte::JORRANDO));

    // A fourth valve skips the complete fountain; with no other in need in
    // reach it stays closed, and a later entry looks again.
    Valvula* quarta = valvula({1050, 300});
    visitar(quarta->position);
    EXPECT_FALSE(quarta->girada());
    EXPECT_TRUE(mostra(visual(quarta), Valvula::FECHADA));
    EXPECT_EQ(a->abertas, 3);
    // Exactly 320 px from the valve, the limit of the reach, and the one fountain still in need.
    Fonte* b = fonte({1050 + 320, 300}, Fonte::SULFUROSA, 3);
    visitar(quarta->position);
    EXPECT_TRUE(quarta->girada());
    EXPECT_EQ(b->abertas, 1);
    EXPECT_EQ(a->abertas, 3);
    // A turned valve stays turned: entering again serves nobody.
    visitar(quarta->position);
    EXPECT_EQ(b->abertas, 1);
}

TEST_F(FontesTeste, ValveReachIsInclusive) {
    struct Caso {
        double distancia;
        bool gira;
    };
    // The same fountain and valve at the limit, a tenth of a pixel beyond it, and well inside.
    for (const Caso c : {Caso{320.0, true}, Caso{320.1, false}, Caso{100.0, true}}) {
        Fonte* f = fonte({500, 500}, Fonte::SULFUROSA, 3);
        Valvula* v = valvula({500 - c.distancia, 500});
        visitar(v->position);
        EXPECT_EQ(v->girada(), c.gira) << c.distancia;
        EXPECT_EQ(f->abertas, c.gira ? 1 : 0) << c.distancia;
        // With one valve of three open this fountain would still be in need and could take the
        // next case's valve, so both pieces go before it starts.
        f->queue_free();
        v->queue_free();
        tree.step();
    }
}

TEST_F(FontesTeste, ValveSkipsFountainsThatGushFromTheStartAndOtherBodies) {
    // 50 px from the valve against 250 px for the other: the choice is the nearest fountain in
    // need, not the nearest of all.
    Fonte* perto = fonte({300, 200});  // gushing from the start
    Fonte* longe = fonte({500, 200}, Fonte::SULFUROSA, 3);
    Valvula* v = valvula({250, 200});
    // It shares the player's layer, so the collision mask lets it through and the valve itself has
    // to tell the two apart.
    auto* intruso = por(std::make_unique<palco_fontes::Intruso>());
    levar(intruso, v->position);
    levar(intruso, palco_fontes::LONGE);
    EXPECT_FALSE(v->girada()) << "only the player turns a valve";
    visitar(v->position);
    EXPECT_TRUE(v->girada());
    EXPECT_EQ(perto->abertas, 0);
    EXPECT_EQ(longe->abertas, 1);
}

TEST_F(FontesTeste, TwoFountainsAtTheSameDistanceTheLaterGetsTheValve) {
    Fonte* primeira = fonte({200, 200}, Fonte::SULFUROSA, 3);
    Fonte* segunda = fonte({600, 200}, Fonte::SULFUROSA, 3);
    // 200 px from both. On equal distance the fountain added later to the scene wins, so the order
    // of creation decides.
    visitar(valvula({400, 200})->position);
    EXPECT_EQ(primeira->abertas, 0);
    EXPECT_EQ(segunda->abertas, 1);
}

TEST_F(FontesTeste, FillingOnEntryOnly) {
    Fonte* gas = fonte({200, 200}, Fonte::GASOSA);
    Vezo* v = vezo();
    // Starts with another water and a part-filled tank, to show that the entry swaps the type and
    // fills to the maximum rather than adding to what is there.
    v->encher(Vezo::Agua::SULFUROSA);
    v->tanque = 3.0;
    levar(v, gas->position);
    EXPECT_EQ(v->agua, Vezo::Agua::GASOSA) << "the type is replaced";
    EXPECT_DOUBLE_EQ(v->tanque, Vezo::TANQUE_MAX);
    // Standing inside does nothing more; leaving and entering refills.
    v->tanque = 2.0;
    tree.steps(5);
    EXPECT_DOUBLE_EQ(v->tanque, 2.0);
    // A step outside is needed for the return to count as a new entry.
    levar(v, palco_fontes::LONGE);
    levar(v, gas->position);
    EXPECT_DOUBLE_EQ(v->tanque, Vezo::TANQUE_MAX);

    // Other bodies are ignored and a dry fountain gives nothing.
    levar(v, palco_fontes::LONGE);
    Fonte* seca = fonte({600, 200}, Fonte::SULFUROSA, 3);
    // Emptied first, so that any filling by the dry fountain would show.
    v->tanque = 0.0;
    levar(v, seca->position);
    EXPECT_DOUBLE_EQ(v->tanque, 0.0);
    EXPECT_EQ(v->agua, Vezo::Agua::GASOSA);
}

TEST_F(FontesTeste, PlayerInsideWhenTheFountainStartsGushingWaitsForHerNextEntry) {
    Fonte* f = fonte({200, 200}, Fonte::FERRUGINOSA, 3);
    Vezo* v = vezo();
    // She enters while it is dry, which uses up this entry.
    levar(v, f->position);
    // Opened directly, without valve pieces, so she needn't move while it starts.
    for (int i = 0; i < 3; ++i) f->abrir_valvula();
    tree.steps(5);
    EXPECT_DOUBLE_EQ(v->tanque, 0.0);
    levar(v, palco_fontes::LONGE);
    levar(v, f->position);
    EXPECT_EQ(v->agua, Vezo::Agua::FERRUGINOSA);
    EXPECT_DOUBLE_EQ(v->tanque, Vezo::TANQUE_MAX);
}

TEST_F(FontesTeste, WithoutRefillOnlyAnEmptyTankIsFilled) {
    Fonte* f = fonte({200, 200}, Fonte::GASOSA);
    // Read when she enters, so it can still be changed after the fountain is in the tree. With it
    // off, even 0.5 left in the tank blocks both the filling and the change of water.
    f->raio_recarga = false;
    Vezo* v = vezo();
    v->encher(Vezo::Agua::SULFUROSA);
    v->tanque = 0.5;
    levar(v, f->position);
    EXPECT_EQ(v->agua, Vezo::Agua::SULFUROSA);
    EXPECT_DOUBLE_EQ(v->tanque, 0.5);
    levar(v, palco_fontes::LONGE);
    v->tanque = 0.0;
    levar(v, f->position);
    EXPECT_EQ(v->agua, Vezo::Agua::GASOSA);
    EXPECT_DOUBLE_EQ(v->tanque, Vezo::TANQUE_MAX);
}

TEST_F(FontesTeste, BridgeNextToAGushingFountainShowsInItsFirstFrameAndHoldsThePlayer) {
    fonte({100, 300});
    PonteOculta* p = ponte({400, 300});  // 300 px away
    // Before any step the bridge is neither solid nor visible, even with the fountain already
    // gushing.
    EXPECT_TRUE(forma(p)->is_disabled());
    EXPECT_FALSE(visual(p)->visible);
    tree.step();
    EXPECT_TRUE(p->revelada());
    EXPECT_FALSE(forma(p)->is_disabled()) << "solid from the reveal, before the fade ends";
    EXPECT_TRUE(visual(p)->visible);
    EXPECT_LT(visual(p)->modulate.a, 0.1f);
    // With the first step this makes 19 frames, roughly halfway through the fade; 20 more bring it
    // to 0.65 s, past its end.
    tree.steps(18);  // 0.32 s
    EXPECT_GT(visual(p)->modulate.a, 0.4f);
    EXPECT_LT(visual(p)->modulate.a, 0.7f);
    tree.steps(20);
    EXPECT_FLOAT_EQ(visual(p)->modulate.a, 1.0f);

    // She lands on its top, the upper half of its row.
    Vezo* v = vezo();
    levar(v, {400, 270});
    tree.steps(40);
    EXPECT_TRUE(v->is_on_floor());
    // The row is 16 px high around y 300, so its top is 300 - 8 = 292, where her feet come to
    // rest.
    EXPECT_NEAR(v->position.y, 292.0, 1.5);
}

TEST_F(FontesTeste, HiddenBridgeLetsThePlayerFallThrough) {
    fonte({100, 300}, Fonte::SULFUROSA, 3);
    PonteOculta* p = ponte({400, 300});
    Vezo* v = vezo();
    levar(v, {400, 270});
    // The same drop and the same 40 steps as on the solid bridge, so the difference comes from the
    // bridge alone. 320 lies well below the row's bottom at 308.
    tree.steps(40);
    EXPECT_FALSE(p->revelada());
    EXPECT_GT(v->position.y, 320.0);
}

TEST_F(FontesTeste, BridgeShowsTheFrameAfterTheThirdValve) {
    Fonte* f = fonte({100, 300}, Fonte::SULFUROSA, 3);
    // 350 px from the fountain, within the bridge's reach of 400.
    PonteOculta* p = ponte({450, 300});
    Valvula* v[3] = {valvula({0, 300}), valvula({200, 150}), valvula({300, 300})};
    for (int i = 0; i < 2; ++i) visitar(v[i]->position);
    tree.steps(10);
    EXPECT_FALSE(p->revelada());
    EXPECT_FALSE(visual(p)->visible);
    // One step and not a whole visit: the second step of visitar would hide a reveal that came a
    // frame late.
    levar(vezo(), v[2]->position);
    EXPECT_TRUE(f->jorrando());
    EXPECT_TRUE(p->revelada()) << "revealed in the frame of the step that turned the third valve";
}

TEST_F(FontesTeste, OnlyTheNearestFountainWithinReachCounts) {
    struct Caso {
        const char* nome;
        double seca, jorrando;  // distances; < 0: no such fountain
        bool revela;
    };
    // The nearest fountain is picked first and then asked whether it gushes. With a dry one at 200
    // and a gushing one at 300 the bridge stays hidden, and the limit of 400 still counts as in
    // reach.
    const Caso casos[] = {
        {"a dry fountain nearer than a gushing one", 200, 300, false},
        {"a gushing fountain nearer than a dry one", 300, 200, true},
        {"a gushing fountain exactly at the reach", -1, 400, true},
        {"a gushing fountain just out of reach", -1, 400.1, false},
        {"no fountain", -1, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PonteOculta* p = ponte({1000, 1000});
        // One goes to the left and the other below, so the distances are free of each other; a
        // negative distance leaves the pointer null.
        Fonte* seca = c.seca >= 0 ? fonte({1000 - c.seca, 1000}, Fonte::SULFUROSA, 3) : nullptr;
        Fonte* jorrando = c.jorrando >= 0 ? fonte({1000, 1000 + c.jorrando}) : nullptr;
        // The bridge was added before the fountains, and these steps give it time to look again
        // once they are there.
        tree.steps(3);
        EXPECT_EQ(p->revelada(), c.revela);
        EXPECT_EQ(forma(p)->is_disabled(), !c.revela);
        // The common base type lets one loop free all three, and the absent fountains are skipped
        // as null.
        for (motor::Node* n : {static_cast<motor::Node*>(p), static_cast<motor::Node*>(seca),
                               static_cast<motor::Node*>(jorrando)})
            if (n) n->queue_free();
        // Carries out the deletions, so the next bridge measures against its own fountains alone.
        tree.step();
    }
}

}  // namespace
