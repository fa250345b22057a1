#pragma once
// The grid of level 5-1. The rows live in the text file mapa_5_1.txt beside
// this class, which the build embeds; see ferramentas/mapas/nivel_5_1.py.
#include <string>

class Mapa51 {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
