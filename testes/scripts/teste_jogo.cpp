// Jogo: progress rules and the save file.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "cenas/relatorio_ensaio.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/jogo.hpp"
#include "testes/apoio/arquivos_teste.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string ler(const fs::path& p) {
    std::string s;
    motor::read_text_file(p.string(), s);
    return s;
}

void escrever(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

bool algum_log_contem(const std::string& trecho) {
    for (auto& l : motor::log_captured())
        if (l.find(trecho) != std::string::npos) return true;
    return false;
}

// Every test runs with its own, empty data folder, and whatever it sets
// the data folder to, the log capture and the failing writes are put back.
class JogoTeste : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(pasta.empty()) << "no temporary data folder"; }
    fs::path save() const { return pasta / "vapreira.json"; }
    // The save file's object of a new player.
    static nlohmann::ordered_json padrao() {
        apoio::DadosTemporarios vazia("padrao");
        return Jogo().para_json();
    }

private:
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};
    apoio::LogCapturado _log;
    apoio::EscritasNormais _escritas;

protected:
    const fs::path pasta = _dados.caminho();
};

TEST_F(JogoTeste, StartsWithTheDefaultsAndIsTheInstance) {
    auto jogo = std::make_unique<Jogo>();
    EXPECT_EQ(Jogo::instancia(), jogo.get());
    EXPECT_EQ(jogo->name(), "Jogo");
    EXPECT_EQ(jogo->gotas, 0);
    EXPECT_EQ(jogo->vidas, 3);
    EXPECT_EQ(jogo->fase_atual, "1-1");
    EXPECT_DOUBLE_EQ(jogo->bateria_lanterna, 10.0);
    EXPECT_FALSE(jogo->tem_checkpoint);
    EXPECT_FALSE(fs::exists(save())) << "no file is made until the first save";
    jogo.reset();
    EXPECT_EQ(Jogo::instancia(), nullptr);
}

TEST_F(JogoTeste, DropsBecomeLives) {
    struct Caso {
        int gotas, vidas, quanto;
        int gotas_depois, vidas_depois;
    };
    const Caso casos[] = {
        {99, 3, 1, 0, 4},
        {0, 3, 250, 50, 5},
        {10, 3, 5, 15, 3},
        {0, 3, 100, 0, 4},
        {99, 3, INT_MAX, (99 + INT_MAX % 100) % 100, 3 + (99LL + INT_MAX) / 100},  // no overflow
    };
    for (const Caso& c : casos) {
        Jogo jogo;
        jogo.gotas = c.gotas;
        jogo.vidas = c.vidas;
        std::vector<int> sinais;
        jogo.gotas_mudaram.connect(nullptr, [&](int total) { sinais.push_back(total); });
        jogo.somar_gotas(c.quanto);
        EXPECT_EQ(jogo.gotas, c.gotas_depois) << c.gotas << " + " << c.quanto;
        EXPECT_EQ(jogo.vidas, c.vidas_depois) << c.gotas << " + " << c.quanto;
        EXPECT_EQ(sinais, std::vector<int>{c.gotas_depois}) << "one signal with the new total";
    }
}

TEST_F(JogoTeste, CrystalSlots) {
    Jogo jogo;
    jogo.pegar_cristal("1-2", 3);
    ASSERT_EQ(jogo.cristais.count("1-2"), 1u);
    EXPECT_EQ(jogo.cristais["1-2"], (Jogo::Cristais{false, false, false, true, false}));
    jogo.pegar_cristal("1-2", 3);
    EXPECT_EQ(jogo.total_cristais(), 1);
    jogo.pegar_cristal("1-2", 0);
    jogo.pegar_cristal("Selo 4", 4);
    EXPECT_EQ(jogo.total_cristais(), 3);

    // Outside 0..4: refused and logged, no entry made.
    jogo.pegar_cristal("2-1", 5);
    jogo.pegar_cristal("2-1", -1);
    EXPECT_EQ(jogo.cristais.count("2-1"), 0u);
    EXPECT_EQ(jogo.total_cristais(), 3);
    EXPECT_TRUE(algum_log_contem("2-1"));
}

TEST_F(JogoTeste, LanternStaysWithinItsRange) {
    struct Caso {
        double antes;
        bool drenar;
        double quanto, depois;
    };
    const Caso casos[] = {
        {10.0, true, 20.0, 0.0},  {8.0, false, 4.0, 10.0}, {10.0, true, 2.5, 7.5},
        {3.0, false, 1.5, 4.5},   {15.0, true, 1.0, 10.0},  // a loaded 15.0 is clamped at the next use
        {15.0, false, 1.0, 10.0}, {-3.0, false, 1.0, 0.0},
    };
    for (const Caso& c : casos) {
        Jogo jogo;
        jogo.bateria_lanterna = c.antes;
        if (c.drenar)
            jogo.drenar_lanterna(c.quanto);
        else
            jogo.recarregar_lanterna(c.quanto);
        EXPECT_DOUBLE_EQ(jogo.bateria_lanterna, c.depois) << c.antes << (c.drenar ? " - " : " + ") << c.quanto;
    }
}

TEST_F(JogoTeste, NextLevelFollowsTheCampaignOrder) {
    const std::pair<const char*, const char*> casos[] = {
        {"1-1", "1-2"}, {"1-5", "2-1"}, {"2-2", "3-1"}, {"5-1", "6-1"}, {"8-1", "8-2"},
        {"8-2", ""},    {"E", ""},      {"Selo 3", ""}, {"", ""},       {"9-9", ""},
    };
    for (auto& [id, proxima] : casos) EXPECT_EQ(Jogo::proxima_fase(id), proxima) << id;
    EXPECT_EQ(Jogo::ORDEM_FASES.size(), 18u);
}

TEST_F(JogoTeste, LevelsAndStarsAreMarkedOnce) {
    Jogo jogo;
    jogo.marcar_fase_concluida("1-2");
    jogo.marcar_fase_concluida("1-1");
    jogo.marcar_fase_concluida("1-2");
    EXPECT_EQ(jogo.fases_concluidas, (std::vector<std::string>{"1-2", "1-1"}));

    for (int i = 0; i < 13; ++i) jogo.marcar_estrela("E05");
    EXPECT_EQ(jogo.estrelas_vencidas, std::vector<std::string>{"E05"});
    EXPECT_FALSE(jogo.traje_aguadeira);

    char id[8];
    for (int i = 1; i <= 12; ++i) {
        std::snprintf(id, sizeof id, "E%02d", i);
        jogo.marcar_estrela(id);
    }
    EXPECT_EQ(jogo.estrelas_vencidas.size(), 12u);
    EXPECT_FALSE(jogo.traje_aguadeira) << "12 won challenges are not enough";
    jogo.marcar_estrela("E13");
    EXPECT_TRUE(jogo.traje_aguadeira);
    jogo.marcar_estrela("E13");
    EXPECT_TRUE(jogo.traje_aguadeira) << "the suit stays";
    EXPECT_EQ(jogo.estrelas_vencidas.size(), 13u);
}

TEST_F(JogoTeste, StarWorldOpensAt51Crystals) {
    for (int taken : {0, 50, 51, 60}) {
        Jogo jogo;
        // Spread over level ids the campaign does not even have.
        for (int i = 0; i < taken; ++i) jogo.pegar_cristal("fase " + std::to_string(i / 5), i % 5);
        EXPECT_EQ(jogo.total_cristais(), taken);
        EXPECT_EQ(jogo.estrela_desbloqueada(), taken >= 51) << taken;
    }
}

TEST_F(JogoTeste, CheckpointIsStoredAndCleared) {
    Jogo jogo;
    jogo.definir_checkpoint({40.0, 72.0});
    EXPECT_TRUE(jogo.tem_checkpoint);
    jogo.limpar_checkpoint();
    EXPECT_FALSE(jogo.tem_checkpoint);
    EXPECT_DOUBLE_EQ(jogo.checkpoint_pos.x, 40.0) << "the position keeps its value";
    EXPECT_DOUBLE_EQ(jogo.checkpoint_pos.y, 72.0);
}

TEST_F(JogoTeste, NewPlayerResetsProgressAndSavesAtOnce) {
    Jogo jogo;
    jogo.modo_uma_mao = true;
    jogo.espelhado = true;
    jogo.gotas = 42;
    jogo.vidas = 7;
    jogo.selos = {1, 2};
    jogo.pegar_cristal("1-1", 0);
    jogo.fase_atual = "3-1";
    jogo.carimbos = {"a"};
    jogo.marcar_fase_concluida("1-1");
    jogo.historia_vista = true;
    jogo.marcar_estrela("E01");
    jogo.traje_aguadeira = true;
    jogo.bateria_lanterna = 2.0;
    jogo.definir_checkpoint({8.0, 8.0});
    std::vector<int> sinais;
    jogo.gotas_mudaram.connect(nullptr, [&](int total) {
        sinais.push_back(total);
        EXPECT_TRUE(fs::exists(save())) << "saved before the signal";
    });

    jogo.novo_jogador();

    nlohmann::ordered_json esperado = padrao();
    esperado["modo_uma_mao"] = true;  // one-hand mode is kept
    EXPECT_EQ(jogo.para_json(), esperado);
    EXPECT_TRUE(jogo.cristais.empty());
    EXPECT_TRUE(jogo.espelhado);
    EXPECT_FALSE(jogo.tem_checkpoint);
    EXPECT_DOUBLE_EQ(jogo.checkpoint_pos.x, 8.0);
    EXPECT_EQ(sinais, std::vector<int>{0});
    ASSERT_TRUE(fs::exists(save()));
    EXPECT_EQ(json::parse(ler(save())), json::parse(esperado.dump()));
}

TEST_F(JogoTeste, LoadingMakesEveryValueSafe) {
    struct Caso {
        const char* nome;
        const char* texto;  // null: no file
        const char* esperado;  // what differs from a new player's save object
        bool posto_de_lado;
    };
    const Caso casos[] = {
        {"sem arquivo", nullptr, "{}", false},
        {"fracao", R"({"gotas": 12.7})", R"({"gotas": 12})", false},
        {"fracao negativa", R"({"gotas": -12.7, "vidas": 2.99})", R"({"gotas": -12, "vidas": 2})", false},
        {"array", "[1, 2, 3]", "{}", true},
        {"texto", "abc", "{}", true},
        {"numero", "17", "{}", true},
        {"vazio", "", "{}", true},
        {"bateria alta", R"({"bateria_lanterna": 15.0})", R"({"bateria_lanterna": 15.0})", false},
        {"cristais curtos e longos",
         R"({"cristais": {"1-1": [true], "1-2": [false, true, false, false, true, true, true],
                          "1-3": "x", "1-4": [1, true], "1-5": {}}})",
         R"({"cristais": {"1-1": [true, false, false, false, false],
                          "1-2": [false, true, false, false, true],
                          "1-4": [false, true, false, false, false]}})",
         false},
        {"numeros enormes", R"({"gotas": 1e300, "vidas": -1e300, "selos": [1e300, 2.9, -2.9, "x", 18446744073709551615]})",
         R"({"gotas": 2147483647, "vidas": -2147483648, "selos": [2147483647, 2, -2, 2147483647]})", false},
        {"tipos errados",
         R"({"gotas": "abc", "vidas": [1], "modo_uma_mao": 1, "fase_atual": 3, "cristais": [true],
             "selos": {"a": 1}, "carimbos": 5, "fases_concluidas": "1-1", "historia_vista": "sim",
             "estrelas_vencidas": null, "traje_aguadeira": 0, "bateria_lanterna": "cheia"})",
         "{}", false},
        {"listas com lixo e repetidos",
         R"({"fases_concluidas": ["1-2", 2, "1-1", "1-2", "0-9", "1-1"], "estrelas_vencidas": ["E01", "E01", null],
             "carimbos": ["b", "b"]})",
         R"({"fases_concluidas": ["1-2", "1-1", "0-9"], "estrelas_vencidas": ["E01"], "carimbos": ["b", "b"]})",
         false},
        {"tudo lido",
         R"({"versao": 7, "desconhecida": 1, "modo_uma_mao": true, "gotas": 5, "vidas": 9, "selos": [3],
             "cristais": {"2-1": [true, true, true, true, true]}, "fase_atual": "2-1", "carimbos": ["c"],
             "fases_concluidas": ["1-1"], "historia_vista": true, "estrelas_vencidas": ["E02"],
             "traje_aguadeira": true, "bateria_lanterna": 0.25})",
         R"({"modo_uma_mao": true, "gotas": 5, "vidas": 9, "selos": [3],
             "cristais": {"2-1": [true, true, true, true, true]}, "fase_atual": "2-1", "carimbos": ["c"],
             "fases_concluidas": ["1-1"], "historia_vista": true, "estrelas_vencidas": ["E02"],
             "traje_aguadeira": true, "bateria_lanterna": 0.25})",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        nlohmann::ordered_json esperado = padrao();
        esperado.update(nlohmann::ordered_json::parse(c.esperado));
        motor::set_user_data_dir(pasta.string());
        if (c.texto) escrever(save(), c.texto);
        motor::log_capture_start();

        Jogo jogo;
        EXPECT_EQ(jogo.para_json(), esperado);
        EXPECT_EQ(fs::exists(pasta / "vapreira.json.corrompido"), c.posto_de_lado);
        EXPECT_EQ(algum_log_contem("vapreira.json.corrompido"), c.posto_de_lado);
        if (c.posto_de_lado) {
            EXPECT_EQ(ler(pasta / "vapreira.json.corrompido"), c.texto);
        }
        if (!c.texto) {
            EXPECT_FALSE(fs::exists(save()));
        }
        jogo.pegar_cristal("1-2", 4);  // in range on every loaded entry
    }
}

TEST_F(JogoTeste, SaveHoldsTheThirteenKeysAndRoundTrips) {
    nlohmann::ordered_json gravado;
    {
        Jogo jogo;
        jogo.modo_uma_mao = true;
        jogo.gotas = 42;
        jogo.vidas = 5;
        jogo.selos = {4, -1};
        jogo.pegar_cristal("1-1", 2);
        jogo.pegar_cristal("Selo 2", 0);
        jogo.fase_atual = "2-1";
        jogo.carimbos = {"praca", "represa"};
        jogo.marcar_fase_concluida("1-1");
        jogo.marcar_fase_concluida("1-2");
        jogo.historia_vista = true;
        jogo.marcar_estrela("E03");
        jogo.traje_aguadeira = true;
        jogo.bateria_lanterna = 6.5;
        jogo.espelhado = true;
        jogo.definir_checkpoint({24.0, 56.0});
        jogo.salvar();
        gravado = jogo.para_json();
    }
    std::string texto = ler(save());
    json arquivo = json::parse(texto);
    std::vector<std::string> chaves;
    for (auto& [k, _] : arquivo.items()) chaves.push_back(k);
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, (std::vector<std::string>{"bateria_lanterna", "carimbos", "cristais", "estrelas_vencidas",
                                                "fase_atual", "fases_concluidas", "gotas", "historia_vista",
                                                "modo_uma_mao", "selos", "traje_aguadeira", "versao", "vidas"}));
    EXPECT_EQ(arquivo["versao"], 1);
    EXPECT_NE(texto.find("\n\t\"gotas\": 42"), std::string::npos) << "one tab per level:\n" << texto;
    EXPECT_NE(texto.find("\n\t\t\"1-1\": [\n\t\t\tfalse"), std::string::npos) << texto;

    Jogo lido;
    EXPECT_EQ(lido.para_json(), gravado);
    EXPECT_FALSE(lido.espelhado) << "run-time flags are not saved";
    EXPECT_FALSE(lido.tem_checkpoint);

    // An empty progress also writes every key.
    lido.novo_jogador();
    json vazio = json::parse(ler(save()));
    EXPECT_EQ(vazio.size(), 13u);
    EXPECT_TRUE(vazio["selos"].is_array());
    EXPECT_TRUE(vazio["cristais"].is_object());
    EXPECT_EQ(vazio["fase_atual"], "1-1");
    EXPECT_TRUE(vazio["carimbos"].is_array());
}

// The writer and the loader share the 1 MiB cap: a progress whose tab-indented
// save would pass it is written compact, and one that would pass it even so
// is not written at all (the old save stays, the log says why). A save the
// game wrote always loads back whole.
TEST_F(JogoTeste, TheGameNeverWritesASaveItWouldRefuseToLoad) {
    {
        // 160,000 short stamps: about 640 KB compact, 1.12 MB indented.
        Jogo jogo;
        jogo.carimbos.assign(160000, "a");
        jogo.gotas = 7;
        jogo.salvar();
        EXPECT_FALSE(algum_log_contem("Não foi possível gravar o save."));
        ASSERT_LE(fs::file_size(save()), 1048576u);
        EXPECT_EQ(ler(save()).find("\n\t"), std::string::npos) << "written compact";
        Jogo lido;
        EXPECT_FALSE(fs::exists(pasta / "vapreira.json.corrompido"));
        EXPECT_EQ(lido.carimbos.size(), 160000u);
        EXPECT_EQ(lido.gotas, 7);
    }

    // The largest save the game writes, exactly 1048576 bytes: its last stamp
    // is grown one letter at a time from what the compact form takes.
    Jogo jogo;
    jogo.carimbos.assign(160000, "a");
    jogo.carimbos.push_back("");
    jogo.salvar();
    const size_t sem_o_ultimo = fs::file_size(save());
    ASSERT_LT(sem_o_ultimo, 1048576u);
    jogo.carimbos.back() = std::string(1048576 - sem_o_ultimo, 'x');
    jogo.salvar();
    ASSERT_EQ(fs::file_size(save()), 1048576u);
    const std::string maior = ler(save());
    {
        Jogo lido;
        EXPECT_EQ(lido.para_json(), jogo.para_json()) << "the largest save loads back whole";
        EXPECT_FALSE(fs::exists(pasta / "vapreira.json.corrompido"));
    }

    // One letter more and nothing is written: the old save stays as it was.
    motor::log_capture_start();
    jogo.carimbos.back().push_back('x');
    jogo.salvar();
    EXPECT_TRUE(algum_log_contem("Não foi possível gravar o save."));
    EXPECT_TRUE(algum_log_contem("1048576 bytes"));
    EXPECT_EQ(ler(save()), maior);
    EXPECT_EQ(jogo.carimbos.back().size(), 1048576 - sem_o_ultimo + 1) << "the progress stays in memory";
    for (auto& e : fs::directory_iterator(pasta)) EXPECT_EQ(e.path().filename(), "vapreira.json");
}

// Many crystal entries (far more than a player has) are written once each,
// in the record's order, and load back as they were.
TEST_F(JogoTeste, EveryCrystalEntryIsWrittenOnceAndLoadsBack) {
    Jogo jogo;
    for (int i = 0; i < 5000; ++i) jogo.pegar_cristal("fase " + std::to_string(i), i % 5);
    const nlohmann::ordered_json dados = jogo.para_json();
    ASSERT_EQ(dados["cristais"].size(), 5000u);
    std::vector<std::string> ids;
    for (auto& [id, slots] : dados["cristais"].items()) {
        ids.push_back(id);
        EXPECT_EQ(slots.size(), 5u) << id;
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "each id once";
    EXPECT_EQ(dados["cristais"]["fase 7"], json::parse("[false, false, true, false, false]"));
    jogo.salvar();
    Jogo lido;
    EXPECT_EQ(lido.total_cristais(), 5000);
    EXPECT_EQ(lido.para_json(), dados);
}

TEST_F(JogoTeste, FailedSaveWarnsAndKeepsProgress) {
    // A data folder under a regular file cannot be written, even by root.
    escrever(pasta / "arquivo", "x");
    motor::set_user_data_dir((pasta / "arquivo" / "dados").string());
    Jogo jogo;
    jogo.gotas = 42;
    jogo.pegar_cristal("1-1", 1);
    jogo.salvar();
    EXPECT_TRUE(algum_log_contem("Não foi possível gravar o save."));
    EXPECT_EQ(jogo.gotas, 42);
    EXPECT_EQ(jogo.total_cristais(), 1);
}

TEST_F(JogoTeste, InterruptedSaveLeavesTheOldFileWhole) {
    Jogo jogo;
    jogo.gotas = 11;
    jogo.salvar();
    std::string antigo = ler(save());
    jogo.gotas = 22;
    jogo.marcar_fase_concluida("1-1");
    motor::fail_writes_after_bytes_for_tests(20);  // the disk fills half-way
    jogo.salvar();
    motor::fail_writes_after_bytes_for_tests(-1);
    EXPECT_TRUE(algum_log_contem("Não foi possível gravar o save."));
    EXPECT_EQ(ler(save()), antigo);
    EXPECT_EQ(Jogo().gotas, 11);
    // The next save goes through.
    jogo.salvar();
    EXPECT_EQ(Jogo().gotas, 22);
}

TEST_F(JogoTeste, DamagedSaveIsKeptAsideNotOverwritten) {
    escrever(save(), "{\"gotas\": 5, ");  // torn by hand or by a disk fault
    {
        Jogo jogo;
        EXPECT_EQ(jogo.gotas, 0);
        EXPECT_TRUE(algum_log_contem("vapreira.json.corrompido"));
        jogo.gotas = 3;
        jogo.salvar();
    }
    EXPECT_EQ(ler(pasta / "vapreira.json.corrompido"), "{\"gotas\": 5, ");
    EXPECT_EQ(Jogo().gotas, 3);

    // A second damaged save does not replace the first one kept aside.
    escrever(save(), "[]");
    Jogo().salvar();
    EXPECT_EQ(ler(pasta / "vapreira.json.corrompido"), "{\"gotas\": 5, ");
    EXPECT_EQ(ler(pasta / "vapreira.json.corrompido.2"), "[]");
    EXPECT_TRUE(json::parse(ler(save())).is_object());
}

// What lies at the save's path may be no file of ours: the start neither
// hangs nor reads without bound; it begins with the defaults and keeps the
// thing aside, as it is, for the player to look at.
TEST_F(JogoTeste, ASaveThatIsNoRegularFileOrTooLargeIsKeptAsideUnread) {
    const std::string um_mib_menos_o_json = std::string(1048576 - 13, ' ');
    struct Caso {
        const char* nome;
        void (*plantar)(const fs::path& save, const std::string& enchimento);
        fs::file_type tipo;  // of the thing kept aside
        const char* motivo;
    };
    const Caso casos[] = {
        {"fifo", [](const fs::path& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         fs::file_type::fifo, "não é um arquivo comum"},
        {"link para /dev/zero", [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/zero", p); },
         fs::file_type::symlink, "não é um arquivo comum"},
        {"pasta", [](const fs::path& p, const std::string&) { fs::create_directory(p); }, fs::file_type::directory,
         "não é um arquivo comum"},
        // A valid save one byte over 1 MiB.
        {"acima do limite", [](const fs::path& p, const std::string& e) { escrever(p, R"({"gotas": 5})" + e + "  "); },
         fs::file_type::regular, "passa de 1048576 bytes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        c.plantar(save(), um_mib_menos_o_json);
        motor::log_capture_start();
        {
            Jogo jogo;
            EXPECT_EQ(jogo.para_json(), padrao());
            EXPECT_TRUE(algum_log_contem(c.motivo));
            EXPECT_TRUE(algum_log_contem("vapreira.json.corrompido"));
            EXPECT_EQ(fs::symlink_status(pasta / "vapreira.json.corrompido").type(), c.tipo);
            EXPECT_FALSE(fs::exists(fs::symlink_status(save())));
            jogo.gotas = 4;
            jogo.salvar();
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save())));
        EXPECT_EQ(Jogo().gotas, 4);
    }
    // Exactly 1 MiB is still a save.
    escrever(save(), R"({"gotas": 5})" + um_mib_menos_o_json + " ");
    ASSERT_EQ(fs::file_size(save()), 1048576u);
    EXPECT_EQ(Jogo().gotas, 5);
}

// A save that cannot be read right now (an I/O error; without permission
// when not root) is no bad save: it stays where it is, nothing is kept aside,
// the game plays from the start in memory and no save of this run replaces
// it. "Novo jogador" keeps it whole as the backup, and saving goes on.
TEST_F(JogoTeste, ASaveThatCannotBeReadNowStaysAndIsNotWrittenOver) {
    struct Caso {
        const char* nome;
        void (*plantar)(const fs::path& save);
    };
    std::vector<Caso> casos = {
        {"erro de leitura", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }},
    };
    if (::geteuid() != 0)  // root reads anything
        casos.push_back({"sem permissao", [](const fs::path& p) {
                             escrever(p, R"({"gotas": 9})");
                             ::chmod(p.c_str(), 0);
                         }});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        c.plantar(save());
        const fs::file_type tipo = fs::symlink_status(save()).type();
        motor::log_capture_start();

        Jogo jogo;
        EXPECT_EQ(jogo.para_json(), padrao());
        EXPECT_TRUE(algum_log_contem("não pôde ser lido"));
        EXPECT_FALSE(algum_log_contem("corrompido"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(pasta / "vapreira.json.corrompido")));
        EXPECT_EQ(fs::symlink_status(save()).type(), tipo) << "the file stays where it is";

        motor::log_capture_start();
        jogo.gotas = 5;
        jogo.salvar();
        EXPECT_TRUE(algum_log_contem("Não foi possível gravar o save."));
        EXPECT_EQ(fs::symlink_status(save()).type(), tipo) << "not written over";
        EXPECT_EQ(jogo.gotas, 5) << "the progress stays in memory";

        jogo.novo_jogador();
        EXPECT_EQ(fs::symlink_status(pasta / "vapreira.json.anterior").type(), tipo) << "kept whole as the backup";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save())));
        jogo.gotas = 6;
        jogo.salvar();
        EXPECT_EQ(Jogo().gotas, 6);
    }
}

// Every name the save's temporary file may take: the old fixed one and the
// ones tried first. A link there is never written through (not even as
// root); a folder there does not stop the save.
TEST_F(JogoTeste, SavingGoesAroundLinksAndFoldersPlantedAtTempNames) {
    fs::path fora = pasta / "fora";
    fs::create_directories(fora);
    escrever(fora / "alvo", "intocado");
    const std::string base = save().string();
    fs::create_symlink(fora / "alvo", base + ".tmp");
    fs::create_symlink(fora / "alvo", base + ".tmp.a");
    fs::create_directory(base + ".tmp.b");
    fs::create_symlink(fora, base + ".tmp.c");
    motor::set_temp_suffixes_for_tests({"a", "b", "c", "d"});
    Jogo jogo;  // the start removes only regular leftovers
    jogo.gotas = 17;
    jogo.salvar();
    motor::set_temp_suffixes_for_tests({});
    EXPECT_EQ(ler(fora / "alvo"), "intocado");
    EXPECT_EQ(std::distance(fs::directory_iterator(fora), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save())));
    EXPECT_EQ(Jogo().gotas, 17);
    EXPECT_FALSE(algum_log_contem("Não foi possível gravar o save."));
    for (const char* sufixo : {".tmp", ".tmp.a", ".tmp.c"}) EXPECT_TRUE(fs::is_symlink(base + sufixo)) << sufixo;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(base + ".tmp.b")));
}

// Leftovers of killed writes, of the save and of its backup, go at the start:
// those whose writer has ended and those over an hour old. What a running
// copy of the game may be writing stays, and so does a link.
TEST_F(JogoTeste, TheStartRemovesTempFilesAKilledSaveLeft) {
    fs::path fora = pasta / "fora";
    fs::create_directories(fora);
    escrever(fora / "alvo", "intocado");
    escrever(save(), R"({"gotas": 6})");
    const std::string base = save().string();
    const std::string morto = std::to_string(pid_de_um_processo_morto());
    const std::string vivo = std::to_string(::getppid());
    struct Caso {
        std::string nome;
        std::chrono::seconds idade;
        bool fica;
    };
    const Caso casos[] = {
        {base + ".tmp", std::chrono::hours(2), false},
        {base + ".tmp." + morto + ".7.qwertyui", std::chrono::seconds(0), false},
        {base + ".tmp." + vivo + ".7.qwertyui", std::chrono::seconds(0), true},
        {base + ".anterior.tmp", std::chrono::hours(2), false},
        {base + ".anterior.tmp." + morto + ".3.asdfghjk", std::chrono::seconds(0), false},
        {base + ".anterior.tmp." + vivo + ".3.asdfghjk", std::chrono::seconds(0), true},
    };
    for (const Caso& c : casos) {
        escrever(c.nome, R"({"gotas": 2)");
        envelhecer(c.nome, c.idade);
    }
    fs::create_symlink(fora / "alvo", base + ".tmp.link");
    Jogo jogo;
    EXPECT_EQ(jogo.gotas, 6);
    for (const Caso& c : casos) EXPECT_EQ(fs::exists(fs::symlink_status(c.nome)), c.fica) << c.nome;
    EXPECT_TRUE(fs::is_symlink(base + ".tmp.link"));
    EXPECT_EQ(ler(fora / "alvo"), "intocado");
}

TEST_F(JogoTeste, SavingFlushesTheFolderAfterTheRename) {
    std::vector<std::string> passos;
    motor::observe_writes_for_tests([&](const std::string& p) { passos.push_back(p.substr(0, p.find(' '))); });
    Jogo jogo;
    jogo.salvar();
    motor::observe_writes_for_tests({});
    EXPECT_EQ(passos, (std::vector<std::string>{"create", "sync", "rename", "sync-folder"}));
}

TEST_F(JogoTeste, NewPlayerKeepsThePreviousSaveAside) {
    const fs::path anterior = pasta / "vapreira.json.anterior";
    Jogo jogo;
    jogo.novo_jogador();  // no save yet: nothing to keep
    EXPECT_FALSE(fs::exists(anterior));

    jogo.marcar_fase_concluida("1-1");
    jogo.gotas = 30;
    jogo.salvar();
    const std::string progresso = ler(save());
    jogo.novo_jogador();
    EXPECT_EQ(ler(anterior), progresso);
    EXPECT_EQ(json::parse(ler(save()))["fases_concluidas"], json::array());

    // Pressed again at once: the new player's save would push the progress out.
    jogo.novo_jogador();
    EXPECT_EQ(ler(anterior), progresso);

    // One generation: the next reset keeps only the save it replaces.
    jogo.marcar_fase_concluida("1-2");
    jogo.salvar();
    const std::string segundo = ler(save());
    jogo.novo_jogador();
    EXPECT_EQ(ler(anterior), segundo);

    // Brought back by hand, the kept save loads as it was.
    fs::rename(anterior, save());
    Jogo de_volta;
    EXPECT_EQ(de_volta.fases_concluidas, std::vector<std::string>{"1-2"});
}

// "Novo jogador" on a disk with no room for a copy of the old save (8 KiB
// left for a save of over 20 KB, or none at all) still keeps the old save as
// the backup; with a folder at the backup's name, where no save can go,
// nothing is reset and the log says why. With VAPREIRA_DISCO_CHEIO naming a
// folder on a small file system of its own (ferramentas/disco_cheio.sh), the
// disk cases fill that file system for real instead of failing the writes.
TEST_F(JogoTeste, NewPlayerKeepsTheOldSaveOnAFullDiskOrDoesNotReset) {
    struct Caso {
        const char* nome;
        long bytes_livres;  // negative: the disk has room
        bool pasta_no_anterior;
        bool reinicia;
        bool grava_o_novo;
    };
    const Caso casos[] = {
        {"8 KiB livres", 8192, false, true, true},
        {"disco cheio", 0, false, true, false},
        {"pasta no lugar do anterior", -1, true, false, false},
    };
    const char* disco_cheio = std::getenv("VAPREIRA_DISCO_CHEIO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool disco_de_verdade = disco_cheio && c.bytes_livres >= 0;
        const fs::path dados = disco_de_verdade ? fs::path(disco_cheio) : pasta;
        for (auto& e : fs::directory_iterator(dados)) fs::remove_all(e.path());
        motor::set_user_data_dir(dados.string());
        const fs::path save = dados / "vapreira.json", anterior = dados / "vapreira.json.anterior";
        motor::log_capture_start();

        Jogo jogo;
        jogo.gotas = 42;
        jogo.marcar_fase_concluida("1-1");
        jogo.pegar_cristal("1-1", 2);
        for (int i = 0; i < 600; ++i) jogo.carimbos.push_back("carimbo de uma longa viagem " + std::to_string(i));
        jogo.definir_checkpoint({40.0, 72.0});
        jogo.salvar();
        const std::string antigo = ler(save);
        ASSERT_GT(antigo.size(), 20000u);
        if (c.pasta_no_anterior) {
            fs::create_directory(anterior);
            escrever(anterior / "dentro", "x");
        }
        if (disco_de_verdade) {
            struct statvfs livre{};
            ASSERT_EQ(::statvfs(dados.c_str(), &livre), 0);
            const long sobra = static_cast<long>(livre.f_bavail * livre.f_frsize) - c.bytes_livres;
            ASSERT_GE(sobra, 0) << "the file system has less room than the case leaves";
            escrever(dados / "enchimento", std::string(static_cast<size_t>(sobra), 'x'));
            ASSERT_FALSE(motor::write_text_file_atomic((dados / "copia").string(), antigo)) << "the disk has room";
        } else if (c.bytes_livres >= 0) {
            motor::fail_writes_after_bytes_for_tests(c.bytes_livres);
        }
        std::vector<int> sinais;
        jogo.gotas_mudaram.connect(nullptr, [&](int total) { sinais.push_back(total); });

        jogo.novo_jogador();
        motor::fail_writes_after_bytes_for_tests(-1);

        if (c.reinicia) {
            EXPECT_EQ(jogo.gotas, 0);
            EXPECT_TRUE(jogo.fases_concluidas.empty());
            EXPECT_EQ(sinais, std::vector<int>{0});
            EXPECT_EQ(ler(anterior), antigo) << "the old progress is kept whole";
            if (c.grava_o_novo) {
                EXPECT_EQ(json::parse(ler(save))["carimbos"], json::array());
            } else {
                EXPECT_FALSE(fs::exists(save));
                EXPECT_TRUE(algum_log_contem("Não foi possível gravar o save."));
            }
        } else {
            EXPECT_EQ(jogo.gotas, 42);
            EXPECT_EQ(jogo.fases_concluidas, std::vector<std::string>{"1-1"});
            EXPECT_EQ(jogo.carimbos.size(), 600u);
            EXPECT_EQ(jogo.total_cristais(), 1);
            EXPECT_TRUE(jogo.tem_checkpoint);
            EXPECT_TRUE(sinais.empty());
            EXPECT_EQ(ler(save), antigo) << "the old progress stays the save";
            EXPECT_EQ(ler(anterior / "dentro"), "x");
            EXPECT_TRUE(algum_log_contem("vapreira.json.anterior"));
            EXPECT_TRUE(algum_log_contem("o progresso não foi apagado"));
        }
        for (auto& e : fs::directory_iterator(dados)) fs::remove_all(e.path());
    }
}

TEST_F(JogoTeste, ALinkAtTheKeptAsideNameIsReplacedNotWrittenThrough) {
    fs::path fora = pasta / "fora";
    fs::create_directories(fora);
    escrever(fora / "alvo", "intocado");
    fs::create_symlink(fora / "alvo", pasta / "vapreira.json.anterior");
    Jogo jogo;
    jogo.gotas = 12;
    jogo.salvar();
    jogo.novo_jogador();
    EXPECT_EQ(ler(fora / "alvo"), "intocado");
    EXPECT_FALSE(fs::is_symlink(pasta / "vapreira.json.anterior"));
    EXPECT_EQ(json::parse(ler(pasta / "vapreira.json.anterior"))["gotas"], 12);
}

TEST_F(JogoTeste, AutoloadLoadsAtStartAndSavesOnCloseAndPause) {
    escrever(save(), R"({"gotas": 7})");
    {
        motor::SceneTree tree;
        cenas::preparar(tree);
        Jogo* jogo = Jogo::instancia();
        ASSERT_NE(jogo, nullptr);
        EXPECT_EQ(jogo->parent(), tree.root());
        EXPECT_EQ(jogo->gotas, 7);
        cenas::preparar(tree);
        EXPECT_EQ(Jogo::instancia(), jogo) << "one Jogo per run";
        EXPECT_EQ(std::count_if(tree.root()->children().begin(), tree.root()->children().end(),
                                [](auto& c) { return c->name() == "Jogo"; }),
                  1);
        EXPECT_EQ(cenas::relatorio_ensaio(tree)["jogo"]["gotas"], 7);

        jogo->gotas = 8;
        tree.notify(motor::NOTIFICATION_APPLICATION_FOCUS_OUT);
        EXPECT_EQ(json::parse(ler(save()))["gotas"], 7) << "focus loss does not save";
        tree.notify(motor::NOTIFICATION_APPLICATION_PAUSED);
        EXPECT_EQ(json::parse(ler(save()))["gotas"], 8);

        jogo->gotas = 9;
        ASSERT_TRUE(tree.change_scene_now(cenas::CENA_INICIAL));
        tree.step();
        EXPECT_EQ(Jogo::instancia(), jogo) << "Jogo outlives scene changes";
        tree.quit();
        EXPECT_EQ(json::parse(ler(save()))["gotas"], 9);
    }
    EXPECT_EQ(Jogo::instancia(), nullptr);
}

}  // namespace
