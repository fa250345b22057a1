// The shared boss parts on their own, with the real player held in place:
// the pipe's damage, jet and pictures, and the boss valve's turning.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cenas/acoes_entrada.hpp"
#include "cenas/vezo_cena.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/chefes/bolha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/correnteza.hpp"
#include "scripts/chefes/registro.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace {

using motor::Vec2;

// A parking spot clear of every part these tests build, which all sit at x and y of zero or more.
// Moving her here is how a test makes her leave an area.
const Vec2 LONGE{-500, -500};
// A pipe whose column runs from y 0 down to y 224.
const Vec2 BOCA{100, 0};

// A null node, a missing child, a child that is no Sprite or one without a texture all give "", so
// a comparison fails instead of crashing.
std::string visual(motor::Node* n) {
    auto* s = n ? dynamic_cast<motor::Sprite*>(n->find_child("Visual")) : nullptr;
    return s && s->texture ? s->texture->path() : "";
}

class PartesDoChefe : public testing::Test {
protected:
    void SetUp() override {
        cenas::registrar_acoes(tree.input());
        tree.add_autoload(std::make_unique<Jogo>());
        auto raiz = std::make_unique<motor::Node2D>("Fase");
        cena = raiz.get();
        tree.set_current_scene(std::move(raiz));
        // She enters the scene before any part a test adds, so the parts come after her in the
        // tree; the updraft test relies on that order.
        vezo = cena->add_child(cenas::vezo_cena());
        vezo->position = LONGE;
        vezo->machucou.connect(nullptr, [this](int) { ++golpes; });
    }

    // Holds her (feet) at p for n steps.
    void segurar(Vec2 p, int n = 2) {
        // Position and velocity are written again before each step, so nothing gained in one step
        // carries into the next. After the last step she is free to move.
        for (int i = 0; i < n; ++i) {
            vezo->position = p;
            vezo->velocity = {0, 0};
            tree.step();
        }
    }

    // Declared before the tree, so it is built first and destroyed last: Jogo and the scene are
    // gone before it is.
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};
    motor::SceneTree tree;
    motor::Node* cena = nullptr;
    Vezo* vezo = nullptr;
    int golpes = 0;
};

TEST_F(PartesDoChefe, APipeHurtsOncePerEntryOnlyWhileOn) {
    Cano* cano = cena->add_child(Cano::criar_alto(BOCA));
    const Vec2 na_coluna{BOCA.x, BOCA.y + 200.0};
    // She is already inside when the pipe comes on, so the first hit has to come from an existing
    // overlap, not from walking in.
    segurar(na_coluna, 5);
    EXPECT_EQ(golpes, 0) << "off: harmless";
    cano->ativar();
    segurar(na_coluna, 3);
    EXPECT_EQ(golpes, 1) << "switched on around her: hit at once";
    segurar(na_coluna, 90);
    EXPECT_EQ(golpes, 1) << "staying inside does not hurt again";
    // The steps outside let the pipe see her leave; without them the return would not count as a
    // new entry.
    segurar(LONGE, 2);
    tree.steps(30);  // her invulnerability runs out
    segurar(na_coluna, 3);
    EXPECT_EQ(golpes, 2) << "walking in again is a new entry";
}

TEST_F(PartesDoChefe, ASwitchedOffJetLetsItsSteamLiveOutWhileTheColumnIsHarmless) {
    Cano* cano = cena->add_child(Cano::criar_alto(BOCA));
    cano->ativar();
    tree.steps(30);
    ASSERT_GT(cano->jato()->alive_count(), 0);
    cano->desativar();
    EXPECT_FALSE(cano->ativo);
    EXPECT_FALSE(cano->jato()->emitting);
    auto* dano = dynamic_cast<motor::Area*>(cano->find_child("Dano"));
    ASSERT_NE(dano, nullptr);
    EXPECT_FALSE(dano->is_monitoring());
    // Brackets the steam's life: some is still alive 30 steps after the switch-off, and none is
    // left after 30 + 3 + 40 = 73 steps, about 1.2 s.
    tree.steps(30);  // 0.5 s
    EXPECT_GT(cano->jato()->alive_count(), 0);
    // She enters while steam was alive a moment ago, which shows that damage follows the switch
    // and not the particles.
    segurar({BOCA.x, BOCA.y + 200.0}, 3);
    EXPECT_EQ(golpes, 0);
    tree.steps(40);
    EXPECT_EQ(cano->jato()->alive_count(), 0);
}

TEST_F(PartesDoChefe, PipePicturesFollowOnAndOffOnlyWhenSet) {
    // The final true asks for a picture centred on the origin; criar_alto gives one that ends at
    // its origin or above. Both kinds are checked below.
    auto com = Cano::criar(BOCA, Cano::DANO_ALTO, Cano::CENTRO_DANO_ALTO, ValvulaChefe::FECHADA, true);
    com->textura_acesa = ValvulaChefe::ABERTA;
    com->textura_apagada = ValvulaChefe::FECHADA;
    Cano* trocando = cena->add_child(std::move(com));
    Cano* simples = cena->add_child(Cano::criar_alto({300, 0}));
    EXPECT_EQ(visual(trocando), ValvulaChefe::FECHADA);
    EXPECT_EQ(visual(simples), "arte/chefe/cano.png");
    auto* centrado = dynamic_cast<motor::Sprite*>(trocando->find_child("Visual"));
    auto* na_base = dynamic_cast<motor::Sprite*>(simples->find_child("Visual"));
    ASSERT_TRUE(centrado && na_base);
    EXPECT_TRUE(centrado->centered);
    // y grows downward, so a bottom edge at zero or less lies above the pipe's origin.
    EXPECT_LE(na_base->get_rect().bottom(), 0.0) << "hangs above its mouth";
    trocando->ativar();
    simples->ativar();
    EXPECT_EQ(visual(trocando), ValvulaChefe::ABERTA);
    // Neither textura_acesa nor textura_apagada was set on this pipe, so switching leaves its
    // picture alone.
    EXPECT_EQ(visual(simples), "arte/chefe/cano.png");
    trocando->desativar();
    simples->desativar();
    EXPECT_EQ(visual(trocando), ValvulaChefe::FECHADA);
    EXPECT_EQ(visual(simples), "arte/chefe/cano.png");
}

TEST_F(PartesDoChefe, AValveWithoutAPipeTurnsOnceAndAgainAfterAReset) {
    ValvulaChefe* v = cena->add_child(ValvulaChefe::criar({400, 100}));
    int giros = 0;
    v->girada.connect(nullptr, [&] { ++giros; });
    segurar({400, 108}, 3);
    EXPECT_TRUE(v->girou);
    EXPECT_EQ(giros, 1);
    EXPECT_EQ(visual(v), ValvulaChefe::ABERTA);
    segurar({400, 108}, 10);
    EXPECT_EQ(giros, 1);
    v->reiniciar();
    EXPECT_FALSE(v->girou);
    EXPECT_EQ(visual(v), ValvulaChefe::FECHADA);
    // One step is enough and she never left, so the valve has to notice a player already standing
    // on it, not just one arriving.
    segurar({400, 108}, 1);
    EXPECT_TRUE(v->girou) << "she is still on it: it turns in the next step";
    EXPECT_EQ(giros, 2);
    // Away from it, a reset valve waits.
    segurar(LONGE, 2);
    v->reiniciar();
    tree.steps(5);
    EXPECT_FALSE(v->girou);
    EXPECT_EQ(giros, 2);
}

TEST_F(PartesDoChefe, TheMainValveOpensOnceAndOnlyForThePlayer) {
    Registro* r = cena->add_child(Registro::criar({600, 100}));
    int aberturas = 0;
    r->aberto.connect(nullptr, [&] { ++aberturas; });
    tree.steps(3);
    EXPECT_EQ(aberturas, 0);
    segurar({600, 110}, 3);
    EXPECT_EQ(aberturas, 1);
    // Opening ends the monitoring, so the second visit below cannot emit aberto again.
    EXPECT_FALSE(r->is_monitoring());
    segurar(LONGE, 2);
    segurar({600, 110}, 3);
    EXPECT_EQ(aberturas, 1);
}

TEST_F(PartesDoChefe, ABubbleCarriesThePlayerStandingOnItThenGoes) {
    Bolha* b = cena->add_child(Bolha::criar({700, 200}));
    segurar({700, 194}, 1);  // her feet on its top
    tree.steps(30);
    // It rises 55 px/s and 1 + 30 steps have run: 55 * 31 / 60 is about 28.4 px, which puts it
    // near y 171.6.
    EXPECT_NEAR(b->position.y, 200.0 - 55.0 * (31.0 / 60.0), 1.0);
    EXPECT_NEAR(vezo->position.y, b->position.y - 6.0, 2.0) << "she rides it up";
    EXPECT_TRUE(vezo->is_on_floor());
    // The bubble frees itself, so its pointer may dangle after the next steps; the id can still be
    // looked up safely.
    const uint64_t id = b->id();
    tree.steps(70);
    EXPECT_EQ(motor::node_from_id(id), nullptr);
}
// The updraft sets her vertical speed to 210 px/s upward in every step that
// "vapor" is held inside it, with an empty tank; she falls again without it.
TEST_F(PartesDoChefe, TheUpdraftLiftsHerAt210WhileVaporIsHeld) {
    cena->add_child(Correnteza::criar({300, 200}));  // after her in the tree: it writes last
    vezo->tanque = 0.0;
    segurar({300, 150});
    // She is not held here: at 210 px/s she climbs 3.5 px a step, 17.5 px in all, and so stays
    // inside the updraft.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        tree.input().action_press("vapor");
        tree.step();
        EXPECT_DOUBLE_EQ(vezo->velocity.y, -210.0);
    }
    tree.input().action_release("vapor");
    tree.step();
    EXPECT_GT(vezo->velocity.y, -210.0) << "gravity again";
    EXPECT_DOUBLE_EQ(vezo->tanque, 0.0) << "it costs no water";
}

}  // namespace
