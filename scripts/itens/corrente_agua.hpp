#pragma once
// CorrenteAgua: a push zone. Every physics step each player inside it is
// moved by `forca` px/s along `direcao`: her position moves, her velocity is
// left alone, so the push adds to her own walking, jumping and falling. The
// water current (glyph `A`) pushes right, the petal wind (`p`) left with
// drifting petals, the air duct (`q`) up. Overlapping zones add up.
//
// The level builder makes it with CorrenteAgua::criar (or
// criar_vento_petalas) at its cell's centre.
#include <memory>
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/physics/area.hpp"

namespace motor {
class Particles;
}  // namespace motor
class Vezo;

class CorrenteAgua : public motor::Area {
public:
    static constexpr double FORCA = 90.0;  // px/s
    static constexpr motor::Vec2 DIREITA{1.0, 0.0};
    static constexpr motor::Vec2 ESQUERDA{-1.0, 0.0};
    static constexpr motor::Vec2 CIMA{0.0, -1.0};
    static constexpr motor::Vec2 TAMANHO{96.0, 48.0};  // 6 x 3 tiles
    static constexpr const char* CORRENTEZA = "arte/objetos/correnteza.png";
    static constexpr const char* VENTO_PETALAS = "arte/objetos/vento_petalas.png";
    static constexpr const char* DUTO_AR = "arte/objetos/duto_ar.png";
    static constexpr int QUADROS = 4;
    static constexpr double FPS = 6.0;
    // The petals of the wind.
    static constexpr const char* PETALA = "petala_6";
    static constexpr int PETALAS = 10;
    static constexpr double VIDA_PETALA = 1.6;
    static constexpr double ESPALHAR_PETALA = 15.0;  // degrees
    static constexpr double VEL_PETALA_MIN = 50.0;
    static constexpr double VEL_PETALA_MAX = 80.0;
    static constexpr double GIRO_PETALA = 120.0;  // degrees per second, either way

    double forca = FORCA;
    motor::Vec2 direcao = DIREITA;  // used normalised

    // The zone with its shape and the centred strip "Visual" of `efeito`.
    explicit CorrenteAgua(motor::Vec2 direcao = DIREITA, const std::string& efeito = CORRENTEZA);
    static std::unique_ptr<CorrenteAgua> criar(motor::Vec2 pos, motor::Vec2 direcao = DIREITA,
                                               const std::string& efeito = CORRENTEZA);
    // The petal wind: pushing left, with its petal emitter.
    static std::unique_ptr<CorrenteAgua> criar_vento_petalas(motor::Vec2 pos);
    // The petals blown across the whole zone.
    static std::unique_ptr<motor::Particles> criar_petalas();

    // The players being pushed, in the order they came in.
    std::vector<Vezo*> dentro() const;

    void _ready() override;
    void _physics_process(double dt) override;

private:
    void _ao_entrar(motor::Node* corpo);
    void _ao_sair(motor::Node* corpo);

    std::vector<motor::Handle<Vezo>> _dentro;
};
