/*
 * Lays out the story text, a tick box and a button in the constructor, then freezes the tree once
 * the overlay has entered it. The button's signal leads to _comecar, which undoes the pause and
 * queues the overlay for deletion. The tree owns the widgets; the class keeps only handles to
 * them.
 */
#include "scripts/modal_historia.hpp"

#include <memory>

#include "motor/core/scene_tree.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/check_box.hpp"
#include "motor/ui/h_box_container.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/v_box_container.hpp"
#include "scripts/jogo.hpp"

ModalHistoria::ModalHistoria()
    : CamadaModal("ModalHistoria", CAMADA, static_cast<float>(ALFA_VEU), {LARGURA_JANELA, ALTURA_JANELA}, SEPARACAO) {
    auto* r = rolagem_vertical(TAMANHO_ROLAGEM);
    _rolagem = r->handle<motor::ScrollContainer>();

    auto texto = std::make_unique<motor::Label>(TEXTO);
    texto->set_name("Texto");
    texto->autowrap = true;
    // The text is 260 wide in a scroll area of 276, which leaves 16 beside it.
    texto->custom_minimum_size = {LARGURA_TEXTO, 0};
    texto->size_flags_horizontal = motor::Control::SIZE_EXPAND_FILL;
    texto->font_size = TAMANHO_FONTE;
    texto->font_color = motor::Palette::TEXT;
    _texto = r->add_child(std::move(texto))->handle<motor::Label>();

    auto linha = std::make_unique<motor::HBoxContainer>();
    linha->set_name("Linha");
    linha->separation = SEPARACAO_LINHA;
    auto* l = caixa()->add_child(std::move(linha));

    auto caixa_marcar = std::make_unique<motor::CheckBox>("Não mostrar mais");
    caixa_marcar->set_name("NaoMostrarMais");
    caixa_marcar->font_size = TAMANHO_FONTE;
    _nao_mostrar = l->add_child(std::move(caixa_marcar))->handle<motor::CheckBox>();

    auto botao = std::make_unique<motor::Button>("Começar");
    botao->set_name("Comecar");
    botao->font_size = TAMANHO_FONTE;
    auto* b = l->add_child(std::move(botao));
    _comecar_botao = b->handle<motor::Button>();
    b->pressed.connect(this, [this] { _comecar(); });
}

void ModalHistoria::_ready() {
    tree()->paused = true;
    if (motor::Button* b = _comecar_botao.get()) b->grab_focus();
}

void ModalHistoria::_comecar() {
    // A further press while deletion is pending stops here, so the choice is saved and the tree
    // resumed only once.
    if (is_queued_for_deletion()) return;
    motor::CheckBox* marcar = _nao_mostrar.get();
    if (marcar && marcar->button_pressed) {
        // Without a Jogo instance the choice is not saved, but the overlay still closes.
        if (Jogo* jogo = Jogo::instancia()) {
            // Set before salvar() so that the save can include it.
            jogo->historia_vista = true;
            jogo->salvar();
        }
    }
    tree()->paused = false;
    queue_free();
}
