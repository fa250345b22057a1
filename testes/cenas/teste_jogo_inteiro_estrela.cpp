// The star world's leg of the whole-game replay, on its own: a save file
// holding the finished campaign (18 levels, 51 crystals) is written here as
// the game writes it and read by the game's own loader; the leg then plays
// from the world map's ninth point through the hub, every challenge by its
// committed route, to the suit. A challenge broken by one grid cell stops the
// leg with the challenge, the crystal and the frame named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cenas/fases/cena_fase.hpp"
#include "ferramentas/piloto/jogo_inteiro.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/ui/button.hpp"
#include "scripts/estrela_hub.hpp"
#include "scripts/fase_desafio.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "scripts/mapas/mapa_e_01.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

const std::string PASTA_PERCURSOS = (fs::path(VAPREIRA_FONTE) / "testes" / "percursos").string();

// The crystals of each campaign level's grid, in the game's order: 51 in all.
const std::vector<std::pair<const char*, int>> CRISTAIS_DA_CAMPANHA{
    {"1-1", 5}, {"1-2", 5}, {"1-3", 5}, {"1-4", 5}, {"2-1", 5}, {"3-1", 5},
    {"4-1", 5}, {"5-1", 5}, {"6-1", 4}, {"7-1", 3}, {"8-1", 4}};

const std::vector<std::string> DESAFIOS{"E01", "E02", "E03", "E04", "E05", "E06", "E07",
                                        "E08", "E09", "E10", "E11", "E12", "E13"};

const std::vector<std::string> CAMPANHA{"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "3-1", "3-2",
                                        "4-1", "4-2", "5-1", "6-1", "6-2", "7-1", "7-2", "8-1", "8-2"};

nlohmann::json ler_save() {
    std::string texto;
    if (!motor::read_text_file(Jogo::caminho_save(), texto)) return nlohmann::json::object();
    return nlohmann::json::parse(texto, nullptr, false);
}

// A save file as the game leaves it when 8-2 has been won with every crystal
// taken: the story seen, the 18 levels done, each level's crystal slots.
class EstrelaTeste : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado::SetUp();
        nlohmann::json cristais = nlohmann::json::object();
        int total = 0;
        for (const auto& [fase, n] : CRISTAIS_DA_CAMPANHA) {
            std::vector<bool> slots(5, false);
            for (int i = 0; i < n; ++i) slots[i] = true;
            cristais[fase] = slots;
            total += n;
        }
        ASSERT_EQ(total, 51);
        const nlohmann::json save = {{"versao", 1},
                                     {"historia_vista", true},
                                     {"fase_atual", "8-2"},
                                     {"fases_concluidas", CAMPANHA},
                                     {"cristais", cristais}};
        fs::create_directories(fs::path(Jogo::caminho_save()).parent_path());
        ASSERT_TRUE(motor::write_text_file_atomic(Jogo::caminho_save(), save.dump(1, '\t') + "\n"));
        // A new tree: its Jogo reads the save file as the game does at start.
        reabrir();
        ASSERT_EQ(Jogo::instancia()->total_cristais(), 51);
        ASSERT_EQ(Jogo::instancia()->fases_concluidas.size(), 18u);
    }
    void reabrir() {
        arvore.reset();
        arvore = std::make_unique<motor::SceneTree>();
        cenas::preparar(*arvore);
    }
};

TEST_F(EstrelaTeste, ONonoPontoOHubOsTrezeDesafiosEOTraje) {
    JogoInteiro::Resultado r = JogoInteiro(*arvore, PASTA_PERCURSOS).jogar_estrela();
    ASSERT_TRUE(r.ok) << r.mensagem;
    RecordProperty("quadros", static_cast<int>(r.quadros));
    EXPECT_EQ(r.vencidas, DESAFIOS);
    EXPECT_TRUE(r.fase.empty());
    // Each challenge took at least a second of play.
    EXPECT_GT(r.quadros, 13 * 60);
    EXPECT_GT(r.segundos, 0.0);

    // The save holds the 13 challenges and the suit, and keeps the campaign.
    nlohmann::json save = ler_save();
    std::vector<std::string> vencidas = save.value("estrelas_vencidas", std::vector<std::string>{});
    std::sort(vencidas.begin(), vencidas.end());
    EXPECT_EQ(vencidas, DESAFIOS);
    EXPECT_EQ(save.value("traje_aguadeira", false), true);
    EXPECT_EQ(save.value("fases_concluidas", std::vector<std::string>{}), CAMPANHA);
    int cristais = 0;
    int dos_desafios = 0;
    const nlohmann::json slots_salvos = save.value("cristais", nlohmann::json::object());
    for (const auto& [fase, slots] : slots_salvos.items()) {
        int& conta = fase.rfind("Selo ", 0) == 0 ? dos_desafios : cristais;
        for (const auto& s : slots) conta += s.get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(cristais, 51);
    // The challenges' own crystals (kept under "Selo N"), taken by their routes.
    EXPECT_EQ(dos_desafios, 17);

    // Reloaded: the map stands on its open ninth point, the hub ticks every
    // challenge and tells of the suit.
    reabrir();
    EXPECT_TRUE(Jogo::instancia()->traje_aguadeira);
    ASSERT_TRUE(arvore->change_scene_now(MapaMundo::CENA_MAPA));
    arvore->step();
    auto* mapa = dynamic_cast<MapaMundo*>(arvore->current_scene());
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(mapa->_indice, 8);
    EXPECT_EQ(mapa->texto_mundo(), "Mundo Estrela");
    EXPECT_EQ(mapa->texto_fase(), "Aberto - Espaço entra");

    ASSERT_TRUE(arvore->change_scene_now(MapaMundo::CENA_ESTRELA));
    auto* hub = dynamic_cast<EstrelaHub*>(arvore->current_scene());
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->botoes().size(), 13u);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(hub->botoes()[i - 1]->text, "Selo " + std::to_string(i) + "  ✓");
    EXPECT_THAT(hub->linhas(), testing::Contains("Traje de aguadeira conquistado!"));
}

// A save short of one crystal keeps the ninth point shut: the leg says so
// with the count, at the frame it looked.
TEST_F(EstrelaTeste, SemTodosOsCristaisOMundoEstrelaNaoAbre) {
    nlohmann::json save = ler_save();
    save["cristais"]["7-1"] = {true, true, false, false, false};
    ASSERT_TRUE(motor::write_text_file_atomic(Jogo::caminho_save(), save.dump()));
    reabrir();
    ASSERT_EQ(Jogo::instancia()->total_cristais(), 50);

    JogoInteiro::Resultado r = JogoInteiro(*arvore, PASTA_PERCURSOS).jogar_estrela();
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.mensagem, HasSubstr("the star world is still locked, 50 of 51 crystals")) << r.mensagem;
    EXPECT_TRUE(r.vencidas.empty());
    EXPECT_TRUE(ler_save().value("estrelas_vencidas", std::vector<std::string>{}).empty());
}

// A save that lacks one level (1-1 never finished, yet all 51 crystals): the
// map opens on world 1, the leg walks to the ninth point by the map's keys
// and wins every challenge, but the save at the end is not the whole game,
// and the run says what it lacks.
TEST_F(EstrelaTeste, SemUmaFaseOSaveFinalNaoEOJogoInteiro) {
    nlohmann::json save = ler_save();
    save["fases_concluidas"].erase(0);
    ASSERT_TRUE(motor::write_text_file_atomic(Jogo::caminho_save(), save.dump()));
    reabrir();
    ASSERT_EQ(Jogo::instancia()->fases_concluidas.size(), 17u);

    JogoInteiro::Resultado r = JogoInteiro(*arvore, PASTA_PERCURSOS).jogar_estrela();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.vencidas, DESAFIOS);
    EXPECT_THAT(r.mensagem, HasSubstr("the save file at the end lacks level 1-1")) << r.mensagem;
    EXPECT_THAT(r.mensagem, testing::Not(HasSubstr("challenge"))) << r.mensagem;
}

// Selo 1 with its first crystal moved out of reach: its cell emptied and
// the crystal put ALTURA rows higher, above any jump. Nothing on the
// player's way changes, so the committed route still reaches the exit, but
// the crystal it claims is not taken. The leg stops on E01, naming the
// crystal and the frame, before any other challenge.
constexpr int LINHA_CRISTAL = 10;
constexpr int COLUNA_CRISTAL = 16;
constexpr int ALTURA = 8;

class FaseE01Quebrada : public FaseDesafio {
public:
    void _ready() override {
        std::string grade = MapaE01::MAPA;
        auto celula = [&](int linha) -> char& {
            size_t inicio = 1;  // the grid starts after one line break
            for (int i = 0; i < linha; ++i) inicio = grade.find('\n', inicio) + 1;
            return grade[inicio + COLUNA_CRISTAL];
        };
        EXPECT_EQ(celula(LINHA_CRISTAL), 'C');
        EXPECT_EQ(celula(LINHA_CRISTAL - ALTURA), '.');
        celula(LINHA_CRISTAL) = '.';
        celula(LINHA_CRISTAL - ALTURA) = 'C';
        _iniciar(grade, "E01");
    }
};

TEST_F(EstrelaTeste, UmDesafioQuebradoParaNomeandoOCristalEOQuadro) {
    cenas::registrar_fase("E01", [] { return std::make_unique<FaseE01Quebrada>(); });

    JogoInteiro::Resultado r = JogoInteiro(*arvore, PASTA_PERCURSOS).jogar_estrela();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fase, "E01");
    EXPECT_TRUE(r.vencidas.empty());
    EXPECT_EQ(r.percurso, "E01_cristais.txt");
    // The route reaches the exit at its frame 599; the map's key and the
    // hub's button took the run's first two frames.
    EXPECT_EQ(r.quadro_no_percurso, 599);
    EXPECT_EQ(r.quadros, 601);
    EXPECT_THAT(r.mensagem, HasSubstr("E01: run frame 601 (frame 599 of E01_cristais.txt)")) << r.mensagem;
    EXPECT_THAT(r.mensagem, HasSubstr("crystal 0 not taken by frame 599")) << r.mensagem;
    // The exit was reached, so the game counts Selo 1 won; nothing after it
    // was played.
    EXPECT_EQ(ler_save().value("estrelas_vencidas", std::vector<std::string>{}), std::vector<std::string>{"E01"});
}

}  // namespace
