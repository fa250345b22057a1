// The level's counters: drops, crystals and the life stall, touched by the
// player's body in a small headless scene.
#include <gtest/gtest.h>

#include "cenas/vezo_cena.hpp"

#include <memory>
#include <string>
#include <vector>

#include "cenas/acoes_entrada.hpp"
#include "cenas/cristal_cena.hpp"
#include "cenas/gota_cena.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/itens/vendedor.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace {

using motor::Vec2;

// Checks what the player's body picks up or buys, and what Jogo then records, by moving bodies
// onto pieces and stepping the tree. The fixture makes a tree with Jogo as an autoload, so its
// counters outlive scene changes, and an empty scene for the pieces. Bodies wait at this far
// point, clear of the pieces, until levar() brings them in; a pick-up or sale happens in that very
// step. Times are counted in steps of 1/60 s, and an intruder on the player's layer shows that the
// layer alone is not enough.
const Vec2 LONGE{-500, -500};

// Some other body on the player's layer: pieces must not take it for her.
class Intruso : public motor::CharacterBody {
public:
    Intruso() {
        collision_layer = 2;
        add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({10, 10})));
    }
};

template <typename T>
std::vector<T*> pecas(motor::Node* raiz) {
    std::vector<T*> out;
    raiz->visit([&](motor::Node* n) {
        // A piece queued for deletion is still in the tree but counts as gone.
        if (auto* t = dynamic_cast<T*>(n); t && !n->is_queued_for_deletion()) out.push_back(t);
    });
    return out;
}

class ColetaTeste : public testing::Test {
protected:
    void SetUp() override {
        cenas::registrar_acoes(tree.input());
        // The tree owns Jogo; this pointer stays good for the whole test.
        jogo = static_cast<Jogo*>(tree.add_autoload(std::make_unique<Jogo>()));
        auto raiz = std::make_unique<motor::Node2D>("Fase");
        // Taken before the move, which leaves raiz empty. A scene change makes it stale, so tests
        // that change or reload the scene fetch it again.
        cena = raiz.get();
        tree.set_current_scene(std::move(raiz));
    }

    // She belongs to the current scene and goes with it on a reload.
    Vezo* nova_vezo() {
        auto v = cenas::vezo_cena();
        v->position = LONGE;
        return cena->add_child(std::move(v));
    }
    // Puts a body at p (or far away) and runs one step.
    void levar(motor::Node2D* corpo, Vec2 p) {
        corpo->position = p;
        tree.step();
    }

    apoio::CenasGuardadas _cenas;
    // Declared before the tree, so the temporary data folder exists when SetUp creates Jogo and is
    // released only after the tree is gone.
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};
    motor::SceneTree tree;
    Jogo* jogo = nullptr;
    motor::Node* cena = nullptr;
};

TEST_F(ColetaTeste, DropAddsOneAndGoes) {
    auto* gota = static_cast<Gota*>(cena->add_child(cenas::gota_cena()));
    gota->position = {100, 100};
    auto* intruso = cena->add_child(std::make_unique<Intruso>());
    auto* vezo = nova_vezo();
    tree.step();
    ASSERT_NE(gota->find_child("Sprite"), nullptr);

    levar(intruso, {100, 100});
    EXPECT_EQ(jogo->gotas, 0) << "only the player collects";
    EXPECT_FALSE(gota->coletada());

    int avisos = 0;
    // Counts the signals, to show that one pick-up announces itself once.
    jogo->gotas_mudaram.connect(nullptr, [&](int) { ++avisos; });
    levar(vezo, {100, 100});
    EXPECT_EQ(jogo->gotas, 1);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(gota->coletada());
    EXPECT_NE(gota->find_child("Brilho"), nullptr) << "the sparkle shows";

    // Leaving and coming back during the 0.25 s rise adds nothing.
    motor::Handle<Gota> h = gota;
    levar(vezo, LONGE);
    levar(vezo, {100, 100});
    EXPECT_EQ(jogo->gotas, 1);
    // With the two moves above, 12 steps have passed since the pick-up: 0.2 s. The 8 after them
    // make 20, 0.33 s, past the end of the rise.
    tree.steps(10);  // 0.2 s after the pick-up
    ASSERT_TRUE(h) << "still rising";
    tree.steps(8);
    EXPECT_FALSE(h) << "removed after 0.25 s";
    EXPECT_EQ(jogo->gotas, 1);
}

TEST_F(ColetaTeste, DropBobsAndRises) {
    auto* gota = static_cast<Gota*>(cena->add_child(cenas::gota_cena()));
    gota->position = {100, 100};
    auto* sprite = dynamic_cast<motor::Node2D*>(gota->find_child("Sprite"));
    double menor = 1e9, maior = -1e9;
    // 2.09 s are about 125 steps, so 130 are sure to pass both the top and the bottom of the bob.
    for (int i = 0; i < 130; ++i) {  // a little over one 2.09 s period
        tree.step();
        menor = std::min(menor, sprite->position.y);
        maior = std::max(maior, sprite->position.y);
    }
    EXPECT_NEAR(menor, -1.5, 0.05);
    EXPECT_NEAR(maior, 1.5, 0.05);
    motor::Handle<Gota> h = gota;
    levar(nova_vezo(), {100, 100});
    tree.steps(12);  // 13 frames: 0.217 s of the 0.25 s rise
    // The sprite is the drop's child, so it may be read only while the drop lives.
    ASSERT_TRUE(h);
    // 87% of the rise has run by now: the picture is well above its 1.5 px bob and nearly faded
    // out.
    EXPECT_LT(sprite->position.y, -9.0);
    EXPECT_LT(sprite->modulate.a, 0.2f);
}

TEST_F(ColetaTeste, HundredthDropIsALife) {
    jogo->gotas = 99;
    jogo->vidas = 3;
    for (int i = 0; i < 2; ++i) cena->add_child(cenas::gota_cena());
    auto gotas = pecas<Gota>(cena);
    gotas[0]->position = {100, 100};
    gotas[1]->position = {300, 100};
    auto* vezo = nova_vezo();
    levar(vezo, {100, 100});
    // 99 + 1 reaches 100, which is traded for the life and leaves 0. The next drop counts from
    // there and gives no second life.
    EXPECT_EQ(jogo->gotas, 0);
    EXPECT_EQ(jogo->vidas, 4);
    levar(vezo, {300, 100});
    EXPECT_EQ(jogo->gotas, 1);
    EXPECT_EQ(jogo->vidas, 4);
}

// A level scene of five crystals in a row, as the builder numbers them.
const char* const CENA_CRISTAIS = "cenas/fases/fase_teste_cristais";
// Registered as the scene's builder, so it runs again on a reload and asks anew which crystals are
// still to be taken.
std::unique_ptr<motor::Node> cena_de_cristais() {
    auto raiz = std::make_unique<motor::Node2D>("Fase");
    for (int i = 0; i < 5; ++i) {
        auto c = cenas::cristal_cena("2-1", i);
        // cristal_cena() gives null for a slot already recorded in Jogo; the others keep their own
        // index and place.
        if (!c) continue;
        static_cast<motor::Node2D*>(c.get())->position = {100.0 + 100 * i, 100};
        raiz->add_child(std::move(c));
    }
    return raiz;
}

TEST_F(ColetaTeste, CrystalIsRecordedAndNeverComesBack) {
    motor::Scenes::add(CENA_CRISTAIS, cena_de_cristais);
    ASSERT_TRUE(tree.change_scene_now(CENA_CRISTAIS));
    cena = tree.current_scene();
    ASSERT_EQ(pecas<Cristal>(cena).size(), 5u);

    auto* vezo = nova_vezo();
    tree.step();
    levar(vezo, {100, 100});  // the first: slot 0
    // count() comes first because operator[] would itself create a missing entry.
    ASSERT_EQ(jogo->cristais.count("2-1"), 1u);
    EXPECT_EQ(jogo->cristais["2-1"], (Jogo::Cristais{true, false, false, false, false}));
    levar(vezo, {500, 100});  // the fifth: slot 4
    EXPECT_EQ(jogo->cristais["2-1"], (Jogo::Cristais{true, false, false, false, true}));
    EXPECT_EQ(jogo->total_cristais(), 2);
    // 15 steps are 0.25 s, enough for the later of the two to finish its 0.2 s.
    tree.steps(15);
    EXPECT_EQ(pecas<Cristal>(cena).size(), 3u) << "taken crystals are removed after 0.2 s";

    // A death and a rebuild: the three others are there, the two taken not.
    tree.reload_current_scene();
    tree.step();
    cena = tree.current_scene();
    std::vector<int> indices;
    for (auto* c : pecas<Cristal>(cena)) indices.push_back(c->indice);
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3}));
}

TEST_F(ColetaTeste, TakenCrystalIsNotBuiltAndRemovesItself) {
    jogo->pegar_cristal("Selo 2", 3);
    EXPECT_EQ(cenas::cristal_cena("Selo 2", 3), nullptr) << "the prefabricated piece is not built";
    EXPECT_NE(cenas::cristal_cena("Selo 2", 2), nullptr);
    EXPECT_NE(cenas::cristal_cena("2-1", 3), nullptr) << "another level's slot";

    // A crystal made some other way removes itself as it enters.
    auto c = std::make_unique<Cristal>();
    // Level and index must be set before add_child(), because the crystal looks up its slot as it
    // enters the tree.
    c->fase = "Selo 2";
    c->indice = 3;
    motor::Handle<Cristal> h = cena->add_child(std::move(c));
    // The removal is carried out by the end of a step, so the handle is read after one.
    tree.step();
    EXPECT_FALSE(h);
}

TEST_F(ColetaTeste, CrystalOfAStarChallengeAndOnlyForThePlayer) {
    auto* c = static_cast<Cristal*>(cena->add_child(cenas::cristal_cena("Selo 7", 2)));
    c->position = {100, 100};
    EXPECT_NE(c->find_child("Brilho"), nullptr) << "the sparkle";
    auto* intruso = cena->add_child(std::make_unique<Intruso>());
    levar(intruso, {100, 100});
    // A refused touch must not even leave an empty entry for the level.
    EXPECT_EQ(jogo->cristais.count("Selo 7"), 0u);
    levar(nova_vezo(), {100, 100});
    ASSERT_EQ(jogo->cristais.count("Selo 7"), 1u);
    EXPECT_EQ(jogo->cristais["Selo 7"], (Jogo::Cristais{false, false, true, false, false}));
}

TEST_F(ColetaTeste, StallSellsALifeForTwentyDropsOncePerFlash) {
    auto* loja = cena->add_child(Vendedor::criar({200, 100}));
    auto* vezo = nova_vezo();
    auto* intruso = cena->add_child(std::make_unique<Intruso>());
    std::vector<int> avisos;
    jogo->gotas_mudaram.connect(nullptr, [&](int g) { avisos.push_back(g); });
    // Moves the body out first: a sale is made on entering, and a body already inside would not
    // enter again.
    auto entrar = [&](motor::Node2D* corpo) {
        levar(corpo, LONGE);
        levar(corpo, {200, 100});
    };

    // The cases run in order and lean on one another. The sale at exactly 20 waits 0 steps, so the
    // next entry comes 2 steps later, inside the 0.3 s flash; that one waits 30 steps, 0.5 s, and
    // the flash is over for the last.
    struct {
        const char* nome;
        int gotas_antes;
        motor::Node2D* quem;
        int espera;  // steps after the entry, before the next case
        int gotas_depois;
        int vidas_ganhas;
    } casos[] = {
        {"19 drops: refused", 19, vezo, 30, 19, 0},
        {"not the player", 40, intruso, 30, 40, 0},
        {"exactly 20: sold", 20, vezo, 0, 0, 1},
        {"again during the flash: nothing", 40, vezo, 30, 40, 0},
        {"after the flash: sold again", 40, vezo, 0, 20, 1},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        jogo->gotas = c.gotas_antes;
        jogo->vidas = 3;
        // Cleared after the counters are set, so that only what the entry causes is recorded.
        avisos.clear();
        entrar(c.quem);
        EXPECT_EQ(jogo->gotas, c.gotas_depois);
        EXPECT_EQ(jogo->vidas, 3 + c.vidas_ganhas);
        if (c.vidas_ganhas) {
            // One signal per sale, carrying the total after the price is paid.
            EXPECT_EQ(avisos, std::vector<int>{c.gotas_depois});
            EXPECT_TRUE(loja->esfriando());
        } else {
            EXPECT_TRUE(avisos.empty());
        }
        tree.steps(c.espera);
    }
    // Staying inside buys once.
    jogo->vidas = 3;
    // The last case left 20 drops, the exact price, and 40 steps outlast the flash, so neither
    // lack of drops nor the flash explains the unchanged lives.
    tree.steps(40);
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_FALSE(loja->esfriando()) << "the flash lasts 0.3 s";
}

TEST_F(ColetaTeste, StallFlashesGreenAndStandsOnItsCell) {
    auto* loja = cena->add_child(Vendedor::criar({200, 100}));
    auto* visual = dynamic_cast<motor::Node2D*>(loja->find_child("Visual"));
    ASSERT_NE(visual, nullptr);
    // Its picture stands on the ground below the cell's centre.
    auto* figura = dynamic_cast<motor::Sprite*>(visual);
    ASSERT_NE(figura, nullptr);
    // The cell's centre is at y = 100 and half a 16 px cell is 8, so the feet must be at 108.
    EXPECT_DOUBLE_EQ(loja->global_position().y + visual->position.y + figura->get_rect().bottom(), 108.0);
    jogo->gotas = 20;
    levar(nova_vezo(), {200, 100});
    // The entry took one step and these are 8 more: 9 steps, half of the 0.3 s flash, where the
    // green is strongest.
    tree.steps(8);  // 0.15 s: at the green
    EXPECT_NEAR(visual->modulate.r, 0.4f, 0.05f);
    EXPECT_NEAR(visual->modulate.g, 1.0f, 0.01f);
    // 19 steps in all, 0.317 s: the tint must be back to the default colour, not just close to it.
    tree.steps(10);
    EXPECT_EQ(visual->modulate, motor::Color{});
    EXPECT_FALSE(loja->esfriando());
}

}  // namespace
