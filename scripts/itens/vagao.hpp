#pragma once
// Vagao: a loose mine wagon, six tiles long (glyph `y`). It sways from side
// to side about the place where it entered the scene and carries the player
// like a platform. A new press of "vapor" while she is in the band just
// above its top face couples it: it stops for good wherever its sway has
// brought it and shows its coupled picture.
//
// Bosses build their own wagons with criar() and count the coupled ones by
// reading `engatado`.
#include <cstdint>
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/physics/animatable_body.hpp"

namespace motor {
class Area;
}  // namespace motor

class Vagao : public motor::AnimatableBody {
public:
    static constexpr double AMPLITUDE_PADRAO = 32.0;  // px to each side
    static constexpr double PERIODO_PADRAO = 2.6;     // s per full sway
    static constexpr double TILE = 16.0;
    static constexpr motor::Vec2 TAMANHO{6.0 * TILE, TILE};
    // The band of one tile just above the top face.
    static constexpr motor::Vec2 CENTRO_GATILHO{0.0, -TILE};
    static constexpr const char* IMAGEM_LIVRE = "arte/objetos/vagao_livre.png";
    static constexpr const char* IMAGEM_ENGATADO = "arte/objetos/vagao_engatado.png";
    static constexpr const char* NOME_FORMA = "Forma";
    static constexpr const char* NOME_VISUAL = "Visual";
    static constexpr const char* NOME_GATILHO = "Gatilho";
    static constexpr const char* ACAO_VAPOR = "vapor";
    static constexpr uint32_t CAMADA_JOGADOR = 2;

    double amplitude = AMPLITUDE_PADRAO;
    double periodo = PERIODO_PADRAO;
    // Coupled: once true it stays true.
    bool engatado = false;

    // A complete wagon, not yet placed nor added: its solid shape "Forma",
    // its centred picture "Visual" and its band "Gatilho", in that order.
    static std::unique_ptr<Vagao> criar(double amplitude_px = AMPLITUDE_PADRAO, double periodo_s = PERIODO_PADRAO);

    Vagao();

    motor::Vec2 base() const { return _base; }
    bool montado() const { return _montado; }

    void _enter_tree() override;
    void _ready() override;
    void _physics_process(double dt) override;

private:
    void _ao_entrar(motor::Node* corpo);
    void _ao_sair(motor::Node* corpo);
    void _engatar();

    motor::Vec2 _base;
    double _t = 0.0;
    bool _montado = false;
    motor::Handle<motor::Node> _visual;
};
