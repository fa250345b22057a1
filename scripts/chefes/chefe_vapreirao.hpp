#pragma once
// ChefeVapreirao: the boss of level 1-5, a machine of three tall pipes over
// three boss valves. Turn the three valves while one pipe steams at a time
// (RITMO), turn them again under the moving gap while two pipes steam and
// bubbles rise (PRESSAO), then ride the updraft up to the main valve
// (ALIVIO); touching it wins (VENCIDO).
#include <memory>

#include "motor/core/handle.hpp"
#include "scripts/chefes/chefe.hpp"

class Correnteza;
class Registro;

class ChefeVapreirao : public Chefe {
public:
    enum class Fase { RITMO, PRESSAO, ALIVIO, VENCIDO };

    static constexpr double ESPACAMENTO = 26.0 * TILE;
    static constexpr double ALTURA_CANO = ALTURA_CANO_ALTO;
    static constexpr double ALTURA_REGISTRO = -11.0 * TILE;
    static constexpr double INTERVALO_RITMO = 2.5;
    static constexpr double INTERVALO_PRESSAO = 2.2;
    static constexpr double INTERVALO_BOLHA = 1.8;
    // Bubbles rise between the pipes or under the middle one.
    static constexpr double PASSO_BOLHA = ESPACAMENTO / 2.0;

    ChefeVapreirao();
    static std::unique_ptr<ChefeVapreirao> criar(motor::Vec2 pos);

    Fase fase = Fase::RITMO;
    // `indice` is the lit pipe in RITMO and the gap in PRESSAO; `tempo_fase`
    // counts either phase's interval.
    motor::Handle<Correnteza> correnteza;
    motor::Handle<Registro> registro;
    double tempo_bolha = 0.0;
    int giradas = 0;  // valves turned in the current phase

    void _ready() override;
    void _process(double dt) override;

    // The x of station i (0 left, 1 middle, 2 right).
    static double x_da_estacao(int i) { return Chefe::x_da_estacao(i, ESPACAMENTO); }

protected:
    void _ao_girar() override;

private:
    void _iniciar_pressao();
    void _iniciar_alivio();
    void _soltar_bolha();
    void _vitoria();
};
