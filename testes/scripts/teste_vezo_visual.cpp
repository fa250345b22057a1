// Vezo's pictures: the sheet's animations, the state's animation and
// mirroring, the bottle overlay, the steam effect, the landing dust and
// blinking.
#include <ostream>
#include <vector>

#include "motor/render/animated_sprite.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite_frames.hpp"
#include "scripts/garrafa_vezo.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

using namespace vezo_teste;
using Agua = Vezo::Agua;
using Estado = Vezo::Estado;

namespace {

// Drives the player with pressed actions and single steps, then reads her child nodes directly,
// with no rendering. The accessors look the nodes up on every call, so a test has to place her
// with por_vezo or vezo_no_chao before using them. The bottle hangs under "Sprite" and so shares
// its visibility, while the steam effect, dust and jet hang under the player and run on their own.
// Two parameterised fixtures below reuse the accessors to check the bottle overlay against tables
// of water and tank level.
class VezoVisual : public VezoTeste {
protected:
    motor::AnimatedSprite* sprite() { return vezo->get_child_as<motor::AnimatedSprite>("Sprite"); }
    GarrafaVezo* garrafa() { return sprite()->get_child_as<GarrafaVezo>("Garrafa"); }
    motor::AnimatedSprite* vapor_fx() { return vezo->get_child_as<motor::AnimatedSprite>("VaporFx"); }
    motor::Particles* poeira() { return vezo->get_child_as<motor::Particles>("Poeira"); }
    motor::Particles* jato() { return vezo->get_child_as<motor::Particles>("Jato"); }
};

TEST_F(VezoVisual, FolhaComOnzeAnimacoes) {
    chao();
    por_vezo({100.0, CHAO_Y});
    auto frames = sprite()->frames;
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->animation_names().size(), 11u);
    struct Linha {
        const char* nome;
        int quadros;
        double fps;
        bool repete;
    };
    // The order matters: an entry's place here is its row in the sheet, counted by linha. "run" is
    // the third entry, so its last frame must be at x = 7 * 48 = 336, y = 2 * 48 = 96.
    const Linha linhas[] = {{"idle", 4, 6, true},   {"walk", 6, 12, true},    {"run", 8, 15, true},
                            {"jump", 3, 14, false}, {"fall", 2, 8, true},     {"land", 2, 16, false},
                            {"vapor", 5, 15, false}, {"skid", 2, 12, false},  {"hurt", 2, 10, false},
                            {"crouch", 2, 10, false}, {"vitoria", 6, 10, false}};
    int linha = 0;
    for (const Linha& l : linhas) {
        ASSERT_TRUE(frames->has_animation(l.nome)) << l.nome;
        EXPECT_EQ(frames->get_frame_count(l.nome), l.quadros) << l.nome;
        EXPECT_DOUBLE_EQ(frames->get_animation_speed(l.nome), l.fps) << l.nome;
        EXPECT_EQ(frames->get_animation_loop(l.nome), l.repete) << l.nome;
        // Checking the last frame, together with the frame count, pins both the row and the width
        // of the strip.
        const auto* ultimo = frames->get_frame(l.nome, l.quadros - 1);
        ASSERT_NE(ultimo, nullptr);
        EXPECT_EQ(ultimo->region, motor::Rect2((l.quadros - 1) * 48.0, linha * 48.0, 48.0, 48.0)) << l.nome;
        EXPECT_EQ(ultimo->texture->path(), "arte/personagens/vezo_sheet.png");
        ++linha;
    }
}

TEST_F(VezoVisual, PrimeiroQuadroEIdleZero) {
    chao();
    por_vezo({100.0, CHAO_Y});
    passo();
    EXPECT_EQ(sprite()->get_animation(), "idle");
    EXPECT_EQ(sprite()->get_frame(), 0);
    const auto* q = sprite()->frames->get_frame("idle", 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->region, motor::Rect2(0, 0, 48, 48));
    // The cell stands on its bottom centre, on her feet.
    EXPECT_EQ(sprite()->get_rect(), motor::Rect2(-24, -48, 48, 48));
}

TEST_F(VezoVisual, AnimacaoDoEstadoEEspelho) {
    chao(0, 200);
    vezo_no_chao(300.0);
    apertar("mover_esquerda");
    passos(3);
    EXPECT_EQ(sprite()->get_animation(), "walk");
    EXPECT_TRUE(sprite()->flip_h);
    apertar("correr");
    passos(30);
    EXPECT_EQ(sprite()->get_animation(), "run");
    // No step runs between releasing left and pressing right, so she is still at running speed
    // when the direction reverses. That is what yields SKID, with the mirror already turned to the
    // new side.
    soltar("mover_esquerda");
    soltar("correr");
    apertar("mover_direita");
    passo();
    EXPECT_EQ(vezo->estado, Estado::SKID);
    EXPECT_EQ(sprite()->get_animation(), "skid");
    EXPECT_FALSE(sprite()->flip_h);
    soltar("mover_direita");
    passos(30);
    apertar("pular");
    passo();
    EXPECT_EQ(sprite()->get_animation(), "jump");
    // The wait ends on the step where the state changes; the "fall" picture is checked one step
    // later, whereas "land" below is checked on the landing step itself.
    ate([&] { return vezo->estado == Estado::FALL; });
    passo();
    EXPECT_EQ(sprite()->get_animation(), "fall");
    ate([&] { return vezo->is_on_floor(); });
    EXPECT_EQ(vezo->estado, Estado::LAND);
    EXPECT_EQ(sprite()->get_animation(), "land");
    // "land" is 2 frames at 16 fps: 0.125 s, then IDLE.
    int n = ate([&] { return vezo->estado != Estado::LAND; });
    // 0.125 s is 7.5 steps of 1/60 s, so the range leaves room for rounding and for the step on
    // which counting starts.
    EXPECT_GE(n, 7);
    EXPECT_LE(n, 9);
    EXPECT_EQ(vezo->estado, Estado::IDLE);
    passo();
    EXPECT_EQ(sprite()->get_animation(), "idle");
}

TEST_F(VezoVisual, PoeiraAoPousar) {
    chao();
    por_vezo({100.0, CHAO_Y - 40.0});
    passo();
    ASSERT_NE(poeira(), nullptr);
    EXPECT_EQ(poeira()->alive_count(), 0);
    EXPECT_FALSE(poeira()->emitting);
    ate([&] { return vezo->is_on_floor(); });
    // The burst must already be alive on the step she touches the floor. Half a second later all
    // four particles must have expired, with no new ones emitted.
    EXPECT_EQ(poeira()->alive_count(), 4);
    EXPECT_EQ(poeira()->texture->path(), "arte/fx/poeira_pouso_12x6.png");
    passos(30);
    EXPECT_EQ(poeira()->alive_count(), 0);
}

TEST_F(VezoVisual, EfeitoDeVaporEJato) {
    chao();
    vezo_no_chao();
    ASSERT_NE(vapor_fx(), nullptr);
    EXPECT_FALSE(vapor_fx()->visible);
    EXPECT_EQ(vapor_fx()->position, motor::Vec2(0, -4));
    EXPECT_FALSE(jato()->emitting);
    vezo->encher(Agua::SULFUROSA);
    apertar("vapor");
    passo();
    soltar("vapor");
    EXPECT_TRUE(vapor_fx()->visible);
    EXPECT_EQ(vapor_fx()->get_animation(), "vapor");
    EXPECT_EQ(sprite()->get_animation(), "vapor");
    EXPECT_TRUE(jato()->emitting);
    // A second burst inside the first lets both run on.
    passos(5);
    // A frame at 15 fps lasts 4 steps, so the effect has left frame 0 by now. Without that, the
    // comparisons after the second press could not tell a restart from an animation that ran on.
    int quadro = vapor_fx()->get_frame();
    EXPECT_GT(quadro, 0);
    apertar("vapor");
    passo();
    soltar("vapor");
    EXPECT_GE(vapor_fx()->get_frame(), quadro);
    EXPECT_GE(sprite()->get_frame(), quadro);
    // 5 frames at 15 fps: over after a third of a second.
    ate([&] { return !vapor_fx()->visible; });
    EXPECT_FALSE(jato()->emitting);
    EXPECT_EQ(vezo->estado, Estado::FALL);
}

TEST_F(VezoVisual, PousarDuranteOVaporTrocaPorLand) {
    chao();
    vezo_no_chao();
    vezo->encher(Agua::SULFUROSA);
    // Just above the floor, falling: the burst is cut short by a ceiling.
    blocos(5, 7, LINHA_CHAO - 4);
    apertar("vapor");
    passo();
    soltar("vapor");
    ASSERT_EQ(vezo->estado, Estado::VAPOR);
    // 20 steps is as long as the five-frame effect lasts, so the landing has to come while the
    // steam is still playing. The wait can also run out, hence the floor check that follows.
    ate([&] { return vezo->is_on_floor(); }, 20);
    ASSERT_TRUE(vezo->is_on_floor());
    EXPECT_EQ(vezo->estado, Estado::LAND);
    EXPECT_EQ(sprite()->get_animation(), "land");
    // The steam effect plays on to its end.
    EXPECT_TRUE(vapor_fx()->visible);
    EXPECT_EQ(vapor_fx()->get_animation(), "vapor");
}

TEST_F(VezoVisual, GolpeNoVaporParaOJato) {
    chao();
    vezo_no_chao();
    vezo->encher(Vezo::Agua::SULFUROSA);
    apertar("vapor");
    passos(3);
    ASSERT_TRUE(jato()->emitting);
    // No step follows the hit: the change of picture and the stopping of the jet must both happen
    // inside the call.
    vezo->levar_dano({90.0, CHAO_Y});
    EXPECT_EQ(sprite()->get_animation(), "hurt");
    EXPECT_FALSE(jato()->emitting);
}

// The overlay's level for this much gas water.
struct CasoNivel {
    double tanque;
    int nivel;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise failures print raw bytes.
void PrintTo(const CasoNivel& c, std::ostream* os) { *os << c.tanque << " -> " << c.nivel; }
// VezoVisual already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class VezoGarrafa : public VezoVisual, public testing::WithParamInterface<CasoNivel> {};

TEST_P(VezoGarrafa, NivelDaGarrafa) {
    const CasoNivel c = GetParam();
    chao();
    vezo_no_chao();
    vezo->encher(Agua::GASOSA);
    // Set after encher, because filling alone already gives the overlay a level, as
    // "ferruginosa_4" shows further down.
    vezo->tanque = c.tanque;
    passo();
    GarrafaVezo* g = garrafa();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->visible);
    std::string chave = "gasosa_" + std::to_string(c.nivel);
    EXPECT_EQ(g->chave(), chave);
    EXPECT_EQ(g->frames->get_frame("idle", 0)->texture->path(),
              "arte/personagens/vezo_garrafa/vezo_garrafa_" + chave + ".png");
}
// The values sit on the edges of the levels. Each level spans 2.0 of the tank and includes its
// upper end: 2.0 is still level 1, 2.01 is already level 2, and 8.0 gives 4.
INSTANTIATE_TEST_SUITE_P(Casos, VezoGarrafa,
                         testing::Values(CasoNivel{0.5, 1}, CasoNivel{2.0, 1}, CasoNivel{2.01, 2}, CasoNivel{4.0, 2},
                                         CasoNivel{6.0, 3}, CasoNivel{8.0, 4}));

TEST_F(VezoVisual, GarrafaCopiaOQuadroEOEspelho) {
    chao(0, 200);
    vezo_no_chao(300.0);
    vezo->encher(Agua::FERRUGINOSA);
    apertar("mover_esquerda");
    // Comparing on every step catches an overlay that lags by one. At 12 fps a walk frame lasts 5
    // steps, so 20 steps cross several frame changes as well as the switch from idle to walk.
    for (int i = 0; i < 20; ++i) {
        passo();
        EXPECT_EQ(garrafa()->get_animation(), sprite()->get_animation());
        EXPECT_EQ(garrafa()->get_frame(), sprite()->get_frame());
        EXPECT_EQ(garrafa()->flip_h, sprite()->flip_h);
    }
    EXPECT_TRUE(garrafa()->flip_h);
    EXPECT_EQ(garrafa()->get_rect(), sprite()->get_rect());
    EXPECT_EQ(garrafa()->chave(), "ferruginosa_4");
}

struct CasoSemGarrafa {
    // Also used as the suffix of the generated test name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* nome;
    Agua agua;
    double tanque;
};
void PrintTo(const CasoSemGarrafa& c, std::ostream* os) { *os << c.nome; }
class VezoSemGarrafa : public VezoVisual, public testing::WithParamInterface<CasoSemGarrafa> {};

TEST_P(VezoSemGarrafa, GarrafaEscondida) {
    const CasoSemGarrafa c = GetParam();
    chao();
    vezo_no_chao();
    // Shows the bottle first, so that the final check proves it was hidden by the change rather
    // than never shown.
    vezo->encher(Agua::SULFUROSA);
    passo();
    ASSERT_TRUE(garrafa()->visible);
    vezo->encher(c.agua);
    vezo->tanque = c.tanque;
    passo();
    EXPECT_FALSE(garrafa()->visible) << c.nome;
}
// The first three waters hide the bottle even with a full tank. "vazia" uses a water that normally
// shows it, so only the empty tank can be the cause.
INSTANTIATE_TEST_SUITE_P(Casos, VezoSemGarrafa,
                         testing::Values(CasoSemGarrafa{"termal", Agua::TERMAL, 8.0},
                                         CasoSemGarrafa{"petala", Agua::PETALA, 8.0},
                                         CasoSemGarrafa{"amores", Agua::AMORES, 8.0},
                                         CasoSemGarrafa{"vazia", Agua::GASOSA, 0.0}),
                         [](const testing::TestParamInfo<CasoSemGarrafa>& i) { return std::string(i.param.nome); });

TEST_F(VezoVisual, EscudoDeGasEscondeAGarrafa) {
    chao();
    vezo_no_chao();
    vezo->encher(Agua::GASOSA);
    passo();
    ASSERT_TRUE(garrafa()->visible);
    vezo->levar_dano({90.0, CHAO_Y});
    passo();
    EXPECT_FALSE(garrafa()->visible);
    // The tank is still full, so the bottle is hidden here for another reason than in the "vazia"
    // case.
    EXPECT_DOUBLE_EQ(vezo->tanque, 8.0);
}

TEST_F(VezoVisual, PiscaInvulneravel) {
    chao();
    vezo_no_chao();
    vezo->encher(Agua::SULFUROSA);
    vezo->levar_dano({90.0, CHAO_Y});
    // Record the picture's visibility step by step while she is invulnerable.
    std::vector<bool> visto;
    // The timer is read before the step, so the last entry recorded belongs to the step that ends
    // the invulnerability. 60 entries make one second.
    while (vezo->tempo_invulneravel() > 0.0) {
        passo();
        visto.push_back(sprite()->visible);
        // The overlay blinks with her; the steam effect does not.
        EXPECT_EQ(garrafa()->is_visible_in_tree(), sprite()->visible);
    }
    // Must stop the test on a mismatch, since back() on an empty vector is undefined.
    ASSERT_EQ(visto.size(), 60u);
    EXPECT_TRUE(visto.back());  // visible again at the end
    // Runs of 0.06 s: 3 or 4 steps of 1/60 s, alternating, after a first
    // partial one.
    std::vector<int> corridas{1};
    // Turns the record into run lengths: shown, shown, hidden, hidden, hidden, shown becomes 2, 3,
    // 1. The first entry is counted by the initial 1, and the last is left out because it was
    // checked on its own above.
    for (size_t i = 1; i + 1 < visto.size(); ++i) {
        if (visto[i] == visto[i - 1])
            ++corridas.back();
        else
            corridas.push_back(1);
    }
    // 0.06 s is 3.6 steps, so 59 entries give about 16 runs. A picture that never blinked would
    // leave a single run, and the loop below would then check nothing.
    ASSERT_GE(corridas.size(), 12u);
    // Skips the first and last runs, which the ends of the record may cut short.
    for (size_t i = 1; i + 1 < corridas.size(); ++i) {
        EXPECT_GE(corridas[i], 3) << i;
        EXPECT_LE(corridas[i], 4) << i;
    }
    passo();
    EXPECT_TRUE(sprite()->visible);
}

}  // namespace
