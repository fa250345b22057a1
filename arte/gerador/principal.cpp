// gerador_arte: draws every picture of the game into the art tree.
//
//   gerador_arte <art dir> [--folha-contato <out.png> [prefix,prefix...] [--escala N]]
//
// Writes <art dir>/<path> for every picture of the catalogue (paths without
// the leading "arte/") and <art dir>/manifesto.txt, one line per picture:
//   arte/<path> <width> <height> <layout>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogo.hpp"
#include "folha_contato.hpp"

namespace fs = std::filesystem;

namespace {
// The prefix filter of the contact sheet: a comma-separated list; empty takes all.
bool na_revisao(const std::string& caminho, const std::string& prefixos) {
    if (prefixos.empty()) return true;
    // The last item has no comma after it, so fim becomes the text's size and the next inicio
    // passes it, which ends the loop.
    size_t inicio = 0;
    while (inicio <= prefixos.size()) {
        size_t fim = prefixos.find(',', inicio);
        if (fim == std::string::npos) fim = prefixos.size();
        std::string p = prefixos.substr(inicio, fim - inicio);
        // rfind with position 0 can match only at the start, so this tests a prefix. Empty items,
        // as in "a,,b", are skipped because an empty prefix would match every path.
        if (!p.empty() && caminho.rfind(p, 0) == 0) return true;
        inicio = fim + 1;
    }
    return false;
}
}  // namespace

// Returns 2 for wrong arguments, 1 if starting up or any picture failed, and 0 otherwise. One
// failed picture does not stop the rest; it is counted in falhas.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gerador_arte <art dir> [--folha-contato <out.png> [prefix] [--escala N]]\n");
        return 2;
    }
    fs::path saida = argv[1];
    std::string folha, prefixo;
    int escala = 2;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--folha-contato" && i + 1 < argc) {
            folha = argv[++i];
        } else if (a == "--escala" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so the lower bound turns that into scale
            // 1.
            escala = std::max(1, std::atoi(argv[++i]));
        } else if (!folha.empty() && prefixo.empty()) {
            // A bare argument counts as the prefix list only after the sheet's path, and only
            // once.
            prefixo = a;
        } else {
            std::fprintf(stderr, "gerador_arte: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    if (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "gerador_arte: SDL_image could not start: %s\n", IMG_GetError());
        return 1;
    }

    // With an error code create_directories does not throw; a folder that could not be made shows
    // up when the manifest fails to open.
    std::error_code erro;
    fs::create_directories(saida, erro);
    std::ofstream manifesto(saida / "manifesto.txt", std::ios::trunc);
    if (!manifesto) {
        std::fprintf(stderr, "gerador_arte: cannot write %s\n", (saida / "manifesto.txt").c_str());
        return 1;
    }
    manifesto << "# path width height layout (written by gerador_arte)\n";

    const std::string RAIZ = "arte/";
    int falhas = 0;
    std::vector<std::pair<std::string, Tela>> revisao;
    for (const Figura& f : Catalogo::figuras()) {
        Tela tela = f.desenhar();
        // A picture of the wrong size is neither saved nor listed, so each manifest line gives the
        // true size of a picture that was written.
        if (tela.largura() != f.largura || tela.altura() != f.altura) {
            std::fprintf(stderr, "gerador_arte: %s drew %dx%d, the catalogue says %dx%d\n", f.caminho.c_str(),
                         tela.largura(), tela.altura(), f.largura, f.altura);
            ++falhas;
            continue;
        }
        // Drops the first five characters, so catalogue paths must begin with "arte/":
        // "arte/a/b.png" is saved as "a/b.png" under the output folder.
        std::string relativo = f.caminho.substr(RAIZ.size());
        fs::path arquivo = saida / relativo;
        fs::create_directories(arquivo.parent_path(), erro);
        bool jpg = arquivo.extension() == ".jpg";
        if (!(jpg ? tela.salvar_jpg(arquivo.string(), 92) : tela.salvar_png(arquivo.string()))) {
            std::fprintf(stderr, "gerador_arte: cannot write %s: %s\n", arquivo.c_str(), IMG_GetError());
            ++falhas;
            continue;
        }
        manifesto << f.caminho << ' ' << f.largura << ' ' << f.altura << ' ' << f.layout << '\n';
        // The filter sees the path without "arte/", so prefixes are written without it too. The
        // canvas is moved, so nothing may use tela after this.
        if (!folha.empty() && na_revisao(relativo, prefixo)) revisao.emplace_back(relativo, std::move(tela));
    }
    manifesto.close();

    if (!folha.empty()) {
        // Built last because the sheet's size depends on all the pictures kept.
        Tela t = FolhaContato::montar(revisao, escala);
        if (!t.salvar_png(folha)) {
            std::fprintf(stderr, "gerador_arte: cannot write %s\n", folha.c_str());
            ++falhas;
        } else {
            std::printf("gerador_arte: contact sheet %s (%d pictures, %dx%d)\n", folha.c_str(),
                        static_cast<int>(revisao.size()), t.largura(), t.altura());
        }
    }
    IMG_Quit();
    return falhas == 0 ? 0 : 1;
}
