#include "scripts/mapa_mundo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "motor/core/scene_tree.hpp"
#include "motor/core/tween.hpp"
#include "motor/render/texture.hpp"
#include "scripts/como_jogar.hpp"
#include "scripts/jogo.hpp"
#include "scripts/modal_historia.hpp"
#include "scripts/verificador_versao.hpp"
#include "scripts/vista_mapa.hpp"

namespace {

bool contem(const std::vector<std::string>& lista, std::string_view id) {
    return std::find(lista.begin(), lista.end(), id) != lista.end();
}

}  // namespace

const std::array<MapaMundo::Mundo, MapaMundo::TOTAL_PONTOS> MapaMundo::MUNDOS{{
    {"Praça das Águas",
     {{"1-1", "O Coreto Mudo"},
      {"1-2", "Feira de Domingo"},
      {"1-3", "193 Boxes"},
      {"1-4", "Bitola Estreita"},
      {"1-5", "Chefe: Vapreirão Bufante"}}},
    {"O Parque e o Palácio", {{"2-1", "Parque Lumiraldo"}, {"2-2", "Chefe: O Croupier"}}},
    {"Represa e Asas", {{"3-1", ""}, {"3-2", "Chefe: O Jaú do Fundo"}}},
    {"As Quedas", {{"4-1", ""}, {"4-2", "Chefe: Dínamo"}}},
    {"Recanto dos Amores", {{"5-1", ""}}},
    {"Serra de São Domingos", {{"6-1", ""}, {"6-2", "Chefe: Rei dos Urubus"}}},
    {"A Linha de Ferro", {{"7-1", ""}, {"7-2", "Chefe: Locomotiva 13"}}},
    {"Morro do Ferro", {{"8-1", ""}, {"8-2", "Chefe: Barão Crisólito"}}},
    {"Mundo Estrela", {}},
}};

std::string MapaMundo::caminho_da_fase(std::string_view id) {
    std::string nome(id);
    std::replace(nome.begin(), nome.end(), '-', '_');
    return "cenas/fases/fase_" + nome;
}

double MapaMundo::escala_para(motor::Vec2 tamanho_vista) {
    return std::max(tamanho_vista.x / RECORTE.size.x, tamanho_vista.y / RECORTE.size.y);
}

motor::Vec2 MapaMundo::rolagem_para(motor::Vec2 vezo_pos, double escala, motor::Vec2 tamanho_vista) {
    motor::Vec2 alvo = (vezo_pos - RECORTE.position) * escala;
    motor::Vec2 vista = RECORTE.size * escala;
    double x = std::clamp(alvo.x - tamanho_vista.x / 2.0, 0.0, std::max(0.0, vista.x - tamanho_vista.x));
    double y = std::clamp(alvo.y - tamanho_vista.y / 2.0, 0.0, std::max(0.0, vista.y - tamanho_vista.y));
    return {std::trunc(x), std::trunc(y)};
}

motor::Image MapaMundo::_gerar_pedra(motor::Color base, motor::Color luz) {
    motor::Image img(TAMANHO_ICONE, TAMANHO_ICONE);
    motor::Color contorno = motor::Color::html(CONTORNO);
    for (int y = 0; y < TAMANHO_ICONE; ++y)
        for (int x = 0; x < TAMANHO_ICONE; ++x) {
            bool canto_x = x <= 1 || x >= 14;
            bool canto_y = y <= 1 || y >= 14;
            if (canto_x && canto_y) continue;  // the cut corners stay clear
            if (x == 0 || x == 15 || y == 0 || y == 15)
                img.set_pixel(x, y, contorno);
            else if (y >= 3 && y <= 5 && x >= 3 && x <= 12)
                img.set_pixel(x, y, luz);
            else
                img.set_pixel(x, y, base);
        }
    return img;
}

motor::Image MapaMundo::_gerar_estrela() {
    motor::Image img(TAMANHO_ICONE, TAMANHO_ICONE);
    for (int y = 0; y < TAMANHO_ICONE; ++y)
        for (int x = 0; x < TAMANHO_ICONE; ++x) {
            int d = std::abs(x - 7) + std::abs(y - 7);
            if (d > 7) continue;
            const char* cor = d >= 6 ? CONTORNO : (d <= 2 ? "#fbf7f1" : "#f2d959");
            img.set_pixel(x, y, motor::Color::html(cor));
        }
    return img;
}

std::shared_ptr<motor::Texture> MapaMundo::_icone(int i) const {
    if (i == PONTO_ESTRELA) return _estrela;
    return _concluido(i) ? _pedra_feita : _pedra_aberta;
}

bool MapaMundo::_concluido(int mundo) const {
    if (mundo < 0 || mundo >= TOTAL_PONTOS || MUNDOS[mundo].fases.empty()) return false;
    Jogo* jogo = Jogo::instancia();
    if (!jogo) return false;
    for (const FaseDoMundo& f : MUNDOS[mundo].fases)
        if (!contem(jogo->fases_concluidas, f.id)) return false;
    return true;
}

int MapaMundo::_primeiro_nao_feito() const {
    for (int m = 0; m < PONTO_ESTRELA; ++m)
        if (!_concluido(m)) return m;
    return PONTO_ESTRELA;
}

int MapaMundo::_primeira_fase_aberta(int mundo) const {
    if (mundo < 0 || mundo >= TOTAL_PONTOS) return 0;
    Jogo* jogo = Jogo::instancia();
    const auto& fases = MUNDOS[mundo].fases;
    for (size_t i = 0; i < fases.size(); ++i)
        if (!jogo || !contem(jogo->fases_concluidas, fases[i].id)) return static_cast<int>(i);
    return 0;
}

std::string MapaMundo::texto_mundo() const {
    if (_indice == PONTO_ESTRELA) return std::string(MUNDOS[_indice].nome);
    return "Mundo " + std::to_string(_indice + 1) + " - " + std::string(MUNDOS[_indice].nome);
}

std::string MapaMundo::texto_fase() const {
    Jogo* jogo = Jogo::instancia();
    if (_indice == PONTO_ESTRELA) {
        if (jogo && jogo->estrela_desbloqueada()) return "Aberto - Espaço entra";
        return "Bloqueado - cristais " + std::to_string(jogo ? jogo->total_cristais() : 0) + " / " +
               std::to_string(Jogo::CRISTAIS_DA_CAMPANHA);
    }
    const FaseDoMundo& f = MUNDOS[_indice].fases[_fase];
    std::string t = "Fase " + std::string(f.id);
    if (!f.titulo.empty()) t += ": " + std::string(f.titulo);
    if (jogo && contem(jogo->fases_concluidas, f.id)) t += "  (concluída)";
    return t + "   [↑/↓ troca de fase, Espaço entra]";
}

void MapaMundo::_ready() {
    _pedra_aberta = motor::Texture::from_image(_gerar_pedra(motor::Color::html("#c9a060"), motor::Color::html("#f2d959")));
    _pedra_feita = motor::Texture::from_image(_gerar_pedra(motor::Color::html("#5f9e5a"), motor::Color::html("#9fd27a")));
    _estrela = motor::Texture::from_image(_gerar_estrela());
    _vista = add_child(std::make_unique<VistaMapa>(this))->handle<VistaMapa>();
    _atualizar_escala();
    _indice = _primeiro_nao_feito();
    _fase = _primeira_fase_aberta(_indice);
    _vezo_pos = PONTOS[_indice];
    _atualizar_painel();
    _atualizar_rolagem();

    add_child(std::make_unique<VerificadorVersao>());
    Jogo* jogo = Jogo::instancia();
    if (jogo && !jogo->historia_vista) add_child(std::make_unique<ModalHistoria>());
}

void MapaMundo::_process(double) { _atualizar_rolagem(); }

void MapaMundo::_atualizar_escala() { _escala = escala_para(_tamanho_vista); }

void MapaMundo::_atualizar_rolagem() {
    if (VistaMapa* v = _vista.get()) v->position = -rolagem_para(_vezo_pos, _escala, _tamanho_vista);
}

void MapaMundo::_unhandled_input(const motor::InputEvent& event) {
    if (event.is_mouse_press(1)) {
        _clique(event, event.position + rolagem_para(_vezo_pos, _escala, _tamanho_vista));
        return;
    }
    if (!event.pressed || event.echo || _andando) return;
    if (event.is_action_pressed("mover_direita")) {
        _andar(_indice + 1);
    } else if (event.is_action_pressed("mover_esquerda")) {
        _andar(_indice - 1);
    } else if (event.is_action_pressed("ui_down")) {
        _trocar_fase(+1);
    } else if (event.is_action_pressed("ui_up")) {
        _trocar_fase(-1);
    } else if (event.is_action_pressed("pular")) {
        _entrar();
    }
}

void MapaMundo::_andar(int i, bool entrar_no_fim) {
    if (_andando || i < 0 || i >= TOTAL_PONTOS) return;
    _andando = true;
    _entrar_ao_chegar = entrar_no_fim;
    int passos = std::abs(i - _indice);
    double duracao = TEMPO_PASSO * std::max(passos, 1);
    create_tween()
        ->tween_vec2([this](motor::Vec2 p) { _vezo_pos = p; }, _vezo_pos, PONTOS[i], duracao)
        .on_finished([this, i] { _ao_chegar(i); });
}

void MapaMundo::_ao_chegar(int i) {
    _indice = i;
    _vezo_pos = PONTOS[i];
    _fase = _primeira_fase_aberta(i);
    _andando = false;
    _atualizar_painel();
    if (_entrar_ao_chegar) {
        _entrar_ao_chegar = false;
        _entrar();
    }
}

void MapaMundo::_trocar_fase(int passo) {
    int n = static_cast<int>(MUNDOS[_indice].fases.size());
    if (n <= 1) return;
    _fase = ((_fase + passo) % n + n) % n;
    _atualizar_painel();
}

void MapaMundo::_entrar() {
    if (_andando || !tree()) return;
    if (_indice == PONTO_ESTRELA) {
        Jogo* jogo = Jogo::instancia();
        if (jogo && jogo->estrela_desbloqueada()) tree()->change_scene(CENA_ESTRELA);
        return;
    }
    tree()->change_scene(caminho_da_fase(MUNDOS[_indice].fases[_fase].id));
}

void MapaMundo::_clique(const motor::InputEvent& event, motor::Vec2 na_vista) {
    if (!event.is_mouse_press(1)) return;
    motor::Vec2 no_mapa = na_vista / _escala + RECORTE.position;
    for (int i = 0; i < TOTAL_PONTOS; ++i) {
        if (no_mapa.distance_to(PONTOS[i]) > RAIO_CLIQUE) continue;
        if (i == _indice)
            _entrar();
        else
            _andar(i, true);
        return;
    }
}

void MapaMundo::_novo_jogador() {
    if (Jogo* jogo = Jogo::instancia()) jogo->novo_jogador();
    if (tree()) tree()->change_scene(CENA_MAPA);
}

void MapaMundo::_abrir_como_jogar() { add_child(std::make_unique<ComoJogar>()); }

void MapaMundo::_atualizar_painel() {}
