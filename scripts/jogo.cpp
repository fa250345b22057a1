#include "scripts/jogo.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <tuple>
#include <unordered_set>

#include "motor/core/log.hpp"
#include "motor/platform/files.hpp"

namespace {

Jogo* g_instancia = nullptr;

using json = nlohmann::json;

// A JSON number as an int: the fraction dropped toward zero after clamping
// into the int range, so 1e300 cannot overflow. Anything else: the default.
int inteiro_de(const json& v, int padrao) {
    if (!v.is_number()) return padrao;
    double d = v.get<double>();
    if (std::isnan(d)) return padrao;
    d = std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(d);
}

int inteiro_limitado(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

bool bool_de(const json& dados, const char* chave, bool padrao) {
    auto it = dados.find(chave);
    return it != dados.end() && it->is_boolean() ? it->get<bool>() : padrao;
}

// The strings of an array (other elements dropped); with no_maximo_uma_vez
// an id that repeats is kept only once.
std::vector<std::string> textos_de(const json& dados, const char* chave, bool no_maximo_uma_vez) {
    std::vector<std::string> out;
    auto it = dados.find(chave);
    if (it == dados.end() || !it->is_array()) return out;
    std::unordered_set<std::string> vistos;
    for (const json& e : *it) {
        if (!e.is_string()) continue;
        const std::string& s = e.get_ref<const std::string&>();
        if (no_maximo_uma_vez && !vistos.insert(s).second) continue;
        out.push_back(s);
    }
    return out;
}

}  // namespace

Jogo::Jogo() : motor::Node("Jogo") {
    g_instancia = this;
    // What killed writes left of the save and of its backup (an earlier
    // version wrote the backup through a temporary file too).
    if (std::string caminho = caminho_save(); !caminho.empty()) {
        motor::remove_stale_temp_files(caminho);
        motor::remove_stale_temp_files(caminho + SUFIXO_ANTERIOR);
    }
    carregar();
}

Jogo::~Jogo() {
    if (g_instancia == this) g_instancia = nullptr;
}

Jogo* Jogo::instancia() { return g_instancia; }

std::string Jogo::caminho_save() {
    std::string pasta = motor::user_data_dir();
    if (pasta.empty()) return {};
    return pasta + CAMINHO_SAVE;
}

void Jogo::definir_checkpoint(motor::Vec2 pos) {
    checkpoint_pos = pos;
    tem_checkpoint = true;
}

void Jogo::limpar_checkpoint() { tem_checkpoint = false; }

void Jogo::somar_gotas(int quanto) {
    long long total = static_cast<long long>(gotas) + quanto;
    if (total >= GOTAS_POR_VIDA) {
        vidas = inteiro_limitado(static_cast<long long>(vidas) + total / GOTAS_POR_VIDA);
        total %= GOTAS_POR_VIDA;
    }
    gotas = inteiro_limitado(total);
    gotas_mudaram.emit(gotas);
}

void Jogo::pegar_cristal(const std::string& fase, int indice) {
    if (indice < 0 || indice >= CRISTAIS_POR_FASE) {
        motor::log_error("Cristal " + std::to_string(indice) + " da fase '" + fase + "' não existe (0 a 4).");
        return;
    }
    cristais[fase][static_cast<size_t>(indice)] = true;  // a new entry starts all false
}

// Both keep the battery in [0, BATERIA_MAX], also when a loaded value lay
// outside it (15.0 drained by 1.0 gives 10.0, not 14.0).
void Jogo::drenar_lanterna(double quanto) { bateria_lanterna = std::clamp(bateria_lanterna - quanto, 0.0, BATERIA_MAX); }

void Jogo::recarregar_lanterna(double quanto) {
    bateria_lanterna = std::clamp(bateria_lanterna + quanto, 0.0, BATERIA_MAX);
}

void Jogo::marcar_fase_concluida(const std::string& id) {
    if (std::find(fases_concluidas.begin(), fases_concluidas.end(), id) == fases_concluidas.end())
        fases_concluidas.push_back(id);
}

void Jogo::marcar_estrela(const std::string& id) {
    if (std::find(estrelas_vencidas.begin(), estrelas_vencidas.end(), id) == estrelas_vencidas.end())
        estrelas_vencidas.push_back(id);
    if (estrelas_vencidas.size() >= static_cast<size_t>(DESAFIOS_ESTRELA)) traje_aguadeira = true;
}

int Jogo::total_cristais() const {
    int n = 0;
    for (const auto& [_, slots] : cristais) n += static_cast<int>(std::count(slots.begin(), slots.end(), true));
    return n;
}

bool Jogo::estrela_desbloqueada() const { return total_cristais() >= CRISTAIS_DA_CAMPANHA; }

std::string Jogo::proxima_fase(const std::string& id) {
    auto it = std::find(ORDEM_FASES.begin(), ORDEM_FASES.end(), id);
    if (it == ORDEM_FASES.end() || it + 1 == ORDEM_FASES.end()) return {};
    return std::string(*(it + 1));
}

void Jogo::novo_jogador() {
    // What the reset changes, put back should the save it replaces not be
    // kept (modo_uma_mao, espelhado and checkpoint_pos keep their values).
    auto progresso = [this] {
        return std::tie(gotas, vidas, selos, cristais, fase_atual, carimbos, fases_concluidas, historia_vista,
                        estrelas_vencidas, traje_aguadeira, bateria_lanterna, tem_checkpoint);
    };
    const auto antes = std::apply([](const auto&... campo) { return std::make_tuple(campo...); }, progresso());
    gotas = 0;
    vidas = VIDAS_INICIAIS;
    selos.clear();
    cristais = {};
    fase_atual = FASE_INICIAL;
    carimbos.clear();
    fases_concluidas.clear();
    historia_vista = false;
    estrelas_vencidas.clear();
    traje_aguadeira = false;
    bateria_lanterna = BATERIA_MAX;
    limpar_checkpoint();
    if (std::string caminho = caminho_save(); !caminho.empty() && !_guardar_anterior(caminho)) {
        progresso() = antes;
        return;
    }
    salvar();
    gotas_mudaram.emit(gotas);
}

nlohmann::ordered_json Jogo::para_json() const {
    // The record's ids are unique already: each entry is appended, without
    // the ordered object's search for an equal key (a linear one per key,
    // which made saving quadratic in the number of entries).
    nlohmann::ordered_json cristais_json = nlohmann::ordered_json::object();
    auto& entradas = cristais_json.get_ref<nlohmann::ordered_json::object_t&>();
    entradas.reserve(cristais.size());
    for (const auto& [fase, slots] : cristais) entradas.emplace_back(fase, slots);
    nlohmann::ordered_json d;
    d["versao"] = VERSAO_SAVE;
    d["modo_uma_mao"] = modo_uma_mao;
    d["gotas"] = gotas;
    d["vidas"] = vidas;
    d["selos"] = selos;
    d["cristais"] = cristais_json;
    d["fase_atual"] = fase_atual;
    d["carimbos"] = carimbos;
    d["fases_concluidas"] = fases_concluidas;
    d["historia_vista"] = historia_vista;
    d["estrelas_vencidas"] = estrelas_vencidas;
    d["traje_aguadeira"] = traje_aguadeira;
    d["bateria_lanterna"] = bateria_lanterna;
    return d;
}

void Jogo::salvar() {
    std::string caminho = caminho_save();
    if (_save_ilegivel) {
        motor::log_warn("Não foi possível gravar o save. O save '" + caminho +
                        "' não pôde ser lido ao carregar e não é substituído.");
        return;
    }
    std::string texto;
    if (!_texto_save(texto)) {
        motor::log_warn("Não foi possível gravar o save. O progresso escrito passa de " +
                        std::to_string(TAMANHO_MAXIMO_SAVE) + " bytes, mais do que o jogo lê; o save fica como está.");
        return;
    }
    if (caminho.empty() || !motor::write_text_file_atomic(caminho, texto))
        motor::log_warn("Não foi possível gravar o save.");
}

void Jogo::carregar() {
    _save_ilegivel = false;
    std::string caminho = caminho_save();
    if (caminho.empty()) return;
    std::string texto;
    switch (motor::read_file_capped(caminho, texto, TAMANHO_MAXIMO_SAVE)) {
    case motor::ReadStatus::ok:
        break;
    case motor::ReadStatus::missing:
        return;
    case motor::ReadStatus::not_regular:
        _guardar_corrompido(caminho, "não é um arquivo comum");
        return;
    case motor::ReadStatus::too_large:
        _guardar_corrompido(caminho, "passa de " + std::to_string(TAMANHO_MAXIMO_SAVE) + " bytes");
        return;
    case motor::ReadStatus::failed:
        // Nothing says the file is bad: it stays as it is, and no save of
        // this run replaces it.
        _save_ilegivel = true;
        motor::log_warn("O save '" + caminho + "' não pôde ser lido; o jogo começa do início e não grava por cima dele.");
        return;
    }
    json dados = json::parse(texto, nullptr, /*allow_exceptions=*/false);
    if (!dados.is_object()) {  // no JSON (a discarded value), or an array, number, string
        _guardar_corrompido(caminho, "não é um save válido");
        return;
    }
    _aplicar(dados);
}

void Jogo::_aplicar(const json& dados) {
    static const json nada;
    auto valor = [&](const char* chave) -> const json& {
        auto it = dados.find(chave);
        return it == dados.end() ? nada : *it;
    };

    modo_uma_mao = bool_de(dados, "modo_uma_mao", false);
    gotas = inteiro_de(valor("gotas"), 0);
    vidas = inteiro_de(valor("vidas"), VIDAS_INICIAIS);
    const json& fase = valor("fase_atual");
    fase_atual = fase.is_string() ? fase.get<std::string>() : FASE_INICIAL;

    // Every entry becomes exactly five slots, so pegar_cristal stays in range.
    cristais = {};
    if (const json& c = valor("cristais"); c.is_object()) {
        for (const auto& [id, lista] : c.items()) {
            if (!lista.is_array()) continue;
            Cristais slots{};
            for (size_t i = 0; i < slots.size() && i < lista.size(); ++i)
                slots[i] = lista[i].is_boolean() && lista[i].get<bool>();
            cristais[id] = slots;
        }
    }

    selos.clear();
    if (const json& s = valor("selos"); s.is_array())
        for (const json& e : s)
            if (e.is_number()) selos.push_back(inteiro_de(e, 0));

    carimbos = textos_de(dados, "carimbos", false);
    fases_concluidas = textos_de(dados, "fases_concluidas", true);
    historia_vista = bool_de(dados, "historia_vista", false);
    estrelas_vencidas = textos_de(dados, "estrelas_vencidas", true);
    traje_aguadeira = bool_de(dados, "traje_aguadeira", false);
    // Taken as read (the lantern operations clamp it); only a number that is
    // no real value falls back to the default.
    const json& b = valor("bateria_lanterna");
    bateria_lanterna = b.is_number() && std::isfinite(b.get<double>()) ? b.get<double>() : BATERIA_MAX;
}

// One tab per level; compact only when the indented text would pass the cap
// of the loader (a long list of stamps or crystal entries), so the game never
// writes a save it would refuse to read. The compact text comes first: when
// even it passes the cap, there is nothing to indent.
bool Jogo::_texto_save(std::string& texto) const {
    nlohmann::ordered_json dados = para_json();
    std::string compacto = dados.dump() + "\n";
    if (compacto.size() > TAMANHO_MAXIMO_SAVE) return false;
    texto = dados.dump(1, '\t') + "\n";
    if (texto.size() > TAMANHO_MAXIMO_SAVE) texto = std::move(compacto);
    return true;
}

// The damaged save is moved out of the way (never overwritten by the next
// save); an earlier kept-aside file is not replaced either. A link is moved
// as the link, never followed.
void Jogo::_guardar_corrompido(const std::string& caminho, const std::string& motivo) {
    std::string destino = caminho + SUFIXO_CORROMPIDO;
    for (int n = 2; motor::file_exists(destino); ++n) destino = caminho + SUFIXO_CORROMPIDO + "." + std::to_string(n);
    if (motor::rename_file(caminho, destino))
        motor::log_warn("O save " + motivo + " e foi guardado como '" + destino + "'; o jogo começa do início.");
    else
        motor::log_warn("O save '" + caminho + "' " + motivo + " e não pôde ser posto de lado.");
}

// The save about to be replaced is renamed to the backup's name (one
// generation: the backup before it goes), which needs no room on the disk;
// a link is moved as the link, never followed. A save that holds nothing but
// a new player's progress (the button pressed twice) stays, so the real one
// kept before is not pushed out. False, with the reason in the log, when the
// save is there and cannot be kept: then nothing may replace it.
bool Jogo::_guardar_anterior(const std::string& caminho) {
    std::string antigo;
    switch (motor::read_file_capped(caminho, antigo, TAMANHO_MAXIMO_SAVE)) {
    case motor::ReadStatus::missing:
        return true;
    case motor::ReadStatus::ok:
        if (std::string novo; _texto_save(novo) && antigo == novo) return true;
        break;
    default:  // kept as it is, whatever it holds
        break;
    }
    const std::string destino = caminho + SUFIXO_ANTERIOR;
    if (motor::rename_file(caminho, destino)) {
        _save_ilegivel = false;  // a save that could not be read is now the backup, whole
        return true;
    }
    const int erro = errno;
    motor::log_warn("O save não pôde ser guardado como '" + destino + "' (" + std::strerror(erro) +
                    "); o progresso não foi apagado.");
    return false;
}

void Jogo::_notification(int what) {
    if (what == motor::NOTIFICATION_WM_CLOSE_REQUEST || what == motor::NOTIFICATION_APPLICATION_PAUSED) salvar();
}
