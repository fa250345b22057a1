// Level 8-1 played at its pieces: the rising magma that sets off with the
// first step, the dark zone and its battery pickup with the lantern battery
// kept in Jogo, and the iron stretch: air duct, iron fountain, iron wall,
// the high block that iron water makes too high, and the crumbling floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "motor/render/canvas_layer.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/escuro_zona.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/pilha_lanterna.hpp"
#include "scripts/itens/piso_cedendo.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "testes/cenas/fase_do_jogo.hpp"

using CF = ConstrutorFase;

namespace {

// Each test starts in a newly opened 8-1. The helpers search the scene at the moment they are
// called, so a piece fetched earlier belongs to the old scene once a test calls abrir again or the
// level reloads, and has to be fetched anew.
class Fase81 : public FaseDoJogo {
protected:
    void SetUp() override {
        FaseDoJogo::SetUp();
        abrir("8-1");
    }
    MagmaSubindo* magma() { return pecas<MagmaSubindo>().at(0); }
    // The magma far behind, for the tests of the pieces further on.
    void sem_magma() {
        magma()->queue_free();
        // queue_free only queues the removal; this step carries it out. From here on magma() has
        // nothing left to find until the level is built again.
        arvore->step();
    }
    // A handle and not a raw pointer, since a broken wall can leave the scene: get() then gives
    // null, which quebrou counts as broken. Take it while the wall stands, because at(0) needs one
    // to find.
    motor::Handle<RochaQuebravel> parede() { return motor::Handle<RochaQuebravel>(pecas<RochaQuebravel>().at(0)); }
    // The wall breaking or already gone.
    static bool quebrou(const motor::Handle<RochaQuebravel>& p) { return !p.get() || p->quebrando(); }
    bool veu_posto() {
        for (auto* c : pecas<motor::CanvasLayer>())
            if (c->name() == "Escuridao" && c->visible) return true;
        return false;
    }
};

}  // namespace

TEST_F(Fase81, TheMagmaSetsOffWithTheFirstStepAndCatchesAPlayerWhoStands) {
    MagmaSubindo* m = magma();
    EXPECT_EQ(m->position, CF::centro_da_celula(1, 13));
    EXPECT_FALSE(m->ativo);
    arvore->step();
    EXPECT_TRUE(m->ativo);
    // The centre of column 1 is 1 * 16 + 8 = 24, and one step of 1/60 s at 34 px/s adds 0.567.
    EXPECT_NEAR(m->position.x, 24.0 + 34.0 / 60.0, 1e-9);
    // Her back (x 82) meets its front (x 32) after (82 - 32) / 34 = 1.47 s.
    const int toque = passos_ate([&] { return Jogo::instancia()->vidas < 3; }, 180);
    // Running out of steps gives a negative number, which must not be read as a time. The step
    // already taken above belongs to the 1.47 s, hence toque + 1.
    ASSERT_GE(toque, 0);
    EXPECT_NEAR((toque + 1) / 60.0, 1.47, 0.1);
}

TEST_F(Fase81, AWalkingPlayerGainsOnTheMagmaEverySecond) {
    segurar("mover_direita");
    // Half a second to reach full walking speed; measured from a standstill the average would come
    // out too low. The 180 steps after it are 3 s, in which the gap should grow by 3 * 80 = 240
    // px.
    arvore->steps(30);
    const double d0 = vezo->global_position().x - magma()->position.x;
    arvore->steps(180);
    const double d1 = vezo->global_position().x - magma()->position.x;
    soltar("mover_direita");
    EXPECT_NEAR((d1 - d0) / 3.0, 114.0 - 34.0, 1.0);
    EXPECT_EQ(Jogo::instancia()->vidas, 3);
}

TEST_F(Fase81, AfterARestartAtTheCheckpointTheMagmaStartsAgainFromColumnOne) {
    sem_magma();
    por_na_celula(117, 10);
    arvore->steps(3);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return Jogo::instancia()->tem_checkpoint; }, 60), 0);
    soltar("mover_direita");
    EXPECT_EQ(Jogo::instancia()->checkpoint_pos, (motor::Vec2{1896.0, 168.0}));
    vezo->cair_no_vazio();
    // Kept only to compare addresses; the old scene must not be used through it after the reload.
    const ConstrutorFase* antes = fase;
    ASSERT_GE(passos_ate([&] { return arvore->current_scene() != antes; }, 120), 0);
    seguir_recarga();
    ASSERT_NE(vezo, nullptr);
    EXPECT_EQ(vezo->global_position(), (motor::Vec2{1896.0, 168.0}));
    // sem_magma took the magma away, but the reload builds the level anew: it stands at x 24 again
    // while she resumes 1872 px ahead.
    EXPECT_EQ(magma()->position, CF::centro_da_celula(1, 13));
    arvore->step();
    EXPECT_TRUE(magma()->ativo);
    arvore->steps(20);
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 176.0) << "on the wide block's top";
    EXPECT_EQ(vezo->tanque, 0.0);
}

TEST_F(Fase81, TheDarkZoneDrainsTheBatteryWhichOutlastsADeathAndTheSaveFile) {
    sem_magma();
    EXPECT_DOUBLE_EQ(Jogo::instancia()->bateria_lanterna, 10.0) << "a new player's battery is full";
    por_na_celula(1325, 13);
    arvore->steps(3);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return veu_posto(); }, 120), 0);
    // Column 1328 begins at x 21248. The margin is 6 px for half her body and 2 px for the step in
    // which she enters, as she walks 114 / 60 = 1.9 px per step.
    EXPECT_LT(vezo->global_position().x, 1328 * 16.0 + 6.0 + 2.0) << "dark as soon as she reaches column 1328";
    // Until the pickup at 1338, 0.25 per second.
    const double b0 = Jogo::instancia()->bateria_lanterna;
    // In this second she covers about 114 px, seven columns, and is still short of column 1338; a
    // longer measurement would run into the refill.
    arvore->steps(60);
    EXPECT_NEAR(b0 - Jogo::instancia()->bateria_lanterna, 0.25, 0.01);
    ASSERT_GE(passos_ate([&] { return pecas<PilhaLanterna>().empty(); }, 120), 0);
    EXPECT_NEAR(Jogo::instancia()->bateria_lanterna, 10.0, 0.01) << "the pickup fills it up to 10.0, not beyond";
    EXPECT_LE(Jogo::instancia()->bateria_lanterna, 10.0);
    // Leaving the zone lifts the darkness at once.
    ASSERT_GE(passos_ate([&] { return !veu_posto(); }, 400), 0);
    EXPECT_GT(vezo->global_position().x, 1368 * 16.0 - 8.0);
    EXPECT_LT(vezo->global_position().x, 1368 * 16.0 + 8.0);
    soltar("mover_direita");
    const double ao_sair = Jogo::instancia()->bateria_lanterna;
    EXPECT_LT(ao_sair, 10.0);
    arvore->steps(60);
    EXPECT_EQ(Jogo::instancia()->bateria_lanterna, ao_sair) << "only the zone drains it";

    // A death: the pickup is back, the battery is as it stood.
    vezo->cair_no_vazio();
    const ConstrutorFase* antes = fase;
    ASSERT_GE(passos_ate([&] { return arvore->current_scene() != antes; }, 120), 0);
    seguir_recarga();
    EXPECT_EQ(Jogo::instancia()->bateria_lanterna, ao_sair);
    EXPECT_EQ(pecas<PilhaLanterna>().size(), 1u);
    // And it lives in the save file.
    Jogo::instancia()->salvar();
    // Overwritten so that carregar has something to undo; otherwise the check would pass even if
    // nothing were loaded.
    Jogo::instancia()->bateria_lanterna = 10.0;
    Jogo::instancia()->carregar();
    EXPECT_DOUBLE_EQ(Jogo::instancia()->bateria_lanterna, ao_sair);
}

TEST_F(Fase81, AJumpInsideTheAirDuctRisesHigherThanOnPlainGround) {
    sem_magma();
    // y grows downwards, so the top of the jump is the smallest y seen and ground minus top is its
    // height. The 20 steps let her settle first, the 30 at the end let her come down before the
    // next column is measured.
    auto altura_do_pulo = [&](int coluna) {
        por_na_celula(coluna, 13);
        arvore->steps(20);
        const double chao = vezo->global_position().y;
        segurar("pular");
        double topo = chao;
        for (int i = 0; i < 50; ++i) {
            arvore->step();
            topo = std::min(topo, vezo->global_position().y);
        }
        soltar("pular");
        arvore->steps(30);
        return chao - topo;
    };
    const double fora = altura_do_pulo(2060);
    const double dentro = altura_do_pulo(2069);
    EXPECT_NEAR(fora, 56.0, 4.0);
    EXPECT_NEAR(dentro, 68.0, 4.0);
    // The two tolerances alone would accept 60 outside and 64 inside, only 4 px apart.
    EXPECT_GT(dentro, fora + 8.0);
}

// Entering the iron wall's trigger: what breaks it and what does not.
TEST_F(Fase81, OnlyIronWaterAtWalkingSpeedBreaksTheIronWall) {
    sem_magma();
    struct Caso {
        const char* nome;
        Vezo::Agua agua;
        double distancia;  // px between her body's right side and the trigger when she starts walking
        bool quebra;
    };
    const Caso casos[] = {
        {"no water, walking", Vezo::Agua::NENHUMA, 40.0, false},
        {"sulphur water, walking", Vezo::Agua::SULFUROSA, 40.0, false},
        {"iron water, setting off right at the trigger", Vezo::Agua::FERRUGINOSA, 1.0, false},
        {"iron water, walking", Vezo::Agua::FERRUGINOSA, 40.0, true},
    };
    // The wall's left face is x 33824; its trigger reaches 4.8 px beyond it.
    const double gatilho = 2114 * 16.0 - 4.8;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir("8-1");
        sem_magma();
        auto p = parede();
        // Placed by her centre, 6 px from her side: for 40 px that is 33819.2 - 6 - 40 = 33773.2,
        // a run-up that brings her to speed. With 1 px she enters the trigger almost from a
        // standstill.
        vezo->set_global_position({gatilho - 6.0 - c.distancia, 224.0});
        vezo->velocity = {};
        if (c.agua != Vezo::Agua::NENHUMA) vezo->encher(c.agua);
        arvore->steps(10);
        segurar("mover_direita");
        arvore->steps(60);
        soltar("mover_direita");
        arvore->steps(20);
        EXPECT_EQ(quebrou(p), c.quebra);
        if (!c.quebra) {
            EXPECT_LT(vezo->global_position().x, 2114 * 16.0);
        }
    }
    // Entered too slowly, it stands; stepping back out and walking in again breaks it.
    abrir("8-1");
    sem_magma();
    auto p = parede();
    vezo->set_global_position({gatilho - 6.0 - 1.0, 224.0});
    vezo->encher(Vezo::Agua::FERRUGINOSA);
    arvore->steps(10);
    segurar("mover_direita");
    arvore->steps(40);
    soltar("mover_direita");
    // She has gone on pushing to the right since she entered, and the wall stands: what counts is
    // the speed at entry, not the time spent at the wall.
    ASSERT_FALSE(quebrou(p));
    segurar("mover_esquerda");
    arvore->steps(30);
    soltar("mover_esquerda");
    arvore->steps(10);
    segurar("mover_direita");
    ASSERT_GE(passos_ate([&] { return quebrou(p); }, 120), 0);
    soltar("mover_direita");
}

TEST_F(Fase81, ASteamBurstCarriesHerOverTheUnbrokenWall) {
    sem_magma();
    por_na_celula(2111, 13);
    vezo->encher(Vezo::Agua::SULFUROSA);
    arvore->steps(10);
    segurar("mover_direita");
    apertar("vapor");
    ASSERT_GE(passos_ate([&] { return coluna() > 2116.0 && vezo->is_on_floor(); }, 180), 0);
    soltar("mover_direita");
    EXPECT_FALSE(quebrou(parede()));
}

TEST_F(Fase81, WithIronWaterAPlainJumpNoLongerClimbsTheLastHighBlock) {
    sem_magma();
    // Tells whether she ever stood on the block, whose top is 224 - 176 = 48 px above the ground.
    // Opening the level in each call keeps the water of one try out of the next.
    auto sobe = [&](Vezo::Agua agua, bool com_vapor) {
        abrir("8-1");
        sem_magma();
        por_na_celula(2249, 13);
        if (agua != Vezo::Agua::NENHUMA) vezo->encher(agua);
        arvore->steps(10);
        segurar("mover_direita");
        segurar("pular");
        arvore->steps(10);
        if (com_vapor) apertar("vapor");
        // Did she stand on the block's top at some moment?
        bool em_cima = false;
        for (int i = 0; i < 60 && !em_cima; ++i) {
            arvore->step();
            // Checked after each step, since she keeps walking right and may leave the top again
            // before the second is over.
            em_cima = vezo->is_on_floor() && vezo->global_position().y == 176.0;
        }
        soltar("pular");
        soltar("mover_direita");
        return em_cima;
    };
    EXPECT_FALSE(sobe(Vezo::Agua::FERRUGINOSA, false)) << "43 px against the block's 48";
    EXPECT_TRUE(sobe(Vezo::Agua::FERRUGINOSA, true));
    EXPECT_TRUE(sobe(Vezo::Agua::NENHUMA, false)) << "with the tank empty the jump climbs it again";
}

TEST_F(Fase81, TheCrumblingFloorHoldsHalfASecondAndCarriesAWalkerOverThePit) {
    sem_magma();
    PisoCedendo* piso = pecas<PisoCedendo>().at(0);
    ASSERT_EQ(piso->position, (motor::Vec2{34744.0, 216.0}));
    por_na_celula(2166, 13);
    arvore->steps(10);
    segurar("mover_direita");
    arvore->steps(8);
    segurar("pular");
    arvore->steps(4);
    soltar("pular");
    const int pisado = passos_ate([&] { return piso->pisado(); }, 60);
    ASSERT_GE(pisado, 0);
    const int cai = passos_ate([&] { return piso->caindo(); }, 60);
    // About 30 steps, give or take 3; a timeout is negative and falls outside as well.
    EXPECT_NEAR(cai / 60.0, 0.5, 0.05);
    ASSERT_GE(passos_ate([&] { return coluna() > 2175.0; }, 120), 0);
    arvore->steps(20);
    soltar("mover_direita");
    EXPECT_FALSE(vezo->morta());
    EXPECT_DOUBLE_EQ(vezo->global_position().y, 224.0);
    // The order matters: once the floor has left the scene, piso no longer points to a living
    // object, so caindo() may only be asked while a floor is still found.
    EXPECT_TRUE(pecas<PisoCedendo>().empty() || piso->caindo());
}
