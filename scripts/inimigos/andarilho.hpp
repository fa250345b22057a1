#pragma once
// Andarilho: what the walking enemies share. A character body that falls
// when nothing holds it up, walks in `direcao` (every walker starts to the
// left), and has a damage area "Dano" that tells the walker once each time
// the player's body enters it. None of them can be hurt.
//
// The builder's walkers make their own children with _montar (picture
// "Visual", then "Dano", then the body shape); the pigeon's prefabricated
// piece brings its own and names its picture "Sprite". Either way the
// walker finds its picture and "Dano" by name when it enters the scene.
#include <cstdint>
#include <string>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/shape2d.hpp"

namespace motor {
class Area;
}  // namespace motor
class Vezo;

class Andarilho : public motor::CharacterBody {
public:
    static constexpr double GRAVIDADE = 900.0;
    static constexpr uint32_t CAMADA_TERRENO = 1;
    static constexpr uint32_t CAMADA_JOGADOR = 2;
    static constexpr uint32_t CAMADA_CRIATURAS = 4;
    static constexpr const char* NOME_DANO = "Dano";
    static constexpr const char* NOME_FORMA = "Forma";
    static constexpr const char* GRUPO_VEZO = "vezo";

    // -1 left, +1 right.
    int direcao = -1;

    Andarilho(std::string nome, std::string nome_visual);

    // The damage area and the picture, or null when the piece lacks them.
    motor::Area* dano() const { return _dano.get(); }
    motor::Node2D* visual() const { return _visual.get(); }

    void _ready() override;

protected:
    // The children of a builder-made walker, in this order: the bottom-centred
    // picture `imagem`, the damage area (a rectangle `tamanho_dano` centred at
    // `centro_dano`) and the body shape `forma` centred at `centro_forma`. It
    // goes on the creatures' layer and collides with the terrain only.
    void _montar(const std::string& imagem, motor::Vec2 tamanho_dano, motor::Vec2 centro_dano,
                 const motor::Shape2D& forma, motor::Vec2 centro_forma);

    // Gravity, when not standing on a floor.
    void _cair(double dt);
    // Walks at `velocidade` in `direcao`, turning back at walls.
    void _patrulhar(double dt, double velocidade);
    // The first node of the group "vezo", when it is the player.
    Vezo* _vezo() const;
    // Straight-line distance between the origins.
    double _distancia(const Vezo& vezo) const;
    // The damage area stops detecting at the end of the step.
    void _desligar_dano();

    // The player's body entered "Dano" while the walker is not harmless.
    virtual void _ao_tocar(Vezo& vezo) = 0;
    // Given up, melting or flown off: "Dano" does nothing any more.
    virtual bool _inofensivo() const = 0;

private:
    void _ao_entrar(motor::Node* corpo);

    std::string _nome_visual;
    motor::Handle<motor::Area> _dano;
    motor::Handle<motor::Node2D> _visual;
};
