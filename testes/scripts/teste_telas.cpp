// The screens around the world map: its buttons and touch arrows, the title
// banner, the how-to-play overlay, the star-world hub, and the keyboard focus
// under the forced-update dialog.
#include "testes/scripts/teste_telas_comum.hpp"

#include <algorithm>

#include "motor/platform/web.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/panel.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/v_box_container.hpp"
#include "scripts/camada_modal.hpp"
#include "scripts/como_jogar.hpp"
#include "scripts/estrela_hub.hpp"
#include "scripts/modal_historia.hpp"
#include "scripts/titulo_vapreira.hpp"
#include "scripts/verificador_versao.hpp"
#include "scripts/vista_mapa.hpp"

using namespace telas_teste;
using motor::Vec2;

namespace {

// Adds two helpers to the shared screen fixture: one finds what a press would hit, the other opens
// the map with the touch arrows forced on or off, so that the result does not depend on the
// machine running the test.
class TelasTeste : public TelaTeste {
protected:
    motor::Gui& gui() { return tree->server<motor::Gui>(); }
    // The topmost control that a press at p reaches.
    motor::Control* no_ponto(Vec2 p) {
        // The list runs from the topmost control down, so its front is the one that gets the
        // press. Null means that nothing lies at p.
        auto cs = gui().controls_at(*tree, p);
        return cs.empty() ? nullptr : cs.front();
    }
    MapaMundo* abrir_mapa_com_setas(bool setas) {
        auto m = std::make_unique<MapaMundo>();
        // Set before the map enters the tree, so the choice is already in place when the scene
        // starts.
        m->setas_de_toque = setas ? 1 : 0;
        MapaMundo* raw = m.get();
        // The tree owns the map from here on. The raw pointer was taken before the move and is
        // good only until the scene changes.
        tree->set_current_scene(std::move(m));
        return raw;
    }
};

TEST_F(TelasTeste, ButtonsSitAlongTheBottom) {
    MapaMundo* m = abrir_mapa();
    tree->step();
    motor::Button* jogar = m->botao("Jogar");
    ASSERT_NE(jogar, nullptr);
    EXPECT_EQ(jogar->position, Vec2(184, 226));
    EXPECT_EQ(jogar->size(), Vec2(92, 30));
    EXPECT_EQ(jogar->font_size, 12);
    EXPECT_EQ(m->botao("Como jogar")->position, Vec2(8, 236));
    EXPECT_EQ(m->botao("Novo jogador")->position, Vec2(90, 236));
    EXPECT_EQ(m->botao("Como jogar")->font_size, 8);
    for (const char* b : {"Como jogar", "Novo jogador", "Jogar"}) {
        motor::Button* botao = m->botao(b);
        EXPECT_LE(botao->position.x + botao->size().x, 480) << b;
        EXPECT_LE(botao->position.y + botao->size().y, 270) << b;
    }
    // The gaps follow from the fixed left edges: "Como jogar" starts at 8 and must end before 90,
    // so it may be at most 82 px wide, and "Novo jogador" starts at 90 and must end before 184.
    EXPECT_LT(m->botao("Como jogar")->position.x + m->botao("Como jogar")->size().x, 90) << "no overlap";
    EXPECT_LT(m->botao("Novo jogador")->position.x + m->botao("Novo jogador")->size().x, 184) << "no overlap";

    // "Jogar" enters like "pular".
    tecla(SDLK_DOWN);
    // Down has moved the choice from 1-1 to 1-2, so the scene reached proves that the button
    // enters the chosen level and not simply the first.
    apertar(jogar);
    tree->step();
    EXPECT_EQ(cena(), "cenas/fases/fase_1_2");
}

TEST_F(TelasTeste, TouchArrowsOnlyWithATouchScreen) {
    MapaMundo* m = abrir_mapa_com_setas(false);
    for (const char* s : {"<", ">", "^", "v"}) EXPECT_EQ(m->botao(s), nullptr) << s;

    m = abrir_mapa_com_setas(true);
    tree->step();
    struct Caso {
        const char* seta;
        Vec2 canto;
    };
    // The arrows form a cross in three rows, at y 180, 208 and 236. Each arrow is 22 px tall,
    // which leaves 6 px between rows, so "^" and "v" stay clear of "<" and ">" although their x
    // ranges overlap by 2 px.
    const Caso casos[] = {{"<", {370, 208}}, {">", {414, 208}}, {"^", {392, 180}}, {"v", {392, 236}}};
    for (const Caso& c : casos) {
        motor::Button* b = m->botao(c.seta);
        ASSERT_NE(b, nullptr) << c.seta;
        EXPECT_EQ(b->position, c.canto) << c.seta;
        EXPECT_EQ(b->size(), Vec2(24, 22)) << c.seta;
    }
    // The level index counts from 0 and wraps: down gives 1, then up twice gives 0 and 4, the last
    // of the five levels.
    apertar(m->botao("v"));
    EXPECT_EQ(m->_fase, 1);
    apertar(m->botao("^"));
    apertar(m->botao("^"));
    EXPECT_EQ(m->_fase, 4);
    apertar(m->botao(">"));
    EXPECT_TRUE(m->_andando);
    // A walk between two points takes several steps, and the index is read only after enough of
    // them for her to arrive.
    tree->steps(14);
    EXPECT_EQ(m->_indice, 1);
    apertar(m->botao("<"));
    tree->steps(14);
    EXPECT_EQ(m->_indice, 0);
    apertar(m->botao("<"));
    EXPECT_FALSE(m->_andando) << "no walk left of point 1";
    // Level index 4 was chosen before the walk, yet 1-1 opens: going to another point and back
    // starts the choice again at the first level.
    tecla(SDLK_SPACE);
    tree->step();
    EXPECT_EQ(cena(), "cenas/fases/fase_1_1") << "a pressed arrow keeps no focus: Space still enters";
}

TEST_F(TelasTeste, TheBannerSitsTopRightAndLetsPressesThrough) {
    MapaMundo* m = abrir_mapa();
    tree->step();
    TituloVapreira* t = m->titulo();
    ASSERT_NE(t, nullptr);
    Vec2 banner = TituloVapreira::tamanho_banner();
    EXPECT_EQ(banner, Vec2(156, 46)) << "the art's plaque";
    // This is x 320, which leaves a 4 px margin at the right and at the top of the 480 px wide
    // view.
    EXPECT_EQ(t->position, Vec2(480 - 156 - 4, 4));
    EXPECT_EQ(t->size(), banner);
    // The middle of the plaque, (398, 27), is where a banner that took presses would surely catch
    // one.
    Vec2 dentro = t->position + banner * 0.5;
    EXPECT_TRUE(dynamic_cast<VistaMapa*>(no_ponto(dentro))) << "a press on the banner reaches the map view";
    auto* titulo = dynamic_cast<motor::Label*>(t->find_descendant("Titulo"));
    auto* sub = dynamic_cast<motor::Label*>(t->find_descendant("Subtitulo"));
    ASSERT_TRUE(titulo && sub);
    EXPECT_EQ(titulo->text, "VAPREIRA");
    EXPECT_EQ(titulo->font_size, 18);
    EXPECT_EQ(titulo->outline_size, 4);
    EXPECT_EQ(sub->text, "Uma Aventura em Ferventina");
    EXPECT_EQ(sub->font_size, 7);
    ASSERT_NE(titulo->font, nullptr) << "the title word always has a font (the default when none is installed)";
    // Both lines fit the plaque.
    for (motor::Label* l : {titulo, sub}) {
        EXPECT_GE(l->position.y, 0) << l->text;
        EXPECT_LE(l->position.y + l->size().y, banner.y) << l->text;
        // Measured with the font the label really uses, so the text must fit with an installed
        // font as well as with the default one.
        EXPECT_LE(l->get_font().string_width(l->text, l->font_size), banner.x) << l->text;
    }
}

TEST_F(TelasTeste, WorldPanelShowsBothLinesAndFollowsTheChoice) {
    MapaMundo* m = abrir_mapa();
    tree->step();
    ASSERT_TRUE(m->linha_mundo() && m->linha_fase());
    EXPECT_EQ(m->linha_mundo()->text, "Mundo 1 - Praça das Águas");
    EXPECT_EQ(m->linha_fase()->text, "Fase 1-1: O Coreto Mudo   [↑/↓ troca de fase, Espaço entra]");
    EXPECT_EQ(m->linha_mundo()->font_size, 12);
    EXPECT_EQ(m->linha_fase()->font_size, 10);
    EXPECT_EQ(m->linha_mundo()->outline_size, 4);
    EXPECT_EQ(m->linha_mundo()->global_position(), Vec2(8, 6));
    // Up from the first level wraps to the last, whose long title is the case that needs a line
    // break.
    tecla(SDLK_UP);
    EXPECT_EQ(m->texto_fase(), "Fase 1-5: Chefe: Vapreirão Bufante   [↑/↓ troca de fase, Espaço entra]");
    // A line too long for the room before the title banner breaks before the
    // hint, which goes down whole; a short one stays on one line.
    const std::vector<std::string> quebrada{"Fase 1-5: Chefe: Vapreirão Bufante", "[↑/↓ troca de fase, Espaço entra]"};
    // The three spaces before the hint vanish at the break, so neither line carries them, though
    // texto_fase still does.
    EXPECT_EQ(m->linha_fase()->lines(), quebrada);
    tecla(SDLK_DOWN);
    EXPECT_EQ(m->linha_fase()->lines().size(), 1u) << m->linha_fase()->text;
    // Finishing the level adds a mark that makes the line longer still. The map is opened again to
    // show it, and the label must then be fetched from the new map.
    concluir({"1-5"});
    m = abrir_mapa();
    tecla(SDLK_UP);
    tree->step();
    motor::Label* fase = m->linha_fase();
    ASSERT_EQ(m->texto_fase(), "Fase 1-5: Chefe: Vapreirão Bufante  (concluída)   [↑/↓ troca de fase, Espaço entra]");
    const std::vector<std::string> concluida{"Fase 1-5: Chefe: Vapreirão Bufante  (concluída)",
                                             "[↑/↓ troca de fase, Espaço entra]"};
    EXPECT_EQ(fase->lines(), concluida);
    double fim = 0;
    // The widest line decides. The label starts at x 8 and the banner at 320, so a line may take
    // up to 312 px.
    for (auto& linha : fase->lines()) fim = std::max(fim, fase->get_font().string_width(linha, fase->font_size));
    EXPECT_LE(8 + fim, m->titulo()->position.x) << "wrapped before the banner";
    // The labels let presses through to the map.
    EXPECT_TRUE(dynamic_cast<VistaMapa*>(no_ponto(m->linha_mundo()->global_position() + Vec2(4, 4))));
}

TEST_F(TelasTeste, HowToPlayListsBothSectionsAndScrollsOnlyDown) {
    MapaMundo* m = abrir_mapa();
    apertar(m->botao("Como jogar"));
    auto* c = dynamic_cast<ComoJogar*>(m->find_descendant("ComoJogar"));
    ASSERT_NE(c, nullptr);
    // The layout needs a step before the sizes and positions below mean anything.
    tree->step();
    EXPECT_EQ(c->layer, 60);
    EXPECT_TRUE(tree->paused);
    // The list, in order: "Na fase" and its 8 rows, then "No mapa" and its 4.
    std::vector<std::string> textos;
    // A direct label is a section heading. Any other child is a row, whose labels are joined with
    // " | " so that the key and its meaning can be compared as one string.
    for (auto& filho : c->lista()->children()) {
        if (auto* l = dynamic_cast<motor::Label*>(filho.get())) {
            textos.push_back(l->text);
            continue;
        }
        std::string fila;
        for (auto& parte : filho->children())
            if (auto* l = dynamic_cast<motor::Label*>(parte.get())) fila += (fila.empty() ? "" : " | ") + l->text;
        textos.push_back(fila);
    }
    // Two headings and 12 rows. The headings land at 0 and 9, the rows at 1 to 8 and 10 to 13, and
    // the indexes below depend on this count.
    ASSERT_EQ(textos.size(), 14u);
    EXPECT_EQ(textos[0], "Na fase");
    EXPECT_EQ(textos[4], "Espaço / K | pular (segure para pular mais alto)");
    EXPECT_EQ(textos[7], "I (controle: botão 3) | pipoca: manda a Pipoca puxar a alavanca mais próxima");
    EXPECT_EQ(textos[9], "No mapa");
    EXPECT_EQ(textos[13], "Clique no ponto | ir até o ponto (e entrar, se já estiver nele)");

    motor::ScrollContainer* r = c->rolagem();
    EXPECT_GE(r->size().x, 316);
    EXPECT_GE(r->size().y, 170);
    EXPECT_FALSE(r->h_bar_visible()) << "never a horizontal scroll";
    EXPECT_LE(c->lista()->size().x, r->visible_rect().size.x) << "the rows fit the width; long texts wrap";
    // Every row stays inside the panel, which stays inside the view.
    motor::Control* painel = c->painel();
    // The panel's own position is relative to its parent, so its corner is converted to screen
    // coordinates before it is compared with the 480 by 270 view.
    Vec2 canto = motor::Gui::screen_transform(painel).xform({0, 0});
    EXPECT_GE(canto.x, 0);
    EXPECT_GE(canto.y, 0);
    EXPECT_LE(canto.x + painel->size().x, 480);
    EXPECT_LE(canto.y + painel->size().y, 270);
}

TEST_F(TelasTeste, HubShowsButtonsMarksAndStatus) {
    struct Caso {
        const char* nome;
        int cristais;
        std::vector<std::string> vencidos;
        bool traje;
        std::vector<std::string> linhas;
        std::vector<int> marcados;
    };
    std::vector<std::string> todos;
    for (int i = 1; i <= 13; ++i) todos.push_back(EstrelaHub::id_desafio(i));
    std::vector<int> todos_marcados;
    for (int i = 1; i <= 13; ++i) todos_marcados.push_back(i);
    // The hub opens at 51 crystals. The cases take 51 itself and 50, one short, where even a won
    // challenge gives no buttons and the status line shows the count instead.
    const Caso casos[] = {
        {"nenhum", 51, {}, false, {"Mundo Estrela - Os Treze Vulcões", "Vencidos: 0 / 13"}, {}},
        {"E01 e E07", 55, {"E01", "E07"}, false, {"Mundo Estrela - Os Treze Vulcões", "Vencidos: 2 / 13"}, {1, 7}},
        {"todos", 90, todos, true, {"Mundo Estrela - Os Treze Vulcões", "Traje de aguadeira conquistado!"},
         todos_marcados},
        {"bloqueado", 50, {"E03"}, false, {"Mundo Estrela - Os Treze Vulcões", "Bloqueado. Cristais de fonólito: 50 / 51"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The state is set before the scene opens, and each case opens the hub anew, so no case
        // sees the marks of the one before.
        dar_cristais(c.cristais);
        jogo->estrelas_vencidas = c.vencidos;
        jogo->traje_aguadeira = c.traje;
        ASSERT_TRUE(tree->change_scene_now(MapaMundo::CENA_ESTRELA));
        auto* hub = dynamic_cast<EstrelaHub*>(tree->current_scene());
        ASSERT_NE(hub, nullptr);
        tree->step();
        EXPECT_EQ(hub->linhas(), c.linhas);
        auto botoes = hub->botoes();
        bool aberto = c.cristais >= 51;
        // Must stop the test on a mismatch, since the checks below index up to button 12.
        ASSERT_EQ(botoes.size(), aberto ? 13u : 0u);
        for (int i = 1; i <= static_cast<int>(botoes.size()); ++i) {
            bool marca = std::find(c.marcados.begin(), c.marcados.end(), i) != c.marcados.end();
            EXPECT_EQ(botoes[i - 1]->text, "Selo " + std::to_string(i) + (marca ? "  ✓" : ""));
            EXPECT_FALSE(botoes[i - 1]->disabled);
        }
        if (aberto) {
            // Three columns, filled row by row.
            EXPECT_EQ(botoes[0]->position.y, botoes[2]->position.y);
            EXPECT_LT(botoes[0]->position.x, botoes[1]->position.x);
            EXPECT_GT(botoes[3]->position.y, botoes[0]->position.y);
            EXPECT_EQ(botoes[3]->position.x, botoes[0]->position.x);
            // Thirteen buttons in three columns fill four rows, and the last one starts a fifth
            // row in the first column.
            EXPECT_EQ(botoes[12]->position.x, botoes[0]->position.x);
            for (motor::Button* b : botoes) {
                Vec2 fim = motor::Gui::screen_transform(b).xform(b->size());
                // With five rows the lowest button is the critical one: its bottom edge may reach
                // y 254 at most.
                EXPECT_LE(fim.y, 270 - 16) << b->text << " inside the margin";
            }
        }
        tecla(SDLK_ESCAPE);
        // A scene change takes effect on a step, so without this one the check below could not
        // notice a change that Esc had asked for.
        tree->step();
        EXPECT_EQ(cena(), MapaMundo::CENA_ESTRELA) << "ui_cancel does nothing";
    }
    // A won challenge can be played again; the button opens its scene.
    dar_cristais(51);
    jogo->estrelas_vencidas = {"E07"};
    ASSERT_TRUE(tree->change_scene_now(MapaMundo::CENA_ESTRELA));
    tree->step();
    auto* hub = dynamic_cast<EstrelaHub*>(tree->current_scene());
    // Index 6 is seal 7, the challenge marked as won just above.
    apertar(hub->botoes()[6]);
    tree->step();
    EXPECT_EQ(cena(), "cenas/fases/fase_E07");
}

// The forced-update dialog over the opening story: every key and press
// stays in the dialog.
TEST_F(TelasTeste, FocusStaysInTheTopmostOverlay) {
    // With the story not yet seen, the map opens it at once and its button takes the focus, which
    // the dialog then has to take away.
    jogo->historia_vista = false;
    MapaMundo* m = abrir_mapa();
    tree->step();
    auto* h = dynamic_cast<ModalHistoria*>(m->find_descendant("ModalHistoria"));
    auto* v = dynamic_cast<VerificadorVersao*>(m->find_descendant("VerificadorVersao"));
    ASSERT_TRUE(h && v);
    ASSERT_TRUE(h->comecar()->has_focus());
    // While this object lives, addresses go to the function given here instead of being opened, so
    // pressing the download button has no outside effect.
    apoio::AberturaDeEnderecos enderecos([](const std::string&) { return true; });
    // Called directly, so the dialog appears without any version being looked up.
    v->_mostrar_aviso("0.2.0", "https://exemplo.org/baixar", "");
    tree->step();
    ASSERT_NE(v->aviso(), nullptr);
    EXPECT_EQ(v->aviso()->layer, 100);
    EXPECT_TRUE(v->baixar()->has_focus());
    EXPECT_FALSE(h->comecar()->has_focus());

    // Keys: Tab goes round the dialog's two buttons only; Enter, Space and
    // Esc never reach the story.
    std::vector<motor::Control*> focados;
    // Four presses go round the two buttons twice, so a way out at either end of the order would
    // show.
    for (int i = 0; i < 4; ++i) {
        tecla(SDLK_TAB);
        focados.push_back(gui().focus_owner());
    }
    for (motor::Control* f : focados)
        EXPECT_TRUE(f == v->baixar() || f == v->fechar_o_jogo()) << "focus left the dialog";
    h->comecar()->grab_focus();
    EXPECT_FALSE(h->comecar()->has_focus()) << "the story's button cannot take the focus";
    while (gui().focus_owner() != v->baixar()) tecla(SDLK_TAB);
    // The loop above puts the focus on the download button first. On the other button, Space or
    // Enter would quit the game and fail the check on quit_requested. Right and K are included
    // because the map would take them as walk and enter.
    for (int k : {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_RIGHT, SDLK_k}) tecla(k);
    tree->steps(3);
    EXPECT_NE(m->find_descendant("ModalHistoria"), nullptr) << "the story is still there";
    EXPECT_TRUE(tree->paused);
    EXPECT_FALSE(tree->quit_requested());
    EXPECT_FALSE(m->_andando);

    // A press where "Começar" lies lands on the dialog's veil.
    apertar(h->comecar());
    tree->steps(3);
    EXPECT_NE(m->find_descendant("ModalHistoria"), nullptr);
    EXPECT_NE(m->find_descendant("AvisoAtualizacao"), nullptr) << "the dialog never closes";
}

TEST_F(TelasTeste, DialogButtonsWorkWhilePaused) {
    MapaMundo* m = abrir_mapa();
    auto* v = dynamic_cast<VerificadorVersao*>(m->find_descendant("VerificadorVersao"));
    // Declared before enderecos, whose function keeps a reference to it, so the list outlives that
    // function.
    std::vector<std::string> abertos;
    apoio::AberturaDeEnderecos enderecos([&](const std::string& u) {
        abertos.push_back(u);
        return true;
    });
    v->_mostrar_aviso("0.2.0", "https://exemplo.org/baixar", "Mensagem");
    tree->step();
    EXPECT_TRUE(tree->paused);
    apertar(v->baixar());
    // The click opened the address once and left the focus on the button, so Enter opens it a
    // second time, which makes the two entries expected below.
    tecla(SDLK_RETURN);  // it has the focus
    EXPECT_EQ(abertos.size(), 2u);
    // Changed in memory only. Finding 12 in the file afterwards proves that the close button wrote
    // the save.
    jogo->gotas = 12;
    apertar(v->fechar_o_jogo());
    EXPECT_TRUE(tree->quit_requested());
    std::string s;
    // Must stop the test if the file cannot be read, because parsing an empty string would throw.
    ASSERT_TRUE(motor::read_text_file((pasta / "vapreira.json").string(), s));
    EXPECT_EQ(nlohmann::json::parse(s)["gotas"], 12) << "quitting from the dialog saves";
}

}  // namespace
