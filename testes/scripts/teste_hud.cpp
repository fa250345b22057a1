// The in-level HUD: what it shows of Jogo and the player, checked on the
// HUD's own state and on the pixels of an off-screen frame.
#include <gtest/gtest.h>

#include "cenas/vezo_cena.hpp"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cenas/acoes_entrada.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/hud.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace {

using motor::Color;
using motor::Vec2;

// Places a HUD in a level scene and compares both its own answers and the pixels of a rendered
// frame with values set on Jogo or on the player. A test opens a scene, writes the state, steps
// the tree so that the HUD can take it up, and only then reads the text, the slots or the screen.
// Slot and bar positions are built from the HUD's row constants, so moving a whole row does not
// upset the icon checks. Colours are compared by their 8-bit channels, without alpha, either
// exactly or within a small tolerance.
bool mesma_cor(Color a, Color b) {
    return a.r8() == b.r8() && a.g8() == b.g8() && a.b8() == b.b8();
}
// Within blending's rounding.
bool perto(Color a, Color b) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= 2; };
    return d(a.r8(), b.r8()) && d(a.g8(), b.g8()) && d(a.b8(), b.b8());
}

// A pixel of picture `a` that is opaque and differs from the same pixel of
// `b`: where the two pictures tell themselves apart on screen.
bool pixel_que_distingue(const motor::Texture& a, const motor::Texture& b, int& x, int& y) {
    // The search leaves its result in x and y. They mean something only when it returns true;
    // after a false they stand past the picture's edge.
    for (y = 0; y < a.height(); ++y)
        for (x = 0; x < a.width(); ++x) {
            Color ca = a.get_pixel(x, y), cb = b.get_pixel(x, y);
            // A pixel of `a` that is partly transparent would mix with what lies behind it and no
            // longer have the picture's own colour on screen.
            if (ca.a8() == 255 && !mesma_cor(ca, cb)) return true;
        }
    return false;
}

// Holds the tree, an off-screen renderer and borrowed pointers to the nodes under test. The tree
// owns those nodes; cena and hud stay null until abrir is called.
class HudTeste : public testing::Test {
protected:
    void SetUp() override {
        cenas::registrar_acoes(tree.input());
        jogo = static_cast<Jogo*>(tree.add_autoload(std::make_unique<Jogo>()));
        renderer = motor::Renderer::offscreen(1);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // renderer without checking it.
        ASSERT_NE(renderer, nullptr);
    }

    // A level scene of this id (or challenge) with the HUD in it.
    void abrir(const std::string& id, const std::string& desafio = "") {
        auto fase = std::make_unique<ConstrutorFase>();
        fase->scene_file_path = ConstrutorFase::caminho_da_fase(id);
        fase->desafio_id = desafio;
        // The plain pointer is taken before the move, since fase is empty afterwards.
        cena = fase.get();
        tree.set_current_scene(std::move(fase));
        hud = cena->add_child(std::make_unique<Hud>(30));
    }
    void desenhar() {
        // The step comes first so that the frame shows the state just written.
        tree.step();
        renderer->render(tree);
    }
    Color px(Vec2 p) const { return renderer->pixel(int(p.x), int(p.y)); }

    // Where slot i of a row begins on screen.
    static Vec2 coracao(int i) { return Hud::LINHA_AGUA + Vec2{12 + 4 + 40 + 4 + 16.0 * i, 2}; }
    // Slots are 16 px apart, so crystal 3 begins 48 px right of the row's start.
    static Vec2 cristal(int i) { return Hud::LINHA_CRISTAIS + Vec2{16.0 * i, 0}; }
    // The 16 px are the 12 + 4 that also open the heart offset. A full bar of 40 px and a gap of 4
    // follow, which puts the first heart at 60.
    static Vec2 barra() { return Hud::LINHA_AGUA + Vec2{16, 5}; }

    // Checks on screen that slot positions show picture `sim` where `esperado`
    // is true and `nao` elsewhere.
    void conferir_icones(Vec2 (*onde)(int), const char* sim, const char* nao, const std::vector<bool>& esperado) {
        auto a = motor::TextureCache::load(sim), b = motor::TextureCache::load(nao);
        int x = 0, y = 0;
        // If the two pictures had no such pixel, a wrong icon would go unnoticed, so that counts
        // as a failure of its own.
        ASSERT_TRUE(pixel_que_distingue(*a, *b, x, y)) << sim << " and " << nao << " look the same";
        for (size_t i = 0; i < esperado.size(); ++i) {
            // One telling pixel per slot is enough to know which of the two pictures was drawn
            // there.
            Color tela = px(onde(int(i)) + Vec2{double(x), double(y)});
            Color quer = (esperado[i] ? a : b)->get_pixel(x, y);
            EXPECT_TRUE(mesma_cor(tela, quer)) << "slot " << i;
        }
    }

    // Declared first, so it is built before the tree and its nodes and destroyed after them.
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};
    motor::SceneTree tree;
    Jogo* jogo = nullptr;
    std::unique_ptr<motor::Renderer> renderer;
    motor::Node* cena = nullptr;
    Hud* hud = nullptr;
};

TEST_F(HudTeste, DropCountHasThreeDigits) {
    // Three digits are the least, not the most: 7 is padded to "007", while 1234 keeps all four.
    struct {
        int gotas;
        const char* texto;
    } casos[] = {{7, "007"}, {0, "000"}, {42, "042"}, {99, "099"}, {1234, "1234"}};
    abrir("1-1");
    for (auto& c : casos) {
        jogo->gotas = c.gotas;
        tree.step();
        EXPECT_EQ(hud->texto_gotas(), c.texto);
    }
    // The signal refreshes at once, without waiting for a frame.
    jogo->somar_gotas(5);
    // The expected text is made from whatever count somar_gotas leaves, so this checks the refresh
    // and not the sum.
    EXPECT_EQ(hud->texto_gotas(), Hud::formatar_gotas(jogo->gotas));
    // The count is drawn in its colour to the right of the icon.
    jogo->gotas = 888;
    desenhar();
    int tinta = 0, cheios = 0;
    for (int y = 6; y < 22; ++y)
        for (int x = 20; x < 60; ++x) {
            Color c = renderer->pixel(x, y);
            // Any red counts as ink, blended edges included; the second count takes only pixels of
            // the exact colour.
            if (c.r8() > 0) ++tinta;
            if (mesma_cor(c, Hud::COR_GOTAS)) ++cheios;
        }
    EXPECT_GT(tinta, 30) << "three digits right of the icon";
    EXPECT_GT(cheios, 0) << "the digits' solid pixels are (0.949, 0.875, 0.659)";
}

TEST_F(HudTeste, HeartsFollowTheLives) {
    // Counts outside the row must be clamped: 6 lives still fill just five hearts, and -2 shows
    // none, like 0.
    struct {
        int vidas;
        std::vector<bool> cheios;
    } casos[] = {
        {3, {true, true, true, false, false}}, {6, {true, true, true, true, true}},
        {5, {true, true, true, true, true}},   {1, {true, false, false, false, false}},
        {0, {false, false, false, false, false}}, {-2, {false, false, false, false, false}},
    };
    abrir("1-1");
    for (auto& c : casos) {
        SCOPED_TRACE("vidas " + std::to_string(c.vidas));
        jogo->vidas = c.vidas;
        desenhar();
        for (int i = 0; i < Hud::SLOTS_DE_VIDA; ++i) EXPECT_EQ(hud->coracao_cheio(i), c.cheios[size_t(i)]) << i;
        conferir_icones(&HudTeste::coracao, Hud::CORACAO_CHEIO, Hud::CORACAO_VAZIO, c.cheios);
    }
}

TEST_F(HudTeste, CrystalSlotsOfTheRunningLevel) {
    // Records are kept by level id, but a challenge's key is its "Selo" name: the scene E03 has to
    // find "Selo 3".
    jogo->cristais["2-1"] = {true, false, false, true, false};
    jogo->cristais["1-1"] = {true, true, true, true, true};
    jogo->cristais["Selo 3"] = {false, true, false, false, false};
    struct {
        const char* fase;
        const char* desafio;
        std::vector<bool> pegos;
    } casos[] = {
        {"2-1", "", {true, false, false, true, false}},
        {"1-2", "", {false, false, false, false, false}},  // no record
        {"E03", "E03", {false, true, false, false, false}},  // "Selo 3"
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.fase);
        // Each case opens a new scene with its own HUD, while Jogo and its records stay the same.
        abrir(c.fase, c.desafio);
        desenhar();
        for (int i = 0; i < Hud::SLOTS_DE_CRISTAL; ++i) EXPECT_EQ(hud->cristal_pego(i), c.pegos[size_t(i)]) << i;
        conferir_icones(&HudTeste::cristal, Hud::CRISTAL, Hud::CRISTAL_VAZIO, c.pegos);
    }
    // A crystal taken while playing shows at the next frame.
    abrir("1-2");
    // Index 4 is the fifth and last slot, in a level that had no record until now.
    jogo->pegar_cristal("1-2", 4);
    desenhar();
    EXPECT_TRUE(hud->cristal_pego(4));
}

TEST_F(HudTeste, WaterBarLengthAndColour) {
    abrir("1-1");
    // The bar's background is 0.9 opaque over black. Its red comes to 0.1 x 0.9 x 255 = 22.95,
    // which may round either way, hence the tolerant comparison.
    const Color fundo_sobre_preto(0.1f * 0.9f, 0.09f * 0.9f, 0.14f * 0.9f);
    desenhar();
    EXPECT_EQ(hud->largura_da_barra(), 0.0) << "no player yet";
    EXPECT_TRUE(perto(px(barra() + Vec2{1, 3}), fundo_sobre_preto));

    auto* vezo = cena->add_child(cenas::vezo_cena());
    vezo->encher(Vezo::Agua::SULFUROSA);
    // The amount is set after encher, which fills the tank and would overwrite it.
    vezo->tanque = 4.0;
    desenhar();
    // Half of the 40 px that a full tank gives further down.
    EXPECT_DOUBLE_EQ(hud->largura_da_barra(), 20.0);
    const Color enxofre(0.95f, 0.85f, 0.35f);
    EXPECT_EQ(hud->cor_da_barra(), Color(0.95f, 0.85f, 0.35f, 1.0f));
    EXPECT_TRUE(mesma_cor(px(barra() + Vec2{0, 0}), enxofre));
    EXPECT_TRUE(mesma_cor(px(barra() + Vec2{19, 5}), enxofre)) << "20 px long, 6 high";
    // Columns 0 to 19 are coloured, so 20 is the first of background.
    EXPECT_TRUE(perto(px(barra() + Vec2{20, 3}), fundo_sobre_preto));
    EXPECT_FALSE(mesma_cor(px(barra() + Vec2{10, 6}), enxofre)) << "no taller than 6 px";

    // Gas water, then a hit: the shield leaves the amount and greys the bar.
    vezo->encher(Vezo::Agua::GASOSA);
    vezo->tanque = 4.0;
    desenhar();
    EXPECT_TRUE(mesma_cor(px(barra() + Vec2{10, 3}), Color(0.7f, 0.9f, 0.95f)));
    // The lives are noted before the hit to prove that the shield was spent; otherwise the grey
    // checked next would say nothing about it.
    const int vidas = jogo->vidas;
    vezo->levar_dano(vezo->global_position() + Vec2{10, 0});
    ASSERT_EQ(jogo->vidas, vidas) << "the gas shield took the hit";
    desenhar();
    EXPECT_DOUBLE_EQ(hud->largura_da_barra(), 20.0);
    EXPECT_TRUE(mesma_cor(px(barra() + Vec2{10, 3}), Color(0.5f, 0.5f, 0.5f)));

    // A full tank fills the whole bar; the player gone, the bar is empty.
    vezo->encher(Vezo::Agua::FERRUGINOSA);
    desenhar();
    EXPECT_DOUBLE_EQ(hud->largura_da_barra(), 40.0);
    EXPECT_TRUE(mesma_cor(px(barra() + Vec2{39, 3}), Color(0.85f, 0.45f, 0.2f)));
    // The player is only queued for removal here and goes during the step inside desenhar, so the
    // pointer must not be used after that.
    vezo->queue_free();
    desenhar();
    EXPECT_EQ(hud->largura_da_barra(), 0.0);
    EXPECT_TRUE(perto(px(barra() + Vec2{1, 3}), fundo_sobre_preto));
}

// The colour lookup is static and takes a plain int, so this test needs neither tree nor renderer.
TEST(HudCores, EveryWaterTypeHasItsColour) {
    struct {
        Vezo::Agua agua;
        Color cor;
    } casos[] = {
        {Vezo::Agua::SULFUROSA, {0.95f, 0.85f, 0.35f}}, {Vezo::Agua::GASOSA, {0.7f, 0.9f, 0.95f}},
        {Vezo::Agua::FERRUGINOSA, {0.85f, 0.45f, 0.2f}}, {Vezo::Agua::TERMAL, {0.9f, 0.5f, 0.4f}},
        {Vezo::Agua::PETALA, {0.95f, 0.7f, 0.8f}},       {Vezo::Agua::AMORES, {0.9f, 0.3f, 0.5f}},
        {Vezo::Agua::NENHUMA, {0.5f, 0.5f, 0.5f}},
    };
    for (auto& c : casos) EXPECT_EQ(Hud::cor_da_agua(static_cast<int>(c.agua)), c.cor) << static_cast<int>(c.agua);
    // 99 matches none of the types above and must get the same grey as NENHUMA.
    EXPECT_EQ(Hud::cor_da_agua(99), Color(0.5f, 0.5f, 0.5f)) << "an unknown type is grey";
}

}  // namespace
