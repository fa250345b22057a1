// The whole frame of the game's own levels, off-screen: one physics step,
// one frame of process (tweens, timers, camera, interface) and the drawing
// of the level scene (backdrop, terrain, pieces, HUD and touch layer) to a
// target of 1, 2 or 4 times the logical view, each phase also timed on its
// own. A wide level made of 1-1's grid side by side k times shows whether
// the cost per piece stays flat. The copy to the window leaves alone what it
// already shows, so a still view costs less than a moving one: the levels
// are timed standing and walking to and fro (the view scrolling).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "cenas/fases/cena_fase.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/renderer.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/mapas/mapa_1_1.hpp"

namespace {

using Relogio = std::chrono::steady_clock;

// 1-1's grid repeated k times to the right; the player start, the exit and
// the checkpoint stay in the first copy only.
std::string grade_repetida(int k) {
    std::vector<std::string> linhas;
    const std::string& m = Mapa11::MAPA;
    size_t p = 0;
    while (p < m.size()) {
        size_t nl = m.find('\n', p);
        if (nl == std::string::npos) nl = m.size();
        if (nl > p) linhas.push_back(m.substr(p, nl - p));
        p = nl + 1;
    }
    std::string out = "\n";
    for (const std::string& l : linhas) {
        std::string copia = l;
        for (char& c : copia)
            if (c == 'N' || c == 'S' || c == 'K') c = '.';
        out += l;
        for (int i = 1; i < k; ++i) out += copia;
        out += '\n';
    }
    return out;
}

// 1-1's tile set and backdrop over the wide grid.
class FaseLarga : public ConstrutorFase {
public:
    explicit FaseLarga(int k) : _k(k) {}
    void _ready() override {
        mapa = grade_repetida(_k);
        tileset = "praca_dia";
        parallax = {"telhados_cidade", "vegetacao"};
        ConstrutorFase::_ready();
    }

private:
    int _k;
};

struct Mundo {
    motor::SceneTree arvore;
    std::unique_ptr<motor::Renderer> r;

    Mundo(const std::string& caminho, int escala, int k) {
        motor::set_user_data_dir("/tmp/vapreira_bench_quadro/");
        cenas::preparar(arvore);
        motor::log_capture_start();  // pieces still to come log their glyphs
        if (k > 0) {
            auto fase = std::make_unique<FaseLarga>(k);
            fase->scene_file_path = "cenas/fases/fase_1_1";
            arvore.set_current_scene(cenas::cena_de_fase(std::move(fase)));
        } else {
            arvore.change_scene_now(caminho);
        }
        motor::log_capture_stop();
        r = motor::Renderer::offscreen(escala);
        // The first frames load the pictures and settle the camera.
        for (int i = 0; i < 30; ++i) {
            arvore.step();
            if (r) r->render(arvore);
        }
    }
};

// Walking: the player walks right, then left, this many frames each way.
constexpr int QUADROS_POR_SENTIDO = 240;

void medir(benchmark::State& state, Mundo& m, bool andando = false) {
    if (!m.r) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    double fisica = 0, processo = 0, desenho = 0;
    int quadro = 0, rolou = 0;
    motor::Vec2 vista = motor::CameraServer::view_origin_of(m.arvore);
    for (auto _ : state) {
        if (andando && quadro % QUADROS_POR_SENTIDO == 0) {
            const bool direita = quadro / QUADROS_POR_SENTIDO % 2 == 0;
            m.arvore.input().action_release(direita ? "mover_esquerda" : "mover_direita");
            m.arvore.input().action_press(direita ? "mover_direita" : "mover_esquerda");
        }
        ++quadro;
        auto t0 = Relogio::now();
        m.arvore.physics_step();
        auto t1 = Relogio::now();
        m.arvore.frame(motor::SceneTree::PHYSICS_DT);
        auto t2 = Relogio::now();
        m.r->render(m.arvore);
        auto t3 = Relogio::now();
        fisica += std::chrono::duration<double, std::micro>(t1 - t0).count();
        processo += std::chrono::duration<double, std::micro>(t2 - t1).count();
        desenho += std::chrono::duration<double, std::micro>(t3 - t2).count();
        const motor::Vec2 agora = motor::CameraServer::view_origin_of(m.arvore);
        if (!(agora == vista)) ++rolou;
        vista = agora;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fisica_us"] = fisica / n;
    state.counters["processo_us"] = processo / n;
    state.counters["desenho_us"] = desenho / n;
    state.counters["nos"] = static_cast<double>(m.arvore.node_count());
    state.counters["itens"] = m.r->stats().items;
    state.counters["vista_rolou"] = static_cast<double>(rolou) / n;  // share of frames the view moved
}

const char* const FASES[] = {"cenas/fases/fase_1_1", "cenas/fases/fase_1_2", "cenas/fases/fase_1_3",
                             "cenas/fases/fase_1_4", "cenas/fases/fase_1_5", "cenas/fases/fase_2_1",
                             "cenas/fases/fase_2_2"};

// Args: the level (index in FASES), the window scale.
void BM_QuadroFase(benchmark::State& state) {
    Mundo m(FASES[state.range(0)], static_cast<int>(state.range(1)), 0);
    state.SetLabel(std::string(FASES[state.range(0)]) + " " + std::to_string(state.range(1)) + "x");
    medir(state, m);
}
BENCHMARK(BM_QuadroFase)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1, 2, 4}})->Unit(benchmark::kMicrosecond);

// The same, the player walking to and fro.
void BM_QuadroFaseAndando(benchmark::State& state) {
    Mundo m(FASES[state.range(0)], static_cast<int>(state.range(1)), 0);
    state.SetLabel(std::string(FASES[state.range(0)]) + " " + std::to_string(state.range(1)) + "x walking");
    medir(state, m, true);
}
BENCHMARK(BM_QuadroFaseAndando)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1, 2, 4}})->Unit(benchmark::kMicrosecond);

// Arg: k, the number of copies of 1-1's grid side by side.
void BM_QuadroFaseLarga(benchmark::State& state) {
    Mundo m("", 1, static_cast<int>(state.range(0)));
    state.SetLabel("1-1 x " + std::to_string(state.range(0)));
    medir(state, m);
}
BENCHMARK(BM_QuadroFaseLarga)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
