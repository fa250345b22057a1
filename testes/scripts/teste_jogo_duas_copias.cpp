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
#include "testes/apoio/estado_guardado.hpp"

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
    void* memoria = ::mmap(nullptr, sizeof(Relato), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memoria, MAP_FAILED);
    Relato& relato = *new (memoria) Relato;
    const fs::path save = pasta / "vapreira.json";
    // The shared memory goes with the test, however it ends (after the
    // copies, declared below).
    struct Limpeza {
        void* memoria;
        ~Limpeza() {
            static_cast<Relato*>(memoria)->~Relato();
            ::munmap(memoria, sizeof(Relato));
        }
    } limpeza{memoria};

    Copias copias;
    copias.pid[0] = lancar_copia(0, relato);
    copias.pid[1] = lancar_copia(1, relato);
    ASSERT_GT(copias.pid[0], 0);
    ASSERT_GT(copias.pid[1], 0);
    for (int i = 0; i < 2000 && !fs::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(fs::exists(save)) << "no copy saved";

    std::mt19937 gen(std::random_device{}());
    std::uniform_int_distribution<int> espera(0, ESPERA_MAXIMA_US);
    int sem_save = 0, vazios = 0, rasgados = 0;
    for (int morte = 0; morte < MORTES; ++morte) {
        std::this_thread::sleep_for(std::chrono::microseconds(espera(gen)));
        int qual = static_cast<int>(gen() % 2);
        Copias::matar(copias.pid[qual]);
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
        copias.pid[qual] = lancar_copia(qual, relato);
        ASSERT_GT(copias.pid[qual], 0);
    }
    for (pid_t& p : copias.pid) Copias::matar(p);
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
