// Fuzz target: the save loader. Each input is a save file; the game starts
// on it, and what it loaded must save and load back to the same progress,
// and the save on disk afterwards is never one the loader would refuse (over
// its 1 MiB cap).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "motor/core/log.hpp"
#include "motor/platform/files.hpp"
#include "scripts/jogo.hpp"

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t LIMITE_DO_LEITOR = 1048576;

// A folder in memory where there is one: the loop saves at every input.
const fs::path& pasta() {
    static const fs::path p = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("vapreira_fuzz_save_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        motor::set_user_data_dir(d.string());
        std::atexit([] { fs::remove_all(pasta()); });
        return d;
    }();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const fs::path& d = pasta();
    motor::log_capture_start();  // keeps the captured lines from piling up
    for (auto& e : fs::directory_iterator(d)) fs::remove_all(e.path());
    std::ofstream(d / Jogo::CAMINHO_SAVE, std::ios::binary).write(reinterpret_cast<const char*>(dados),
                                                                  static_cast<std::streamsize>(tamanho));
    nlohmann::ordered_json progresso;
    {
        Jogo lido;
        progresso = lido.para_json();
        lido.salvar();
    }
    // Whatever is there now (the input kept, or the save just written) loads.
    std::error_code erro;
    if (uintmax_t n = fs::file_size(d / Jogo::CAMINHO_SAVE, erro); !erro && n > LIMITE_DO_LEITOR) std::abort();
    Jogo de_novo;
    if (de_novo.para_json() != progresso) std::abort();  // the save changed what was loaded
    // Everything the loader let in stays in range for the operations.
    for (const auto& [fase, _] : progresso["cristais"].items())
        de_novo.pegar_cristal(fase, Jogo::CRISTAIS_POR_FASE - 1);
    de_novo.total_cristais();
    de_novo.drenar_lanterna(1.0);
    de_novo.somar_gotas(1);
    return 0;
}
