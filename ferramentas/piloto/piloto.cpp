// piloto: finds a route through a level with the real controls, headless,
// checks it by replaying it from a fresh save, and writes it as a route file
// (testes/percursos/README.md).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "ferramentas/piloto/busca.hpp"
#include "ferramentas/piloto/fase_de_grade.hpp"
#include "ferramentas/piloto/pasta_temporaria.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"

namespace {

// Goes to stdout for --help, and to stderr with exit code 2 when no option has named a scene.
const char* AJUDA = R"(uso: piloto (--fase ID | --cena CAMINHO | --grade ARQUIVO) [--cristais] [--sem-dano]
              [--saida ARQUIVO] [--largura N] [--passo N] [--max-quadros N] [--paciencia N]
              [--tempo-max S] [--prefixo F] [--semente N] [--quieto]

Searches a route from the level's start to its exit (a boss arena: to the
boss's defeat) with the real input actions only, replays it from a fresh
save to check it, and writes it as a route file (stdout without --saida).

  --fase ID        a level id (1-1, 2-1, E05 ...): cenas/fases/fase_<id>
  --cena C         a level scene path
  --grade F        a grid file, opened as a level (scene cenas/fases/fase_Grade)
  --cristais       also take every crystal of the level
  --sem-dano       lose no life on the way
  --saida F        write the route here
  --largura N      runs kept at each decision (default 4; widens when stuck)
  --passo N        frames between decisions (default 24)
  --max-quadros N  give up past this frame (default 36000, 10 minutes of play)
  --paciencia N    give up after N decisions without progress (default 120)
  --tempo-max S    give up after S seconds of search (default 1800)
  --prefixo F      play route F's commands up to its last frame first and
                   search from there (the route found starts with them);
                   the level opens with F's seed unless --semente is given
  --semente N      the level opens (and reopens after a lost life) with seed
                   N (0 to 2^64 - 1) in every run of the search and in the
                   check; the route is written with '# semente: N'. Without
                   it, 24301. A boss's draws (1-5, 2-2, 3-2) follow the seed
  --quieto         no progress lines

The search and each check play on a new empty temporary data folder,
removed at exit: the player's own save is never read or written.

Exit code 0 when a route was found and checked, 1 when none was found (the
report says the furthest point and where the runs kept failing), 2 on bad
arguments.
)";

// A new empty data folder for the runs that follow, never the player's;
// false when none can be made.
bool dados_novos(std::optional<PastaTemporaria>& pasta) {
    // The previous folder, with any save a run left in it, is deleted here. In main each tree
    // lives in a block that ends before the next call, so no tree is still running on the folder
    // being removed.
    pasta.reset();
    pasta.emplace("piloto_dados");
    if (pasta->caminho().empty()) {
        std::fprintf(stderr, "piloto: cannot make a temporary data folder\n");
        return false;
    }
    motor::set_user_data_dir(pasta->caminho());
    return true;
}

}  // namespace

// Reads the options, searches, and replays what was found on a new data folder before writing
// anything. The replay also supplies the lives, last frame and markers stored in the route.
// Reports and errors go to stderr, so without --saida stdout carries the route text alone.
int main(int argc, char** argv) {
    Busca::Opcoes o;
    std::string saida, grade;
    bool com_semente = false;
    // Kept apart from o.semente until the options are all read, so that --semente wins over the
    // prefix's seed whichever of the two comes first.
    uint64_t semente_do_prefixo = o.semente;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the loop does not take it for an option. A missing value
        // ends the program here with code 2.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "piloto: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // Refuses "0", "-3" and "12x" alike, so the options read through it are at least 1.
        auto numero = [&]() {
            std::string v = valor();
            char* fim = nullptr;
            long n = std::strtol(v.c_str(), &fim, 10);
            if (v.empty() || *fim || n <= 0) {
                std::fprintf(stderr, "piloto: %s wants a positive number, not '%s'\n", a.c_str(), v.c_str());
                std::exit(2);
            }
            return n;
        };
        if (a == "--help" || a == "-h") {
            std::fputs(AJUDA, stdout);
            return 0;
        } else if (a == "--fase") {
            o.cena = ConstrutorFase::caminho_da_fase(valor());
        } else if (a == "--cena") {
            o.cena = valor();
        } else if (a == "--grade") {
            std::string arquivo = valor();
            if (!motor::read_text_file(arquivo, grade)) {
                std::fprintf(stderr, "piloto: cannot read %s\n", arquivo.c_str());
                return 2;
            }
            o.cena = ConstrutorFase::caminho_da_fase(FaseDeGrade::ID);
        } else if (a == "--cristais") {
            o.cristais = true;
        } else if (a == "--sem-dano") {
            o.sem_dano = true;
        } else if (a == "--saida") {
            saida = valor();
        } else if (a == "--largura") {
            o.largura = static_cast<int>(std::min(numero(), 256L));
            // The widest setting must not lie below the starting one: --largura 300 is cut to 256,
            // and largura_max is then raised to 256 if it was lower.
            o.largura_max = std::max(o.largura_max, o.largura);
        } else if (a == "--passo") {
            o.passo = static_cast<int>(std::min(numero(), 120L));
        } else if (a == "--max-quadros") {
            o.max_quadros = numero();
        } else if (a == "--paciencia") {
            o.paciencia = static_cast<int>(numero());
        } else if (a == "--tempo-max") {
            o.tempo_max = static_cast<double>(numero());
        } else if (a == "--prefixo") {
            std::string arquivo = valor(), texto, erro;
            Percurso prefixo;
            if (!motor::read_text_file(arquivo, texto) || !Percurso::ler(texto, prefixo, erro)) {
                std::fprintf(stderr, "piloto: cannot read the route %s: %s\n", arquivo.c_str(), erro.c_str());
                return 2;
            }
            if (prefixo.roteiro.move_a_vezo()) {
                std::fprintf(stderr, "piloto: %s places the player by hand\n", arquivo.c_str());
                return 2;
            }
            // A scene from --fase, --cena or --grade wins in either order: given earlier, it is
            // kept here; given later, it overwrites this one.
            if (o.cena.empty()) o.cena = prefixo.cena;
            semente_do_prefixo = prefixo.semente;
            o.prefixo = prefixo.roteiro;
            // Frames count from 0, so a last command at frame 500 needs 501 frames for it to be
            // played.
            o.quadros_prefixo = prefixo.quadros >= 0 ? prefixo.quadros : prefixo.roteiro.ultimo_quadro() + 1;
        } else if (a == "--semente") {
            const std::string v = valor();
            if (!Percurso::ler_semente(v, o.semente)) {
                std::fprintf(stderr, "piloto: --semente wants a number from 0 to 2^64 - 1, not '%s'\n", v.c_str());
                return 2;
            }
            com_semente = true;
        } else if (a == "--quieto") {
            o.falar = false;
        } else {
            std::fprintf(stderr, "piloto: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (o.cena.empty()) {
        std::fputs(AJUDA, stderr);
        return 2;
    }
    // The grid has to be registered before the search and the replay open the scene path built
    // from FaseDeGrade::ID.
    if (!grade.empty()) FaseDeGrade::registrar(grade);
    // With neither --semente nor --prefixo this puts back the default that o started with.
    if (!com_semente) o.semente = semente_do_prefixo;

    // The search saves nothing of the player's: its runs get a data folder of their own.
    std::optional<PastaTemporaria> dados;
    if (!dados_novos(dados)) return 2;
    Busca::Resultado r = Busca::buscar(o);
    std::fputs(r.relatorio.c_str(), stderr);
    if (!r.achou) return 1;

    // Check it as the test will: a fresh save, a fresh tree, the route's own
    // replay. Markers of where the player stood are recorded on the way.
    Percurso& p = r.percurso;
    // Opens the level only to count the 'C' cells of its map, and claims that many crystals from 0
    // up, to at most CRISTAIS_POR_FASE: three cells give the claim 0 1 2. A scene that is not a
    // ConstrutorFase gets no crystal claim from here.
    if (o.cristais) {
        if (!dados_novos(dados)) return 2;
        motor::SceneTree tree;
        cenas::preparar(tree);
        tree.change_scene_now(o.cena);
        if (auto* fase = dynamic_cast<ConstrutorFase*>(tree.current_scene())) {
            int n = 0;
            for (const std::string& linha : ConstrutorFase::_ler_mapa(fase->mapa))
                for (char c : linha) n += c == 'C';
            for (int i = 0; i < std::min(n, Jogo::CRISTAIS_POR_FASE); ++i) p.espera_cristais.push_back(i);
        }
    }
    // The claims must be in p before the replay, since Reproducao::tocar judges the run by them.
    if (o.sem_dano) p.sem_dano = true;
    // Another new folder, so that nothing from the search or from the crystal count is present in
    // the save the check starts with.
    if (!dados_novos(dados)) return 2;
    Reproducao::Resultado rep;
    {
        motor::SceneTree tree;
        cenas::preparar(tree);
        // Gathered in a separate vector because tocar walks p.marcos during the replay; adding to
        // that one from the callback would change it while it is being read, and compare the run
        // with itself.
        std::vector<Percurso::Marco> marcos;
        rep = Reproducao::tocar(tree, p, [&](long q) {
            // The callback gets the count of frames played, starting at 1, so markers fall at
            // frames 300, 600, 900 and so on.
            if (q % 300 != 0) return;
            if (auto* n = dynamic_cast<motor::Node2D*>(tree.first_node_in_group("vezo")))
                marcos.push_back({q, n->global_position().x, n->global_position().y});
        });
        p.marcos = marcos;
    }
    // A route that fails its own replay is not written at all, and the exit code is the same as
    // for a search that found none.
    if (!rep.ok) {
        std::fprintf(stderr, "piloto: the route does not replay: %s\n", rep.mensagem.c_str());
        return 1;
    }
    // Set after the check, from what it measured, so the replay above was not held to these
    // numbers.
    p.vidas_minimas = rep.vidas;
    // A level completed at frame 900 gives a limit of 900: the replay then runs q from 0 to 899
    // and completes on its last step.
    p.quadros = rep.quadro_conclusao;
    char nota[200];
    // The words before the colon contain spaces, which makes Percurso::ler keep this line as a
    // note. A one-word start such as 'found:' would be refused as an unknown key.
    std::snprintf(nota, sizeof nota,
                  "found by ferramentas/piloto%s%s%s (passo %d, largura %d): %ld decisions, %ld branches",
                  o.cristais ? " --cristais" : "", o.sem_dano ? " --sem-dano" : "",
                  o.quadros_prefixo > 0 ? " --prefixo" : "", o.passo, o.largura, r.decisoes, r.ramos);
    p.notas = {nota};
    std::fprintf(stderr, "piloto: checked: %s\n", rep.mensagem.c_str());
    const std::string texto = p.texto();
    if (saida.empty()) {
        std::fputs(texto.c_str(), stdout);
    } else {
        std::ofstream f(saida, std::ios::binary);
        f << texto;
        // A file that could not be opened is caught here too, because the stream stays in its
        // failed state.
        if (!f) {
            std::fprintf(stderr, "piloto: cannot write %s\n", saida.c_str());
            return 1;
        }
    }
    return 0;
}
