#pragma once
// ComoJogar: the how-to-play overlay, the keys of a level and of the world
// map. It pauses the game while it shows and ends only through "Fechar".
#include <array>
#include <string_view>

#include "motor/core/node.hpp"

class ComoJogar : public motor::Node {
public:
    struct Linha {
        std::string_view tecla;
        std::string_view acao;
    };
    static constexpr std::array<Linha, 8> LINHAS_JOGO{{
        {"A / ←", "andar para a esquerda"},
        {"D / →", "andar para a direita"},
        {"S / ↓", "agachar"},
        {"Espaço / K", "pular (segure para pular mais alto)"},
        {"Shift / J", "correr"},
        {"L / Ctrl", "vapor: impulso para cima (gasta água)"},
        {"I (controle: botão 3)", "pipoca: manda a Pipoca puxar a alavanca mais próxima"},
        {"Esc", "desistir da fase e voltar ao mapa"},
    }};
    static constexpr std::array<Linha, 4> LINHAS_MAPA{{
        {"← → / A D", "mudar de mundo"},
        {"↑ ↓", "escolher a fase do mundo"},
        {"Espaço / K", "entrar na fase escolhida"},
        {"Clique no ponto", "ir até o ponto (e entrar, se já estiver nele)"},
    }};

    static constexpr int CAMADA = 60;
    static constexpr double ALFA_VEU = 0.35;
    static constexpr double LARGURA = 340.0;
    static constexpr double ALTURA = 230.0;

    ComoJogar();

    void _ready() override;
    // "Fechar": resumes the game and removes the overlay. Nothing is saved.
    void _fechar();
};
