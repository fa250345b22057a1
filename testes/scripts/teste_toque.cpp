// The touch controls: gestures and the shared list of held actions, fed with
// synthetic touch events through the scene tree.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cenas/acoes_entrada.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/texture.hpp"
#include "motor/ui/touch_screen_button.hpp"
#include "scripts/controles_toque.hpp"
#include "scripts/jogo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace {

using motor::InputEvent;
using motor::Vec2;

// pressionadas() asks the input map about these names and no others, so an action left out of this
// list would be missing from its result even while held. The focus loss test with drawn buttons
// walks the same list.
const std::vector<std::string> ACOES = {"mover_esquerda", "mover_direita", "agachar", "pular",
                                        "vapor",          "correr",        "pipoca"};

// Counts the "vapor" edges a physics step sees, as the player's step does.
class SondaFisica : public motor::Node {
public:
    // Counts the physics steps on which the press edge was visible, not the frames. A pulse that
    // two steps both took for new would show here as 2.
    int vapores = 0;
    void _physics_process(double) override {
        if (tree()->input().is_action_just_pressed("vapor")) ++vapores;
    }
};

// Each test gets its own tree with the real input actions, a Jogo autoload, the probe and the
// touch layer. Members are destroyed in reverse order, so the tree goes first, while the forced
// touch screen setting and the temporary data folder are still in place.
class ToqueTeste : public testing::Test {
protected:
    void SetUp() override {
        cenas::registrar_acoes(tree.input());
        // The tree owns the autoload, and jogo is a plain pointer into it, used by the tests to
        // switch the one-hand mode.
        jogo = static_cast<Jogo*>(tree.add_autoload(std::make_unique<Jogo>()));
        auto raiz = std::make_unique<motor::Node2D>();
        cena = raiz.get();
        // The tree takes the root over here. cena, sonda and toque are borrowed pointers into this
        // scene, so a test that replaces the scene must not use them afterwards.
        tree.set_current_scene(std::move(raiz));
        sonda = cena->add_child(std::make_unique<SondaFisica>());
        // Set before the layer is built on the next line, because whether the layer has drawn
        // buttons depends on there being a touch screen.
        _tela.emplace(com_tela);
        toque = cena->add_child(std::make_unique<ControlesToque>(35));
    }

    // With baixo false this is the lift of the finger. Most callers then pass an empty position,
    // which puts the lift at (0, 0): a release has to be matched by the finger's index, not by
    // where it happened.
    void tocar(int dedo, Vec2 p, bool baixo = true) {
        InputEvent e;
        e.type = InputEvent::Type::ScreenTouch;
        e.pressed = baixo;
        e.index = dedo;
        e.position = p;
        tree.push_input(e);
    }
    // The position is where the finger is now, not how far it moved. A drag to (113, 200) after a
    // touch at (100, 200) is a move of 13 px to the right.
    void arrastar(int dedo, Vec2 p) {
        InputEvent e;
        e.type = InputEvent::Type::ScreenDrag;
        e.index = dedo;
        e.position = p;
        tree.push_input(e);
    }
    // Reads the state that the game sees through the input map. The layer's own acoes_ativas()
    // list is a second source, and the gesture test compares both with the same expected set.
    std::set<std::string> pressionadas() {
        std::set<std::string> s;
        for (auto& a : ACOES)
            if (tree.input().is_action_pressed(a)) s.insert(a);
        return s;
    }

    // A derived fixture sets this in its constructor. That runs after the members here are built,
    // so its value can first be used in SetUp.
    bool com_tela = false;
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};
    // Optional because it has to wait for the final value of com_tela; built as an ordinary
    // member, it would take the value before the derived constructor changed it.
    std::optional<apoio::TelaDeToqueForcada> _tela;
    motor::SceneTree tree;
    Jogo* jogo = nullptr;
    motor::Node* cena = nullptr;
    SondaFisica* sonda = nullptr;
    ControlesToque* toque = nullptr;
};

// One step of a case: a touch, a drag, a lift, a focus loss, the run
// toggle, or a check of what is held at that point.
struct Passo {
    // The kind decides which fields count: touch and drag use dedo and pos, a lift uses dedo
    // alone, a check uses esperado alone, and the focus loss and run toggle use none of them.
    enum Tipo { Toca, Arrasta, Solta, PerdeFoco, Corrida, Confere } tipo;
    int dedo = 0;
    Vec2 pos;
    std::set<std::string> esperado;
};
Passo toca(int d, double x, double y) { return {Passo::Toca, d, {x, y}, {}}; }
Passo arrasta(int d, double x, double y) { return {Passo::Arrasta, d, {x, y}, {}}; }
Passo solta(int d) { return {Passo::Solta, d, {}, {}}; }
Passo foco() { return {Passo::PerdeFoco, 0, {}, {}}; }
Passo corrida() { return {Passo::Corrida, 0, {}, {}}; }
// Checks compare for equality, so confere({}) demands that nothing at all is held, and an extra
// action fails the step just as a lacking one does.
Passo confere(std::set<std::string> s) { return {Passo::Confere, 0, {}, std::move(s)}; }

// uma_mao is copied to the game before the first step of the case, so that the touches in passos
// are already sorted by the right mode.
struct Caso {
    const char* nome;
    bool uma_mao;
    std::vector<Passo> passos;
};

// All cases run on one tree and one touch layer. The positions are logical pixels of a view 480
// wide, which puts the border between the stick half and the action half at x = 240.
TEST_F(ToqueTeste, GesturesHoldTheRightActions) {
    // Stick distances count from where the finger first landed, and that origin stays put. After a
    // touch at x = 100, moving to 113 gives +13 and walks right, 80 gives -20 and walks left, and
    // 105 gives +5, back inside the dead zone. Crouching needs more travel than walking: from y =
    // 200, 230 crouches while 228 does not.
    const Caso casos[] = {
        {"stick: 10 px nothing, 13 px right, back to -20 swaps", false,
         {toca(0, 100, 200), confere({}), arrasta(0, 110, 200), confere({}), arrasta(0, 113, 200),
          confere({"mover_direita"}), arrasta(0, 80, 200), confere({"mover_esquerda"}), arrasta(0, 105, 200),
          confere({}), solta(0), confere({})}},
        {"stick: 30 down and 20 right crouch and walk together", false,
         {toca(0, 100, 200), arrasta(0, 120, 230), confere({"mover_direita", "agachar"}), arrasta(0, 120, 228),
          confere({"mover_direita"}), arrasta(0, 120, 240), solta(0), confere({})}},
        {"a second left finger is ignored, also after the first one lifts", false,
         {toca(0, 100, 200), toca(1, 50, 200), arrasta(1, 20, 200), confere({}), solta(0), arrasta(1, 10, 200),
          confere({}), solta(1), confere({})}},
        {"action finger holds jump until it lifts", false,
         {toca(3, 300, 200), confere({"pular"}), arrasta(3, 250, 175), confere({"pular"}), solta(3), confere({})}},
        {"the middle of the screen belongs to the action half", false, {toca(0, 240, 100), confere({"pular"})}},
        {"a second right finger is ignored", false,
         {toca(0, 300, 200), toca(1, 400, 200), solta(1), confere({"pular"}), solta(0), confere({})}},
        {"stick and action fingers together", false,
         {toca(0, 100, 200), toca(1, 300, 200), arrasta(0, 80, 200), confere({"mover_esquerda", "pular"}),
          solta(1), confere({"mover_esquerda"}), solta(0), confere({})}},
        {"one-hand mode: a left touch jumps, no stick", true,
         {toca(0, 100, 200), confere({"pular"}), arrasta(0, 140, 240), confere({"pular"}), toca(1, 300, 200),
          solta(1), confere({"pular"}), solta(0), confere({})}},
        {"run toggle on and off", false, {corrida(), confere({"correr"}), corrida(), confere({})}},
        {"focus loss releases every held action, running too", false,
         {toca(0, 100, 200), arrasta(0, 130, 240), toca(1, 300, 200), corrida(),
          confere({"mover_direita", "agachar", "pular", "correr"}), foco(), confere({}),
          // both fingers are forgotten: their later moves and lifts do nothing
          arrasta(0, 60, 200), solta(1), confere({}),
          // and a new touch works again
          toca(2, 300, 100), confere({"pular"}), solta(2)}},
        {"unknown fingers change nothing", false, {solta(7), arrasta(7, 400, 0), confere({})}},
    };
    // Some cases end with a finger still down, such as the one at the middle of the screen, so the
    // clean-up at the end of the loop is part of each case's contract.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        jogo->modo_uma_mao = c.uma_mao;
        int n = 0;
        for (const Passo& p : c.passos) {
            // Counts all steps from 1, checks included, so the number in a failure message is the
            // position in the case's list.
            ++n;
            switch (p.tipo) {
                case Passo::Toca: tocar(p.dedo, p.pos); break;
                case Passo::Arrasta: arrastar(p.dedo, p.pos); break;
                // The lift carries no useful position, which also shows that releasing a stick or
                // action finger does not depend on where it leaves the screen.
                case Passo::Solta: tocar(p.dedo, {}, false); break;
                case Passo::PerdeFoco: tree.notify(motor::NOTIFICATION_APPLICATION_FOCUS_OUT); break;
                // Calls the layer directly, since this fixture has no drawn run button to tap.
                case Passo::Corrida: toque->alternar_corrida(); break;
                case Passo::Confere: {
                    EXPECT_EQ(pressionadas(), p.esperado) << "at step " << n;
                    // The set drops order and repeats so that it can be compared with esperado.
                    // Dropping repeats would also hide an action listed twice, which is why the
                    // sizes are compared as well.
                    std::set<std::string> seguradas(toque->acoes_ativas().begin(), toque->acoes_ativas().end());
                    EXPECT_EQ(seguradas, p.esperado) << "held list at step " << n;
                    EXPECT_EQ(seguradas.size(), toque->acoes_ativas().size()) << "each action held once";
                    break;
                }
            }
        }
        // Leave nothing behind for the next case.
        toque->perder_foco();
        tree.step();
        // Fatal on purpose: if an action stayed pressed, the following cases would start from a
        // wrong state and fail for reasons of their own.
        ASSERT_TRUE(pressionadas().empty());
    }
}

// The swipe is measured upwards from the touch at y = 200: 170 is 30 px and gives nothing, 155 is
// 45 px and fires. Jump stays held throughout, because the swiping finger is also the action
// finger.
TEST_F(ToqueTeste, SwipeGivesOneSteamPulseSeenByOnePhysicsStep) {
    tocar(0, {300, 200});
    EXPECT_TRUE(tree.input().is_action_pressed("pular"));
    arrastar(0, {300, 170});  // 30 px up: not yet
    tree.step();
    EXPECT_EQ(sonda->vapores, 0);
    arrastar(0, {300, 155});  // 45 px: the pulse
    arrastar(0, {300, 140});  // 60 px: still the same touch
    // Both drags above arrive before this step, so the second one would already produce a second
    // pulse if the touch did not remember that it had fired.
    tree.step();
    EXPECT_EQ(sonda->vapores, 1);
    EXPECT_FALSE(tree.input().is_action_pressed("vapor")) << "released after one frame";
    arrastar(0, {300, 100});
    // Several steps with the finger far past the threshold: neither the distance of 100 px nor the
    // time it is held may start another pulse.
    tree.steps(5);
    EXPECT_EQ(sonda->vapores, 1) << "one pulse per touch";
    EXPECT_TRUE(tree.input().is_action_pressed("pular"));
    EXPECT_EQ(toque->acoes_ativas(), std::vector<std::string>{"pular"}) << "a pulse is not held";
    tocar(0, {}, false);
    EXPECT_FALSE(tree.input().is_action_pressed("pular"));
    // A new touch may fire again.
    tocar(1, {300, 200});
    // 50 px up with a new finger. Lifting the first finger must have cleared the memory of its
    // pulse, which brings the total to 2.
    arrastar(1, {300, 150});
    tree.step();
    EXPECT_EQ(sonda->vapores, 2);
}

TEST_F(ToqueTeste, PulseBetweenTwoPhysicsStepsIsStillSeenOnce) {
    // A frame without a physics step releases the pulse before any step ran.
    tocar(0, {300, 200});
    arrastar(0, {300, 100});
    // A quarter of a 1/60 s step, too short for the physics to run, yet long enough as a frame to
    // end the pulse.
    tree.frame(1.0 / 240.0);
    EXPECT_FALSE(tree.input().is_action_pressed("vapor"));
    tree.physics_step();
    tree.physics_step();
    // The press edge must outlive the release until the first physics step reads it, and the
    // second step must not read it again. Without the first rule, a quick swipe on a fast display
    // would be lost.
    EXPECT_EQ(sonda->vapores, 1);
}

TEST_F(ToqueTeste, NoDrawnButtonsWithoutATouchScreen) {
    // The index runs over the same seven places that the touch fixture fills. Here the gestures
    // work with no button nodes at all, as the tests above rely on.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(toque->botao(i), nullptr);
    EXPECT_EQ(toque->child_count(), 0u);
}

// The same layer on a touch device: the seven drawn buttons.
class BotoesTeste : public ToqueTeste {
protected:
    // Early enough, as gtest calls SetUp after the whole object is constructed, and SetUp is where
    // the touch screen is forced.
    BotoesTeste() { com_tela = true; }
    // Indices into ControlesToque::BOTOES, not actions. The tests also use 1 for walking right and
    // 4 for steam by number.
    static constexpr int PULAR = 3, CORRER = 5;
    // posicao_do_botao gives the top-left corner for a 480 by 270 view, so half the diameter on
    // both axes leads to the middle, where a touch surely hits the disc.
    Vec2 centro(int i) {
        return ControlesToque::posicao_do_botao(i, {480, 270}) + Vec2{1, 1} * (ControlesToque::BOTOES[i].diametro / 2.0);
    }
    // Compares which picture is shown, not its pixels. It relies on imagem() handing out the same
    // picture for the same index and state.
    bool aceso(int i) { return toque->imagem_mostrada(i) == toque->imagem(i, true); }
};

TEST_F(BotoesTeste, SevenButtonsByTheTable) {
    const Vec2 cantos[] = {{12, 120}, {64, 120}, {38, 70}, {396, 94}, {330, 120}, {400, 20}, {330, 44}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(ControlesToque::BOTOES[i].simbolo);
        auto* b = toque->botao(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->position, cantos[i]);
        const double d = ControlesToque::BOTOES[i].diametro;
        EXPECT_EQ(b->size(), Vec2(d, d));
        auto img = toque->imagem_mostrada(i);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->width(), int(d));
        // Samples the middle row at the left edge, at the centre and just inside the right edge.
        // For a diameter of 46 those are columns 0, 23 and 43.
        for (int p : {0, int(d / 2), int(d) - 3}) {
            motor::Color tela = img->get_pixel(p, int(d / 2));
            // The expected value comes from the function that PicturePixels checks against fixed
            // colours, with the unlit state because nothing has been touched yet.
            motor::Color quer = ControlesToque::cor_do_botao(int(d), ControlesToque::BOTOES[i].simbolo, false, p, int(d / 2));
            EXPECT_EQ(tela.a8(), quer.a8()) << p;
            EXPECT_EQ(tela.r8(), quer.r8()) << p;
        }
    }
}

// The layer keeps one list of held actions for both sources. An action enters it once however many
// fingers ask for it, and the first release takes it out.
TEST_F(BotoesTeste, ButtonsShareTheHeldListWithTheGestures) {
    const Vec2 pular = centro(PULAR);
    ASSERT_GE(pular.x, 240) << "the jump button lies on the action half";
    // The button takes its own touch: no action finger starts under it.
    tocar(0, pular);
    EXPECT_TRUE(tree.input().is_action_pressed("pular"));
    // -1 means that no finger is tracked. The touch lies on the action half, so without the button
    // claiming it, the same finger would be followed twice.
    EXPECT_EQ(toque->dedo_acao(), -1);
    EXPECT_TRUE(aceso(PULAR));
    // An action finger elsewhere holds the same action once.
    tocar(1, {300, 250});
    EXPECT_EQ(toque->acoes_ativas(), std::vector<std::string>{"pular"});
    // Lifting either one releases it: one list, no counting.
    tocar(1, {}, false);
    EXPECT_FALSE(tree.input().is_action_pressed("pular"));
    // The button node still has its finger although the action is already released. The two states
    // are separate, and the later lift of the button must cope with having nothing left to
    // release.
    EXPECT_TRUE(toque->botao(PULAR)->is_pressed());
    tocar(0, {}, false);
    EXPECT_FALSE(tree.input().is_action_pressed("pular"));
    EXPECT_FALSE(aceso(PULAR));

    // The other way round: the finger first, the button lifted first.
    tocar(1, {300, 250});
    tocar(0, pular);
    tocar(0, {}, false);
    EXPECT_FALSE(tree.input().is_action_pressed("pular"));
    tocar(1, {}, false);

    // Walking by button while the stick finger is down on the left half.
    tocar(2, centro(1));
    EXPECT_TRUE(tree.input().is_action_pressed("mover_direita"));
    // This button lies on the left half, where a touch elsewhere starts the stick.
    EXPECT_EQ(toque->dedo_direcional(), -1) << "the button's touch is not a stick finger";
    tocar(2, {}, false);
    EXPECT_FALSE(tree.input().is_action_pressed("mover_direita"));
}

// The toggle happens on touching, not on lifting: the second touch already ends running before its
// finger goes up, while the first lift leaves it on.
TEST_F(BotoesTeste, RunButtonTogglesAndLights) {
    tocar(0, centro(CORRER));
    tocar(0, {}, false);
    EXPECT_TRUE(tree.input().is_action_pressed("correr")) << "a tap switches running on";
    EXPECT_TRUE(toque->correndo());
    EXPECT_TRUE(aceso(CORRER)) << "and the button stays lit";
    tocar(0, centro(CORRER));
    EXPECT_FALSE(tree.input().is_action_pressed("correr"));
    tocar(0, {}, false);
    EXPECT_FALSE(toque->correndo());
    EXPECT_FALSE(aceso(CORRER));
}

TEST_F(BotoesTeste, FocusLossReleasesEverythingAndSwitchesRunningOff) {
    tocar(0, centro(CORRER));
    tocar(0, {}, false);
    tocar(1, {100, 200});
    arrastar(1, {130, 200});
    // Unlike the swipe, which gives a pulse, the drawn button keeps the action pressed, so focus
    // loss has something to release here.
    tocar(2, centro(4));  // holding the drawn steam button
    ASSERT_TRUE(tree.input().is_action_pressed("correr"));
    ASSERT_TRUE(tree.input().is_action_pressed("mover_direita"));
    ASSERT_TRUE(tree.input().is_action_pressed("vapor"));
    tree.notify(motor::NOTIFICATION_APPLICATION_FOCUS_OUT);
    for (auto& a : ACOES) EXPECT_FALSE(tree.input().is_action_pressed(a)) << a;
    EXPECT_TRUE(toque->acoes_ativas().empty());
    EXPECT_FALSE(toque->correndo());
    EXPECT_FALSE(aceso(CORRER));
    // The finger on this button was not lifted, so its picture must be reset by the focus loss
    // itself.
    EXPECT_FALSE(aceso(4));
    // One tap turns running on again (not off).
    tocar(3, centro(CORRER));
    tocar(3, {}, false);
    // Fails if the focus loss releases the action but leaves the toggle on, since this tap would
    // then switch it off.
    EXPECT_TRUE(tree.input().is_action_pressed("correr"));
}

TEST_F(ToqueTeste, LeavingTheTreeReleasesWhatItHeld) {
    tocar(0, {100, 200});
    arrastar(0, {150, 200});
    ASSERT_TRUE(tree.input().is_action_pressed("mover_direita"));
    // No lift and no focus loss comes before the next check, so the release has to happen as the
    // layer leaves the tree. Otherwise the player in the new level would keep walking with no
    // finger down.
    tree.set_current_scene(std::make_unique<motor::Node2D>());  // a level reload
    EXPECT_FALSE(tree.input().is_action_pressed("mover_direita"));
}

}  // namespace

namespace {

// Checks the drawing function alone, with no tree or layer. Symbol offsets are taken from the
// centre d / 2 and scaled by k = d / 40, so k is 1.15 for a diameter of 46. The points come mostly
// in pairs on either side of an edge: for the left arrow, y = 31 is 8 below the centre and within
// 8.43, while y = 32 is 9 and outside.
TEST(BotaoDeToque, PicturePixels) {
    const motor::Color nada(0, 0, 0, 0);
    // Pressing swaps the roles of the colours: the disc takes the yellow of the ring, and the
    // symbol, white at rest, takes the dark tone of the resting disc. Only the opacities differ.
    const motor::Color fundo(0.1f, 0.07f, 0.14f, 0.35f), fundo_aceso(0.95f, 0.85f, 0.35f, 0.55f);
    const motor::Color anel(0.95f, 0.85f, 0.35f, 0.6f);
    const motor::Color traco(1, 1, 1, 0.85f), traco_aceso(0.1f, 0.07f, 0.14f, 0.9f);
    struct Caso {
        int d;
        const char* simbolo;
        bool aceso;
        int x, y;
        motor::Color cor;
    } casos[] = {
        {46, "vapor", false, 0, 0, nada},           // corner outside the disc
        {46, "vapor", false, 23, 1, anel},          // top of the ring
        {46, "vapor", false, 23, 10, fundo},        // between ring and symbol
        {46, "vapor", true, 23, 10, fundo_aceso},   // the pressed look
        {46, "vapor", false, 23, 23, traco},        // the symbol's middle
        {46, "vapor", true, 23, 23, traco_aceso},
        {46, "vapor", false, 23, 28, traco},        // 5k = 5.75 below the centre
        {46, "vapor", false, 23, 29, fundo},
        {46, "esquerda", false, 15, 23, traco},     // the tip, at px = -7k
        {46, "esquerda", false, 15, 22, fundo},
        {46, "esquerda", false, 29, 31, traco},     // the base: |py| <= 8.43
        {46, "esquerda", false, 29, 32, fundo},
        {46, "direita", false, 31, 23, traco},      // tip on the right
        {46, "direita", false, 16, 23, fundo},      // left of the base
        {40, "baixo", false, 20, 27, traco},        // tip below
        {40, "baixo", false, 20, 13, fundo},        // above the base (py = -7)
        {58, "cima", false, 29, 19, traco},         // tip above: py = -10 >= -7k = -10.15
        {58, "cima", false, 29, 18, fundo},
        {46, "pipoca", false, 28, 28, traco},       // corner of the square: 5 <= 5.175
        {46, "pipoca", false, 29, 23, fundo},
        {40, "correr", false, 19, 21, traco},       // the unscaled +1 at the first tip
        {40, "correr", false, 19, 22, fundo},
        {40, "correr", false, 12, 25, traco},       // first triangle's base
        {40, "correr", false, 20, 25, traco},       // second triangle's base: |py| <= 5.2
        {40, "correr", false, 20, 26, fundo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.simbolo) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(ControlesToque::cor_do_botao(c.d, c.simbolo, c.aceso, c.x, c.y), c.cor);
    }
}

}  // namespace
