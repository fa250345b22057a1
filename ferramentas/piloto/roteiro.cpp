/*
 * Parses a script of timed commands and plays it into a scene tree's input one frame at a time.
 * ler turns each line into a Comando, and _ordenar then builds an index sorted by frame, so
 * comandos itself stays in text order. aplicar walks that index with a cursor that moves forward
 * between sorts, which is why frames must be passed in rising order. Releases owed by one call are
 * kept and sent at the start of the next.
 */
#include "ferramentas/piloto/roteiro.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"

namespace {
// Plain seconds are turned into frames at 60 a second and rounded, so "3.5" gives 210, the same as
// "210q".
long para_quadro(const std::string& t) {
    if (!t.empty() && t.back() == 'q') return std::atol(t.substr(0, t.size() - 1).c_str());
    return std::lround(std::atof(t.c_str()) * 60.0);
}

// strtod has to consume the whole number, so "3x" is refused, as is a lone "q". NaN fails the v >=
// 0 test.
bool tempo_valido(const std::string& t) {
    std::string n = (!t.empty() && t.back() == 'q') ? t.substr(0, t.size() - 1) : t;
    if (n.empty()) return false;
    char* fim = nullptr;
    double v = std::strtod(n.c_str(), &fim);
    return fim && *fim == '\0' && v >= 0.0 && std::isfinite(v);
}
}  // namespace

bool Roteiro::ler(const std::string& texto, Roteiro& out, std::string& erro) {
    out = Roteiro{};
    std::string normalizado = texto;
    // Done before comments are cut, so a ';' inside a comment ends that comment, and each piece
    // counts as a line of its own in error messages.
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
        auto falha = [&](const std::string& m) {
            erro = "line " + std::to_string(n) + ": " + m;
            return false;
        };
        if (!tempo_valido(t)) return falha("bad time '" + t + "' (seconds, or a frame number ending in q)");
        if (verbo != "segurar" && verbo != "soltar" && verbo != "apertar" && verbo != "soltar_tudo" &&
            verbo != "tecla" && verbo != "levar")
            return falha("unknown command '" + verbo + "'");
        if (verbo != "soltar_tudo" && acao.empty()) return falha("'" + verbo + "' needs an action");
        if (verbo == "levar") {
            std::string y;
            ls >> y;
            acao += " " + y;
        }
        out.comandos.push_back({para_quadro(t), verbo, acao});
    }
    out._ordenar();
    return true;
}

// Sorting indices stably keeps commands of the same frame in the order they were written, which
// matters when one undoes another.
void Roteiro::_ordenar() {
    _ordem.resize(comandos.size());
    for (size_t i = 0; i < _ordem.size(); ++i) _ordem[i] = i;
    std::stable_sort(_ordem.begin(), _ordem.end(),
                     [&](size_t a, size_t b) { return comandos[a].quadro < comandos[b].quadro; });
    _proximo = 0;
}

long Roteiro::ultimo_quadro() const {
    long q = -1;
    for (const Comando& c : comandos) q = std::max(q, c.quadro);
    return q;
}

bool Roteiro::move_a_vezo() const {
    return std::any_of(comandos.begin(), comandos.end(), [](const Comando& c) { return c.verbo == "levar"; });
}

bool Roteiro::aplicar(motor::SceneTree& tree, long quadro, std::string& erro) {
    // Covers a list filled without ler, whose index has not been built yet.
    if (_ordem.size() != comandos.size()) _ordenar();
    // Going first lets "apertar" on two frames in a row release the action and press it again,
    // which counts as two presses; the other way round the second press would be lost.
    for (auto& a : _soltar_depois) tree.input().action_release(a);
    _soltar_depois.clear();
    for (auto& e : _teclas_soltar) tree.push_input(e);
    _teclas_soltar.clear();
    // Commands of frames already passed (a script played from a later frame)
    // are skipped.
    while (_proximo < _ordem.size() && comandos[_ordem[_proximo]].quadro < quadro) ++_proximo;
    for (; _proximo < _ordem.size() && comandos[_ordem[_proximo]].quadro == quadro; ++_proximo) {
        const Comando& c = comandos[_ordem[_proximo]];
        if (c.verbo == "segurar") tree.input().action_press(c.acao);
        if (c.verbo == "soltar") tree.input().action_release(c.acao);
        if (c.verbo == "soltar_tudo") tree.input().release_all();
        if (c.verbo == "apertar") {
            tree.input().action_press(c.acao);
            _soltar_depois.push_back(c.acao);
        }
        if (c.verbo == "levar") {
            // Cells are 16 units wide and high: cell "3 5" becomes (56, 96), the middle of the
            // cell across and its lower edge.
            int cx = 0, cy = 0;
            std::sscanf(c.acao.c_str(), "%d %d", &cx, &cy);
            auto* vezo = dynamic_cast<motor::Node2D*>(tree.first_node_in_group("vezo"));
            if (!vezo) {
                erro = "'levar': no player in the scene";
                return false;
            }
            // The cell's bottom, where a player start puts her feet.
            vezo->set_global_position({cx * 16.0 + 8.0, cy * 16.0 + 16.0});
        }
        // Unlike the other commands, this sends a key event through the tree, so code that listens
        // for events sees it too. The action's first key binding is used.
        if (c.verbo == "tecla") {
            motor::InputEvent e;
            for (auto& b : tree.input().bindings(c.acao))
                if (b.kind == motor::InputBinding::Kind::Key) {
                    e.key = b.code;
                    break;
                }
            if (e.key == 0) {
                erro = "action '" + c.acao + "' has no key";
                return false;
            }
            e.type = motor::InputEvent::Type::Key;
            e.pressed = true;
            tree.push_input(e);
            e.pressed = false;
            // Input::feed appends to this list, so the release kept for the next call starts with
            // an empty one.
            e.actions.clear();
            _teclas_soltar.push_back(e);
        }
    }
    return true;
}
