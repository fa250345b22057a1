#pragma once
// EstrelaHub: the screen of the star world ("Mundo Estrela"), root of the
// scene cenas/estrela. Thirteen challenge buttons, "Selo 1" to "Selo 13",
// with a mark on those already won, and a status line. Built once when the
// scene opens from what Jogo holds then; it writes nothing and handles no
// input of its own: the way out is a challenge.
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/ui/control.hpp"

namespace motor {
class Button;
class Label;
}  // namespace motor

class EstrelaHub : public motor::Control {
public:
    static constexpr int TOTAL = 13;
    static constexpr int COLUNAS = 3;
    static constexpr double MARGEM = 16.0;
    static constexpr const char* TITULO = "Mundo Estrela - Os Treze Vulcões";
    static constexpr const char* MARCA = "  ✓";
    static constexpr motor::Color FUNDO{0.1f, 0.09f, 0.14f, 1.0f};

    EstrelaHub();

    // "E01" to "E13".
    static std::string id_desafio(int i);
    static std::string caminho_desafio(int i);
    // Texts as Jogo holds now.
    static std::string texto_botao(int i);
    static std::string linha_bloqueio();
    static std::string linha_status();

    void _ready() override;
    void _jogar(int i);

    // What the screen shows (empty buttons while locked).
    std::vector<motor::Button*> botoes() const;
    std::vector<std::string> linhas() const;

private:
    std::vector<motor::Handle<motor::Button>> _botoes;
    std::vector<motor::Handle<motor::Label>> _linhas;
};
