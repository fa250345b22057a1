#pragma once
// Jogo: the player's progress for the whole run of the game, and the save
// file vapreira.json in the per-user data folder.
//
// One Jogo lives beside the scenes (an autoload, made before the first
// scene); everything reaches it through Jogo::instancia(). It loads the save
// file when it is made and saves when the window is asked to close or the
// application is sent to the background. Nothing else saves by itself but
// novo_jogador: callers ask for salvar().
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "motor/core/math.hpp"
#include "motor/core/node.hpp"
#include "motor/core/signal.hpp"

class Jogo : public motor::Node {
public:
    // The save file's name inside the per-user data folder (see caminho_save).
    static constexpr const char* CAMINHO_SAVE = "vapreira.json";
    // A save file that cannot be read is kept aside under this suffix.
    static constexpr const char* SUFIXO_CORROMPIDO = ".corrompido";
    // "Novo jogador" keeps the save it replaces under this suffix (one
    // generation), so the progress can be brought back by hand.
    static constexpr const char* SUFIXO_ANTERIOR = ".anterior";
    // A real save is under 1 KiB; a file over this is no save of ours and is
    // kept aside unread, and a progress whose save would pass it is not
    // written (the old save stays).
    static constexpr size_t TAMANHO_MAXIMO_SAVE = 1024 * 1024;
    // The save file's format version ("versao" in the file).
    static constexpr int VERSAO_SAVE = 1;
    static constexpr const char* VERSAO = "0.1.0";
    // The version manifest. Empty switches the version check off.
    // The version manifest (path /versao.json on our host). Empty: no host is
    // published yet, so the version check stays off.
    static constexpr const char* URL_VERSAO = "";
    static constexpr double BATERIA_MAX = 10.0;
    static constexpr int CRISTAIS_POR_FASE = 5;
    static constexpr int CRISTAIS_DA_CAMPANHA = 51;
    static constexpr int DESAFIOS_ESTRELA = 13;
    static constexpr int GOTAS_POR_VIDA = 100;
    static constexpr int VIDAS_INICIAIS = 3;
    static constexpr const char* FASE_INICIAL = "1-1";
    static constexpr std::array<std::string_view, 18> ORDEM_FASES{
        "1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "3-1", "3-2",
        "4-1", "4-2", "5-1", "6-1", "6-2", "7-1", "7-2", "8-1", "8-2"};

    using Cristais = std::array<bool, CRISTAIS_POR_FASE>;

    // Removes the temporary files killed saves left in motor::user_data_dir()
    // (of the save and of its backup; never one that another running copy of
    // the game is writing) and loads the save file at once.
    Jogo();
    ~Jogo() override;

    // The living Jogo, or null when none was made.
    static Jogo* instancia();
    // The save file's full path; empty when there is no data folder.
    static std::string caminho_save();

    // Saved progress (and run-time flags), in this order.
    bool modo_uma_mao = false;
    int gotas = 0;
    int vidas = VIDAS_INICIAIS;
    std::vector<int> selos;
    std::map<std::string, Cristais> cristais;  // level id -> five crystal slots
    std::string fase_atual = FASE_INICIAL;
    std::vector<std::string> carimbos;
    std::vector<std::string> fases_concluidas;
    bool historia_vista = false;
    std::vector<std::string> estrelas_vencidas;
    bool traje_aguadeira = false;
    bool espelhado = false;  // not saved
    double bateria_lanterna = BATERIA_MAX;
    motor::Vec2 checkpoint_pos;  // not saved
    bool tem_checkpoint = false;  // not saved

    // The drop count changed; carries the new `gotas`.
    motor::Signal<int> gotas_mudaram;

    void definir_checkpoint(motor::Vec2 pos);
    void limpar_checkpoint();
    // Every full 100 drops become a life; emits gotas_mudaram once.
    void somar_gotas(int quanto);
    // indice 0 to 4; anything else is refused with an error in the log.
    void pegar_cristal(const std::string& fase, int indice);
    void drenar_lanterna(double quanto);
    void recarregar_lanterna(double quanto);
    void marcar_fase_concluida(const std::string& id);
    void marcar_estrela(const std::string& id);
    int total_cristais() const;
    bool estrela_desbloqueada() const;
    // The level after id in ORDEM_FASES; empty for the last and for ids
    // outside the order.
    static std::string proxima_fase(const std::string& id);
    // Progress back to the start, then saved at once. The save it replaces is
    // first kept as vapreira.json.anterior (renamed, so a full disk cannot
    // stop it); when it cannot be kept, nothing is reset and the log says why.
    void novo_jogador();
    // Writes the save file atomically, tab-indented (compact when the
    // indented text would pass TAMANHO_MAXIMO_SAVE); a failure, or a save
    // that even compact would pass it, logs a warning, keeps the old file and
    // everything in memory.
    void salvar();
    // Reads the save file; anything missing or unusable keeps its default.
    // Content that is no save (not JSON, not an object, not a regular file,
    // over TAMANHO_MAXIMO_SAVE) is moved aside as vapreira.json.corrompido; a
    // file that cannot be opened or read right now stays where it is, and
    // salvar does not replace it for the rest of the run (novo_jogador keeps
    // it as the backup).
    void carregar();

    // The save file's object (the 13 keys).
    nlohmann::ordered_json para_json() const;

    void _notification(int what) override;

private:
    void _aplicar(const nlohmann::json& dados);
    void _guardar_corrompido(const std::string& caminho, const std::string& motivo);
    bool _guardar_anterior(const std::string& caminho);
    // The save file's text; false when even its compact form passes
    // TAMANHO_MAXIMO_SAVE.
    bool _texto_save(std::string& texto) const;

    // The save on disk could not be read by the last carregar.
    bool _save_ilegivel = false;
};
