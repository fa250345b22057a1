#pragma once
// Percurso: a route, an input script (Roteiro) with a header of comment lines
// that say which scene it plays and what it proves:
//
//   # cena: cenas/fases/fase_1_1
//   # semente: 24301
//   # espera: concluida
//   # espera: cristais 0 1 2 3 4
//   # espera: vidas >= 2
//   # espera: sem_dano
//   # quadros: 5400
//   # marco: 600 1234.5 224
//
// The seed is the one the level opens with (the tree's fixed seed); a route
// without the line opens with motor::Random::DEFAULT_SEED. A route uses
// input actions only (never "levar"). The format is described for level
// authors in testes/percursos/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "ferramentas/piloto/roteiro.hpp"
#include "motor/core/random.hpp"

class Percurso {
public:
    // Frames played after the last command when the route sets no "quadros".
    static constexpr long MARGEM_QUADROS = 600;

    // Where the player stood after a frame, as the route was found; only used
    // to say where a replay left the recorded path.
    struct Marco {
        long quadro;
        double x, y;
    };

    std::string cena;
    uint64_t semente = motor::Random::DEFAULT_SEED;
    bool espera_concluida = false;
    std::vector<int> espera_cristais;
    int vidas_minimas = -1;  // -1: not claimed
    bool sem_dano = false;
    long quadros = -1;       // -1: the last command's frame + MARGEM_QUADROS
    std::vector<Marco> marcos;
    std::vector<std::string> notas;  // other "# ..." lines of the header, kept as written
    Roteiro roteiro;

    // Reads a route file's text. False, with a message, when the header is
    // malformed, names no scene, or a command is not an input action.
    static bool ler(const std::string& texto, Percurso& out, std::string& erro);
    // A seed as the header and the tools' --semente write it: a decimal
    // number from 0 to 2^64 - 1. False for anything else.
    static bool ler_semente(const std::string& texto, uint64_t& out);
    // The file's text: header, then one command a line (frames as "Nq").
    std::string texto() const;
    // The last frame played.
    long limite() const;
};
