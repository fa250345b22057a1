// The runaway mine cart and the loose wagon, on a small floor with the real
// player.
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "motor/physics/animatable_body.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/vagao.hpp"
#include "testes/scripts/teste_inimigos_palco.hpp"

using namespace vezo_teste;
using namespace inimigos_teste;
using motor::Vec2;

namespace {

// Some other body on the player's layer: the pieces must not take it for her.
class Intruso : public motor::CharacterBody {
public:
    // Layer 2 is the one that the cart's damage area and the wagon's band look for, so both do
    // report this body. With mask 0 it looks for nothing itself, and it has no movement code, so
    // it stays where a test puts it.
    Intruso() {
        collision_layer = 2;
        collision_mask = 0;
        add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({10, 30})));
    }
};

// Gives null for a null area, for a child count other than one, and for a child that is no
// collision shape. It does not look at the kind of shape, so the caller checks that.
const motor::CollisionShape* retangulo_de(const motor::Node* area) {
    if (!area || area->children().size() != 1) return nullptr;
    return dynamic_cast<const motor::CollisionShape*>(area->children()[0].get());
}

// --- Mine cart ----------------------------------------------------------------

using VagoneteTeste = InimigosTeste;

// The children are read by index, which makes their order part of the contract: the picture first,
// the damage area second. Not being a body is what lets the cart run through walls.
TEST_F(VagoneteTeste, PictureThenDamageAreaAndNoBody) {
    auto v = Vagonete::criar({88, 152});
    EXPECT_EQ(v->position, (Vec2{88, 152}));
    EXPECT_EQ(v->direcao, 1);
    EXPECT_EQ(dynamic_cast<motor::CollisionObject*>(v.get()), nullptr) << "the cart is no body";
    ASSERT_EQ(v->children().size(), 2u);

    auto* visual = dynamic_cast<motor::Sprite*>(v->children()[0].get());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->name(), "Visual");
    EXPECT_EQ(visual->texture.get(), motor::TextureCache::load(Vagonete::IMAGEM).get());
    ASSERT_GT(visual->texture->width(), 0);
    EXPECT_FALSE(visual->centered);
    // Puts the bottom middle of the picture on the cart's origin. A picture of 32 by 20 would
    // cover x from -16 to 16 and y from -20 to 0.
    EXPECT_EQ(visual->offset, (Vec2{-visual->texture->width() / 2.0, -double(visual->texture->height())}));

    auto* dano = dynamic_cast<motor::Area*>(v->children()[1].get());
    ASSERT_NE(dano, nullptr);
    EXPECT_EQ(dano->name(), "Dano");
    EXPECT_EQ(dano->collision_layer, 0u);
    EXPECT_EQ(dano->collision_mask, 2u);
    const motor::CollisionShape* r = retangulo_de(dano);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape.type, motor::Shape2D::Type::Rectangle);
    EXPECT_EQ(r->shape.size, (Vec2{26, 18}));
    // Centred 10 px above the origin and 18 high, the area reaches from y = -19 to -1, so it ends
    // just short of the line the cart stands on.
    EXPECT_EQ(r->position, (Vec2{0, -10}));
}

// Follows 400 frames, enough for two returns, at frames 185 and 370; a third would come at 555.
// The wall stands in the path to show that it changes neither speed nor height.
TEST_F(VagoneteTeste, RunsFourHundredPixelsRightThroughWallsAndStartsAgain) {
    chao();
    for (int y = LINHA_CHAO - 3; y < LINHA_CHAO; ++y) blocos(12, 13, y);  // a wall in its way
    const double x0 = 88;
    Vagonete* v = por(Vagonete::criar({x0, CHAO_Y - 8}));
    EXPECT_EQ(v->inicio_x(), x0);
    // 130 px/s, one frame of 1/60 s.
    const double por_quadro = 130.0 / 60.0;

    std::vector<int> voltas;  // the frames on which it went back to its start
    double maior = x0, anterior = x0;
    for (int i = 1; i <= 400; ++i) {
        passo();
        // The cart moves right, so a smaller x can only be the jump back. It must land exactly on
        // the start: the 0.83 px by which frame 185 would overshoot are dropped, which keeps the
        // runs equally long.
        if (v->position.x < anterior) {
            EXPECT_EQ(v->position.x, x0);
            voltas.push_back(i);
        } else {
            EXPECT_NEAR(v->position.x - anterior, por_quadro, 1e-9);
        }
        EXPECT_EQ(v->position.y, CHAO_Y - 8);
        maior = std::max(maior, v->position.x);
        anterior = v->position.x;
    }
    // 400 / (130 / 60) = 184.6: the 185th frame would take it past the end.
    ASSERT_EQ(voltas.size(), 2u);
    EXPECT_EQ(voltas[0], 185);
    EXPECT_EQ(voltas[1] - voltas[0], 185) << "every run is the same, about 3.08 s";
    // It sweeps its 400 px of track: the last frame before it jumps back
    // leaves it less than a frame's run short of x0 + 400.
    const double varrido = maior - x0;
    EXPECT_LE(varrido, 400.0);
    // After 184 frames it has covered 184 * 130 / 60 = 398.67 px, which lies between 397.83 and
    // 400.
    EXPECT_GT(varrido, 400.0 - por_quadro);
}

TEST_F(VagoneteTeste, ItsClockIsTheFrameNotThePhysicsStep) {
    Vagonete* v = por(Vagonete::criar({40, 40}));
    tree->physics_step();
    tree->physics_step();
    EXPECT_EQ(v->position.x, 40) << "physics steps alone do not move it";
    tree->frame(0.05);
    // 130 px/s for 0.05 s is 6.5 px, so it should stand at 46.5.
    EXPECT_NEAR(v->position.x, 40 + 130 * 0.05, 1e-9);
}

TEST_F(VagoneteTeste, HitsThePlayerFromItsOriginOnEachEntryOnly) {
    chao();
    baia(10);  // she stays at x = 168
    vezo_no_chao(168);
    escutar();
    // A cart made to stand still over her: she stays inside its area.
    auto parado = Vagonete::criar({160, CHAO_Y - 8});
    // Set before the cart enters the tree, so that it does not move from the first step on. Its
    // area then covers x from 147 to 173, around her at 168.
    parado->direcao = 0;
    Vagonete* v = por(std::move(parado));
    passo();
    // The number in the event is the lives left: she starts with 3.
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2"}));
    EXPECT_GT(vezo->velocity.x, 0.0) << "thrown away from the cart's origin, to the right";
    passos(120);  // long after her invulnerability, still inside
    EXPECT_EQ(eventos.size(), 1u);
    // Needed for the count above to mean something: she is still in the area, so the lack of a
    // second hit is not due to her having been thrown out.
    EXPECT_TRUE(v->dano()->has_overlapping_body(vezo));

    // She leaves and comes back: a second hit.
    vezo->position = {168, CHAO_Y - 100};
    // Lifted 100 px she is out of the area, and she falls back into it within these 60 steps,
    // which counts as a new entry.
    passos(60);
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2", "machucou 1"}));
}

TEST_F(VagoneteTeste, IgnoresOtherBodies) {
    Vagonete* v = por(Vagonete::criar({40, 40}));
    auto* intruso = por(std::make_unique<Intruso>());
    // The body covers x from 55 to 65, and the front of the cart's area starts at 53, so the two
    // meet almost at once.
    intruso->position = {60, 30};
    EXPECT_GT(ate([&] { return v->dano()->has_overlapping_body(intruso); }, 20), 0) << "the cart runs into it";
    // At 130 / 60 px a step this is over 43 px, enough to take the rear of the area past x = 65.
    passos(20);  // and through it
    EXPECT_EQ(jogo->vidas, 3);
}

TEST_F(VagoneteTeste, ARunningCartRunsIntoThePlayerOnTheFloor) {
    chao();
    vezo_no_chao(200);
    escutar();
    por(Vagonete::criar({120, CHAO_Y - 8}));
    // The cart starts 80 px to her left and needs at most about 37 frames to reach her, far from
    // the 185th frame on which it would jump back. The limit of 120 leaves room.
    const int ate_bater = ate([&] { return !eventos.empty(); }, 120);
    ASSERT_GT(ate_bater, 0);
    EXPECT_EQ(eventos, (std::vector<std::string>{"machucou 2"}));
    EXPECT_GT(vezo->velocity.x, 0.0);
}

// --- Loose wagon ------------------------------------------------------------

using VagaoTeste = InimigosTeste;

// With padrao set, the wagon is made without arguments, and amplitude and periodo are then the
// defaults it is expected to have.
struct CasoVagao {
    const char* nome;
    double amplitude, periodo;
    bool padrao;
};
// gtest finds this by the type's namespace and prints the case name in failures instead of raw
// bytes.
void PrintTo(const CasoVagao& c, std::ostream* os) { *os << c.nome; }

class VagaoSway : public InimigosTeste, public testing::WithParamInterface<CasoVagao> {
protected:
    std::unique_ptr<Vagao> criar() const {
        const CasoVagao& c = GetParam();
        return c.padrao ? Vagao::criar() : Vagao::criar(c.amplitude, c.periodo);
    }
};

// The three children are read by index: shape, picture, band.
TEST_P(VagaoSway, ShapePictureAndBandInThatOrder) {
    const CasoVagao& c = GetParam();
    auto v = criar();
    EXPECT_EQ(v->amplitude, c.amplitude);
    EXPECT_EQ(v->periodo, c.periodo);
    EXPECT_FALSE(v->engatado);
    EXPECT_NE(dynamic_cast<motor::AnimatableBody*>(v.get()), nullptr);
    EXPECT_EQ(v->collision_layer, 1u);
    EXPECT_EQ(v->collision_mask, 1u);
    ASSERT_EQ(v->children().size(), 3u);

    auto* forma = dynamic_cast<motor::CollisionShape*>(v->children()[0].get());
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->name(), "Forma");
    EXPECT_EQ(forma->shape.type, motor::Shape2D::Type::Rectangle);
    EXPECT_EQ(forma->shape.size, (Vec2{96, 16}));
    EXPECT_EQ(forma->position, (Vec2{0, 0}));

    auto* visual = dynamic_cast<motor::Sprite*>(v->children()[1].get());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->name(), "Visual");
    EXPECT_TRUE(visual->centered);
    EXPECT_EQ(visual->texture.get(), motor::TextureCache::load(Vagao::IMAGEM_LIVRE).get());
    ASSERT_GT(visual->texture->width(), 0);

    auto* gatilho = dynamic_cast<motor::Area*>(v->children()[2].get());
    ASSERT_NE(gatilho, nullptr);
    EXPECT_EQ(gatilho->name(), "Gatilho");
    EXPECT_EQ(gatilho->collision_layer, 0u);
    EXPECT_EQ(gatilho->collision_mask, 2u);
    // The band is 16 high and centred 16 above the wagon, so it spans y from -24 to -8. The body's
    // top face is at -8, so the band rests right on it, where a rider's body is.
    EXPECT_EQ(gatilho->position, (Vec2{0, -16}));
    const motor::CollisionShape* r = retangulo_de(gatilho);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape.size, (Vec2{96, 16}));
    EXPECT_EQ(r->position, (Vec2{0, 0}));
}

TEST_P(VagaoSway, SwaysSidewaysAboutWhereItEnteredFirstToTheRight) {
    const CasoVagao& c = GetParam();
    auto novo = criar();
    // Placed before it joins the tree, because the centre of the sway is taken from where it
    // enters.
    novo->position = {300, 100};
    Vagao* v = por(std::move(novo));
    EXPECT_EQ(v->base(), (Vec2{300, 100}));
    passo();
    EXPECT_GT(v->position.x, 300.0);
    double menor = v->position.x, maior = v->position.x;
    // Rounded, not cut, since the quotient may fall a hair below the whole number. With steps of
    // 1/60 s, two periods of 2.6 s make 312 steps and two of 3.4 s make 408.
    const int n = static_cast<int>(std::lround(2 * c.periodo / PASSO));
    // Starts at 2 because the first step was taken above. i is thus the number of steps since it
    // entered, and i * PASSO the time in the sine.
    for (int i = 2; i <= n; ++i) {
        passo();
        EXPECT_NEAR(v->position.x, 300 + std::sin(i * PASSO * 2 * motor::PI / c.periodo) * c.amplitude, 1e-6);
        EXPECT_EQ(v->position.y, 100);
        menor = std::min(menor, v->position.x);
        maior = std::max(maior, v->position.x);
    }
    EXPECT_NEAR(maior, 300 + c.amplitude, 0.05);
    EXPECT_NEAR(menor, 300 - c.amplitude, 0.05);
    EXPECT_NEAR(v->position.x, 300, 1e-6) << "two whole periods bring it back";
}

// The nome of a case becomes part of the gtest test name, so it must be unique and hold no spaces,
// unlike the free text in the other case tables.
INSTANTIATE_TEST_SUITE_P(Vagoes, VagaoSway,
                         testing::Values(CasoVagao{"DaGrade", 32.0, 2.6, true},
                                         CasoVagao{"DeChefe", 24.0, 3.4, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A wagon over the floor with its top face at y = 112, and the player on it.
class VagaoMontado : public InimigosTeste {
protected:
    void SetUp() override {
        InimigosTeste::SetUp();
        chao();
        auto novo = Vagao::criar();
        // The body is 16 high around its origin, which puts the top face at 120 - 8 = 112.
        novo->position = {200, 120};
        vagao = por(std::move(novo));
    }
    // Sets her feet on the top face and gives the contact and the band three steps to notice her.
    // The assertions make sure that a test does not go on to judge coupling with her off the wagon
    // unnoticed.
    void subir() {
        por_vezo({200, 112});
        passos(3);
        ASSERT_TRUE(vezo->is_on_floor());
        ASSERT_TRUE(vagao->montado());
    }
    // The action is down for exactly one step, so that step sees a fresh press. The release is
    // there for the next call to be a new press again.
    void tocar_vapor() {
        apertar("vapor");
        passo();
        soltar("vapor");
    }
    // Returned for comparison with the texture cache, which tells the free look from the coupled
    // one without reading pixels.
    const motor::Texture* imagem() const {
        return dynamic_cast<motor::Sprite*>(vagao->find_child("Visual"))->texture.get();
    }
    Vagao* vagao = nullptr;
};

TEST_F(VagaoMontado, CarriesThePlayerStandingOnIt) {
    subir();
    const double dx = vezo->position.x - vagao->position.x;
    passos(30);
    // Shows that the wagon has really swayed, as a still one would pass the checks on her relative
    // position too. After half a second the sway is close to its 32 px limit.
    EXPECT_GT(vagao->position.x, 210.0);
    EXPECT_TRUE(vezo->is_on_floor());
    EXPECT_NEAR(vezo->position.x - vagao->position.x, dx, 1.0);
    EXPECT_NEAR(vezo->position.y, 112, 1.0);
}

TEST_F(VagaoMontado, AVaporPressWhileRiddenCouplesItWhereItIsForGood) {
    subir();
    passos(20);
    vezo->encher(Vezo::Agua::SULFUROSA);  // the same press bursts her off it
    // Read before the press. The wagon must be frozen in the very step that sees the press, before
    // that step's sway is applied.
    const double x_antes = vagao->position.x;
    tocar_vapor();
    EXPECT_TRUE(vagao->engatado);
    EXPECT_EQ(vagao->position.x, x_antes) << "it does not move on the step that couples it";
    EXPECT_NE(x_antes, 200.0) << "frozen where the sway brought it";
    EXPECT_EQ(imagem(), motor::TextureCache::load(Vagao::IMAGEM_ENGATADO).get());
    // Both she and the wagon react to the same press, so neither may use it up for the other.
    EXPECT_EQ(vezo->estado, Vezo::Estado::VAPOR);

    // Off she goes, back again, more presses: nothing moves it any more.
    passos(90);
    tocar_vapor();
    vezo->position = {20, CHAO_Y};
    // Together with the steps above this makes 181 steps. A period is 156, so a wagon that still
    // swayed would not be back at the same x by chance.
    passos(90);
    EXPECT_TRUE(vagao->engatado);
    EXPECT_EQ(vagao->position.x, x_antes);
}

// The first ledge is level with the top face but beside it: even at the far left of its sway the
// wagon begins at x = 200 - 48 - 32 = 120, and she stands at 100. The second holds her feet at y =
// 64, above the band, which spans 96 to 112.
TEST_F(VagaoMontado, APressOutsideTheBandChangesNothing) {
    struct Caso {
        const char* onde;
        Vec2 pes;
        int coluna0, coluna1, linha;  // the ledge she stands on
    } casos[] = {
        {"beside it, at its height", {100, 112}, 4, 7, 7},
        {"three tiles above its top face", {200, 64}, 11, 13, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.onde);
        blocos(c.coluna0, c.coluna1, c.linha);
        // She is made once, in the first case, and moved afterwards. Her speed is cleared so that
        // nothing carries over from the case before.
        if (!vezo) por_vezo(c.pes);
        vezo->position = c.pes;
        vezo->velocity = {0, 0};
        passos(3);
        ASSERT_TRUE(vezo->is_on_floor());
        EXPECT_FALSE(vagao->montado());
        tocar_vapor();
        passos(5);
        EXPECT_FALSE(vagao->engatado);
        EXPECT_EQ(imagem(), motor::TextureCache::load(Vagao::IMAGEM_LIVRE).get());
        // Takes the ledge away again, so that the next case finds the wagon with its surroundings
        // as they were.
        for (int x = c.coluna0; x <= c.coluna1; ++x) terreno->set_cell(x, c.linha, motor::TileLayer::EMPTY);
    }
}

// Coupling answers to the press, not to the key being down. Here the press happened before she was
// on the band, so holding it for 30 more steps while riding must do nothing.
TEST_F(VagaoMontado, VaporHeldFromBeforeSheSteppedOnDoesNotCouple) {
    apertar("vapor");
    passos(2);
    subir();  // still held
    passos(30);
    EXPECT_FALSE(vagao->engatado);
    soltar("vapor");
    // One step with the key up, so that the press that follows counts as new.
    passo();
    EXPECT_FALSE(vagao->engatado);
    tocar_vapor();
    EXPECT_TRUE(vagao->engatado) << "a new press does";
}

TEST_F(VagaoMontado, OtherBodiesInTheBandAreNoRider) {
    auto* intruso = por(std::make_unique<Intruso>());
    // The body covers y from 80 to 110, well inside the band from 96 to 112, and hangs just clear
    // of the top face. The band overlaps it, so montado() has to ask who it is and not merely
    // whether something is there.
    intruso->position = {200, 95};
    passos(3);
    EXPECT_TRUE(vagao->find_child("Gatilho") != nullptr);
    EXPECT_FALSE(vagao->montado());
    tocar_vapor();
    EXPECT_FALSE(vagao->engatado);
}

}  // namespace
