#pragma once
// BaraoCrisolito: the last boss, of level 8-2. Three phases: turn the three
// boss valves, each while the pipe above it does not steam (PERFURATRIZ);
// in his steam suit, couple three swaying wagons by pressing "vapor" on each
// while the pipes go on steaming (TRAJE); then keep ahead of a wall of magma
// sweeping the arena from the left for TEMPO_FUGA seconds (VAPREIRA). Then
// the fight is won (VENCIDO).
#include <memory>
#include <vector>

#include "motor/core/handle.hpp"
#include "scripts/chefes/chefe.hpp"

class MagmaSubindo;
class Vagao;

class BaraoCrisolito : public Chefe {
public:
    enum class Fase { PERFURATRIZ, TRAJE, VAPREIRA, VENCIDO };

    static constexpr double TILE = 16.0;
    static constexpr double ESPACAMENTO = 22.0 * TILE;
    static constexpr double TEMPO_FUGA = 25.0;        // s ahead of the magma
    static constexpr double INTERVALO_INICIAL = 2.5;  // s each pipe steams
    static constexpr int TOTAL_VAGOES = 3;
    // His picture hangs from its top-left corner; the suit takes its place.
    static constexpr motor::Vec2 CANTO_CORPO{-24.0, -44.0};
    static constexpr const char* IMAGEM_CORPO = "arte/personagens/npc_barao_crisolito.png";
    static constexpr const char* IMAGEM_TRAJE = "arte/inimigos/barao_traje.png";
    // The wagons: 8 tiles apart, half a tile above the origin, swaying
    // 24 px to each side every 3.4 s.
    static constexpr double PASSO_VAGAO = 8.0 * TILE;
    static constexpr double ALTURA_VAGAO = -TILE / 2.0;
    static constexpr double AMPLITUDE_VAGAO = 24.0;
    static constexpr double PERIODO_VAGAO = 3.4;
    // The magma starts 44 tiles to the left, in the arena's first open column.
    static constexpr motor::Vec2 POSICAO_MAGMA{-44.0 * TILE, 0.0};

    BaraoCrisolito();
    static std::unique_ptr<BaraoCrisolito> criar(motor::Vec2 pos);

    Fase fase = Fase::PERFURATRIZ;
    std::vector<motor::Handle<Vagao>> vagoes;  // from TRAJE, left to right
    motor::Handle<MagmaSubindo> magma;         // in VAPREIRA
    int giradas = 0;                           // valves turned
    double tempo_fuga = 0.0;                   // time since the magma came

    int engatados() const;

    void _ready() override;
    void _process(double dt) override;

private:
    void _ao_girar() override;
    void _entrar_traje();
    void _entrar_vapreira();
};
