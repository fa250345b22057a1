// Opening levels 5-1, 6-1 and 8-1: the whole level scene (configuration,
// backdrop, terrain, every piece, HUD and touch layer), pictures already
// loaded. Each should build within 5 ms.
#include <benchmark/benchmark.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"

namespace {

void BM_AbrirFaseLonga(benchmark::State& state, const char* caminho) {
    motor::set_user_data_dir("/tmp/vapreira_bench_fases_5_6_8/");
    motor::SceneTree arvore;
    cenas::preparar(arvore);
    arvore.change_scene_now(caminho);  // loads the pictures once
    for (auto _ : state) {
        state.PauseTiming();
        arvore.set_current_scene(nullptr);
        state.ResumeTiming();
        arvore.change_scene_now(caminho);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_AbrirFaseLonga, fase_5_1, "cenas/fases/fase_5_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFaseLonga, fase_6_1, "cenas/fases/fase_6_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFaseLonga, fase_8_1, "cenas/fases/fase_8_1")->Unit(benchmark::kMillisecond);
