// ensaio: runs any scene of the game headless, plays a script of timed
// action presses and releases, and prints a JSON summary.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "corredor.hpp"
#include "cenas/relatorio_ensaio.hpp"
#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/renderer.hpp"

namespace {

const char* AJUDA = R"(uso: ensaio --cena <caminho> [--quadros N] [--roteiro arquivo | --passos "texto"] [--dados pasta]
              [--foto N:arquivo.png ...]

Opens a scene of the game without a window, steps it N frames (default 60,
each one physics step and one frame at 1/60 s) and prints a JSON summary.

  --cena C        scene path, e.g. cenas/mapa_mundo or cenas/fases/fase_1_1
  --quadros N     how many frames to run
  --roteiro F     a script file (format below); --passos takes the same text,
                  with ';' allowed between lines
  --dados P       use folder P as the per-user data folder (the save file)
  --foto N:F      write the picture of frame N to the PNG file F (repeatable);
                  frame 0 is the scene as it opens, frame N the picture after
                  N frames have run (N at most --quadros)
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

struct Foto {
    long quadro;
    std::string arquivo;
};

bool ler_foto(const std::string& texto, Foto& out) {
    auto dois_pontos = texto.find(':');
    if (dois_pontos == std::string::npos || dois_pontos == 0 || dois_pontos + 1 == texto.size()) return false;
    std::string numero = texto.substr(0, dois_pontos);
    if (numero.find_first_not_of("0123456789") != std::string::npos) return false;
    out.quadro = std::atol(numero.c_str());
    out.arquivo = texto.substr(dois_pontos + 1);
    return true;
}

struct Comando {
    long quadro;
    std::string verbo;
    std::string acao;
};

long para_quadro(const std::string& t) {
    if (!t.empty() && t.back() == 'q') return std::atol(t.substr(0, t.size() - 1).c_str());
    return std::lround(std::atof(t.c_str()) * 60.0);
}

bool ler_roteiro(const std::string& texto, std::vector<Comando>& out) {
    std::string normalizado = texto;
    for (char& c : normalizado)
        if (c == ';') c = '\n';
    std::istringstream in(normalizado);
    std::string linha;
    int n = 0;
    while (std::getline(in, linha)) {
        ++n;
        if (auto h = linha.find('#'); h != std::string::npos) linha.resize(h);
        std::istringstream ls(linha);
        std::string t, verbo, acao;
        if (!(ls >> t)) continue;
        ls >> verbo >> acao;
        if (verbo != "segurar" && verbo != "soltar" && verbo != "apertar" && verbo != "soltar_tudo" &&
            verbo != "tecla" && verbo != "levar") {
            std::fprintf(stderr, "ensaio: line %d: unknown command '%s'\n", n, verbo.c_str());
            return false;
        }
        if (verbo != "soltar_tudo" && acao.empty()) {
            std::fprintf(stderr, "ensaio: line %d: '%s' needs an action\n", n, verbo.c_str());
            return false;
        }
        if (verbo == "levar") {
            std::string y;
            ls >> y;
            acao += " " + y;
        }
        out.push_back({para_quadro(t), verbo, acao});
    }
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
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
            quadros = std::atol(valor().c_str());
        } else if (a == "--roteiro") {
            std::string arquivo = valor();
            if (!motor::read_text_file(arquivo, roteiro_texto)) {
                std::fprintf(stderr, "ensaio: cannot read %s\n", arquivo.c_str());
                return 2;
            }
        } else if (a == "--passos") {
            roteiro_texto = valor();
        } else if (a == "--dados") {
            dados = valor();
        } else if (a == "--foto") {
            Foto f;
            std::string v = valor();
            if (!ler_foto(v, f)) {
                std::fprintf(stderr, "ensaio: --foto wants N:arquivo.png, not '%s'\n", v.c_str());
                return 2;
            }
            fotos.push_back(f);
        } else if (a == "--cenas") {
            listar = true;
        } else if (a == "--corredor") {
            com_corredor = true;
        } else {
            std::fprintf(stderr, "ensaio: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    std::vector<Comando> roteiro;
    if (!ler_roteiro(roteiro_texto, roteiro)) return 2;
    if (!dados.empty()) motor::set_user_data_dir(dados);

    motor::SceneTree tree;
    cenas::preparar(tree);
    if (listar) {
        for (auto& p : motor::Scenes::paths()) std::printf("%s\n", p.c_str());
        return 0;
    }
    if (cena.empty()) {
        std::fputs(AJUDA, stderr);
        return 2;
    }
    if (!tree.change_scene_now(cena)) return 1;

    for (const Foto& f : fotos) {
        if (f.quadro > quadros) {
            std::fprintf(stderr, "ensaio: frame %ld of --foto is past --quadros %ld\n", f.quadro, quadros);
            return 2;
        }
    }
    std::unique_ptr<motor::Renderer> camera_fotos;
    bool fotos_ok = true;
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
    };
    fotografar(0);

    std::vector<std::string> soltar_depois;
    std::vector<motor::InputEvent> teclas_soltar;
    for (long q = 0; q < quadros && !tree.quit_requested(); ++q) {
        for (auto& a : soltar_depois) tree.input().action_release(a);
        soltar_depois.clear();
        for (auto& e : teclas_soltar) tree.push_input(e);
        teclas_soltar.clear();
        if (com_corredor) corredor.antes_do_passo(tree);
        for (auto& c : roteiro) {
            if (c.quadro != q) continue;
            if (c.verbo == "segurar") tree.input().action_press(c.acao);
            if (c.verbo == "soltar") tree.input().action_release(c.acao);
            if (c.verbo == "soltar_tudo") tree.input().release_all();
            if (c.verbo == "levar") {
                int cx = 0, cy = 0;
                std::sscanf(c.acao.c_str(), "%d %d", &cx, &cy);
                auto* vezo = dynamic_cast<motor::Node2D*>(tree.first_node_in_group("vezo"));
                if (!vezo) {
                    std::fprintf(stderr, "ensaio: 'levar': no player in the scene\n");
                    return 2;
                }
                // The cell's bottom, where a player start puts her feet.
                vezo->set_global_position({cx * 16.0 + 8.0, cy * 16.0 + 16.0});
            }
            if (c.verbo == "tecla") {
                motor::InputEvent e;
                for (auto& b : tree.input().bindings(c.acao))
                    if (b.kind == motor::InputBinding::Kind::Key) {
                        e.key = b.code;
                        break;
                    }
                if (e.key == 0) {
                    std::fprintf(stderr, "ensaio: action '%s' has no key\n", c.acao.c_str());
                    return 2;
                }
                e.type = motor::InputEvent::Type::Key;
                e.pressed = true;
                tree.push_input(e);
                e.pressed = false;
                e.actions.clear();
                teclas_soltar.push_back(e);
            }
            if (c.verbo == "apertar") {
                tree.input().action_press(c.acao);
                soltar_depois.push_back(c.acao);
            }
        }
        tree.step();
        fotografar(q + 1);
    }
    nlohmann::json relatorio = cenas::relatorio_ensaio(tree);
    if (com_corredor) relatorio["corredor"] = corredor.relatorio();
    std::cout << relatorio.dump(2) << std::endl;
    return fotos_ok ? 0 : 1;
}
