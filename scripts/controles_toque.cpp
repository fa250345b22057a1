/*
 * Input events enter at _unhandled_input and go to tocar, arrastar or soltar_dedo, while drawn
 * buttons report through their pressed and released signals. Both routes end in _pressionar and
 * _soltar, which keep _acoes_ativas in step with the input state of the scene tree. A steam swipe
 * takes a third way: _pulso presses the action and the next _process releases it. perder_foco is
 * the common reset, run on focus loss and on leaving the tree. An index i means the same button in
 * BOTOES, in _botoes and in posicao_do_botao, so the three must keep one order.
 */
#include "scripts/controles_toque.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "motor/core/scene_tree.hpp"
#include "motor/platform/app.hpp"
#include "motor/render/image.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture.hpp"
#include "motor/ui/touch_screen_button.hpp"
#include "scripts/jogo.hpp"

namespace {
// Shared by every instance; while empty, the build or the device decides. _ready reads the answer
// once, so a forced value must be set before the layer enters the tree.
std::optional<bool> g_tela_forcada;
}

ControlesToque::ControlesToque(int camada) : motor::CanvasLayer(camada) { set_name("ControlesToque"); }

bool ControlesToque::tem_tela_de_toque() {
    if (g_tela_forcada) return *g_tela_forcada;
#if defined(__ANDROID__) || defined(VAPREIRA_MOBILE)
    return true;
#else
    return SDL_GetNumTouchDevices() > 0;
#endif
}

void ControlesToque::forcar_tela_de_toque(std::optional<bool> valor) { g_tela_forcada = valor; }

// Buttons 0 to 2 hang from the left edge and 3 to 6 from the right, with heights counted up from
// the bottom. Button 3, 58 wide at w - 84, therefore ends 26 px short of the right edge. An
// unknown index gives the default vector.
motor::Vec2 ControlesToque::posicao_do_botao(int i, motor::Vec2 tela) {
    const double w = tela.x, h = tela.y;
    switch (i) {
        case 0: return {12, h - 150};
        case 1: return {64, h - 150};
        case 2: return {38, h - 200};
        case 3: return {w - 84, h - 176};
        case 4: return {w - 150, h - 150};
        case 5: return {w - 80, h - 250};
        case 6: return {w - 150, h - 226};
        default: return {};
    }
}

namespace {
// Whether (px, py), measured from the centre, lies inside the symbol's shape
// at scale k.
bool dentro_do_simbolo(const std::string& simbolo, double px, double py, double k) {
    // Each arrow is a triangle whose half-width grows 0.6 px per px away from its tip. At k = 1
    // this one has its tip at x = -7 and reaches 7.8 px up and down at its base, x = 6.
    if (simbolo == "esquerda") return px >= -7 * k && px <= 6 * k && std::abs(py) <= (px + 7 * k) * 0.6;
    if (simbolo == "direita") return px >= -6 * k && px <= 7 * k && std::abs(py) <= (7 * k - px) * 0.6;
    if (simbolo == "baixo") return py >= -6 * k && py <= 7 * k && std::abs(px) <= (7 * k - py) * 0.6;
    if (simbolo == "cima") return py >= -7 * k && py <= 6 * k && std::abs(px) <= (py + 7 * k) * 0.6;
    if (simbolo == "vapor") return px * px + py * py <= (5 * k) * (5 * k);
    if (simbolo == "pipoca") return std::abs(px) <= 4.5 * k && std::abs(py) <= 4.5 * k;
    // Two right-pointing triangles side by side. The extra 1 px is not scaled by k and keeps the
    // tips blunt: at k = 1 the left one narrows from 5.2 px at x = -8 to 1 px at x = -1.
    if (simbolo == "correr")
        return (px >= -8 * k && px <= -1 * k && std::abs(py) <= (-1 * k - px) * 0.6 + 1) ||
               (px >= 0 && px <= 7 * k && std::abs(py) <= (7 * k - px) * 0.6 + 1);
    return false;
}
}  // namespace

// Paints in layers, later ones winning: transparent, then disc or ring, then symbol. For d = 46
// the centre is 23 and the radius 22, so distances from 21 to 22 are ring and smaller ones are
// background.
motor::Color ControlesToque::cor_do_botao(int d, const std::string& simbolo, bool pressionado, int x, int y) {
    const double c = d / 2.0;
    const double r = c - 1.0;
    const motor::Color fundo = pressionado ? motor::Color(0.95f, 0.85f, 0.35f, 0.55f)
                                           : motor::Color(0.1f, 0.07f, 0.14f, 0.35f);
    const motor::Color anel(0.95f, 0.85f, 0.35f, 0.6f);
    const motor::Color traco = pressionado ? motor::Color(0.1f, 0.07f, 0.14f, 0.9f)
                                           : motor::Color(1.0f, 1.0f, 1.0f, 0.85f);
    motor::Color cor(0, 0, 0, 0);
    const double dist = std::hypot(x + 0.5 - c, y + 0.5 - c);
    if (dist <= r) cor = dist >= r - 1.0 ? anel : fundo;
    // The symbol shapes are measured for a 40 px disc; d = 46 gives a scale of 1.15.
    if (dentro_do_simbolo(simbolo, x - c, y - c, d / 40.0)) cor = traco;
    return cor;
}

motor::Image ControlesToque::imagem_do_botao(int d, const std::string& simbolo, bool pressionado) {
    motor::Image img(d, d);
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) img.set_pixel(x, y, cor_do_botao(d, simbolo, pressionado, x, y));
    return img;
}

void ControlesToque::_ready() {
    if (tem_tela_de_toque()) _criar_botoes();
}

// Both looks are drawn here once, so a press only swaps the texture. Entries are appended in
// BOTOES order, which is what lets the signal handlers use i for both arrays.
void ControlesToque::_criar_botoes() {
    constexpr int N = static_cast<int>(std::size(BOTOES));
    for (int i = 0; i < N; ++i) {
        const Botao& b = BOTOES[i];
        _Botao novo;
        novo.normal = motor::Texture::from_image(imagem_do_botao(b.diametro, b.simbolo, false));
        novo.acesa = motor::Texture::from_image(imagem_do_botao(b.diametro, b.simbolo, true));
        auto botao = std::make_unique<motor::TouchScreenButton>();
        botao->set_name(std::string("Botao_") + b.simbolo);
        botao->custom_minimum_size = {double(b.diametro), double(b.diametro)};
        botao->set_size(botao->custom_minimum_size);
        auto figura = std::make_unique<motor::Sprite>("Figura");
        figura->centered = false;
        figura->texture = novo.normal;
        novo.figura = botao->add_child(std::move(figura));
        // i is captured by value because the signal fires long after the loop variable is gone.
        botao->pressed.connect(this, [this, i] { _ao_apertar_botao(i); });
        botao->released.connect(this, [this, i] { _ao_soltar_botao(i); });
        novo.botao = add_child(std::move(botao));
        _botoes.push_back(novo);
    }
    _colocar_botoes();
}

void ControlesToque::_colocar_botoes() {
    // The logical screen keeps its size whatever the window does, so the
    // buttons are placed once.
    for (size_t i = 0; i < _botoes.size(); ++i)
        if (auto* b = _botoes[i].botao.get()) b->position = posicao_do_botao(int(i), _tela());
}

// Finds the run button by its action, so reordering BOTOES does not break the toggle. The -1
// result matches no button and _mostrar_botao ignores it.
int ControlesToque::_indice_da_corrida() const {
    for (int i = 0; i < static_cast<int>(std::size(BOTOES)); ++i)
        if (std::string(BOTOES[i].acao) == "correr") return i;
    return -1;
}

void ControlesToque::_ao_apertar_botao(int i) {
    if (i == _indice_da_corrida())
        alternar_corrida();
    else
        _pressionar(BOTOES[i].acao);
    _mostrar_botao(i);
}

// The run button's release must not reach _soltar, or running would stop as soon as the finger
// lifts.
void ControlesToque::_ao_soltar_botao(int i) {
    if (i != _indice_da_corrida()) _soltar(BOTOES[i].acao);
    _mostrar_botao(i);
}

void ControlesToque::_mostrar_botao(int i) {
    // Also covers a device without drawn buttons, where _botoes is empty but alternar_corrida and
    // perder_foco still work.
    if (i < 0 || i >= int(_botoes.size())) return;
    _Botao& b = _botoes[size_t(i)];
    auto* botao = b.botao.get();
    auto* figura = b.figura.get();
    if (!botao || !figura) return;
    // The run button stays lit while running is on.
    const bool acesa = botao->is_pressed() || (i == _indice_da_corrida() && _corrida);
    figura->texture = acesa ? b.acesa : b.normal;
}

motor::TouchScreenButton* ControlesToque::botao(int i) const {
    return i >= 0 && i < int(_botoes.size()) ? _botoes[size_t(i)].botao.get() : nullptr;
}

std::shared_ptr<motor::Texture> ControlesToque::imagem_mostrada(int i) const {
    if (i < 0 || i >= int(_botoes.size())) return nullptr;
    auto* f = _botoes[size_t(i)].figura.get();
    return f ? f->texture : nullptr;
}

std::shared_ptr<motor::Texture> ControlesToque::imagem(int i, bool acesa) const {
    if (i < 0 || i >= int(_botoes.size())) return nullptr;
    return acesa ? _botoes[size_t(i)].acesa : _botoes[size_t(i)].normal;
}

motor::Vec2 ControlesToque::_tela() const {
    return {double(motor::App::LOGICAL_W), double(motor::App::LOGICAL_H)};
}

bool ControlesToque::_segurando(const std::string& acao) const {
    return std::find(_acoes_ativas.begin(), _acoes_ativas.end(), acao) != _acoes_ativas.end();
}

// A held action is not pressed again, so the list has no duplicates and arrastar may call this on
// every drag event. Without a tree nothing is recorded, since nothing could be pressed.
void ControlesToque::_pressionar(const std::string& acao) {
    if (_segurando(acao) || !tree()) return;
    _acoes_ativas.push_back(acao);
    tree()->input().action_press(acao, 1.0);
}

// Releasing an action that is not held does nothing, which lets callers release opposites without
// checking first.
void ControlesToque::_soltar(const std::string& acao) {
    auto it = std::find(_acoes_ativas.begin(), _acoes_ativas.end(), acao);
    if (it == _acoes_ativas.end()) return;
    _acoes_ativas.erase(it);
    if (tree()) tree()->input().action_release(acao);
}

// Pulses stay out of _acoes_ativas, so acoes_ativas() does not list them; the action remains down
// until this layer's next _process.
void ControlesToque::_pulso(const std::string& acao) {
    if (!tree()) return;
    tree()->input().action_press(acao, 1.0);
    _pulsos.push_back(acao);
}

void ControlesToque::_soltar_pulsos() {
    for (const std::string& acao : _pulsos)
        // A drawn button may hold the same action: then it stays down.
        if (!_segurando(acao) && tree()) tree()->input().action_release(acao);
    _pulsos.clear();
}

void ControlesToque::_process(double /*dt*/) { _soltar_pulsos(); }

void ControlesToque::tocar(int dedo, motor::Vec2 pos) {
    Jogo* jogo = Jogo::instancia();
    const bool uma_mao = jogo && jogo->modo_uma_mao;
    const double meio = _tela().x / 2.0;
    // Any spot on the screen jumps in this mode, and further fingers are ignored until the first
    // one lifts. Without a Jogo the two-hand layout applies.
    if (uma_mao) {
        // No stick in one-hand mode: the player walks by herself.
        if (_dedo_acao != -1) return;
        _dedo_acao = dedo;
        _origem_acao = pos;
        _vapor_disparado = false;
        _pressionar("pular");
        return;
    }
    // The half is judged only at touch-down. Later events are matched by finger, so a drag may
    // cross the middle without changing its role.
    if (pos.x < meio && _dedo_direcional == -1) {
        _dedo_direcional = dedo;
        _origem_direcional = pos;
    } else if (pos.x >= meio && _dedo_acao == -1) {
        _dedo_acao = dedo;
        _origem_acao = pos;
        // Rearms the swipe: one touch fires at most one pulse, however far it travels.
        _vapor_disparado = false;
        _pressionar("pular");
    }
}

void ControlesToque::arrastar(int dedo, motor::Vec2 pos) {
    if (dedo == _dedo_direcional) {
        // Measured from where the finger landed, not from the last event. Landing at x = 100, 113
        // walks right, 112 is neutral and 87 walks left.
        motor::Vec2 d = pos - _origem_direcional;
        if (d.x > ZONA_MORTA) {
            _pressionar("mover_direita");
            _soltar("mover_esquerda");
        } else if (d.x < -ZONA_MORTA) {
            _pressionar("mover_esquerda");
            _soltar("mover_direita");
        } else {
            _soltar("mover_esquerda");
            _soltar("mover_direita");
        }
        // Checked apart from the sideways drag, so walking and crouching can be held together.
        if (d.y > ZONA_AGACHAR)
            _pressionar("agachar");
        else
            _soltar("agachar");
    } else if (dedo == _dedo_acao) {
        // y grows downward, so a swipe up is negative: from y = 200 it fires at 159 but not at
        // 160. The jump stays held meanwhile.
        if (!_vapor_disparado && pos.y - _origem_acao.y < -SWIPE_VAPOR) {
            _vapor_disparado = true;
            _pulso("vapor");
        }
    }
}

// The stick finger may hold a direction and the crouch at once, so all three are released. A
// finger with no role changes nothing.
void ControlesToque::soltar_dedo(int dedo) {
    if (dedo == _dedo_direcional) {
        _dedo_direcional = -1;
        _soltar("mover_esquerda");
        _soltar("mover_direita");
        _soltar("agachar");
    } else if (dedo == _dedo_acao) {
        _dedo_acao = -1;
        _soltar("pular");
    }
}

void ControlesToque::alternar_corrida() {
    _corrida = !_corrida;
    if (_corrida)
        _pressionar("correr");
    else
        _soltar("correr");
    _mostrar_botao(_indice_da_corrida());
}

void ControlesToque::perder_foco() {
    // A copy, because _soltar erases from _acoes_ativas while the loop runs.
    std::vector<std::string> todas = _acoes_ativas;
    for (const std::string& acao : todas) _soltar(acao);
    _soltar_pulsos();
    // A finger still on the glass loses its role here; its later drags are ignored until it
    // touches again.
    _dedo_direcional = -1;
    _dedo_acao = -1;
    // Running was released with its action: the lit button would lie.
    _corrida = false;
    // Must follow the reset of _corrida, which _mostrar_botao reads to choose the run button's
    // picture.
    for (size_t i = 0; i < _botoes.size(); ++i) _mostrar_botao(int(i));
}

void ControlesToque::_unhandled_input(const motor::InputEvent& e) {
    using T = motor::InputEvent::Type;
    if (e.type == T::ScreenTouch) {
        if (e.pressed)
            tocar(e.index, e.position);
        else
            soltar_dedo(e.index);
    } else if (e.type == T::ScreenDrag) {
        arrastar(e.index, e.position);
    }
}

void ControlesToque::_notification(int what) {
    if (what == motor::NOTIFICATION_APPLICATION_FOCUS_OUT) perder_foco();
}

void ControlesToque::_exit_tree() {
    // A level that reloads while a finger is down must not leave the new
    // level walking: what this layer held goes with it.
    perder_foco();
}
