// Two copies of the game saving into one data folder, killed at random in
// the middle of their saves, always leave a whole save behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "motor/core/log.hpp"
#include "motor/platform/files.hpp"
#include "scripts/jogo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr int MORTES = 300;
constexpr int ESPERA_MAXIMA_US = 3000;

// A copy of the game: starts as the game starts (leftovers removed, the save
// loaded), then saves in a loop until it is killed.
pid_t lancar_copia(int copia) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    motor::log_capture_start();  // the other copy's leftovers make warnings
    Jogo jogo;
    for (int i = 0;; ++i) {
        jogo.gotas = (2 * i + copia) % 100;
        jogo.carimbos.assign(static_cast<size_t>(i % 7), "carimbo da copia " + std::to_string(copia));
        jogo.salvar();
    }
}

// Empty when the save is whole, else what is wrong with it.
std::string defeito_do_save(const fs::path& save) {
    std::string texto;
    if (motor::read_file_capped(save.string(), texto, 1048576) != motor::ReadStatus::ok) return "no regular save";
    json d = json::parse(texto, nullptr, false);
    if (!d.is_object()) return "not a JSON object: '" + texto + "'";
    if (d.size() != 13) return "not the 13 keys: " + texto;
    if (!d["gotas"].is_number_integer() || d["gotas"] < 0 || d["gotas"] >= 100) return "bad drops: " + texto;
    if (!d["carimbos"].is_array()) return "bad stamps: " + texto;
    return {};
}

// The two running copies; whatever becomes of the test, none outlives it.
struct Copias {
    pid_t pid[2] = {-1, -1};
    Copias() = default;
    Copias(const Copias&) = delete;
    Copias& operator=(const Copias&) = delete;
    ~Copias() {
        for (pid_t& p : pid) matar(p);
    }
    static void matar(pid_t& p) {
        if (p <= 0) return;
        ::kill(p, SIGKILL);
        ::waitpid(p, nullptr, 0);
        p = -1;
    }
};

}  // namespace

TEST(JogoDuasCopias, KilledAtRandomWhileSavingTheyLeaveAWholeSaveEveryTime) {
    apoio::DadosTemporarios dados("duas_copias");
    const fs::path pasta = dados.caminho();
    ASSERT_FALSE(pasta.empty());
    const fs::path save = pasta / "vapreira.json";

    Copias copias;
    copias.pid[0] = lancar_copia(0);
    copias.pid[1] = lancar_copia(1);
    ASSERT_GT(copias.pid[0], 0);
    ASSERT_GT(copias.pid[1], 0);
    for (int i = 0; i < 2000 && !fs::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(fs::exists(save)) << "no copy saved";

    std::mt19937 gen(std::random_device{}());
    std::uniform_int_distribution<int> espera(0, ESPERA_MAXIMA_US);
    int defeitos = 0;
    for (int morte = 0; morte < MORTES; ++morte) {
        std::this_thread::sleep_for(std::chrono::microseconds(espera(gen)));
        int qual = static_cast<int>(gen() % 2);
        Copias::matar(copias.pid[qual]);
        std::string defeito = defeito_do_save(save);
        if (!defeito.empty() && ++defeitos <= 3) ADD_FAILURE() << "after kill " << morte << ": " << defeito;
        copias.pid[qual] = lancar_copia(qual);
        ASSERT_GT(copias.pid[qual], 0);
    }
    for (pid_t& p : copias.pid) Copias::matar(p);
    EXPECT_EQ(defeitos, 0) << "of " << MORTES << " kills";
    EXPECT_EQ(defeito_do_save(save), "");

    // The next start clears whatever temporary files the kills left.
    { Jogo jogo; }
    for (auto& e : fs::directory_iterator(pasta)) EXPECT_EQ(e.path().filename(), "vapreira.json");
}
