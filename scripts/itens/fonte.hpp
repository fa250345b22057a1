#pragma once
// Fonte: a fountain of the level (glyphs `f`, `F`, `c`, `w`). A trigger area
// that fills the player's tank with its water type when she walks into it
// while it gushes. A valve fountain starts dry and gushes once enough valves
// near it have been turned (Valvula calls abrir_valvula).
//
// The level scene's prefabricated piece (cenas::fonte_cena) gives it its
// shape and its two named children: "Sprite", the picture, and "Jorro", the
// particle emitter whose emitting flag is the fountain's gushing state. The
// builder sets `tipo`, `valvulas_necessarias` and `raio_recarga` before the
// fountain enters the scene.
#include <string>

#include "motor/core/handle.hpp"
#include "motor/physics/area.hpp"

namespace motor {
class Particles;
}

class Fonte : public motor::Area {
public:
    static constexpr const char* GRUPO = "fontes";
    static constexpr const char* JORRANDO = "arte/personagens/fonte_jorrando.png";
    static constexpr const char* GASOSA_JORRANDO = "arte/objetos/fonte_gasosa_jorrando.png";
    static constexpr const char* FERRO_JORRANDO = "arte/objetos/fonte_ferro_jorrando.png";
    static constexpr const char* FERRO_TRANCADA = "arte/objetos/fonte_ferro_trancada.png";
    // Water types given (Vezo::Agua values).
    static constexpr int SULFUROSA = 1;
    static constexpr int GASOSA = 2;
    static constexpr int FERRUGINOSA = 3;

    Fonte();

    // Set by the creator before the fountain enters the scene.
    int tipo = SULFUROSA;
    int valvulas_necessarias = 0;  // 0: gushing from the start
    bool raio_recarga = true;      // false: an entry refills only an empty tank
    // Valves turned so far.
    int abertas = 0;

    // One more valve turned; at the last one needed the fountain gushes.
    void abrir_valvula();
    // Still waiting for valves.
    bool precisa_de_valvulas() const { return abertas < valvulas_necessarias; }
    // The emitting flag of "Jorro" (false when the piece has none).
    bool jorrando() const;
    // The builder's settings on a fountain piece before it enters the scene;
    // a piece that is not a Fonte is reported and left alone.
    static void ajustar(motor::Node& peca, int tipo, int valvulas_necessarias);
    // The gushing picture of a water type.
    static std::string imagem_jorrando(int tipo);

    void _ready() override;

private:
    void _jorrar();
    void _ao_entrar(motor::Node* corpo);

    motor::Handle<motor::Particles> _jorro;
    motor::Handle<motor::Node> _sprite;
};
