/*
 * Fetches a JSON manifest over HTTP when the node becomes ready and, if it announces a newer
 * version marked as mandatory, pauses the tree and shows a modal notice with a download button and
 * a quit button. Control runs from _ready through the HTTP callback to _ao_receber, which drops
 * out silently at the first check that does not hold, and from there to _mostrar_aviso. The
 * address kept when the notice opens is what the download button later uses. Versions are compared
 * part by part as text, so no number is ever converted and none can overflow.
 */
#include "scripts/verificador_versao.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/web.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/v_box_container.hpp"
#include "scripts/camada_modal.hpp"

namespace {

// Splits at each dot and keeps empty parts: "1.2." gives "1", "2" and "", and an empty text gives
// one empty part. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> partes(std::string_view v) {
    std::vector<std::string_view> out;
    size_t inicio = 0;
    while (true) {
        size_t ponto = v.find('.', inicio);
        if (ponto == std::string_view::npos) {
            out.push_back(v.substr(inicio));
            return out;
        }
        out.push_back(v.substr(inicio, ponto - inicio));
        inicio = ponto + 1;
    }
}

// The whole number of a part, as its decimal digits without leading zeros:
// the leading digits of the part ("2rc" is 2), nothing for 0. Kept as text
// so that a part of any length compares exactly.
std::string_view numero(std::string_view parte) {
    size_t fim = 0;
    while (fim < parte.size() && std::isdigit(static_cast<unsigned char>(parte[fim]))) ++fim;
    parte = parte.substr(0, fim);
    size_t zeros = 0;
    while (zeros < parte.size() && parte[zeros] == '0') ++zeros;
    return parte.substr(zeros);
}

// -1, 0 or 1 as a is smaller, equal or larger than b.
int comparar(std::string_view a, std::string_view b) {
    // Both sides must come from numero: without leading zeros the longer run of digits is the
    // larger number ("10" beats "9"), and at equal length text order is numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A field of another type reads like a missing one, as an empty string, so get never throws on a
// manifest with unexpected types.
std::string texto_de(const nlohmann::json& obj, const char* chave) {
    auto it = obj.find(chave);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

VerificadorVersao::VerificadorVersao() : motor::Node("VerificadorVersao") {
    android = std::strcmp(SDL_GetPlatform(), "Android") == 0;
}

// True only if a is strictly newer; the first differing part decides. "1.10" against "1.9.3" is
// settled at the second part, 10 over 9, and the 3 is never looked at.
bool VerificadorVersao::_mais_nova(std::string_view a, std::string_view b) {
    std::vector<std::string_view> pa = partes(a), pb = partes(b);
    size_t n = std::max(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i) {
        // A part that one side lacks is empty, just what numero returns for 0, so "1.2" and
        // "1.2.0" count as equal.
        std::string_view na = i < pa.size() ? numero(pa[i]) : std::string_view();
        std::string_view nb = i < pb.size() ? numero(pb[i]) : std::string_view();
        int c = comparar(na, nb);
        if (c != 0) return c > 0;
    }
    return false;
}

std::string VerificadorVersao::_texto_aviso(const std::string& versao, const std::string& mensagem) {
    return "Está disponível a versão " + versao + " (você tem a " + std::string(Jogo::VERSAO) + ").\n" + mensagem +
           "\n\nAtualize para continuar jogando.";
}

void VerificadorVersao::_ready() {
    // Set because _mostrar_aviso pauses the tree that this node belongs to.
    process_mode = motor::ProcessMode::Always;
    if (url.empty()) return;
    tree()->server<motor::Http>().get(
        this, url, [this](const motor::HttpResponse& r) { _ao_receber(r); }, TEMPO_LIMITE);
}

void VerificadorVersao::_ao_receber(const motor::HttpResponse& resposta) {
    if (resposta.result != motor::HttpResult::Ok || resposta.status != 200) return;
    // With exceptions off, a malformed body yields a discarded value, which the next line filters
    // out.
    nlohmann::json manifesto = nlohmann::json::parse(resposta.body, nullptr, false);
    if (manifesto.is_discarded() || !manifesto.is_object()) return;
    std::string versao = texto_de(manifesto, "versao");
    if (versao.empty() || !_mais_nova(versao, Jogo::VERSAO)) return;
    // Only a JSON true goes on; a missing field, false, 1 or the string "true" ends here without a
    // notice.
    auto obrigatoria = manifesto.find("obrigatoria");
    if (obrigatoria == manifesto.end() || !obrigatoria->is_boolean() || !obrigatoria->get<bool>()) return;
    std::string endereco = texto_de(manifesto, android ? "url_android" : "url");
    _mostrar_aviso(versao, endereco, texto_de(manifesto, "mensagem"));
}

void VerificadorVersao::_mostrar_aviso(const std::string& versao, const std::string& endereco,
                                       const std::string& mensagem) {
    // A second call changes nothing: the first notice keeps its text and address.
    if (_aviso_aberto) return;
    _aviso_aberto = true;
    _endereco = endereco;
    _texto = _texto_aviso(versao, mensagem);
    tree()->paused = true;

    // The dialog is final: no close control, and its veil keeps every press
    // and the keyboard focus from what lies under it.
    auto camada = std::make_unique<CamadaModal>("AvisoAtualizacao", CAMADA, static_cast<float>(ALFA_VEU),
                                                motor::Vec2(LARGURA_MIN, 0), ESPACO);
    // Borrowed pointer: the layer owns the box, and moving the unique_ptr below does not move the
    // layer itself.
    motor::VBoxContainer* caixa = camada->caixa();

    auto titulo = std::make_unique<motor::Label>("Atualização necessária");
    titulo->set_name("Titulo");
    titulo->font_size = FONTE_TITULO;
    titulo->font_color = motor::Palette::TITLE;
    titulo->horizontal_alignment = motor::HorizontalAlignment::Center;
    caixa->add_child(std::move(titulo));

    auto texto = std::make_unique<motor::Label>(_texto);
    texto->set_name("Texto");
    texto->autowrap = true;
    texto->custom_minimum_size = {LARGURA_TEXTO, 0};
    texto->font_size = FONTE_TEXTO;
    texto->font_color = motor::Palette::TEXT;
    caixa->add_child(std::move(texto));

    auto* baixar = caixa->add_child(std::make_unique<motor::Button>("Baixar atualização"));
    baixar->set_name("Baixar");
    baixar->pressed.connect(this, [this] { _baixar(); });
    _baixar_botao = baixar->handle<motor::Button>();
    auto* fechar = caixa->add_child(std::make_unique<motor::Button>("Fechar o jogo"));
    fechar->set_name("FecharOJogo");
    fechar->pressed.connect(this, [this] { _fechar_o_jogo(); });
    _fechar_botao = fechar->handle<motor::Button>();

    _aviso = add_child(std::move(camada))->handle<CamadaModal>();
    // Comes after add_child, once the finished layer hangs under this node.
    baixar->grab_focus();
}

// Leaves the notice open and the tree paused, so the button can be pressed again.
void VerificadorVersao::_baixar() {
    // open_url hands only https:// and http:// addresses to the system and
    // refuses (and logs) anything else; an empty address does nothing.
    if (!_endereco.empty()) motor::open_url(_endereco);
}

void VerificadorVersao::_fechar_o_jogo() {
    if (tree()) tree()->quit();
}
