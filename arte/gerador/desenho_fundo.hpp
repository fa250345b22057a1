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

    static constexpr int ALTURA_VISTA = 270;

    // A layer's picture height, the y of its bottom line in the view, and
    // the air it is seen through: the farther the layer, the more of the
    // level's sky colour `ar` is mixed in (`distancia`) and the more of its
    // own colour is taken away (`dessaturar`), so the playfield stands out.
    struct Camada {
        std::string nome;
        int altura;
        int base;
        Cor ar;
        float distancia;
        float dessaturar;
    };
    static const std::vector<Camada>& camadas();
    static const Camada* achar(const std::string& nome);
    static Tela camada(const std::string& nome);
    // What shows below a layer's bottom line down to the bottom of the view:
    // its foot, the layer's lowest rows carried on down and sinking into
    // shade. Empty for a layer that reaches the bottom.
    static int altura_pe(const Camada& c) { return ALTURA_VISTA - c.base; }
    static Tela pe(const std::string& nome);

private:
    static Tela _desenhar(const std::string& nome, int altura);
};
