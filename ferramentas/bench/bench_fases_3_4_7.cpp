// Opening the long levels 3-1, 4-1 and 7-1: the whole level scene, pictures
// already loaded. The budget for a level build is 5 ms.
#include <benchmark/benchmark.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"

namespace {

void BM_AbrirFaseLonga(benchmark::State& state, const char* caminho) {
    motor::set_user_data_dir("/tmp/vapreira_bench_fases_3_4_7/");
    motor::SceneTree arvore;
    cenas::preparar(arvore);
    motor::log_capture_start();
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

BENCHMARK_CAPTURE(BM_AbrirFaseLonga, fase_3_1, "cenas/fases/fase_3_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFaseLonga, fase_4_1, "cenas/fases/fase_4_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFaseLonga, fase_7_1, "cenas/fases/fase_7_1")->Unit(benchmark::kMillisecond);
