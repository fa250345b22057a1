// From a save with the campaign's 51 crystals, the star-world hub opens each
// challenge in turn and its committed route wins it with the real (mirrored)
// controls; the hub ticks every won challenge, and the thirteenth different
// win earns the water-carrier suit, shown and saved. Winning one again counts
// once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ferramentas/piloto/percurso.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "motor/core/input.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/ui/button.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/estrela_hub.hpp"
#include "scripts/jogo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace {

std::string ler(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The committed route of challenge i: the one with its crystals where it has any.
Percurso rota(int i) {
    char id[8];
    std::snprintf(id, sizeof id, "E%02d", i);
    const std::filesystem::path pasta = std::filesystem::path(VAPREIRA_FONTE) / "testes" / "percursos";
    std::filesystem::path arquivo = pasta / (std::string(id) + "_cristais.txt");
    if (!std::filesystem::exists(arquivo)) arquivo = pasta / (std::string(id) + "_saida.txt");
    Percurso p;
    std::string erro;
    EXPECT_TRUE(Percurso::ler(ler(arquivo), p, erro)) << arquivo << ": " << erro;
    EXPECT_EQ(p.cena, "cenas/fases/fase_" + std::string(id));
    return p;
}

class TrajeDeAguadeira : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        // 51 crystals: ten levels with all five, one more in 2-1
        std::string cristais;
        for (const char* f : {"1-1", "1-2", "1-3", "1-4", "3-1", "4-1", "5-1", "6-1", "7-1", "8-1"})
            cristais += std::string(cristais.empty() ? "" : ", ") + "\"" + f + "\": [true, true, true, true, true]";
        cristais += ", \"2-1\": [false, true, false, false, false]";
        std::filesystem::create_directories(std::filesystem::path(Jogo::caminho_save()).parent_path());
        // a player this far has closed the opening story, which pauses the world map
        std::ofstream(Jogo::caminho_save()) << "{\"historia_vista\": true, \"cristais\": {" << cristais << "}}";
        Jogo::instancia()->carregar();
        ASSERT_EQ(Jogo::instancia()->total_cristais(), 51);
    }

    EstrelaHub* abrir_hub() {
        EXPECT_TRUE(arvore->change_scene_now("cenas/estrela"));
        return dynamic_cast<EstrelaHub*>(arvore->current_scene());
    }

    void soltar_tudo() {
        for (const char* a : {"mover_esquerda", "mover_direita", "pular", "correr", "agachar", "vapor"})
            arvore->input().action_release(a);
    }

    // Wins challenge i from the hub's button with its route; back on the world map.
    void vencer(EstrelaHub* hub, int i) {
        ASSERT_NE(hub, nullptr);
        auto botoes = hub->botoes();
        ASSERT_EQ(botoes.size(), 13u);
        botoes[i - 1]->pressed.emit();
        arvore->step();
        ASSERT_EQ(arvore->current_scene_path(), EstrelaHub::caminho_desafio(i));
        ASSERT_EQ(dynamic_cast<ConstrutorFase*>(arvore->current_scene())->desafio_id, EstrelaHub::id_desafio(i));
        const auto r = Reproducao::tocar(*arvore, rota(i));
        ASSERT_TRUE(r.ok) << r.mensagem;
        ASSERT_TRUE(r.concluida);
        soltar_tudo();
        arvore->steps(160);  // the 2.5 s of the message
        ASSERT_EQ(arvore->current_scene_path(), "cenas/mapa_mundo");
    }
};

}  // namespace

TEST_F(TrajeDeAguadeira, EachChallengeWonInTurnIsTickedAndTheThirteenthEarnsTheSuit) {
    Jogo* jogo = Jogo::instancia();
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE("Selo " + std::to_string(i));
        EstrelaHub* hub = abrir_hub();
        ASSERT_NE(hub, nullptr);
        auto botoes = hub->botoes();
        ASSERT_EQ(botoes.size(), 13u);
        for (int j = 1; j <= 13; ++j)
            EXPECT_EQ(botoes[j - 1]->text, "Selo " + std::to_string(j) + (j < i ? "  ✓" : ""));
        EXPECT_EQ(hub->linhas().back(), "Vencidos: " + std::to_string(i - 1) + " / 13");
        EXPECT_FALSE(jogo->traje_aguadeira);
        vencer(hub, i);
        if (HasFatalFailure()) return;
        EXPECT_EQ(jogo->estrelas_vencidas.size(), static_cast<size_t>(i));
    }
    EXPECT_TRUE(jogo->traje_aguadeira);
    EstrelaHub* hub = abrir_hub();
    ASSERT_NE(hub, nullptr);
    for (int j = 1; j <= 13; ++j) EXPECT_EQ(hub->botoes()[j - 1]->text, "Selo " + std::to_string(j) + "  ✓");
    EXPECT_EQ(hub->linhas().back(), "Traje de aguadeira conquistado!");
    // the suit is in the save file
    const std::string save = ler(Jogo::caminho_save());
    EXPECT_NE(save.find("\"traje_aguadeira\": true"), std::string::npos) << save;
    // a second win of Selo 1 changes nothing
    vencer(hub, 1);
    EXPECT_EQ(jogo->estrelas_vencidas.size(), 13u);
    EXPECT_TRUE(jogo->traje_aguadeira);
}

TEST_F(TrajeDeAguadeira, WinningOneChallengeTwiceCountsOnce) {
    Jogo* jogo = Jogo::instancia();
    vencer(abrir_hub(), 5);
    vencer(abrir_hub(), 5);
    EXPECT_EQ(jogo->estrelas_vencidas, (std::vector<std::string>{"E05"}));
    EstrelaHub* hub = abrir_hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->botoes()[4]->text, "Selo 5  ✓");
    EXPECT_EQ(hub->linhas().back(), "Vencidos: 1 / 13");
}
