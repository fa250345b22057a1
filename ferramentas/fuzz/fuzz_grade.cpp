// Fuzz target: the level builder. Each input is a level grid, opened as the
// game opens a level and played for a few steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "cenas/fases/cena_fase.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* ID_FASE = "1-1";
constexpr int PASSOS = 3;

// Carries the input to FaseFuzz::_ready: the scene factory takes no arguments, so this has to be
// filled before the scene is changed.
std::string g_grade;

class FaseFuzz : public ConstrutorFase {
public:
    // The base _ready builds the level from these fields, so they are set before it is called.
    void _ready() override {
        mapa = g_grade;
        tileset = "praca_dia";
        parallax = {"telhados_cidade", "vegetacao"};
        ConstrutorFase::_ready();
    }
};

// Built at the first input and kept for the later ones, so the setup is paid once. The process id
// in the folder's name keeps fuzzers running side by side apart.
motor::SceneTree& arvore() {
    static motor::SceneTree* t = [] {
        fs::path d = fs::temp_directory_path() / ("vapreira_fuzz_grade_" + std::to_string(::getpid()));
        fs::remove_all(d);
        motor::set_user_data_dir(d.string());
        auto* tree = new motor::SceneTree();
        cenas::preparar(*tree);
        // Registered after cenas::preparar, so that the id opens the fuzzed level.
        cenas::registrar_fase(ID_FASE, [] { return std::make_unique<FaseFuzz>(); });
        std::atexit([] { fs::remove_all(fs::temp_directory_path() /
                                        ("vapreira_fuzz_grade_" + std::to_string(::getpid()))); });
        return tree;
    }();
    return *t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    motor::SceneTree& tree = arvore();
    motor::log_capture_start();  // keeps the captured lines from piling up
    g_grade.assign(reinterpret_cast<const char*>(dados), tamanho);
    // A grid may be any bytes, yet the level has to open: a refusal counts as a crash.
    if (!tree.change_scene_now(ConstrutorFase::caminho_da_fase(ID_FASE))) std::abort();
    tree.steps(PASSOS);
    return 0;
}
