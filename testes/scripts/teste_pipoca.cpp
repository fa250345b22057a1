// Pipoca on the player's shoulder, headless, with the real player standing
// on a floor: the lever search, the flight, the pull and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "motor/render/animated_sprite.hpp"
#include "motor/render/sprite_frames.hpp"
#include "scripts/companheiros/pipoca.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/portao.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace {

using motor::Vec2;
using Estado = Pipoca::Estado;

// Every test starts with the player standing on the floor and Pipoca idle on her shoulder. Pipoca
// is a child of the player, so position is relative to the player, and tests that follow her
// flight compare global positions.
class PipocaTeste : public vezo_teste::VezoTeste {
protected:
    void SetUp() override {
        VezoTeste::SetUp();
        chao();
        vezo_no_chao(100.0);
        pipoca = vezo->add_child(Pipoca::criar());
        // She has to hang on the player before she is started. Tests call iniciar() again to bring
        // her back to the shoulder between cases.
        pipoca->iniciar(vezo);
        passo();
    }
    // Where she sits: the player's shoulder.
    Vec2 ombro() const { return vezo->global_position() + Pipoca::OMBRO; }
    Alavanca* alavanca(Vec2 pos) { return tree->current_scene()->add_child(Alavanca::criar(pos, false)); }
    Portao* portao(Vec2 pos) { return tree->current_scene()->add_child(Portao::criar(pos)); }
    std::string animacao() const { return pipoca->visual()->get_animation(); }
    // One step in which "pipoca" is pressed.
    void mandar() {
        apertar(Pipoca::ACAO);
        passo();
        // Letting go after one step makes the next mandar() a new press instead of a key held
        // down.
        soltar(Pipoca::ACAO);
    }

    Pipoca* pipoca = nullptr;
};

TEST_F(PipocaTeste, SitsOnTheShoulderNamedPipocaWithHerFourAnimations) {
    EXPECT_EQ(pipoca->name(), "Pipoca");
    EXPECT_EQ(pipoca->parent(), vezo);
    EXPECT_EQ(pipoca->position, Pipoca::OMBRO);
    EXPECT_EQ(pipoca->estado, Estado::OMBRO);
    EXPECT_EQ(animacao(), "ombro");
    EXPECT_TRUE(pipoca->visual()->centered);
    EXPECT_EQ(pipoca->visual()->name(), "Visual");
}

// Each animation is one row of the sheet, read from the left in 14 px cells: frame 2 of "voando",
// in row 2, is cut at (28, 28). "mirando" uses only two cells of its row. "puxando" is the one
// that does not repeat, as the pull has to come to an end.
TEST_F(PipocaTeste, TheSheetIsCutIntoFourRowsOfFourteenPixelCells) {
    auto frames = Pipoca::montar_frames();
    EXPECT_EQ(frames->animation_names().size(), 4u);
    struct Caso {
        const char* nome;
        int linha, quadros;
        double fps;
        bool repete;
    } casos[] = {{"ombro", 0, 4, 4.0, true},
                 {"mirando", 1, 2, 6.0, true},
                 {"voando", 2, 4, 16.0, true},
                 {"puxando", 3, 4, 12.0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(frames->has_animation(c.nome));
        EXPECT_EQ(frames->get_frame_count(c.nome), c.quadros);
        EXPECT_DOUBLE_EQ(frames->get_animation_speed(c.nome), c.fps);
        EXPECT_EQ(frames->get_animation_loop(c.nome), c.repete);
        for (int i = 0; i < c.quadros; ++i)
            EXPECT_EQ(frames->get_frame(c.nome, i)->region, motor::Rect2(14 * i, 14 * c.linha, 14, 14)) << i;
    }
}

// The limit itself counts: 192.0 is in reach and 192.1 is not. The animation must already tell
// before the press, so "mirando" is a promise that the press will send her off.
TEST_F(PipocaTeste, ALeverIsInReachUpToExactly192Pixels) {
    struct Caso {
        double distancia;
        bool alcanca;
    } casos[] = {{192.0, true}, {192.1, false}, {40.0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.distancia);
        Alavanca* a = alavanca(ombro() + Vec2{0.0, -c.distancia});
        passo();
        EXPECT_EQ(animacao(), c.alcanca ? "mirando" : "ombro");
        mandar();
        EXPECT_EQ(pipoca->estado, c.alcanca ? Estado::INDO : Estado::OMBRO);
        EXPECT_EQ(pipoca->alvo(), c.alcanca ? a : nullptr);
        // Done with this lever: out of the way of the next case.
        pipoca->iniciar(vezo);
        // The lever goes only after the step that follows. By then Pipoca is back on the shoulder,
        // and the next case finds no other lever in reach.
        a->queue_free();
        passo();
    }
}

TEST_F(PipocaTeste, FliesThe192PixelsIn18FramesPullsAndComesBack) {
    const Vec2 alvo = ombro() + Vec2{192.0, 0.0};
    Alavanca* a = alavanca(alvo);
    // A gate's reach is measured from the lever, not from the player. This one lies exactly 192 px
    // from it and opens; the other, at 192.5 px, stays shut.
    Portao* perto = portao(alvo + Vec2{0.0, 192.0});
    Portao* longe = portao(alvo + Vec2{0.0, -192.5});
    passo();
    mandar();
    ASSERT_EQ(pipoca->estado, Estado::INDO);
    EXPECT_EQ(pipoca->alvo(), a);
    // The press only sets her off, and the steps after it move her 640 / 60 = 10.67 px each. After
    // 17 of them she has 10.67 px left, still more than the arrival distance, and the 18th lands
    // her on the lever.
    passos(17);
    EXPECT_EQ(pipoca->estado, Estado::INDO);
    EXPECT_EQ(animacao(), "voando");
    EXPECT_FALSE(a->puxada);
    EXPECT_FALSE(pipoca->visual()->flip_h) << "flying right";
    passo();  // 18 frames of 640 / 60 px
    EXPECT_EQ(pipoca->estado, Estado::PUXANDO);
    EXPECT_EQ(animacao(), "puxando");
    EXPECT_TRUE(a->puxada) << "she pulls in the frame she arrives";
    EXPECT_NEAR(pipoca->global_position().distance_to(alvo), 0.0, 1e-9);
    EXPECT_TRUE(perto->aberto());
    EXPECT_FALSE(longe->aberto());

    // The pull animation (4 frames at 12 per second) holds her on the lever.
    const int puxando = ate([&] { return pipoca->estado != Estado::PUXANDO; }, 60);
    // Four frames at 12 per second last a third of a second, which is 20 steps at 60 per second.
    // One step either way is allowed for where the frame times fall.
    EXPECT_GE(puxando, 19);
    EXPECT_LE(puxando, 21);
    EXPECT_EQ(pipoca->estado, Estado::VOLTANDO);
    passo();
    EXPECT_EQ(animacao(), "voando");
    const int volta = ate([&] { return pipoca->estado == Estado::OMBRO; }, 60);
    // The way back is also 18 steps long, but one was already taken above to look at the
    // animation, so about 17 remain.
    EXPECT_GE(volta, 16);
    EXPECT_LE(volta, 18);
    // She counts as home once she is closer than DISTANCIA_CHEGADA, perhaps not yet exactly in
    // place. The next step puts her on OMBRO itself, which is why the exact comparison comes after
    // it.
    EXPECT_LT(pipoca->global_position().distance_to(ombro()), Pipoca::DISTANCIA_CHEGADA);
    passo();
    EXPECT_EQ(pipoca->position, Pipoca::OMBRO);
    EXPECT_EQ(animacao(), "ombro") << "the only lever is pulled";
}

TEST_F(PipocaTeste, AStepThatWouldOvershootLandsHerExactlyOnTheLever) {
    // 10.67 px a frame: she arrives when closer than 4 px, landing exactly on
    // the lever when the last step would carry her past it.
    struct Caso {
        // Where the lever is, seen from the shoulder. Each offset points left, so she has to be
        // mirrored in flight in every case.
        Vec2 desvio;
        bool exato;
    } casos[] = {
        {{-101.3, 0.0}, true},      // 9 steps leave 5.3 px
        {{-112.8, -150.4}, true},   // 188 px: 17 steps leave 6.7 px
        {{-130.0, 0.0}, false},     // 12 steps leave 2 px: close enough
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desvio.x);
        // Starts each case from the shoulder. Levers of earlier cases stay in the scene but are
        // pulled, so they cannot be chosen again.
        pipoca->iniciar(vezo);
        passo();
        const Vec2 p = ombro() + c.desvio;
        Alavanca* a = alavanca(p);
        passo();
        mandar();
        ASSERT_EQ(pipoca->alvo(), a);
        ate([&] { return a->puxada; }, 30);
        // With 5.3 or 6.7 px left she is not yet within 4 px, and a full step would go past, so
        // she is set on the lever and the positions are equal. With 2 px left she has already
        // arrived and stays where she is.
        if (c.exato)
            EXPECT_EQ(pipoca->global_position(), p);
        else
            EXPECT_NEAR(pipoca->global_position().distance_to(p), 2.0, 1e-6);
        EXPECT_TRUE(pipoca->visual()->flip_h) << "flying left";
        ate([&] { return pipoca->estado == Estado::OMBRO; }, 120);
    }
}

TEST_F(PipocaTeste, PulledLeversAreNeverTargetsAndPressesWithoutALeverDoNothing) {
    mandar();
    EXPECT_EQ(pipoca->estado, Estado::OMBRO) << "no lever anywhere";
    // About 71 px away and so well in reach. It is pulled directly, without Pipoca, so only its
    // pulled state can rule it out.
    Alavanca* a = alavanca(ombro() + Vec2{50.0, -50.0});
    a->puxar();
    passo();
    EXPECT_EQ(animacao(), "ombro");
    mandar();
    EXPECT_EQ(pipoca->estado, Estado::OMBRO);
    EXPECT_EQ(pipoca->alvo(), nullptr);
    // A lever farther off that is not pulled is the one she aims at.
    Alavanca* b = alavanca(ombro() + Vec2{150.0, 0.0});
    passo();
    EXPECT_EQ(animacao(), "mirando");
    mandar();
    EXPECT_EQ(pipoca->alvo(), b);
}

// The distances are 100, 60 and 60 px. The nearest wins, and of the two equals the one added
// later, so a search that replaced its choice only for a strictly shorter distance would pick
// antes and fail here.
TEST_F(PipocaTeste, SheTakesTheNearestLeverAndTheLaterOneOnATie) {
    alavanca(ombro() + Vec2{100.0, 0.0});
    Alavanca* antes = alavanca(ombro() + Vec2{-60.0, 0.0});
    Alavanca* empate = alavanca(ombro() + Vec2{0.0, 60.0});
    passo();
    mandar();
    EXPECT_EQ(pipoca->alvo(), empate);
    EXPECT_NE(pipoca->alvo(), antes) << "same distance, earlier in the group";
}

TEST_F(PipocaTeste, PressesWhileSheFliesOrPullsChangeNothing) {
    Alavanca* a = alavanca(ombro() + Vec2{150.0, 0.0});
    Alavanca* b = alavanca(ombro() + Vec2{0.0, -100.0});
    passo();
    mandar();
    ASSERT_EQ(pipoca->alvo(), b);
    // Three steps take her about 32 of the 100 px to b, so the second press comes in mid-flight,
    // while a is also unpulled and could be taken by mistake.
    passos(3);
    mandar();
    EXPECT_EQ(pipoca->alvo(), b);
    ate([&] { return pipoca->estado == Estado::PUXANDO; }, 30);
    // A press during the pull must neither cut it short nor send her to the other lever.
    mandar();
    EXPECT_EQ(pipoca->estado, Estado::PUXANDO);
    ate([&] { return pipoca->estado == Estado::OMBRO; }, 120);
    passo();
    EXPECT_FALSE(a->puxada);
    EXPECT_EQ(animacao(), "mirando") << "the other lever is still in reach";
}

TEST_F(PipocaTeste, SheFacesTheWayThePlayerFacesOnTheShoulder) {
    EXPECT_FALSE(pipoca->visual()->flip_h);
    apertar("mover_esquerda");
    passos(3);
    soltar("mover_esquerda");
    // Time for the player to come to rest. The facing must outlast the walk, so she is checked
    // standing still.
    passos(20);
    ASSERT_EQ(vezo->direcao, -1);
    EXPECT_TRUE(pipoca->visual()->flip_h);
    // Turning mirrors the picture only. The shoulder offset stays the same whichever way the
    // player faces.
    EXPECT_EQ(pipoca->global_position(), ombro());
    apertar("mover_direita");
    passos(3);
    soltar("mover_direita");
    passos(20);
    EXPECT_FALSE(pipoca->visual()->flip_h);
}

TEST_F(PipocaTeste, ThePlayerCarriesHerAlongWhileSheFlies) {
    // Kept as a fixed point in the world, since ombro() moves along once the player walks. As the
    // player's child Pipoca is shifted by that walk too, so a course set once at the start would
    // miss the lever.
    const Vec2 alvo = ombro() + Vec2{0.0, -180.0};
    Alavanca* a = alavanca(alvo);
    passo();
    mandar();
    apertar("mover_direita");
    ate([&] { return a->puxada; }, 30);
    soltar("mover_direita");
    // Carried sideways by the player's walk, she reaches the lever all the same.
    EXPECT_LT(pipoca->global_position().distance_to(alvo), Pipoca::DISTANCIA_CHEGADA);
    ate([&] { return pipoca->estado == Estado::OMBRO; }, 120);
    passo();
    // Home is the shoulder where the player is now, not where the flight began.
    EXPECT_EQ(pipoca->global_position(), ombro());
}

TEST_F(PipocaTeste, ALeverThatGoesWhileSheFliesSendsHerBack) {
    Alavanca* a = alavanca(ombro() + Vec2{150.0, 0.0});
    passo();
    mandar();
    passos(3);
    // The lever is removed about 32 px into the flight. After the step alvo() must be nullptr, not
    // a pointer to a deleted node, and she must be back on the shoulder within 60 steps.
    a->queue_free();
    passo();
    EXPECT_EQ(pipoca->alvo(), nullptr);
    EXPECT_GT(ate([&] { return pipoca->estado == Estado::OMBRO; }, 60), 0);
}

}  // namespace
