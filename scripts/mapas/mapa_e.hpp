#pragma once
// The grid of the star level E. The rows live in the text file mapa_e.txt
// beside this class, which the build embeds; see ferramentas/mapas/nivel_e.py.
#include <string>

class MapaE {
public:
    // The rows joined by line breaks, with one line break before the first row
    // and one after the last.
    static const std::string MAPA;
};
