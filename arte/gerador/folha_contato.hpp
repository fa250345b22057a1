#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tela.hpp"

// Every picture side by side at a whole-number scale, each with its path
// written above it, on a checkerboard that shows transparency: for review.
class FolhaContato {
public:
    static constexpr int LARGURA_MINIMA = 1200;
    static constexpr int MARGEM = 6;

    static Tela montar(const std::vector<std::pair<std::string, Tela>>& figuras, int escala);
};
