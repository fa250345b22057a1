#pragma once
// ChefeVapreirao: the boss of level 1-5, a machine of three tall pipes over
// three boss valves. Turn the three valves while one pipe steams at a time
// (RITMO), turn them again under the moving gap while two pipes steam and
// bubbles rise (PRESSAO), then ride the updraft up to the main valve
// (ALIVIO); touching it wins (VENCIDO).
#include <memory>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"
#include "scripts/construtor_fase.hpp"

class Bolha;
class Cano;
class Correnteza;
class Registro;
class ValvulaChefe;

class ChefeVapreirao : public motor::Node2D, public ConstrutorFase::Derrotavel {
public:
    enum class Fase { RITMO, PRESSAO, ALIVIO, VENCIDO };

    static constexpr double TILE = 16.0;
    static constexpr double ESPACAMENTO = 26.0 * TILE;
    static constexpr double ALTURA_CANO = -13.0 * TILE;
    static constexpr double ALTURA_REGISTRO = -11.0 * TILE;
    static constexpr double INTERVALO_RITMO = 2.5;
    static constexpr double INTERVALO_PRESSAO = 2.2;
    static constexpr double INTERVALO_BOLHA = 1.8;
    static constexpr int ESTACOES = 3;
    // Bubbles rise between the pipes or under the middle one.
    static constexpr double PASSO_BOLHA = ESPACAMENTO / 2.0;

    ChefeVapreirao();
    static std::unique_ptr<ChefeVapreirao> criar(motor::Vec2 pos);

    Fase fase = Fase::RITMO;
    std::vector<motor::Handle<Cano>> canos;
    std::vector<motor::Handle<ValvulaChefe>> valvulas;
    motor::Handle<Correnteza> correnteza;
    motor::Handle<Registro> registro;
    int indice = 0;  // the lit pipe in RITMO, the gap in PRESSAO
    double tempo_fase = 0.0;
    double tempo_bolha = 0.0;
    int giradas = 0;  // valves turned in the current phase

    void _ready() override;
    void _process(double dt) override;

    // The x of station i (0 left, 1 middle, 2 right).
    static double x_da_estacao(int i) { return (i - 1) * ESPACAMENTO; }

private:
    void _ao_girar();
    void _iniciar_pressao();
    void _iniciar_alivio();
    void _soltar_bolha();
    void _vitoria();
    Cano* _cano(int i) const;
};
