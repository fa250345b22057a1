// Vezo: movement on small grids: jump, jump cut, jump buffer, coyote time,
// speeds, skid, crouch, low ceilings, one-hand mode and mirrored controls.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "cenas/relatorio_ensaio.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

using namespace vezo_teste;
using Estado = Vezo::Estado;

namespace {

class VezoMovimento : public VezoTeste {};

TEST_F(VezoMovimento, PecaMontada) {
    chao();
    vezo_no_chao();
    EXPECT_TRUE(vezo->is_in_group("vezo"));
    EXPECT_EQ(tree->first_node_in_group("vezo"), vezo);
    EXPECT_EQ(vezo->collision_layer, 2u);
    EXPECT_EQ(vezo->collision_mask, 1u);
    for (const char* filho : {"Sprite", "Forma", "Jato", "Teto"}) EXPECT_NE(vezo->find_child(filho), nullptr) << filho;
    auto* forma = vezo->get_child_as<motor::CollisionShape>("Forma");
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->shape.type, motor::Shape2D::Type::Capsule);
    EXPECT_DOUBLE_EQ(forma->shape.height, 34.0);
    EXPECT_DOUBLE_EQ(forma->shape.radius, 6.0);
    EXPECT_DOUBLE_EQ(forma->position.y, -17.0);
    // Her feet are her origin: she stands with them on the floor's top.
    EXPECT_NEAR(vezo->global_position().y, CHAO_Y, 1e-6);
    EXPECT_EQ(vezo->estado, Estado::IDLE);
}

TEST_F(VezoMovimento, PuloDoChaoSobeUns56px) {
    chao();
    vezo_no_chao();
    double y0 = vezo->position.y;
    apertar("pular");
    passo();
    EXPECT_DOUBLE_EQ(vezo->velocity.y, Vezo::JUMP_VEL);
    EXPECT_EQ(vezo->estado, Estado::JUMP);
    double topo = vezo->position.y;
    int n = ate([&] {
        topo = std::min(topo, vezo->position.y);
        return vezo->is_on_floor();
    });
    ASSERT_GT(n, 0);
    EXPECT_NEAR(y0 - topo, 56.0, 3.0);
    EXPECT_EQ(vezo->estado, Estado::LAND);
}

TEST_F(VezoMovimento, SoltarPularNaSubidaCortaAVelocidade) {
    chao();
    vezo_no_chao();
    // Pressed and released between two steps: the jump sets -320 and the
    // release cuts it in the same step.
    apertar("pular");
    soltar("pular");
    passo();
    EXPECT_DOUBLE_EQ(vezo->velocity.y, -144.0);
    // A release while falling changes nothing.
    ate([&] { return vezo->velocity.y > 0; });
    double vy = vezo->velocity.y;
    apertar("pular");
    passo();
    soltar("pular");
    passo();
    EXPECT_NEAR(vezo->velocity.y, vy + 2 * Vezo::GRAVITY_DOWN * PASSO, 1e-9);
}

// A press of "pular" k steps before the first step on the floor.
struct CasoBuffer {
    int passos_antes;
    bool pula;
};
void PrintTo(const CasoBuffer& c, std::ostream* os) { *os << c.passos_antes << " passos antes"; }
class VezoBufferPulo : public VezoTeste, public testing::WithParamInterface<CasoBuffer> {};

TEST_P(VezoBufferPulo, PressionarAntesDeTocarOChao) {
    const CasoBuffer c = GetParam();
    chao();
    // A dry run finds the step on which she touches the floor.
    por_vezo({100.0, CHAO_Y - 60.0});
    int toque = ate([&] { return vezo->is_on_floor(); });
    ASSERT_GT(toque, c.passos_antes);
    // The first step that starts on the floor is the one after the touch.
    int primeiro_no_chao = toque + 1;
    vezo->queue_free();
    passo();
    por_vezo({100.0, CHAO_Y - 60.0});
    for (int i = 1; i < primeiro_no_chao - c.passos_antes; ++i) passo();
    apertar("pular");
    for (int i = 0; i < c.passos_antes; ++i) {
        passo();
        EXPECT_NE(vezo->estado, Estado::JUMP);
    }
    ASSERT_TRUE(vezo->is_on_floor());
    passo();
    double antes = c.passos_antes * PASSO;
    EXPECT_EQ(c.pula, antes <= Vezo::JUMP_BUFFER);
    if (c.pula) {
        EXPECT_DOUBLE_EQ(vezo->velocity.y, Vezo::JUMP_VEL) << antes << " s";
        EXPECT_EQ(vezo->estado, Estado::JUMP);
    } else {
        EXPECT_TRUE(vezo->is_on_floor()) << antes << " s";
        EXPECT_NE(vezo->estado, Estado::JUMP);
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, VezoBufferPulo,
                         testing::Values(CasoBuffer{1, true},    // 0.017 s
                                         CasoBuffer{7, true},    // 0.117 s, the last step within 0.13 s
                                         CasoBuffer{8, false},   // 0.133 s
                                         CasoBuffer{9, false}));  // 0.15 s

// A press n steps after the step that carried her off the ledge.
struct CasoCoyote {
    int passos_depois;
    bool pula;
};
void PrintTo(const CasoCoyote& c, std::ostream* os) { *os << c.passos_depois << " passos depois"; }
class VezoCoyote : public VezoTeste, public testing::WithParamInterface<CasoCoyote> {};

TEST_P(VezoCoyote, PularDepoisDeSairDaBorda) {
    const CasoCoyote c = GetParam();
    chao(0, 8);  // the ledge ends at x = 144
    vezo_no_chao(120.0);
    apertar("mover_direita");
    int saiu = ate([&] { return !vezo->is_on_floor(); });
    ASSERT_GT(saiu, 0);
    for (int i = 1; i < c.passos_depois; ++i) passo();
    apertar("pular");
    passo();
    if (c.pula) {
        EXPECT_DOUBLE_EQ(vezo->velocity.y, Vezo::JUMP_VEL) << c.passos_depois * PASSO << " s";
        EXPECT_EQ(vezo->estado, Estado::JUMP);
    } else {
        EXPECT_GT(vezo->velocity.y, 0.0) << c.passos_depois * PASSO << " s";
        EXPECT_EQ(vezo->estado, Estado::FALL);
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, VezoCoyote,
                         testing::Values(CasoCoyote{1, true}, CasoCoyote{6, true},  // 0.1 s
                                         CasoCoyote{7, false},                       // 0.117 s
                                         CasoCoyote{8, false}));                     // 0.133 s

// Horizontal speed from rest or from a given speed, on the floor or in the air.
struct CasoVelocidade {
    const char* nome;
    bool no_ar;
    double vx0;
    bool direita, correr;
    double depois_de_um_passo;
    double final;
};
void PrintTo(const CasoVelocidade& c, std::ostream* os) { *os << c.nome; }
class VezoVelocidade : public VezoTeste, public testing::WithParamInterface<CasoVelocidade> {};

TEST_P(VezoVelocidade, AlvoEAceleracao) {
    const CasoVelocidade c = GetParam();
    if (c.no_ar) {
        por_vezo({100.0, 0.0});  // nothing below: she falls for long enough
        passo();
    } else {
        chao(0, 200);
        vezo_no_chao(40.0);
    }
    vezo->velocity.x = c.vx0;
    if (c.direita) apertar("mover_direita");
    if (c.correr) apertar("correr");
    passo();
    EXPECT_NEAR(vezo->velocity.x, c.depois_de_um_passo, 1e-9) << c.nome;
    passos(40);
    EXPECT_NEAR(vezo->velocity.x, c.final, 1e-9) << c.nome;
    EXPECT_EQ(vezo->is_on_floor(), !c.no_ar) << c.nome;
}
INSTANTIATE_TEST_SUITE_P(
    Casos, VezoVelocidade,
    testing::Values(CasoVelocidade{"andar", false, 0, true, false, 1100.0 / 60, 114.0},
                    CasoVelocidade{"correr", false, 0, true, true, 1100.0 / 60, 170.0},
                    CasoVelocidade{"frear_no_chao", false, 170, false, false, 170 - 1400.0 / 60, 0.0},
                    CasoVelocidade{"andar_no_ar", true, 0, true, false, 700.0 / 60, 114.0},
                    CasoVelocidade{"correr_no_ar", true, 0, true, true, 700.0 / 60, 170.0},
                    CasoVelocidade{"frear_no_ar", true, 170, false, false, 170 - 1400.0 / 60, 0.0}),
    [](const testing::TestParamInfo<CasoVelocidade>& i) { return std::string(i.param.nome); });

TEST_F(VezoMovimento, EstadosPorVelocidadeEMontaria) {
    chao(0, 200);
    vezo_no_chao(40.0);
    apertar("mover_direita");
    passo();
    EXPECT_EQ(vezo->estado, Estado::WALK);
    passos(30);
    EXPECT_EQ(vezo->estado, Estado::WALK);  // 114 px/s
    apertar("correr");
    passos(30);
    EXPECT_EQ(vezo->estado, Estado::RUN);  // 170 px/s
    soltar("correr");
    // Riding the mount at a walk is 159.6 px/s: state RUN, by speed.
    vezo->montando_antonia = true;
    passos(30);
    EXPECT_NEAR(vezo->velocity.x, 159.6, 1e-9);
    EXPECT_EQ(vezo->estado, Estado::RUN);
    vezo->montando_antonia = false;
    soltar("mover_direita");
    passos(30);
    EXPECT_EQ(vezo->estado, Estado::IDLE);
    // pode_correr false: the run action has no effect.
    vezo->pode_correr = false;
    apertar("mover_direita");
    apertar("correr");
    passos(30);
    EXPECT_NEAR(vezo->velocity.x, Vezo::WALK_SPEED, 1e-9);
}

TEST_F(VezoMovimento, DerrapaAoInverterAcimaDe68) {
    chao(0, 200);
    vezo_no_chao(40.0);
    apertar("mover_direita");
    apertar("correr");
    passos(40);
    ASSERT_NEAR(vezo->velocity.x, 170.0, 1e-9);
    soltar("mover_direita");
    apertar("mover_esquerda");
    int derrapando = 0;
    for (int i = 0; i < 40; ++i) {
        passo();
        double v = vezo->velocity.x;
        bool deve = v > 68.4;
        EXPECT_EQ(vezo->estado == Estado::SKID, deve) << "passo " << i << " v " << v;
        derrapando += deve ? 1 : 0;
    }
    EXPECT_GT(derrapando, 3);
    EXPECT_EQ(vezo->direcao, -1);
    EXPECT_LT(vezo->velocity.x, 0.0);
    EXPECT_EQ(vezo->estado, Estado::RUN);
}

TEST_F(VezoMovimento, AgacharFreiaEMantemADirecao) {
    chao(0, 200);
    vezo_no_chao(300.0);
    apertar("mover_esquerda");
    passos(30);
    ASSERT_EQ(vezo->direcao, -1);
    soltar("mover_esquerda");
    apertar("mover_direita");
    apertar("agachar");
    double v = vezo->velocity.x;
    passo();
    EXPECT_NEAR(vezo->velocity.x, v + 1400.0 / 60, 1e-9);
    EXPECT_EQ(vezo->estado, Estado::CROUCH);
    EXPECT_TRUE(vezo->agachada());
    auto* forma = vezo->get_child_as<motor::CollisionShape>("Forma");
    EXPECT_DOUBLE_EQ(forma->shape.height, 18.0);
    EXPECT_DOUBLE_EQ(forma->position.y, -9.0);
    passos(20);
    EXPECT_DOUBLE_EQ(vezo->velocity.x, 0.0);
    EXPECT_EQ(vezo->direcao, -1);  // holding right did not turn her
    soltar("agachar");
    soltar("mover_direita");
    passo();
    EXPECT_EQ(vezo->estado, Estado::IDLE);
    EXPECT_FALSE(vezo->agachada());
    EXPECT_DOUBLE_EQ(forma->shape.height, 34.0);
    EXPECT_DOUBLE_EQ(forma->position.y, -17.0);
}

TEST_F(VezoMovimento, AgacharNoArNaoFazNada) {
    por_vezo({100.0, 0.0});
    apertar("agachar");
    passos(5);
    EXPECT_EQ(vezo->estado, Estado::FALL);
    EXPECT_FALSE(vezo->agachada());
}

TEST_F(VezoMovimento, SobTetoBaixoFicaAgachada) {
    chao(0, 60);
    // A tunnel 32 px high (her standing capsule is 34) from x = 128 to 336.
    blocos(8, 20, LINHA_CHAO - 3);
    vezo_no_chao(40.0);
    apertar("mover_direita");
    apertar("correr");
    // Running at 170 px/s she slides under the tunnel's mouth crouching.
    ASSERT_GT(ate([&] { return vezo->position.x >= 117.0; }), 0);
    ASSERT_NEAR(vezo->velocity.x, 170.0, 1e-9);
    soltar("mover_direita");
    soltar("correr");
    apertar("agachar");
    ASSERT_GT(ate([&] { return vezo->velocity.x == 0.0; }), 0);
    ASSERT_GT(vezo->position.x + Vezo::RAIO_CAPSULA, 128.0);
    EXPECT_EQ(vezo->estado, Estado::CROUCH);
    // Letting go under the ceiling: still crouched, state IDLE.
    soltar("agachar");
    passo();
    EXPECT_EQ(vezo->estado, Estado::IDLE);
    EXPECT_TRUE(vezo->agachada());
    // Walking under it: crouched capsule, state WALK.
    apertar("mover_direita");
    passos(30);
    EXPECT_EQ(vezo->estado, Estado::WALK);
    EXPECT_TRUE(vezo->agachada());
    EXPECT_LT(vezo->position.x, 336.0);
    EXPECT_NEAR(vezo->global_position().y, CHAO_Y, 1e-6);
    // Out in the open she stands up.
    ASSERT_GT(ate([&] { return !vezo->agachada(); }), 0);
    EXPECT_GT(vezo->position.x - Vezo::RAIO_CAPSULA, 336.0 - 1.0);
    EXPECT_NEAR(vezo->global_position().y, CHAO_Y, 1e-6);
}

TEST_F(VezoMovimento, ModoUmaMaoCorreParaADireita) {
    chao(0, 200);
    jogo->modo_uma_mao = true;
    vezo_no_chao(40.0);
    double x0 = vezo->position.x;
    passos(30);
    EXPECT_EQ(vezo->direcao, 1);
    EXPECT_NEAR(vezo->velocity.x, Vezo::WALK_SPEED, 1e-9);
    EXPECT_GT(vezo->position.x, x0 + 40.0);
    // The arrows do not turn her.
    apertar("mover_esquerda");
    passos(10);
    EXPECT_EQ(vezo->direcao, 1);
    EXPECT_GT(vezo->velocity.x, 0.0);
}

TEST_F(VezoMovimento, ControlesEspelhados) {
    chao(0, 200);
    jogo->espelhado = true;
    vezo_no_chao(300.0);
    apertar("mover_direita");
    passos(20);
    EXPECT_EQ(vezo->direcao, -1);
    EXPECT_LT(vezo->velocity.x, 0.0);
    EXPECT_LT(vezo->position.x, 300.0);
    // An analogue half press is half the target.
    soltar("mover_direita");
    entrada().action_press("mover_esquerda", 0.5);
    passos(30);
    EXPECT_NEAR(vezo->velocity.x, 0.5 * Vezo::WALK_SPEED, 1e-9);
}

TEST_F(VezoMovimento, NaTravaDeDanoNaoPulaENemSeGoverna) {
    chao(0, 200);
    vezo_no_chao(300.0);
    vezo->levar_dano({310.0, CHAO_Y});
    ASSERT_EQ(vezo->estado, Estado::HURT);
    apertar("pular");
    apertar("mover_direita");
    passo();
    // Flying on with the knockback: not steered, not a jump.
    EXPECT_DOUBLE_EQ(vezo->velocity.x, -120.0);
    EXPECT_EQ(vezo->estado, Estado::HURT);
    int n = ate([&] { return vezo->estado != Estado::HURT; });
    // 0.28 s in all (17 steps: the lock is counted before the step moves her).
    EXPECT_EQ(n + 1, static_cast<int>(std::ceil(Vezo::HURT_LOCK / PASSO)));
    EXPECT_NE(vezo->estado, Estado::HURT);
}

// A press of "pular" in the last 0.13 s of the hurt lock is kept like any
// other press: it jumps on the first step on the floor after the lock. Three
// small stages: hit in the air beside a one-tile step, so the knockback sets
// her on it just after the lock; hit on the floor short of such a step, so she
// is on it before the lock ends; hit on a flat floor, where the knockback keeps
// her in the air too long for the press to last.
enum class PalcoTrava { DEGRAU_NO_AR, DEGRAU_NO_CHAO, CHAO_PLANO };
struct CasoTravaPulo {
    const char* nome;
    PalcoTrava palco;
    int passo_aperto;  // the step, counted from the hit, in which "pular" is pressed
    bool pula;
};
void PrintTo(const CasoTravaPulo& c, std::ostream* os) { *os << c.nome; }
class VezoTravaPulo : public VezoTeste, public testing::WithParamInterface<CasoTravaPulo> {
protected:
    static constexpr int PASSOS_TRAVA = 17;   // 0.28 s: the 17th step after the hit is no longer HURT
    static constexpr double TOPO_DEGRAU = 144.0;

    // The stage, the player in her place and a hit from her left.
    void montar_e_acertar(PalcoTrava palco) {
        if (vezo) {
            vezo->queue_free();
            passo();
        }
        jogo->vidas = 3;
        chao(0, 40);
        motor::Vec2 pes{100.0, CHAO_Y};
        if (palco != PalcoTrava::CHAO_PLANO) {
            // the step: columns 10 on, its face at x = 160, its top at y = 144
            blocos(10, 40, LINHA_CHAO - 1);
            // in the air 8 px below its top (her right side 10 px from its face),
            // or on the floor 20 px short of it
            pes = palco == PalcoTrava::DEGRAU_NO_AR ? motor::Vec2{144.0, 152.0} : motor::Vec2{134.0, CHAO_Y};
        }
        por_vezo(pes);
        if (palco != PalcoTrava::DEGRAU_NO_AR) {
            passos(2);
            ASSERT_TRUE(vezo->is_on_floor());
        }
        vezo->levar_dano({pes.x - 10.0, pes.y});
        ASSERT_EQ(vezo->estado, Estado::HURT);
    }
};

TEST_P(VezoTravaPulo, PularNoFimDaTravaPulaAoTocarOChao) {
    const CasoTravaPulo c = GetParam();
    // A dry run without the press: the step on which the knockback sets her down.
    montar_e_acertar(c.palco);
    ASSERT_FALSE(HasFatalFailure());
    const int pouso = ate([&] { return vezo->is_on_floor(); }, 60);
    ASSERT_GT(pouso, 0);
    switch (c.palco) {
        case PalcoTrava::DEGRAU_NO_AR:
            EXPECT_GE(pouso, PASSOS_TRAVA) << "lands after the lock";
            EXPECT_DOUBLE_EQ(vezo->global_position().y, TOPO_DEGRAU);
            break;
        case PalcoTrava::DEGRAU_NO_CHAO:
            EXPECT_LT(pouso, PASSOS_TRAVA) << "lands inside the lock";
            EXPECT_DOUBLE_EQ(vezo->global_position().y, TOPO_DEGRAU);
            break;
        case PalcoTrava::CHAO_PLANO:
            EXPECT_GE(pouso, PASSOS_TRAVA);
            EXPECT_DOUBLE_EQ(vezo->global_position().y, CHAO_Y);
            break;
    }
    // The first step that may jump: the first one that starts on the floor,
    // and not before the lock is over.
    const int primeiro = std::max(pouso + 1, PASSOS_TRAVA);
    const double espera = (primeiro - c.passo_aperto) * PASSO;
    EXPECT_EQ(c.pula, espera <= 0.13) << espera << " s";

    montar_e_acertar(c.palco);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 1; i < c.passo_aperto; ++i) passo();
    apertar("pular");
    passo();
    ASSERT_EQ(vezo->estado, Estado::HURT) << "the press falls inside the lock";
    int pulo = -1;
    for (int i = c.passo_aperto + 1; i <= primeiro + 10 && pulo < 0; ++i) {
        passo();
        if (vezo->estado == Estado::JUMP) pulo = i;
    }
    if (c.pula) {
        EXPECT_EQ(pulo, primeiro) << espera << " s after the press";
        EXPECT_DOUBLE_EQ(vezo->velocity.y, -320.0);
    } else {
        EXPECT_EQ(pulo, -1) << "the press is forgotten " << espera << " s before the floor";
        EXPECT_TRUE(vezo->is_on_floor());
    }
}
INSTANTIATE_TEST_SUITE_P(
    Casos, VezoTravaPulo,
    testing::Values(
        // on the step 0.017 s and 0.117 s after the press; 0.133 s is too late
        CasoTravaPulo{"no_ar_aperto_no_ultimo_passo_da_trava", PalcoTrava::DEGRAU_NO_AR, 16, true},
        CasoTravaPulo{"no_ar_aperto_7_passos_antes_do_pouso", PalcoTrava::DEGRAU_NO_AR, 12, true},
        CasoTravaPulo{"no_ar_aperto_8_passos_antes_do_pouso", PalcoTrava::DEGRAU_NO_AR, 11, false},
        // already on the step: the jump comes with the end of the lock
        CasoTravaPulo{"no_degrau_aperto_no_ultimo_passo_da_trava", PalcoTrava::DEGRAU_NO_CHAO, 16, true},
        CasoTravaPulo{"no_degrau_aperto_7_passos_antes_do_fim", PalcoTrava::DEGRAU_NO_CHAO, 10, true},
        CasoTravaPulo{"no_degrau_aperto_8_passos_antes_do_fim", PalcoTrava::DEGRAU_NO_CHAO, 9, false},
        // flat floor: her first step on the floor comes 0.133 s after the press
        CasoTravaPulo{"chao_plano_aperto_no_ultimo_passo_da_trava", PalcoTrava::CHAO_PLANO, 16, false}));

TEST_F(VezoMovimento, RelatorioDoEnsaio) {
    chao(0, 200);
    EXPECT_FALSE(cenas::relatorio_ensaio(*tree).contains("vezo"));
    vezo_no_chao(100.0);
    vezo->encher(Vezo::Agua::GASOSA);
    apertar("mover_esquerda");
    passos(10);
    nlohmann::json r = cenas::relatorio_ensaio(*tree)["vezo"];
    EXPECT_DOUBLE_EQ(r["posicao"][0].get<double>(), vezo->global_position().x);
    EXPECT_DOUBLE_EQ(r["posicao"][1].get<double>(), CHAO_Y);
    EXPECT_DOUBLE_EQ(r["velocidade"][0].get<double>(), vezo->velocity.x);
    EXPECT_EQ(r["estado"], "WALK");
    EXPECT_EQ(r["direcao"], -1);
    EXPECT_EQ(r["agua"], "GASOSA");
    EXPECT_DOUBLE_EQ(r["tanque"].get<double>(), 8.0);
}

}  // namespace
