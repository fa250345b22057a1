// Two copies of the game saving into one data folder, killed at random in
// the middle of their saves and started again: every save of either copy
// goes through (each copy reads its own log after every save), and a whole
// save is always left behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "motor/core/log.hpp"
#include "motor/platform/files.hpp"
#include "scripts/jogo.hpp"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr int MORTES = 300;
constexpr int ESPERA_MAXIMA_US = 3000;

// What the copies tell the test, in memory shared with it (a kill in the
// middle of a report loses at most the text of one line).
struct Relato {
    std::atomic<long> saves{0};   // saves that logged nothing
    std::atomic<long> falhas{0};  // starts or saves that logged anything
    std::atomic<bool> tem_linha{false};
    char primeira_linha[512]{};
};

// Counts what was logged since the last look; true when nothing was.
bool nada_no_log(Relato& relato) {
    std::vector<std::string> linhas = motor::log_captured();
    if (linhas.empty()) return true;
    relato.falhas.fetch_add(1);
    if (!relato.tem_linha.exchange(true))
        std::snprintf(relato.primeira_linha, sizeof relato.primeira_linha, "%s", linhas.front().c_str());
    motor::log_capture_start();
    return false;
}

// A copy of the game: starts as the game starts (leftovers removed, the save
// loaded), then saves in a loop until it is killed.
pid_t lancar_copia(int copia, Relato& relato) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    motor::log_capture_start();
    Jogo jogo;
    nada_no_log(relato);
    for (int i = 0;; ++i) {
        jogo.gotas = (2 * i + copia) % 100;
        jogo.carimbos.assign(static_cast<size_t>(i % 7), "carimbo da copia " + std::to_string(copia));
        jogo.salvar();
        if (nada_no_log(relato)) relato.saves.fetch_add(1);
    }
}

enum class Defeito { nenhum, sem_save, vazio, rasgado };

Defeito defeito_do_save(const fs::path& save, std::string& texto) {
    if (motor::read_file_capped(save.string(), texto, 1048576) != motor::ReadStatus::ok) return Defeito::sem_save;
    if (texto.empty()) return Defeito::vazio;
    json d = json::parse(texto, nullptr, false);
    if (!d.is_object() || d.size() != 13 || !d["gotas"].is_number_integer() || d["gotas"] < 0 || d["gotas"] >= 100 ||
        !d["carimbos"].is_array())
        return Defeito::rasgado;
    return Defeito::nenhum;
}

}  // namespace

TEST(JogoDuasCopias, KilledAtRandomWhileSavingTheyLeaveAWholeSaveEveryTime) {
    void* memoria = ::mmap(nullptr, sizeof(Relato), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memoria, MAP_FAILED);
    Relato& relato = *new (memoria) Relato;
    const fs::path pasta = fs::temp_directory_path() / ("vapreira_duas_copias_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    motor::set_user_data_dir(pasta.string());
    const fs::path save = pasta / "vapreira.json";
    // The folder, the data folder's override and the shared memory go with
    // the test, however it ends (after the copies, declared below).
    struct Limpeza {
        fs::path pasta;
        void* memoria;
        ~Limpeza() {
            static_cast<Relato*>(memoria)->~Relato();
            ::munmap(memoria, sizeof(Relato));
            motor::set_user_data_dir("");
            fs::remove_all(pasta);
        }
    } limpeza{pasta, memoria};

    // Both copies end with the test, however it ends.
    struct Copias {
        pid_t pid[2];
        ~Copias() {
            for (pid_t p : pid)
                if (p > 0) {
                    ::kill(p, SIGKILL);
                    ::waitpid(p, nullptr, 0);
                }
        }
    } vivas{{lancar_copia(0, relato), lancar_copia(1, relato)}};
    pid_t (&copias)[2] = vivas.pid;
    ASSERT_GT(copias[0], 0);
    ASSERT_GT(copias[1], 0);
    for (int i = 0; i < 2000 && !fs::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(fs::exists(save)) << "no copy saved";

    std::mt19937 gen(std::random_device{}());
    std::uniform_int_distribution<int> espera(0, ESPERA_MAXIMA_US);
    int sem_save = 0, vazios = 0, rasgados = 0;
    for (int morte = 0; morte < MORTES; ++morte) {
        std::this_thread::sleep_for(std::chrono::microseconds(espera(gen)));
        int qual = static_cast<int>(gen() % 2);
        ::kill(copias[qual], SIGKILL);
        ::waitpid(copias[qual], nullptr, 0);
        std::string texto;
        switch (defeito_do_save(save, texto)) {
        case Defeito::nenhum:
            break;
        case Defeito::sem_save:
            ++sem_save;
            break;
        case Defeito::vazio:
            ++vazios;
            break;
        case Defeito::rasgado:
            if (++rasgados <= 3) ADD_FAILURE() << "after kill " << morte << ", a torn save: '" << texto << "'";
            break;
        }
        copias[qual] = lancar_copia(qual, relato);
        ASSERT_GT(copias[qual], 0);
    }
    for (pid_t& p : copias) {
        ::kill(p, SIGKILL);
        ::waitpid(p, nullptr, 0);
        p = 0;
    }
    std::printf("%d kills and restarts: %ld saves, %ld failed, %d without a save, %d empty, %d torn\n", MORTES,
                relato.saves.load(), relato.falhas.load(), sem_save, vazios, rasgados);
    EXPECT_EQ(relato.falhas.load(), 0) << "a copy logged: " << relato.primeira_linha;
    EXPECT_GT(relato.saves.load(), 0) << "the copies never saved";
    EXPECT_EQ(sem_save, 0);
    EXPECT_EQ(vazios, 0);
    EXPECT_EQ(rasgados, 0);
    std::string texto;
    EXPECT_EQ(defeito_do_save(save, texto), Defeito::nenhum) << texto;

    // The next start clears whatever temporary files the kills left.
    { Jogo jogo; }
    for (auto& e : fs::directory_iterator(pasta)) EXPECT_EQ(e.path().filename(), "vapreira.json");
}
