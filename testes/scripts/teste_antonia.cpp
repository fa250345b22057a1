// Antonia, the mount, headless, with the real player on a small floor: her
// patrol, the ride, and the ride's end at the next life lost.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "scripts/companheiros/antonia.hpp"
#include "testes/scripts/teste_inimigos_palco.hpp"

namespace {

using motor::Vec2;
using vezo_teste::CHAO_Y;

// Fixture that puts Antonia on the test floor and reaches her collision shape, touch area and
// picture by child name. The casts give null for a child of another type, so the tests assert on a
// pointer before reading through it.
class AntoniaTeste : public inimigos_teste::InimigosTeste {
protected:
    // Antonia at the centre of the cell right above the floor, column `coluna`.
    Antonia* antonia(double x) { return por(Antonia::criar({x, CHAO_Y - 8.0})); }
    static motor::CollisionShape* forma(Antonia* a) {
        return dynamic_cast<motor::CollisionShape*>(a->find_child("Forma"));
    }
    static motor::Area* toque(Antonia* a) { return dynamic_cast<motor::Area*>(a->find_child("Toque")); }
    static motor::AnimatedSprite* visual(Antonia* a) {
        return dynamic_cast<motor::AnimatedSprite*>(a->find_child("Visual"));
    }
    // The player on the floor with Antonia where she stands: she rides at once.
    Antonia* montada(double x = 200.0) {
        // Floor, then player, then Antonia on the same x: the single step that follows is enough
        // for the touch to start the ride.
        chao();
        vezo_no_chao(x);
        Antonia* a = antonia(x);
        passo();
        // EXPECT, since a function that returns a value cannot use ASSERT; a failed mount still
        // hands Antonia back to the test.
        EXPECT_EQ(a->cavaleiro(), vezo);
        return a;
    }
};

TEST_F(AntoniaTeste, HerBodyTouchAreaAndPicture) {
    Antonia* a = antonia(200);
    EXPECT_EQ(a->collision_layer, 4u);
    EXPECT_EQ(a->collision_mask, 1u);
    EXPECT_EQ(a->direcao, 1);
    motor::CollisionShape* f = forma(a);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->position, Vec2(0, -10));
    // Her origin is at (200, 152), so the centre is at (200, 142) and the circle spans x 190 to
    // 210 and y 132 to 152, its lowest point on the origin.
    EXPECT_EQ(f->global_bounds(), motor::Rect2(190, 132, 20, 20)) << "a circle of radius 10";
    motor::Area* t = toque(a);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->collision_layer, 0u);
    EXPECT_EQ(t->collision_mask, 2u);
    ASSERT_EQ(t->shapes().size(), 1u);
    // Reaches 14 px to each side, 4 px more than the body, at the same height.
    EXPECT_EQ(t->shapes()[0]->global_bounds(), motor::Rect2(186, 132, 28, 20));
    motor::AnimatedSprite* v = visual(a);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->frames->get_frame_count("default"), 2);
    EXPECT_DOUBLE_EQ(v->frames->get_animation_speed("default"), 6.0);
    EXPECT_TRUE(v->is_playing());
    EXPECT_FALSE(v->centered);
    // With `centered` off the offset places the top-left corner: half the width to the left and
    // the full height up puts the bottom centre on the origin.
    EXPECT_EQ(v->offset, Vec2(-v->frame_size().x / 2.0, -v->frame_size().y)) << "standing on her origin";
}

TEST_F(AntoniaTeste, PatrolsRightFirstTurnsAtWallsAndWalksOffLedges) {
    chao(0, 30);
    blocos(24, 24, vezo_teste::LINHA_CHAO - 1);  // a wall from x 384
    Antonia* a = antonia(300);
    // Time to drop the 8 px from the cell's centre to the floor before the speed is measured.
    passos(10);
    EXPECT_TRUE(a->is_on_floor());
    EXPECT_DOUBLE_EQ(a->position.y, CHAO_Y);
    const double x0 = a->position.x;
    passos(60);
    // 60 steps are one second; the tolerance is just above the 0.5 px she walks in a step.
    EXPECT_NEAR(a->position.x - x0, 30.0, 0.6) << "30 px/s";
    EXPECT_FALSE(visual(a)->flip_h);
    ASSERT_GT(ate([&] { return a->direcao == -1; }, 300), 0);
    // The body's radius of 10 px stops her origin at x 374, short of the wall's face at 384.
    EXPECT_NEAR(a->position.x, 384.0 - 10.0, 0.6);
    passo();
    EXPECT_TRUE(visual(a)->flip_h);
    // Walking left she runs out of floor at x 0 and falls.
    ate([&] { return a->position.y > CHAO_Y + 16.0; }, 900);
    // Back from x 374 to 0 takes about 748 steps at 0.5 px each, so the limit of 900 leaves room
    // for the fall. These two checks also catch a wait that ran out.
    EXPECT_LT(a->position.x, 10.0);
    EXPECT_GT(a->position.y, CHAO_Y + 16.0);
}

TEST_F(AntoniaTeste, ARideKeepsHerTwoPixelsAboveAndBehindThePlayer) {
    Antonia* a = montada();
    EXPECT_TRUE(vezo->montando_antonia);
    EXPECT_EQ(a->z_index, -1) << "behind the player";
    // The shape and the touch area are read one step after the mount.
    passo();
    EXPECT_TRUE(forma(a)->is_disabled());
    EXPECT_FALSE(toque(a)->is_monitoring());
    // y grows downwards, so -2 is up; the x offset changes sign with the player's direction to
    // keep Antonia behind, as the left-facing half of the test shows.
    EXPECT_EQ(a->global_position(), vezo->global_position() + Vec2(-2, -2));
    EXPECT_FALSE(visual(a)->flip_h);

    apertar("mover_esquerda");
    passos(30);
    ASSERT_EQ(vezo->direcao, -1);
    EXPECT_EQ(a->global_position(), vezo->global_position() + Vec2(2, -2));
    EXPECT_TRUE(visual(a)->flip_h);
    // 1.4 times the walking speed of 114 px/s; 30 steps are enough to reach it.
    EXPECT_NEAR(vezo->velocity.x, -Vezo::WALK_SPEED * 1.4, 1e-6) << "159.6 px/s on the mount";
    soltar("mover_esquerda");
}

TEST_F(AntoniaTeste, TheNextLifeLostEndsTheRideAndSheRestsThreeSeconds) {
    Antonia* a = montada();
    escutar();
    vezo->levar_dano(vezo->global_position() + Vec2(-20, 0));
    ASSERT_EQ(eventos.size(), 1u);
    // Read with no step in between: the ride must end within the call that takes the life.
    EXPECT_FALSE(vezo->montando_antonia);
    EXPECT_EQ(a->cavaleiro(), nullptr);
    EXPECT_EQ(a->z_index, 0);
    EXPECT_TRUE(a->descansando());
    // Lets her come down from the 2 px she was carried above the floor.
    passos(20);
    // She stands on the floor where she was thrown off and walks again.
    EXPECT_FALSE(forma(a)->is_disabled());
    EXPECT_TRUE(a->is_on_floor());
    EXPECT_DOUBLE_EQ(a->position.y, CHAO_Y);
    EXPECT_FALSE(toque(a)->is_monitoring());
    // Touching her while she rests starts no ride.
    vezo->position = a->position;
    // She walks on at 30 px/s, some 50 px in these steps, so the player has to be set on her again
    // before each check.
    passos(100);  // 2.0 s after the hit
    vezo->position = a->position;
    passos(50);  // 2.83 s
    EXPECT_EQ(a->cavaleiro(), nullptr);
    EXPECT_FALSE(vezo->montando_antonia);
    passos(12);  // 3.03 s
    EXPECT_FALSE(a->descansando());
    EXPECT_TRUE(toque(a)->is_monitoring());
    vezo->position = a->position;
    // The rest is over after 180 steps and 182 have passed, so the same contact that was ignored
    // before now starts a ride.
    passos(2);
    EXPECT_EQ(a->cavaleiro(), vezo);
    EXPECT_TRUE(vezo->montando_antonia);
}

TEST_F(AntoniaTeste, AHitTheGasShieldTakesDoesNotEndTheRide) {
    Antonia* a = montada();
    escutar();
    // Filled with GASOSA, the player takes the hit without an event, and without a life lost the
    // ride goes on.
    vezo->encher(Vezo::Agua::GASOSA);
    vezo->levar_dano(vezo->global_position() + Vec2(-20, 0));
    EXPECT_TRUE(eventos.empty());
    EXPECT_EQ(a->cavaleiro(), vezo);
    EXPECT_TRUE(vezo->montando_antonia);
    // The next real hit, once she can be hurt again, does.
    passos(70);
    vezo->levar_dano(vezo->global_position() + Vec2(-20, 0));
    EXPECT_EQ(eventos.size(), 1u);
    EXPECT_EQ(a->cavaleiro(), nullptr);
    EXPECT_FALSE(vezo->montando_antonia);
}

TEST_F(AntoniaTeste, FallingOutOfTheLevelEndsTheRide) {
    Antonia* a = montada();
    // The ride must end here too, although no hit is dealt through `levar_dano`.
    vezo->cair_no_vazio();
    EXPECT_EQ(a->cavaleiro(), nullptr);
    EXPECT_FALSE(vezo->montando_antonia);
}

TEST_F(AntoniaTeste, APlayerWhoRidesCannotMountASecondTime) {
    Antonia* a = montada(200);
    // 200 px away, so the ride on `a` begins with no contact with `b`.
    Antonia* b = antonia(400);
    passo();
    vezo->position = b->position;
    vezo->velocity = {};
    passos(3);
    EXPECT_EQ(b->cavaleiro(), nullptr);
    EXPECT_TRUE(toque(b)->is_monitoring());
    EXPECT_EQ(a->cavaleiro(), vezo);
    // The refusal leaves `b` as she was: still watching for a rider and not put to rest.
    EXPECT_FALSE(b->descansando());
}

TEST_F(AntoniaTeste, FromTheTopOfABlockThePlayerDoesNotReachHer) {
    chao();
    blocos(0, 9, vezo_teste::LINHA_CHAO - 1);  // 16 px high, its right face at x 160
    blocos(0, 9, vezo_teste::LINHA_CHAO - 2);  // 32 px high
    vezo_no_chao(100);
    // At the turn Antonia's origin is at x 170 and her touch area starts at 156, under the player
    // at 157. Only the height keeps them apart: the area is 20 px tall and the player's feet are
    // 32 px up.
    vezo->position = {157, CHAO_Y - 32};
    passos(2);
    ASSERT_TRUE(vezo->is_on_floor());
    Antonia* a = antonia(172);
    a->direcao = -1;
    // Checked at each step, so that even a short ride on the way to the block is caught.
    for (int i = 0; i < 60; ++i) {
        passo();
        EXPECT_EQ(a->cavaleiro(), nullptr);
    }
    EXPECT_EQ(a->direcao, 1) << "she turned at the block";
    EXPECT_FALSE(vezo->montando_antonia);
}

}  // namespace
