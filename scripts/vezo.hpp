#pragma once
// Vezo, the player: a character body steered by the input actions, which it
// polls every physics step. She carries a water tank that pays for steam
// bursts (and, with gas water, a glide and a one-hit shield; with iron water
// a heavier body), takes hits and pushes from the pieces of the level, falls
// out of it, dies, and strikes her victory pose at the end.
//
// The prefabricated piece (cenas/vezo_cena) supplies the children "Sprite"
// (animated picture), "Forma" (collision shape), "Jato" (steam jet
// particles) and "Teto" (ceiling probe); the player sets up their contents
// herself when she enters the scene, and makes her own bottle overlay, steam
// effect and landing dust. Her origin is her feet.
//
// Other pieces find her through the group "vezo" or by testing that a body
// that entered their area is a Vezo, and use only: levar_dano, empurrar,
// encher, drenar, comemorar, cair_no_vazio, the signals machucou and morreu,
// the fields estado, agua, tanque, direcao, montando_antonia, velocity and
// the global position.
#include <memory>
#include <string>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/signal.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/shape2d.hpp"

namespace motor {
class AnimatedSprite;
class CollisionShape;
class Input;
class Particles;
class RayCast;
class SpriteFrames;
}  // namespace motor

class GarrafaVezo;

class Vezo : public motor::CharacterBody {
public:
    // Movement states, in this order.
    enum class Estado : int { IDLE, WALK, RUN, SKID, JUMP, FALL, LAND, VAPOR, CROUCH, HURT, VITORIA };
    // Water types, in this order (the values are the game's).
    enum class Agua : int { NENHUMA, SULFUROSA, GASOSA, FERRUGINOSA, TERMAL, PETALA, AMORES };

    // Movement (px, s, px/s, px/s^2).
    static constexpr double WALK_SPEED = 114.0;
    static constexpr double RUN_SPEED = 170.0;
    static constexpr double ACCEL = 1100.0;
    static constexpr double FRICTION = 1400.0;
    static constexpr double AIR_ACCEL = 700.0;
    static constexpr double JUMP_VEL = -320.0;
    static constexpr double GRAVITY_UP = 914.0;
    static constexpr double GRAVITY_DOWN = 1400.0;
    static constexpr double JUMP_CUT = 0.45;
    static constexpr double MAX_FALL = 520.0;
    static constexpr double COYOTE_TIME = 0.1;
    static constexpr double JUMP_BUFFER = 0.13;
    // Reversing above this speed skids; above LIMIAR_CORRIDA she runs; below
    // LIMIAR_PARADA she stands.
    static constexpr double LIMIAR_DERRAPAGEM = 0.6 * WALK_SPEED;  // 68.4
    static constexpr double LIMIAR_CORRIDA = WALK_SPEED + 10.0;    // 124
    static constexpr double LIMIAR_PARADA = 5.0;
    // Riding the mount.
    static constexpr double FATOR_MONTARIA = 1.4;

    // Capsules: radius and total height; their centre sits half the height
    // above the feet, so both reach down to the feet.
    static constexpr double RAIO_CAPSULA = 6.0;
    static constexpr double ALTURA_EM_PE = 34.0;
    static constexpr double ALTURA_AGACHADA = 18.0;
    // The ceiling probe runs up from inside the crouched capsule to just
    // short of the standing capsule's top, at her middle and near both sides
    // of the capsule's box (terrain is hit by the box).
    static constexpr double TETO_INICIO_Y = -12.0;
    static constexpr double TETO_FIM_Y = -(ALTURA_EM_PE - 0.5);
    static constexpr double TETO_LADO_X = RAIO_CAPSULA - 0.5;

    // Water.
    static constexpr double TANQUE_MAX = 8.0;
    static constexpr double CUSTO_VAPOR = 2.0;
    static constexpr double VAPOR_VEL = -419.0;
    static constexpr double CUSTO_FLUTUAR = 1.2;  // per second of gas glide
    static constexpr double FLUTUAR_FATOR = 0.25;
    static constexpr double VELOCIDADE_FLUTUAR = 70.0;
    static constexpr double FATOR_FERRO = 1.3;

    // Damage.
    static constexpr motor::Vec2 HURT_KNOCKBACK{120.0, -180.0};
    static constexpr double HURT_LOCK = 0.28;
    static constexpr double INVULN = 1.0;
    static constexpr double EMPURRAO_FATOR_X = 0.7;
    static constexpr double EMPURRAO_FATOR_Y = 0.5;

    // Pictures.
    static constexpr const char* CAMINHO_FOLHA = "arte/personagens/vezo_sheet.png";
    static constexpr const char* CAMINHO_VAPOR_FX = "arte/personagens/vapor_fx_240x48.png";
    static constexpr int CELULA = 48;
    static constexpr int QUADROS_VAPOR_FX = 5;
    static constexpr double FPS_VAPOR_FX = 15.0;
    static constexpr motor::Vec2 POSICAO_VAPOR_FX{0.0, -4.0};
    static constexpr const char* POEIRA_IMAGEM = "poeira_pouso_12x6";
    static constexpr int POEIRA_QUANTIDADE = 4;
    static constexpr double POEIRA_VIDA = 0.35;
    static constexpr double POEIRA_VEL_MIN = 20.0;
    static constexpr double POEIRA_VEL_MAX = 40.0;
    static constexpr double POEIRA_ESCALA_MIN = 0.6;
    static constexpr double POEIRA_ESCALA_MAX = 1.0;
    // Blinking while invulnerable: visible while t mod PISCA_PERIODO > PISCA_METADE.
    static constexpr double PISCA_PERIODO = 0.12;
    static constexpr double PISCA_METADE = 0.06;

    // One animation of the sheet: row = its index in ANIMACOES.
    struct Animacao {
        const char* nome;
        int quadros;
        double fps;
        bool repete;
    };
    static constexpr Animacao ANIMACOES[] = {
        {"idle", 4, 6.0, true},   {"walk", 6, 12.0, true},    {"run", 8, 15.0, true},    {"jump", 3, 14.0, false},
        {"fall", 2, 8.0, true},   {"land", 2, 16.0, false},   {"vapor", 5, 15.0, false}, {"skid", 2, 12.0, false},
        {"hurt", 2, 10.0, false}, {"crouch", 2, 10.0, false}, {"vitoria", 6, 10.0, false},
    };
    // The eleven animations of a sheet laid out like the player's (her own
    // and each bottle overlay).
    static std::shared_ptr<motor::SpriteFrames> animacoes_da_folha(const std::string& caminho);
    // The animation of a state ("idle" for IDLE ...).
    static const char* nome_animacao(Estado e);
    // Names as written in the code ("IDLE", "SULFUROSA"), for reports.
    static const char* nome_estado(Estado e);
    static const char* nome_agua(Agua a);

    Vezo();
    ~Vezo() override;

    // Public fields.
    Estado estado = Estado::IDLE;
    int direcao = 1;  // +1 right, -1 left
    bool montando_antonia = false;
    bool pode_correr = true;  // the piece may turn running off
    Agua agua = Agua::NENHUMA;
    double tanque = 0.0;  // 0 .. TANQUE_MAX

    // After every life lost, with the new Jogo.vidas.
    motor::Signal<int> machucou;
    // Once per level run, when she dies.
    motor::Signal<> morreu;

    // Fills the tank with this water, whatever it held.
    void encher(Agua tipo);
    // Spends water; false (and nothing spent) when the tank is empty.
    bool drenar(double quanto);
    // A hit from a source at `de` (global position). She decides whether it
    // counts.
    void levar_dano(motor::Vec2 de);
    // A shove away from `de`, without damage.
    void empurrar(motor::Vec2 de);
    // Falling out of the level: a life and death. Acts once.
    void cair_no_vazio();
    // The victory pose: she stops and nothing hurts her any more.
    void comemorar();

    // Read-only views of the clocks, for the HUD and tests.
    double tempo_invulneravel() const { return _invulneravel; }
    double tempo_coyote() const { return _coyote; }
    double tempo_buffer_pulo() const { return _buffer_pulo; }
    bool agachada() const { return _agachada; }
    bool morta() const { return _caiu; }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    // The physics step.
    void _tick_timers(double dt, const motor::Input& in);
    double _ler_eixo(const motor::Input& in) const;
    void _horizontal(double eixo, bool agachar, double dt, const motor::Input& in);
    void _aplicar_gravidade(double dt, const motor::Input& in);
    void _pulo_e_vapor(const motor::Input& in);
    void _vapor();
    void _aterrissar();
    void _resolver_estado(double eixo, bool agachar);
    void _agachar(bool agachar);
    bool _teto_ocupado();
    void _atualizar_visual();

    void _gastar(double quanto);
    int _lado_de(motor::Vec2 de) const;
    int _perder_vida();

    // Pictures.
    void _montar_visual();
    std::unique_ptr<motor::Particles> _criar_poeira();
    void _jato_emitir(bool emitir);
    void _tocar(const std::string& animacao);
    bool _animacao_rodando(const char* animacao) const;
    void _ao_fim_animacao();
    void _ao_fim_vapor_fx();
    void _piscar();

    motor::Handle<motor::AnimatedSprite> _sprite;
    motor::Handle<motor::CollisionShape> _forma;
    motor::Handle<motor::Particles> _jato;
    motor::Handle<motor::RayCast> _teto;
    motor::Handle<motor::AnimatedSprite> _vapor_fx;
    motor::Handle<motor::Particles> _poeira;
    motor::Handle<GarrafaVezo> _garrafa;
    motor::Shape2D _capsula_em_pe;
    motor::Shape2D _capsula_agachada;
    bool _agachada = false;

    double _coyote = 0.0;
    double _buffer_pulo = 0.0;
    double _trava_dano = 0.0;
    double _invulneravel = 0.0;
    bool _caiu = false;  // fell out or died: nothing more acts on her
};
