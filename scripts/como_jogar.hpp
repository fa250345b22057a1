/*
 * Holds the text and the measurements of the help panel as compile-time constants, so changing a
 * key description or a size needs no change to the building code. The constructor turns each table
 * into a section of rows, and handles to the main widgets are kept for the accessors.
 */
#pragma once
// ComoJogar: the how-to-play overlay, the keys of a level and of the world
// map. It pauses the game while it shows and ends only through "Fechar".
#include <array>
#include <string_view>

#include "motor/core/handle.hpp"
#include "scripts/camada_modal.hpp"

namespace motor {
class Button;
class ScrollContainer;
class VBoxContainer;
}  // namespace motor

class ComoJogar : public CamadaModal {
public:
    // One row: the key on the left, what it does on the right. The views point at string literals,
    // which live as long as the program.
    struct Linha {
        std::string_view tecla;
        std::string_view acao;
    };
    // The size must follow the rows: one entry too many does not compile, while one too few leaves
    // an empty row on the panel.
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
    static constexpr double SEPARACAO = 4.0;
    static constexpr motor::Vec2 TAMANHO_ROLAGEM{316, 170};
    static constexpr double SEPARACAO_LISTA = 3.0;
    static constexpr double LARGURA_LISTA = 300.0;
    static constexpr double LARGURA_TECLA = 110.0;
    // A row needs at least 110 + 8 + 190 = 308 px, which still fits the 316 px wide scroll area.
    static constexpr double LARGURA_ACAO = 190.0;
    static constexpr double SEPARACAO_COLUNAS = 8.0;
    static constexpr int FONTE_TITULO = 11;
    static constexpr int FONTE_SECAO = 9;
    static constexpr int FONTE_LINHA = 8;

    ComoJogar();

    void _ready() override;
    // "Fechar": resumes the game and removes the overlay. Nothing is saved.
    void _fechar();

    motor::Button* fechar() const { return _fechar_botao.get(); }
    motor::ScrollContainer* rolagem() const { return _rolagem.get(); }
    motor::VBoxContainer* lista() const { return _lista.get(); }

private:
    // Defined in the .cpp, so it can only be instantiated there, where the constructor calls it.
    template <size_t N>
    void _adicionar_secao(const char* nome, const std::array<Linha, N>& linhas);

    motor::Handle<motor::ScrollContainer> _rolagem;
    motor::Handle<motor::VBoxContainer> _lista;
    motor::Handle<motor::Button> _fechar_botao;
};
