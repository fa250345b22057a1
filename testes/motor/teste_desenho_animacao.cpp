// Parallax layers, animated sprites, particles and the darkness veil.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "desenho_comum.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/darkness_veil.hpp"
#include "motor/render/parallax_layer.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"

using namespace motor;
using namespace desenho_teste;

namespace {

// The screen x of the leftmost red pixel on row y, or -1.
int primeiro_vermelho(const Renderer& r, int y) {
    // Goes from left to right, so the lowest x wins. With a picture repeated every 480 px, one red
    // column lies in the row, and its x tells the layer's shift modulo 480.
    for (int x = 0; x < 480; ++x)
        if (mesma_cor(r.pixel(x, y), VERMELHO)) return x;
    return -1;
}

}  // namespace

// The scene owns all that camada and com_camera build, and the pointers kept here only borrow. A
// test can then move alvo and call desenhar to see the view shift; alvo and cam are null until
// com_camera has run.
class Fundo : public Desenho {
protected:
    // A backdrop layer as the levels build it: a picture 480 wide, not
    // centred, its bottom edge on the bottom line; blue with a red column at
    // x = 100.
    ParallaxLayer* camada(double fator, double linha_base, int altura) {
        auto p = cena->add_child(std::make_unique<ParallaxLayer>());
        // A vertical factor of 0 keeps the layer at its own height on the screen whatever the
        // camera's y.
        p->motion_scale = {fator, 0.0};
        // The period equals the picture's width, so the copies meet edge to edge; 0 leaves the
        // layer unrepeated vertically.
        p->repeat_size = {480, 0};
        p->repeat_times = 3;
        Image img(480, altura);
        img.fill(AZUL);
        for (int y = 0; y < altura; ++y) img.set_pixel(100, y, VERMELHO);
        auto s = p->add_child(std::make_unique<Sprite>());
        s->texture = Texture::from_image(img);
        s->centered = false;
        // With centered off the position is the top left corner, so a base line of 236 and a
        // height of 120 put the top at y = 116.
        s->position = {0, linha_base - altura};
        return p;
    }
    Node2D* alvo = nullptr;
    Camera* cam = nullptr;
    // The camera is a child of alvo, so moving alvo carries the view along, as a followed player
    // would.
    void com_camera(Vec2 onde) {
        alvo = cena->add_child(std::make_unique<Node2D>());
        alvo->position = onde;
        cam = alvo->add_child(std::make_unique<Camera>());
        cam->make_current();
    }
};

TEST_F(Fundo, LayerOfFactor045Moves45PxFor100AndNeverVertically) {
    auto p = camada(0.45, 236.0, 120);
    p->z_index = -100;
    com_camera({1000, 135});
    desenhar();
    // Row 200 lies inside the picture, which covers rows 116 to 235, so a red pixel must be found
    // there.
    int x0 = primeiro_vermelho(*renderer, 200);
    ASSERT_GE(x0, 0);
    // Its top at 236 - 120 = 116, its bottom edge on 236.
    EXPECT_TRUE(mesma_cor(px(0, 116), AZUL));
    EXPECT_TRUE(mesma_cor(px(0, 115), FUNDO));
    EXPECT_TRUE(mesma_cor(px(0, 235), AZUL));
    EXPECT_TRUE(mesma_cor(px(0, 236), FUNDO));

    alvo->position = {1100, 135};
    desenhar();
    int x1 = primeiro_vermelho(*renderer, 200);
    // The camera goes right by 100, so the picture goes left by 45. Adding 480 before the
    // remainder covers a column that wraps round: from x0 = 20 it would reappear at 455, and 20 -
    // 455 + 480 is still 45.
    EXPECT_EQ((x0 - x1 + 480) % 480, 45);

    // Up and down by 300 px: the picture stays on its bottom line.
    for (double y : {-165.0, 435.0}) {
        // Only y differs from the last frame (135 - 300 and 135 + 300), so the red column must
        // stay exactly on x1.
        alvo->position = {1100, y};
        desenhar();
        EXPECT_EQ(primeiro_vermelho(*renderer, 200), x1);
        EXPECT_TRUE(mesma_cor(px(0, 116), AZUL));
        EXPECT_TRUE(mesma_cor(px(0, 115), FUNDO));
    }
}

TEST_F(Fundo, RepeatsSoTheViewIsAlwaysCovered) {
    camada(0.25, 270.0, 270);
    com_camera({0, 135});
    // Each step shifts the layer by 137 * 0.25 = 34.25 px, so the seam between copies falls at
    // many different places; the 59 positions run through a little over four repeats.
    for (double x = -2000; x <= 6000; x += 137) {
        alvo->position = {x, 135};
        desenhar();
        // The columns at both edges are where a missing copy would show first. The assertion stops
        // at the first gap and prints the camera x and the column.
        for (int sx : {0, 1, 240, 478, 479}) ASSERT_FALSE(mesma_cor(px(sx, 100), FUNDO)) << x << " " << sx;
    }
}

TEST_F(Fundo, LayersWithTheSameFactorMoveTogetherAndDepthOrdersThem) {
    auto longe = camada(0.25, 200.0, 50);
    longe->z_index = -100;
    auto perto = camada(0.45, 200.0, 50);
    perto->z_index = -99;
    // Same factor as longe but another depth and base line: neither may enter into the
    // displacement.
    auto igual = camada(0.25, 100.0, 50);
    igual->z_index = -101;
    com_camera({240, 135});
    for (double x : {0.0, 333.0, 1234.5, -77.0})
        EXPECT_EQ(longe->screen_displacements({x, 0}), igual->screen_displacements({x, 0}));
    desenhar();
    // The nearer layer (-99) is on top: its red column at 100 is seen.
    EXPECT_TRUE(mesma_cor(px(100, 180), VERMELHO));
}

TEST(Animacao, StripCutsFramesByIntegerDivision) {
    Image tira(100, 10);
    auto f = std::make_shared<SpriteFrames>();
    // 100 / 3 gives 33 px a frame; the three frames use 99 columns and the last column of the
    // strip belongs to none.
    f->add_strip("default", Texture::from_image(tira), 3, 8.0, true);
    ASSERT_EQ(f->get_frame_count("default"), 3);
    EXPECT_EQ(f->get_frame("default", 0)->region, Rect2(0, 0, 33, 10));
    EXPECT_EQ(f->get_frame("default", 1)->region, Rect2(33, 0, 33, 10));
    EXPECT_EQ(f->get_frame("default", 2)->region, Rect2(66, 0, 33, 10));
    EXPECT_FALSE(SpriteFrames().has_animation("default"));  // a new set is empty
}

// Steps a tree holding one sprite, with terminou counting its end signals. The count is not reset
// between plays, so a test that plays several animations must compare it with an earlier value.
class Animado : public ::testing::Test {
protected:
    void SetUp() override {
        // Cells of 48 x 48, eight across and two down: idle takes the first four of the upper row,
        // vapor the first five of the lower one.
        auto folha = Texture::from_image(Image(48 * 8, 48 * 2));
        frames = std::make_shared<SpriteFrames>();
        frames->add_animation("idle", 6, true);
        for (int i = 0; i < 4; ++i) frames->add_frame("idle", folha, Rect2(i * 48, 0, 48, 48));
        frames->add_animation("vapor", 15, false);
        for (int i = 0; i < 5; ++i) frames->add_frame("vapor", folha, Rect2(i * 48, 48, 48, 48));
        auto raiz = std::make_unique<Node2D>();
        sprite = raiz->add_child(std::make_unique<AnimatedSprite>());
        sprite->frames = frames;
        // Moving the unique_ptr hands over ownership without moving the nodes, so the sprite
        // pointer stays valid.
        tree.set_current_scene(std::move(raiz));
        sprite->animation_finished.connect(nullptr, [this] { ++terminou; });
    }
    SceneTree tree;
    std::shared_ptr<SpriteFrames> frames;
    AnimatedSprite* sprite = nullptr;
    int terminou = 0;
};

TEST_F(Animado, LoopingAnimationWrapsAndNeverFinishes) {
    sprite->play("idle");
    EXPECT_EQ(sprite->get_frame(), 0);
    tree.steps(10);  // 10/60 s at 6 fps: frame 1
    EXPECT_EQ(sprite->get_frame(), 1);
    tree.steps(30);  // 40/60 s: frame 4 -> 0
    EXPECT_EQ(sprite->get_frame(), 0);
    // Ten more seconds at 6 fps are 60 frames, fifteen full rounds of four, without one end
    // signal.
    tree.steps(600);
    EXPECT_EQ(terminou, 0);
    EXPECT_TRUE(sprite->is_playing());
}

TEST_F(Animado, OneShotStopsOnItsLastFrameAndSignalsOnce) {
    sprite->play("vapor");
    // At 15 fps a frame lasts 4 steps, so frame 4 shows from step 16 and its time ends at step 20.
    tree.steps(19);  // 19/60 s < 5/15 s
    EXPECT_EQ(sprite->get_frame(), 4);
    EXPECT_EQ(terminou, 0);
    tree.steps(1);  // 20/60 s = 1/3 s: the last frame's time is over
    EXPECT_EQ(terminou, 1);
    EXPECT_EQ(sprite->get_frame(), 4);
    EXPECT_FALSE(sprite->is_playing());
    tree.steps(60);
    EXPECT_EQ(terminou, 1);
    EXPECT_EQ(sprite->get_frame(), 4);
}

TEST_F(Animado, PlayOfTheCurrentAnimationRunsOnUnlessFinished) {
    sprite->play("vapor");
    tree.steps(10);
    EXPECT_EQ(sprite->get_frame(), 2);
    sprite->play("vapor");  // a second burst within the animation: runs on
    EXPECT_EQ(sprite->get_frame(), 2);
    // These steps add to the ten before the second play and reach 20, the end. Had that play
    // restarted the animation, it would now be on frame 2 with no signal.
    tree.steps(10);
    EXPECT_EQ(terminou, 1);
    sprite->play("vapor");  // finished: starts again
    EXPECT_EQ(sprite->get_frame(), 0);
    EXPECT_TRUE(sprite->is_playing());
    sprite->play("idle");  // another animation: from its first frame
    EXPECT_EQ(sprite->get_animation(), "idle");
    EXPECT_EQ(sprite->get_frame(), 0);
    // 25/60 s at 6 fps is 2.5 frames, so frame 2 is showing and the repeated play must leave it
    // there.
    tree.steps(25);
    sprite->play("idle");
    EXPECT_EQ(sprite->get_frame(), 2);
}

// A frame of the animation lasts 1/fps s and changes on the frame that
// time comes (the first frame after it, when it ends between two frames).
TEST_F(Animado, FramesChangeOnTheFrameTheirTimeComes) {
    struct Caso {
        const char* nome;
        double fps;
        bool repete;
        std::vector<int> mudancas;  // frames at which the picture changes or the animation ends
    };
    // A change falls on the first whole step at or after its time. For pouso, 60 / 16 = 3.75 steps
    // a frame: 3.75 becomes 4 and 7.5 becomes 8. Times are not rounded one by one and then added,
    // so corpo goes 8, 15, 23, 30 and not 8, 16, 24, 32.
    const Caso casos[] = {
        {"sombra", 5.0, true, {12, 24, 36, 48}},      // 12 frames each
        {"corpo", 8.0, true, {8, 15, 23, 30}},        // 7.5 frames each
        {"machucada", 10.0, false, {6, 12}},          // 6 frames each, then the end
        {"pouso", 16.0, false, {4, 8}},               // 3.75 frames each, then the end
    };
    auto folha = Texture::from_image(Image(96, 48));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The sprite shares this frame set, so an animation added now can be played at once.
        frames->add_animation(c.nome, c.fps, c.repete);
        for (int i = 0; i < 2; ++i) frames->add_frame(c.nome, folha, Rect2(i * 48, 0, 48, 48));
        sprite->play(c.nome);
        const int terminou_antes = terminou;
        int quadro_antes = sprite->get_frame();
        std::vector<int> mudancas;
        // Five steps past the last expected change would catch an extra one, yet stay short of the
        // next due change of the looping cases: corpo stops at step 35 and would change at 37.5.
        for (int q = 1; q <= c.mudancas.back() + 5; ++q) {
            tree.step();
            // A one-shot ends without changing its picture, so the signal count has to be watched
            // as well as the frame.
            if (sprite->get_frame() != quadro_antes || terminou != terminou_antes) mudancas.push_back(q);
            quadro_antes = sprite->get_frame();
            // Without this exit the count would differ on all later steps too, and each would be
            // recorded as a change.
            if (terminou != terminou_antes) break;
        }
        EXPECT_EQ(mudancas, c.mudancas);
        EXPECT_EQ(terminou - terminou_antes, c.repete ? 0 : 1);
    }
}

TEST_F(Animado, FrameSetAndCopiedWithoutPlaying) {
    // The bottle overlay copies the player's animation and frame each frame.
    sprite->set_animation("vapor");
    sprite->set_frame(3);
    EXPECT_EQ(sprite->get_frame(), 3);
    EXPECT_EQ(sprite->frame_size(), Vec2(48, 48));
    tree.steps(30);
    EXPECT_EQ(sprite->get_frame(), 3);  // not playing
    // An index past the end is held to the last of the five frames.
    sprite->set_frame(99);
    EXPECT_EQ(sprite->get_frame(), 4);
    sprite->centered = false;
    // Puts the node's origin at the middle of the frame's bottom edge.
    sprite->offset = {-24, -48};
    EXPECT_EQ(sprite->get_rect(), Rect2(-24, -48, 48, 48));
}

class Emissor : public Desenho {
protected:
    Particles* emissor(int quantidade, double vida) {
        auto p = cena->add_child(std::make_unique<Particles>());
        p->amount = quantidade;
        p->lifetime = vida;
        // With no gravity the speed and place given at emission are not altered, so the tests can
        // compare them directly.
        p->gravity = {0, 0};
        p->color_ramp = Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
        return p;
    }
};

TEST_F(Emissor, ContinuousEmitterShowsItsAmountStandingStillAndFading) {
    auto p = emissor(4, 0.5);
    p->position = {50, 50};
    // 1.5 s is three lifetimes, long enough for all four slots to have been filled.
    tree.steps(90);
    EXPECT_EQ(p->alive_count(), 4);
    for (const auto& q : p->particles()) {
        EXPECT_EQ(q.position, Vec2(50, 50));
        EXPECT_LT(q.age, 0.5);
    }
    EXPECT_NEAR(p->color_ramp.sample(0.5).a, 0.5f, 1e-6);
}

TEST_F(Emissor, OneShotBurstsOnceAndFinishes) {
    // The landing dust: one shot, all at once, not emitting until restarted.
    auto p = emissor(4, 0.35);
    p->one_shot = true;
    p->explosiveness = 1.0;
    // Switched off before the first step, so the 30 idle steps show that nothing comes out until
    // restart.
    p->emitting = false;
    p->direction = {1, -0.3};
    p->spread = 180;
    p->initial_velocity_min = 20;
    p->initial_velocity_max = 40;
    p->scale_min = 0.6;
    p->scale_max = 1.0;
    int fim = 0;
    p->finished.connect(nullptr, [&] { ++fim; });
    tree.steps(30);
    EXPECT_EQ(p->alive_count(), 0);
    p->restart();
    tree.step();
    EXPECT_EQ(p->alive_count(), 4);
    for (const auto& q : p->particles()) {
        double v = q.velocity.length();
        EXPECT_GE(v, 20);
        EXPECT_LE(v, 40);
        EXPECT_GE(q.scale, 0.6);
        EXPECT_LE(q.scale, 1.0);
    }
    // 31 steps since the restart are about 0.52 s, past the 0.35 s lifetime, so the burst has died
    // and finished has fired.
    tree.steps(30);
    EXPECT_EQ(p->alive_count(), 0);
    EXPECT_FALSE(p->emitting);
    EXPECT_EQ(fim, 1);
    tree.steps(60);
    EXPECT_EQ(p->alive_count(), 0);
    EXPECT_EQ(fim, 1);
}

TEST_F(Emissor, ParticlesStayInTheWorldAndRepeatWithTheSeed) {
    // Each run has its own tree and seeds that tree's generator before any particle is emitted, so
    // the result depends on the seed and not on the fixture or an earlier run.
    auto correr = [](uint64_t semente) {
        SceneTree t;
        t.random().seed(semente);
        auto raiz = std::make_unique<Node2D>();
        auto p = raiz->add_child(std::make_unique<Particles>());
        t.set_current_scene(std::move(raiz));
        p->amount = 6;
        p->lifetime = 1.0;
        p->initial_velocity_min = 10;
        p->initial_velocity_max = 30;
        p->spread = 60;
        p->emission_shape = Particles::EmissionShape::Box;
        p->emission_box_extents = {8, 2};
        // Six slots in 1 s start 1/6 s apart: at 0.25 s those of 0 and 0.167 s are out, and the
        // next is due at 0.333 s.
        t.steps(15);
        p->position = {500, 0};  // moving the emitter leaves emitted particles where they are
        std::vector<Vec2> pos;
        for (auto& q : p->particles())
            if (q.alive) pos.push_back(q.position);
        return pos;
    };
    auto a = correr(7), b = correr(7), c = correr(8);
    ASSERT_EQ(a.size(), 2u);  // 0.25 s into a 1 s cycle of 6: slots 0 and 1
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A particle carried along with the emitter would be near x = 500.
    for (Vec2 q : a) EXPECT_LT(q.x, 100);
}

TEST_F(Emissor, DrawsTexturedParticlesThroughTheCamera) {
    // With a 10 s life, one step hardly moves the fading ramp, so the pixel is green or very
    // nearly so; the check below allows for that.
    auto p = emissor(1, 10.0);
    p->texture = chapada(3, 3, VERDE);
    p->position = {1000, 1000};
    auto alvo = cena->add_child(std::make_unique<Node2D>());
    alvo->position = {1000, 1000};
    alvo->add_child(std::make_unique<Camera>())->make_current();
    tree.step();
    desenhar();
    EXPECT_TRUE(mesma_cor(px(240, 135), VERDE) || px(240, 135).g > 0.9f);
    EXPECT_TRUE(mesma_cor(px(244, 135), FUNDO));
}

TEST(Veu, OpacityFollowsTheLightCircle) {
    DarknessVeil v;
    // 480 x 270: radius 0.22 is clear for 59.4 px, fully dark from 81 px.
    auto a = [&](double dx_px, double dy_px) { return v.opacity_at(0.5 + dx_px / 480.0, 0.5 + dy_px / 270.0); };
    EXPECT_EQ(a(0, 0), 0.0);
    EXPECT_EQ(a(0, 59.0), 0.0);
    EXPECT_EQ(a(59.0, 0), 0.0);  // a circle, not an ellipse
    EXPECT_NEAR(a(0, 81.5), 0.85, 1e-9);
    EXPECT_NEAR(a(-81.5, 0), 0.85, 1e-9);
    // Halfway through the band, at 70.2 px, the opacity is half of the full 0.85.
    double meio = a(0, (59.4 + 81.0) / 2);
    EXPECT_NEAR(meio, 0.85 * 0.5, 1e-6);
    // 0.03 of the 270 px height is 8.1 px, so 8.0 is still inside the clear circle.
    v.radius = 0.03;
    v.darkness = 0.98;
    EXPECT_EQ(a(0, 8.0), 0.0);
    EXPECT_NEAR(a(0, 30.0), 0.98, 1e-9);
}

TEST_F(Desenho, VeilDarkensAroundTheLightAndRecomputesOnlyOnChange) {
    // On a white background a pixel under the full veil reads 1 - 0.85 = 0.15.
    renderer->clear_color = Color(1, 1, 1, 1);
    auto camada = cena->add_child(std::make_unique<CanvasLayer>(20));
    auto v = camada->add_child(std::make_unique<DarknessVeil>());
    v->center = {100.0 / 480, 100.0 / 270};
    desenhar();
    EXPECT_TRUE(mesma_cor(px(100, 100), Color(1, 1, 1, 1)));
    Color longe = px(400, 250);
    EXPECT_NEAR(longe.r, 0.15, 0.01);
    // The texture's version stands for a recomputation: a second draw with the same centre must
    // keep it, and moving the centre must change it.
    uint64_t versao = v->texture()->version();
    desenhar();
    EXPECT_EQ(v->texture()->version(), versao);
    v->center = {0.5, 0.5};
    desenhar();
    EXPECT_NE(v->texture()->version(), versao);
    EXPECT_TRUE(mesma_cor(px(240, 135), Color(1, 1, 1, 1)));
    EXPECT_NEAR(px(100, 100).r, 0.15, 0.01);
}
