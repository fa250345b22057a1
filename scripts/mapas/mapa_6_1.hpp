#pragma once
// The grid of level 6-1. The rows live in the text file mapa_6_1.txt beside
// this class, which the build embeds; see ferramentas/mapas/nivel_6_1.py.
#include <string>

class Mapa61 {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
