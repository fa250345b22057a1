#pragma once
// Croupier: the boss of level 2-2, a roulette. A spin (GIRANDO) draws red,
// black or zero: red lights the three tall pipes, black wakes the two
// shadows, zero does both. In the danger window that follows (PERIGO) the
// player must touch the ball under the middle pipe; three touches win.
#include <memory>
#include <vector>

#include "motor/core/handle.hpp"
#include "scripts/chefes/chefe.hpp"

class Bolinha;
class SombraCroupier;

class Croupier : public Chefe {
public:
    enum class Resultado { VERMELHO, PRETO, ZERO };
    enum class EstadoLuta { GIRANDO, PERIGO, VENCIDO };

    static constexpr double ESPACAMENTO = 20.0 * TILE;
    static constexpr double ALTURA_CANO = -13.0 * TILE;
    static constexpr double TEMPO_GIRO = 1.5;
    static constexpr double TEMPO_PERIGO = 3.0;
    static constexpr int GOLPES_NECESSARIOS = 3;
    static constexpr const char* CANO_APAGADO = "arte/chefe/croupier_cano_apagado.png";
    static constexpr const char* CANO_ACESO = "arte/chefe/croupier_cano_aceso.png";
    static constexpr const char* IMAGEM_CORPO = "arte/inimigos/croupier.png";
    // The shadows start half a station out; the body floats 8 tiles up.
    static constexpr double X_SOMBRA = ESPACAMENTO / 2.0;
    static constexpr double ALTURA_CORPO = -8.0 * TILE;

    Croupier();
    static std::unique_ptr<Croupier> criar(motor::Vec2 pos);

    EstadoLuta estado = EstadoLuta::GIRANDO;
    int golpes = 0;
    // `tempo_fase` is the spin's and the window's timer.
    std::vector<motor::Handle<SombraCroupier>> sombras;
    motor::Handle<Bolinha> bolinha;

    void _ready() override;
    void _process(double dt) override;

private:
    void _resultado_do_giro();
    void _apagar_tudo();
    void _marcar_golpe();
    void _vitoria();
};
