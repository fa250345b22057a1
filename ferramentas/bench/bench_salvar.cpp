// Loading a save with many completed-level ids, and saving a progress with
// many crystal entries: the time should grow with the number of ids or
// entries, not with its square (compare 10000 and 100000 ids in one run: at
// most about 12x for 10x the ids; 10000 and 80000 entries: at most 10x).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "motor/platform/files.hpp"
#include "scripts/jogo.hpp"

namespace {

// Short ids, so that 100000 of them stay under the 1 MiB cap of a save:
// every id distinct but the last tenth, which repeats the first ones.
std::string save_com_ids(int n) {
    nlohmann::json ids = nlohmann::json::array();
    for (int i = 0; i < n; ++i) ids.push_back(std::to_string(i < n - n / 10 ? i : i - (n - n / 10)));
    nlohmann::json d = {{"versao", 1}, {"fases_concluidas", ids}};
    return d.dump();
}

void BM_CarregarSaveComIds(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("vapreira_bench_salvar_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const int n = static_cast<int>(state.range(0));
    std::ofstream(pasta / Jogo::CAMINHO_SAVE, std::ios::binary) << save_com_ids(n);
    motor::set_user_data_dir(pasta.string());
    const size_t esperados = static_cast<size_t>(n - n / 10);
    for (auto _ : state) {
        Jogo jogo;
        if (jogo.fases_concluidas.size() != esperados) {
            state.SkipWithError("the save was not loaded (over the cap?)");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    motor::set_user_data_dir("");
    fs::remove_all(pasta);
}
BENCHMARK(BM_CarregarSaveComIds)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One save of a crystal record with this many entries (one slot taken in
// each). 10000 entries are written tab-indented (about 0.8 MB); 80000 pass
// the 1 MiB cap even compact, so that save is refused once its compact text
// is built, which is still what the game spends on it.
void BM_SalvarComCristais(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("vapreira_bench_salvar_cristais_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    motor::set_user_data_dir(pasta.string());
    {
        Jogo jogo;
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i) jogo.pegar_cristal(std::to_string(i), i % Jogo::CRISTAIS_POR_FASE);
        for (auto _ : state) jogo.salvar();
        state.SetItemsProcessed(state.iterations() * n);
    }
    motor::set_user_data_dir("");
    fs::remove_all(pasta);
}
BENCHMARK(BM_SalvarComCristais)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
