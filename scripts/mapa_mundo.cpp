/*
 * Lets the player move a marker between the world points, pick a level and change to its scene.
 * _indice and _fase hold the selection; keys, touch arrows and map clicks change or enter it
 * through _andar, _trocar_fase and _entrar. A walk tweens _vezo_pos while _andando blocks further
 * walks and entering, and _ao_chegar then commits the new selection. _process scrolls the view
 * after _vezo_pos, and finished levels and crystals are read from Jogo.
 */
#include "scripts/mapa_mundo.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "motor/core/scene_tree.hpp"
#include "motor/core/tween.hpp"
#include "motor/render/texture.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/palette.hpp"
#include "motor/ui/scroll_container.hpp"
#include "motor/ui/style_box_flat.hpp"
#include "motor/ui/v_box_container.hpp"
#include "scripts/como_jogar.hpp"
#include "scripts/jogo.hpp"
#include "scripts/modal_historia.hpp"
#include "scripts/titulo_vapreira.hpp"
#include "scripts/verificador_versao.hpp"
#include "scripts/vista_mapa.hpp"

namespace {

bool contem(const std::vector<std::string>& lista, std::string_view id) {
    return std::find(lista.begin(), lista.end(), id) != lista.end();
}

}  // namespace

// Indexed by the same point number as PONTOS. The ids are matched against Jogo::fases_concluidas
// and turned into scene paths, so they must keep the spelling of Jogo::ORDEM_FASES. An empty title
// shows the id alone. The last entry has no levels: code that indexes fases must handle
// PONTO_ESTRELA first.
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

// Replaces each hyphen: "1-3" gives "cenas/fases/fase_1_3".
std::string MapaMundo::caminho_da_fase(std::string_view id) {
    std::string nome(id);
    std::replace(nome.begin(), nome.end(), '-', '_');
    return "cenas/fases/fase_" + nome;
}

// The larger ratio wins, so the scaled crop covers the view on both axes and the excess is
// scrolled. A 400 x 200 crop in an 800 x 600 view gives max(2, 3) = 3, that is 1200 x 600.
double MapaMundo::escala_para(motor::Vec2 tamanho_vista) {
    return std::max(tamanho_vista.x / RECORTE.size.x, tamanho_vista.y / RECORTE.size.y);
}

// Centres the view on the marker, stopping at the crop's edges. With a crop 400 wide starting at x
// 0, scale 3 and a view 800 wide, the limit is 1200 - 800 = 400: a marker at x 250 gives 750 - 400
// = 350, one at x 350 gives 650 and is held at 400. The inner max keeps the upper bound from
// falling below 0, which std::clamp does not allow.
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
            // The literals 14 and 15 here and below fit a 16-pixel icon, so they must change
            // together with TAMANHO_ICONE. Each cut corner is 2 x 2 pixels.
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
            // Steps across plus steps down from (7, 7), which draws a diamond: 0 to 2 is the
            // bright core, 3 to 5 the body, 6 and 7 the outline. Pixel (7, 0) has d = 7 and is
            // outline; column 15 starts at 8 and stays clear.
            int d = std::abs(x - 7) + std::abs(y - 7);
            if (d > 7) continue;
            const char* cor = d >= 6 ? CONTORNO : (d <= 2 ? "#fbf7f1" : "#f2d959");
            img.set_pixel(x, y, motor::Color::html(cor));
        }
    return img;
}

std::shared_ptr<motor::Texture> MapaMundo::_icone(int i) const {
    // Checked first because the star point has no levels, and _concluido is false for such a point
    // whatever the progress.
    if (i == PONTO_ESTRELA) return _estrela;
    return _concluido(i) ? _pedra_feita : _pedra_aberta;
}

bool MapaMundo::_concluido(int mundo) const {
    // Without the empty test, a world with no levels would pass the loop below and count as done.
    if (mundo < 0 || mundo >= TOTAL_PONTOS || MUNDOS[mundo].fases.empty()) return false;
    Jogo* jogo = Jogo::instancia();
    if (!jogo) return false;
    for (const FaseDoMundo& f : MUNDOS[mundo].fases)
        if (!contem(jogo->fases_concluidas, f.id)) return false;
    return true;
}

// With the first two worlds done this gives 2, the third world; with all of them done, the star
// point.
int MapaMundo::_primeiro_nao_feito() const {
    for (int m = 0; m < PONTO_ESTRELA; ++m)
        if (!_concluido(m)) return m;
    return PONTO_ESTRELA;
}

// The position of the first level not yet finished: with "1-1" and "1-2" done, world 0 gives 2,
// which is "1-3". A finished world, or one with no levels, gives 0, so a replay starts at its
// first level.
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
    // Unchecked indexing: _andar keeps _indice in range, and _trocar_fase and
    // _primeira_fase_aberta keep _fase inside the current world's list.
    const FaseDoMundo& f = MUNDOS[_indice].fases[_fase];
    std::string t = "Fase " + std::string(f.id);
    if (!f.titulo.empty()) t += ": " + std::string(f.titulo);
    if (jogo && contem(jogo->fases_concluidas, f.id)) t += "  (concluída)";
    // _atualizar_painel searches for this separator to find where the hint begins.
    return t + SEPARADOR_DICA + "[↑/↓ troca de fase, Espaço entra]";
}

MapaMundo::MapaMundo() : motor::Control("MapaMundo") {
    set_anchors_full_rect();
    mouse_filter = MouseFilter::Ignore;
}

// The platform name is asked first because SDL may list a touch device only after it has been
// used.
bool MapaMundo::tem_toque() {
    const char* plataforma = SDL_GetPlatform();
    bool movel = std::strcmp(plataforma, "Android") == 0 || std::strcmp(plataforma, "iOS") == 0;
    return movel || SDL_GetNumTouchDevices() > 0;
}

void MapaMundo::_ready() {
    // 1. The point icons and the scrolling map view, at its scale.
    _pedra_aberta = motor::Texture::from_image(_gerar_pedra(motor::Color::html("#c9a060"), motor::Color::html("#f2d959")));
    _pedra_feita = motor::Texture::from_image(_gerar_pedra(motor::Color::html("#5f9e5a"), motor::Color::html("#9fd27a")));
    _estrela = motor::Texture::from_image(_gerar_estrela());
    auto rolagem = std::make_unique<motor::ScrollContainer>();
    rolagem->set_name("Rolagem");
    rolagem->set_anchors_full_rect();
    rolagem->horizontal_scroll_mode = motor::ScrollContainer::ScrollMode::ShowNever;
    rolagem->vertical_scroll_mode = motor::ScrollContainer::ScrollMode::ShowNever;
    auto* r = add_child(std::move(rolagem));
    _rolagem = r->handle<motor::ScrollContainer>();
    _vista = r->add_child(std::make_unique<VistaMapa>(this))->handle<VistaMapa>();
    // Must follow the creation of _vista, whose minimum size it sets, and precede the panel,
    // banner and arrows, which are laid out from _tamanho_vista.
    _atualizar_escala();
    resized.connect(this, [this] {
        _atualizar_escala();
        _posicionar_setas();
    });

    // 2. The world panel; 3. the title banner at the view's top right.
    _montar_painel();
    auto* titulo = add_child(std::make_unique<TituloVapreira>());
    _titulo = titulo->handle<TituloVapreira>();
    motor::Vec2 banner = TituloVapreira::tamanho_banner();
    titulo->position = {_tamanho_vista.x - banner.x - MARGEM_BANNER, MARGEM_BANNER};

    // 4. The touch arrows where there is a touch screen, then the buttons.
    if (setas_de_toque < 0 ? tem_toque() : setas_de_toque > 0) _montar_setas();
    _montar_botoes();

    // 5. The start world and level.
    _indice = _primeiro_nao_feito();
    // Depends on _indice, and both must be set before _atualizar_painel reads them.
    _fase = _primeira_fase_aberta(_indice);
    _vezo_pos = PONTOS[_indice];
    _atualizar_painel();
    _atualizar_rolagem();

    // 6. A version request every time the map opens; 7. the story.
    add_child(std::make_unique<VerificadorVersao>());
    Jogo* jogo = Jogo::instancia();
    // novo_jogador clears historia_vista and the map is then loaded again, so a new player gets
    // the story too.
    if (jogo && !jogo->historia_vista) add_child(std::make_unique<ModalHistoria>());
}

// Runs every frame, so the view follows the tweened marker during a walk and a changed scale after
// a resize.
void MapaMundo::_process(double) { _atualizar_rolagem(); }

void MapaMundo::_atualizar_escala() {
    // A zero size keeps the previous view size; otherwise the scale could become 0, and _clique
    // divides by it.
    if (size().x > 0 && size().y > 0) _tamanho_vista = size();
    _escala = escala_para(_tamanho_vista);
    if (VistaMapa* v = _vista.get()) v->custom_minimum_size = RECORTE.size * _escala;
}

void MapaMundo::_atualizar_rolagem() {
    motor::ScrollContainer* r = _rolagem.get();
    if (!r) return;
    motor::Vec2 rolagem = rolagem_para(_vezo_pos, _escala, _tamanho_vista);
    r->set_scroll_horizontal(rolagem.x);
    r->set_scroll_vertical(rolagem.y);
}

void MapaMundo::_montar_painel() {
    auto caixa = std::make_unique<motor::VBoxContainer>();
    caixa->set_name("Painel");
    caixa->position = POS_PAINEL;
    caixa->separation = 0;
    caixa->mouse_filter = MouseFilter::Ignore;
    // Adds one label to caixa and returns a handle to it. The box owns the label, so the handles
    // are kept for later text changes while ownership goes to the map with the box.
    auto linha = [&](const char* nome, int tamanho, motor::Color cor) {
        auto l = std::make_unique<motor::Label>();
        l->set_name(nome);
        l->font_size = tamanho;
        l->font_color = cor;
        l->outline_size = CONTORNO_PAINEL;
        l->outline_color = motor::Color::html(CONTORNO);
        return caixa->add_child(std::move(l))->handle<motor::Label>();
    };
    _linha_mundo = linha("Mundo", FONTE_MUNDO, motor::Palette::TITLE);
    _linha_fase = linha("Fase", FONTE_FASE, motor::Palette::TEXT);
    // The longest level lines ("1-5" done) would run under the title banner:
    // they wrap before it, the hint going to a second line.
    double largura = _tamanho_vista.x - TituloVapreira::tamanho_banner().x - MARGEM_BANNER - POS_PAINEL.x -
                     MARGEM_BANNER;
    _linha_fase.get()->autowrap = true;
    _linha_fase.get()->custom_minimum_size = {largura, 0};
    add_child(std::move(caixa));
}

void MapaMundo::_atualizar_painel() {
    if (motor::Label* l = _linha_mundo.get()) l->text = texto_mundo();
    if (motor::Label* l = _linha_fase.get()) {
        // A line too long for the room left of the banner breaks before the
        // hint, which goes down whole; words never break apart otherwise.
        std::string t = texto_fase();
        const size_t dica = t.rfind(SEPARADOR_DICA);
        // Measured with the label's own font and size. When too wide, the separator is replaced by
        // a line break, so "Fase 1-5: ..." stays above and the bracketed hint starts the second
        // line.
        if (dica != std::string::npos && l->get_font().string_width(t, l->font_size) > l->custom_minimum_size.x)
            t = t.substr(0, dica) + "\n" + t.substr(dica + std::string(SEPARADOR_DICA).size());
        l->text = t;
    }
}

void MapaMundo::_montar_botoes() {
    // The text doubles as the node's name, and the stored handle is what botao() searches. The
    // returned pointer lets "Jogar" be styled further below.
    auto botao = [&](const char* texto, motor::Vec2 pos, int tamanho, std::function<void()> acao) {
        auto* b = add_child(std::make_unique<motor::Button>(texto));
        b->set_name(texto);
        b->position = pos;
        b->font_size = tamanho;
        b->pressed.connect(this, std::move(acao));
        _botoes.push_back(b->handle<motor::Button>());
        return b;
    };
    botao("Como jogar", POS_COMO_JOGAR, FONTE_BOTAO, [this] { _abrir_como_jogar(); });
    botao("Novo jogador", POS_NOVO_JOGADOR, FONTE_BOTAO, [this] { _novo_jogador(); });
    auto* jogar = botao("Jogar", POS_JOGAR, FONTE_JOGAR, [this] { _entrar(); });
    jogar->custom_minimum_size = TAMANHO_JOGAR;
    jogar->font_color = motor::Palette::TITLE;
    jogar->font_hover_color = motor::Palette::HOVER;
    jogar->font_pressed_color = motor::Palette::HOVER;
    jogar->set_all_styles(motor::StyleBoxFlat::make(motor::Palette::PANEL, motor::Palette::TITLE, 2, 4));
}

void MapaMundo::_montar_setas() {
    struct Seta {
        const char* texto;
        std::function<void()> acao;
    };
    // The order left, right, up, down is the order of lugares in _posicionar_setas. The lambdas
    // capture this, so _indice is read at the press, not when the arrow is made.
    Seta setas[] = {
        {"<", [this] { _andar(_indice - 1); }},
        {">", [this] { _andar(_indice + 1); }},
        {"^", [this] { _trocar_fase(-1); }},
        {"v", [this] { _trocar_fase(+1); }},
    };
    for (Seta& s : setas) {
        auto* b = add_child(std::make_unique<motor::Button>(s.texto));
        b->set_name(std::string("Seta") + s.texto);
        b->font_size = FONTE_SETA;
        b->custom_minimum_size = TAMANHO_SETA;
        // Touch-only: an arrow never keeps the focus, so Space still enters.
        b->focus_mode = FocusMode::None;
        b->pressed.connect(this, std::move(s.acao));
        _setas.push_back(b->handle<motor::Button>());
    }
    _posicionar_setas();
}

void MapaMundo::_posicionar_setas() {
    // Also called on a resize when no arrows were built; then there is nothing to place.
    if (_setas.size() != 4) return;
    double w = _tamanho_vista.x, h = _tamanho_vista.y;
    // A cross measured from the bottom right corner. In a 480 x 270 view: left (370, 208), right
    // (414, 208), up (392, 180), down (392, 236).
    const motor::Vec2 lugares[4] = {{w - 110, h - 62}, {w - 66, h - 62}, {w - 88, h - 90}, {w - 88, h - 34}};
    for (size_t i = 0; i < 4; ++i)
        if (motor::Button* b = _setas[i].get()) b->position = lugares[i];
}

// Matches the whole text, menu buttons before arrows; buttons that no longer exist are skipped,
// and no match gives null.
motor::Button* MapaMundo::botao(const std::string& texto) const {
    for (auto& h : _botoes)
        if (h.get() && h.get()->text == texto) return h.get();
    for (auto& h : _setas)
        if (h.get() && h.get()->text == texto) return h.get();
    return nullptr;
}

void MapaMundo::_unhandled_input(const motor::InputEvent& event) {
    // Echoes are dropped, so a held key counts as one step, and input during a walk is ignored
    // rather than queued.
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

// Walks in a straight line to point i, with time growing by the distance in points: from 1 to 4
// takes 3 * TEMPO_PASSO. _indice changes only on arrival, so the panel names the old world until
// then. Steps past either end are refused, without wrapping.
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
    // Must be cleared before _entrar below, which returns at once while a walk is on.
    _andando = false;
    _atualizar_painel();
    if (_entrar_ao_chegar) {
        _entrar_ao_chegar = false;
        _entrar();
    }
}

void MapaMundo::_trocar_fase(int passo) {
    int n = static_cast<int>(MUNDOS[_indice].fases.size());
    // Covers the star point too, where n is 0 and the modulo below would divide by zero.
    if (n <= 1) return;
    // Wraps both ways; adding n is needed because % keeps the sign in C++. With n = 5, going back
    // from 0 gives -1, then 4, and going on from 4 gives 0.
    _fase = ((_fase + passo) % n + n) % n;
    _atualizar_painel();
}

void MapaMundo::_entrar() {
    if (_andando || !tree()) return;
    if (_indice == PONTO_ESTRELA) {
        Jogo* jogo = Jogo::instancia();
        // A locked star point ignores the request; the panel already shows the crystal count.
        if (jogo && jogo->estrela_desbloqueada()) tree()->change_scene(CENA_ESTRELA);
        return;
    }
    tree()->change_scene(caminho_da_fase(MUNDOS[_indice].fases[_fase].id));
}

void MapaMundo::_clique(const motor::InputEvent& event, motor::Vec2 na_vista) {
    if (!event.is_mouse_press(1)) return;
    // Undoes the view's scale and crop offset: at scale 3 with the crop starting at (20, 10), a
    // click at (300, 150) is map point (120, 60).
    motor::Vec2 no_mapa = na_vista / _escala + RECORTE.position;
    for (int i = 0; i < TOTAL_PONTOS; ++i) {
        if (no_mapa.distance_to(PONTOS[i]) > RAIO_CLIQUE) continue;
        // A click on the current point enters its selected level; on another it walks there and
        // enters the level _ao_chegar selects. The first point in table order within RAIO_CLIQUE
        // takes the click.
        if (i == _indice)
            _entrar();
        else
            _andar(i, true);
        return;
    }
}

void MapaMundo::_novo_jogador() {
    if (Jogo* jogo = Jogo::instancia()) jogo->novo_jogador();
    // Loading the map again makes _ready rebuild selection, icons and panel from Jogo. It also
    // happens when novo_jogador refused the reset, and the map then shows the kept progress.
    if (tree()) tree()->change_scene(CENA_MAPA);
}

void MapaMundo::_abrir_como_jogar() { add_child(std::make_unique<ComoJogar>()); }

