#pragma once
// VerificadorVersao: asks the version manifest, each time the world map
// opens, whether a newer version that the player must install exists. Only a
// newer and mandatory version does anything: it pauses the game for good
// under the forced-update dialog ("Baixar atualização" / "Fechar o jogo").
// Every other answer and every failure is ignored without a word.
//
// It keeps working while the game is paused, and its request dies with it:
// an answer that comes after the map was left is never acted on.
#include <string>
#include <string_view>

#include "motor/core/handle.hpp"
#include "motor/core/node.hpp"
#include "motor/platform/http.hpp"
#include "scripts/jogo.hpp"

class CamadaModal;
namespace motor {
class Button;
}

class VerificadorVersao : public motor::Node {
public:
    static constexpr double TEMPO_LIMITE = 10.0;  // seconds
    static constexpr int CAMADA = 100;
    static constexpr double ALFA_VEU = 0.7;
    static constexpr double LARGURA_MIN = 300.0;
    static constexpr double LARGURA_TEXTO = 280.0;
    static constexpr double ESPACO = 8.0;
    static constexpr int FONTE_TITULO = 11;
    static constexpr int FONTE_TEXTO = 8;

    VerificadorVersao();

    // The manifest's address; Jogo::URL_VERSAO unless set before entering.
    // Empty: no request at all.
    std::string url = Jogo::URL_VERSAO;
    // Whether the platform has the "android" feature (picks "url_android").
    bool android = false;

    // a newer than b: dot-separated whole numbers compared part by part, a
    // missing or empty part counting 0.
    static bool _mais_nova(std::string_view a, std::string_view b);
    // The dialog's body text. The manifest's texts are pasted in as they
    // stand, never read as a format.
    static std::string _texto_aviso(const std::string& versao, const std::string& mensagem);

    // What the dialog shows, once it is open.
    bool aviso_aberto() const { return _aviso_aberto; }
    const std::string& endereco_download() const { return _endereco; }
    const std::string& texto_mostrado() const { return _texto; }
    CamadaModal* aviso() const { return _aviso.get(); }
    motor::Button* baixar() const { return _baixar_botao.get(); }
    motor::Button* fechar_o_jogo() const { return _fechar_botao.get(); }

    void _ready() override;
    void _ao_receber(const motor::HttpResponse& resposta);
    void _mostrar_aviso(const std::string& versao, const std::string& endereco, const std::string& mensagem);
    void _baixar();
    void _fechar_o_jogo();

private:
    bool _aviso_aberto = false;
    std::string _endereco;
    std::string _texto;
    motor::Handle<CamadaModal> _aviso;
    motor::Handle<motor::Button> _baixar_botao, _fechar_botao;
};
