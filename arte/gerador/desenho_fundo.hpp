#pragma once
#include <string>
#include <vector>

#include "tela.hpp"

// The background layers: 480 px wide, seamless when repeated sideways, each
// standing on its bottom line with a transparent sky above, unless it is a
// whole room (casino hall, magma chamber) or the night sky itself.
class DesenhoFundo {
public:
    static constexpr int LARGURA = 480;

    struct Camada {
        std::string nome;
        int altura;
    };
    static const std::vector<Camada>& camadas();
    static Tela camada(const std::string& nome);
};
