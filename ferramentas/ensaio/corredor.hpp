#pragma once
// A naive runner for reviewing levels: holds right and run, and jumps at a
// pit or a wall ahead, or when it stops moving. It does what a hurried player
// would, no more: a level it cannot finish may still be finishable.
#include <nlohmann/json.hpp>

namespace motor {
class SceneTree;
}

class Corredor {
public:
    static constexpr int PULO_QUADROS = 22;      // how long a jump is held
    static constexpr int PULINHO_QUADROS = 5;    // a short hop onto a one-cell step
    static constexpr int PARADO_QUADROS = 30;    // no progress for this long: jump
    // How far ahead of her origin she looks for a wall and for the edge of a
    // pit: as late as possible, so a jump carries her as far as it can.
    static constexpr double OLHAR_PAREDE = 8.0;
    static constexpr double OLHAR_BURACO = 5.0;

    // Presses and releases the actions for the coming step.
    void antes_do_passo(motor::SceneTree& tree);
    nlohmann::json relatorio() const;

private:
    int _pulando = 0;
    int _parado = 0;
    double _ultimo_x = -1e9;
    double _x_max = 0.0;
    int _pulos = 0;
    int _reinicios = 0;
    unsigned long long _id_vezo = 0;
};
