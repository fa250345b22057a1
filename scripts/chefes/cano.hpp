#pragma once
// Cano: a boss's steam pipe. Its origin is the mouth. While on (`ativo`) its
// jet steams and its damage area "Dano" hurts the player once per entry;
// switching it on while she stands in the column counts as an entry.
//
// The boss builds it: position, the picture "Visual" (optional), the
// picture paths and the area "Dano" with its shape, then adds it.
#include <memory>
#include <string>

#include "motor/core/node2d.hpp"

namespace motor {
class Area;
class Particles;
}  // namespace motor

class Cano : public motor::Node2D {
public:
    static constexpr const char* IMAGEM = "arte/chefe/cano.png";
    static constexpr const char* JATO = "vapor_20";
    static constexpr int JATO_PARTICULAS = 28;
    static constexpr double JATO_VIDA = 0.9;
    static constexpr double JATO_ESPALHAR = 4.0;  // degrees
    static constexpr double JATO_VEL_MIN = 280.0;
    static constexpr double JATO_VEL_MAX = 340.0;
    static constexpr motor::Vec2 JATO_CAIXA{5.0, 1.0};  // half sizes: 10 x 2 px
    static constexpr double JATO_ESCALA_MIN = 0.5;
    static constexpr double JATO_ESCALA_MAX = 1.0;
    // The tall pipe.
    static constexpr motor::Vec2 DANO_ALTO{18.0, 288.0};
    static constexpr double CENTRO_DANO_ALTO = 144.0;  // below the mouth
    // The standard pipe.
    static constexpr motor::Vec2 DANO_PADRAO{16.0, 176.0};
    static constexpr double CENTRO_DANO_PADRAO = 88.0;

    Cano() : motor::Node2D("Cano") {}

    bool ativo = false;
    std::string textura_acesa;
    std::string textura_apagada;

    // A pipe at `pos` with its picture bottom-centred on the mouth (centred
    // on it when `centrado`) and its damage area of `dano` centred `centro`
    // px below the mouth.
    static std::unique_ptr<Cano> criar(motor::Vec2 pos, motor::Vec2 dano, double centro,
                                       const std::string& imagem = IMAGEM, bool centrado = false);
    static std::unique_ptr<Cano> criar_alto(motor::Vec2 pos) { return criar(pos, DANO_ALTO, CENTRO_DANO_ALTO); }
    static std::unique_ptr<Cano> criar_padrao(motor::Vec2 pos) {
        return criar(pos, DANO_PADRAO, CENTRO_DANO_PADRAO);
    }

    void ativar();
    void desativar();
    motor::Particles* jato() const { return _jato; }

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);
    motor::Area* _dano() const;

    motor::Particles* _jato = nullptr;
};
