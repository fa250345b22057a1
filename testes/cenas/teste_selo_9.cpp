// Selo 9's first pit: three light platforms taken in one chain of jumps
// within one light cycle, at the fixed 60 Hz physics step. The committed
// route lands on R, r and R in the same cycle, each while lit; the same route
// a few frames late finds the third platform dark and falls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ferramentas/piloto/percurso.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "motor/core/scene_tree.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/plataforma_luz.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace {

std::string rota_selo_9() {
    std::ifstream in(std::filesystem::path(VAPREIRA_FONTE) / "testes" / "percursos" / "E09_saida.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The route with every command `atraso` frames later.
std::string atrasar(const std::string& texto, int atraso) {
    std::istringstream in(texto);
    std::string linha, out;
    const std::regex comando(R"(^(\d+)q (.*)$)");
    std::smatch m;
    while (std::getline(in, linha)) {
        if (std::regex_match(linha, m, comando)) linha = std::to_string(std::stol(m[1]) + atraso) + "q " + m[2].str();
        out += linha + "\n";
    }
    return out;
}

class Selo9 : public JogoPreparado<> {
protected:
    Reproducao::Resultado tocar(const std::string& texto, const Reproducao::AposQuadro& apos = {}) {
        Percurso p;
        std::string erro;
        EXPECT_TRUE(Percurso::ler(texto, p, erro)) << erro;
        return Reproducao::tocar(*arvore, p, apos);
    }
};

}  // namespace

TEST_F(Selo9, TheRouteTakesTheThreeLightsInOneCycleEachWhileLit) {
    // the frame of her first landing on each light platform, left to right,
    // and whether it was lit in that frame's physics step: as the frame
    // before left it (a light that changes in a frame's own update is solid
    // or not from the end of that frame)
    std::vector<long> pousos(3, -1);
    std::vector<bool> acesa(3, false);
    std::vector<bool> acesa_antes(3, false);
    const double xs[3] = {16 * 16 + 8.0, 21 * 16 + 8.0, 26 * 16 + 8.0};
    auto r = tocar(rota_selo_9(), [&](long quadro) {
        auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        if (!fase || !fase->vezo) return;
        Vezo* v = fase->vezo.get();
        if (v->is_on_floor() && v->global_position().y == 208.0)
            for (int i = 0; i < 3; ++i)
                if (pousos[i] < 0 && std::abs(v->global_position().x - xs[i]) <= 14.0) {
                    pousos[i] = quadro;
                    acesa[i] = acesa_antes[i];
                }
        for (motor::Node* n : arvore->all_nodes())
            if (auto* luz = dynamic_cast<PlataformaLuz*>(n))
                for (int i = 0; i < 3; ++i)
                    if (luz->position.x == xs[i]) acesa_antes[i] = luz->aceso();
    });
    ASSERT_TRUE(r.ok) << r.mensagem;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(pousos[i], 0) << "she never stood on this light";
        EXPECT_TRUE(acesa[i]);
    }
    // one 3 s cycle (180 frames): R by about 0.7 s, r from 0.75 s, the last R
    // while still lit (it goes dark at 1.5 s, the end of frame 90)
    const long ciclo = pousos[0] / 180;
    for (long p : pousos) EXPECT_EQ(p / 180, ciclo) << p;
    EXPECT_LE(pousos[0] % 180, 42);
    EXPECT_GE(pousos[1] % 180, 45);
    EXPECT_LE(pousos[2] % 180, 90);
}

TEST_F(Selo9, TheSameRouteAFewFramesLateFallsFromTheDarkLight) {
    for (int atraso : {3, 5}) {
        SCOPED_TRACE(atraso);
        auto r = tocar(atrasar(rota_selo_9(), atraso));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.concluida);
        ASSERT_GE(r.quadro_morte, 0) << r.mensagem;
        // she drops into the first pit (columns 12-30), past the last light
        EXPECT_GT(r.posicao_morte.x, 12 * 16.0);
        EXPECT_LT(r.posicao_morte.x, 31 * 16.0);
    }
}
