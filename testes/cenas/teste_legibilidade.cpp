// What is on screen must read at a glance: the player, a drop, an enemy and a
// crystal stand out from every background layer (as the levels show it, with
// their skies), and the player is never hidden by a character or billboard
// she walks past. Review frames go to build/teste/fotos_legibilidade/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/renderer.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/itens/outdoor.hpp"
#include "scripts/npc.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"
#include "testes/cenas/fase_teste.hpp"

namespace fs = std::filesystem;

namespace {

// WCAG relative luminance of a colour.
double luminancia(motor::Color c) {
    // The curve has two parts: very dark channels are divided by 12.92 and the rest follow a
    // power, so a channel of 0.5 counts as about 0.214. The weights below add up to 1, which keeps
    // the result between 0 for black and 1 for white.
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
}

// The order of the arguments does not matter. The result runs from 1 for equal luminances to 21
// for white against black (1.05 / 0.05), and the 0.05 keeps the divisor above zero.
double contraste(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The spread of the channels relative to the strongest one: (1.0, 0.5, 0.5) gives 0.5 and any grey
// gives 0. Black is answered apart, since it would divide by zero.
double saturacao(motor::Color c) {
    double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    return mx <= 0.0 ? 0.0 : (mx - mn) / mx;
}

// Compares what reaches an 8-bit picture, so differences too small to change a stored channel do
// not count. Alpha is left out.
bool mesma(motor::Color a, motor::Color b) { return a.r8() == b.r8() && a.g8() == b.g8() && a.b8() == b.b8(); }

// An exact match with the outline colour; a pixel even one step away is counted as body.
bool e_contorno(motor::Color c) { return c.r8() == 0x1a && c.g8() == 0x10 && c.b8() == 0x24; }

// One 480 by 270 frame, stored row by row: (10, 2) is at index 970. Coordinates are not checked,
// so callers must stay inside the frame.
struct Quadro {
    std::vector<motor::Color> px;
    motor::Color at(int x, int y) const { return px[static_cast<size_t>(y) * 480 + x]; }
};

// Draws the tree as it stands, without stepping it, so two calls in a row can be compared pixel by
// pixel. An empty path saves no picture.
Quadro fotografar(motor::SceneTree& tree, const std::string& png = {}) {
    auto r = motor::Renderer::offscreen(1);
    r->render(tree);
    if (!png.empty()) r->save_png(png);
    Quadro q;
    q.px.reserve(480 * 270);
    // Rows go in the outer loop because Quadro::at relies on that order.
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x) q.px.push_back(r->pixel(x, y));
    return q;
}

// The pixels a node puts on screen: where the frame with it differs from the
// frame without it.
struct Marca {
    std::vector<std::pair<int, int>> pixels;
};

// `com` must show the tree in its present state with the node visible; any other change since then
// would be counted as part of the node. Pixels where the node is covered, or has the very colour
// behind it, are missing from the mark. The node is left shown.
Marca marcar(motor::SceneTree& tree, motor::Node2D* no, const Quadro& com) {
    no->hide();
    Quadro sem = fotografar(tree);
    no->show();
    Marca m;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x)
            if (!mesma(com.at(x, y), sem.at(x, y))) m.pixels.push_back({x, y});
    return m;
}

// Depth first, the root included, so a parent is found before its children. Gives nullptr when the
// tree has no T, which the caller must check.
template <typename T>
T* primeiro(motor::Node* raiz) {
    if (auto* t = dynamic_cast<T*>(raiz)) return t;
    for (size_t i = 0; i < raiz->child_count(); ++i)
        if (T* t = primeiro<T>(raiz->child(i))) return t;
    return nullptr;
}

void todos(motor::Node* raiz, const std::function<void(motor::Node*)>& f) {
    f(raiz);
    for (size_t i = 0; i < raiz->child_count(); ++i) todos(raiz->child(i), f);
}

fs::path pasta_fotos() { return apoio::pasta_de_revisao("fotos_legibilidade"); }

// Each layer as a level shows it: the tile set and the layers beside it pick
// the sky (day, night, star sky or a room's dark).
struct Vista {
    const char* camada;
    const char* tileset;
    // Where the list is not empty, the layer under test comes last, after the ones shown with it.
    std::vector<std::string> parallax;
};

const Vista VISTAS[] = {
    {"ceu_estrelado", "estrela", {"ceu_estrelado"}},
    {"serra_anelar", "praca_dia", {}},
    {"serra_anelar_lisa", "serra", {}},
    {"telhados_cidade", "praca_dia", {"telhados_cidade"}},
    {"vegetacao", "praca_dia", {"telhados_cidade", "vegetacao"}},
    {"multidao", "feira", {"telhados_cidade", "multidao"}},
    {"palace_noite", "praca_dia", {"palace_noite"}},
    {"parque_fonte", "praca_dia", {"palace_noite", "parque_fonte"}},
    {"salao_cassino", "cassino", {"salao_cassino"}},
    {"represa", "ponte_madeira", {"represa"}},
    {"zoo_aves", "ponte_madeira", {"represa", "zoo_aves"}},
    {"veu_das_noivas", "cachoeira", {"veu_das_noivas"}},
    {"mata_atlantica", "cachoeira", {"veu_das_noivas", "mata_atlantica"}},
    {"usina_ruinas", "usina", {"usina_ruinas"}},
    {"recanto_japones", "recanto", {"recanto_japones"}},
    {"fonte_dos_amores", "recanto", {"recanto_japones", "fonte_dos_amores"}},
    {"sao_domingos_topo", "serra", {"sao_domingos_topo"}},
    {"nuvens", "serra", {"sao_domingos_topo", "nuvens"}},
    {"estacao_velha", "trilhos_ferrovia", {"estacao_velha"}},
    {"acampamento", "trilhos_ferrovia", {"estacao_velha", "acampamento"}},
    {"morro_do_ferro", "mina_ferro", {"morro_do_ferro"}},
    {"mina_galeria", "mina_ferro", {"morro_do_ferro", "mina_galeria"}},
    {"camara_magma", "mina_ferro", {"camara_magma"}},
    {"planalto_crateras", "estrela", {"ceu_estrelado", "planalto_crateras"}},
};

class Legibilidade : public ::testing::Test {
protected:
    // As members of the fixture, both outlive the scene trees that the test bodies create.
    apoio::CenasGuardadas _cenas;
    apoio::DadosTemporarios _dados{"legivel"};
};

}  // namespace

TEST_F(Legibilidade, PiecesOnTheWalkingRowStandOutFromEveryLayer) {
    const fs::path fotos = pasta_fotos();
    // A layer added to the game without a row in the table above fails here.
    ASSERT_EQ(std::size(VISTAS), ConstrutorFase::CAMADAS.size());
    for (const Vista& v : VISTAS) {
        const std::string nome = v.camada;
        SCOPED_TRACE("layer " + nome);
        motor::SceneTree tree;
        cenas::preparar(tree);
        // The view is captured by value, so the setup holds its own copy. Each pass registers the
        // same id again with its own layer before opening the scene.
        FaseTeste::registrar("9-9", "legibilidade", [v](FaseTeste& f) {
            f.tileset = v.tileset;
            f.parallax = v.parallax;
            if (std::string(v.camada) == "serra_anelar_lisa") f.serra = v.camada;
        });
        ASSERT_TRUE(tree.change_scene_now("cenas/fases/fase_9_9"));
        // No step runs after this one in the pass, so the frames below differ only by which nodes
        // are hidden.
        tree.steps(20);
        auto* fase = dynamic_cast<ConstrutorFase*>(tree.current_scene());
        ASSERT_TRUE(fase && fase->vezo);
        struct Peca {
            const char* nome;
            motor::Node2D* no;
        };
        Vezo* ela = fase->vezo.get();
        const Peca pecas[] = {{"player", ela},
                              {"drop", primeiro<Gota>(fase)},
                              {"crystal", primeiro<Cristal>(fase)},
                              {"enemy", primeiro<Capanga>(fase)}};
        const Quadro com = fotografar(tree, (fotos / (nome + ".png")).string());

        // The backdrop alone, for the band of the walking rows.
        for (const Peca& p : pecas) {
            ASSERT_NE(p.no, nullptr) << p.nome;
            p.no->hide();
        }
        // All four pieces are hidden together, so that none of them counts as backdrop for
        // another.
        const Quadro fundo = fotografar(tree);
        // They must be back before marcar runs, because `com` was taken with all four visible.
        for (const Peca& p : pecas) p.no->show();
        const motor::Vec2 pes = tree.server<motor::CameraServer>().world_to_screen(fase->vezo->global_position());
        double sat_fundo = 0.0;
        int n_fundo = 0;
        // The band is the 32 rows above her feet, cut to the frame: feet at y 200 give rows 168 to
        // 199, or 15360 pixels.
        for (int y = std::max(0, int(pes.y) - 32); y < std::min(270, int(pes.y)); ++y)
            for (int x = 0; x < 480; ++x, ++n_fundo) sat_fundo += saturacao(fundo.at(x, y));
        // With her feet off the screen the band could be empty, and the mean below would divide by
        // zero.
        ASSERT_GT(n_fundo, 0);
        sat_fundo /= n_fundo;

        for (const Peca& p : pecas) {
            SCOPED_TRACE(p.nome);
            const Marca m = marcar(tree, p.no, com);
            // A piece that is off screen or almost fully covered would make the averages
            // meaningless.
            ASSERT_GT(m.pixels.size(), 20u);
            double l_cont = 0, lf_cont = 0, l_corpo = 0, lf_corpo = 0, sat = 0;
            int n_cont = 0, n_corpo = 0;
            for (auto [x, y] : m.pixels) {
                // The same pixel is read twice, with the piece and without it, so each part is
                // compared with exactly what it covers.
                const motor::Color c = com.at(x, y), atras = fundo.at(x, y);
                if (e_contorno(c)) {
                    l_cont += luminancia(c), lf_cont += luminancia(atras), ++n_cont;
                } else {
                    l_corpo += luminancia(c), lf_corpo += luminancia(atras), ++n_corpo;
                    sat += saturacao(c);
                }
            }
            ASSERT_GT(n_corpo, 0);
            EXPECT_LT(sat_fundo, sat / n_corpo)
                << "layer " << nome << ": the backdrop at the walking rows is as saturated as the " << p.nome;
            if (p.no == ela) {
                ASSERT_GT(n_cont, 0);
                // Her silhouette reads when its dark rim or its fill stands
                // 3:1 apart from what lies behind it: the rim over pale
                // backdrops, the fill over dark ones.
                const double rim = contraste(l_cont / n_cont, lf_cont / n_cont);
                // The ratio is taken between mean luminances, not averaged over pixels. A body of
                // mean 0.30 over a backdrop of 0.02 gives 0.35 / 0.07, or 5:1, which passes even
                // if the rim is lost in the dark.
                const double corpo = contraste(l_corpo / n_corpo, lf_corpo / n_corpo);
                EXPECT_GE(std::max(rim, corpo), 3.0)
                    << "layer " << nome << " drowns the player: outline " << rim << ":1, body " << corpo << ":1";
            }
        }
    }
}

TEST_F(Legibilidade, ThePlayerIsDrawnOverEveryCharacterAndBillboardSheMeets) {
    const fs::path fotos = pasta_fotos();
    motor::SceneTree tree;
    cenas::preparar(tree);
    FaseTeste::registrar("9-9", "figurantes");
    ASSERT_TRUE(tree.change_scene_now("cenas/fases/fase_9_9"));
    tree.steps(5);
    auto* fase = dynamic_cast<ConstrutorFase*>(tree.current_scene());
    ASSERT_TRUE(fase && fase->vezo);
    std::vector<motor::Node2D*> figurantes;
    todos(fase, [&](motor::Node* n) {
        if (dynamic_cast<Npc*>(n) || dynamic_cast<Outdoor*>(n)) figurantes.push_back(static_cast<motor::Node2D*>(n));
    });
    ASSERT_EQ(figurantes.size(), 6u);  // five characters and a billboard
    for (motor::Node2D* f : figurantes) {
        const auto* npc = dynamic_cast<Npc*>(f);
        const std::string quem = npc ? npc->nome + " " + std::to_string(int(f->global_position().x)) : "billboard";
        SCOPED_TRACE(quem);
        // Both now share one position, so their pictures overlap and the drawing order decides
        // which is seen.
        fase->vezo->set_global_position(f->global_position());
        tree.steps(60);  // the camera catches up; she stands where she was put
        const Quadro ambos = fotografar(tree, (fotos / ("diante_de_" + std::to_string(int(f->global_position().x)) + ".png")).string());
        // With the other one hidden, the mark holds her whole visible shape, including the pixels
        // it might cover.
        f->hide();
        const Quadro so_ela = fotografar(tree);
        const Marca dela = marcar(tree, fase->vezo.get(), so_ela);
        // Shown again so that the next pass finds the level complete.
        f->show();
        // Without enough of her on screen, the count of hidden pixels would be zero and prove
        // nothing.
        ASSERT_GT(dela.pixels.size(), 100u);
        int escondidos = 0;
        // Each comparison adds 0 or 1. A pixel of hers that changes when the other is present was
        // painted over by it.
        for (auto [x, y] : dela.pixels) escondidos += !mesma(ambos.at(x, y), so_ela.at(x, y));
        EXPECT_EQ(escondidos, 0) << quem << " covers " << escondidos << " of her pixels";
    }
}
