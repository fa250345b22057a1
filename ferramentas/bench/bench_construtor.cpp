// Building the largest level grid: 2400 x 40 cells, every cell a glyph.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cenas/gota_cena.hpp"
#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"

namespace {

// Terrain with drops and a few pieces over it: 40 rows of 2400 glyphs.
// With `pecas` false, terrain and empty cells only.
std::string grade_grande(bool pecas = true) {
    const int largura = 2400, altura = 40;
    std::string s;
    s.reserve(static_cast<size_t>(largura + 1) * altura);
    for (int y = 0; y < altura; ++y) {
        for (int x = 0; x < largura; ++x) {
            char c;
            if (y >= 34)
                c = '#';
            else if (y == 33)
                c = (x % 7 == 0) ? '=' : 'X';
            else if (y % 4 == 0)
                c = '-';
            else if (y % 4 == 1)
                c = 'o';
            else
                c = (x % 5 == 0) ? 'P' : '.';
            if (!pecas && (c == 'o' || c == 'P')) c = '.';
            s.push_back(c);
        }
        s.push_back('\n');
    }
    return s;
}

// The scan alone: tiles and pieces (drops and pigeons as bare nodes).
void BM_ConstruirGradeGrande(benchmark::State& state) {
    const std::string mapa = grade_grande(state.range(0) != 0);
    for (auto _ : state) {
        auto fase = std::make_unique<ConstrutorFase>();
        fase->mapa = mapa;
        fase->tileset = "praca_dia";
        fase->gota_cena = [] { return std::make_unique<motor::Node2D>(); };
        fase->pombo_cena = [] { return std::make_unique<motor::Node2D>(); };
        fase->_construir();
        benchmark::DoNotOptimize(fase->child_count());
        state.PauseTiming();
        fase.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2400 * 40);
}
BENCHMARK(BM_ConstruirGradeGrande)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole start-up in a scene tree: backdrop, tile set, scan, ready
// handler. The pictures are loaded by the first run.
void BM_IniciarFaseGrande(benchmark::State& state) {
    const std::string mapa = grade_grande();
    // A fresh player's progress, whatever the user's save holds.
    motor::set_user_data_dir("/nao/existe/");
    motor::SceneTree arvore;
    arvore.add_autoload(std::make_unique<Jogo>());
    // The grid has no player start: keep its error out of the figures.
    motor::log_capture_start();
    for (auto _ : state) {
        auto fase = std::make_unique<ConstrutorFase>();
        fase->mapa = mapa;
        fase->tileset = "praca_dia";
        fase->parallax = {"telhados_cidade", "vegetacao"};
        fase->gota_cena = [] { return std::make_unique<motor::Node2D>(); };
        fase->pombo_cena = [] { return std::make_unique<motor::Node2D>(); };
        arvore.set_current_scene(std::move(fase));
        state.PauseTiming();
        arvore.set_current_scene(nullptr);
        state.ResumeTiming();
    }
    motor::log_capture_stop();
}
BENCHMARK(BM_IniciarFaseGrande)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Ground only: the bottom rows solid, the rest empty. Building it should
// grow with the number of cells, so 8 times the width costs about 8 times.
void BM_ConstruirChao(benchmark::State& state) {
    const int largura = static_cast<int>(state.range(0)), altura = 40;
    std::string mapa;
    for (int y = 0; y < altura; ++y) {
        mapa.append(static_cast<size_t>(largura), y >= altura - 6 ? '#' : '.');
        mapa.push_back('\n');
    }
    for (auto _ : state) {
        auto fase = std::make_unique<ConstrutorFase>();
        fase->mapa = mapa;
        fase->tileset = "praca_dia";
        fase->_construir();
        benchmark::DoNotOptimize(fase->child_count());
        state.PauseTiming();
        fase.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(largura) + " columns");
}
BENCHMARK(BM_ConstruirChao)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Tearing down a level of n drops (each an area in the physics world): it
// runs on every reload after a death and on leaving a level, and should
// follow the number of pieces.
void BM_DesmontarGotas(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    motor::set_user_data_dir("/nao/existe/");
    motor::SceneTree arvore;
    arvore.add_autoload(std::make_unique<Jogo>());
    motor::log_capture_start();  // the grid has no player start
    for (auto _ : state) {
        state.PauseTiming();
        std::string mapa;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < n / 8; ++x) mapa.push_back(y < 8 ? 'o' : '#');
            mapa.push_back('\n');
        }
        auto fase = std::make_unique<ConstrutorFase>();
        fase->mapa = mapa;
        fase->tileset = "praca_dia";
        fase->gota_cena = cenas::gota_cena;
        arvore.set_current_scene(std::move(fase));
        state.ResumeTiming();
        arvore.set_current_scene(nullptr);
    }
    motor::log_capture_stop();
    state.SetLabel(std::to_string(n) + " drops");
}
BENCHMARK(BM_DesmontarGotas)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
