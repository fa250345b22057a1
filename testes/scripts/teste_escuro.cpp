// Dark zones and the lantern battery with the real player: the veil while
// she is inside, the drain, the light shrinking on an empty battery, the
// light following her on screen, and the battery pickup.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/renderer.hpp"
#include "scripts/itens/escuro_zona.hpp"
#include "scripts/itens/pilha_lanterna.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace {

using motor::Vec2;
using vezo_teste::CHAO_Y;

// An `e` on the walking row: its rectangle spans x 64..704, y -40..216 here.
const Vec2 CELULA_E{72.0, CHAO_Y - 8.0};
// Lies between the zone's side edges at 64 and 704, so standing here counts as inside.
const Vec2 DENTRO{200.0, CHAO_Y};
// 196 px past the right edge at 704, so no part of the player's body still touches the zone.
const Vec2 FORA{900.0, CHAO_Y};
constexpr double QUADRO = 1.0 / 60.0;

class EscuroTeste : public vezo_teste::VezoTeste {
protected:
    EscuroZona* zona() {
        // Created on first use, followed by one step so the zone is running before a check reads
        // it. Put the player in place and set the charge before the first call, because that step
        // already counts.
        if (!_zona) {
            _zona = tree->current_scene()->add_child(EscuroZona::criar(CELULA_E));
            passo();
        }
        return _zona;
    }
    // Places her once and then runs n steps; she isn't held there in between. Clearing the
    // velocity keeps a fall from an earlier placement from carrying her off.
    void levar(Vec2 pes, int n = 1) {
        vezo->position = pes;
        vezo->velocity = {};
        passos(n);
    }
    motor::CanvasLayer* camada_do_veu() {
        motor::CanvasLayer* achada = nullptr;
        zona()->visit([&](motor::Node* n) {
            // A layer queued for deletion can still hang in the tree for the rest of the frame, so
            // it is left out along with hidden ones. A null result therefore means no veil on
            // screen, even if a node remains.
            if (auto* c = dynamic_cast<motor::CanvasLayer*>(n); c && !n->is_queued_for_deletion() && c->visible)
                achada = c;
        });
        return achada;
    }

    // Not owned: the scene holds the zone after add_child.
    EscuroZona* _zona = nullptr;
};

TEST_F(EscuroTeste, ORetanguloVaiDaBordaEsquerdaQuarentaCelulasADireita) {
    // Held outside the tree, so the shape must be complete from criar alone, before any step.
    auto z = EscuroZona::criar(CELULA_E);
    EXPECT_EQ(z->position, CELULA_E);
    auto* f = dynamic_cast<motor::CollisionShape*>(z->find_child("Forma"));
    ASSERT_NE(f, nullptr);
    // 40 cells of 16 px wide and 16 cells high. From a cell centre at x 72 the left edge falls at
    // 72 - 8 = 64 and the right one at 64 + 640 = 704.
    EXPECT_EQ(f->shape.size, (Vec2{640, 256}));
    // Left edge = the cell's left edge; top 192 above, bottom 64 below the centre.
    EXPECT_DOUBLE_EQ(f->position.x - 320, -8.0);
    // The shape's centre sits 64 above the cell's centre, and half the height is 128: -64 - 128 =
    // -192 and -64 + 128 = 64.
    EXPECT_DOUBLE_EQ(f->position.y - 128, -192.0);
    EXPECT_DOUBLE_EQ(f->position.y + 128, 64.0);
}

TEST_F(EscuroTeste, VeuSoEnquantoElaEstaDentroEDrenaSoEntao) {
    chao();
    por_vezo(FORA);
    zona();
    passos(2);
    // On no layer itself, the zone just looks for bodies on layer 2, the player's.
    EXPECT_EQ(zona()->collision_layer, 0u);
    EXPECT_EQ(zona()->collision_mask, 2u);
    EXPECT_EQ(camada_do_veu(), nullptr);
    EXPECT_DOUBLE_EQ(jogo->bateria_lanterna, Jogo::BATERIA_MAX);

    levar(DENTRO);
    EXPECT_TRUE(zona()->dentro());
    motor::CanvasLayer* c = camada_do_veu();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->layer, 20);
    ASSERT_NE(zona()->veu(), nullptr);
    EXPECT_DOUBLE_EQ(zona()->veu()->radius, 0.22);
    EXPECT_DOUBLE_EQ(zona()->veu()->darkness, 0.85);
    EXPECT_FALSE(tree->paused) << "the dark pauses nothing";

    // Placing her on the same spot again is no new entry. 60 frames at 0.25 of charge per second
    // take 0.25.
    levar(DENTRO, 59);  // one second inside, counting the entry frame
    EXPECT_NEAR(jogo->bateria_lanterna, Jogo::BATERIA_MAX - 0.25, 1e-9);

    levar(FORA);
    EXPECT_FALSE(zona()->dentro());
    EXPECT_EQ(camada_do_veu(), nullptr) << "gone in the frame she leaves";
    EXPECT_EQ(zona()->veu(), nullptr);
    // Read after the frame in which she leaves, so the comparison covers frames spent wholly
    // outside.
    const double depois = jogo->bateria_lanterna;
    passos(60);
    EXPECT_DOUBLE_EQ(jogo->bateria_lanterna, depois) << "no drain outside";
}

TEST_F(EscuroTeste, ComPoucaCargaALuzDuraEDepoisEncolhe) {
    chao();
    // At 0.25 per second this lasts 0.1 / 0.25 = 0.4 s, about 24 frames; the 40 frames of the loop
    // leave room for the shrinking too.
    jogo->bateria_lanterna = 0.1;
    por_vezo(FORA);
    zona();
    levar(DENTRO);
    // Holds the first frame found without charge; -1 means the light has not gone out yet.
    int apagou = -1;
    for (int f = 1; f <= 40; ++f) {
        const bool acesa = jogo->bateria_lanterna > 0.0;
        if (acesa) {
            EXPECT_DOUBLE_EQ(zona()->veu()->radius, 0.22) << "frame " << f;
            EXPECT_DOUBLE_EQ(zona()->veu()->darkness, 0.85) << "frame " << f;
        } else if (apagou < 0) {
            // The darkness jumps to 0.98 at once while the radius slides by 1/60 / 0.4, about
            // 0.042 a frame, so this first dark frame shows about 0.178.
            apagou = f;
            // The same frame as the charge reaches 0.
            EXPECT_DOUBLE_EQ(zona()->veu()->darkness, 0.98);
            EXPECT_NEAR(zona()->veu()->radius, 0.22 - QUADRO / 0.4, 1e-9);
        }
        levar(DENTRO);
    }
    ASSERT_GT(apagou, 0);
    // Accepts frames 22 to 26, since the repeated subtraction may cross zero a frame early or
    // late.
    EXPECT_NEAR(apagou * QUADRO, 0.4, 2.5 * QUADRO) << "0.1 of charge lasts 0.4 s";
    // From 0.22 to 0.03 is 0.19, or 4.6 frames of shrinking, so the fifth frame would overshoot
    // and is held at the minimum.
    EXPECT_DOUBLE_EQ(zona()->veu()->radius, 0.03) << "down to the glimmer";
    EXPECT_DOUBLE_EQ(jogo->bateria_lanterna, 0.0);
}

TEST_F(EscuroTeste, EntrarDeNovoComecaDoRaioQueFicou) {
    chao();
    jogo->bateria_lanterna = 0.0;
    por_vezo(FORA);
    zona();
    // An empty battery shrinks the light from the entry frame on: 0.22 - 2 x 0.0417 is about
    // 0.137.
    levar(DENTRO, 2);  // two frames shrinking
    const double ficou = zona()->raio();
    EXPECT_NEAR(ficou, 0.22 - 2 * QUADRO / 0.4, 1e-9);
    levar(FORA, 10);
    // Asked of the zone and not of the veil, which is gone while she is outside; the radius
    // neither shrinks nor recovers there.
    EXPECT_DOUBLE_EQ(zona()->raio(), ficou);
    jogo->recarregar_lanterna(5.0);
    levar(DENTRO);
    // One frame's growth, from about 0.137 to 0.178, not a jump back to 0.22. The darkness, in
    // contrast, returns to 0.85 at once.
    EXPECT_NEAR(zona()->veu()->radius, ficou + QUADRO / 0.4, 1e-9) << "growing back from where it was";
    EXPECT_DOUBLE_EQ(zona()->veu()->darkness, 0.85);
}

TEST_F(EscuroTeste, ALuzSegueAVezoNaTela) {
    chao(0, 60);
    por_vezo(FORA);
    zona();
    // Without a camera the screen is the world's top-left corner. Her own
    // movement is paused so she stays where she is put.
    levar({120.0, 135.0});
    vezo->process_mode = motor::ProcessMode::Disabled;
    levar({120.0, 135.0});
    // The centre is a fraction of the 480 x 270 screen: 120 / 480 = 0.25 and 135 / 270 = 0.5.
    EXPECT_NEAR(zona()->veu()->center.x, 0.25, 1e-9);
    EXPECT_NEAR(zona()->veu()->center.y, 0.5, 1e-9);
    levar({360.0, 67.5});
    EXPECT_NEAR(zona()->veu()->center.x, 0.75, 1e-9);
    EXPECT_NEAR(zona()->veu()->center.y, 0.25, 1e-9);
    // A camera following her: she stays in the middle of the screen while
    // both move through the world.
    vezo->process_mode = motor::ProcessMode::Inherit;
    auto* cam = vezo->add_child(std::make_unique<motor::Camera>("Camera"));
    cam->make_current();
    for (double x : {300.0, 520.0}) {
        levar({x, CHAO_Y}, 2);
        // One screen pixel of tolerance on each axis.
        EXPECT_NEAR(zona()->veu()->center.x, 0.5, 1.0 / 480) << x;
        EXPECT_NEAR(zona()->veu()->center.y, 0.5, 1.0 / 270) << x;
    }
}

TEST_F(EscuroTeste, AEscuridaoCobreATelaMenosEmVoltaDela) {
    auto r = motor::Renderer::offscreen();
    if (!r) GTEST_SKIP() << "no software renderer";
    // On a white background a pixel's red reads directly as the light let through: 1 - 0.85 = 0.15
    // under the full veil.
    r->clear_color = {1, 1, 1, 1};
    chao();
    por_vezo(FORA);
    zona();
    levar({240.0, 135.0});  // the middle of the screen
    r->render(*tree);
    EXPECT_GT(r->pixel(210, 100).r, 0.9f) << "lit around her";
    EXPECT_NEAR(r->pixel(20, 20).r, 0.15f, 0.03f) << "darkness 0.85 far away";
    levar(FORA);
    r->render(*tree);
    EXPECT_GT(r->pixel(20, 20).r, 0.9f) << "no veil outside the zone";
}

TEST_F(EscuroTeste, PilhaRecarregaAteODezESome) {
    chao();
    por_vezo(FORA);
    struct Caso {
        // Each battery adds 4, capped at 10: 8 + 4 gives 10, 3 + 4 gives 7.
        double antes, depois;
    } casos[] = {{8.0, 10.0}, {3.0, 7.0}, {0.0, 4.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        jogo->bateria_lanterna = c.antes;
        auto* p = tree->current_scene()->add_child(PilhaLanterna::criar({300, CHAO_Y - 8}));
        // The pickup frees the piece and leaves p dangling; the handle turns false instead, so it
        // can be asked afterwards.
        motor::Handle<PilhaLanterna> h = p;
        auto* vis = dynamic_cast<motor::AnimatedSprite*>(p->find_child("Visual"));
        ASSERT_NE(vis, nullptr);
        EXPECT_TRUE(vis->centered);
        EXPECT_EQ(vis->frames->get_frame_count("default"), 2);
        passo();
        EXPECT_EQ(p->collision_mask, 2u);
        EXPECT_DOUBLE_EQ(jogo->bateria_lanterna, c.antes);
        levar({300, CHAO_Y});
        EXPECT_DOUBLE_EQ(jogo->bateria_lanterna, c.depois);
        EXPECT_FALSE(h) << "picked up and gone";
        // She must be away before the next battery appears on the same spot, or the step before
        // the charge check would already pick it up.
        levar(FORA);
    }
}

}  // namespace
