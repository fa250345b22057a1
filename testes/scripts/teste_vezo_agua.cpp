// Vezo: the tank, steam bursts, the gas glide, iron water, hits, pushes,
// falling out, death and the victory pose.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "testes/scripts/teste_vezo_palco.hpp"

using namespace vezo_teste;
using Agua = Vezo::Agua;
using Estado = Vezo::Estado;

namespace {

// The vertical speed a steam burst sets, px/s (upward).
constexpr double VAPOR = -419.0;

class VezoAgua : public VezoTeste {
protected:
    // Every signal of the player, in order.
    void escutar() {
        vezo->machucou.connect(nullptr, [this](int v) { eventos.push_back("machucou " + std::to_string(v)); });
        vezo->morreu.connect(nullptr, [this] { eventos.push_back("morreu"); });
    }
    std::vector<std::string> eventos;
};

TEST_F(VezoAgua, OrdemDosTipos) {
    EXPECT_EQ(static_cast<int>(Agua::NENHUMA), 0);
    EXPECT_EQ(static_cast<int>(Agua::FERRUGINOSA), 3);
    EXPECT_EQ(static_cast<int>(Agua::AMORES), 6);
    EXPECT_EQ(static_cast<int>(Estado::IDLE), 0);
    EXPECT_EQ(static_cast<int>(Estado::VAPOR), 7);
    EXPECT_EQ(static_cast<int>(Estado::VITORIA), 10);
}

TEST_F(VezoAgua, EncherEDrenar) {
    chao();
    vezo_no_chao();
    EXPECT_EQ(vezo->agua, Agua::NENHUMA);
    EXPECT_DOUBLE_EQ(vezo->tanque, 0.0);
    EXPECT_FALSE(vezo->drenar(0.7));
    EXPECT_DOUBLE_EQ(vezo->tanque, 0.0);
    vezo->encher(Agua::GASOSA);
    EXPECT_EQ(vezo->agua, Agua::GASOSA);
    EXPECT_DOUBLE_EQ(vezo->tanque, Vezo::TANQUE_MAX);
    // Filling replaces whatever was there.
    vezo->tanque = 1.0;
    vezo->encher(Agua::FERRUGINOSA);
    EXPECT_EQ(vezo->agua, Agua::FERRUGINOSA);
    EXPECT_DOUBLE_EQ(vezo->tanque, 8.0);
    EXPECT_TRUE(vezo->drenar(7.5));
    EXPECT_DOUBLE_EQ(vezo->tanque, 0.5);
    // Less left than asked: still true, the tank empties and the water goes.
    EXPECT_TRUE(vezo->drenar(0.7));
    EXPECT_DOUBLE_EQ(vezo->tanque, 0.0);
    EXPECT_EQ(vezo->agua, Agua::NENHUMA);
    EXPECT_FALSE(vezo->drenar(0.7));
}

// A steam burst from the floor with this much water.
struct CasoVapor {
    Agua agua;
    double tanque;
    bool sobe;
    double resta;
    Agua depois;
};
void PrintTo(const CasoVapor& c, std::ostream* os) { *os << Vezo::nome_agua(c.agua) << " " << c.tanque; }
class VezoVapor : public VezoAgua, public testing::WithParamInterface<CasoVapor> {};

TEST_P(VezoVapor, Estouro) {
    const CasoVapor c = GetParam();
    chao();
    vezo_no_chao();
    vezo->encher(c.agua);
    vezo->tanque = c.tanque;
    apertar("vapor");
    passo();
    EXPECT_DOUBLE_EQ(vezo->tanque, c.resta);
    EXPECT_EQ(vezo->agua, c.depois);
    if (c.sobe) {
        EXPECT_DOUBLE_EQ(vezo->velocity.y, VAPOR);
        EXPECT_EQ(vezo->estado, Estado::VAPOR);
    } else {
        EXPECT_TRUE(vezo->is_on_floor());
        EXPECT_NE(vezo->estado, Estado::VAPOR);
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, VezoVapor,
                         testing::Values(CasoVapor{Agua::SULFUROSA, 3.0, true, 1.0, Agua::SULFUROSA},
                                         CasoVapor{Agua::SULFUROSA, 2.0, true, 0.0, Agua::NENHUMA},
                                         CasoVapor{Agua::TERMAL, 8.0, true, 6.0, Agua::TERMAL},
                                         CasoVapor{Agua::SULFUROSA, 1.99, false, 1.99, Agua::SULFUROSA},
                                         // Water a gas shield left still pays.
                                         CasoVapor{Agua::NENHUMA, 8.0, true, 6.0, Agua::NENHUMA}));

// What a burst from the floor gains before it falls again: about 96 px (a
// jump gives 56), about 74 px with iron water's heavier body. The 60 Hz
// steps add about half a step's rise (3.5 px) to those figures of a smooth
// rise, within the quarter cell allowed.
struct CasoAltura {
    Agua agua;
    double altura;
};
void PrintTo(const CasoAltura& c, std::ostream* os) { *os << Vezo::nome_agua(c.agua); }
class VezoAlturaDoVapor : public VezoAgua, public testing::WithParamInterface<CasoAltura> {};

TEST_P(VezoAlturaDoVapor, UmVaporDoChaoSobeOQueDiz) {
    const CasoAltura c = GetParam();
    chao();
    vezo_no_chao();
    vezo->encher(c.agua);
    const double y0 = vezo->position.y;
    apertar("vapor");
    passo();
    soltar("vapor");
    double topo = vezo->position.y;
    for (int i = 0; i < 120 && vezo->velocity.y < 0; ++i) {
        passo();
        topo = std::min(topo, vezo->position.y);
    }
    EXPECT_NEAR(y0 - topo, c.altura, 4.0);
}
INSTANTIATE_TEST_SUITE_P(Casos, VezoAlturaDoVapor,
                         testing::Values(CasoAltura{Agua::SULFUROSA, 96.0}, CasoAltura{Agua::FERRUGINOSA, 74.0}));

TEST_F(VezoAgua, SegundoVaporSemAguaNaoFazNada) {
    chao();
    vezo_no_chao();
    vezo->encher(Agua::SULFUROSA);
    vezo->tanque = 3.0;
    apertar("vapor");
    passo();
    soltar("vapor");
    passos(5);
    ASSERT_DOUBLE_EQ(vezo->tanque, 1.0);
    double vy = vezo->velocity.y;
    apertar("vapor");
    passo();
    EXPECT_DOUBLE_EQ(vezo->tanque, 1.0);
    EXPECT_NEAR(vezo->velocity.y, vy + Vezo::GRAVITY_UP * PASSO, 1e-9);
}

TEST_F(VezoAgua, QuatroVaporesNoArComUmTanqueCheio) {
    por_vezo({100.0, 0.0});
    passos(3);
    vezo->encher(Agua::SULFUROSA);
    for (int i = 0; i < 4; ++i) {
        apertar("vapor");
        passo();
        soltar("vapor");
        EXPECT_DOUBLE_EQ(vezo->velocity.y, VAPOR) << i;
        passo();
    }
    EXPECT_EQ(vezo->agua, Agua::NENHUMA);
    // An empty tank pays for no fifth burst.
    apertar("vapor");
    passo();
    double vy = vezo->velocity.y;
    EXPECT_GT(vy, VAPOR);
}

TEST_F(VezoAgua, CorteDoPuloTambemCortaOVapor) {
    chao();
    vezo_no_chao();
    vezo->encher(Agua::SULFUROSA);
    apertar("pular");
    passo();
    apertar("vapor");
    soltar("pular");
    passo();
    // The cut comes before the burst in the same step: the burst is whole...
    EXPECT_DOUBLE_EQ(vezo->velocity.y, VAPOR);
    soltar("vapor");
    apertar("pular");
    passo();
    double vy = vezo->velocity.y;
    soltar("pular");
    passo();
    // ...and a later release cuts its rise.
    EXPECT_NEAR(vezo->velocity.y, (vy + Vezo::GRAVITY_UP * PASSO) * Vezo::JUMP_CUT, 1e-9);
}

TEST_F(VezoAgua, PlanarComGasLimitaAQuedaEGasta) {
    por_vezo({100.0, 0.0});
    passo();
    vezo->encher(Agua::GASOSA);
    vezo->velocity.y = 300.0;
    apertar("pular");
    passo();
    // A faster fall is cut to 70 px/s at once.
    EXPECT_DOUBLE_EQ(vezo->velocity.y, 70.0);
    vezo->velocity.y = 10.0;
    passo();
    EXPECT_NEAR(vezo->velocity.y, 10.0 + 1400.0 * 0.25 * PASSO, 1e-9);
    double t0 = vezo->tanque;
    passos(60);
    EXPECT_NEAR(t0 - vezo->tanque, 1.2, 1e-9);
    EXPECT_LE(vezo->velocity.y, 70.0);
    EXPECT_EQ(vezo->agua, Agua::GASOSA);
    // Let go: a normal fall.
    soltar("pular");
    passo();
    EXPECT_NEAR(vezo->velocity.y, 70.0 + Vezo::GRAVITY_DOWN * PASSO, 1e-9);
    // The tank runs dry in the glide: the water goes, and she falls normally.
    apertar("pular");
    vezo->tanque = 0.01;
    passo();
    EXPECT_DOUBLE_EQ(vezo->tanque, 0.0);
    EXPECT_EQ(vezo->agua, Agua::NENHUMA);
    double vy = vezo->velocity.y;
    passo();
    EXPECT_NEAR(vezo->velocity.y, std::min(vy + Vezo::GRAVITY_DOWN * PASSO, Vezo::MAX_FALL), 1e-9);
}

TEST_F(VezoAgua, SemGasNaoPlana) {
    por_vezo({100.0, 0.0});
    passo();
    vezo->encher(Agua::SULFUROSA);
    vezo->velocity.y = 300.0;
    apertar("pular");
    passo();
    EXPECT_NEAR(vezo->velocity.y, 300.0 + Vezo::GRAVITY_DOWN * PASSO, 1e-9);
    EXPECT_DOUBLE_EQ(vezo->tanque, 8.0);
}

// One step of gravity in the air.
struct CasoGravidade {
    Agua agua;
    double vy0;
    double g;
};
void PrintTo(const CasoGravidade& c, std::ostream* os) { *os << Vezo::nome_agua(c.agua) << " vy " << c.vy0; }
class VezoGravidade : public VezoAgua, public testing::WithParamInterface<CasoGravidade> {};

TEST_P(VezoGravidade, FerroPesa) {
    const CasoGravidade c = GetParam();
    por_vezo({100.0, 0.0});
    passo();
    if (c.agua != Agua::NENHUMA) vezo->encher(c.agua);
    vezo->velocity.y = c.vy0;
    passo();
    EXPECT_NEAR(vezo->velocity.y, c.vy0 + c.g * PASSO, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Casos, VezoGravidade,
                         testing::Values(CasoGravidade{Agua::NENHUMA, -200.0, 914.0},
                                         CasoGravidade{Agua::NENHUMA, 0.0, 1400.0},
                                         CasoGravidade{Agua::FERRUGINOSA, -200.0, 914.0 * 1.3},
                                         CasoGravidade{Agua::FERRUGINOSA, 0.0, 1400.0 * 1.3},
                                         CasoGravidade{Agua::FERRUGINOSA, 510.0, 10.0 * 60}));  // capped at 520

TEST_F(VezoAgua, PuloComFerroSobeMenos) {
    chao();
    vezo_no_chao();
    vezo->encher(Agua::FERRUGINOSA);
    double y0 = vezo->position.y, topo = y0;
    apertar("pular");
    ate([&] {
        topo = std::min(topo, vezo->position.y);
        return vezo->velocity.y >= 0.0;
    });
    EXPECT_NEAR(y0 - topo, 43.0, 3.0);
}

TEST_F(VezoAgua, EscudoDeGas) {
    chao();
    vezo_no_chao();
    escutar();
    vezo->encher(Agua::GASOSA);
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_TRUE(eventos.empty());
    EXPECT_EQ(vezo->agua, Agua::NENHUMA);
    EXPECT_DOUBLE_EQ(vezo->tanque, 8.0);
    EXPECT_NE(vezo->estado, Estado::HURT);
    EXPECT_DOUBLE_EQ(vezo->velocity.x, 0.0);
    // Within the second after it, hits are ignored.
    passos(59);
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(jogo->vidas, 3);
    passos(2);
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(jogo->vidas, 2);
    EXPECT_EQ(eventos, std::vector<std::string>{"machucou 2"});
    EXPECT_EQ(vezo->estado, Estado::HURT);
}

TEST_F(VezoAgua, GolpeTiraUmaVidaEEmpurraParaLonge) {
    chao();
    vezo_no_chao(100.0);
    escutar();
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(jogo->vidas, 2);
    EXPECT_EQ(eventos, std::vector<std::string>{"machucou 2"});
    EXPECT_EQ(vezo->estado, Estado::HURT);
    EXPECT_EQ(vezo->velocity, motor::Vec2(120.0, -180.0));
    EXPECT_DOUBLE_EQ(vezo->tempo_invulneravel(), Vezo::INVULN);
    // A second hit within the second is ignored.
    passos(30);
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(jogo->vidas, 2);
    EXPECT_EQ(eventos.size(), 1u);
}

// A hit from a source at her own x: against her facing.
struct CasoLado {
    int direcao;
    double fonte_dx;
    double vx;
};
void PrintTo(const CasoLado& c, std::ostream* os) { *os << "direcao " << c.direcao << " fonte " << c.fonte_dx; }
class VezoLado : public VezoAgua, public testing::WithParamInterface<CasoLado> {};

TEST_P(VezoLado, LadoDoGolpe) {
    const CasoLado c = GetParam();
    chao();
    vezo_no_chao(100.0);
    vezo->direcao = c.direcao;
    vezo->levar_dano({100.0 + c.fonte_dx, CHAO_Y - 10.0});
    EXPECT_DOUBLE_EQ(vezo->velocity.x, c.vx);
}
INSTANTIATE_TEST_SUITE_P(Casos, VezoLado,
                         testing::Values(CasoLado{1, 0.0, -120.0}, CasoLado{-1, 0.0, 120.0},
                                         CasoLado{1, 5.0, -120.0}, CasoLado{1, -5.0, 120.0}));

TEST_F(VezoAgua, GolpeNaUltimaVidaMata) {
    chao();
    vezo_no_chao(100.0);
    apertar("mover_direita");
    passos(20);
    escutar();
    jogo->vidas = 1;
    motor::Vec2 v = vezo->velocity;
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 0", "morreu"}));
    EXPECT_EQ(jogo->vidas, 0);
    EXPECT_EQ(vezo->velocity, v);  // no knockback
    EXPECT_NE(vezo->estado, Estado::HURT);
    EXPECT_TRUE(vezo->morta());
    // Dead: nothing acts again, and she keeps moving.
    passos(70);
    vezo->levar_dano({90.0, CHAO_Y});
    vezo->cair_no_vazio();
    EXPECT_EQ(eventos.size(), 2u);
    EXPECT_EQ(jogo->vidas, 0);
    EXPECT_GT(vezo->velocity.x, 0.0);
}

TEST_F(VezoAgua, CairNoVazioComTresVidas) {
    chao();
    vezo_no_chao();
    escutar();
    vezo->cair_no_vazio();
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2", "morreu"}));
    // Called every step below the level: only the first acts.
    for (int i = 0; i < 5; ++i) {
        passo();
        vezo->cair_no_vazio();
    }
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(eventos.size(), 2u);
    EXPECT_EQ(jogo->vidas, 2);
}

TEST_F(VezoAgua, EmpurraoSemDano) {
    chao();
    vezo_no_chao(100.0);
    escutar();
    vezo->empurrar({120.0, CHAO_Y});
    EXPECT_EQ(vezo->velocity, motor::Vec2(-84.0, -90.0));
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_NE(vezo->estado, Estado::HURT);
    EXPECT_DOUBLE_EQ(vezo->tempo_invulneravel(), 0.0);
    // While invulnerable a push still moves her.
    passos(30);
    vezo->levar_dano({vezo->global_position().x + 10.0, CHAO_Y});
    passos(30);
    ASSERT_GT(vezo->tempo_invulneravel(), 0.0);
    vezo->empurrar({vezo->global_position().x - 10.0, CHAO_Y});
    EXPECT_EQ(vezo->velocity, motor::Vec2(84.0, -90.0));
    EXPECT_TRUE(eventos.size() == 1u);
}

TEST_F(VezoAgua, DepoisDeComemorarNadaAfeta) {
    chao();
    vezo_no_chao(100.0);
    apertar("mover_direita");
    passos(20);
    escutar();
    vezo->comemorar();
    EXPECT_EQ(vezo->estado, Estado::VITORIA);
    EXPECT_EQ(vezo->velocity, motor::Vec2(0.0, 0.0));
    vezo->levar_dano({90.0, CHAO_Y});
    vezo->empurrar({90.0, CHAO_Y});
    vezo->cair_no_vazio();
    EXPECT_TRUE(eventos.empty());
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_EQ(vezo->velocity, motor::Vec2(0.0, 0.0));
    // Input is not read and the pose holds, facing frozen.
    soltar("mover_direita");
    apertar("mover_esquerda");
    apertar("pular");
    passos(30);
    EXPECT_EQ(vezo->estado, Estado::VITORIA);
    EXPECT_EQ(vezo->direcao, 1);
    EXPECT_DOUBLE_EQ(vezo->velocity.x, 0.0);
    EXPECT_TRUE(vezo->is_on_floor());
}

TEST_F(VezoAgua, VitoriaNoArFreiaECai) {
    por_vezo({100.0, 0.0});
    passo();
    vezo->velocity = {100.0, -50.0};
    vezo->comemorar();
    vezo->velocity = {100.0, 0.0};  // a piece may still give her speed
    passo();
    EXPECT_NEAR(vezo->velocity.x, 100.0 - 1400.0 / 60, 1e-9);
    EXPECT_NEAR(vezo->velocity.y, 1400.0 / 60, 1e-9);
    EXPECT_EQ(vezo->estado, Estado::VITORIA);
}

}  // namespace
