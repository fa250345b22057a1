#pragma once
#include <string>
#include <vector>

#include "cor.hpp"
#include "tela.hpp"

// Vezo, the girl with the water bottle: her sheet of 48 x 48 cells (one row
// per animation), the bottle overlays that lie over her bottle cell for cell,
// and her steam burst. In every cell her feet stand on the bottom centre:
// soles on row 46, outline on row 47, centred on column 24 (draw the cell
// with its bottom centre on her origin).
class DesenhoVezo {
public:
    static constexpr int CELULA = 48;
    static constexpr int NIVEIS = 4;

    struct Animacao {
        std::string nome;
        int quadros;
    };
    static const std::vector<Animacao>& animacoes();
    static std::string layout();  // "folha 48x48 4,6,..."
    static int colunas();

    static Tela folha();
    static Tela garrafa(Cor agua, int nivel);  // nivel 1..4
    static Tela vapor_fx();
};
