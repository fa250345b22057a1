// Floating, light and crumbling platforms: what the grid builds, the light
// platform's rhythm as a level starts, the sway of buoys and cable cars, and
// the crumbling floor, with the real player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/itens/engradado.hpp"
#include "scripts/itens/pedra_balao.hpp"
#include "scripts/itens/piso_cedendo.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "scripts/itens/plataforma_luz.hpp"
#include "scripts/itens/trampolim.hpp"
#include "testes/scripts/teste_plataformas_apoio.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace {

using CF = ConstrutorFase;
using motor::Vec2;
using plataformas_teste::Intruso;

const Vec2 LONGE{-500, -500};

motor::CollisionShape* forma(motor::Node* peca) { return dynamic_cast<motor::CollisionShape*>(peca->find_child("Forma")); }
motor::Sprite* visual(motor::Node* peca) { return dynamic_cast<motor::Sprite*>(peca->find_child("Visual")); }
bool mostra(motor::Node* peca, const char* imagem) {
    motor::Sprite* s = visual(peca);
    return s && s->texture == motor::TextureCache::load(imagem);
}

// --- In a level built from testes/grades/plataformas.txt -----------------------------

class PlataformasNaFase : public plataformas_teste::FaseDeGrade {
protected:
    void SetUp() override {
        FaseDeGrade::SetUp();
        abrir_grade("plataformas");
    }
    PlataformaLuz* luz_R() { return peca_em<PlataformaLuz>(CF::centro_da_celula(10, 13)); }
    PlataformaLuz* luz_r() { return peca_em<PlataformaLuz>(CF::centro_da_celula(12, 13)); }
    // Puts the player's feet at `pes`, standing still, and runs `passos` steps.
    void levar(Vec2 pes, int passos = 2) {
        vezo()->position = pes;
        vezo()->velocity = {0, 0};
        arvore->steps(passos);
    }
    // Out of the pit's way, on the ground left of it.
    void por_em_terra() { levar({40.0, 224.0}); }
};

TEST_F(PlataformasNaFase, CadaGlifoFazSuaPlataformaNoCentroDaCelula) {
    ASSERT_NE(luz_R(), nullptr);
    ASSERT_NE(luz_r(), nullptr);
    EXPECT_EQ(luz_R()->defasagem, 0.0);
    EXPECT_DOUBLE_EQ(luz_r()->defasagem, 2.25) << "three quarters of the cycle, not half";
    for (PlataformaLuz* p : {luz_R(), luz_r()}) {
        ASSERT_NE(forma(p), nullptr);
        EXPECT_EQ(forma(p)->shape.size, Vec2(16, 8));
        EXPECT_EQ(forma(p)->position, Vec2(0, -4)) << "the upper half of its cell";
        EXPECT_EQ(p->collision_layer, 1u);
        EXPECT_TRUE(mostra(p, PlataformaLuz::IMAGEM));
    }

    struct Flutuante {
        int x, y;
        const char* imagem;
        bool horizontal;
        double amplitude, periodo;
    };
    const Flutuante casos[] = {
        {20, 8, PlataformaFlutuante::BOIA, false, 6.0, 2.2},
        {24, 8, PlataformaFlutuante::LOTUS, false, 6.0, 2.2},
        {32, 5, PlataformaFlutuante::TELEFERICO, true, 64.0, 4.0},
    };
    for (const Flutuante& c : casos) {
        SCOPED_TRACE(c.imagem);
        auto* p = peca_em<PlataformaFlutuante>(CF::centro_da_celula(c.x, c.y));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->horizontal, c.horizontal);
        EXPECT_DOUBLE_EQ(p->amplitude, c.amplitude);
        EXPECT_DOUBLE_EQ(p->periodo, c.periodo);
        EXPECT_EQ(p->defasagem, 0.0);
        EXPECT_TRUE(mostra(p, c.imagem));
        EXPECT_TRUE(visual(p)->centered);
        ASSERT_NE(forma(p), nullptr);
        EXPECT_EQ(forma(p)->shape.size, Vec2(32, 8));
    }
    EXPECT_EQ(plataformas_teste::pecas<PlataformaFlutuante>(fase()).size(), 3u);

    auto* piso = peca_em<PisoCedendo>(CF::centro_da_celula(36, 8));
    ASSERT_NE(piso, nullptr);
    EXPECT_EQ(forma(piso)->shape.size, Vec2(64, 8));
    EXPECT_TRUE(mostra(piso, PisoCedendo::IMAGEM_FIRME));
    auto* gatilho = dynamic_cast<motor::Area*>(piso->find_child("Gatilho"));
    ASSERT_NE(gatilho, nullptr);
    EXPECT_EQ(gatilho->collision_layer, 0u);
    EXPECT_EQ(gatilho->collision_mask, 2u);
}

// R is lit from 0 to 1.5 s of each 3 s cycle, r from 0.75 to 2.25 s, both
// counted from the level start.
TEST_F(PlataformasNaFase, AsLuzesSeguemOCicloDesdeOInicioDaFase) {
    PlataformaLuz* R = luz_R();
    PlataformaLuz* r = luz_r();
    ASSERT_TRUE(R && r);
    // The player would fall into the pit and the level reload.
    vezo()->position = {40.0, 224.0};
    EXPECT_TRUE(R->aceso());
    EXPECT_FALSE(r->aceso()) << "r starts dark";
    EXPECT_TRUE(forma(r)->is_disabled());
    EXPECT_FALSE(visual(r)->visible);

    struct Momento {
        double t;
        bool R_aceso, r_aceso;
    };
    const Momento momentos[] = {
        {0.4, true, false}, {1.0, true, true},  {1.9, false, true}, {2.6, false, false},
        {3.4, true, false}, {4.0, true, true},  {4.9, false, true}, {5.6, false, false},
    };
    int passos = 0;
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.t);
        const int ate = static_cast<int>(std::lround(m.t * 60));
        arvore->steps(ate - passos);
        passos = ate;
        for (auto [p, aceso] : {std::pair{R, m.R_aceso}, std::pair{r, m.r_aceso}}) {
            EXPECT_EQ(p->aceso(), aceso);
            EXPECT_EQ(!forma(p)->is_disabled(), aceso) << "solid exactly while lit";
            EXPECT_EQ(visual(p)->visible, aceso) << "seen exactly while lit";
        }
    }
}

TEST_F(PlataformasNaFase, QuemEstaNaLuzCaiQuandoElaApaga) {
    // The start N stands on R's top, 16 px above the ground's surface.
    Vezo* v = vezo();
    ASSERT_NE(v, nullptr);
    arvore->steps(80);
    EXPECT_TRUE(v->is_on_floor());
    EXPECT_NEAR(v->global_position().y, 208.0, 1e-6);
    arvore->steps(14);  // R goes dark at 1.5 s
    EXPECT_GT(v->global_position().y, 208.5) << "she falls through";
    EXPECT_FALSE(v->is_on_floor());
    por_em_terra();  // 96 steps

    // r, dark at 2.6 s, holds nobody either; lit at 3.9 s (0.9 s into the
    // next cycle) it holds her.
    const Vec2 topo_r{CF::centro_da_celula(12, 13).x, 208.0};
    arvore->steps(154 - 96);
    levar(topo_r, 4);
    EXPECT_FALSE(v->is_on_floor());
    EXPECT_GT(v->global_position().y, 208.5);
    por_em_terra();  // 160 steps
    arvore->steps(232 - 160);
    levar(topo_r, 4);
    EXPECT_TRUE(v->is_on_floor());
    EXPECT_NEAR(v->global_position().y, 208.0, 1e-6);
}

TEST_F(PlataformasNaFase, OTelefericoLevaQuemEstaEmCima) {
    auto* car = peca_em<PlataformaFlutuante>(CF::centro_da_celula(32, 5));
    ASSERT_NE(car, nullptr);
    Vezo* v = vezo();
    const double topo = car->position.y - 4.0;
    v->position = {car->position.x, topo};
    v->velocity = {0, 0};
    arvore->step();
    ASSERT_TRUE(v->is_on_floor());
    const double dx = v->global_position().x - car->position.x;
    arvore->steps(59);  // a quarter of the 4 s period: 64 px to the right
    EXPECT_NEAR(car->position.x, car->base().x + 64.0, 0.01);
    EXPECT_NEAR(v->global_position().x - car->position.x, dx, 1e-6) << "carried along";
    EXPECT_NEAR(v->global_position().y, topo, 1e-6);
    EXPECT_TRUE(v->is_on_floor());
}

// --- The pieces on their own, on the player's small stage -------------------------

class PlataformasPalco : public vezo_teste::VezoTeste {
protected:
    template <typename T>
    T* por(std::unique_ptr<T> peca) {
        return tree->current_scene()->add_child(std::move(peca));
    }
};

// One full sway: the largest distances each way, where a quarter period
// takes it, and which way it starts.
struct CasoBalanco {
    const char* nome;
    bool teleferico;
    int passos_periodo;
};
class Balanco : public PlataformasPalco, public testing::WithParamInterface<CasoBalanco> {};

TEST_P(Balanco, BalancaPelaAmplitudeNoPeriodo) {
    const CasoBalanco& c = GetParam();
    const Vec2 base{300, 80};
    auto* p = por(c.teleferico ? PlataformaFlutuante::criar_teleferico(base) : PlataformaFlutuante::criar(base));
    const double amplitude = c.teleferico ? 64.0 : 6.0;
    auto desvio = [&] { return c.teleferico ? p->position.x - base.x : p->position.y - base.y; };
    auto parado = [&] { return c.teleferico ? p->position.y - base.y : p->position.x - base.x; };
    passo();
    EXPECT_GT(desvio(), 0.0) << "down (or right) first";
    double menor = 1e9, maior = -1e9;
    for (int i = 1; i < c.passos_periodo; ++i) {
        if (i == c.passos_periodo / 4) {
            EXPECT_NEAR(desvio(), amplitude, 1e-9) << "a quarter period";
        }
        menor = std::min(menor, desvio());
        maior = std::max(maior, desvio());
        EXPECT_EQ(parado(), 0.0);
        passo();
    }
    EXPECT_NEAR(maior, amplitude, 1e-9);
    EXPECT_NEAR(menor, -amplitude, 1e-9);
    EXPECT_NEAR(desvio(), 0.0, 1e-9) << "back at its base after a period";
}

INSTANTIATE_TEST_SUITE_P(Plataformas, Balanco,
                         testing::Values(CasoBalanco{"boia", false, 132}, CasoBalanco{"teleferico", true, 240}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PlataformasPalco, ABoiaLevaQuemEstaEmCimaNoSobeEDesce) {
    auto* boia = por(PlataformaFlutuante::criar({300, 80}));
    por_vezo({300, 76});
    passo();
    ASSERT_TRUE(vezo->is_on_floor());
    for (int i = 0; i < 132; ++i) {
        passo();
        ASSERT_TRUE(vezo->is_on_floor()) << "step " << i;
        ASSERT_NEAR(vezo->global_position().y, boia->position.y - 4.0, 1e-6) << "step " << i;
        ASSERT_NEAR(vezo->global_position().x, 300.0, 1e-9);
    }
}

TEST_F(PlataformasPalco, ALuzContaOTempoDosQuadrosNaoDaFisica) {
    auto* luz = por(PlataformaLuz::criar({300, 100}, false));
    for (int i = 0; i < 120; ++i) tree->physics_step();
    EXPECT_TRUE(luz->aceso()) << "two seconds of physics alone move nothing";
    EXPECT_DOUBLE_EQ(luz->relogio(), 0.0);
    for (int i = 0; i < 16; ++i) tree->frame(0.1);
    EXPECT_FALSE(luz->aceso());
    EXPECT_TRUE(forma(luz)->is_disabled()) << "the change holds at the end of the frame";
}

// The light changes on the frame its time comes: `R` is lit from 0 to 1.5 s
// of every 3.0 s (90 frames on, 90 off), `r` from 0.75 to 2.25 s.
TEST_F(PlataformasPalco, AsLuzesMudamNoQuadroEmQueOTempoChega) {
    struct Caso {
        bool defasada;
        std::vector<int> mudancas;
    };
    const Caso casos[] = {
        {false, {90, 180, 270, 360, 450, 540, 630, 720}},
        {true, {45, 135, 225, 315, 405, 495, 585, 675}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.defasada ? "r" : "R");
        auto* luz = por(PlataformaLuz::criar({300, 100}, c.defasada));
        bool antes = luz->aceso();
        EXPECT_EQ(antes, !c.defasada) << "R starts lit, r dark";
        std::vector<int> mudancas;
        for (int q = 1; q <= 750; ++q) {
            tree->step();
            if (luz->aceso() != antes) mudancas.push_back(q);
            antes = luz->aceso();
            EXPECT_EQ(!forma(luz)->is_disabled(), antes) << "solid exactly while lit, frame " << q;
        }
        EXPECT_EQ(mudancas, c.mudancas);
        luz->queue_free();
        tree->step();
    }
}

TEST_F(PlataformasPalco, OPisoCedeMeioSegundoDepoisDeUmSoToque) {
    chao();
    const Vec2 centro{300, 40};
    auto* piso = por(PisoCedendo::criar(centro));
    auto* intruso = por(std::make_unique<Intruso>());
    por_vezo(LONGE);
    passo();

    // Another body in the band wakes nothing.
    intruso->position = centro + Vec2{0, -12};
    passos(40);
    EXPECT_FALSE(piso->pisado());
    EXPECT_TRUE(mostra(piso, PisoCedendo::IMAGEM_FIRME));
    intruso->position = LONGE;

    // One step on its top, then away.
    vezo->position = centro + Vec2{0, -4};
    passo();
    vezo->position = LONGE;
    vezo->velocity = {0, 0};
    EXPECT_TRUE(piso->pisado());
    EXPECT_TRUE(mostra(piso, PisoCedendo::IMAGEM_CEDENDO));
    passos(29);
    EXPECT_FALSE(piso->caindo());
    EXPECT_EQ(piso->position.y, centro.y);
    passo();
    EXPECT_TRUE(piso->caindo()) << "0.5 s after the touch";

    // Coming back changes nothing; it sinks 96 px at 120 px/s and goes.
    vezo->position = piso->position + Vec2{0, -4};
    passo();
    vezo->position = LONGE;
    motor::Handle<PisoCedendo> h(piso);
    passos(46);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->position.y, centro.y + 2.0 * 48, 1e-6);
    passo();
    EXPECT_FALSE(h) << "removed once more than 96 px down";
}

// A second touch during the wait does not restart the clock: it gives way
// 0.5 s after the first one.
TEST_F(PlataformasPalco, OPisoContaOMeioSegundoDesdeOPrimeiroToque) {
    chao();
    const Vec2 centro{300, 40};
    auto* piso = por(PisoCedendo::criar(centro));
    por_vezo(LONGE);
    passo();
    auto tocar = [&] {
        vezo->position = centro + Vec2{0, -4};
        passo();
        vezo->position = LONGE;
        vezo->velocity = {0, 0};
    };
    tocar();
    passos(14);
    ASSERT_TRUE(piso->pisado());
    tocar();  // off and on again 0.25 s later
    passos(14);
    EXPECT_FALSE(piso->caindo());
    passo();
    EXPECT_TRUE(piso->caindo()) << "0.5 s after the first touch";
}

TEST_F(PlataformasPalco, QuemEstaNoPisoAfundaComEleEDepoisCai) {
    chao();
    const Vec2 centro{300, 40};
    auto* piso = por(PisoCedendo::criar(centro));
    por_vezo(centro + Vec2{0, -4});
    passos(2);
    ASSERT_TRUE(vezo->is_on_floor());
    // Stepped on in the first step: 0.5 s of waiting, then 0.4 s of sinking.
    passos(28 + 24);
    EXPECT_TRUE(piso->caindo());
    EXPECT_NEAR(piso->position.y, centro.y + 48.0, 1e-6);
    EXPECT_NEAR(vezo->global_position().y, piso->position.y - 4.0, 1e-6) << "she sinks with it";
    ate([&] { return vezo->global_position().y >= vezo_teste::CHAO_Y - 1e-6 && vezo->is_on_floor(); }, 120);
    EXPECT_NEAR(vezo->global_position().y, vezo_teste::CHAO_Y, 1e-6) << "she lands on the ground below";
}

// --- Pictures: what the player sees is what she stands on ---------------------------

// Each piece drawn alone at (240, 120): its picture spans its shape's width
// and shows its top face, and draws nothing beyond the shape but the outline.
struct CasoFigura {
    const char* nome;
    std::function<std::unique_ptr<motor::Node2D>(Vec2)> criar;
    motor::Rect2 forma;  // relative to the origin
};
class Figuras : public PlataformasPalco, public testing::WithParamInterface<CasoFigura> {};

TEST_P(Figuras, AFiguraCobreAFormaDaPeca) {
    const CasoFigura& c = GetParam();
    if (!motor::TextureCache::exists(PlataformaLuz::IMAGEM)) GTEST_SKIP() << "sem a arte gerada";
    auto tela = motor::Renderer::offscreen(1);
    ASSERT_NE(tela, nullptr);
    const Vec2 origem{240, 120};
    tree->current_scene()->add_child(c.criar(origem));
    tela->render(*tree);
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x)
            if (tela->pixel(x, y) != tela->clear_color) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    ASSERT_GE(x1, 0) << "nothing drawn";
    const motor::Rect2 f{origem + c.forma.position, c.forma.size};
    const double esq = f.position.x, dir = f.position.x + f.size.x;
    const double topo = f.position.y, base = f.position.y + f.size.y;
    EXPECT_GE(x0, esq - 1);
    EXPECT_LE(x0, esq + 1);
    EXPECT_LE(x1, dir + 1);
    EXPECT_GE(x1, dir - 1);
    EXPECT_GE(y0, topo - 1) << "the top face is where she stands";
    EXPECT_LE(y0, topo + 1);
    EXPECT_LE(y1, base + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Plataformas, Figuras,
    testing::Values(
        CasoFigura{"luz", [](Vec2 p) { return PlataformaLuz::criar(p, false); }, {{-8, -8}, {16, 8}}},
        CasoFigura{"boia", [](Vec2 p) { return PlataformaFlutuante::criar(p); }, {{-16, -4}, {32, 8}}},
        CasoFigura{"lotus", [](Vec2 p) { return PlataformaFlutuante::criar(p, PlataformaFlutuante::LOTUS); },
                   {{-16, -4}, {32, 8}}},
        CasoFigura{"teleferico", [](Vec2 p) { return PlataformaFlutuante::criar_teleferico(p); },
                   {{-16, -4}, {32, 8}}},
        CasoFigura{"piso", [](Vec2 p) { return PisoCedendo::criar(p); }, {{-32, -4}, {64, 8}}},
        CasoFigura{"engradado", [](Vec2 p) { return Engradado::criar(p); }, {{-8, -16}, {16, 16}}},
        CasoFigura{"pedra", [](Vec2 p) { return PedraBalao::criar(p); }, {{-32, -16}, {64, 32}}},
        CasoFigura{"trampolim", [](Vec2 p) { return Trampolim::criar(p); }, {{-16, -16}, {32, 16}}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PlataformasPalco, ALuzApagadaNaoSeVe) {
    if (!motor::TextureCache::exists(PlataformaLuz::IMAGEM)) GTEST_SKIP() << "sem a arte gerada";
    auto tela = motor::Renderer::offscreen(1);
    ASSERT_NE(tela, nullptr);
    por(PlataformaLuz::criar({240, 120}, true));
    tela->render(*tree);
    for (int y = 100; y < 130; ++y)
        for (int x = 220; x < 260; ++x) ASSERT_EQ(tela->pixel(x, y), tela->clear_color) << x << "," << y;
    passos(60);  // 0.75 s: lit
    tela->render(*tree);
    EXPECT_NE(tela->pixel(240, 116), tela->clear_color);
}

// --- Level 2-1: its first bridged pit (columns 151-158) is crossed on the
// light platform at column 155, lit 0 to 1.5 s of every 3 s ------------------------

class PonteDeLuz : public plataformas_teste::FaseDeGrade {
protected:
    // What happened on the way.
    struct Travessia {
        bool na_luz = false;         // stood on the light platform
        bool do_outro_lado = false;  // stood on the ground past the pit
        bool caiu = false;           // fell below the ground's surface
    };
    // From the ground at column 147 she walks right and jumps twice: onto the
    // platform, then on to the far side. `atraso` s of waiting first.
    Travessia atravessar(double atraso) {
        Travessia r;
        Vezo* v = vezo();
        if (!v) return r;
        // The mine carts that run across this pit are another piece's test:
        // take them away so only the platform decides the crossing.
        for (motor::Node* n : arvore->all_nodes())
            if (dynamic_cast<Vagonete*>(n)) n->queue_free();
        v->position = CF::base_da_celula(147, 13);
        motor::Input& in = arvore->input();
        const int a = static_cast<int>(std::lround(atraso * 60));
        struct Toque {
            int quadro;
            const char* acao;
            bool aperta;
        };
        const Toque roteiro[] = {{3, "mover_direita", true}, {35, "pular", true}, {54, "pular", false},
                                 {72, "pular", true},        {96, "pular", false}};
        for (int q = 0; q < a + 130 && !r.caiu && !r.do_outro_lado; ++q) {
            for (const Toque& t : roteiro)
                if (q == a + t.quadro) {
                    if (t.aperta)
                        in.action_press(t.acao);
                    else
                        in.action_release(t.acao);
                }
            if (q == a) v->position = CF::base_da_celula(147, 13);
            arvore->step();
            const Vec2 p = v->global_position();
            const bool no_chao = v->is_on_floor();
            if (no_chao && std::abs(p.y - 208.0) < 1e-6 && p.x > 16.0 * 151 && p.x < 16.0 * 159) r.na_luz = true;
            if (no_chao && std::abs(p.y - 224.0) < 1e-6 && p.x > 16.0 * 159) r.do_outro_lado = true;
            if (p.y > 240.0) r.caiu = true;
        }
        return r;
    }
};

TEST_F(PonteDeLuz, AtravessaNaLuzAcesa) {
    abrir_fase("2-1");
    const Travessia t = atravessar(0.0);
    EXPECT_TRUE(t.na_luz);
    EXPECT_TRUE(t.do_outro_lado);
    EXPECT_FALSE(t.caiu);
}

TEST_F(PonteDeLuz, NaLuzApagadaCaiNoBuraco) {
    abrir_fase("2-1");
    // The same run 1.5 s later reaches the platform while it is dark.
    const Travessia t = atravessar(1.5);
    EXPECT_FALSE(t.na_luz);
    EXPECT_FALSE(t.do_outro_lado);
    EXPECT_TRUE(t.caiu);
}

}  // namespace
