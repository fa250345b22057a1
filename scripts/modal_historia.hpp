#pragma once
// ModalHistoria: the opening story, a modal overlay over the world map. It
// pauses the game while it shows and ends only through "Começar"; with
// "Não mostrar mais" ticked it never shows again (until "Novo jogador").
#include "motor/core/handle.hpp"
#include "scripts/camada_modal.hpp"

namespace motor {
class Button;
class CheckBox;
class Label;
class ScrollContainer;
}  // namespace motor

class ModalHistoria : public CamadaModal {
public:
    static constexpr const char* TEXTO =
        "Sob Ferventina dorme um vulcão. Treze vulcõezinhos, os Selos, o mantêm em sono profundo há séculos.\n"
        "\n"
        "Graças a eles, as fontes da cidade sempre correram mornas, doces e cheias de vida.\n"
        "\n"
        "Mas o Barão Crisólito chegou atrás de minério e cavou até o coração do vulcão, sob o Morro do Ferro.\n"
        "\n"
        "Desde então as fontes se calaram, e a terra começou a tremer.\n"
        "\n"
        "Só Vezo, neta da última aguadeira, sabe onde estão os Selos. Encha a garrafa e vá!";

    static constexpr int CAMADA = 50;
    static constexpr double ALFA_VEU = 0.5;
    static constexpr double LARGURA_JANELA = 300.0;
    static constexpr double ALTURA_JANELA = 210.0;
    static constexpr double SEPARACAO = 4.0;
    static constexpr motor::Vec2 TAMANHO_ROLAGEM{276, 60};
    static constexpr double LARGURA_TEXTO = 260.0;
    static constexpr double SEPARACAO_LINHA = 10.0;
    static constexpr int TAMANHO_FONTE = 8;

    ModalHistoria();

    void _ready() override;
    // "Começar": saves historia_vista when "Não mostrar mais" is ticked,
    // resumes the game and removes the overlay.
    void _comecar();

    motor::CheckBox* nao_mostrar_mais() const { return _nao_mostrar.get(); }
    motor::Button* comecar() const { return _comecar_botao.get(); }
    motor::Label* texto() const { return _texto.get(); }
    motor::ScrollContainer* rolagem() const { return _rolagem.get(); }

private:
    motor::Handle<motor::ScrollContainer> _rolagem;
    motor::Handle<motor::Label> _texto;
    motor::Handle<motor::CheckBox> _nao_mostrar;
    motor::Handle<motor::Button> _comecar_botao;
};
