#pragma once
// The grid of level 3-2. The rows live in the text file mapa_3_2.txt beside
// this class, which the build embeds; see ferramentas/mapas/gerar_mapas.py.
#include <string>

class Mapa32 {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
