#pragma once
// Roteiro: a script of timed input commands, the text that the headless
// runner (ensaio) plays and that a route file holds. One command a line,
// '#' starts a comment; the time is seconds from the start ("3.5") or a frame
// number ("210q"). Commands: segurar, soltar, apertar, soltar_tudo, tecla and
// levar (see ensaio --help).
//
// The commands of frame q are applied just before the tree's step that runs
// frame q + 1; a press by "apertar" is released before the next step.
#include <string>
#include <vector>

#include "motor/core/input_event.hpp"

namespace motor {
class SceneTree;
}

class Roteiro {
public:
    struct Comando {
        long quadro;
        std::string verbo;
        std::string acao;  // "levar": the cell "x y"
    };

    // Reads the script text (';' may stand for a line break). False, with a
    // message naming the line, on an unknown command or a missing action.
    static bool ler(const std::string& texto, Roteiro& out, std::string& erro);

    std::vector<Comando> comandos;  // in the order of the text

    // The frame of the last command, or -1 for an empty script.
    long ultimo_quadro() const;
    // Does any command place the player by hand ("levar")?
    bool move_a_vezo() const;

    // Applies what is due before the step that runs frame q + 1, for q = 0,
    // 1, 2 ... in turn. False, with a message, when a command cannot act.
    bool aplicar(motor::SceneTree& tree, long quadro, std::string& erro);

private:
    void _ordenar();

    std::vector<size_t> _ordem;  // command indices by frame, stable
    size_t _proximo = 0;
    std::vector<std::string> _soltar_depois;
    std::vector<motor::InputEvent> _teclas_soltar;
};
