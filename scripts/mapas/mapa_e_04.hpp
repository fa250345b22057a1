#pragma once
// The grid of the star challenge "Selo 4". The rows live in the text file
// mapa_e_04.txt beside this class, which the build embeds; see
// ferramentas/mapas/desafios.py.
#include <string>

class MapaE04 {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
