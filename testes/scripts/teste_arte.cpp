// Arte: the six picture functions.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/sprite_frames.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/arte.hpp"

namespace fs = std::filesystem;

namespace {

// A w x h picture written to a temporary PNG; returns its path.
std::string png_temporario(const std::string& nome, int w, int h) {
    // The process id keeps test processes running at the same time from writing to each other's
    // files.
    fs::path p = fs::temp_directory_path() / ("vapreira_arte_" + std::to_string(::getpid()) + "_" + nome + ".png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, p.string().c_str());
    SDL_FreeSurface(s);
    // The caller removes the file when done with it.
    return p.string();
}

TEST(Arte, SpriteBaseECentro) {
    // The unlit checkpoint post is 16 x 32.
    auto base = Arte::sprite_base("arte/objetos/checkpoint_apagado.png");
    ASSERT_TRUE(base->texture->is_valid());
    EXPECT_EQ(base->name(), "Visual");
    EXPECT_FALSE(base->centered);
    // Half the width to the left and the full height up: the bottom centre of the 16 x 32 picture
    // lies on the node's origin.
    EXPECT_EQ(base->offset, (motor::Vec2{-8, -32}));
    EXPECT_EQ(base->get_rect().position, (motor::Vec2{-8, -32}));
    EXPECT_EQ(base->get_rect().size, (motor::Vec2{16, 32}));
    // An odd width keeps its half as a real.
    const std::string impar = png_temporario("impar", 7, 5);
    auto b7 = Arte::sprite_base(impar);
    // 7 / 2 must give 3.5; whole-number division would give 3 and shift the picture by half a
    // pixel.
    EXPECT_EQ(b7->offset, (motor::Vec2{-3.5, -5}));
    auto centro = Arte::sprite_centro("arte/objetos/checkpoint_apagado.png");
    EXPECT_EQ(centro->name(), "Visual");
    EXPECT_TRUE(centro->centered);
    // Centred, the same picture starts half its size up and to the left of the origin.
    EXPECT_EQ(centro->get_rect().position, (motor::Vec2{-8, -16}));
    fs::remove(impar);
}

TEST(Arte, AnimadoCortaAFaixa) {
    // 100 does not divide by 3 on purpose: the frames are 33 px wide, start at 0, 33 and 66, and
    // the last column of the strip is left out.
    const std::string faixa = png_temporario("faixa", 100, 20);
    auto a = Arte::animado(faixa, 3, 12.0);
    EXPECT_EQ(a->name(), "Visual");
    ASSERT_TRUE(a->frames);
    ASSERT_EQ(a->frames->get_frame_count("default"), 3);
    EXPECT_DOUBLE_EQ(a->frames->get_animation_speed("default"), 12.0);
    EXPECT_TRUE(a->frames->get_animation_loop("default"));
    for (int i = 0; i < 3; ++i) {
        const auto* q = a->frames->get_frame("default", i);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->region.position, (motor::Vec2{33.0 * i, 0}));
        EXPECT_EQ(q->region.size, (motor::Vec2{33, 20}));
    }
    EXPECT_TRUE(a->is_playing());
    EXPECT_EQ(a->get_animation(), "default");
    EXPECT_FALSE(a->centered);
    // Taken from the width of one frame, 33 / 2, not from that of the strip.
    EXPECT_EQ(a->offset, (motor::Vec2{-16.5, -20}));
    // The last argument asks for a centred picture, which needs no offset. Four frames of 25 px
    // put the last one at x 75.
    auto c = Arte::animado(faixa, 4, 8.0, true);
    EXPECT_TRUE(c->centered);
    EXPECT_EQ(c->offset, (motor::Vec2{0, 0}));
    EXPECT_EQ(c->frames->get_frame("default", 3)->region.position.x, 75.0);
    fs::remove(faixa);
}

TEST(Arte, TrocarSoEmFiguraSimples) {
    auto s = Arte::sprite_base("arte/objetos/checkpoint_apagado.png");
    Arte::trocar(s.get(), "arte/objetos/checkpoint_aceso.png");
    EXPECT_EQ(s->texture->path(), "arte/objetos/checkpoint_aceso.png");
    const std::string faixa = png_temporario("troca", 30, 10);
    auto a = Arte::animado(faixa, 3, 5.0);
    // Kept to show that `trocar` leaves the animation with the very same frames object, not an
    // equal one.
    auto antes = a->frames;
    Arte::trocar(a.get(), "arte/objetos/checkpoint_aceso.png");
    EXPECT_EQ(a->frames, antes);
    EXPECT_EQ(a->frames->get_frame("default", 0)->texture->path(), faixa);
    motor::Node2D outro;
    // A node without a picture and a null pointer are both accepted; the test is that these calls
    // return.
    Arte::trocar(&outro, "arte/objetos/checkpoint_aceso.png");
    Arte::trocar(nullptr, "arte/objetos/checkpoint_aceso.png");
    fs::remove(faixa);
}

TEST(Arte, ParticulasParadasQueSomem) {
    auto p = Arte::particulas("petala_6", 10, 1.6);
    EXPECT_TRUE(p->texture->is_valid());
    EXPECT_EQ(p->texture->path(), "arte/fx/petala_6.png");
    EXPECT_EQ(p->amount, 10);
    EXPECT_DOUBLE_EQ(p->lifetime, 1.6);
    EXPECT_EQ(p->gravity, (motor::Vec2{0, 0}));
    EXPECT_DOUBLE_EQ(p->initial_velocity_min, 0.0);
    EXPECT_DOUBLE_EQ(p->initial_velocity_max, 0.0);
    EXPECT_TRUE(p->emitting);
    EXPECT_EQ(p->color_ramp.sample(0.0), (motor::Color{1, 1, 1, 1}));
    EXPECT_EQ(p->color_ramp.sample(1.0), (motor::Color{1, 1, 1, 0}));
    // The ramp fades evenly from opaque to transparent, so halfway through its life a particle has
    // alpha 0.5.
    EXPECT_NEAR(p->color_ramp.sample(0.5).a, 0.5f, 1e-4);
    // Run in a tree: a continuous emitter shows `quantidade` particles, still.
    motor::SceneTree arvore;
    // `p` is empty after the move, so its settings are checked above and the node is reached
    // through `no` from here on.
    auto* no = arvore.root()->add_child(std::move(p));
    no->position = {50, 50};
    // 3.33 s, more than two lifetimes of 1.6 s: the count is taken after particles have died and
    // been replaced.
    arvore.steps(200);
    EXPECT_EQ(no->alive_count(), 10);
    for (const auto& q : no->particles()) {
        if (q.alive) {
            // With no gravity and no initial speed each live particle stays where the emitter is.
            EXPECT_EQ(q.position, (motor::Vec2{50, 50}));
        }
    }
}

TEST(Arte, SumirApagaEDepoisLibera) {
    motor::SceneTree arvore;
    auto* s = arvore.root()->add_child(Arte::sprite_centro("arte/objetos/checkpoint_apagado.png"));
    s->add_child(std::make_unique<motor::Node2D>("Filho"));
    // `sumir` frees the node at the end of the fade; the handle then gives null, while `s` may no
    // longer be read.
    auto h = s->handle<motor::Sprite>();
    Arte::sumir(s);
    arvore.steps(18);  // 0.3 s: half way
    ASSERT_TRUE(h.get());
    EXPECT_NEAR(h->modulate.a, 0.5f, 0.03f);
    // 37 steps in all, one more than the 36 of the default 0.6 s.
    arvore.steps(19);
    EXPECT_EQ(h.get(), nullptr);
    // The child is freed along with its parent.
    EXPECT_EQ(arvore.root()->find_descendant("Filho"), nullptr);
    // A node already half transparent fades from there; a shorter time.
    auto* t = arvore.root()->add_child(Arte::sprite_centro("arte/objetos/checkpoint_apagado.png"));
    t->modulate.a = 0.5f;
    auto ht = t->handle<motor::Sprite>();
    Arte::sumir(t, 0.2);
    arvore.steps(6);
    ASSERT_TRUE(ht.get());
    // 6 steps are 0.1 s, half of the 0.2 s asked for, so the alpha has gone from 0.5 to 0.25. A
    // fade that began from 1 would be at 0.5 here.
    EXPECT_NEAR(ht->modulate.a, 0.25f, 0.03f);
    arvore.steps(7);
    EXPECT_EQ(ht.get(), nullptr);
    // Null is accepted and does nothing.
    Arte::sumir(nullptr);
}

}  // namespace
