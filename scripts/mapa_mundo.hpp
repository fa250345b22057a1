#pragma once
// MapaMundo: the world map, the screen the game opens on and comes back to.
// Nine points, one per world (eight campaign worlds and the star world); the
// walker stands on the current point, walks from point to point and enters
// the chosen level of the current world. No level is locked; the ninth point
// opens only once the star world is unlocked (Jogo::estrela_desbloqueada).
//
// Each time it opens it also shows the title banner, sends a version check
// and, while Jogo::historia_vista is false, shows the opening story. None of
// its state is saved: the start world and level come from
// Jogo::fases_concluidas every time.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "motor/core/math.hpp"
#include "motor/core/handle.hpp"
#include "motor/render/image.hpp"
#include "motor/ui/control.hpp"

namespace motor {
class Button;
class Label;
class ScrollContainer;
class Texture;
}  // namespace motor
class TituloVapreira;
class VistaMapa;

class MapaMundo : public motor::Control {
public:
    struct FaseDoMundo {
        std::string_view id;
        std::string_view titulo;  // may be empty
    };
    struct Mundo {
        std::string_view nome;
        std::vector<FaseDoMundo> fases;
    };

    static constexpr int TOTAL_PONTOS = 9;
    static constexpr int PONTO_ESTRELA = 8;  // index of the star world
    static const std::array<Mundo, TOTAL_PONTOS> MUNDOS;
    // One position per world, in pixels of the map picture.
    static constexpr std::array<motor::Vec2, TOTAL_PONTOS> PONTOS{{
        {202, 113}, {165, 111}, {190, 59}, {222, 72}, {106, 140},
        {195, 142}, {353, 158}, {100, 196}, {190, 216}}};

    static constexpr double TEMPO_PASSO = 0.22;  // seconds of walk per table step
    static constexpr double RAIO_CLIQUE = 14.0;  // map-picture pixels around a point
    static constexpr const char* SEPARADOR_DICA = "   ";  // before the level line's bracketed hint

    static constexpr const char* MAPA_ART = "arte/mapa/mapa_vapreira.png";
    static constexpr const char* VEZO_FRAME = "arte/personagens/vezo_sheet.png";
    static constexpr motor::Rect2 RECORTE{0, 0, 480, 400};
    static constexpr motor::Rect2 CELULA_VEZO{0, 0, 48, 48};
    static constexpr motor::Vec2 CANTO_VEZO{-24, -62};  // the walker's cell from its feet
    static constexpr motor::Vec2 TAMANHO_VISTA_PADRAO{480, 270};
    static constexpr int TAMANHO_ICONE = 16;
    static constexpr const char* CONTORNO = "#1a1024";

    // The world panel.
    static constexpr motor::Vec2 POS_PAINEL{8, 6};
    static constexpr int FONTE_MUNDO = 12;
    static constexpr int FONTE_FASE = 10;
    static constexpr int CONTORNO_PAINEL = 4;
    // The buttons along the bottom and the touch arrows.
    static constexpr motor::Vec2 POS_COMO_JOGAR{8, 236};
    static constexpr motor::Vec2 POS_NOVO_JOGADOR{90, 236};
    static constexpr motor::Vec2 POS_JOGAR{184, 226};
    static constexpr motor::Vec2 TAMANHO_JOGAR{92, 30};
    static constexpr int FONTE_BOTAO = 8;
    static constexpr int FONTE_JOGAR = 12;
    static constexpr int FONTE_SETA = 10;
    static constexpr motor::Vec2 TAMANHO_SETA{24, 22};
    static constexpr double MARGEM_BANNER = 4.0;

    static constexpr const char* CENA_MAPA = "cenas/mapa_mundo";
    static constexpr const char* CENA_ESTRELA = "cenas/estrela";

    // The level scene of a level id: "2-1" gives "cenas/fases/fase_2_1".
    static std::string caminho_da_fase(std::string_view id);

    // The screen's state. Nothing of it is saved. Public so that the headless
    // tests can read where the map stands.
    int _indice = 0;          // current point = current world
    int _fase = 0;            // chosen level, an index into the world's fases
    motor::Vec2 _vezo_pos;    // the walker, in map-picture pixels
    bool _andando = false;    // a walk is under way
    bool _entrar_ao_chegar = false;
    double _escala = 1.0;
    motor::Vec2 _tamanho_vista = TAMANHO_VISTA_PADRAO;

    // Scale of the map picture for a view: it covers the view both ways.
    static double escala_para(motor::Vec2 tamanho_vista);
    // Whole-pixel scroll offsets that keep the walker at the view's centre
    // where the map allows.
    static motor::Vec2 rolagem_para(motor::Vec2 vezo_pos, double escala, motor::Vec2 tamanho_vista);

    // The 16 x 16 point icons, built pixel by pixel.
    static motor::Image _gerar_pedra(motor::Color base, motor::Color luz);
    static motor::Image _gerar_estrela();
    // The icon point i shows now (the done stone once its world is complete).
    std::shared_ptr<motor::Texture> _icone(int i) const;

    // The world panel's two lines for the current state.
    std::string texto_mundo() const;
    std::string texto_fase() const;

    MapaMundo();

    void _ready() override;
    void _process(double dt) override;
    void _unhandled_input(const motor::InputEvent& event) override;

    // Operations (also wired to the buttons and touch arrows).
    void _andar(int i, bool entrar_no_fim = false);
    void _trocar_fase(int passo);
    void _entrar();
    // A press on the map view; `na_vista` is its position on the map view.
    void _clique(const motor::InputEvent& event, motor::Vec2 na_vista);
    int _primeiro_nao_feito() const;
    int _primeira_fase_aberta(int mundo) const;
    bool _concluido(int mundo) const;
    void _novo_jogador();
    void _abrir_como_jogar();
    void _montar_botoes();
    void _montar_setas();

    // Whether the device has a touch screen or is a phone or tablet.
    static bool tem_toque();
    // Set before the map opens to force the touch arrows on or off.
    int setas_de_toque = -1;  // -1: ask the device

    // The parts, for the tests and the headless runner.
    motor::Label* linha_mundo() const { return _linha_mundo.get(); }
    motor::Label* linha_fase() const { return _linha_fase.get(); }
    motor::Button* botao(const std::string& texto) const;
    TituloVapreira* titulo() const { return _titulo.get(); }
    motor::ScrollContainer* rolagem() const { return _rolagem.get(); }

private:
    void _ao_chegar(int i);
    void _atualizar_painel();
    void _atualizar_escala();
    void _atualizar_rolagem();
    void _montar_painel();
    void _posicionar_setas();

    std::shared_ptr<motor::Texture> _pedra_aberta, _pedra_feita, _estrela;
    motor::Handle<motor::ScrollContainer> _rolagem;
    motor::Handle<VistaMapa> _vista;
    motor::Handle<motor::Label> _linha_mundo, _linha_fase;
    motor::Handle<TituloVapreira> _titulo;
    std::vector<motor::Handle<motor::Button>> _botoes;
    std::vector<motor::Handle<motor::Button>> _setas;
};
