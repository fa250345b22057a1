#pragma once
// JauDoFundo: the boss of level 3-2, a fish to be hooked. Three hooks lie on
// the floor, one of them marked; the mark moves to a hook drawn at random
// every TEMPO_CICLO. Standing in the marked hook is a catch; the third
// catch wins. Nothing in this fight hurts.
#include <memory>
#include <vector>

#include "motor/core/handle.hpp"
#include "scripts/chefes/chefe.hpp"

class Anzol;

class JauDoFundo : public Chefe {
public:
    static constexpr double ESPACAMENTO = 18.0 * TILE;
    static constexpr double TEMPO_CICLO = 3.5;
    static constexpr int FISGADAS_NECESSARIAS = 3;
    static constexpr const char* IMAGEM_CORPO = "arte/chefe/jau_corpo.png";
    static constexpr int QUADROS_CORPO = 2;
    static constexpr double FPS_CORPO = 1.5;
    // The body stands on the floor, half a tile below the boss's origin.
    static constexpr double ALTURA_CORPO = 8.0;

    JauDoFundo();
    static std::unique_ptr<JauDoFundo> criar(motor::Vec2 pos);

    // Left to right; a hook that has left the scene is dropped from the list.
    std::vector<motor::Handle<Anzol>> anzois;
    int fisgadas = 0;
    // `tempo_fase` is the cycle timer.

    void _ready() override;
    void _process(double dt) override;

private:
    void _novo_ciclo();
    void _esquecer_anzois_idos();
    void _fisgar();
    void _vitoria();
};
