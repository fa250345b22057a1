// Opening the game's own levels: the whole level scene (configuration,
// backdrop, terrain, every piece, HUD and touch layer), pictures already loaded.
#include <benchmark/benchmark.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/platform/files.hpp"

namespace {

void BM_AbrirFase(benchmark::State& state, const char* caminho) {
    motor::set_user_data_dir("/tmp/vapreira_bench_fases/");
    motor::SceneTree arvore;
    cenas::preparar(arvore);
    motor::log_capture_start();  // pieces still to come log their glyphs
    arvore.change_scene_now(caminho);  // loads the pictures once
    for (auto _ : state) {
        state.PauseTiming();
        arvore.set_current_scene(nullptr);
        state.ResumeTiming();
        arvore.change_scene_now(caminho);
    }
    motor::log_capture_stop();
}

}  // namespace

BENCHMARK_CAPTURE(BM_AbrirFase, fase_1_1, "cenas/fases/fase_1_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFase, fase_1_2, "cenas/fases/fase_1_2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFase, fase_1_3, "cenas/fases/fase_1_3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFase, fase_1_4, "cenas/fases/fase_1_4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFase, fase_1_5, "cenas/fases/fase_1_5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFase, fase_2_1, "cenas/fases/fase_2_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFase, fase_2_2, "cenas/fases/fase_2_2")->Unit(benchmark::kMillisecond);
