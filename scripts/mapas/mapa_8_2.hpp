#pragma once
// The grid of level 8-2, the boss arena. The rows live in the text file
// mapa_8_2.txt beside this class, which the build embeds; see
// ferramentas/mapas/gerar_mapas.py.
#include <string>

class Mapa82 {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
