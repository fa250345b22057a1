// The world map: start world and level, walking, keys, clicks, entering, the
// panel texts, the scroll and the point icons.
#include "testes/scripts/teste_telas_comum.hpp"

#include <cmath>
#include <fstream>

#include "scripts/como_jogar.hpp"
#include "scripts/modal_historia.hpp"

using namespace telas_teste;
using motor::Vec2;

namespace {

// Adds nothing to its base; it exists so that these tests form a suite of their own. The map
// pointers the tests hold belong to the current scene, so after a change of scene they must be
// fetched again.
class MapaTeste : public TelaTeste {};

// Reads the table through the map's _indice and _fase. The empty check must come first: the ninth
// world has no levels, so indexing its list with _fase would run past the end. An empty string
// therefore means "a world without levels".
std::string id_escolhido(const MapaMundo* m) {
    const auto& fases = MapaMundo::MUNDOS[m->_indice].fases;
    return fases.empty() ? std::string() : std::string(fases[m->_fase].id);
}

TEST_F(MapaTeste, TablesMatchTheLevelOrder) {
    // Flattens the worlds' tables, in order, into one list. That list has to equal ORDEM_FASES
    // item by item, so adding or moving a level means changing both.
    std::vector<std::string> ids;
    for (auto& m : MapaMundo::MUNDOS)
        for (auto& f : m.fases) ids.emplace_back(f.id);
    // Stops here on a size mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(ids.size(), Jogo::ORDEM_FASES.size());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], Jogo::ORDEM_FASES[i]);
    EXPECT_TRUE(MapaMundo::MUNDOS[8].fases.empty());
    EXPECT_EQ(MapaMundo::caminho_da_fase("2-1"), "cenas/fases/fase_2_1");
    // No two click circles overlap.
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b)
            EXPECT_GT(MapaMundo::PONTOS[a].distance_to(MapaMundo::PONTOS[b]), 2 * MapaMundo::RAIO_CLIQUE);
}

TEST_F(MapaTeste, OpensOnTheFirstUnfinishedWorldAndLevel) {
    struct Caso {
        const char* nome;
        std::vector<std::string> feitas;
        int indice;
        const char* fase;
    };
    std::vector<std::string> campanha(Jogo::ORDEM_FASES.begin(), Jogo::ORDEM_FASES.end());
    std::vector<std::string> mundo1 = {"1-1", "1-2", "1-3", "1-4", "1-5"};
    // The choice is the first gap in the level order, not the level after the last one finished:
    // with 2-2 done but 2-1 not, the map opens on 2-1, and with 5-1 alone done it stays on 1-1.
    // With no gap left it falls to index 8, which has no level to choose.
    const Caso casos[] = {
        {"novo jogador", {}, 0, "1-1"},
        {"1-1 e 1-2", {"1-1", "1-2"}, 0, "1-3"},
        {"mundo 1", mundo1, 1, "2-1"},
        {"mundo 1 e 2-2", {"1-1", "1-2", "1-3", "1-4", "1-5", "2-2"}, 1, "2-1"},
        {"so 5-1", {"5-1"}, 0, "1-1"},
        {"tudo", campanha, 8, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the map is opened, since the starting world and level are picked on opening.
        jogo->fases_concluidas = c.feitas;
        MapaMundo* m = abrir_mapa();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->_indice, c.indice);
        EXPECT_EQ(id_escolhido(m), c.fase);
        EXPECT_EQ(m->_vezo_pos, MapaMundo::PONTOS[c.indice]);
        EXPECT_FALSE(m->_andando);
        EXPECT_FALSE(tree->paused);
    }
    // World 1 done: walking back to point 1 chooses its first level.
    jogo->fases_concluidas = mundo1;
    MapaMundo* m = abrir_mapa();
    tecla(SDLK_LEFT);
    // A walk between neighbouring points takes 0.22 s, or 14 steps once rounded up, so 20 steps
    // leave it finished with some to spare.
    tree->steps(20);
    EXPECT_EQ(m->_indice, 0);
    EXPECT_EQ(id_escolhido(m), "1-1");
}

TEST_F(MapaTeste, WalkingStopsAtBothEndsAndTakesNoKeysOnTheWay) {
    MapaMundo* m = abrir_mapa();
    tecla(SDLK_a);
    tree->step();
    EXPECT_FALSE(m->_andando) << "left at point 1 does nothing";
    EXPECT_EQ(m->_indice, 0);

    tecla(SDLK_d);
    EXPECT_TRUE(m->_andando);
    // Six steps are 0.1 s of the 0.22 s walk, which puts the walker clearly between the two points
    // for the checks below.
    tree->steps(6);
    Vec2 meio = m->_vezo_pos;
    EXPECT_GT(meio.distance_to(MapaMundo::PONTOS[0]), 1.0) << "the walker moves along";
    EXPECT_GT(meio.distance_to(MapaMundo::PONTOS[1]), 1.0);
    EXPECT_EQ(m->_indice, 0) << "the current point changes on arrival";
    EXPECT_EQ(m->texto_mundo(), "Mundo 1 - Praça das Águas") << "the panel shows the world being left";
    // Keys during the walk are lost, not queued.
    tecla(SDLK_d);
    // Each of these keys would leave its own trace if it were kept: the second right press a
    // further walk to index 2, Down another level in world 2, and the jump press a change of
    // scene.
    tecla(SDLK_DOWN);
    tecla(SDLK_SPACE);
    tree->steps(14);  // 0.22 s = 13.2 frames
    EXPECT_FALSE(m->_andando);
    EXPECT_EQ(m->_indice, 1);
    EXPECT_EQ(id_escolhido(m), "2-1");
    // Long enough for a queued walk of 14 steps to finish, so a press that was merely delayed
    // would show up here.
    tree->steps(30);
    EXPECT_EQ(m->_indice, 1) << "the second right press was dropped";
    EXPECT_EQ(cena(), MapaMundo::CENA_MAPA) << "the jump press was dropped";

    // Right at point 9 does nothing.
    concluir({"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2", "5-1", "6-1", "6-2",
              "7-1", "7-2", "8-1", "8-2"});
    // With all eighteen levels done the map opens straight on point 9, with no need to walk there.
    m = abrir_mapa();
    ASSERT_EQ(m->_indice, 8);
    tecla(SDLK_RIGHT);
    EXPECT_FALSE(m->_andando);
    // A release, a held key's repeat and "ui_cancel" do nothing either.
    motor::InputEvent e;
    e.type = motor::InputEvent::Type::Key;
    // Left is the key to use here: from point 9 a fresh press would start a walk to point 8, so it
    // is the echo flag alone that keeps the walker still.
    e.key = SDLK_LEFT;
    e.pressed = true;
    e.echo = true;
    tree->push_input(e);
    EXPECT_FALSE(m->_andando);
    tecla(SDLK_ESCAPE);
    tree->step();
    EXPECT_EQ(cena(), MapaMundo::CENA_MAPA);
}

TEST_F(MapaTeste, LevelChoiceWrapsAndStandsStillInSingleLevelWorlds) {
    MapaMundo* m = abrir_mapa();
    tecla(SDLK_UP);
    EXPECT_EQ(id_escolhido(m), "1-5") << "before the first comes the last";
    tecla(SDLK_DOWN);
    EXPECT_EQ(id_escolhido(m), "1-1") << "after the last comes the first";
    tecla(SDLK_DOWN);
    tecla(SDLK_DOWN);
    EXPECT_EQ(id_escolhido(m), "1-3");
    EXPECT_EQ(m->texto_fase(), "Fase 1-3: 193 Boxes   [↑/↓ troca de fase, Espaço entra]");

    // World 5 holds a single level and the star world none. Stepping through an empty list is the
    // delicate case, as wrapping by its size would mean dividing by zero.
    for (int alvo : {4, 8}) {
        SCOPED_TRACE(alvo);
        while (m->_indice != alvo) {
            // One key press moves one point, and keys are dropped during a walk, so each press is
            // followed by the 14 steps it needs to arrive.
            tecla(m->_indice < alvo ? SDLK_RIGHT : SDLK_LEFT);
            tree->steps(14);
        }
        int antes = m->_fase;
        std::string texto = m->texto_fase();
        tecla(SDLK_DOWN);
        tecla(SDLK_UP);
        EXPECT_EQ(m->_fase, antes);
        EXPECT_EQ(m->texto_fase(), texto);
    }
}

TEST_F(MapaTeste, EnteringGoesToTheChosenLevelOrTheUnlockedStarWorld) {
    MapaMundo* m = abrir_mapa();
    tecla(SDLK_DOWN);
    tecla(SDLK_SPACE);
    EXPECT_EQ(cena(), MapaMundo::CENA_MAPA) << "the change is made at the end of the frame";
    tree->step();
    EXPECT_EQ(cena(), "cenas/fases/fase_1_2");

    // The star world: locked with 50 crystals, open with 51.
    concluir({"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2", "5-1", "6-1", "6-2",
              "7-1", "7-2", "8-1", "8-2"});
    // One crystal short of the 51 needed, to pin the limit from below.
    dar_cristais(50);
    m = abrir_mapa();
    ASSERT_EQ(m->_indice, 8);
    tecla(SDLK_k);
    tree->step();
    EXPECT_EQ(cena(), MapaMundo::CENA_MAPA);
    // The crystals arrive while the map is already open, and the same map then lets her in: the
    // lock is looked at when the key is pressed, not when the map opens.
    dar_cristais(51);
    tecla(SDLK_k);
    tree->step();
    EXPECT_EQ(cena(), MapaMundo::CENA_ESTRELA);
}

TEST_F(MapaTeste, AClickCountsWithinFourteenPixels) {
    // Point 2 lies at (165, 111); the view is not scrolled at point 1.
    struct Caso {
        Vec2 pos;
        int botao;
        bool anda;
    };
    // The radius is inclusive: exactly 14 px away still counts, 14.5 px does not. Both axes are
    // tried, one on each side of the limit.
    const Caso casos[] = {
        {{165 + 14.0, 111}, 1, true},
        {{165, 111 - 14.0}, 1, true},
        {{165 + 14.5, 111}, 1, false},
        {{165, 111 + 14.5}, 1, false},
        {{165, 111}, 3, false},  // only the left button
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y << " b" << c.botao);
        // A fresh map for each case, because a walk started by the previous click would still be
        // under way.
        MapaMundo* m = abrir_mapa();
        clique(c.pos, c.botao);
        EXPECT_EQ(m->_andando, c.anda);
        // This flag is what sets a click apart from an arrow key: both walk, but the click also
        // asks to enter on arrival.
        EXPECT_EQ(m->_entrar_ao_chegar, c.anda);
    }
    // A click-walk enters on arrival.
    ASSERT_NE(abrir_mapa(), nullptr);
    clique({165, 111});
    // Arrival falls in the 14th step, and the scene change it asks for is made at the end of that
    // same step, so no extra one is needed.
    tree->steps(14);
    EXPECT_EQ(cena(), "cenas/fases/fase_2_1");
    // A click on the current point enters at once.
    ASSERT_NE(abrir_mapa(), nullptr);
    // No walk is needed here, so entering is asked for by the click itself and the single step
    // below carries it out.
    clique({202, 113});
    tree->step();
    EXPECT_EQ(cena(), "cenas/fases/fase_1_1");
}

TEST_F(MapaTeste, AClickOnTheStarWorldWalksForOneSeventySixSeconds) {
    for (bool aberto : {false, true}) {
        SCOPED_TRACE(aberto);
        dar_cristais(aberto ? 51 : 0);
        MapaMundo* m = abrir_mapa();
        // Point 9 lies at y = 216 on the map. With no scroll yet, this click lands 10 px above its
        // centre, inside the 14 px radius.
        clique({190, 216 - 10});  // the view is at the top while the walker stands on point 1
        ASSERT_TRUE(m->_andando);
        // Point 9 is eight points away, and 8 x 0.22 s = 1.76 s. At 60 steps a second, 105 steps
        // make 1.75 s, just short of it, and the 106th crosses it.
        tree->steps(105);  // 1.75 s
        EXPECT_TRUE(m->_andando);
        // The current point stays the one she left for the whole walk, even while the walker is
        // far along the way.
        EXPECT_EQ(m->_indice, 0);
        tree->step();  // 1.7667 s
        EXPECT_EQ(cena(), aberto ? MapaMundo::CENA_ESTRELA : MapaMundo::CENA_MAPA);
        // Only the locked case may go on using m: in the open one its scene has just been replaced
        // by the star world.
        if (!aberto) {
            EXPECT_FALSE(m->_andando);
            EXPECT_EQ(m->_indice, 8);
            EXPECT_EQ(m->texto_fase(), "Bloqueado - cristais 0 / 51");
            // Standing on point 9, the view is 81 px down: a click on the
            // point's place on screen enters (and does nothing, locked).
            clique({190, 216 - 81});
            tree->step();
            EXPECT_EQ(cena(), MapaMundo::CENA_MAPA);
            EXPECT_FALSE(m->_andando);
        }
    }
}

TEST_F(MapaTeste, PanelTextsLetterForLetter) {
    struct Caso {
        std::vector<std::string> feitas;
        int cristais;
        int indice;
        int fase;
        const char* mundo;
        const char* linha;
    };
    // The spacing is part of the text: two spaces before "(concluída)" and three before the
    // bracket. A level without a title loses the colon as well, as in "Fase 3-1". The star world
    // shows its lock or its invitation instead of a level, and the last three cases stand on both
    // sides of the limit of 51.
    const Caso casos[] = {
        {{"1-3"}, 0, 0, 2, "Mundo 1 - Praça das Águas",
         "Fase 1-3: 193 Boxes  (concluída)   [↑/↓ troca de fase, Espaço entra]"},
        {{}, 0, 2, 0, "Mundo 3 - Represa e Asas", "Fase 3-1   [↑/↓ troca de fase, Espaço entra]"},
        {{}, 0, 3, 0, "Mundo 4 - As Quedas", "Fase 4-1   [↑/↓ troca de fase, Espaço entra]"},
        {{"4-2"}, 0, 3, 1, "Mundo 4 - As Quedas",
         "Fase 4-2: Chefe: Dínamo  (concluída)   [↑/↓ troca de fase, Espaço entra]"},
        {{}, 0, 4, 0, "Mundo 5 - Recanto dos Amores", "Fase 5-1   [↑/↓ troca de fase, Espaço entra]"},
        {{}, 0, 7, 1, "Mundo 8 - Morro do Ferro", "Fase 8-2: Chefe: Barão Crisólito   [↑/↓ troca de fase, Espaço entra]"},
        {{}, 0, 8, 0, "Mundo Estrela", "Bloqueado - cristais 0 / 51"},
        {{}, 50, 8, 0, "Mundo Estrela", "Bloqueado - cristais 50 / 51"},
        {{}, 51, 8, 0, "Mundo Estrela", "Aberto - Espaço entra"},
    };
    // One map serves all the cases. The texts are worked out from the current fields and progress
    // when asked for, so writing _indice and _fase directly is enough, without walking or
    // reopening.
    MapaMundo* m = abrir_mapa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        jogo->fases_concluidas = c.feitas;
        dar_cristais(c.cristais);
        m->_indice = c.indice;
        m->_fase = c.fase;
        EXPECT_EQ(m->texto_mundo(), c.mundo);
        EXPECT_EQ(m->texto_fase(), c.linha);
    }
}

TEST_F(MapaTeste, ScrollFollowsTheWalker) {
    // The scroll puts the walker at the middle of the 270 px view, 135 px down, and stops at 0.
    // Point 9 gives 216 - 135 = 81, while point 2 gives 111 - 135 = -24, held at 0.
    const int esperado[9] = {0, 0, 0, 0, 5, 7, 23, 61, 81};
    for (int i = 0; i < 9; ++i) {
        Vec2 r = MapaMundo::rolagem_para(MapaMundo::PONTOS[i], 1.0, {480, 270});
        EXPECT_EQ(r, Vec2(0, esperado[i])) << "point " << i + 1;
    }
    // Centring would ask for 400 - 135 = 265, but the scroll ends at 130, where the bottom of the
    // view meets y = 400.
    EXPECT_EQ(MapaMundo::rolagem_para({240, 400}, 1.0, {480, 270}), Vec2(0, 130)) << "clamped at the bottom";
    // 140.9 - 135 = 5.9 becomes 5: the fraction is dropped, not rounded.
    EXPECT_EQ(MapaMundo::rolagem_para({100.9, 140.9}, 1.0, {480, 270}), Vec2(0, 5)) << "cut to whole pixels";
    EXPECT_DOUBLE_EQ(MapaMundo::escala_para({480, 270}), 1.0);
    EXPECT_DOUBLE_EQ(MapaMundo::escala_para({960, 540}), 2.0);
    // The scroll is in screen pixels, so the point is scaled before centring: 216 x 2 - 270 = 162.
    EXPECT_EQ(MapaMundo::rolagem_para(MapaMundo::PONTOS[8], 2.0, {960, 540}), Vec2(0, 162));
    EXPECT_EQ(MapaMundo::rolagem_para(MapaMundo::PONTOS[6], 2.0, {960, 540}), Vec2(0, 46)) << "the map view is exactly as wide as the view";
}

// Expected icons: '.' transparent, 'o' outline, 'b' base, 'l' light,
// 'g' gold, 'c' core.
void conferir_icone(const char* const linhas[16], const motor::Image& img, const std::map<char, motor::Color>& paleta) {
    // The size is checked before any pixel is read. A failed ASSERT leaves this helper but not the
    // test that called it, so the caller goes on to its next icon.
    ASSERT_EQ(img.width(), 16);
    ASSERT_EQ(img.height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            motor::Color c = img.get_pixel(x, y);
            // at() throws for a letter missing from the palette, so a typing slip in a drawing
            // fails the test instead of matching some default colour.
            motor::Color e = paleta.at(linhas[y][x]);
            // Compares colours as whole bytes. Rounding matters: a channel of 26 / 255 may come
            // back as 25.999 when multiplied by 255, and cutting it would give 25.
            auto b = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
            // Alpha and the three colours must all match, so a transparent pixel has to be stored
            // as 0, 0, 0, 0 and not just be invisible.
            EXPECT_TRUE(b(c.r) == b(e.r) && b(c.g) == b(e.g) && b(c.b) == b(e.b) && b(c.a) == b(e.a))
                << "pixel " << x << "," << y << " wants '" << linhas[y][x] << "'";
        }
}

TEST_F(MapaTeste, StoneAndStarIconsPixelForPixel) {
    const char* const pedra[16] = {
        "..oooooooooooo..", "..bbbbbbbbbbbb..", "obbbbbbbbbbbbbbo", "obbllllllllllbbo",
        "obbllllllllllbbo", "obbllllllllllbbo", "obbbbbbbbbbbbbbo", "obbbbbbbbbbbbbbo",
        "obbbbbbbbbbbbbbo", "obbbbbbbbbbbbbbo", "obbbbbbbbbbbbbbo", "obbbbbbbbbbbbbbo",
        "obbbbbbbbbbbbbbo", "obbbbbbbbbbbbbbo", "..bbbbbbbbbbbb..", "..oooooooooooo..",
    };
    // A diamond centred on column 7, row 7, which leaves the last column and the last row empty.
    // Counting steps across plus steps down from the centre, 0 to 2 is core, 3 to 5 gold and 6 to
    // 7 outline. For example, column 6 of row 5 is 1 + 2 = 3 steps away, so it is gold.
    const char* const estrela[16] = {
        ".......o........", "......ooo.......", ".....oogoo......", "....oogggoo.....",
        "...oogggggoo....", "..oogggcgggoo...", ".oogggcccgggoo..", "oogggcccccgggoo.",
        ".oogggcccgggoo..", "..oogggcgggoo...", "...oogggggoo....", "....oogggoo.....",
        ".....oogoo......", "......ooo.......", ".......o........", "................",
    };
    motor::Color nada(0, 0, 0, 0);
    motor::Color contorno = motor::Color::html("#1a1024");
    // The same drawing is checked with two pairs of colours, which shows that the stone's base and
    // light come from the arguments while its outline stays fixed.
    for (auto [base, luz] : {std::pair{"#c9a060", "#f2d959"}, std::pair{"#5f9e5a", "#9fd27a"}}) {
        SCOPED_TRACE(base);
        motor::Color cb = motor::Color::html(base), cl = motor::Color::html(luz);
        conferir_icone(pedra, MapaMundo::_gerar_pedra(cb, cl),
                       {{'.', nada}, {'o', contorno}, {'b', cb}, {'l', cl}});
    }
    conferir_icone(estrela, MapaMundo::_gerar_estrela(),
                   {{'.', nada},
                    {'o', contorno},
                    {'g', motor::Color::html("#f2d959")},
                    {'c', motor::Color::html("#fbf7f1")}});
}

TEST_F(MapaTeste, NovoJogadorResetsAndReopensWithTheStory) {
    concluir({"1-1", "1-2"});
    dar_cristais(7);
    // Puts the old progress on disk before the reset, so that there is a saved file to be kept as
    // the previous one.
    jogo->salvar();
    MapaMundo* m = abrir_mapa();
    ASSERT_EQ(id_escolhido(m), "1-3");
    apertar(m->botao("Novo jogador"));
    EXPECT_TRUE(jogo->fases_concluidas.empty());
    EXPECT_FALSE(jogo->historia_vista);
    EXPECT_TRUE(fs::exists(pasta / "vapreira.json")) << "the reset is saved";
    // The progress it replaced is kept beside it, to be brought back by hand.
    std::ifstream anterior(pasta / "vapreira.json.anterior");
    nlohmann::json guardado = nlohmann::json::parse(anterior, nullptr, false);
    // Braces around two plain strings build a JSON array, so this compares with the list of the
    // two finished levels.
    EXPECT_EQ(guardado["fases_concluidas"], (nlohmann::json{"1-1", "1-2"}));
    tree->step();
    // The progress was cleared by the press itself, but the map reopens during the step above. The
    // old pointer belongs to the replaced scene and has to be fetched anew.
    m = dynamic_cast<MapaMundo*>(tree->current_scene());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(id_escolhido(m), "1-1");
    EXPECT_NE(m->find_descendant("ModalHistoria"), nullptr);
    EXPECT_TRUE(tree->paused);
}

TEST_F(MapaTeste, TheStoryPausesTheMapUntilComecar) {
    for (bool marcar : {false, true}) {
        SCOPED_TRACE(marcar);
        jogo->historia_vista = false;
        // Removed in each round, so that finding the file later proves that this round saved it.
        fs::remove(pasta / "vapreira.json");
        MapaMundo* m = abrir_mapa();
        auto* h = dynamic_cast<ModalHistoria*>(m->find_descendant("ModalHistoria"));
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(tree->paused);
        EXPECT_TRUE(h->comecar()->has_focus());
        EXPECT_FALSE(h->nao_mostrar_mais()->button_pressed) << "unticked when it opens";
        tree->step();
        // Nothing reaches the map: keys, a click on a point, the buttons.
        tecla(SDLK_RIGHT);
        // Point 2, which starts a walk when the map is free to take clicks.
        clique({165, 111});
        apertar(m->botao("Jogar"));
        apertar(m->botao("Novo jogador"));
        apertar(m->botao("Como jogar"));
        tree->steps(30);
        EXPECT_FALSE(m->_andando);
        EXPECT_EQ(m->_indice, 0);
        EXPECT_EQ(cena(), MapaMundo::CENA_MAPA);
        EXPECT_EQ(m->find_descendant("ComoJogar"), nullptr);
        // The same object, not just the same path: "Novo jogador" would have reopened the map as a
        // new one.
        EXPECT_EQ(tree->current_scene(), m);

        if (marcar) apertar(h->nao_mostrar_mais());
        EXPECT_EQ(h->nao_mostrar_mais()->button_pressed, marcar);
        apertar(h->comecar());
        tree->step();
        EXPECT_FALSE(tree->paused);
        EXPECT_EQ(m->find_descendant("ModalHistoria"), nullptr);
        EXPECT_EQ(jogo->historia_vista, marcar);
        EXPECT_EQ(fs::exists(pasta / "vapreira.json"), marcar) << "saved only when ticked";
        tecla(SDLK_RIGHT);
        EXPECT_TRUE(m->_andando) << "the map takes keys again";

        // Opens the map again with the same jogo, whose historia_vista now decides whether the
        // story returns.
        m = abrir_mapa();
        tree->step();
        auto* de_novo = dynamic_cast<ModalHistoria*>(m->find_descendant("ModalHistoria"));
        EXPECT_EQ(de_novo != nullptr, !marcar) << "shows again next time unless ticked";
        if (de_novo) {
            tecla(SDLK_RETURN);  // "Começar" has the focus
            tree->step();
            EXPECT_EQ(m->find_descendant("ModalHistoria"), nullptr);
        }
    }
}

TEST_F(MapaTeste, HowToPlayHaltsAWalkUntilFechar) {
    MapaMundo* m = abrir_mapa();
    tecla(SDLK_RIGHT);
    // Five of the walk's 14 steps, so it is interrupted well before arrival.
    tree->steps(5);
    apertar(m->botao("Como jogar"));
    auto* c = dynamic_cast<ComoJogar*>(m->find_descendant("ComoJogar"));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(tree->paused);
    Vec2 parado = m->_vezo_pos;
    // Far more than the nine steps still missing, so a walk that had gone on would have arrived by
    // now.
    tree->steps(60);
    EXPECT_EQ(m->_vezo_pos, parado) << "the walk halts under the overlay";
    EXPECT_TRUE(m->_andando);
    EXPECT_TRUE(c->fechar()->has_focus());
    apertar(m->botao("Como jogar"));
    int abertos = 0;
    // Counts by visiting the whole tree, since find_descendant hands back one node and could not
    // reveal a second overlay.
    m->visit([&](motor::Node* n) { abertos += dynamic_cast<ComoJogar*>(n) != nullptr; });
    EXPECT_EQ(abertos, 1) << "the veil keeps a second one from opening";
    apertar(c->fechar());
    // The walk resumes from where it stopped instead of starting over: 13.2 - 5 leaves 8.2 steps,
    // so ten are enough, while a new walk would need 14.
    tree->steps(10);
    EXPECT_FALSE(m->_andando);
    EXPECT_EQ(m->_indice, 1);
    EXPECT_FALSE(tree->paused);
    EXPECT_EQ(m->find_descendant("ComoJogar"), nullptr);
}

}  // namespace
