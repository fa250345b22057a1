// The pieces that move the player or that she moves: push zones, the crate
// her steam lifts, the balloon stone she rides and the trampoline, with the
// real player.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/sprite_frames.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/engradado.hpp"
#include "scripts/itens/pedra_balao.hpp"
#include "scripts/itens/trampolim.hpp"
#include "testes/scripts/teste_plataformas_apoio.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace {

using CF = ConstrutorFase;
using motor::Vec2;
using plataformas_teste::Intruso;

const Vec2 LONGE{-500, -500};
// Turns the pieces' rates, given per second, into amounts per step. It is 1/60 s, so a push of 90
// px/s moves her 1.5 px each step.
constexpr double PASSO = motor::SceneTree::PHYSICS_DT;

motor::Sprite* visual(motor::Node* peca) { return dynamic_cast<motor::Sprite*>(peca->find_child("Visual")); }
// Compares the texture itself, not its path, so it relies on the cache handing back the same
// object for the same path. A piece without a "Visual" sprite counts as not showing the image.
bool mostra(motor::Node* peca, const char* imagem) {
    motor::Sprite* s = visual(peca);
    return s && s->texture == motor::TextureCache::load(imagem);
}
// Looks at direct children only. The stone's trigger shape hangs under "Gatilho", so callers must
// pass that area and not the stone.
motor::CollisionShape* primeira_forma(motor::Node* peca) {
    for (const auto& c : peca->children())
        if (auto* f = dynamic_cast<motor::CollisionShape*>(c.get())) return f;
    return nullptr;
}

// --- What the grid builds (testes/grades/empurrar.txt) --------------------------------

class EmpurrarNaFase : public plataformas_teste::FaseDeGrade {
protected:
    void SetUp() override {
        FaseDeGrade::SetUp();
        abrir_grade("empurrar");
    }
};

// Each piece is looked up by its type and the exact centre of its cell, so a glyph that builds the
// wrong piece, or builds it off centre, fails at the null check before any property is read.
TEST_F(EmpurrarNaFase, CadaGlifoFazSuaPecaNoCentroDaCelula) {
    struct Zona {
        int x, y;
        Vec2 direcao;
        const char* imagem;
        bool petalas;
    };
    // Cell coordinates must match the glyphs in the grid file: moving a zone there means changing
    // its row here. The image path also labels the failures of its row.
    const Zona zonas[] = {
        {8, 12, {1, 0}, CorrenteAgua::CORRENTEZA, false},
        {16, 12, {-1, 0}, CorrenteAgua::VENTO_PETALAS, true},
        {24, 10, {0, -1}, CorrenteAgua::DUTO_AR, false},
    };
    for (const Zona& z : zonas) {
        SCOPED_TRACE(z.imagem);
        auto* c = peca_em<CorrenteAgua>(CF::centro_da_celula(z.x, z.y));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->direcao, z.direcao);
        EXPECT_EQ(c->forca, 90.0);
        // The zone is on no layer itself and only scans the layer bit of value 2.
        EXPECT_EQ(c->collision_layer, 0u);
        EXPECT_EQ(c->collision_mask, 2u);
        ASSERT_NE(primeira_forma(c), nullptr);
        // The push area is as large as one frame of the picture, so what she sees is where she is
        // pushed.
        EXPECT_EQ(primeira_forma(c)->shape.size, Vec2(96, 48));
        EXPECT_EQ(primeira_forma(c)->position, Vec2(0, 0));
        // A centred strip of four frames of the zone's size, at 6 per second.
        auto* a = dynamic_cast<motor::AnimatedSprite*>(c->find_child("Visual"));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->centered);
        ASSERT_EQ(a->frames->get_frame_count("default"), 4);
        EXPECT_EQ(a->frames->get_animation_speed("default"), 6.0);
        EXPECT_EQ(a->frames->get_frame("default", 0)->texture, motor::TextureCache::load(z.imagem));
        // The fourth frame starts at 3 x 96 = 288, which also proves that the strip is cut
        // horizontally in zone-wide steps.
        EXPECT_EQ(a->frames->get_frame("default", 3)->region, motor::Rect2(288, 0, 96, 48))
            << "the picture is a strip of 4 x 96 by 48";
        motor::Particles* petalas = nullptr;
        for (const auto& filho : c->children())
            if (auto* p = dynamic_cast<motor::Particles*>(filho.get())) petalas = p;
        // Checked in both directions: the petal wind must have its emitter and the other two zones
        // must have none. Only the wind goes on to the emitter's settings.
        ASSERT_EQ(petalas != nullptr, z.petalas);
        if (!petalas) continue;
        EXPECT_EQ(petalas->texture, motor::TextureCache::load("arte/fx/petala_6.png"));
        EXPECT_EQ(petalas->amount, 10);
        EXPECT_EQ(petalas->lifetime, 1.6);
        EXPECT_EQ(petalas->direction, Vec2(-1, 0));
        EXPECT_EQ(petalas->spread, 15.0);
        EXPECT_EQ(petalas->initial_velocity_min, 50.0);
        EXPECT_EQ(petalas->initial_velocity_max, 80.0);
        EXPECT_EQ(petalas->emission_shape, motor::Particles::EmissionShape::Box);
        // Half of 96 by 48, measured from the centre, so petals are born over the whole zone.
        EXPECT_EQ(petalas->emission_box_extents, Vec2(48, 24));
        EXPECT_EQ(petalas->angle_min, -180.0);
        EXPECT_EQ(petalas->angle_max, 180.0);
        EXPECT_EQ(petalas->angular_velocity_min, -120.0);
        EXPECT_EQ(petalas->angular_velocity_max, 120.0);
        EXPECT_EQ(petalas->gravity, Vec2(0, 0));
        EXPECT_TRUE(petalas->emitting);
        EXPECT_EQ(petalas->position, Vec2(0, 0));
    }

    auto* engradado = peca_em<Engradado>(CF::centro_da_celula(30, 13));
    ASSERT_NE(engradado, nullptr);
    EXPECT_TRUE(mostra(engradado, Engradado::IMAGEM));
    EXPECT_FALSE(visual(engradado)->centered);
    auto* fe = dynamic_cast<motor::CollisionShape*>(engradado->find_child("Forma"));
    ASSERT_NE(fe, nullptr);
    EXPECT_EQ(fe->shape.size, Vec2(16, 16));
    EXPECT_EQ(fe->position, Vec2(0, -8)) << "its bottom on the cell centre";

    auto* pedra = peca_em<PedraBalao>(CF::centro_da_celula(34, 10));
    ASSERT_NE(pedra, nullptr);
    EXPECT_TRUE(mostra(pedra, PedraBalao::IMAGEM_CHEIA));
    EXPECT_TRUE(visual(pedra)->centered);
    auto* gatilho = dynamic_cast<motor::Area*>(pedra->find_child("Gatilho"));
    ASSERT_NE(gatilho, nullptr);
    ASSERT_NE(primeira_forma(gatilho), nullptr);
    EXPECT_EQ(primeira_forma(gatilho)->shape.size, Vec2(64, 16));
    // A band 16 px high centred 24 px up covers 16 to 32 px above the stone's centre. It begins at
    // the surface her feet rest on, so standing there puts her inside it.
    EXPECT_EQ(primeira_forma(gatilho)->position, Vec2(0, -24));

    auto* trampolim = peca_em<Trampolim>(CF::centro_da_celula(38, 13));
    ASSERT_NE(trampolim, nullptr);
    EXPECT_TRUE(mostra(trampolim, Trampolim::IMAGEM));
    EXPECT_FALSE(visual(trampolim)->centered);
    ASSERT_NE(primeira_forma(trampolim), nullptr);
    EXPECT_EQ(primeira_forma(trampolim)->shape.size, Vec2(32, 16));
    // Spans from 16 px above the node up to the node itself, so the node's position is the pad's
    // bottom edge.
    EXPECT_EQ(primeira_forma(trampolim)->position, Vec2(0, -8));
}

// --- The pieces on the player's small stage --------------------------------------------

class EmpurrarPalco : public vezo_teste::VezoTeste {
protected:
    // The scene takes ownership; the returned pointer is for looking only and is good while the
    // piece stays in the scene.
    template <typename T>
    T* por(std::unique_ptr<T> peca) {
        return tree->current_scene()->add_child(std::move(peca));
    }
    // Adds a further player without touching the fixture's own `vezo`, so helpers that act on
    // `vezo` do not reach this one.
    Vezo* outra_vezo(Vec2 pes) {
        auto v = cenas::vezo_cena();
        v->position = pes;
        return tree->current_scene()->add_child(std::move(v));
    }
};

// Two players fall side by side from the same height, one inside the zones
// and one outside: the difference is the push alone, added to her own fall.
struct CasoZona {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
    // two cases may share it.
    const char* nome;
    std::vector<Vec2> direcoes;  // zones, all centred on the same spot
    Vec2 por_segundo;            // the push they add up to
};
class Zonas : public EmpurrarPalco, public testing::WithParamInterface<CasoZona> {};

TEST_P(Zonas, EmpurramAPosicaoPorPassoSemMexerNaVelocidade) {
    const CasoZona& c = GetParam();
    const Vec2 centro{200, 60};
    for (Vec2 d : c.direcoes) por(CorrenteAgua::criar(centro, d));
    Vezo* dentro = por_vezo(centro);
    // 400 px to the side is well outside a zone that reaches 48 px from its centre, so this player
    // only falls.
    Vezo* fora = outra_vezo(centro + Vec2{400, 0});
    passo();  // she is seen inside at the end of this step
    // The starting gap is taken after the first step, once the zone has noticed her, so the N
    // steps that follow are all pushed ones.
    const Vec2 d0 = dentro->global_position() - fora->global_position();
    // Few enough that she cannot be pushed out sideways: two currents together give 3 px per step,
    // 36 px in twelve steps, still inside the 48 px half width.
    constexpr int N = 12;
    passos(N);
    const Vec2 d1 = dentro->global_position() - fora->global_position();
    EXPECT_NEAR(d1.x - d0.x, c.por_segundo.x * N * PASSO, 1e-6);
    EXPECT_NEAR(d1.y - d0.y, c.por_segundo.y * N * PASSO, 1e-6);
    // Compared exactly: a push written into the velocity instead of the position would show here,
    // and would also keep growing or linger after she leaves.
    EXPECT_EQ(dentro->velocity, fora->velocity) << "the push leaves her velocity alone";
}

// The last two cases overlap zones on one spot, once along the same axis and once across axes, to
// hold the rule that pushes add up instead of the last zone winning.
INSTANTIATE_TEST_SUITE_P(
    Empurrar, Zonas,
    testing::Values(CasoZona{"correnteza", {CorrenteAgua::DIREITA}, {90, 0}},
                    CasoZona{"vento", {CorrenteAgua::ESQUERDA}, {-90, 0}},
                    CasoZona{"duto", {CorrenteAgua::CIMA}, {0, -90}},
                    CasoZona{"duas_correntezas", {CorrenteAgua::DIREITA, CorrenteAgua::DIREITA}, {180, 0}},
                    CasoZona{"correnteza_e_duto", {CorrenteAgua::DIREITA, CorrenteAgua::CIMA}, {90, -90}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EmpurrarPalco, AZonaIgnoraOutrosCorposEEsqueceQuemSaiuDaCena) {
    chao();
    // With the centre 16 px above the floor, the zone's 48 px height reaches from 40 px above the
    // floor to 8 px below it, so it covers a player who is standing.
    const Vec2 centro{200, vezo_teste::CHAO_Y - 16};
    auto* zona = por(CorrenteAgua::criar(centro));
    auto* intruso = por(std::make_unique<Intruso>());
    intruso->position = centro;
    Vezo* v = vezo_no_chao(centro.x);
    // The other body shares the same spot, yet only the player is listed.
    ASSERT_EQ(zona->dentro().size(), 1u);
    const double x = v->global_position().x;
    passos(6);
    // Six steps at 1.5 px each make 9 px.
    EXPECT_NEAR(v->global_position().x, x + 9.0, 1e-6);
    EXPECT_EQ(intruso->position, centro);

    // Walking out ends the push.
    v->position = {600, vezo_teste::CHAO_Y};
    passos(2);
    EXPECT_TRUE(zona->dentro().empty());

    // A player freed while inside is skipped from then on.
    v->position = {centro.x, vezo_teste::CHAO_Y};
    passos(2);
    ASSERT_EQ(zona->dentro().size(), 1u);
    // This only marks her for removal. The steps after it let the removal happen before the list
    // is read again, and `v` must not be used from here on.
    v->queue_free();
    passos(3);
    EXPECT_TRUE(zona->dentro().empty());
}

// The crate: lifted by a player holding "vapor" within 56 px, while her tank
// pays for it.
struct CasoEngradado {
    const char* nome;
    // Signed: a negative value puts her to the left of the crate, and the reach is the same on
    // both sides.
    double distancia;
    double agua;
    bool vapor;
    bool sobe;
};
class EngradadoAlcance : public EmpurrarPalco, public testing::WithParamInterface<CasoEngradado> {};

// The crate must rise by exactly one step's worth or not at all, and water must leave the tank
// only if it rises. The cases at 56.0 and 56.1 px pin the reach as inclusive.
TEST_P(EngradadoAlcance, SobeSoComVaporAguaEPerto) {
    const CasoEngradado& c = GetParam();
    chao();
    const Vec2 base{200, vezo_teste::CHAO_Y};
    auto* e = por(Engradado::criar(base));
    vezo_no_chao(base.x + c.distancia);
    // Less than one steam burst's worth: holding "vapor" throws her nowhere.
    if (c.agua > 0) {
        // Filling comes first because it gives the tank its kind of water; the amount is then cut
        // to the case's. The dry case skips both and relies on her starting with an empty tank.
        vezo->encher(Vezo::Agua::SULFUROSA);
        vezo->tanque = c.agua;
    }
    if (c.vapor) apertar("vapor");
    // One step: once it has risen she is farther from it.
    passo();
    ASSERT_NEAR(vezo->global_position().distance_to(base), std::abs(c.distancia), 1e-9);
    if (c.sobe) {
        // One step lifts it 22/60, about 0.367 px, and takes 0.7/60, about 0.0117 water.
        EXPECT_NEAR(e->subido(), 22.0 * PASSO, 1e-12);
        EXPECT_NEAR(e->position.y, base.y - 22.0 * PASSO, 1e-12);
        EXPECT_NEAR(vezo->tanque, c.agua - 0.7 * PASSO, 1e-12);
    } else {
        EXPECT_EQ(e->subido(), 0.0);
        EXPECT_EQ(e->position, base);
        EXPECT_NEAR(vezo->tanque, c.agua, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Empurrar, EngradadoAlcance,
                         testing::Values(CasoEngradado{"a_56_px", 56.0, 1.9, true, true},
                                         CasoEngradado{"a_56_1_px", 56.1, 1.9, true, false},
                                         CasoEngradado{"a_esquerda", -40.0, 1.9, true, true},
                                         CasoEngradado{"sem_agua", 20.0, 0.0, true, false},
                                         CasoEngradado{"sem_vapor", 20.0, 1.9, false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EmpurrarPalco, OEngradadoSobeQuarentaEOitoEFicaLa) {
    chao();
    const Vec2 base{200, vezo_teste::CHAO_Y};
    auto* e = por(Engradado::criar(base));
    // Near enough to stay in reach at the top (50.6 px).
    vezo_no_chao(base.x + 16);
    vezo->encher(Vezo::Agua::SULFUROSA);
    vezo->tanque = 1.9;
    apertar("vapor");
    // 48 px at 22 px/s: 130 whole steps and a shortened last one.
    passos(130);
    // 130 steps reach 130 x 22 / 60 = 47.67 px; a whole step more would overshoot to 48.03.
    EXPECT_LT(e->subido(), 48.0);
    EXPECT_FALSE(e->travado());
    passo();
    EXPECT_EQ(e->subido(), 48.0) << "the last step is cut to end on 48";
    EXPECT_TRUE(e->travado());
    EXPECT_NEAR(e->position.y, base.y - 48.0, 1e-9);
    const double gasto = 1.9 - vezo->tanque;
    // The shortened last step is still charged in full, hence 131 whole payments.
    EXPECT_NEAR(gasto, 131 * 0.7 * PASSO, 1e-9) << "about 1.53 water for the whole lift";
    // Tinted toward the steam's blue.
    const motor::Color tinta = visual(e)->modulate;
    EXPECT_LT(tinta.r, 0.56f);
    EXPECT_GT(tinta.b, 0.94f);

    // Locked: still held, it moves and costs nothing more; released, it stays.
    passos(20);
    EXPECT_NEAR(e->position.y, base.y - 48.0, 1e-9);
    EXPECT_NEAR(1.9 - vezo->tanque, gasto, 1e-12);
    soltar("vapor");
    passos(20);
    EXPECT_NEAR(e->position.y, base.y - 48.0, 1e-9);
}

TEST_F(EmpurrarPalco, OEngradadoSoltoNoMeioFicaNaAlturaEFaltandoAguaPara) {
    chao();
    const Vec2 base{200, vezo_teste::CHAO_Y};
    auto* e = por(Engradado::criar(base));
    // She stands on it and lifts herself.
    por_vezo(base + Vec2{0, -16});
    passos(2);
    ASSERT_TRUE(vezo->is_on_floor());
    vezo->encher(Vezo::Agua::SULFUROSA);
    vezo->tanque = 0.34;  // 29 steps' worth and a little
    apertar("vapor");
    // Ten steps more than the water can pay for, so the height read next is where it stopped for
    // lack of water.
    passos(40);
    const double meio = e->subido();
    // 29 steps use 0.3383 of the 0.34, leaving about 0.0017. That remnant is less than one step's
    // price, yet the 30th step lifts in full and the tank ends on exactly 0, not below: 30 x 22 /
    // 60 = 11 px.
    EXPECT_NEAR(meio, 22.0 * 30 * PASSO, 1e-6) << "the last drop pays for a whole step";
    EXPECT_EQ(vezo->tanque, 0.0);
    EXPECT_NEAR(vezo->global_position().y, e->position.y - 16.0, 1e-6) << "carried up";
    EXPECT_FALSE(e->travado());
    soltar("vapor");
    passos(60);
    EXPECT_EQ(e->subido(), meio) << "it never sinks";
}

// The balloon stone: a stone in the air with the player standing on its top.
class PedraPalco : public EmpurrarPalco {
protected:
    const Vec2 base{300, 80};
    PedraBalao* pedra = nullptr;
    // The two steps let her settle on the top and let the trigger notice her. The stone may
    // already have begun to rise by then, so the tests measure from a height read afterwards and
    // not from `base`.
    void montar() {
        chao();
        pedra = por(PedraBalao::criar(base));
        por_vezo(base + Vec2{0, -16});
        passos(2);
        ASSERT_TRUE(vezo->is_on_floor());
        ASSERT_TRUE(pedra->montada());
    }
    // y grows downward, so a positive result means the stone is above its start.
    double subida() const { return base.y - pedra->position.y; }
};

TEST_F(PedraPalco, SobeComElaEmCimaEDesceQuandoElaSai) {
    montar();
    double antes = subida();
    passos(30);
    EXPECT_NEAR(subida() - antes, 28.0 * 30 * PASSO, 1e-6);
    EXPECT_NEAR(vezo->global_position().y, pedra->position.y - 16.0, 1e-6) << "carried up";
    // The full 80 px take about 172 steps at 28 px/s, so these 200 on top of the first 30 leave
    // time to show that it holds there.
    passos(200);
    EXPECT_NEAR(subida(), 80.0, 1e-9) << "stops 80 px up";

    // She leaves the band at the top: it sinks at 40 px/s.
    vezo->position = {600, vezo_teste::CHAO_Y};
    passos(2);
    EXPECT_FALSE(pedra->montada());
    antes = subida();
    passos(30);
    EXPECT_NEAR(antes - subida(), 40.0 * 30 * PASSO, 1e-6);

    // Standing on it again makes it rise from where it is.
    vezo->position = pedra->position + Vec2{0, -16};
    // Moving her does not clear her speed; zeroing it keeps an old motion from carrying her off
    // the stone.
    vezo->velocity = {0, 0};
    passos(2);
    ASSERT_TRUE(pedra->montada());
    antes = subida();
    passos(30);
    EXPECT_NEAR(subida() - antes, 28.0 * 30 * PASSO, 1e-6);

    vezo->position = {600, vezo_teste::CHAO_Y};
    // Sinking covers 133 px in this time, more than the stone can ever have climbed, so an overrun
    // of the start would show.
    passos(200);
    EXPECT_EQ(pedra->position, base) << "back at its start, and no further";
}

// A hit while on the stone deflates it for good; beside it, or absorbed by
// the gas shield, it does not.
struct CasoMurchar {
    const char* nome;
    bool em_cima;
    bool gas;
    // Expected result: it takes both a lost life and her being on the stone.
    bool murcha;
};
class PedraMurcha : public PedraPalco, public testing::WithParamInterface<CasoMurchar> {};

TEST_P(PedraMurcha, UmaVidaPerdidaEmCimaMurchaAPedra) {
    const CasoMurchar& c = GetParam();
    montar();
    // Raises the stone about 14 px, which gives it room to sink in the last part of the test.
    passos(30);
    if (!c.em_cima) {
        vezo->position = {600, vezo_teste::CHAO_Y};
        passos(2);
    }
    if (c.gas) vezo->encher(Vezo::Agua::GASOSA);
    const int vidas = jogo->vidas;
    vezo->levar_dano(vezo->global_position() + Vec2{-10, 0});
    EXPECT_EQ(jogo->vidas, c.gas ? vidas : vidas - 1);
    // No step runs between the hit and these checks, so both the state and the picture must change
    // within the damage call itself.
    EXPECT_EQ(pedra->murcha(), c.murcha);
    EXPECT_TRUE(mostra(pedra, c.murcha ? PedraBalao::IMAGEM_MURCHA : PedraBalao::IMAGEM_CHEIA));
    if (!c.murcha) return;
    // Deflated it only sinks, even ridden again, and rests at its start.
    vezo->position = pedra->position + Vec2{0, -16};
    vezo->velocity = {0, 0};
    passos(2);
    ASSERT_TRUE(pedra->montada());
    const double antes = subida();
    passos(10);
    // She is riding it here, which would lift a full stone, so any loss of height shows that it
    // stays deflated.
    EXPECT_LT(subida(), antes);
    passos(120);
    EXPECT_EQ(pedra->position, base);
}

INSTANTIATE_TEST_SUITE_P(Empurrar, PedraMurcha,
                         testing::Values(CasoMurchar{"em_cima", true, false, true},
                                         CasoMurchar{"ao_lado", false, false, false},
                                         CasoMurchar{"escudo_de_gas", true, true, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// With steam held, both pieces still have to cope with finding no player. There is no floor
// either, so an unchanged position also shows that neither falls by itself.
TEST_F(EmpurrarPalco, SemJogadoraAPedraEOEngradadoFicamParados) {
    auto* pedra = por(PedraBalao::criar({300, 80}));
    auto* e = por(Engradado::criar({200, 100}));
    apertar("vapor");
    passos(30);
    EXPECT_EQ(pedra->position, Vec2(300, 80));
    EXPECT_EQ(e->position, Vec2(200, 100));
}

// The trampoline: every entry of the player sets her vertical speed to -520.
TEST_F(EmpurrarPalco, OTrampolimJogaParaCimaQuemCaiNele) {
    chao();
    // The pad then covers 8 to 24 px above the floor, low enough for a walking player to run into
    // it.
    const Vec2 base{200, vezo_teste::CHAO_Y - 8};
    por(Trampolim::criar(base));
    por_vezo(base + Vec2{0, -60});
    int lancamentos = 0;
    int primeiro = -1;
    double maior_subida = 0.0;
    for (int i = 0; i < 200; ++i) {
        passo();
        // Compared exactly because -520 is assigned at the throw rather than reached by falling;
        // negative is upward.
        if (vezo->velocity.y == -520.0) {
            if (primeiro < 0) primeiro = i;
            ++lancamentos;
        }
        maior_subida = std::max(maior_subida, base.y - vezo->global_position().y);
    }
    EXPECT_GE(primeiro, 0);
    EXPECT_GE(lancamentos, 2) << "thrown again each time she falls back in";
    EXPECT_GT(maior_subida, 130.0);
}

TEST_F(EmpurrarPalco, OTrampolimJogaQuemEntraDeLadoEGuardaAVelocidadeDeLado) {
    chao();
    const Vec2 base{300, vezo_teste::CHAO_Y - 8};
    por(Trampolim::criar(base));
    auto* intruso = por(std::make_unique<Intruso>());
    // The middle of the pad's shape, so this body is inside it for the whole test.
    intruso->position = base + Vec2{0, -8};
    vezo_no_chao(200);
    apertar("mover_direita");
    int lancada = ate([&] { return vezo->velocity.y == -520.0; }, 120);
    ASSERT_GT(lancada, 0) << "walking in from the side throws her too";
    // The throw replaces only the vertical speed; she keeps her full walking speed through it.
    EXPECT_EQ(vezo->velocity.x, Vezo::WALK_SPEED);
    EXPECT_EQ(intruso->velocity, Vec2(0, 0)) << "nobody else is thrown";
}

}  // namespace
