// A run of the search makes its memory its own again before it branches:
// every private mapping replaced by a copy of itself. Done in a forked child
// (the test process itself is left as it was): the bytes and protections
// are the same afterwards (read-only ones too), memory never touched stays
// zero, the heap still grows, and pages the child shared with its parent
// are its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ferramentas/piloto/busca.hpp"

namespace {

constexpr size_t GRANDE = size_t{3} << 20;  // a heap block of its own mapping
constexpr size_t PAGINAS_ESPARSAS = 16;

// Data of the program's own, with a value the loader put there.
unsigned char g_dados[20000] = {1, 2, 3};
// Addresses the loader writes and then makes read-only.
const char* const g_relocados[] = {"vapor", "pipoca"};

unsigned char padrao(size_t i, unsigned semente) { return static_cast<unsigned char>(i * 31u + semente); }

struct Mapeamento {
    std::string permissoes;
    long shared_dirty_kb = -1, private_dirty_kb = -1;
};

// The mapping that holds `endereco`, from /proc/self/smaps.
Mapeamento mapeamento_de(const void* endereco) {
    const auto a = reinterpret_cast<uintptr_t>(endereco);
    std::ifstream f("/proc/self/smaps");
    std::string linha;
    Mapeamento m;
    bool dentro = false;
    while (std::getline(f, linha)) {
        uintptr_t de = 0, ate = 0;
        char perm[5] = {};
        if (std::sscanf(linha.c_str(), "%lx-%lx %4s", &de, &ate, perm) == 3) {
            if (dentro) break;
            dentro = a >= de && a < ate;
            if (dentro) m.permissoes = perm;
            continue;
        }
        if (!dentro) continue;
        std::istringstream in(linha);
        std::string chave;
        long kb = 0;
        in >> chave >> kb;
        if (chave == "Shared_Dirty:") m.shared_dirty_kb = kb;
        if (chave == "Private_Dirty:") m.private_dirty_kb = kb;
    }
    return m;
}

// The checks of the child, one line per fault found.
std::string conferir_no_filho(const unsigned char* grande) {
    std::string faltas;
    auto falta = [&](const std::string& s) { faltas += s + "\n"; };

    // A small heap object, program data changed after the loader's, and an
    // anonymous mapping touched on three pages only.
    auto pequeno = std::make_unique<std::vector<unsigned char>>(5000);
    for (size_t i = 0; i < pequeno->size(); ++i) (*pequeno)[i] = padrao(i, 11);
    for (size_t i = 3; i < sizeof g_dados; i += 7) g_dados[i] = padrao(i, 5);
    const size_t pagina = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* m = mmap(nullptr, PAGINAS_ESPARSAS * pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return "no mapping for the sparse pages\n";
    auto* esparsa = static_cast<unsigned char*>(m);
    for (size_t p : {size_t{0}, size_t{5}, PAGINAS_ESPARSAS - 1})
        for (size_t i = 0; i < pagina; ++i) esparsa[p * pagina + i] = padrao(p * pagina + i, 23);
    std::vector<unsigned char> copia_dados(g_dados, g_dados + sizeof g_dados);

    // The big block was written by the parent, the read-only addresses by
    // the loader: their pages are shared with the parent.
    const Mapeamento antes = mapeamento_de(grande);
    if (antes.shared_dirty_kb < 1024)
        falta("before: the parent's pages are not shared (" + std::to_string(antes.shared_dirty_kb) + " kB)");
    const Mapeamento relocados_antes = mapeamento_de(g_relocados);
    if (relocados_antes.permissoes != "r--p" || relocados_antes.shared_dirty_kb < 4)
        falta("before: the loader's read-only pages are " + relocados_antes.permissoes + ", shared " +
              std::to_string(relocados_antes.shared_dirty_kb) + " kB");

    const int renovados = Busca::renovar_memoria();
    if (renovados < 4) falta("only " + std::to_string(renovados) + " mappings renewed");

    for (size_t i = 0; i < GRANDE; ++i)
        if (grande[i] != padrao(i, 7)) {
            falta("big block differs at " + std::to_string(i));
            break;
        }
    for (size_t i = 0; i < pequeno->size(); ++i)
        if ((*pequeno)[i] != padrao(i, 11)) {
            falta("small heap object differs at " + std::to_string(i));
            break;
        }
    if (std::memcmp(copia_dados.data(), g_dados, sizeof g_dados) != 0) falta("program data differ");
    if (g_dados[0] != 1 || g_dados[1] != 2 || g_dados[2] != 3) falta("the loader's data differ");
    for (size_t i = 0; i < PAGINAS_ESPARSAS * pagina; ++i) {
        const size_t p = i / pagina;
        const bool tocada = p == 0 || p == 5 || p == PAGINAS_ESPARSAS - 1;
        if (esparsa[i] != (tocada ? padrao(i, 23) : 0)) {
            falta("sparse mapping differs at page " + std::to_string(p));
            break;
        }
    }
    if (mapeamento_de(esparsa).permissoes != "rw-p")
        falta("sparse mapping is now " + mapeamento_de(esparsa).permissoes);
    if (std::strcmp(g_relocados[0], "vapor") != 0 || std::strcmp(g_relocados[1], "pipoca") != 0)
        falta("the loader's read-only addresses differ");
    const Mapeamento relocados = mapeamento_de(g_relocados);
    if (relocados.permissoes != "r--p" || relocados.shared_dirty_kb != 0)
        falta("after: the loader's read-only pages are " + relocados.permissoes + ", shared " +
              std::to_string(relocados.shared_dirty_kb) + " kB");
    const Mapeamento depois = mapeamento_de(grande);
    if (depois.permissoes != antes.permissoes) falta("big block is now " + depois.permissoes);
    if (depois.shared_dirty_kb != 0 || depois.private_dirty_kb < 3000)
        falta("after: the big block is not the child's own (shared " + std::to_string(depois.shared_dirty_kb) +
              " kB, private " + std::to_string(depois.private_dirty_kb) + " kB)");

    // Memory still writes, and the heap still grows and shrinks.
    g_dados[100] = 99;
    (*pequeno)[10] = 42;
    std::vector<std::unique_ptr<std::string>> muitos;
    for (int i = 0; i < 20000; ++i)
        muitos.push_back(std::make_unique<std::string>(100, static_cast<char>('a' + i % 26)));
    for (int i = 0; i < 20000; ++i)
        if ((*muitos[i])[99] != static_cast<char>('a' + i % 26)) {
            falta("new heap memory lost a write");
            break;
        }
    muitos.clear();
    if (g_dados[100] != 99 || (*pequeno)[10] != 42) falta("a write after the renewal was lost");
    munmap(esparsa, PAGINAS_ESPARSAS * pagina);
    return faltas;
}

}  // namespace

TEST(MemoriaRenovada, OFilhoGuardaOsMesmosBytesEProtecoesEFicaComAsPaginasSo) {
    std::vector<unsigned char> grande(GRANDE);
    for (size_t i = 0; i < GRANDE; ++i) grande[i] = padrao(i, 7);
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(60);  // a child whose memory came out wrong may hang: it is ended
        close(canal[0]);
        const std::string faltas = conferir_no_filho(grande.data());
        if (!faltas.empty() && write(canal[1], faltas.data(), faltas.size()) < 0) _exit(2);
        _exit(faltas.empty() ? 0 : 1);
    }
    close(canal[1]);
    std::string faltas;
    char bloco[512];
    for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) faltas.append(bloco, static_cast<size_t>(n));
    close(canal[0]);
    int estado = 0;
    ASSERT_EQ(waitpid(pid, &estado, 0), pid);
    EXPECT_TRUE(WIFEXITED(estado)) << "the child ended by signal " << (WIFSIGNALED(estado) ? WTERMSIG(estado) : 0);
    EXPECT_EQ(faltas, "");
    EXPECT_EQ(WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, 0);
    // The parent's own memory is as it was.
    for (size_t i = 0; i < GRANDE; i += 4093) ASSERT_EQ(grande[i], padrao(i, 7)) << i;
}
