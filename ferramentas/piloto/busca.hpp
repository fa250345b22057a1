#pragma once
// Busca: a headless search for a route through a level with the real
// controls. Every few frames each kept run branches into a small set of
// macro actions (which actions are held for the next frames); the branches
// are scored by their progress towards the next goal (every crystal with
// --cristais, then the exit or the boss), with penalties for lives lost, and
// the best distinct ones are kept (a beam). A branch is a fork() of the
// headless process: a copy-on-write snapshot of the whole game, so nothing
// is ever serialised or replayed; every few generations a run makes its
// memory its own again before it branches, which keeps the forks cheap.
// Linux only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ferramentas/piloto/percurso.hpp"
#include "motor/core/math.hpp"

class Busca {
public:
    // The input actions the search holds and releases.
    static constexpr int ACOES = 7;
    static constexpr const char* NOMES_ACOES[ACOES] = {"mover_direita", "mover_esquerda", "correr", "pular",
                                                       "vapor",         "agachar",        "pipoca"};
    enum Acao : int { DIREITA = 1, ESQUERDA = 2, CORRER = 4, PULAR = 8, VAPOR = 16, AGACHAR = 32, PIPOCA = 64 };

    // Score weights, in px of progress.
    static constexpr double PESO_VIDA = 1500.0;     // a life lost
    static constexpr double PESO_ALAVANCA = 400.0;  // a lever pulled
    static constexpr double PESO_CHEFE = 3000.0;    // a step of the boss fight
    static constexpr double PESO_AGUA = 15.0;       // per unit of water, up to 4
    // Taking every crystal: water is worth keeping for the ledge a burst
    // climbs many columns further on, and each crystal taken counts.
    static constexpr double PESO_AGUA_CRISTAIS = 100.0;  // per unit of water, a full tank
    static constexpr double PESO_CRISTAL = 1000.0;
    // The roulette of 2-2: between its black windows a run waits this far
    // left of the ball, clear of the middle pipe's column and inside the
    // left shadow's walk.
    static constexpr double ESPERA_CROUPIER = 40.0;
    // A run with less water than a burst heads for the first fountain that
    // would fill her (walls and pits further on may need the steam), even
    // one passed up to this far behind her, so runs that jump over a
    // fountain fall behind those that take its water.
    static constexpr double FONTE_ATRAS = 640.0;
    // Slots of the shared table: a bank per decision, reused after BANCOS
    // decisions; runs kept in reserve live at most that long.
    static constexpr int BANCOS = 40;
    static constexpr int VAGAS_POR_BANCO = 1600;
    // Runs kept in reserve at each decision (the next best after the beam);
    // the search falls back on them when the beam dies out or stalls.
    static constexpr int RESERVA_POR_DECISAO = 3;
    static constexpr int ESTAGNACAO = 10;
    // A better score is progress only when it is at least a cell better:
    // runs bouncing on a trampoline under a ledge reach a hair higher now
    // and then, and must not keep the beam from widening.
    static constexpr double MELHORA_MINIMA = 16.0;
    // Seconds a waiting run sleeps before it checks that the search still exists.
    static constexpr int ESPERA_MESTRE = 5;  // decisions without progress: widen and fall back
    static constexpr int MAX_MACROS = 24;
    // A run that branches puts fresh copies of its private memory in place
    // every this many generations, so the kernel's cost of a fork stops
    // growing with the generations behind it (busca.cpp says how); mappings
    // larger than this many MB are left as they are.
    static constexpr int RENOVAR_A_CADA = 4;
    static constexpr int TRECHO_MAX_MB = 256;

    struct Opcoes {
        std::string cena;
        // The seed the level opens with (and reopens with after a lost life)
        // in every run; the route found names it.
        uint64_t semente = motor::Random::DEFAULT_SEED;
        bool cristais = false;
        bool sem_dano = false;
        int largura = 4;         // runs kept per decision
        int largura_max = 96;    // when stuck, the beam widens up to this
        int passo = 24;          // frames per decision
        long max_quadros = 36000;
        int paciencia = 120;     // decisions without a better score before giving up
        double tempo_max = 1800.0;  // seconds of search
        bool falar = true;       // progress on stderr
        // A route's commands played up to frame `quadros_prefixo` before the
        // search starts (every action let go then); the route found begins
        // with them.
        Roteiro prefixo;
        long quadros_prefixo = 0;
    };

    struct Resultado {
        bool achou = false;
        Percurso percurso;       // the route found (with its header)
        long quadros = 0;        // frames of the route
        long decisoes = 0;
        long ramos = 0;          // branches simulated
        long quadros_simulados = 0;  // frames stepped by all the branches
        long recuos = 0;         // times the beam fell back on runs in reserve
        double segundos = 0.0;
        // The furthest the search came, and where branches kept dying.
        motor::Vec2 mais_longe;
        double melhor_distancia = 0.0;
        long quadro_mais_longe = 0;
        std::vector<std::pair<int, int>> mortes_por_coluna;  // (column, deaths), most first
        std::vector<std::pair<int, int>> danos_por_coluna;
        std::string relatorio;   // a few lines for people
    };

    static Resultado buscar(const Opcoes& opcoes);

    // Replaces each private mapping of this process (heap, data, anonymous
    // memory; not the stack, code or mappings over TRECHO_MAX_MB) by a copy
    // of itself in the same place, the same bytes and protection, with no
    // link left to the processes it was forked from. For a process with one
    // thread only. Returns how many mappings it replaced; one that fails is
    // left as it was.
    static int renovar_memoria();
};
