// A pit must read as a drop, never as a floor: with the player two cells
// before it, the bottom rows of the view over the pit (where the ground band
// shows beside it) are darker than a floor would be and are not a flat fill
// (one colour across each row, whether or not it shades from row to row), in
// every level that has pits and at every one of its pits. Review frames (the
// first pit of each level, and any pit that fails) go to
// build/teste/fotos_pocos/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "motor/core/scene_tree.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/renderer.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;

namespace {

using CF = ConstrutorFase;

// The levels with pits, and how many their designs give them.
struct ComPocos {
    const char* id;
    int pocos;
};

void PrintTo(const ComPocos& c, std::ostream* os) { *os << c.id; }

const ComPocos COM_POCOS[] = {
    {"1-1", 13}, {"1-2", 16}, {"1-4", 12}, {"2-1", 48}, {"3-1", 13}, {"4-1", 12}, {"5-1", 17}, {"6-1", 14},
    {"7-1", 12}, {"8-1", 13}, {"E", 2},   {"E01", 1},  {"E02", 1},  {"E03", 1},  {"E04", 2},  {"E06", 1},
    {"E07", 1},  {"E08", 1},  {"E09", 2}, {"E11", 2},  {"E12", 1},  {"E13", 1},
};

// The levels whose ground rows run unbroken.
const char* const SEM_POCOS[] = {"1-3", "1-5", "2-2", "3-2", "4-2", "6-2", "7-2", "8-2", "E05", "E10"};

// The view's bottom rows, where the ground band shows beside a pit.
constexpr int LARGURA_VISTA = 480, ALTURA_VISTA = 270, LINHAS_DO_FUNDO = 24;

bool e_terreno(char c) { return c == '#' || c == 'X' || c == '=' || c == '-'; }

struct Poco {
    int primeira, ultima;  // columns
};

// A pit: a run of columns in which both ground rows (the grid's two bottom
// rows) hold no terrain, with ground on both sides.
std::vector<Poco> pocos_da_grade(const CF::Linhas& linhas) {
    std::vector<Poco> out;
    if (linhas.size() < 2) return out;
    const std::string& a = linhas[linhas.size() - 2];
    const std::string& b = linhas.back();
    const int largura = static_cast<int>(std::min(a.size(), b.size()));
    auto aberta = [&](int x) { return !e_terreno(a[static_cast<size_t>(x)]) && !e_terreno(b[static_cast<size_t>(x)]); };
    for (int x = 0; x < largura;) {
        if (!aberta(x)) {
            ++x;
            continue;
        }
        const int inicio = x;
        while (x < largura && aberta(x)) ++x;
        if (inicio > 0 && x < largura) out.push_back({inicio, x - 1});
    }
    return out;
}

// The top row of the terrain in column x (the grid's height if none).
int topo_do_terreno(const CF::Linhas& linhas, int x) {
    for (size_t y = 0; y < linhas.size(); ++y)
        if (x < static_cast<int>(linhas[y].size()) && e_terreno(linhas[y][static_cast<size_t>(x)]))
            return static_cast<int>(y);
    return static_cast<int>(linhas.size());
}

double luma_de(motor::Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Over screen columns [x0, x1) of the view's bottom rows: the mean luma,
// and how flat it is: the share of the pixels that have the commonest colour
// of their own row (1 for a flat fill, and for a fill that only shades from
// row to row).
struct Faixa {
    double luma = 0.0;
    double lisa = 0.0;
    int pixels = 0;
};

uint32_t rgb(motor::Color c) { return (uint32_t(c.r8()) << 16) | (uint32_t(c.g8()) << 8) | c.b8(); }

Faixa medir(const motor::Renderer& r, int x0, int x1) {
    Faixa f;
    int lisos = 0;
    for (int y = ALTURA_VISTA - LINHAS_DO_FUNDO; y < ALTURA_VISTA; ++y) {
        std::map<uint32_t, int> cores;
        int maior = 0;
        for (int x = std::max(x0, 0); x < std::min(x1, LARGURA_VISTA); ++x) {
            const motor::Color c = r.pixel(x, y);
            f.luma += luma_de(c);
            maior = std::max(maior, ++cores[rgb(c)]);
            ++f.pixels;
        }
        lisos += maior;
    }
    if (f.pixels == 0) return f;
    f.luma /= f.pixels;
    f.lisa = static_cast<double>(lisos) / f.pixels;
    return f;
}

fs::path pasta_fotos() { return apoio::pasta_de_revisao("fotos_pocos"); }

std::string nome_do_caso(const testing::TestParamInfo<ComPocos>& info) {
    std::string s = std::string("Fase_") + info.param.id;
    std::replace(s.begin(), s.end(), '-', '_');
    return s;
}

class FundoDosPocos : public JogoPreparado<testing::TestWithParam<ComPocos>> {};

}  // namespace

TEST_P(FundoDosPocos, CadaPocoSeLeComoQuedaENaoComoChao) {
    const ComPocos& caso = GetParam();
    ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(caso.id)));
    auto* fase = dynamic_cast<CF*>(arvore->current_scene());
    ASSERT_TRUE(fase && fase->vezo);
    const CF::Linhas linhas = CF::_ler_mapa(fase->mapa);
    const std::vector<Poco> pocos = pocos_da_grade(linhas);
    ASSERT_EQ(static_cast<int>(pocos.size()), caso.pocos);
    const fs::path fotos = pasta_fotos();
    auto r = motor::Renderer::offscreen(1);
    bool primeiro = true;
    for (const Poco& p : pocos) {
        SCOPED_TRACE("pit " + std::to_string(p.primeira) + "-" + std::to_string(p.ultima));
        // Ground under the two cells before the pit, where she stands.
        const int x_dela = p.primeira - 2;
        ASSERT_GE(x_dela, 0);
        for (int x : {x_dela, x_dela + 1}) ASSERT_LT(topo_do_terreno(linhas, x), static_cast<int>(linhas.size()));
        Vezo* ela = fase->vezo.get();
        ASSERT_NE(ela, nullptr);
        ela->set_global_position(CF::base_da_celula(x_dela, topo_do_terreno(linhas, x_dela) - 1));
        ela->velocity = {};
        arvore->step();
        ASSERT_EQ(arvore->current_scene(), fase) << "the level was left";
        motor::Camera* camera = arvore->server<motor::CameraServer>().current_camera();
        ASSERT_NE(camera, nullptr);
        camera->reset_smoothing();
        r->render(*arvore);

        const double ox = arvore->server<motor::CameraServer>().view_origin().x;
        const int poco_x0 = static_cast<int>(p.primeira * 16 - ox), poco_x1 = static_cast<int>((p.ultima + 1) * 16 - ox);
        const int chao_x0 = static_cast<int>(x_dela * 16 - ox), chao_x1 = poco_x0;
        ASSERT_GE(chao_x0, 0);
        ASSERT_GE(std::min(poco_x1, LARGURA_VISTA) - poco_x0, 32) << "the pit is out of view";
        const Faixa poco = medir(*r, poco_x0, poco_x1), chao = medir(*r, chao_x0, chao_x1);
        const std::string foto =
            (fotos / (std::string(caso.id) + "_" + std::to_string(p.primeira) + ".png")).string();
        if (primeiro) r->save_png(foto);
        primeiro = false;

        EXPECT_LT(poco.luma, 0.70) << "a floor-bright pit bottom (" << foto << ")";
        EXPECT_LE(poco.luma - chao.luma, 0.25)
            << "the pit bottom " << poco.luma << " against the ground " << chao.luma << " (" << foto << ")";
        EXPECT_LT(poco.lisa, 0.75) << "the pit bottom is a flat fill, row by row (" << foto << ")";
        if (HasFailure()) {
            r->save_png(foto);
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fases, FundoDosPocos, testing::ValuesIn(COM_POCOS), nome_do_caso);

class SemPocos : public JogoPreparado<> {};

TEST_F(SemPocos, AsOutrasFasesTemOChaoInteiro) {
    for (const char* id : SEM_POCOS) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(id)));
        auto* fase = dynamic_cast<CF*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        EXPECT_TRUE(pocos_da_grade(CF::_ler_mapa(fase->mapa)).empty());
    }
}
