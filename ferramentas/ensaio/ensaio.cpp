// ensaio: runs any scene of the game headless, plays a script of timed
// action presses and releases, and prints a JSON summary.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "corredor.hpp"
#include "ferramentas/piloto/jogo_inteiro.hpp"
#include "ferramentas/piloto/pasta_temporaria.hpp"
#include "ferramentas/piloto/percurso.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "ferramentas/piloto/roteiro.hpp"
#include "cenas/relatorio_ensaio.hpp"
#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/renderer.hpp"

namespace {

const char* AJUDA = R"(uso: ensaio --cena <caminho> [--quadros N] [--roteiro arquivo | --passos "texto"] [--dados pasta]
              [--semente N] [--foto N:arquivo.png ...] [--fotos N:pasta]
       ensaio --percurso arquivo [--semente N] [--dados pasta] [--foto N:arquivo.png ...] [--fotos N:pasta]
       ensaio --jogo-inteiro pasta [--dados pasta] [--fotos N:pasta]
       ensaio --jogo-inteiro-faltam pasta

Opens a scene of the game without a window, steps it N frames (default 60,
each one physics step and one frame at 1/60 s) and prints a JSON summary.

  --cena C        scene path, e.g. cenas/mapa_mundo or cenas/fases/fase_1_1
  --quadros N     how many frames to run
  --roteiro F     a script file (format below); --passos takes the same text,
                  with ';' allowed between lines
  --dados P       use folder P as the per-user data folder (the save file).
                  Without it every run has a new empty temporary folder,
                  removed at exit: the player's own save is never read or
                  written, and each run starts from a fresh save
  --semente N     every scene opened by path starts its random numbers from
                  seed N (0 to 2^64 - 1); without it from 24301, so a run
                  replays. With --percurso, N in place of the route's own
                  '# semente:' (does the route hold under other draws?)
  --foto N:F      write the picture of frame N to the PNG file F (repeatable);
                  frame 0 is the scene as it opens, frame N the picture after
                  N frames have run (N at most --quadros)
  --fotos N:P     write every Nth frame to the folder P (quadro_000120.png ...)
  --percurso F    plays a route (testes/percursos/README.md): its scene, its
                  commands up to its last frame, stopping when the level is
                  completed or the player dies; the report gains "percurso"
                  with what the route claims and whether it held (exit code 1
                  when it did not)
  --jogo-inteiro P  plays the whole game from a fresh save through the real
                  screens, each level and challenge by its route in folder P
                  (e.g. testes/percursos), each level opening with the seed
                  its route names; prints the frames played, the wall
                  time and where it stopped (exit code 1 when it did not reach
                  the end). The run needs a fresh save. A failure names the
                  level, the claim (the crystal, the death, the exit not
                  reached) and the frame of the run and of the level's route
  --jogo-inteiro-faltam P  lists the campaign levels that have no route file
                  in folder P, one a line (none listed: the whole game can
                  be replayed from P)
  --cenas         list every scene path and exit
  --corredor      a naive runner plays: holds right and run, jumps at pits and
                  walls; its progress is reported under "corredor"

Script: one command per line, '#' starts a comment. The time is in seconds
from the start (a frame is 1/60 s; "120q" gives a frame number instead):
  0.0  segurar mover_direita    press and hold an action
  3.0  soltar  mover_direita    release it
  3.0  apertar pular            press and release on the next frame
  4.5  soltar_tudo              release every action
  5.0  tecla   ui_cancel        a real key press and release of the action's
                                first key: raises input events (the interface,
                                the world map's keys and giving up read events)
  6.0  levar   907 11           puts the player (group "vezo") on the bottom
                                of grid cell (907, 11), for reviewing a level
)";

// One picture request. The same pair serves --fotos, where quadro is the interval and arquivo the
// folder.
struct Foto {
    long quadro;
    std::string arquivo;
};

// Splits at the first colon, so "120:a.png" gives 120 and "a.png", and a later colon stays in the
// path. ":a.png", "120:" and "-5:a.png" are refused, and out is left as it was.
bool ler_foto(const std::string& texto, Foto& out) {
    auto dois_pontos = texto.find(':');
    if (dois_pontos == std::string::npos || dois_pontos == 0 || dois_pontos + 1 == texto.size()) return false;
    std::string numero = texto.substr(0, dois_pontos);
    if (numero.find_first_not_of("0123456789") != std::string::npos) return false;
    out.quadro = std::atol(numero.c_str());
    out.arquivo = texto.substr(dois_pontos + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string cena, roteiro_texto, dados;
    long quadros = 60;
    bool listar = false;
    bool com_corredor = false;
    Corredor corredor;
    std::vector<Foto> fotos;
    long fotos_cada = 0;
    std::string fotos_pasta, percurso_arquivo, jogo_inteiro, faltam_em;
    bool com_semente = false;
    // Kept apart from com_semente: the default seeds a plain run, but must not replace the seed a
    // route names for itself.
    uint64_t semente = motor::Random::DEFAULT_SEED;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option. It moves the loop's own i, held by reference, so
        // the value is not read again as an option.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ensaio: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(AJUDA, stdout);
            return 0;
        } else if (a == "--cena") {
            cena = valor();
        } else if (a == "--quadros") {
            // With 0 frames the scene still opens, picture 0 can be taken and the report is
            // printed, without a step.
            quadros = std::atol(valor().c_str());
        } else if (a == "--roteiro") {
            std::string arquivo = valor();
            if (!motor::read_text_file(arquivo, roteiro_texto)) {
                std::fprintf(stderr, "ensaio: cannot read %s\n", arquivo.c_str());
                return 2;
            }
        } else if (a == "--passos") {
            // Shares its text with --roteiro: when both are given, the later one on the command
            // line replaces the earlier.
            roteiro_texto = valor();
        } else if (a == "--dados") {
            dados = valor();
        } else if (a == "--semente") {
            const std::string v = valor();
            if (!Percurso::ler_semente(v, semente)) {
                std::fprintf(stderr, "ensaio: --semente wants a number from 0 to 2^64 - 1, not '%s'\n", v.c_str());
                return 2;
            }
            com_semente = true;
        } else if (a == "--foto") {
            Foto f;
            std::string v = valor();
            if (!ler_foto(v, f)) {
                std::fprintf(stderr, "ensaio: --foto wants N:arquivo.png, not '%s'\n", v.c_str());
                return 2;
            }
            fotos.push_back(f);
        } else if (a == "--fotos") {
            std::string v = valor();
            Foto f;
            // ler_foto lets 0 through, which is right for --foto (the scene as it opens), but here
            // N is an interval, and 0 in fotos_cada stands for no periodic pictures.
            if (!ler_foto(v, f) || f.quadro <= 0) {
                std::fprintf(stderr, "ensaio: --fotos wants N:pasta with N > 0, not '%s'\n", v.c_str());
                return 2;
            }
            fotos_cada = f.quadro;
            fotos_pasta = f.arquivo;
        } else if (a == "--jogo-inteiro") {
            jogo_inteiro = valor();
        } else if (a == "--jogo-inteiro-faltam") {
            faltam_em = valor();
        } else if (a == "--percurso") {
            percurso_arquivo = valor();
        } else if (a == "--cenas") {
            listar = true;
        } else if (a == "--corredor") {
            com_corredor = true;
        } else {
            std::fprintf(stderr, "ensaio: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    Roteiro roteiro;
    Percurso percurso;
    std::string erro;
    // A route brings its own scene, frame limit and commands, so it replaces --cena and --quadros,
    // and the text of --roteiro or --passos is not parsed. Its seed stays unless --semente was
    // given. Without a route the script is parsed even when empty, which is how a run with no
    // commands gets its Roteiro.
    if (!percurso_arquivo.empty()) {
        std::string texto;
        if (!motor::read_text_file(percurso_arquivo, texto)) {
            std::fprintf(stderr, "ensaio: cannot read %s\n", percurso_arquivo.c_str());
            return 2;
        }
        if (!Percurso::ler(texto, percurso, erro)) {
            std::fprintf(stderr, "ensaio: %s: %s\n", percurso_arquivo.c_str(), erro.c_str());
            return 2;
        }
        cena = percurso.cena;
        quadros = percurso.limite();
        if (com_semente) percurso.semente = semente;
    } else if (!Roteiro::ler(roteiro_texto, roteiro, erro)) {
        std::fprintf(stderr, "ensaio: %s\n", erro.c_str());
        return 2;
    }
    // Refused rather than ignored, so nobody takes the result for a run under other draws.
    if (com_semente && !jogo_inteiro.empty()) {
        std::fputs("ensaio: --jogo-inteiro opens each level with its route's seed; --semente does not apply\n", stderr);
        return 2;
    }
    // Made before anything is played, so a bad folder stops the program at once and not after a
    // long run. A folder that already exists is not an error for create_directories.
    if (!fotos_pasta.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(fotos_pasta, ec);
        if (ec) {
            std::fprintf(stderr, "ensaio: cannot make the folder %s\n", fotos_pasta.c_str());
            return 2;
        }
    }
    // Lives until main returns, because the folder has to last as long as the game may use it. It
    // is declared before the tree, so it is destroyed after it. With --dados it stays empty and
    // the given folder is left in place.
    std::optional<PastaTemporaria> temporaria;
    if (dados.empty()) {
        temporaria.emplace("ensaio_dados");
        dados = temporaria->caminho();
        if (dados.empty()) {
            std::fprintf(stderr, "ensaio: cannot make a temporary data folder (see --dados)\n");
            return 2;
        }
    }
    // Has to come before the tree is prepared and a scene opens, so that a save read or written
    // from here on is in this folder.
    motor::set_user_data_dir(dados);
    // Compares the campaign with the route files and needs no scene, so it answers before the tree
    // is made. The ids go to stdout and the exit code is 0 even when some are listed.
    if (!faltam_em.empty()) {
        for (const std::string& id : JogoInteiro::fases_sem_percurso(faltam_em)) std::printf("%s\n", id.c_str());
        return 0;
    }

    motor::SceneTree tree;
    cenas::preparar(tree);
    // Set before the first scene opens, since the seed is applied as a scene opened by path
    // starts.
    tree.use_fixed_seed(semente);
    if (listar) {
        for (auto& p : motor::Scenes::paths()) std::printf("%s\n", p.c_str());
        return 0;
    }
    if (cena.empty() && jogo_inteiro.empty()) {
        std::fputs(AJUDA, stderr);
        return 2;
    }
    // Only a plain run opens its scene here. A route's scene opens inside Reproducao::tocar, and
    // the whole game goes through its own screens. A scene that does not open ends with 1, while
    // wrong usage ends with 2.
    if (percurso_arquivo.empty() && jogo_inteiro.empty() && !tree.change_scene_now(cena)) return 1;

    // A picture past the last frame would not be taken, so it is refused before the run. Frame N
    // itself is allowed: with 60 frames, the pictures go from 0 to 60.
    for (const Foto& f : fotos) {
        if (f.quadro > quadros) {
            std::fprintf(stderr, "ensaio: frame %ld of --foto is past --quadros %ld\n", f.quadro, quadros);
            return 2;
        }
    }
    // Made at the first picture that is due, so a run without pictures does not set up a renderer.
    // It is then kept for the later ones.
    std::unique_ptr<motor::Renderer> camera_fotos;
    bool fotos_ok = true;
    // Takes the pictures due at this frame count, for the plain loop and as the callback of both
    // replays. A failure does not stop the run: it clears fotos_ok, which stays false and turns
    // the exit code into 1 at the end.
    auto fotografar = [&](long quadro) {
        for (const Foto& f : fotos) {
            if (f.quadro != quadro) continue;
            if (!camera_fotos) camera_fotos = motor::Renderer::offscreen();
            if (!camera_fotos) {
                fotos_ok = false;
                return;
            }
            camera_fotos->render(tree);
            if (!camera_fotos->save_png(f.arquivo)) fotos_ok = false;
        }
        // Frame 0 divides evenly too, so the folder also gets the opening picture: with an
        // interval of 50 the names are quadro_000000.png, quadro_000050.png, quadro_000100.png.
        // The number is padded to six digits so that sorting by name keeps the order of the
        // frames.
        if (fotos_cada > 0 && quadro % fotos_cada == 0) {
            if (!camera_fotos) camera_fotos = motor::Renderer::offscreen();
            char nome[64];
            std::snprintf(nome, sizeof nome, "/quadro_%06ld.png", quadro);
            // The comma runs render first and leaves the result of save_png as the value tested.
            // When there is no renderer the left side is already true, so neither call is made.
            if (!camera_fotos || !(camera_fotos->render(tree), camera_fotos->save_png(fotos_pasta + nome)))
                fotos_ok = false;
        }
    };
    if (!jogo_inteiro.empty()) {
        JogoInteiro::Resultado r = JogoInteiro(tree, jogo_inteiro, fotografar).jogar();
        nlohmann::json relatorio = {{"ok", r.ok},
                                    {"mensagem", r.mensagem},
                                    {"parou_em", r.fase},
                                    {"vencidas", r.vencidas},
                                    {"quadros", r.quadros},
                                    {"segundos", r.segundos},
                                    {"dados", dados}};
        // Added only to a run that stopped: the route being played and the frame within it, since
        // "quadros" counts from the start of the whole game.
        if (!r.ok) relatorio["percurso"] = {{"arquivo", r.percurso}, {"quadro", r.quadro_no_percurso}};
        std::cout << nlohmann::json{{"jogo_inteiro", relatorio}}.dump(2) << std::endl;
        // Goes to stderr, so stdout holds nothing but the JSON and can be piped to a parser.
        std::fprintf(stderr, "ensaio: the whole game %s: %ld frames in %.1f s%s%s\n", r.ok ? "played" : "stopped",
                     r.quadros, r.segundos, r.ok ? "" : "; ", r.ok ? "" : r.mensagem.c_str());
        return r.ok && fotos_ok ? 0 : 1;
    }
    if (!percurso_arquivo.empty()) {
        // The scene opens inside the replay; frame 0 is taken after its first frame's commands.
        Reproducao::Resultado r = Reproducao::tocar(tree, percurso, fotografar);
        // Starts from the state the replay returns and adds the route's result under its own key.
        // The seed reported is the one played, which is that of --semente when it was given.
        nlohmann::json relatorio = r.estado;
        relatorio["percurso"] = {{"arquivo", percurso_arquivo},
                                 {"semente", percurso.semente},
                                 {"ok", r.ok},
                                 {"mensagem", r.mensagem},
                                 {"quadros", r.quadros},
                                 {"concluida", r.concluida},
                                 {"quadro_conclusao", r.quadro_conclusao},
                                 {"quadro_morte", r.quadro_morte},
                                 {"quadros_dano", r.quadros_dano},
                                 {"cristais", r.cristais},
                                 {"x_max", r.x_max}};
        std::cout << relatorio.dump(2) << std::endl;
        return r.ok && fotos_ok ? 0 : 1;
    }
    fotografar(0);

    // The loop index counts frames already run, so the picture after step q is number q + 1. A
    // scene that asks to quit ends the loop early, and the report then shows that moment.
    for (long q = 0; q < quadros && !tree.quit_requested(); ++q) {
        if (com_corredor) corredor.antes_do_passo(tree);
        // Comes after the runner and before the step, so for this frame a script command has the
        // last word over what the runner pressed. A command that fails ends the program with 2 and
        // no report.
        if (!roteiro.aplicar(tree, q, erro)) {
            std::fprintf(stderr, "ensaio: %s\n", erro.c_str());
            return 2;
        }
        tree.step();
        fotografar(q + 1);
    }
    // Read after the last step, while the scene is still open in the tree.
    nlohmann::json relatorio = cenas::relatorio_ensaio(tree);
    if (com_corredor) relatorio["corredor"] = corredor.relatorio();
    std::cout << relatorio.dump(2) << std::endl;
    return fotos_ok ? 0 : 1;
}
