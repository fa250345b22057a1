#pragma once
// Pipoca: the small companion who rides on the player's shoulder and pulls
// levers for her. Every frame on the shoulder she looks for the nearest lever
// not yet pulled within ALCANCE; when the player presses "pipoca" she flies
// to it, pulls it (which opens the gates near it) and flies back.
//
// She is a child of the player named "Pipoca", so the player's movement
// carries her along, also while she flies. The player gets her at a Pipoca
// trigger (glyph `M`) and keeps her until the level is built again.
#include <functional>
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"

namespace motor {
class AnimatedSprite;
class Area;
class SpriteFrames;
}  // namespace motor
class Alavanca;
class Vezo;

class Pipoca : public motor::Node2D {
public:
    // States, in this order.
    enum class Estado : int { OMBRO, INDO, PUXANDO, VOLTANDO };

    static constexpr double ALCANCE = 192.0;            // lever search radius, from her own position
    static constexpr motor::Vec2 OMBRO{-4.0, -36.0};    // her place from the player's origin
    static constexpr double VELOCIDADE = 640.0;         // flying speed
    static constexpr double DISTANCIA_CHEGADA = 4.0;    // arrival: strictly closer than this
    static constexpr int QUADRO = 14;                   // cell size of her sheet
    static constexpr double ALTURA_GATILHO = 48.0;      // the trigger area is 16 x 48
    static constexpr const char* FOLHA = "arte/personagens/pipoca_sheet.png";
    static constexpr const char* NOME = "Pipoca";
    static constexpr const char* NOME_GATILHO = "GatilhoPipoca";
    static constexpr const char* ACAO = "pipoca";

    // One row of the sheet per animation, in this order.
    struct Animacao {
        const char* nome;
        int quadros;
        double fps;
        bool repete;
    };
    static constexpr Animacao ANIMACOES[] = {
        {"ombro", 4, 4.0, true},
        {"mirando", 2, 6.0, true},
        {"voando", 4, 16.0, true},
        {"puxando", 4, 12.0, false},
    };

    Pipoca();

    // The four animations of her sheet, cell (c, r) at (14c, 14r).
    static std::shared_ptr<motor::SpriteFrames> montar_frames();
    // A Pipoca named "Pipoca" with her centred picture "Visual".
    static std::unique_ptr<Pipoca> criar();
    // Makes `area` the trigger that gives her to the player (the level
    // builder makes it: 16 x ALTURA_GATILHO on the cell, detecting the
    // player). The first player who enters it without her gets the Pipoca
    // `criar` makes, and the trigger goes; a player who has her already
    // passes through.
    using Fabrica = std::function<std::unique_ptr<Pipoca>()>;
    static std::unique_ptr<motor::Area> criar_gatilho(std::unique_ptr<motor::Area> area, Fabrica criar);

    // Remembers the player and sits on her shoulder.
    void iniciar(Vezo* vezo);

    Estado estado = Estado::OMBRO;

    // The lever she flies to or pulls; null on the shoulder.
    Alavanca* alvo() const;
    motor::AnimatedSprite* visual() const { return _visual.get(); }

    void _ready() override;
    void _process(double dt) override;

private:
    // The nearest lever in reach that is not pulled, or null.
    Alavanca* _buscar_alavanca();
    // One frame of flight towards `p` (global); true once closer than
    // DISTANCIA_CHEGADA.
    bool _voar(motor::Vec2 p, double dt);
    motor::Vec2 _ponto_do_ombro() const;
    void _tocar(const char* animacao);
    void _espelhar(bool esquerda);

    motor::Handle<Vezo> _vezo;
    motor::Handle<Alavanca> _alvo;
    motor::Handle<motor::AnimatedSprite> _visual;
};
