// What the route search and the route replay cost: headless frames of a whole
// level scene without drawing (the player running and jumping through it),
// a route replayed with its checks, a fork of the headless process (the
// search's snapshot of a run), and the search itself, in frames its runs
// step per second of CPU (its own and all its runs').
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "ferramentas/piloto/busca.hpp"
#include "ferramentas/piloto/percurso.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"

namespace {

constexpr const char* DADOS = "/tmp/vapreira_bench_piloto/";
// Frames per measured batch: about three seconds of play.
constexpr int QUADROS = 180;

void BM_QuadrosSemDesenho(benchmark::State& state, const char* caminho) {
    motor::set_user_data_dir(DADOS);
    motor::log_capture_start();
    motor::SceneTree arvore;
    cenas::preparar(arvore);
    arvore.change_scene_now(caminho);
    arvore.input().action_press("mover_direita");
    arvore.input().action_press("correr");
    long quadro = 0;
    for (auto _ : state) {
        for (int i = 0; i < QUADROS; ++i, ++quadro) {
            // A jump every second, so she crosses pits and blocks for a while.
            if (quadro % 60 == 0) arvore.input().action_press("pular");
            if (quadro % 60 == 22) arvore.input().action_release("pular");
            arvore.step();
        }
    }
    state.SetItemsProcessed(state.iterations() * QUADROS);
    state.counters["quadros_por_s"] = benchmark::Counter(static_cast<double>(state.iterations() * QUADROS),
                                                         benchmark::Counter::kIsRate);
    motor::log_capture_stop();
}

void BM_ReproduzirPercurso(benchmark::State& state, const char* arquivo) {
    const std::string caminho = std::string(VAPREIRA_FONTE_BENCH) + "/testes/percursos/" + arquivo;
    std::string texto, erro;
    Percurso p;
    if (!motor::read_text_file(caminho, texto) || !Percurso::ler(texto, p, erro)) {
        state.SkipWithError(("no route " + caminho).c_str());
        return;
    }
    motor::log_capture_start();
    long quadros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(DADOS);
        motor::set_user_data_dir(DADOS);
        auto arvore = std::make_unique<motor::SceneTree>();
        cenas::preparar(*arvore);
        state.ResumeTiming();
        Reproducao::Resultado r = Reproducao::tocar(*arvore, p);
        quadros += r.quadros;
        if (!r.ok) state.SkipWithError(r.mensagem.c_str());
        state.PauseTiming();
        arvore.reset();
        state.ResumeTiming();
    }
    state.counters["quadros_por_s"] = benchmark::Counter(static_cast<double>(quadros), benchmark::Counter::kIsRate);
    motor::log_capture_stop();
}

// One branch of the search: fork the running level, step it a decision's
// worth of frames (6) in the child, wait for it.
void BM_RamoPorFork(benchmark::State& state) {
    motor::set_user_data_dir(DADOS);
    motor::log_capture_start();
    motor::SceneTree arvore;
    cenas::preparar(arvore);
    arvore.change_scene_now("cenas/fases/fase_1_1");
    arvore.input().action_press("mover_direita");
    arvore.steps(120);
    for (auto _ : state) {
        pid_t pid = fork();
        if (pid == 0) {
            arvore.steps(6);
            _exit(0);
        }
        waitpid(pid, nullptr, 0);
    }
    motor::log_capture_stop();
}

// CPU seconds of this process and of every child it has waited for.
double segundos_de_cpu() {
    double s = 0.0;
    for (int quem : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(quem, &u);
        s += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
             static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    }
    return s;
}

// The route search on a level up to a frame: the frames its branches step
// per CPU-second (the forks, the kernel's share and the waits included).
void BM_Busca(benchmark::State& state, const char* caminho) {
    std::filesystem::remove_all(DADOS);
    motor::set_user_data_dir(DADOS);
    motor::log_capture_start();
    Busca::Opcoes o;
    o.cena = caminho;
    o.max_quadros = state.range(0);
    o.falar = false;
    double cpu = 0.0;
    long quadros = 0, ramos = 0;
    for (auto _ : state) {
        const double antes = segundos_de_cpu();
        Busca::Resultado r = Busca::buscar(o);
        cpu += segundos_de_cpu() - antes;
        quadros += r.quadros_simulados;
        ramos += r.ramos;
        if (r.ramos == 0) state.SkipWithError(r.relatorio.c_str());
    }
    state.counters["quadros_por_s_cpu"] = benchmark::Counter(cpu > 0.0 ? static_cast<double>(quadros) / cpu : 0.0);
    state.counters["cpu_s"] = benchmark::Counter(cpu);
    state.counters["ramos"] = benchmark::Counter(static_cast<double>(ramos));
    motor::log_capture_stop();
    std::filesystem::remove_all(DADOS);
}

}  // namespace

BENCHMARK_CAPTURE(BM_QuadrosSemDesenho, fase_1_1, "cenas/fases/fase_1_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuadrosSemDesenho, fase_1_3, "cenas/fases/fase_1_3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuadrosSemDesenho, fase_1_5, "cenas/fases/fase_1_5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuadrosSemDesenho, fase_2_1, "cenas/fases/fase_2_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReproduzirPercurso, p_1_5_saida, "1_5_saida.txt")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReproduzirPercurso, p_1_1_saida, "1_1_saida.txt")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RamoPorFork)->Unit(benchmark::kMillisecond);
// The first 150 decisions of 1-1 (up to frame 3600 of the search's runs),
// and the whole search of 1-1 (up to its exit, near frame 12,000).
BENCHMARK_CAPTURE(BM_Busca, fase_1_1, "cenas/fases/fase_1_1")
    ->Arg(3600)
    ->Arg(36000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
