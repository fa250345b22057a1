#pragma once
// The grid of level 8-1. The rows live in the text file mapa_8_1.txt beside
// this class, which the build embeds; see ferramentas/mapas/nivel_8_1.py.
#include <string>

class Mapa81 {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
