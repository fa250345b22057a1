#pragma once
#include <vector>

#include "figura.hpp"

// The one table of every picture the game loads, with its size and layout.
class Catalogo {
public:
    static std::vector<Figura> figuras();
};
