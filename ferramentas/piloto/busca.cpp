#include "ferramentas/piloto/busca.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <fcntl.h>
#include <link.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "ferramentas/piloto/mapa_distancias.hpp"
#include "motor/core/scene_tree.hpp"
#include "scripts/chefes/bolinha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/chefe_vapreirao.hpp"
#include "scripts/chefes/croupier.hpp"
#include "scripts/chefes/registro.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/companheiros/pipoca.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/valvula.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

namespace {

// A macro action: which actions are held over the frames of one decision,
// as segments starting at given frames. The same table in every process
// (built before the first fork), so a macro travels as its index.
struct Programa {
    int n = 0;
    int inicio[6] = {};
    int mascara[6] = {};
    int em(int quadro) const {
        int m = 0;
        for (int i = 0; i < n; ++i)
            if (quadro >= inicio[i]) m = mascara[i];
        return m;
    }
};
std::vector<Programa> g_programas;

// Holds `base` the whole decision, adding `extra` over [de, ate).
int programa(int base, int extra = 0, int de = 0, int ate = 0, int extra2 = 0, int de2 = 0, int ate2 = 0) {
    std::vector<int> cortes = {0, de, ate, de2, ate2};
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());
    Programa p;
    for (int c : cortes) {
        int m = base;
        if (extra && c >= de && c < ate) m |= extra;
        if (extra2 && c >= de2 && c < ate2) m |= extra2;
        if (p.n > 0 && p.mascara[p.n - 1] == m) continue;
        p.inicio[p.n] = c;
        p.mascara[p.n] = m;
        ++p.n;
    }
    g_programas.push_back(p);
    return static_cast<int>(g_programas.size()) - 1;
}

struct Cardapio {
    std::vector<int> sempre, com_vapor, chefe, com_alavanca;
};
Cardapio g_cardapio;

void montar_programas(int passo) {
    using B = Busca;
    const int R = B::DIREITA | B::CORRER, L = B::ESQUERDA | B::CORRER, J = B::PULAR, V = B::VAPOR;
    const int P = passo;
    auto f = [&](double x) { return std::max(1, static_cast<int>(std::lround(x * P))); };
    Cardapio& c = g_cardapio;
    // Runs and jumps with their take-off and hold length; standing; going back.
    c.sempre = {programa(R),
                programa(R, J, 0, f(0.9)),
                programa(R, J, f(0.35), P),
                programa(R, J, 0, f(0.33)),
                programa(R, J, f(0.6), P),
                programa(B::DIREITA, J, 0, f(0.9)),
                programa(0),
                programa(0, J, 0, f(0.9)),
                programa(L),
                programa(L, J, 0, f(0.9)),
                programa(0, R, 0, f(0.5)),
                programa(0, B::AGACHAR, 0, P)};
    // Steam: pressed near the top of a jump, or from where she stands.
    // At the top of the jump the burst lifts her highest (a ledge 128 px up);
    // the jump is let go first, since letting it go while the burst still
    // rises would cut the burst short.
    c.com_vapor = {programa(R, J, 0, f(0.9), V, f(0.42), f(0.42) + 2), programa(0, J, 0, f(0.9), V, f(0.42), f(0.42) + 2),
                   programa(R, V, 0, 2), programa(R, J, 0, f(0.85), V, f(0.88), f(0.88) + 2),
                   programa(B::DIREITA, J, 0, f(0.85), V, f(0.88), f(0.88) + 2)};
    // The boss's updraft lifts her while steam is held.
    c.chefe = {programa(0, V, 0, P), programa(B::DIREITA, V, 0, P), programa(B::ESQUERDA, V, 0, P)};
    c.com_alavanca = {programa(R, B::PIPOCA, 0, 2), programa(0, B::PIPOCA, 0, 2)};
}

// One run of the game, stopped after its last decision, and what it saw.
// Lives in memory shared by every process of the search.
struct Vaga {
    sem_t acordar;  // the run waits on it for its order
    int pid;
    int ordem;      // 0: end; 1: branch
    int n_ramos;
    int macros[Busca::MAX_MACROS];
    int vagas_ramos[Busca::MAX_MACROS];
    // What the run reports after its decision.
    double nota;
    double distancia;
    double x, y, vx, vy;
    double tanque;
    long quadro;
    int quadros_jogados;  // frames this branch stepped
    int vidas_perdidas;
    int cristais;   // bit mask
    int alavancas;
    int chefe;      // steps of the boss fight done
    int estado;
    int no_chao;
    int tem_pipoca;
    int alavanca_ao_alcance;
    int pode_vapor;
    int chefe_ativo;
    int morta;
    int concluida;
    int metas;      // goals left
    uint64_t assinatura;
    uint64_t lugar;  // the cell and progress, for a stalled search
};

struct Tabela {
    Vaga vagas[Busca::BANCOS * Busca::VAGAS_POR_BANCO];
};

// --- What every process of the search shares (set before the first fork) ---
Tabela* g_tabela = nullptr;
int g_pipe_escrita = -1;
pid_t g_mestre = 0;  // the search's own process

// --- The game of this process (made by the first run, copied by each fork) ---
struct Meta {
    motor::Vec2 pos;
    int cristal;  // crystal slot, or -1 for the exit
    MapaDistancias mapa;
};

struct Jogada {
    std::unique_ptr<motor::SceneTree> arvore;
    ConstrutorFase* fase = nullptr;
    std::string id;
    std::vector<Meta> metas;           // in the order they are visited (the last is the exit)
    std::vector<double> resto_depois;  // distance from goal i through every later goal
    // The fountains, left to right, with the way from each to every goal.
    struct Fonte_ {
        Fonte* fonte;
        motor::Vec2 pos;
        MapaDistancias mapa;
        std::vector<double> ate_meta;
    };
    std::vector<Fonte_> fontes;
    // The valves, with the way from each to the fountain it serves.
    struct Valvula_ {
        Valvula* valvula;
        motor::Vec2 pos;
        MapaDistancias mapa;
    };
    std::vector<Valvula_> valvulas;
    // The boss of 1-5: a goal per valve and the main valve.
    ChefeVapreirao* chefe = nullptr;
    std::vector<MapaDistancias> mapas_valvulas;
    MapaDistancias mapa_registro;
    // The boss of 2-2: the ball, and where to wait for a window that opens
    // with the pipes off.
    Croupier* croupier = nullptr;
    MapaDistancias mapa_bolinha, mapa_espera;
    int seguro = 0;  // the actions held now
    long quadro = 0;
    int vidas_inicio = 0;
    Busca::Opcoes opcoes;
};
Jogada* g_jogo = nullptr;

Vezo* vezo_de(Jogada& j) { return dynamic_cast<Vezo*>(j.arvore->first_node_in_group("vezo")); }

bool concluida(Jogada& j) {
    Jogo* jogo = Jogo::instancia();
    if (j.fase->_concluida) return true;
    return std::find(jogo->fases_concluidas.begin(), jogo->fases_concluidas.end(), j.id) !=
           jogo->fases_concluidas.end();
}

int cristais_pegos(const Jogada& j) {
    int m = 0;
    if (auto it = Jogo::instancia()->cristais.find(j.id); it != Jogo::instancia()->cristais.end())
        for (int i = 0; i < Jogo::CRISTAIS_POR_FASE; ++i)
            if (it->second[i]) m |= 1 << i;
    return m;
}

// Fills a slot with what this run sees now.
// Folds numbers into one hash, a number at a time (FNV-1a style).
uint64_t misturar(std::initializer_list<long long> numeros) {
    uint64_t h = 1469598103934665603ull;
    for (long long k : numeros) h = (h ^ static_cast<uint64_t>(k)) * 1099511628211ull;
    return h;
}

void avaliar(Jogada& j, Vaga& v) {
    Vezo* vezo = vezo_de(j);
    Jogo* jogo = Jogo::instancia();
    v.quadro = j.quadro;
    v.concluida = concluida(j) ? 1 : 0;
    v.morta = (!vezo || vezo->morta()) ? 1 : 0;
    if (!vezo) {
        v.nota = -1e18;
        return;
    }
    const motor::Vec2 p = vezo->global_position();
    v.x = p.x;
    v.y = p.y;
    v.vx = vezo->velocity.x;
    v.vy = vezo->velocity.y;
    v.tanque = vezo->tanque;
    v.estado = static_cast<int>(vezo->estado);
    v.no_chao = vezo->is_on_floor() ? 1 : 0;
    v.vidas_perdidas = std::max(0, j.vidas_inicio - jogo->vidas);
    v.cristais = cristais_pegos(j);
    v.alavancas = 0;
    v.alavanca_ao_alcance = 0;
    auto* pipoca = dynamic_cast<Pipoca*>(vezo->find_child("Pipoca"));
    v.tem_pipoca = pipoca ? 1 : 0;
    for (motor::Node* n : j.arvore->get_nodes_in_group("alavancas")) {
        auto* a = dynamic_cast<Alavanca*>(n);
        if (!a) continue;
        if (a->puxada) {
            ++v.alavancas;
        } else if (pipoca && pipoca->estado == Pipoca::Estado::OMBRO) {
            const motor::Vec2 d = a->global_position() - pipoca->global_position();
            if (std::sqrt(d.x * d.x + d.y * d.y) <= Pipoca::ALCANCE) v.alavanca_ao_alcance = 1;
        }
    }
    v.chefe = 0;
    double distancia = 0.0;
    if (j.chefe) {
        auto fase = j.chefe->fase;
        v.chefe = static_cast<int>(fase) * 4 + j.chefe->giradas;
        if (fase == ChefeVapreirao::Fase::ALIVIO) {
            distancia = j.mapa_registro.distancia(p);
        } else if (fase != ChefeVapreirao::Fase::VENCIDO) {
            distancia = MapaDistancias::LONGE;
            for (size_t i = 0; i < j.chefe->valvulas.size() && i < j.mapas_valvulas.size(); ++i) {
                ValvulaChefe* valvula = j.chefe->valvulas[i].get();
                if (valvula && !valvula->girou) distancia = std::min(distancia, j.mapas_valvulas[i].distancia(p));
            }
            if (distancia >= MapaDistancias::LONGE) distancia = 0.0;
        }
    } else if (j.croupier) {
        // Each touch of the ball is a step of the fight. In a window with the
        // pipes off the goal is the ball; otherwise the place to wait in.
        Croupier& c = *j.croupier;
        v.chefe = c.golpes;
        v.metas = 0;
        if (c.estado != Croupier::EstadoLuta::VENCIDO) {
            bool acesos = false;
            for (const auto& h : c.canos)
                if (const Cano* cano = h.get(); cano && cano->ativo) acesos = true;
            const bool janela = c.estado == Croupier::EstadoLuta::PERIGO && !acesos;
            distancia = (janela ? j.mapa_bolinha : j.mapa_espera).distancia(p);
        }
    } else {
        // The first goal not reached yet, and the way through the ones after it.
        size_t i = 0;
        while (i + 1 < j.metas.size() && j.metas[i].cristal >= 0 && (v.cristais >> j.metas[i].cristal & 1)) ++i;
        distancia = j.metas[i].mapa.distancia(p) + j.resto_depois[i];
        if (vezo->tanque < Vezo::CUSTO_VAPOR) {
            for (const auto& f : j.fontes) {
                if (f.pos.x < p.x - Busca::FONTE_ATRAS || f.pos.x >= j.metas[i].pos.x) continue;
                if (!(f.fonte->jorrando() || f.fonte->precisa_de_valvulas())) continue;
                if (!(f.fonte->raio_recarga || vezo->tanque <= 0.0)) continue;
                const double d = f.mapa.distancia(p);
                if (d >= MapaDistancias::LONGE || f.ate_meta[i] >= MapaDistancias::LONGE) continue;
                distancia = d + f.ate_meta[i] + j.resto_depois[i];
                // A fountain still shut: first the valves that open it.
                if (f.fonte->precisa_de_valvulas()) {
                    for (const auto& v : j.valvulas) {
                        if (v.valvula->girada() || std::abs(v.pos.x - f.pos.x) > Valvula::ALCANCE) continue;
                        const double dv = v.mapa.distancia(p), vf = f.mapa.distancia(v.pos);
                        if (dv < MapaDistancias::LONGE && vf < MapaDistancias::LONGE)
                            distancia = dv + vf + f.ate_meta[i] + j.resto_depois[i];
                        break;
                    }
                }
                break;
            }
        }
        int faltam = 0;
        for (const Meta& m : j.metas)
            if (m.cristal >= 0 && !(v.cristais >> m.cristal & 1)) ++faltam;
        v.metas = faltam;
    }
    v.distancia = distancia;
    v.pode_vapor = vezo->tanque >= Vezo::CUSTO_VAPOR ? 1 : 0;
    v.chefe_ativo = j.chefe ? 1 : 0;
    v.nota = -distancia - Busca::PESO_VIDA * v.vidas_perdidas + Busca::PESO_ALAVANCA * v.alavancas +
             Busca::PESO_CHEFE * v.chefe;
    if (j.opcoes.cristais)
        v.nota += Busca::PESO_AGUA_CRISTAIS * std::min(vezo->tanque, Vezo::TANQUE_MAX) +
                  Busca::PESO_CRISTAL * __builtin_popcount(v.cristais);
    else
        v.nota += Busca::PESO_AGUA * std::min(vezo->tanque, 4.0);
    // Runs that stand in the same place, moving the same way, with the same
    // progress, are one run for the search.
    v.assinatura = misturar({std::llround(p.x / 2.0), std::llround(p.y / 2.0), std::llround(v.vx / 20.0),
                             std::llround(v.vy / 40.0), std::llround(vezo->tanque), v.cristais, v.alavancas,
                             v.vidas_perdidas, v.chefe, v.tem_pipoca, j.seguro & Busca::PULAR});
    // The coarse place: the cell, on the ground or not, still or running
    // (a run-up starts from standing), steam or not, progress.
    v.lugar = misturar({static_cast<long long>(std::floor(p.x / 16.0)), static_cast<long long>(std::floor(p.y / 16.0)),
                        std::llround(v.vx / 60.0), v.no_chao, v.pode_vapor, v.cristais, v.alavancas, v.vidas_perdidas,
                        v.chefe});
}

void segurar(Jogada& j, int quero) {
    auto& in = j.arvore->input();
    for (int a = 0; a < Busca::ACOES; ++a) {
        const int bit = 1 << a;
        if ((quero & bit) && !(j.seguro & bit)) in.action_press(Busca::NOMES_ACOES[a]);
        if (!(quero & bit) && (j.seguro & bit)) in.action_release(Busca::NOMES_ACOES[a]);
    }
    j.seguro = quero;
}

// --- A run's memory made its own again ---
// A fork links each private mapping of the child to the same mapping in
// every forebear (the kernel's reverse map of anonymous pages), and the next
// fork copies that whole chain, under a lock every run of the search shares:
// a few hundred decisions in, a fork costs tens of milliseconds of kernel
// time, most of the search's. So every RENOVAR_A_CADA generations a run
// about to branch puts a fresh copy of each of its private mappings in the
// mapping's place (the same addresses, the same bytes, the same protection):
// the chain starts again at it, and its branches fork nearly as cheaply as
// the first run's. The copy is the kernel's own (process_vm_readv on this
// process), by raw system calls, with a scratch area that is shared and so
// not copied; nothing is written between a mapping's copy and its swap but
// the stack, which keeps its chain, as do the kernel's own mappings,
// mappings larger than TRECHO_MAX (a sanitizer's shadow) and code. Only a
// run that is one process alone does it (every forked run: fork keeps the
// calling thread only).
constexpr uintptr_t TRECHO_MAX = uintptr_t{Busca::TRECHO_MAX_MB} << 20;
constexpr size_t TEXTO_MAPAS = size_t{4} << 20;  // room for /proc/self/maps
constexpr size_t MAX_TRECHOS = 16384;
constexpr size_t MAX_RELRO = 1024;
constexpr size_t PAGINAS_POR_LEITURA = 1024;  // pagemap entries read at a time

int g_geracao = 0;  // forks since the first run

struct Trecho {
    uintptr_t de, ate;
    int prot;
    bool anonimo;  // no file behind it: pages never touched are zero
};

struct Rascunho {
    char texto[TEXTO_MAPAS];
    Trecho trechos[MAX_TRECHOS];
    uintptr_t relro[MAX_RELRO][2];
    uint64_t paginas[PAGINAS_POR_LEITURA];
};

struct Relros {
    uintptr_t (*par)[2];
    size_t n;
};

// The address ranges that the loader made read-only after relocating them:
// private pages written once, so they are in the reverse map too.
int anotar_relro(dl_phdr_info* info, size_t, void* dados) {
    auto* r = static_cast<Relros*>(dados);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_GNU_RELRO || ph.p_memsz == 0 || r->n >= MAX_RELRO) continue;
        r->par[r->n][0] = info->dlpi_addr + ph.p_vaddr;
        r->par[r->n][1] = info->dlpi_addr + ph.p_vaddr + ph.p_memsz;
        ++r->n;
    }
    return 0;
}

// The private mappings worth a fresh copy, read from /proc/self/maps.
size_t trechos_a_renovar(Rascunho& r, uintptr_t pagina) {
    Relros relros{r.relro, 0};
    dl_iterate_phdr(anotar_relro, &relros);
    const long fd = syscall(SYS_openat, AT_FDCWD, "/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    size_t lidos = 0;
    for (;;) {
        const long n = syscall(SYS_read, fd, r.texto + lidos, TEXTO_MAPAS - 1 - lidos);
        if (n <= 0) break;
        lidos += static_cast<size_t>(n);
        if (lidos >= TEXTO_MAPAS - 1) {
            lidos = 0;  // too many mappings to read: nothing is renewed
            break;
        }
    }
    syscall(SYS_close, fd);
    r.texto[lidos] = '\0';
    size_t n = 0;
    for (char* linha = r.texto; *linha && n < MAX_TRECHOS;) {
        char* fim = std::strchr(linha, '\n');
        if (fim) *fim = '\0';
        // start-end perms offset dev inode path
        char* p = linha;
        const uintptr_t de = std::strtoull(p, &p, 16);
        const uintptr_t ate = std::strtoull(p + 1, &p, 16);
        const char* perm = p + 1;
        p += 6;
        std::strtoull(p, &p, 16);  // offset
        while (*p == ' ') ++p;
        while (*p && *p != ' ') ++p;  // device
        const unsigned long long inode = std::strtoull(p, &p, 10);
        while (*p == ' ') ++p;
        const char* caminho = p;
        linha = fim ? fim + 1 : p + std::strlen(p);
        const bool privada = perm[0] == 'r' && perm[2] != 'x' && perm[3] == 'p';
        const bool do_nucleo = caminho[0] == '[' && std::strcmp(caminho, "[heap]") != 0;  // stack, vdso ...
        if (!privada || do_nucleo || ate <= de || ate - de > TRECHO_MAX || de % pagina || ate % pagina) continue;
        bool escrita = perm[1] == 'w';
        for (size_t i = 0; !escrita && i < relros.n; ++i) escrita = relros.par[i][0] < ate && de < relros.par[i][1];
        if (!escrita) continue;  // read-only file pages: never copied, nothing in the reverse map
        r.trechos[n++] = {de, ate, PROT_READ | (perm[1] == 'w' ? PROT_WRITE : 0), inode == 0};
    }
    return n;
}

// One mapping replaced by a copy of itself; false (and the mapping as it
// was) when a step fails.
__attribute__((no_sanitize("address"))) bool renovar_trecho(const Trecho& t, Rascunho& r, long pagemap,
                                                            uintptr_t pagina) {
    const uintptr_t tamanho = t.ate - t.de;
    // Guard pages on both sides keep the copy from merging with a neighbour
    // (and taking up its chain).
    const long base = syscall(SYS_mmap, nullptr, tamanho + 2 * pagina, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == -1) return false;
    const uintptr_t novo = static_cast<uintptr_t>(base) + pagina;
    bool ok = syscall(SYS_mprotect, novo, tamanho, PROT_READ | PROT_WRITE) == 0;
    const long eu = syscall(SYS_getpid);
    // Copies [de + de_pagina, de + ate_pagina): pages of a file mapping
    // all, pages of an anonymous one only where some were ever touched.
    auto copiar = [&](uintptr_t de_pagina, uintptr_t ate_pagina) {
        if (!ok || ate_pagina <= de_pagina) return;
        iovec aqui{reinterpret_cast<void*>(novo + de_pagina), ate_pagina - de_pagina};
        iovec la{reinterpret_cast<void*>(t.de + de_pagina), ate_pagina - de_pagina};
        ok = syscall(SYS_process_vm_readv, eu, &aqui, 1, &la, 1, 0) == static_cast<long>(ate_pagina - de_pagina);
    };
    for (uintptr_t off = 0; ok && off < tamanho;) {
        const uintptr_t n = std::min<uintptr_t>(PAGINAS_POR_LEITURA, (tamanho - off) / pagina);
        if (!t.anonimo || pagemap < 0) {
            copiar(off, off + n * pagina);
        } else {
            const long bytes = static_cast<long>(n * sizeof(uint64_t));
            ok = syscall(SYS_pread64, pagemap, r.paginas, bytes, (t.de + off) / pagina * sizeof(uint64_t)) == bytes;
            uintptr_t corrida = 0, fim = 0;  // a run of pages present (or swapped out)
            for (uintptr_t i = 0; ok && i < n; ++i) {
                const bool tem = (r.paginas[i] >> 62) != 0;
                const uintptr_t a = off + i * pagina;
                if (tem && fim == a) {
                    fim = a + pagina;
                } else if (tem) {
                    copiar(corrida, fim);
                    corrida = a;
                    fim = a + pagina;
                }
            }
            copiar(corrida, fim);
        }
        off += n * pagina;
    }
    if (ok && t.prot != (PROT_READ | PROT_WRITE)) ok = syscall(SYS_mprotect, novo, tamanho, t.prot) == 0;
    if (ok)
        ok = syscall(SYS_mremap, novo, tamanho, tamanho, MREMAP_MAYMOVE | MREMAP_FIXED, t.de) ==
             static_cast<long>(t.de);
    if (!ok) {
        syscall(SYS_munmap, base, tamanho + 2 * pagina);
        return false;
    }
    syscall(SYS_munmap, base, pagina);
    syscall(SYS_munmap, novo + tamanho, pagina);
    return true;
}

void avisar(int vaga) {
    ssize_t n;
    do n = ::write(g_pipe_escrita, &vaga, sizeof vaga);
    while (n < 0 && errno == EINTR);
}

// A run waits for its orders: to end, or to branch into its children.
[[noreturn]] void esperar_ordens(int vaga) {
    for (;;) {
        Vaga& v = g_tabela->vagas[vaga];
        // A run whose search has ended (killed, or crashed) ends too.
        for (;;) {
            timespec ate{};
            clock_gettime(CLOCK_REALTIME, &ate);
            ate.tv_sec += Busca::ESPERA_MESTRE;
            if (sem_timedwait(&v.acordar, &ate) == 0) break;
            if (errno == ETIMEDOUT && kill(g_mestre, 0) != 0) _exit(0);
        }
        if (v.ordem != 1) _exit(0);
        const int n = v.n_ramos;
        int macros[Busca::MAX_MACROS], vagas[Busca::MAX_MACROS];
        std::copy(v.macros, v.macros + n, macros);
        std::copy(v.vagas_ramos, v.vagas_ramos + n, vagas);
        if (g_geracao > 0 && g_geracao % Busca::RENOVAR_A_CADA == 0) Busca::renovar_memoria();
        int filho_vaga = -1;
        for (int i = 0; i < n; ++i) {
            pid_t pid = fork();
            if (pid == 0) {
                filho_vaga = i;
                ++g_geracao;
                break;
            }
            if (pid < 0) {
                // No process left: this branch reports itself dead.
                Vaga& f = g_tabela->vagas[vagas[i]];
                f.pid = 0;
                f.morta = 1;
                f.nota = -1e18;
                avisar(vagas[i]);
            }
        }
        if (filho_vaga < 0) _exit(0);
        // The child: play the macro, report, wait.
        Jogada& j = *g_jogo;
        Vaga& f = g_tabela->vagas[vagas[filho_vaga]];
        f.pid = getpid();
        const Programa& prog = g_programas[macros[filho_vaga]];
        f.quadros_jogados = 0;
        for (int q = 0; q < j.opcoes.passo; ++q) {
            segurar(j, prog.em(q));
            j.arvore->step();
            ++j.quadro;
            ++f.quadros_jogados;
            Vezo* vezo = vezo_de(j);
            if (!vezo || vezo->morta() || concluida(j)) break;
            if (j.opcoes.sem_dano && Jogo::instancia()->vidas < j.vidas_inicio) break;
        }
        avaliar(j, f);
        avisar(vagas[filho_vaga]);
        vaga = vagas[filho_vaga];
    }
}

// The first run: opens the level, lays out the goals, reports frame 0.
[[noreturn]] void primeira(const Busca::Opcoes& o) {
    static Jogada j;
    g_jogo = &j;
    j.opcoes = o;
    j.arvore = std::make_unique<motor::SceneTree>();
    cenas::preparar(*j.arvore);
    j.arvore->use_fixed_seed(o.semente);
    Vaga& v = g_tabela->vagas[0];
    v.pid = getpid();
    if (!j.arvore->change_scene_now(o.cena) || !(j.fase = dynamic_cast<ConstrutorFase*>(j.arvore->current_scene())) ||
        !j.fase->chao.get() || !vezo_de(j)) {
        std::fprintf(stderr, "piloto: %s is not a level with a player\n", o.cena.c_str());
        v.morta = 1;
        v.nota = -1e18;
        avisar(0);
        _exit(1);
    }
    j.id = j.fase->_nome_da_fase();
    j.vidas_inicio = Jogo::instancia()->vidas;
    const motor::TileLayer& chao = *j.fase->chao.get();
    std::vector<Meta> cristais;
    motor::Vec2 saida{-1, -1};
    j.fase->visit([&](motor::Node* n) {
        if (auto* c = dynamic_cast<Cristal*>(n); c && o.cristais) cristais.push_back({c->global_position(), c->indice, {}});
        if (auto* ch = dynamic_cast<ChefeVapreirao*>(n)) j.chefe = ch;
        if (auto* ch = dynamic_cast<Croupier*>(n)) j.croupier = ch;
        if (auto* f = dynamic_cast<Fonte*>(n)) j.fontes.push_back({f, f->global_position(), {}, {}});
        if (auto* v = dynamic_cast<Valvula*>(n)) j.valvulas.push_back({v, v->global_position(), {}});
        if (auto* a = dynamic_cast<motor::Area*>(n); a && a->name() == "Saida") saida = a->global_position();
    });
    if (saida.x < 0) {
        // The exit is the builder's "S" area; find it by the grid when it has no name.
        auto linhas = ConstrutorFase::_ler_mapa(j.fase->mapa);
        for (int y = 0; y < static_cast<int>(linhas.size()); ++y)
            for (int x = 0; x < static_cast<int>(linhas[y].size()); ++x)
                if (linhas[y][x] == 'S') saida = ConstrutorFase::centro_da_celula(x, y);
    }
    std::sort(cristais.begin(), cristais.end(), [](const Meta& a, const Meta& b) { return a.pos.x < b.pos.x; });
    for (Meta& c : cristais) {
        c.mapa = MapaDistancias(chao, c.pos);
        j.metas.push_back(std::move(c));
    }
    if (saida.x < 0) saida = {static_cast<double>(chao.width() * chao.tile_size()), 0.0};
    j.metas.push_back({saida, -1, MapaDistancias(chao, saida)});
    j.resto_depois.assign(j.metas.size(), 0.0);
    for (int i = static_cast<int>(j.metas.size()) - 2; i >= 0; --i)
        j.resto_depois[i] = j.resto_depois[i + 1] + std::min(j.metas[i + 1].mapa.da_celula(j.metas[i].pos), 1.0e7);
    std::sort(j.fontes.begin(), j.fontes.end(), [](const auto& a, const auto& b) { return a.pos.x < b.pos.x; });
    std::sort(j.valvulas.begin(), j.valvulas.end(), [](const auto& a, const auto& b) { return a.pos.x < b.pos.x; });
    for (auto& v : j.valvulas) v.mapa = MapaDistancias(chao, v.pos);
    for (auto& f : j.fontes) {
        f.mapa = MapaDistancias(chao, f.pos);
        for (const Meta& m : j.metas) f.ate_meta.push_back(m.mapa.distancia(f.pos));
    }
    if (j.chefe) {
        const motor::Vec2 b = j.chefe->global_position();
        for (int i = 0; i < ChefeVapreirao::ESTACOES; ++i)
            j.mapas_valvulas.emplace_back(chao, b + motor::Vec2{ChefeVapreirao::x_da_estacao(i), -8.0});
        j.mapa_registro = MapaDistancias(chao, b + motor::Vec2{0.0, ChefeVapreirao::ALTURA_REGISTRO});
    }
    if (j.croupier && j.croupier->bolinha.get()) {
        const motor::Vec2 b = j.croupier->bolinha.get()->global_position();
        j.mapa_bolinha = MapaDistancias(chao, b);
        j.mapa_espera = MapaDistancias(chao, b - motor::Vec2{Busca::ESPERA_CROUPIER, 0.0});
    }
    Roteiro prefixo = o.prefixo;
    for (long q = 0; q < o.quadros_prefixo; ++q) {
        std::string erro;
        if (!prefixo.aplicar(*j.arvore, q, erro)) std::fprintf(stderr, "piloto: prefix: %s\n", erro.c_str());
        j.arvore->step();
        ++j.quadro;
    }
    j.arvore->input().release_all();
    avaliar(j, v);
    avisar(0);
    esperar_ordens(0);
}

// The macro actions worth trying from a run in this state.
std::vector<int> macros_para(const Vaga& v) {
    std::vector<int> m = g_cardapio.sempre;
    if (v.pode_vapor) m.insert(m.end(), g_cardapio.com_vapor.begin(), g_cardapio.com_vapor.end());
    if (v.chefe_ativo) m.insert(m.end(), g_cardapio.chefe.begin(), g_cardapio.chefe.end());
    if (v.alavanca_ao_alcance) m.insert(m.end(), g_cardapio.com_alavanca.begin(), g_cardapio.com_alavanca.end());
    return m;
}

struct Historia {
    int pai;   // index in the history, -1 for the start
    int macro;
    int passo_quadros;
};

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::pair<int, int>> mais_frequentes(const std::map<int, int>& contagem, size_t n) {
    std::vector<std::pair<int, int>> v(contagem.begin(), contagem.end());
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.second > b.second; });
    if (v.size() > n) v.resize(n);
    return v;
}

}  // namespace

int Busca::renovar_memoria() {
    const uintptr_t pagina = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const long m =
        syscall(SYS_mmap, nullptr, sizeof(Rascunho), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (m == -1) return 0;
    auto& r = *reinterpret_cast<Rascunho*>(m);
    const size_t n = trechos_a_renovar(r, pagina);
    const long pagemap = syscall(SYS_openat, AT_FDCWD, "/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    size_t falhas = 0;
    for (size_t i = 0; i < n; ++i)
        if (!renovar_trecho(r.trechos[i], r, pagemap, pagina)) ++falhas;
    if (pagemap >= 0) syscall(SYS_close, pagemap);
    syscall(SYS_munmap, m, sizeof(Rascunho));
    static bool avisado = false;
    if (falhas && !avisado) {
        avisado = true;
        std::fprintf(stderr, "piloto: %zu of %zu mappings kept as they were (their forks cost more)\n", falhas, n);
    }
    return static_cast<int>(n - falhas);
}

Busca::Resultado Busca::buscar(const Opcoes& o) {
    Resultado r;
    const double inicio = agora();
    g_programas.clear();
    g_cardapio = {};
    montar_programas(o.passo);
    void* mem = mmap(nullptr, sizeof(Tabela), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) {
        r.relatorio = "piloto: no shared memory";
        return r;
    }
    g_tabela = static_cast<Tabela*>(mem);
    for (Vaga& v : g_tabela->vagas) sem_init(&v.acordar, 1, 0);
    int fds[2];
    if (pipe(fds) != 0) {
        r.relatorio = "piloto: no pipe";
        return r;
    }
    g_pipe_escrita = fds[1];
    // Runs whose parent has ended come back to us, so we can reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    g_mestre = getpid();
    std::fflush(nullptr);
    pid_t raiz = fork();
    if (raiz == 0) {
        close(fds[0]);
        primeira(o);
    }
    auto receber = [&]() {
        int vaga = -1;
        ssize_t n;
        do n = ::read(fds[0], &vaga, sizeof vaga);
        while (n < 0 && errno == EINTR);
        return n == sizeof vaga ? vaga : -1;
    };
    auto colher = [] {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    };
    auto encerrar = [&](int vaga) {
        Vaga& v = g_tabela->vagas[vaga];
        if (v.pid > 0) kill(v.pid, SIGKILL);
        v.pid = 0;
    };

    if (receber() != 0 || g_tabela->vagas[0].morta) {
        r.relatorio = "piloto: the level did not open (" + o.cena + ")";
        colher();
        return r;
    }
    std::vector<Historia> historia = {{-1, 0, 0}};
    struct Membro {
        int vaga;
        int hist;
    };
    std::vector<Membro> feixe = {{0, 0}};
    struct Reserva {
        Membro membro;
        long decisao;
        double nota;
    };
    std::vector<Reserva> reserva;
    std::map<int, int> mortes, danos;
    double melhor = g_tabela->vagas[0].nota;
    long sem_melhora = 0;
    int largura = o.largura;
    int fim_hist = -1;
    long decisao = 0;
    r.mais_longe = {g_tabela->vagas[0].x, g_tabela->vagas[0].y};
    r.melhor_distancia = g_tabela->vagas[0].distancia;

    for (; decisao * o.passo < o.max_quadros; ++decisao) {
        const int banco = static_cast<int>((decisao + 1) % BANCOS) * VAGAS_POR_BANCO;
        int proxima = banco;
        struct Ramo {
            int vaga, pai_vaga, pai_hist, macro;
        };
        std::vector<Ramo> ramos;
        for (const Membro& m : feixe) {
            Vaga& v = g_tabela->vagas[m.vaga];
            std::vector<int> ms = macros_para(v);
            if (proxima + static_cast<int>(ms.size()) > banco + VAGAS_POR_BANCO) {
                v.ordem = 0;  // no room: this run ends
                continue;
            }
            v.n_ramos = static_cast<int>(ms.size());
            for (size_t i = 0; i < ms.size(); ++i) {
                v.macros[i] = ms[i];
                v.vagas_ramos[i] = proxima;
                Vaga& f = g_tabela->vagas[proxima];
                f.pid = 0;
                f.morta = 0;
                f.quadros_jogados = 0;
                ramos.push_back({proxima++, m.vaga, m.hist, ms[i]});
            }
            v.ordem = 1;
        }
        for (const Membro& m : feixe) sem_post(&g_tabela->vagas[m.vaga].acordar);
        for (size_t i = 0; i < ramos.size(); ++i) {
            if (receber() < 0) {
                r.relatorio = "piloto: lost contact with the runs";
                return r;
            }
        }
        r.ramos += static_cast<long>(ramos.size());
        for (const Ramo& ra : ramos) r.quadros_simulados += g_tabela->vagas[ra.vaga].quadros_jogados;
        colher();
        // Sort out the branches: dead ones count where they died; the rest
        // are ranked, one per distinct state.
        std::vector<int> vivos;
        int concluido = -1;
        for (size_t i = 0; i < ramos.size(); ++i) {
            const Vaga& f = g_tabela->vagas[ramos[i].vaga];
            if (f.morta) {
                ++mortes[static_cast<int>(std::floor(f.x / 16.0))];
                encerrar(ramos[i].vaga);
                continue;
            }
            if (f.vidas_perdidas > g_tabela->vagas[ramos[i].pai_vaga].vidas_perdidas)
                ++danos[static_cast<int>(std::floor(f.x / 16.0))];
            if (o.sem_dano && f.vidas_perdidas > 0) {
                encerrar(ramos[i].vaga);
                continue;
            }
            if (f.concluida && (!o.cristais || f.metas == 0)) {
                if (concluido < 0 || f.nota > g_tabela->vagas[ramos[concluido].vaga].nota) concluido = static_cast<int>(i);
            }
            vivos.push_back(static_cast<int>(i));
        }
        if (concluido >= 0) {
            const Ramo& ra = ramos[concluido];
            historia.push_back({ra.pai_hist, ra.macro, o.passo});
            fim_hist = static_cast<int>(historia.size()) - 1;
            r.quadros = g_tabela->vagas[ra.vaga].quadro;
            for (int i : vivos) encerrar(ramos[i].vaga);
            break;
        }
        std::sort(vivos.begin(), vivos.end(), [&](int a, int b) {
            return g_tabela->vagas[ramos[a].vaga].nota > g_tabela->vagas[ramos[b].vaga].nota;
        });
        std::vector<Membro> novo;
        std::vector<uint64_t> vistos, lugares;
        // A stalled search keeps one run per cell: the best runs then crowd
        // one spot (under a ledge, say), and the runs that back off for a
        // run-up would rank below all of them.
        const bool espalhar = largura > o.largura;
        // And it keeps a share of its beam for runs on the ground, the only
        // ones that can take a run-up: the runs in the air near the goal (a
        // trampoline under the ledge keeps them there) outrank them.
        std::vector<int> ordem;
        if (espalhar) {
            std::vector<char> tomado(ramos.size(), 0);
            // One run per column, so the share reaches back a run-up's length.
            std::vector<std::array<int, 4>> no_chao;
            const size_t cota = static_cast<size_t>(std::max(2, largura / 4));
            for (int i : vivos) {
                const Vaga& f = g_tabela->vagas[ramos[i].vaga];
                if (no_chao.size() >= cota || !f.no_chao) continue;
                const std::array<int, 4> coluna{static_cast<int>(std::floor(f.x / 16.0)), f.cristais, f.vidas_perdidas,
                                                f.pode_vapor};
                if (std::find(no_chao.begin(), no_chao.end(), coluna) != no_chao.end()) continue;
                no_chao.push_back(coluna);
                ordem.push_back(i);
                tomado[i] = 1;
            }
            for (int i : vivos)
                if (!tomado[i]) ordem.push_back(i);
        } else {
            ordem = vivos;
        }
        int reservados = 0;
        for (int i : ordem) {
            const Vaga& f = g_tabela->vagas[ramos[i].vaga];
            const bool repetido = std::find(vistos.begin(), vistos.end(), f.assinatura) != vistos.end() ||
                                  (espalhar && std::find(lugares.begin(), lugares.end(), f.lugar) != lugares.end());
            const bool no_feixe = static_cast<int>(novo.size()) < largura;
            if (repetido || (!no_feixe && reservados >= RESERVA_POR_DECISAO)) {
                encerrar(ramos[i].vaga);
                continue;
            }
            vistos.push_back(f.assinatura);
            lugares.push_back(f.lugar);
            historia.push_back({ramos[i].pai_hist, ramos[i].macro, o.passo});
            const Membro m{ramos[i].vaga, static_cast<int>(historia.size()) - 1};
            if (no_feixe) {
                novo.push_back(m);
            } else {
                reserva.push_back({m, decisao, f.nota});
                ++reservados;
            }
        }
        // Runs in reserve whose slots come round again are ended.
        std::erase_if(reserva, [&](const Reserva& rs) {
            if (rs.decisao > decisao - (BANCOS - 2)) return false;
            encerrar(rs.membro.vaga);
            return true;
        });
        // A beam that died out, or stalls, takes up the best runs in reserve.
        const bool parado = sem_melhora > 0 && sem_melhora % ESTAGNACAO == 0;
        if ((novo.empty() || parado) && !reserva.empty()) {
            std::sort(reserva.begin(), reserva.end(), [](const Reserva& a, const Reserva& b) { return a.nota > b.nota; });
            const size_t n = std::min(reserva.size(), static_cast<size_t>(std::max(largura, o.largura)));
            for (size_t i = 0; i < n; ++i) novo.push_back(reserva[i].membro);
            reserva.erase(reserva.begin(), reserva.begin() + static_cast<long>(n));
            ++r.recuos;
        }
        feixe = std::move(novo);
        if (feixe.empty()) break;
        const Vaga* melhor_vaga = &g_tabela->vagas[feixe[0].vaga];
        for (const Membro& m : feixe)
            if (g_tabela->vagas[m.vaga].nota > melhor_vaga->nota) melhor_vaga = &g_tabela->vagas[m.vaga];
        const Vaga& topo = *melhor_vaga;
        if (topo.nota > melhor + MELHORA_MINIMA) {
            melhor = topo.nota;
            sem_melhora = 0;
            largura = o.largura;
            r.mais_longe = {topo.x, topo.y};
            r.melhor_distancia = topo.distancia;
            r.quadro_mais_longe = topo.quadro;
        } else {
            ++sem_melhora;
            if (sem_melhora % ESTAGNACAO == 0) largura = std::min(largura * 2, o.largura_max);
        }
        if (o.falar && decisao % 50 == 0)
            std::fprintf(stderr,
                         "piloto: frame %5ld  x %7.1f y %6.1f (cell %d, %d)  left %7.0f px  lives lost %d  "
                         "crystals %d  water %.1f  beam %zu  reserve %zu  fallbacks %ld  %.0f s\n",
                         topo.quadro, topo.x, topo.y, static_cast<int>(topo.x / 16), static_cast<int>((topo.y - 1) / 16),
                         topo.distancia, topo.vidas_perdidas, __builtin_popcount(topo.cristais), topo.tanque,
                         feixe.size(), reserva.size(), r.recuos, agora() - inicio);
        if (sem_melhora > o.paciencia || agora() - inicio > o.tempo_max) break;
    }
    for (const Membro& m : feixe) encerrar(m.vaga);
    for (const Reserva& rs : reserva) encerrar(rs.membro.vaga);
    // The runs just ended are waited for (a few seconds at most), so none is
    // left behind and their time counts in the search's own.
    for (const double ate = agora() + 5.0; agora() < ate;) {
        const pid_t p = waitpid(-1, nullptr, WNOHANG);
        if (p < 0) break;  // no run left
        if (p == 0) usleep(1000);
    }
    r.decisoes = decisao;
    r.segundos = agora() - inicio;
    r.mortes_por_coluna = mais_frequentes(mortes, 5);
    r.danos_por_coluna = mais_frequentes(danos, 5);
    munmap(mem, sizeof(Tabela));
    close(fds[0]);
    close(fds[1]);
    g_tabela = nullptr;

    char linha[400];
    if (fim_hist < 0) {
        std::snprintf(linha, sizeof linha,
                      "no route found for %s after %ld decisions (%ld branches, %.0f s).\n"
                      "furthest point: (%.1f, %.1f), cell (%d, %d), at frame %ld, %.0f px from the goal\n",
                      o.cena.c_str(), r.decisoes, r.ramos, r.segundos, r.mais_longe.x, r.mais_longe.y,
                      static_cast<int>(r.mais_longe.x / 16), static_cast<int>((r.mais_longe.y - 1) / 16),
                      r.quadro_mais_longe, r.melhor_distancia);
        r.relatorio = linha;
        if (!r.mortes_por_coluna.empty()) {
            r.relatorio += "branches kept dying at column";
            for (auto [c, n] : r.mortes_por_coluna) r.relatorio += " " + std::to_string(c) + " (" + std::to_string(n) + ")";
            r.relatorio += "\n";
        }
        if (!r.danos_por_coluna.empty()) {
            r.relatorio += "branches kept losing lives at column";
            for (auto [c, n] : r.danos_por_coluna) r.relatorio += " " + std::to_string(c) + " (" + std::to_string(n) + ")";
            r.relatorio += "\n";
        }
        return r;
    }
    // The route: the macros from the start to the end, as held actions.
    std::vector<int> macros;
    for (int h = fim_hist; h > 0; h = historia[h].pai) macros.push_back(historia[h].macro);
    std::reverse(macros.begin(), macros.end());
    Percurso& p = r.percurso;
    p.cena = o.cena;
    p.semente = o.semente;
    p.espera_concluida = true;
    int seguro = 0;
    long q = o.quadros_prefixo;
    for (const Roteiro::Comando& c : o.prefixo.comandos)
        if (c.quadro < q) p.roteiro.comandos.push_back(c);
    if (q > 0) p.roteiro.comandos.push_back({q, "soltar_tudo", ""});
    for (int indice : macros) {
        const Programa& prog = g_programas[indice];
        for (int k = 0; k < o.passo; ++k, ++q) {
            const int m = prog.em(k);
            for (int a = 0; a < ACOES; ++a) {
                const int bit = 1 << a;
                if ((m & bit) && !(seguro & bit)) p.roteiro.comandos.push_back({q, "segurar", NOMES_ACOES[a]});
                if (!(m & bit) && (seguro & bit)) p.roteiro.comandos.push_back({q, "soltar", NOMES_ACOES[a]});
            }
            seguro = m;
        }
    }
    p.quadros = r.quadros;
    r.achou = true;
    std::snprintf(linha, sizeof linha, "route found for %s: %ld frames, %ld decisions, %ld branches, %.0f s\n",
                  o.cena.c_str(), r.quadros, r.decisoes, r.ramos, r.segundos);
    r.relatorio = linha;
    return r;
}
