// Breakable rocks and iron walls with the real player: what breaks them,
// what does not, and that she passes at once while the picture fades.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace {

using motor::Vec2;
using vezo_teste::CHAO_Y;
using vezo_teste::TILE;
using Agua = Vezo::Agua;

// The cell on the floor row's top, like a `D` on the walking row.
constexpr int COLUNA = 20;
const Vec2 CENTRO_ROCHA{COLUNA * TILE + 8.0, CHAO_Y - 8.0};
// A `z` there: the cell centre moved 24 px up.
const Vec2 CENTRO_PAREDE{COLUNA * TILE + 8.0, CHAO_Y - 8.0 - RochaQuebravel::ELEVACAO_PAREDE};
const double FACE_ESQ = COLUNA * TILE;  // the solid's left face

class RochaTeste : public vezo_teste::VezoTeste {
protected:
    RochaQuebravel* por(std::unique_ptr<RochaQuebravel> r, Vec2 pos) {
        r->position = pos;
        peca = r.get();
        h = peca;
        tree->current_scene()->add_child(std::move(r));
        return peca;
    }
    motor::CollisionShape* forma() { return dynamic_cast<motor::CollisionShape*>(peca->find_child("Forma")); }
    motor::Node2D* visual() { return dynamic_cast<motor::Node2D*>(peca->find_child("Visual")); }
    // Walks (or runs) right until she is past `x` or `max` steps went by.
    bool passar(double x, bool correr, int max = 240) {
        apertar("mover_direita");
        if (correr) apertar("correr");
        const int n = ate([&] { return vezo->position.x > x; }, max);
        soltar("mover_direita");
        soltar("correr");
        return n > 0;
    }

    RochaQuebravel* peca = nullptr;
    motor::Handle<RochaQuebravel> h;
};

TEST_F(RochaTeste, PecasComoOConstrutorAsMonta) {
    auto rocha = RochaQuebravel::criar_rocha();
    auto parede = RochaQuebravel::criar_parede_ferro();
    EXPECT_FALSE(rocha->exige_ferro);
    EXPECT_TRUE(parede->exige_ferro);
    struct Caso {
        RochaQuebravel* r;
        Vec2 solido, gatilho;
        const char* imagem;
    } casos[] = {{rocha.get(), {16, 16}, {16, 16}, "arte/objetos/rocha.png"},
                 {parede.get(), {16, 64}, {25.6, 64}, "arte/objetos/parede_ferro.png"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imagem);
        EXPECT_EQ(c.r->collision_layer, 1u);
        EXPECT_EQ(c.r->collision_mask, 1u);
        auto* f = dynamic_cast<motor::CollisionShape*>(c.r->find_child("Forma"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->shape.size, c.solido);
        EXPECT_EQ(f->position, Vec2{});
        auto* v = dynamic_cast<motor::Sprite*>(c.r->find_child("Visual"));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->centered);
        EXPECT_EQ(v->texture->width(), int(c.solido.x)) << "the picture covers the solid";
        EXPECT_EQ(v->texture->height(), int(c.solido.y));
        auto* g = dynamic_cast<motor::Area*>(c.r->find_child("Gatilho"));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->collision_layer, 0u);
        EXPECT_EQ(g->collision_mask, 2u);
        ASSERT_EQ(g->children().size(), 1u);
        auto* fg = dynamic_cast<motor::CollisionShape*>(g->children()[0].get());
        ASSERT_NE(fg, nullptr);
        EXPECT_EQ(fg->shape.size, c.gatilho);
        EXPECT_EQ(fg->position, Vec2{});
    }
}

// The iron wall's rule at the moment she enters the band, with her body held
// still by the test (her own movement paused) so the speed is exact.
TEST_F(RochaTeste, ParedeDeFerroPelaAguaEPelaVelocidade) {
    chao();
    struct Caso {
        Agua agua;
        double vx;
        bool montada;
        bool quebra;
    } casos[] = {
        {Agua::FERRUGINOSA, 100.0, false, true},   {Agua::FERRUGINOSA, 99.9, false, false},
        {Agua::FERRUGINOSA, -100.0, false, true},  {Agua::FERRUGINOSA, 170.0, false, true},
        {Agua::SULFUROSA, 170.0, false, false},    {Agua::GASOSA, 170.0, false, false},
        {Agua::NENHUMA, 170.0, true, false},       {Agua::FERRUGINOSA, 0.0, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(Vezo::nome_agua(c.agua)) + " " + std::to_string(c.vx) +
                     (c.montada ? " riding" : ""));
        por(RochaQuebravel::criar_parede_ferro(), CENTRO_PAREDE);
        por_vezo({FACE_ESQ - 40, CHAO_Y});
        passo();
        vezo->process_mode = motor::ProcessMode::Disabled;
        vezo->agua = c.agua;
        vezo->montando_antonia = c.montada;
        vezo->velocity = {c.vx, 0};
        // Her right side 2 px into the band (6 px radius).
        vezo->position = {FACE_ESQ - 4.8 + 2 - 6, CHAO_Y};
        passo();
        EXPECT_EQ(peca->quebrando(), c.quebra);
        EXPECT_EQ(forma()->is_disabled(), c.quebra);
        passos(20);
        EXPECT_EQ(!h, c.quebra) << "a broken wall is gone after its fade";
        if (h) h->queue_free();
        vezo->queue_free();
        passo();
    }
}

TEST_F(RochaTeste, SoAVezoQuebra) {
    chao();
    por(RochaQuebravel::criar_rocha(), CENTRO_ROCHA);
    // Another body on the player's layer pressed against the rock.
    struct Outro : motor::CharacterBody {
        Outro() {
            collision_layer = 2;
            add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({10, 10})));
        }
    };
    auto* outro = tree->current_scene()->add_child(std::make_unique<Outro>());
    outro->position = CENTRO_ROCHA;
    passos(3);
    EXPECT_FALSE(peca->quebrando());
}

TEST_F(RochaTeste, ARochaCedeAQuemMontaAAntonia) {
    chao();
    por(RochaQuebravel::criar_rocha(), CENTRO_ROCHA);
    vezo_no_chao(FACE_ESQ - 60);
    vezo->montando_antonia = true;
    ASSERT_TRUE(passar(FACE_ESQ + 24, false)) << "riding, she runs through the rock";
    EXPECT_TRUE(!h || h->quebrando());
}

TEST_F(RochaTeste, ARochaParaQuemNaoMonta) {
    chao();
    por(RochaQuebravel::criar_rocha(), CENTRO_ROCHA);
    vezo_no_chao(FACE_ESQ - 60);
    vezo->encher(Agua::FERRUGINOSA);
    EXPECT_FALSE(passar(FACE_ESQ + 24, true, 120)) << "iron water at full speed does not break a rock";
    EXPECT_FALSE(peca->quebrando());
    EXPECT_LE(vezo->position.x + Vezo::RAIO_CAPSULA, FACE_ESQ + 0.01) << "stopped at the rock's face";
}

TEST_F(RochaTeste, AndandoComAguaDeFerroAtravessaEAFiguraSomeDepois) {
    chao();
    por(RochaQuebravel::criar_parede_ferro(), CENTRO_PAREDE);
    vezo_no_chao(FACE_ESQ - 80);
    vezo->encher(Agua::FERRUGINOSA);
    apertar("mover_direita");
    const int ate_quebrar = ate([&] { return peca->quebrando(); }, 120);
    ASSERT_GT(ate_quebrar, 0);
    // Tested in the band, before her body reaches the solid face.
    EXPECT_LT(vezo->position.x + Vezo::RAIO_CAPSULA, FACE_ESQ);
    EXPECT_GE(vezo->position.x + Vezo::RAIO_CAPSULA, FACE_ESQ - 4.8 - 3.0);
    const double vx = vezo->velocity.x;
    EXPECT_GE(vx, RochaQuebravel::VELOCIDADE_ARIETE);
    // She goes on at once, into where the solid was, without losing speed.
    const int ate_entrar = ate([&] { return vezo->position.x + Vezo::RAIO_CAPSULA > FACE_ESQ + 2; }, 6);
    ASSERT_GT(ate_entrar, 0);
    EXPECT_GE(vezo->velocity.x, vx - 1e-9);
    ASSERT_TRUE(h) << "still fading";
    EXPECT_GT(visual()->modulate.a, 0.0f);
    EXPECT_LT(visual()->modulate.a, 1.0f);
    passos(10 - ate_entrar);
    ASSERT_TRUE(h) << "the fade lasts 0.2 s";
    passos(3);
    EXPECT_FALSE(h) << "removed after 0.2 s";
    EXPECT_TRUE(passar(FACE_ESQ + 16 + 6, false, 30));
}

TEST_F(RochaTeste, DevagarParaEVoltaParaTentarDeNovo) {
    chao();
    por(RochaQuebravel::criar_parede_ferro(), CENTRO_PAREDE);
    // Starting from rest just outside the band: too slow when she enters it.
    vezo_no_chao(FACE_ESQ - 4.8 - 6 - 1);
    vezo->encher(Agua::FERRUGINOSA);
    EXPECT_FALSE(passar(FACE_ESQ, false, 60));
    EXPECT_FALSE(peca->quebrando());
    EXPECT_LE(vezo->position.x + Vezo::RAIO_CAPSULA, FACE_ESQ + 0.01);
    // Pushing on inside the band tests nothing again.
    EXPECT_FALSE(passar(FACE_ESQ, true, 60));
    EXPECT_FALSE(peca->quebrando());
    // Back out of the band, a run-up, and it breaks.
    apertar("mover_esquerda");
    ate([&] { return vezo->position.x < FACE_ESQ - 60; }, 120);
    soltar("mover_esquerda");
    passos(30);
    EXPECT_TRUE(passar(FACE_ESQ + 24, true));
    EXPECT_TRUE(!h || h->quebrando());
}

}  // namespace
