/*
 * Builds a modal panel of key bindings and holds the game paused while it is up. The constructor
 * assembles the whole content: a title, a scrolling list filled from the two tables in the header,
 * and a close button. _ready pauses the tree and focuses the button, whose press leads to _fechar,
 * the counterpart that resumes the game.
 */
#include "scripts/como_jogar.hpp"

#include <memory>
#include <string>

#include "motor/core/scene_tree.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/h_box_container.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/v_box_container.hpp"

namespace {

std::unique_ptr<motor::Label> rotulo(std::string_view texto, int tamanho, motor::Color cor) {
    // The view is copied into a string, so the label does not depend on the caller's text staying
    // alive.
    auto l = std::make_unique<motor::Label>(std::string(texto));
    l->font_size = tamanho;
    l->font_color = cor;
    return l;
}

}  // namespace

ComoJogar::ComoJogar() : CamadaModal("ComoJogar", CAMADA, static_cast<float>(ALFA_VEU), {LARGURA, ALTURA}, SEPARACAO) {
    auto titulo = rotulo("Como jogar", FONTE_TITULO, motor::Palette::TITLE);
    titulo->set_name("Titulo");
    titulo->horizontal_alignment = motor::HorizontalAlignment::Center;
    caixa()->add_child(std::move(titulo));

    auto* r = rolagem_vertical(TAMANHO_ROLAGEM);
    _rolagem = r->handle<motor::ScrollContainer>();

    auto lista = std::make_unique<motor::VBoxContainer>();
    lista->set_name("Lista");
    lista->separation = SEPARACAO_LISTA;
    // Only the width is fixed; the height of 0 lets the rows decide how tall the list gets.
    lista->custom_minimum_size = {LARGURA_LISTA, 0};
    lista->size_flags_horizontal = motor::Control::SIZE_EXPAND_FILL;
    // _lista has to be set before the sections are added, since _adicionar_secao uses it without a
    // null check.
    _lista = r->add_child(std::move(lista))->handle<motor::VBoxContainer>();
    _adicionar_secao("Na fase", LINHAS_JOGO);
    _adicionar_secao("No mapa", LINHAS_MAPA);

    auto botao = std::make_unique<motor::Button>("Fechar");
    botao->set_name("Fechar");
    botao->font_size = FONTE_LINHA;
    auto* b = caixa()->add_child(std::move(botao));
    _fechar_botao = b->handle<motor::Button>();
    b->pressed.connect(this, [this] { _fechar(); });
}

// Appends a heading and then one row per entry, so the order of the calls is the order on screen.
// N is deduced from the table: 8 rows for the level, 4 for the map.
template <size_t N>
void ComoJogar::_adicionar_secao(const char* nome, const std::array<Linha, N>& linhas) {
    motor::VBoxContainer* lista = _lista.get();
    auto cabecalho = rotulo(nome, FONTE_SECAO, motor::Palette::TITLE);
    cabecalho->set_name(nome);
    lista->add_child(std::move(cabecalho));
    for (const Linha& linha : linhas) {
        auto fila = std::make_unique<motor::HBoxContainer>();
        fila->separation = SEPARACAO_COLUNAS;
        auto tecla = rotulo(linha.tecla, FONTE_LINHA, motor::Palette::TEXT);
        tecla->custom_minimum_size = {LARGURA_TECLA, 0};
        auto acao = rotulo(linha.acao, FONTE_LINHA, motor::Palette::SECONDARY);
        acao->custom_minimum_size = {LARGURA_ACAO, 0};
        // Long descriptions wrap inside their column instead of widening the row.
        acao->autowrap = true;
        acao->size_flags_horizontal = motor::Control::SIZE_EXPAND_FILL;
        fila->add_child(std::move(tecla));
        fila->add_child(std::move(acao));
        lista->add_child(std::move(fila));
    }
}

void ComoJogar::_ready() {
    // Done here and not in the constructor, because tree() needs the node to be in the scene.
    tree()->paused = true;
    if (motor::Button* b = _fechar_botao.get()) b->grab_focus();
}

void ComoJogar::_fechar() {
    // The node outlives queue_free() for a moment; a second press in that time must not clear a
    // pause that something else has set since.
    if (is_queued_for_deletion()) return;
    tree()->paused = false;
    queue_free();
}
