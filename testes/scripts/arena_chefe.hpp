#pragma once
// A boss arena opened as the game opens it, from a fresh save, with the
// player steered by the real input actions only: walking, jumping onto the
// swaying wagons and pressing "vapor". Every press and release is written
// down by frame, in the headless runner's script format, so a fight played
// here can be kept as a route (set VAPREIRA_GRAVAR_PERCURSOS to a folder).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/ui/label.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/vagao.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

template <typename Chefe>
class ArenaDeChefe : public JogoPreparado<> {
protected:
    // The floor's top and the boss's origin, the same in every arena.
    static constexpr double CHAO = 240.0;
    static constexpr double ORIGEM_X = 728.0;
    static constexpr double ORIGEM_Y = 232.0;
    // A wagon's top face, where her feet are when she stands on one.
    static constexpr double TOPO_VAGAO = 216.0;

    explicit ArenaDeChefe(std::string id) : _id(std::move(id)) {}

    void SetUp() override {
        JogoPreparado<>::SetUp();
        ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase(_id)));
        pegar_cena();
        ASSERT_NE(fase, nullptr);
        ASSERT_NE(vezo, nullptr);
        ASSERT_NE(chefe, nullptr);
    }

    // Finds the level, the player and the boss of the current scene (again
    // after a reload) and counts hits and victories from then on.
    void pegar_cena() {
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        vezo = fase ? fase->vezo.get() : nullptr;
        chefe = nullptr;
        if (fase)
            fase->visit([&](motor::Node* n) {
                if (auto* c = dynamic_cast<Chefe*>(n)) chefe = c;
            });
        if (vezo) vezo->machucou.connect(nullptr, [this](int) { ++golpes; });
        if (chefe)
            chefe->derrotado.connect(nullptr, [this] {
                ++vitorias;
                save_na_vitoria = save();
                mensagens_na_vitoria = fase->_mensagens_mostradas().size();
            });
    }

    std::string save() {
        std::string s;
        motor::read_text_file((pasta / "vapreira.json").string(), s);
        return s;
    }

    motor::Label* mensagem() const { return mensagem_da_fase(fase); }
    bool concluida(const std::string& id) const { return fase_concluida(id); }

    // --- The controls ---------------------------------------------------------
    void segurar(const std::string& acao) {
        if (_seguradas.count(acao)) return;
        _seguradas.insert(acao);
        arvore->input().action_press(acao);
        roteiro.push_back(std::to_string(quadro) + "q segurar " + acao);
    }
    void soltar(const std::string& acao) {
        if (!_seguradas.count(acao)) return;
        _seguradas.erase(acao);
        arvore->input().action_release(acao);
        roteiro.push_back(std::to_string(quadro) + "q soltar " + acao);
    }
    void soltar_direcoes() {
        soltar("mover_direita");
        soltar("mover_esquerda");
    }
    // One physics step and one frame.
    void passo() {
        arvore->step();
        ++quadro;
        if (_pulo > 0 && --_pulo == 0) soltar("pular");
        if (a_cada_passo) a_cada_passo();
    }
    void passos(int n) {
        for (int i = 0; i < n; ++i) passo();
    }
    // A press of `acao` for one step.
    void apertar(const std::string& acao) {
        segurar(acao);
        passo();
        soltar(acao);
    }
    // Steps until `cond` holds; false after `limite` steps.
    bool ate(const std::function<bool()>& cond, int limite = 900) {
        for (int i = 0; i < limite; ++i) {
            if (cond()) return true;
            passo();
        }
        return cond();
    }

    double x() const { return vezo->global_position().x; }
    double pes() const { return vezo->global_position().y; }
    bool parada() const { return vezo->is_on_floor() && std::abs(vezo->velocity.x) < 1.0; }

    // Walks along what she stands on until her feet are at `alvo` (within a
    // few px), then lets go and waits until she stands still.
    bool andar_ate(double alvo, int limite = 900) {
        const int dir = alvo > x() ? 1 : -1;
        segurar(dir > 0 ? "mover_direita" : "mover_esquerda");
        // She slides about 5 px after letting go.
        const bool chegou = ate([&] { return dir > 0 ? x() >= alvo - 5.0 : x() <= alvo + 5.0; }, limite);
        soltar_direcoes();
        ate([&] { return parada(); }, 60);
        return chegou && std::abs(x() - alvo) < 8.0;
    }

    // The wagon she stands on, or none.
    Vagao* sob_ela(const std::vector<motor::Handle<Vagao>>& vagoes) const {
        if (!vezo->is_on_floor() || std::abs(pes() - TOPO_VAGAO) > 1.0) return nullptr;
        for (const auto& h : vagoes)
            if (Vagao* v = h.get(); v && std::abs(x() - v->global_position().x) <= 54.0) return v;
        return nullptr;
    }

    // Gets onto wagon `alvo` (from the floor or from another wagon, jumping
    // where a side or a gap is in the way) and walks on it until she stands
    // `d` px from its centre. False when it takes longer than `limite` steps.
    bool subir_no_vagao(const std::vector<motor::Handle<Vagao>>& vagoes, Vagao* alvo, double d,
                        int limite = 900) {
        for (int i = 0; i < limite; ++i) {
            const double ax = alvo->global_position().x;
            Vagao* sob = sob_ela(vagoes);
            if (sob == alvo) {
                const double falta = ax + d - x();
                if (std::abs(falta) < 3.0) {
                    soltar_direcoes();
                    ate([&] { return std::abs(vezo->velocity.x) < 1.0; }, 30);
                    return sob_ela(vagoes) == alvo;
                }
                ir(falta > 0 ? 1 : -1);
            } else {
                const int dir = ax > x() ? 1 : -1;
                ir(dir);
                if (vezo->is_on_floor() && _pulo == 0) {
                    // On the floor: jump at the wagon's side. On another
                    // wagon: jump at its end.
                    const double borda = sob ? sob->global_position().x + dir * 48.0 : ax - dir * 48.0;
                    const double distancia = (borda - x()) * dir;
                    if (vezo->is_on_wall() || distancia < (sob ? 8.0 : 22.0)) pular();
                }
            }
            passo();
        }
        soltar_direcoes();
        return false;
    }

    // Couples the wagon she stands on with a press of "vapor" and waits until
    // she stands again.
    bool engatar(Vagao* v) {
        motor::Handle<Vagao> h(v);
        apertar("vapor");
        // A boss may take its wagons away in the same frame the last one
        // couples: gone, it counts as coupled (its caller checks the phase).
        const bool ok = !h.get() || h->engatado;
        ate([&] { return vezo->is_on_floor() && vezo->velocity.y >= 0.0; }, 120);
        return ok;
    }

    // Writes the route played so far to $VAPREIRA_GRAVAR_PERCURSOS/<arquivo>
    // (testes/percursos format): it completes the level without a hit, and
    // its last frame is the current one.
    void gravar_percurso(const std::string& arquivo, const std::string& comentario) {
        const char* pasta_saida = std::getenv("VAPREIRA_GRAVAR_PERCURSOS");
        if (!pasta_saida || !*pasta_saida) return;
        std::ofstream out(std::filesystem::path(pasta_saida) / arquivo);
        out << "# " << comentario << "\n";
        out << "# cena: " << ConstrutorFase::caminho_da_fase(_id) << "\n";
        out << "# espera: concluida\n# espera: sem_dano\n";
        out << "# quadros: " << quadro << "\n";
        for (const auto& l : roteiro) out << l << "\n";
    }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
    Chefe* chefe = nullptr;
    int golpes = 0;
    int vitorias = 0;
    std::string save_na_vitoria;
    size_t mensagens_na_vitoria = 0;
    int quadro = 0;
    std::vector<std::string> roteiro;
    // Runs after every step, for tests that watch the fight as it goes.
    std::function<void()> a_cada_passo;

private:
    void ir(int dir) {
        if (dir > 0) {
            soltar("mover_esquerda");
            segurar("mover_direita");
        } else {
            soltar("mover_direita");
            segurar("mover_esquerda");
        }
    }
    void pular() {
        segurar("pular");
        _pulo = 16;  // held for a full jump, then let go
    }

    std::string _id;
    std::set<std::string> _seguradas;
    int _pulo = 0;
};
