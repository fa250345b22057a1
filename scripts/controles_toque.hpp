#pragma once
// ControlesToque: the on-screen touch controls of a level. They turn screen
// touches into presses and releases of the named input actions, which the
// player and the level pieces poll; they raise no input events.
//
// Two means work side by side over one shared list of held actions:
// - the gesture layer, always on: the left half of the screen is a stick
//   (drag sideways to walk, down to crouch), the right half jumps while the
//   finger is down and a swipe upward fires one steam pulse;
// - on touch devices only, seven drawn round buttons. They take their own
//   touches, so a tap on a button never starts a gesture finger as well.
//
// The level scenes place this layer (see cenas::adicionar_interface_da_fase).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/render/canvas_layer.hpp"

namespace motor {
class Image;
class Sprite;
class Texture;
class TouchScreenButton;
}  // namespace motor

class ControlesToque : public motor::CanvasLayer {
public:
    // Horizontal drag of the stick finger before it steers.
    static constexpr double ZONA_MORTA = 12.0;
    // Downward drag of the stick finger that crouches.
    static constexpr double ZONA_AGACHAR = 28.0;
    // Upward drag of the action finger that fires a steam pulse.
    static constexpr double SWIPE_VAPOR = 40.0;

    // One drawn button: its action, the symbol drawn on it, its diameter.
    struct Botao {
        const char* acao;
        const char* simbolo;
        int diametro;
    };
    static constexpr Botao BOTOES[] = {
        {"mover_esquerda", "esquerda", 46}, {"mover_direita", "direita", 46}, {"agachar", "baixo", 40},
        {"pular", "cima", 58},              {"vapor", "vapor", 46},           {"correr", "correr", 46},
        {"pipoca", "pipoca", 46},
    };

    explicit ControlesToque(int camada = 1);

    // Whether the device has a touch screen (or the build is for a mobile
    // platform). Tests force the answer with forcar_tela_de_toque.
    static bool tem_tela_de_toque();
    static void forcar_tela_de_toque(std::optional<bool> valor);

    // The top-left corner of button i of BOTOES on a visible screen of size tela.
    static motor::Vec2 posicao_do_botao(int i, motor::Vec2 tela);

    // The colour of pixel (x, y) of a button picture of diameter d with this
    // symbol, pressed or not (transparent outside the disc).
    static motor::Color cor_do_botao(int d, const std::string& simbolo, bool pressionado, int x, int y);
    // The whole d x d picture.
    static motor::Image imagem_do_botao(int d, const std::string& simbolo, bool pressionado);

    // The gesture layer's entry points (the input events arrive through
    // _unhandled_input; tests may call these directly too).
    void tocar(int dedo, motor::Vec2 pos);
    void soltar_dedo(int dedo);
    void arrastar(int dedo, motor::Vec2 pos);
    // The application lost the input focus: every held action is released,
    // both fingers forgotten and the run toggle switched off.
    void perder_foco();
    // The run button was pressed.
    void alternar_corrida();

    // What this layer holds pressed, in the order it pressed it.
    const std::vector<std::string>& acoes_ativas() const { return _acoes_ativas; }
    bool correndo() const { return _corrida; }
    int dedo_direcional() const { return _dedo_direcional; }
    int dedo_acao() const { return _dedo_acao; }
    // The drawn button of BOTOES[i] (null without a touch screen), and the
    // picture it shows now.
    motor::TouchScreenButton* botao(int i) const;
    std::shared_ptr<motor::Texture> imagem_mostrada(int i) const;
    // The picture of BOTOES[i] in the pressed (lit) or normal look.
    std::shared_ptr<motor::Texture> imagem(int i, bool acesa) const;

    void _ready() override;

    void _process(double dt) override;
    void _unhandled_input(const motor::InputEvent& e) override;
    void _notification(int what) override;
    void _exit_tree() override;

private:
    void _pressionar(const std::string& acao);
    void _soltar(const std::string& acao);
    void _pulso(const std::string& acao);
    void _soltar_pulsos();
    bool _segurando(const std::string& acao) const;
    motor::Vec2 _tela() const;
    void _criar_botoes();
    void _colocar_botoes();
    void _ao_apertar_botao(int i);
    void _ao_soltar_botao(int i);
    void _mostrar_botao(int i);
    int _indice_da_corrida() const;

    struct _Botao {
        motor::Handle<motor::TouchScreenButton> botao;
        motor::Handle<motor::Sprite> figura;
        std::shared_ptr<motor::Texture> normal, acesa;
    };
    std::vector<_Botao> _botoes;

    int _dedo_direcional = -1;
    motor::Vec2 _origem_direcional;
    int _dedo_acao = -1;
    motor::Vec2 _origem_acao;
    bool _vapor_disparado = false;
    std::vector<std::string> _acoes_ativas;
    // Pulses pressed since the last frame; released at the next frame.
    std::vector<std::string> _pulsos;
    bool _corrida = false;
};
