// The routes of testes/percursos: each is replayed from a fresh save on its
// level scene and must do what its header claims. A route file added to the
// folder is picked up by itself. Also: the game runs the same way every time
// for the same input, and a replay that goes wrong says where.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ferramentas/piloto/busca.hpp"
#include "ferramentas/piloto/percurso.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "motor/core/random.hpp"
#include "motor/core/scenes.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path PASTA_PERCURSOS = fs::path(VAPREIRA_FONTE) / "testes" / "percursos";

std::vector<std::string> arquivos_de_percurso() {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(PASTA_PERCURSOS, ec))
        if (e.is_regular_file() && e.path().extension() == ".txt") nomes.push_back(e.path().stem().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// What a route file's name says: `<id>_<tipo>` (tipo "saida" or
// "cristais"), or `<id>_<tipo>_s<N>`, the same claim under seed N.
struct NomeDePercurso {
    bool valido = false;
    std::string id, tipo;
    bool tem_semente = false;
    uint64_t semente = 0;

    static NomeDePercurso de(std::string nome) {
        NomeDePercurso n;
        size_t u = nome.rfind('_');
        if (u != std::string::npos && nome.compare(u, 2, "_s") == 0 && u + 2 < nome.size() &&
            nome.find_first_not_of("0123456789", u + 2) == std::string::npos) {
            if (!Percurso::ler_semente(nome.substr(u + 2), n.semente)) return n;
            n.tem_semente = true;
            nome.resize(u);
            u = nome.rfind('_');
        }
        if (u == std::string::npos || u == 0) return n;
        n.id = nome.substr(0, u);
        n.tipo = nome.substr(u + 1);
        n.valido = n.tipo == "saida" || n.tipo == "cristais";
        return n;
    }
};

// A fixture whose tree can be made anew, each time on an empty data folder:
// a fresh save for every run.
template <typename Base = testing::Test>
class RodadasNovas : public JogoPreparado<Base> {
protected:
    motor::SceneTree& arvore_nova() {
        fs::remove_all(this->pasta);
        return arvore_no_mesmo_save();
    }
    // A new tree on the save the last run left, as the game started again.
    motor::SceneTree& arvore_no_mesmo_save() {
        this->arvore.reset();
        this->arvore = std::make_unique<motor::SceneTree>();
        cenas::preparar(*this->arvore);
        return *this->arvore;
    }

    static Percurso ler(const std::string& texto) {
        Percurso p;
        std::string erro;
        EXPECT_TRUE(Percurso::ler(texto, p, erro)) << erro;
        return p;
    }
};

// ---------------------------------------------------------------------------
// Every route file, one test each.

class Percursos : public RodadasNovas<testing::TestWithParam<std::string>> {};

TEST_P(Percursos, CumpreOQueDiz) {
    const fs::path arquivo = PASTA_PERCURSOS / (GetParam() + ".txt");
    std::string texto;
    ASSERT_TRUE(motor::read_text_file(arquivo.string(), texto)) << arquivo;
    Percurso percurso;
    std::string erro;
    ASSERT_TRUE(Percurso::ler(texto, percurso, erro)) << arquivo.filename().string() << ": " << erro;

    // The file's name says what kind of route it is, and the header claims
    // it; a route of the same claim under another seed names its seed too.
    const NomeDePercurso n = NomeDePercurso::de(GetParam());
    const std::string& nome = GetParam();
    ASSERT_TRUE(n.valido) << nome << ": name it <id>_saida or <id>_cristais, or <id>_saida_s<N> for seed N";
    const bool de_cristais = n.tipo == "cristais";
    EXPECT_EQ(percurso.cena, "cenas/fases/fase_" + n.id) << nome << ": the file's name and its scene differ";
    EXPECT_TRUE(percurso.espera_concluida) << nome << ": a route claims 'concluida'";
    if (n.tem_semente) {
        EXPECT_EQ(percurso.semente, n.semente) << nome << ": the file's name and its '# semente:' differ";
    }

    int cristais_da_fase = -1;
    uint64_t semente_aberta = 0;
    Reproducao::Resultado r = Reproducao::tocar(arvore_nova(), percurso, [&](long quadro) {
        if (quadro != 1) return;
        semente_aberta = arvore->scene_seed();
        if (auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene())) {
            cristais_da_fase = 0;
            for (const std::string& linha : ConstrutorFase::_ler_mapa(fase->mapa))
                cristais_da_fase += static_cast<int>(std::count(linha.begin(), linha.end(), 'C'));
        }
    });
    EXPECT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(semente_aberta, percurso.semente) << nome << ": the level opened with another seed than the route's";
    if (de_cristais) {
        std::vector<int> todos;
        for (int i = 0; i < std::min(cristais_da_fase, 5); ++i) todos.push_back(i);
        std::vector<int> ditos = percurso.espera_cristais;
        std::sort(ditos.begin(), ditos.end());
        EXPECT_EQ(ditos, todos) << nome << ": a crystal route claims every crystal of the level";
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Percursos);
INSTANTIATE_TEST_SUITE_P(Arquivos, Percursos, testing::ValuesIn(arquivos_de_percurso()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

// ---------------------------------------------------------------------------
// Every level of the game has its routes: its exit route <id>_saida.txt and,
// when it has crystals, its all-crystals route <id>_cristais.txt. A missing
// one fails here, naming the level and the file.

const char* const FASES_DO_JOGO[] = {"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2",
                                     "5-1", "6-1", "6-2", "7-1", "7-2", "8-1", "8-2", "E",   "E01", "E02", "E03",
                                     "E04", "E05", "E06", "E07", "E08", "E09", "E10", "E11", "E12", "E13"};

std::string com_sublinhado(std::string id) {
    std::replace(id.begin(), id.end(), '-', '_');
    return id;
}

class PercursosDaFase : public JogoPreparado<testing::TestWithParam<const char*>> {};

TEST_P(PercursosDaFase, TemSeusPercursos) {
    const std::string id = GetParam();
    ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase(id))) << id << ": no level scene";
    auto* fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    ASSERT_NE(fase, nullptr) << id;
    int cristais = 0;
    for (const std::string& linha : ConstrutorFase::_ler_mapa(fase->mapa))
        cristais += static_cast<int>(std::count(linha.begin(), linha.end(), 'C'));
    std::vector<std::string> nomes = {com_sublinhado(id) + "_saida.txt"};
    if (cristais > 0) nomes.push_back(com_sublinhado(id) + "_cristais.txt");
    for (const std::string& nome : nomes)
        EXPECT_TRUE(fs::is_regular_file(PASTA_PERCURSOS / nome))
            << "level " << id << " (" << cristais << " crystals) has no route " << nome << " in " << PASTA_PERCURSOS;
}

INSTANTIATE_TEST_SUITE_P(Jogo, PercursosDaFase, testing::ValuesIn(FASES_DO_JOGO),
                         [](const testing::TestParamInfo<const char*>& i) { return com_sublinhado(i.param); });

// The table above is every level scene the game has.
TEST(PercursosDoJogo, ATabelaTemCadaFaseDoJogo) {
    apoio::CenasGuardadas cenas_do_jogo;
    std::vector<std::string> registradas, da_tabela;
    for (const std::string& caminho : motor::Scenes::paths())
        if (caminho.rfind("cenas/fases/fase_", 0) == 0) registradas.push_back(caminho);
    for (const char* id : FASES_DO_JOGO) da_tabela.push_back(ConstrutorFase::caminho_da_fase(id));
    std::sort(registradas.begin(), registradas.end());
    std::sort(da_tabela.begin(), da_tabela.end());
    EXPECT_EQ(registradas, da_tabela);
    EXPECT_EQ(da_tabela.size(), 32u);
}

// ---------------------------------------------------------------------------
// The same input gives the same run.

// Runs right, jumps every second and spends steam: enemies, drops, pieces
// and the tree's random numbers all take part.
const char* const CORRIDA =
    "0q segurar mover_direita\n0q segurar correr\n"
    "50q segurar pular\n70q soltar pular\n110q segurar pular\n130q soltar pular\n"
    "170q segurar pular\n190q soltar pular\n230q segurar pular\n236q soltar pular\n"
    "290q segurar pular\n310q soltar pular\n350q apertar vapor\n400q segurar pular\n"
    "420q soltar pular\n470q soltar correr\n480q segurar agachar\n500q soltar agachar\n"
    "520q segurar pular\n540q soltar pular\n600q segurar pular\n620q soltar pular\n";

class Determinismo : public RodadasNovas<> {
protected:
    Reproducao::Resultado correr(const std::string& cena, long quadros) {
        Percurso p = ler(std::string("# cena: ") + cena + "\n# quadros: " + std::to_string(quadros) + "\n" + CORRIDA);
        return Reproducao::tocar(arvore_nova(), p);
    }
};

TEST_F(Determinismo, AMesmaEntradaDaOMesmoEstadoNoMesmoQuadro) {
    // A long level with enemies and drops, and the boss arena (the boss
    // draws from the tree's random numbers); each runs twice, the other one
    // running in this process in between.
    const char* const CENAS[] = {"cenas/fases/fase_1_1", "cenas/fases/fase_1_5"};
    constexpr long QUADROS = 300;
    const motor::Random global_antes = motor::Random::global();
    std::vector<Reproducao::Resultado> primeira, segunda;
    for (const char* c : CENAS) primeira.push_back(correr(c, QUADROS));
    for (const char* c : CENAS) segunda.push_back(correr(c, QUADROS));
    for (size_t i = 0; i < std::size(CENAS); ++i) {
        SCOPED_TRACE(CENAS[i]);
        const Reproducao::Resultado& a = primeira[i];
        const Reproducao::Resultado& b = segunda[i];
        EXPECT_EQ(a.quadros, b.quadros);
        EXPECT_EQ(a.quadro_morte, b.quadro_morte);
        EXPECT_EQ(a.posicao.x, b.posicao.x);
        EXPECT_EQ(a.posicao.y, b.posicao.y);
        EXPECT_EQ(a.quadros_dano, b.quadros_dano);
        EXPECT_EQ(a.estado.dump(), b.estado.dump());
        // The player moved, so the comparison says something.
        EXPECT_GT(a.x_max, 300.0);
    }
    // The game's shared random source was not drawn from: a run's random
    // numbers come from its scene tree.
    motor::Random global_agora = motor::Random::global();
    motor::Random copia = global_antes;
    EXPECT_EQ(copia.unit(), global_agora.unit());
}

TEST_F(Determinismo, ONumeroAleatorioDaArvoreDecideOQueEleDecide) {
    // Two trees give the same numbers; a reseeded tree gives others.
    motor::SceneTree a, b;
    std::vector<double> na, nb;
    for (int i = 0; i < 8; ++i) {
        na.push_back(a.random().unit());
        nb.push_back(b.random().unit());
    }
    EXPECT_EQ(na, nb);
    b.random().seed(12345);
    EXPECT_NE(a.random().unit(), b.random().unit());
}

// ---------------------------------------------------------------------------
// A replay that goes wrong names the level and the frame.

// 60 columns; a 4-column pit that a running jump crosses, or a 12-column one
// that nothing crosses.
std::string grade_com_buraco(int largura_buraco) {
    std::string vazio(60, '.');
    std::string linha13 = vazio, chao(60, '#');
    linha13[2] = 'N';
    linha13[50] = 'S';
    for (int x = 15; x < 15 + largura_buraco; ++x) chao[x] = '.';
    std::string g;
    for (int y = 0; y < 13; ++y) g += vazio + "\n";
    return g + linha13 + "\n" + chao + "\n" + chao + "\n";
}

// Runs from the start, jumps over the 4-column pit and walks into the exit.
const char* const ROTA_DO_BURACO =
    "# espera: concluida\n# espera: vidas >= 3\n"
    "0q segurar mover_direita\n0q segurar correr\n62q segurar pular\n84q soltar pular\n";

class PercursoQuebrado : public RodadasNovas<> {
protected:
    Reproducao::Resultado tocar_na_grade(const std::string& id, int largura_buraco, const std::string& rota) {
        const std::string grade = grade_com_buraco(largura_buraco);
        FaseTeste::registrar(id, "basica", [grade](FaseTeste& f) { f.mapa = grade; });
        Percurso p = ler("# cena: " + ConstrutorFase::caminho_da_fase(id) + "\n" + rota);
        return Reproducao::tocar(arvore_nova(), p);
    }
};

TEST_F(PercursoQuebrado, NaGradeCertaOPercursoChegaASaida) {
    Reproducao::Resultado r = tocar_na_grade("R-1", 4, ROTA_DO_BURACO);
    EXPECT_TRUE(r.ok) << r.mensagem;
    EXPECT_TRUE(r.concluida);
    EXPECT_EQ(r.vidas, 3);
}

TEST_F(PercursoQuebrado, NumBuracoLargoOPercursoFalhaDizendoFaseEQuadro) {
    Reproducao::Resultado r = tocar_na_grade("R-2", 12, ROTA_DO_BURACO);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.concluida);
    ASSERT_GT(r.quadro_morte, 62);
    // She fell into the pit: her feet are past the fall-out line, over it.
    EXPECT_GT(r.posicao_morte.y, 14 * 16 + 64.0);
    EXPECT_GE(r.posicao_morte.x, 15 * 16.0);
    EXPECT_LE(r.posicao_morte.x, 27 * 16.0);
    EXPECT_NE(r.mensagem.find("R-2"), std::string::npos) << r.mensagem;
    EXPECT_NE(r.mensagem.find("died at frame " + std::to_string(r.quadro_morte)), std::string::npos) << r.mensagem;
}

// The hook fight of 3-2 on a small grid, the player standing in the left
// hook from the start: she wins when the marks fall three times on her
// hook, so how soon depends on the draws alone. Standing still for 500
// frames wins under seed 1 (the third mark on her hook in the second
// cycle), not under seed 2 (the fifth) nor under 24301 (the twelfth).
std::string grade_do_anzol() {
    std::string vazio(60, '.');
    std::string linha13 = vazio, chao(60, '#');
    linha13[12] = 'N';
    linha13[30] = 'U';  // hooks at columns 12, 30 and 48
    linha13[58] = 'S';
    std::string g;
    for (int y = 0; y < 13; ++y) g += vazio + "\n";
    return g + linha13 + "\n" + chao + "\n" + chao + "\n";
}

TEST_F(PercursoQuebrado, OPercursoAbreAFaseComASementeDoCabecalho) {
    const std::string grade = grade_do_anzol();
    FaseTeste::registrar("R-30", "basica", [grade](FaseTeste& f) { f.mapa = grade; });
    const std::string cena = ConstrutorFase::caminho_da_fase("R-30");
    const std::string corpo = "# espera: concluida\n# quadros: 500\n";
    struct Caso {
        const char* cabecalho;
        bool vence;
        uint64_t semente;
    };
    const Caso CASOS[] = {
        {"# semente: 1\n", true, 1},
        {"# semente: 2\n", false, 2},
        {"", false, 24301},
    };
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.cabecalho);
        const Percurso p = ler("# cena: " + cena + "\n" + c.cabecalho + corpo);
        EXPECT_EQ(p.semente, c.semente);
        uint64_t aberta = 0;
        Reproducao::Resultado r = Reproducao::tocar(arvore_nova(), p, [&](long q) {
            if (q == 1) aberta = arvore->scene_seed();
        });
        EXPECT_EQ(aberta, c.semente);
        EXPECT_EQ(r.ok, c.vence) << r.mensagem;
        EXPECT_EQ(r.concluida, c.vence) << r.mensagem;
        if (!c.vence) {
            EXPECT_NE(r.mensagem.find("not completed by the last frame, 500"), std::string::npos) << r.mensagem;
        }
    }
    // A level already open with another seed than the route's is not its
    // route's run: the replay says so instead of playing it.
    motor::SceneTree& t = arvore_nova();
    t.use_fixed_seed(2);
    ASSERT_TRUE(t.change_scene_now(cena));
    Reproducao::Resultado r = Reproducao::tocar_aberta(t, ler("# cena: " + cena + "\n# semente: 1\n" + corpo));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.quadros, 0);
    EXPECT_NE(r.mensagem.find("opened with seed 2, the route's is 1"), std::string::npos) << r.mensagem;
}

TEST_F(PercursoQuebrado, CadaPromessaQuebradaTemSuaMensagem) {
    struct Caso {
        const char* nome;
        int buraco;
        const char* rota;
        const char* trecho;  // part of the message
    };
    const Caso CASOS[] = {
        // Stops running before the pit and never gets there.
        {"curto", 4, "# espera: concluida\n0q segurar mover_direita\n30q soltar mover_direita\n# quadros: 200\n",
         "not completed by the last frame, 200"},
        // Completes, but there is no crystal in this grid.
        {"cristal", 4, "# espera: concluida\n# espera: cristais 2\n0q segurar mover_direita\n0q segurar correr\n"
                       "62q segurar pular\n84q soltar pular\n",
         "crystal 2 not taken"},
        // The marker of the recorded run says where the replay left it.
        {"marco", 12, "# espera: concluida\n# marco: 30 1000 224\n0q segurar mover_direita\n0q segurar correr\n"
                      "62q segurar pular\n84q soltar pular\n",
         "left the route's path by frame 30"},
    };
    int n = 0;
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        Reproducao::Resultado r = tocar_na_grade("R-" + std::to_string(10 + n++), c.buraco, c.rota);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.mensagem.find(c.trecho), std::string::npos) << r.mensagem;
    }
}

// ---------------------------------------------------------------------------
// A route replayed on a save that already holds its level still counts the
// completion of this run: a boss arena, a star challenge, a level's exit.

struct JaNoSave {
    const char* nome;
    const char* arquivo;  // a route of testes/percursos, or "" for the pit grid above
    const char* id;       // what the save holds once it is done
    bool desafio;         // held in estrelas_vencidas, not fases_concluidas
};

void PrintTo(const JaNoSave& c, std::ostream* os) { *os << c.nome; }

class RotaRepetida : public RodadasNovas<testing::TestWithParam<JaNoSave>> {};

TEST_P(RotaRepetida, ConcluiDeNovoSobreOSaveQueJaATem) {
    const JaNoSave& c = GetParam();
    std::string texto;
    if (*c.arquivo) {
        ASSERT_TRUE(motor::read_text_file((PASTA_PERCURSOS / c.arquivo).string(), texto)) << c.arquivo;
    } else {
        const std::string grade = grade_com_buraco(4);
        FaseTeste::registrar(c.id, "basica", [grade](FaseTeste& f) { f.mapa = grade; });
        texto = "# cena: " + ConstrutorFase::caminho_da_fase(c.id) + "\n" + ROTA_DO_BURACO;
    }
    const Percurso p = ler(texto);
    auto no_save = [&] {
        const auto& lista = c.desafio ? Jogo::instancia()->estrelas_vencidas : Jogo::instancia()->fases_concluidas;
        return std::find(lista.begin(), lista.end(), c.id) != lista.end();
    };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        motor::SceneTree& t = vez == 1 ? arvore_nova() : arvore_no_mesmo_save();
        EXPECT_EQ(no_save(), vez == 2) << "the save as the run finds it";
        const Reproducao::Resultado r = Reproducao::tocar(t, p);
        EXPECT_TRUE(r.ok) << r.mensagem;
        EXPECT_TRUE(r.concluida);
        EXPECT_TRUE(no_save());
    }
}

const JaNoSave JA_NO_SAVE[] = {
    {"Arena1_5", "1_5_saida.txt", "1-5", false},
    {"Desafio3", "E03_saida.txt", "E03", true},
    {"SaidaDaGrade", "", "R-3", false},
};

INSTANTIATE_TEST_SUITE_P(Percursos, RotaRepetida, testing::ValuesIn(JA_NO_SAVE),
                         [](const testing::TestParamInfo<JaNoSave>& i) { return std::string(i.param.nome); });

// The search on the small grids: it crosses the pit a running jump clears,
// and before the one nothing crosses it says where it got to and where its
// runs kept dying. (No scene tree of the test's own: the search's runs make
// theirs.)
class BuscaNaGrade : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(pasta.empty()) << "no temporary data folder"; }
    static Busca::Opcoes opcoes(const std::string& id, int largura_buraco) {
        return opcoes_na_grade(id, grade_com_buraco(largura_buraco));
    }
    static Busca::Opcoes opcoes_na_grade(const std::string& id, const std::string& grade) {
        FaseTeste::registrar(id, "basica", [grade](FaseTeste& f) { f.mapa = grade; });
        Busca::Opcoes o;
        o.cena = ConstrutorFase::caminho_da_fase(id);
        o.largura = 2;
        o.largura_max = 4;
        o.passo = 12;
        o.paciencia = 12;
        o.max_quadros = 1200;
        o.falar = false;
        return o;
    }
    // Replays what the search found from a fresh save in a tree of its own:
    // it must reach the exit on the frame the search saw.
    void confirmar(const Busca::Resultado& b) {
        fs::remove_all(pasta);
        motor::SceneTree arvore;
        cenas::preparar(arvore);
        Reproducao::Resultado r = Reproducao::tocar(arvore, b.percurso);
        EXPECT_TRUE(r.ok) << r.mensagem;
        EXPECT_EQ(r.quadro_conclusao, b.quadros);
    }

private:
    apoio::CenasGuardadas _cenas;
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};

protected:
    const fs::path pasta = _dados.caminho();
};

TEST_F(BuscaNaGrade, AchaOPercursoQueAReproducaoConfirma) {
    Busca::Resultado b = Busca::buscar(opcoes("R-20", 4));
    ASSERT_TRUE(b.achou) << b.relatorio;
    EXPECT_TRUE(b.percurso.espera_concluida);
    EXPECT_FALSE(b.percurso.roteiro.move_a_vezo());
    confirmar(b);
}

TEST_F(BuscaNaGrade, UmPrefixoEJogadoAntesDaBuscaEAbreOPercurso) {
    // 40 frames of running right (still held when the prefix ends), then the
    // search from where they leave her.
    Busca::Opcoes o = opcoes("R-22", 4);
    std::string erro;
    ASSERT_TRUE(Roteiro::ler("0q segurar mover_direita\n0q segurar correr\n", o.prefixo, erro)) << erro;
    o.quadros_prefixo = 40;
    Busca::Resultado b = Busca::buscar(o);
    ASSERT_TRUE(b.achou) << b.relatorio;
    const auto& c = b.percurso.roteiro.comandos;
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(c[0].quadro, 0);
    EXPECT_EQ(c[0].acao, "mover_direita");
    EXPECT_EQ(c[1].acao, "correr");
    EXPECT_EQ(c[2].quadro, 40);
    EXPECT_EQ(c[2].verbo, "soltar_tudo");
    for (size_t i = 3; i < c.size(); ++i) EXPECT_GE(c[i].quadro, 40) << i;
    confirmar(b);
}

TEST_F(BuscaNaGrade, BuscaComASementeDadaEEscreveANoPercurso) {
    // The hook fight: where and when she must stand follows the marks, so a
    // route searched under one seed replays under that one.
    Busca::Opcoes o = opcoes_na_grade("R-23", grade_do_anzol());
    o.semente = 2;
    Busca::Resultado b = Busca::buscar(o);
    ASSERT_TRUE(b.achou) << b.relatorio;
    EXPECT_EQ(b.percurso.semente, 2u);
    EXPECT_NE(b.percurso.texto().find("# semente: 2\n"), std::string::npos);
    confirmar(b);
}

TEST_F(BuscaNaGrade, SemTravessiaDizAteOndeChegouEOndeMorria) {
    Busca::Resultado b = Busca::buscar(opcoes("R-21", 12));
    EXPECT_FALSE(b.achou);
    // She never got past the pit (columns 15 to 26) but came up to it.
    EXPECT_LT(b.mais_longe.x, 27 * 16.0);
    EXPECT_GT(b.mais_longe.x, 10 * 16.0);
    ASSERT_FALSE(b.mortes_por_coluna.empty()) << b.relatorio;
    EXPECT_GE(b.mortes_por_coluna[0].first, 15);
    EXPECT_LE(b.mortes_por_coluna[0].first, 26);
    EXPECT_NE(b.relatorio.find("no route found for cenas/fases/fase_R_21"), std::string::npos) << b.relatorio;
    EXPECT_NE(b.relatorio.find("furthest point"), std::string::npos) << b.relatorio;
    EXPECT_NE(b.relatorio.find("kept dying at column " + std::to_string(b.mortes_por_coluna[0].first)),
              std::string::npos)
        << b.relatorio;
}

TEST(FormatoDoPercurso, CabecalhoLidoEEscritoDeVolta) {
    const std::string texto =
        "# cena: cenas/fases/fase_1_1\n# semente: 18446744073709551615\n# achado pelo piloto\n# espera: concluida\n"
        "# espera: cristais 0 3\n"
        "# espera: vidas >= 2\n# espera: sem_dano\n# quadros: 900\n# marco: 120 300.500 224.000\n"
        "0q segurar mover_direita\n1.5 apertar pular\n";
    Percurso p;
    std::string erro;
    ASSERT_TRUE(Percurso::ler(texto, p, erro)) << erro;
    EXPECT_EQ(p.cena, "cenas/fases/fase_1_1");
    EXPECT_EQ(p.semente, 18446744073709551615u);
    EXPECT_TRUE(p.espera_concluida);
    EXPECT_EQ(p.espera_cristais, (std::vector<int>{0, 3}));
    EXPECT_EQ(p.vidas_minimas, 2);
    EXPECT_TRUE(p.sem_dano);
    EXPECT_EQ(p.quadros, 900);
    EXPECT_EQ(p.limite(), 900);
    ASSERT_EQ(p.marcos.size(), 1u);
    EXPECT_EQ(p.marcos[0].quadro, 120);
    EXPECT_EQ(p.marcos[0].x, 300.5);
    ASSERT_EQ(p.roteiro.comandos.size(), 2u);
    EXPECT_EQ(p.roteiro.comandos[1].quadro, 90);
    // Written and read again, it is the same route.
    Percurso de_volta;
    ASSERT_TRUE(Percurso::ler(p.texto(), de_volta, erro)) << erro;
    EXPECT_EQ(de_volta.texto(), p.texto());
    EXPECT_EQ(de_volta.notas, (std::vector<std::string>{"achado pelo piloto"}));
    // Without "quadros" a route plays 600 frames past its last command.
    Percurso curto;
    ASSERT_TRUE(Percurso::ler("# cena: x\n10q segurar pular\n", curto, erro)) << erro;
    EXPECT_EQ(curto.limite(), 610);
    // Without "semente" the level opens with the seed every route was
    // found with before routes named theirs.
    EXPECT_EQ(curto.semente, 24301u);
    EXPECT_NE(curto.texto().find("# semente: 24301\n"), std::string::npos) << curto.texto();
}

TEST(FormatoDoPercurso, RecusaOQueNaoEPercurso) {
    struct Caso {
        const char* texto;
        const char* trecho;
    };
    const Caso CASOS[] = {
        {"0q segurar mover_direita\n", "no '# cena:'"},
        {"# cena: c\n0q levar 10 12\n", "input actions only"},
        {"# cena: c\n# espera: voar\n", "unknown claim"},
        {"# cena: c\n# espera: cristais 5\n", "not 0 to 4"},
        {"# cena: c\n# espera: vidas 2\n", "vidas >= N"},
        {"# cena: c\n# esperar: concluida\n", "unknown header key"},
        {"# cena: c\n# quadros: muitos\n", "frame count"},
        {"# cena: c\n# semente: -1\n", "'semente:' wants a number"},
        {"# cena: c\n# semente: 18446744073709551616\n", "'semente:' wants a number"},
        {"# cena: c\n# semente:\n", "'semente:' wants a number"},
        {"# cena: c\n# semente: 0x5eed\n", "'semente:' wants a number"},
        {"# cena: c\nagora segurar pular\n", "bad time"},
        {"# cena: c\n0q pular\n", "unknown command"},
        {"# cena: c\n0q segurar\n", "needs an action"},
    };
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.texto);
        Percurso p;
        std::string erro;
        EXPECT_FALSE(Percurso::ler(c.texto, p, erro));
        EXPECT_NE(erro.find(c.trecho), std::string::npos) << erro;
    }
}

TEST(FormatoDoPercurso, ONomeDoArquivoDizFaseTipoESemente) {
    struct Caso {
        const char* nome;
        bool valido;
        const char* id;
        const char* tipo;
        bool tem_semente;
        uint64_t semente;
    };
    const Caso CASOS[] = {
        {"1_1_saida", true, "1_1", "saida", false, 0},
        {"E05_cristais", true, "E05", "cristais", false, 0},
        {"E_saida", true, "E", "saida", false, 0},
        {"2_2_saida_s7", true, "2_2", "saida", true, 7},
        {"3_2_saida_s24301", true, "3_2", "saida", true, 24301},
        {"1_5_cristais_s0", true, "1_5", "cristais", true, 0},
        {"2_2_saida_s", false, "", "", false, 0},
        {"2_2_saida_sete", false, "", "", false, 0},
        {"2_2_chefe", false, "", "", false, 0},
        {"2_2_chefe_s3", false, "", "", false, 0},
        {"_saida", false, "", "", false, 0},
        {"2_2_saida_s18446744073709551616", false, "", "", false, 0},
    };
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        const NomeDePercurso n = NomeDePercurso::de(c.nome);
        EXPECT_EQ(n.valido, c.valido);
        if (!c.valido) continue;
        EXPECT_EQ(n.id, c.id);
        EXPECT_EQ(n.tipo, c.tipo);
        EXPECT_EQ(n.tem_semente, c.tem_semente);
        EXPECT_EQ(n.semente, c.semente);
    }
}

}  // namespace
