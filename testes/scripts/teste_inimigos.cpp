// The walking enemies the builder makes itself: the henchman, the cheese
// wheel and the ice pop, on a small floor with the real player.
#include <cmath>
#include <functional>
#include <ostream>

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "testes/scripts/teste_inimigos_palco.hpp"

using namespace vezo_teste;
using namespace inimigos_teste;
using motor::Vec2;
using Estado = Vezo::Estado;

namespace {

// --- What the factories make ------------------------------------------------

struct CasoFabrica {
    // Doubles as the test name's suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* nome;
    std::function<std::unique_ptr<Andarilho>(Vec2)> criar;
    const char* imagem;
    motor::Shape2D::Type tipo;
    // For a circle `altura` is never compared; the 0 in its row is a filler.
    double raio, altura;  // altura: capsules only
    Vec2 centro_forma;
    Vec2 dano, centro_dano;
    double velocidade;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in messages, so
// it has to stay in the struct's own namespace.
void PrintTo(const CasoFabrica& c, std::ostream* os) { *os << c.nome; }

// Positions are relative to the walker's origin, which lies at its feet with y growing downward.
// Each body shape ends exactly there: the henchman's capsule is 30 high and centred at -15, so it
// spans -30 to 0. The damage rectangles do the same except the ice pop's, 14 high and centred at
// -8, which spans -15 to -1.
const CasoFabrica FABRICAS[] = {
    {"Capanga", [](Vec2 p) { return Capanga::criar(p); }, "arte/inimigos/capanga.png",
     motor::Shape2D::Type::Capsule, 9, 30, {0, -15}, {18, 30}, {0, -15}, 36.0},
    {"Queijeiro", [](Vec2 p) { return Queijeiro::criar(p); }, "arte/inimigos/queijeiro.png",
     motor::Shape2D::Type::Circle, 7, 0, {0, -7}, {14, 14}, {0, -7}, 46.0},
    {"Sacole", [](Vec2 p) { return Sacole::criar(p); }, "arte/inimigos/sacole.png", motor::Shape2D::Type::Capsule, 8,
     16, {0, -8}, {16, 14}, {0, -8}, 50.0},
};

// `WithParamInterface` is added beside the fixture because the fixture already derives from
// GoogleTest's base class; `TestWithParam` would bring in that base a second time.
class Fabrica : public InimigosTeste, public testing::WithParamInterface<CasoFabrica> {};

// The piece is examined as the factory returns it, never added to a tree. The children are read by
// index, so their order is part of what is checked: picture, damage area, body shape.
TEST_P(Fabrica, PictureDamageAreaAndBodyOnTheCreatureLayer) {
    const CasoFabrica& c = GetParam();
    auto peca = c.criar({72, 40});
    EXPECT_EQ(peca->position, (Vec2{72, 40}));
    EXPECT_EQ(peca->collision_layer, 4u);
    EXPECT_EQ(peca->collision_mask, 1u) << "terrain only: walkers pass through each other";
    EXPECT_EQ(peca->direcao, -1);
    ASSERT_EQ(peca->children().size(), 3u);

    auto* visual = dynamic_cast<motor::Sprite*>(peca->children()[0].get());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->name(), "Visual");
    // Compares addresses: the walker must share the cache's texture rather than hold a copy of its
    // own.
    EXPECT_EQ(visual->texture.get(), motor::TextureCache::load(c.imagem).get());
    ASSERT_GT(visual->texture->width(), 0) << c.imagem << " is drawn";
    EXPECT_FALSE(visual->centered);
    // Puts the bottom centre of the picture on the origin. Dividing by 2.0 keeps the half pixel of
    // an odd width: 15 would give -7.5.
    EXPECT_EQ(visual->offset, (Vec2{-visual->texture->width() / 2.0, -double(visual->texture->height())}));

    auto* dano = dynamic_cast<motor::Area*>(peca->children()[1].get());
    ASSERT_NE(dano, nullptr);
    EXPECT_EQ(dano->name(), "Dano");
    // The area sits on no layer and only looks for bodies on mask 2, so it detects without being
    // detectable.
    EXPECT_EQ(dano->collision_layer, 0u);
    EXPECT_EQ(dano->collision_mask, 2u);
    ASSERT_EQ(dano->children().size(), 1u);
    auto* retangulo = dynamic_cast<motor::CollisionShape*>(dano->children()[0].get());
    ASSERT_NE(retangulo, nullptr);
    EXPECT_EQ(retangulo->shape.type, motor::Shape2D::Type::Rectangle);
    EXPECT_EQ(retangulo->shape.size, c.dano);
    EXPECT_EQ(retangulo->position, c.centro_dano);

    auto* forma = dynamic_cast<motor::CollisionShape*>(peca->children()[2].get());
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->shape.type, c.tipo);
    EXPECT_DOUBLE_EQ(forma->shape.radius, c.raio);
    if (c.tipo == motor::Shape2D::Type::Capsule) {
        EXPECT_DOUBLE_EQ(forma->shape.height, c.altura);
    }
    EXPECT_EQ(forma->position, c.centro_forma);
}

// No player is placed, so the henchman patrols like the other two and one test covers all three.
// Half a second at 36, 46 and 50 px/s takes them from 150 to 132, 127 and 125, still well on the
// floor.
TEST_P(Fabrica, WithNoPlayerItWalksLeftAtItsSpeedAndFallsOffLedges) {
    const CasoFabrica& c = GetParam();
    chao(0, 9);  // the floor ends at x = 160
    Andarilho* a = por(c.criar({150, CHAO_Y}));
    passos(30);
    EXPECT_TRUE(a->is_on_floor());
    EXPECT_NEAR(a->position.x, 150 - 30 * c.velocidade * PASSO, 1e-6);
    EXPECT_DOUBLE_EQ(a->velocity.x, -c.velocidade);
    EXPECT_DOUBLE_EQ(a->position.y, CHAO_Y);

    // Facing right at the floor's end: no look-ahead, off it goes, pulled
    // down at 900 px/s^2.
    a->position = {156, CHAO_Y};
    a->direcao = 1;
    // The limit of 120 steps keeps a walker that never falls from hanging the test; the assertion
    // below rejects that outcome.
    const int ate_cair = ate([&] { return a->position.y > CHAO_Y + 1; }, 120);
    ASSERT_GT(ate_cair, 0);
    EXPECT_EQ(a->direcao, 1);
    // Two consecutive airborne steps are compared, so the speed gained earlier cancels out. One
    // step at 60 per second adds 900 / 60 = 15 px/s.
    passo();
    const double vy = a->velocity.y;
    passo();
    EXPECT_NEAR(a->velocity.y - vy, Andarilho::GRAVIDADE * PASSO, 1e-9);
}

TEST_P(Fabrica, TurnsBackAtAWallOnly) {
    const CasoFabrica& c = GetParam();
    chao();
    // Column 3 covers x = 48 to 64, so a walker coming from 90 meets its right face.
    blocos(3, 3, LINHA_CHAO - 1);
    blocos(3, 3, LINHA_CHAO - 2);
    blocos(3, 3, LINHA_CHAO - 3);
    Andarilho* a = por(c.criar({90, CHAO_Y}));
    const int ate_virar = ate([&] { return a->direcao == 1; }, 300);
    ASSERT_GT(ate_virar, 0) << "the wall at x = 64 turns it";
    // The body stops one radius from the wall, between 71 and 73 for radii 7 to 9, and the
    // tolerance accepts 64 to 84. Twenty steps later even the slowest has gained 12 px, from 73 to
    // 85, past the 74 asked for below.
    EXPECT_NEAR(a->position.x, 64 + 10, 10.0);
    passos(20);
    EXPECT_GT(a->position.x, 64 + 10);
    EXPECT_EQ(a->direcao, 1);
}

INSTANTIATE_TEST_SUITE_P(Andarilhos, Fabrica, testing::ValuesIn(FABRICAS),
                         [](const testing::TestParamInfo<CasoFabrica>& i) { return std::string(i.param.nome); });

// They start 40 px apart, heading for each other. After one second the wheel should be near 146
// and the ice pop near 90, each beyond the other's starting point; a collision would have stopped
// or turned them.
TEST_F(InimigosTeste, WalkersPassThroughEachOtherAndThePlayer) {
    chao();
    auto* q = por(Queijeiro::criar({100, CHAO_Y}));
    auto* s = por(Sacole::criar({140, CHAO_Y}));
    s->direcao = -1;
    q->direcao = 1;
    passos(60);
    EXPECT_EQ(q->direcao, 1);
    EXPECT_EQ(s->direcao, -1);
    EXPECT_GT(q->position.x, 140);
    EXPECT_LT(s->position.x, 100);
}

// --- The cheese wheel ----------------------------------------------------------

TEST_F(InimigosTeste, CheeseWheelSpinsItsPictureTheWayItRollsWithoutSinking) {
    chao();
    auto* q = por(Queijeiro::criar({200, CHAO_Y}));
    auto* visual = static_cast<motor::Sprite*>(q->visual());
    // The middle of the picture, in the wheel's coordinates.
    auto meio = [&] {
        // Takes the centre through the sprite's own transform, so both its rotation and its
        // position count. The sprite's origin is at the feet: rotation alone would swing the
        // centre around that point, a quarter turn left carrying (0, -8) to (-8, 0). The position
        // has to make up for it in each step.
        const motor::Rect2 r = visual->get_rect();
        return visual->transform().xform(r.position + r.size * 0.5);
    };
    const Vec2 parado = meio();
    EXPECT_EQ(parado, (Vec2{0, -8}));
    for (int i = 1; i <= 30; ++i) {
        passo();
        EXPECT_NEAR(visual->rotation, -i * Queijeiro::GIRO * PASSO, 1e-9);
        EXPECT_NEAR(meio().x, parado.x, 1e-9) << i;
        EXPECT_NEAR(meio().y, parado.y, 1e-9) << i;
    }
    // Thirty steps to the left and ten back leave a net twenty, hence the -20 below.
    q->direcao = 1;
    passos(10);
    EXPECT_NEAR(visual->rotation, -20 * Queijeiro::GIRO * PASSO, 1e-9);
    EXPECT_NEAR(meio().y, parado.y, 1e-9);
}

// A hit once per entry; staying inside repeats nothing, even once the
// player's invulnerability is over; leaving and coming back hits again.
struct CasoToque {
    const char* nome;
    std::function<std::unique_ptr<Andarilho>(Vec2)> criar;
};
void PrintTo(const CasoToque& c, std::ostream* os) { *os << c.nome; }
class Toque : public InimigosTeste, public testing::WithParamInterface<CasoToque> {};

TEST_P(Toque, HitsOncePerEntryAndThrowsHerAway) {
    chao();
    baia(20);  // keeps the walker at x = 328, give or take a pixel
    // Two pixels to the right of the walker's origin, so that being thrown away from it means a
    // positive speed.
    vezo_no_chao(330);
    // Connects to the player's signals, so she must already be in the level.
    escutar();
    Andarilho* a = por(GetParam().criar({328, CHAO_Y}));
    // The gas shield takes the first hit without throwing her: she stays
    // inside the damage area.
    vezo->encher(Vezo::Agua::GASOSA);
    passo();
    EXPECT_EQ(vezo->agua, Vezo::Agua::NENHUMA) << "the shield took a hit";
    EXPECT_EQ(jogo->vidas, 3);
    passos(90);  // 1.5 s inside, the invulnerability long over
    // Proves she really spent the wait inside; otherwise the unchanged lives would say nothing
    // about repeated hits.
    ASSERT_TRUE(a->dano()->has_overlapping_body(vezo));
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_TRUE(eventos.empty());

    vezo->position = {500, CHAO_Y};
    // The steps let the area notice that she left. Without an exit, bringing her back would not
    // count as a new entry.
    passos(2);
    ASSERT_FALSE(a->dano()->has_overlapping_body(vezo));
    vezo->position = {330, CHAO_Y};
    passo();
    EXPECT_EQ(jogo->vidas, 2);
    // The signal carries the lives that remain, 2 out of 3, and fires once.
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2"}));
    EXPECT_EQ(vezo->estado, Estado::HURT);
    EXPECT_GT(vezo->velocity.x, 0) << "thrown away from the walker's origin";
}

INSTANTIATE_TEST_SUITE_P(Andarilhos, Toque,
                         testing::Values(CasoToque{"Queijeiro", [](Vec2 p) { return Queijeiro::criar(p); }},
                                         CasoToque{"Sacole", [](Vec2 p) { return Sacole::criar(p); }}),
                         [](const testing::TestParamInfo<CasoToque>& i) { return std::string(i.param.nome); });

// --- The ice pop ---------------------------------------------------------------

// Distance after the step in which she bursts, and whether it melts.
struct CasoDerrete {
    // The ice pop walks left about 0.83 px a step, so by the time she bursts it is farther than
    // `dx` from a player on its right and nearer to one on its left. After the first step 40 has
    // become about 40.8 and -39 about 38.2, which is why the two sides use different numbers near
    // the limit.
    double dx;
    bool derrete;
};
void PrintTo(const CasoDerrete& c, std::ostream* os) { *os << "dx " << c.dx; }
class Derrete : public InimigosTeste, public testing::WithParamInterface<CasoDerrete> {};

TEST_P(Derrete, OneStepOfSteamStrictlyWithinFortyPx) {
    const CasoDerrete c = GetParam();
    chao();
    vezo_no_chao(328 + c.dx);
    auto* s = por(Sacole::criar({328, CHAO_Y}));
    passo();
    EXPECT_FALSE(s->derretendo()) << "standing near without steam does nothing";
    vapor();
    const double d = vezo->global_position().distance_to(s->global_position());
    ASSERT_EQ(vezo->estado, Estado::VAPOR);
    // Measures the real distance after the burst, height included, and stops if the case has
    // drifted across the radius; the next check would then test the wrong side.
    ASSERT_EQ(d < Sacole::RAIO_DERRETE, c.derrete) << "the case sits on its side of the radius: " << d;
    EXPECT_EQ(s->derretendo(), c.derrete) << d;
}

INSTANTIATE_TEST_SUITE_P(Raio, Derrete,
                         testing::Values(CasoDerrete{25, true}, CasoDerrete{37, true}, CasoDerrete{-39, true},
                                         CasoDerrete{40, false}, CasoDerrete{-43, false}, CasoDerrete{80, false}));

TEST_F(InimigosTeste, MeltingIcePopStopsHurtsNoMoreAndGoesEvenIfSheLeaves) {
    chao();
    vezo_no_chao(220);
    escutar();
    // A handle rather than a raw pointer, because the piece is destroyed during the test and the
    // last lines ask whether it still exists.
    motor::Handle<Sacole> s(por(Sacole::criar({200, CHAO_Y})));
    passo();
    vapor();
    ASSERT_TRUE(s->derretendo());
    const Vec2 onde = s->position;
    // Valid only while the ice pop lives; it is not touched after the removal.
    auto* visual = s->visual();
    // She walks away at once; then back into it while it melts.
    vezo->position = {400, CHAO_Y};
    passos(6);
    EXPECT_FALSE(s->dano()->is_monitoring());
    vezo->position = onde;
    // Clears what is left of the burst's motion so that she stays on the melting piece.
    vezo->velocity = {0, 0};
    passos(6);
    EXPECT_EQ(jogo->vidas, 3) << "harmless while it melts";
    EXPECT_TRUE(eventos.empty());
    EXPECT_EQ(s->position, onde) << "it neither walks nor falls";
    // 13 frames into the 0.3 s: flattening and fading.
    EXPECT_GT(visual->scale.x, 1.2);
    EXPECT_LT(visual->scale.y, 0.5);
    EXPECT_LT(visual->modulate.a, 0.4f);
    // Brings the count to 17 frames, about 0.283 s. Three more make 20, about 0.333 s. Neither
    // check lands on frame 18, exactly 0.3 s, where rounding could decide the result.
    passos(4);
    ASSERT_TRUE(s) << "still there before 0.3 s";
    passos(3);
    EXPECT_FALSE(s) << "removed after 0.3 s";
}

TEST_F(InimigosTeste, IcePopMeltsInTheSameStepSheRunsIntoIt) {
    // The steam and the touch come together: the melt wins, no hit.
    chao();
    // She starts 60 px away, outside the melting radius and the damage area, so that contact and
    // steam both begin in the single step run by `vapor`. She is also added first, which makes her
    // step before the ice pop does.
    vezo_no_chao(260);
    auto* s = por(Sacole::criar({200, CHAO_Y}));
    passo();
    vezo->position = {204, CHAO_Y};
    vapor();
    EXPECT_TRUE(s->derretendo());
    EXPECT_EQ(jogo->vidas, 3);
}

// --- The henchman --------------------------------------------------------------

struct CasoPerseguicao {
    double dx;  // the player's x minus his
    double vx;  // his speed
    int direcao;
};
void PrintTo(const CasoPerseguicao& c, std::ostream* os) { *os << "dx " << c.dx; }
class Perseguicao : public InimigosTeste, public testing::WithParamInterface<CasoPerseguicao> {};

TEST_P(Perseguicao, WalksTowardHerUntilTwentyPxIncluded) {
    const CasoPerseguicao c = GetParam();
    chao();
    vezo_no_chao(300 + c.dx);
    auto* h = por(Capanga::criar({300, CHAO_Y}));
    h->direcao = 1;  // facing right to begin with, so a left turn shows
    passo();
    EXPECT_DOUBLE_EQ(h->velocity.x, c.vx);
    EXPECT_EQ(h->direcao, c.direcao);
    EXPECT_NEAR(h->position.x, 300 + c.vx * PASSO, 1e-9);
}

// In the standing cases he keeps the facing he had: at -20 she is on his left, yet he still looks
// right. Only walking turns him, as -20.5 shows.
INSTANTIATE_TEST_SUITE_P(Distancias, Perseguicao,
                         testing::Values(CasoPerseguicao{20.0, 0.0, 1}, CasoPerseguicao{-20.0, 0.0, 1},
                                         CasoPerseguicao{0.0, 0.0, 1}, CasoPerseguicao{20.5, 36.0, 1},
                                         CasoPerseguicao{-20.5, -36.0, -1}, CasoPerseguicao{-200.0, -36.0, -1},
                                         CasoPerseguicao{400.0, 36.0, 1}));

TEST_F(InimigosTeste, HenchmanShovesWithoutDamageAndKeepsChasing) {
    chao();
    vezo_no_chao(140);
    escutar();
    auto* h = por(Capanga::criar({100, CHAO_Y}));
    passos(60);
    // He advances 0.6 px a step and stops in the first one that finds her within 20 px, so he may
    // overshoot 120 by almost one step. The 20 px take about 34 of the 60 steps.
    EXPECT_NEAR(h->position.x, 120.0, 0.61) << "he comes up to 20 px of her and stands";
    EXPECT_DOUBLE_EQ(h->velocity.x, 0.0);
    // She walks into him: shoved away from his origin at a push's speed.
    apertar("mover_esquerda");
    // She is pressing left, so a positive speed can only come from the shove.
    ASSERT_GT(ate([&] { return vezo->velocity.x > 0.0; }, 60), 0);
    EXPECT_DOUBLE_EQ(vezo->velocity.x, 84.0);
    EXPECT_DOUBLE_EQ(vezo->velocity.y, -90.0);
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_TRUE(eventos.empty());
    // A shove grants no invulnerability, unlike a hit, so nothing delays the next one.
    EXPECT_DOUBLE_EQ(vezo->tempo_invulneravel(), 0.0);
    EXPECT_NE(vezo->estado, Estado::HURT);
    // Still pressing toward him: each new entry shoves again; no life lost.
    int empurroes = 1;
    for (int i = 0; i < 120; ++i) {
        passo();
        if (vezo->velocity.x == 84.0) ++empurroes;
    }
    // Released before she is moved, so she does not walk back toward him while he is expected to
    // follow.
    soltar("mover_esquerda");
    EXPECT_GE(empurroes, 3);
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_FALSE(h->desistiu());
    // She steps back out of reach: he follows.
    vezo->position = {220, CHAO_Y};
    passos(2);
    EXPECT_DOUBLE_EQ(h->velocity.x, 36.0);
}

// The wall fills column 10, x = 160 to 176. His 9 px radius stops him at 151, some 18 steps after
// leaving 140, and the rest of the 120 steps show that he stays there.
TEST_F(InimigosTeste, WallBetweenThemHoldsHimPressingAgainstIt) {
    chao();
    blocos(10, 10, LINHA_CHAO - 1);
    blocos(10, 10, LINHA_CHAO - 2);
    blocos(10, 10, LINHA_CHAO - 3);
    vezo_no_chao(250);
    auto* h = por(Capanga::criar({140, CHAO_Y}));
    passos(120);
    EXPECT_NEAR(h->position.x, 160 - Capanga::RAIO, 0.01) << "pressed against the wall at x = 160";
    EXPECT_EQ(h->direcao, -1) << "the wall turned him for the step";
    // The facing of -1 lasts only until the next step turns him toward her again; this extra one
    // shows he does not walk off to the left.
    passo();
    EXPECT_NEAR(h->position.x, 160 - Capanga::RAIO, 0.01);
}

struct CasoDesistir {
    double dx;
    bool desiste;
};
void PrintTo(const CasoDesistir& c, std::ostream* os) { *os << "dx " << c.dx; }
class Desistir : public InimigosTeste, public testing::WithParamInterface<CasoDesistir> {};

TEST_P(Desistir, OneStepOfSteamStrictlyWithinFortyFourPx) {
    const CasoDesistir c = GetParam();
    chao();
    vezo_no_chao(300 + c.dx);
    auto* h = por(Capanga::criar({300, CHAO_Y}));
    vapor();
    const double d = vezo->global_position().distance_to(h->global_position());
    ASSERT_EQ(vezo->estado, Estado::VAPOR);
    ASSERT_EQ(d < Capanga::RAIO_DERRUBAR, c.desiste) << "the case sits on its side of the radius: " << d;
    EXPECT_EQ(h->desistiu(), c.desiste) << d;
}

INSTANTIATE_TEST_SUITE_P(Raio, Desistir,
                         testing::Values(CasoDesistir{30, true}, CasoDesistir{43, true}, CasoDesistir{-43, true},
                                         CasoDesistir{45, false}, CasoDesistir{-46, false},
                                         CasoDesistir{100, false}));

// Her side of him when she bursts, and where he keels over.
struct CasoCaido {
    double dx;
    int direcao;
};
void PrintTo(const CasoCaido& c, std::ostream* os) { *os << "dx " << c.dx; }
class Caido : public InimigosTeste, public testing::WithParamInterface<CasoCaido> {};

// He turns to her side and the tilt takes its sign from that: 80 degrees when she is at +30, -80
// when she is at -30.
TEST_P(Caido, GivenUpHeKeelsOverGreysAndShovesNoMore) {
    const CasoCaido c = GetParam();
    chao();
    vezo_no_chao(300 + c.dx);
    auto* h = por(Capanga::criar({300, CHAO_Y}));
    vapor();
    ASSERT_TRUE(h->desistiu());
    EXPECT_EQ(h->direcao, c.direcao);
    EXPECT_NEAR(h->visual()->rotation, c.direcao * 80.0 * motor::PI / 180.0, 1e-12);
    EXPECT_EQ(h->visual()->modulate, (motor::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_DOUBLE_EQ(h->velocity.x, 0.0);
    const double x = h->position.x;
    // The damage area is checked after one further step, not in the step of the burst itself.
    passo();
    EXPECT_FALSE(h->dano()->is_monitoring());

    // She comes down right on him: no shove. He never walks again.
    passos(60);
    vezo->position = {x, CHAO_Y};
    vezo->velocity = {0, 0};
    passos(3);
    EXPECT_DOUBLE_EQ(vezo->velocity.x, 0.0);
    // Two hundred pixels to his side is a distance at which a henchman still on his feet would
    // chase her, so an unchanged x means he has given up for good.
    vezo->position = {100, CHAO_Y};
    passos(60);
    EXPECT_DOUBLE_EQ(h->position.x, x);
    EXPECT_DOUBLE_EQ(h->position.y, CHAO_Y);
}

INSTANTIATE_TEST_SUITE_P(Lados, Caido, testing::Values(CasoCaido{30, 1}, CasoCaido{-30, -1}));

TEST_F(InimigosTeste, GivenUpHeStillFallsWhenTheGroundGoes) {
    chao(0, 30);
    vezo_no_chao(330);
    auto* h = por(Capanga::criar({300, CHAO_Y}));
    vapor();
    ASSERT_TRUE(h->desistiu());
    const double x0 = h->position.x;
    // Columns 17 to 20 cover x = 272 to 336, wider than his body around 300, so no edge holds him
    // up.
    for (int x = 17; x <= 20; ++x) terreno->set_cell(x, LINHA_CHAO, motor::TileLayer::EMPTY);
    passos(30);
    // Half a second of free fall at 900 px/s^2 is about 112 px, so 20 leaves ample margin. The
    // unchanged x below shows that falling does not set him walking.
    EXPECT_GT(h->position.y, CHAO_Y + 20);
    EXPECT_DOUBLE_EQ(h->position.x, x0);
}

TEST_F(InimigosTeste, HenchmanWithoutAPlayerPatrolsAndTurnsAtWalls) {
    chao();
    // Two rows make a wall 32 px high, just above his 30 px body.
    blocos(3, 3, LINHA_CHAO - 1);
    blocos(3, 3, LINHA_CHAO - 2);
    auto* h = por(Capanga::criar({100, CHAO_Y}));
    passo();
    EXPECT_DOUBLE_EQ(h->velocity.x, -36.0);
    // He has 27 px to cover before touching the wall, about 45 steps, well inside the limit of
    // 200.
    ASSERT_GT(ate([&] { return h->direcao == 1; }, 200), 0);
    passos(10);
    EXPECT_DOUBLE_EQ(h->velocity.x, 36.0);
    EXPECT_FALSE(h->desistiu());
}

}  // namespace
