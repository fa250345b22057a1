// The boss fights' clocks land on their frames: every interval of N frames
// (2.5 s = 150 frames at 60 per second) is over at frame N, counted from the
// frame its clock starts, in the arenas as the game opens them. The player
// stands at her start, out of every part's way.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scripts/chefes/barao_crisolito.hpp"
#include "scripts/chefes/bolha.hpp"
#include "scripts/chefes/cano.hpp"
#include "scripts/chefes/chefe.hpp"
#include "scripts/chefes/chefe_vapreirao.hpp"
#include "scripts/chefes/croupier.hpp"
#include "scripts/chefes/valvula_chefe.hpp"
#include "scripts/itens/vagao.hpp"
#include "testes/cenas/arena_chefe.hpp"

namespace {

class IntervalosDosChefes;

struct Caso {
    const char* nome;
    const char* fase;
    // Brings the fight to the phase whose clock is watched; frame 0 is the
    // frame after it. None: the fight as the arena opens (frame 0 is the
    // build).
    void (*preparar)(IntervalosDosChefes&);
    // What the clock changes when its interval is over.
    long (*observar)(IntervalosDosChefes&);
    // The frames at which it changes, no other.
    std::vector<int> quadros;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class IntervalosDosChefes : public ArenaChefe<Chefe, testing::TestWithParam<Caso>> {
public:
    // For the cases' functions.
    using ArenaChefe::chefe;
    using ArenaChefe::passo;
    using ArenaChefe::vezo;
    using ArenaChefe::vitorias;

    // The lit pipe when one alone is lit, the dark one when two are, else -1.
    long cano_diferente() const {
        int acesos = 0, ultimo_aceso = -1, ultimo_apagado = -1;
        for (int i = 0; i < static_cast<int>(chefe->canos.size()); ++i) {
            const Cano* c = chefe->canos[static_cast<size_t>(i)].get();
            if (c && c->ativo) {
                ++acesos;
                ultimo_aceso = i;
            } else {
                ultimo_apagado = i;
            }
        }
        return acesos == 1 ? ultimo_aceso : acesos == 2 ? ultimo_apagado : -1;
    }
    // Bubbles released so far.
    long bolhas() {
        chefe->visit([&](motor::Node* n) {
            if (dynamic_cast<Bolha*>(n)) bolhas_vistas.insert(n->id());
        });
        return static_cast<long>(bolhas_vistas.size());
    }
    // Times the cycle timer went back to 0.
    long ciclos() {
        if (chefe->tempo_fase < relogio_antes) ++recomecos;
        relogio_antes = chefe->tempo_fase;
        return recomecos;
    }
    // Each boss valve as it turns.
    void girar_as_tres_valvulas() {
        for (int i = 0; i < 3; ++i) chefe->valvulas[static_cast<size_t>(i)]->girada.emit();
    }

    std::set<uint64_t> bolhas_vistas;
    double relogio_antes = 0.0;
    long recomecos = 0;
};

long cano_diferente(IntervalosDosChefes& t) { return t.cano_diferente(); }

const Caso CASOS[] = {
    // The pipe rotation, 2.5 s.
    {"Rodizio_1_5", "1-5", nullptr, cano_diferente, {150, 300, 450}},
    {"Rodizio_4_2", "4-2", nullptr, cano_diferente, {150, 300, 450}},
    {"Rodizio_6_2", "6-2", nullptr, cano_diferente, {150, 300, 450}},
    {"Rodizio_7_2", "7-2", nullptr, cano_diferente, {150, 300, 450}},
    {"Rodizio_8_2", "8-2", nullptr, cano_diferente, {150, 300, 450}},
    // 1-5 under pressure: the gap moves every 2.2 s, a bubble every 1.8 s.
    {"Brecha_1_5", "1-5", [](IntervalosDosChefes& t) { t.girar_as_tres_valvulas(); }, cano_diferente,
     {132, 264, 396}},
    {"Bolhas_1_5", "1-5", [](IntervalosDosChefes& t) { t.girar_as_tres_valvulas(); },
     [](IntervalosDosChefes& t) { return t.bolhas(); }, {108, 216, 324, 432}},
    // 2-2: a spin of 1.5 s, then an unanswered window of 3.0 s.
    {"Roleta_2_2", "2-2", nullptr,
     [](IntervalosDosChefes& t) { return static_cast<long>(dynamic_cast<Croupier*>(t.chefe)->estado); },
     {90, 270, 360, 540}},
    // 3-2: a new hook every 3.5 s.
    {"Anzois_3_2", "3-2", nullptr, [](IntervalosDosChefes& t) { return t.ciclos(); }, {210, 420, 630}},
    // 8-2: the escape from the magma lasts 25 s. The three valves turn and
    // the three wagons are coupled; she waits by the right wall; the escape
    // begins in the frame that finds the wagons coupled.
    {"Fuga_8_2", "8-2",
     [](IntervalosDosChefes& t) {
         auto* barao = dynamic_cast<BaraoCrisolito*>(t.chefe);
         t.girar_as_tres_valvulas();
         ASSERT_EQ(barao->fase, BaraoCrisolito::Fase::TRAJE);
         for (const auto& v : barao->vagoes) v->engatado = true;
         t.vezo->set_global_position({1300.0, 240.0});
         t.passo();
         ASSERT_EQ(barao->fase, BaraoCrisolito::Fase::VAPREIRA);
     },
     [](IntervalosDosChefes& t) { return static_cast<long>(t.vitorias); }, {1500}},
};

TEST_P(IntervalosDosChefes, EachIntervalIsOverAtItsFrame) {
    const Caso& c = GetParam();
    abrir(c.fase);
    if (c.preparar) {
        c.preparar(*this);
        if (HasFatalFailure()) return;
    }
    quadro = 0;
    long antes = c.observar(*this);
    std::vector<int> mudancas;
    const int ate = c.quadros.back() + 30;
    for (int q = 1; q <= ate; ++q) {
        passo();
        const long agora = c.observar(*this);
        if (agora != antes) mudancas.push_back(q);
        antes = agora;
    }
    EXPECT_EQ(mudancas, c.quadros);
    EXPECT_EQ(golpes, 0) << "nothing reached her";
}

INSTANTIATE_TEST_SUITE_P(Chefes, IntervalosDosChefes, testing::ValuesIn(CASOS),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
