#pragma once
// A boss arena opened as the game opens it, from a fresh save, played with
// the real input actions. It counts the player's hits and the boss's
// victories, keeps the save as it was when `derrotado` came, and writes down
// every press and release by frame, in the headless runner's script format,
// so a fight won here can be kept as a route.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/renderer.hpp"
#include "motor/ui/label.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"
#include "testes/cenas/jogo_preparado.hpp"

template <typename T, typename Base = testing::Test>
class ArenaChefe : public JogoPreparado<Base> {
protected:
    // The arena's floor top and the boss's origin (column 45, row 14).
    static constexpr double CHAO = 240.0;
    static constexpr double ORIGEM_X = 728.0;
    static constexpr double ORIGEM_Y = 232.0;

    void abrir(const std::string& id) {
        ASSERT_TRUE(this->arvore->change_scene_now(ConstrutorFase::caminho_da_fase(id)));
        quadro = 0;
        achar();
    }
    // Finds the level, the player and the boss of the current scene (again
    // after a reload) and hooks the counters onto them.
    void achar() {
        fase = dynamic_cast<ConstrutorFase*>(this->arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        vezo = fase->vezo.get();
        ASSERT_NE(vezo, nullptr);
        chefe = nullptr;
        fase->visit([&](motor::Node* n) {
            if (auto* c = dynamic_cast<T*>(n)) chefe = c;
        });
        ASSERT_NE(chefe, nullptr);
        vezo->machucou.connect(nullptr, [this](int) { ++golpes; });
        chefe->derrotado.connect(nullptr, [this] {
            ++vitorias;
            quadro_vitoria = quadro;
            motor::read_text_file((this->pasta / "vapreira.json").string(), save_na_vitoria);
        });
    }

    void passo() {
        this->arvore->step();
        ++quadro;
    }
    void passos(int n) {
        for (int i = 0; i < n; ++i) passo();
    }
    // Steps until `cond` holds; false after `limite` steps.
    template <typename F>
    bool ate(F cond, int limite = 600) {
        for (int i = 0; i < limite; ++i) {
            if (cond()) return true;
            passo();
        }
        return cond();
    }

    void segurar(const std::string& acao) {
        this->arvore->input().action_press(acao);
        roteiro += std::to_string(quadro) + "q segurar " + acao + "\n";
    }
    void soltar(const std::string& acao) {
        this->arvore->input().action_release(acao);
        roteiro += std::to_string(quadro) + "q soltar " + acao + "\n";
    }

    double x() const { return vezo->global_position().x; }

    // Walks (or runs) to x with the direction keys and stands still there,
    // within a few pixels.
    bool andar_ate(double alvo, bool correndo = false, int limite = 900) {
        const std::string acao = alvo > x() ? "mover_direita" : "mover_esquerda";
        const double lado = alvo > x() ? 1.0 : -1.0;
        // What she slides on after letting go.
        const double freio = correndo ? 10.0 : 4.0;
        if (std::abs(alvo - x()) > freio) {
            if (correndo) segurar("correr");
            segurar(acao);
            // A victory on the way ends the walk: the pose takes no more input.
            const bool chegou = ate([&] { return (alvo - x()) * lado <= freio || comemorando(); }, limite);
            soltar(acao);
            if (correndo) soltar("correr");
            if (!chegou) return false;
        }
        return ate([&] { return std::abs(vezo->velocity.x) < 1.0 || comemorando(); }, 60);
    }
    bool comemorando() const { return vezo->estado == Vezo::Estado::VITORIA; }

    // The presses and releases so far, as a route file under the build
    // tree (percursos_gravados/<nome>.txt), to be kept in testes/percursos.
    void gravar_roteiro(const std::string& nome) const {
        std::ofstream(apoio::pasta_de_revisao("percursos_gravados") / (nome + ".txt")) << roteiro;
    }

    // The frame as the player sees it, for people to look at:
    // fotos_chefes/<nome>.png under the build tree.
    void fotografar(const std::string& nome) {
        auto tela = motor::Renderer::offscreen();
        ASSERT_NE(tela, nullptr);
        tela->render(*this->arvore);
        EXPECT_TRUE(tela->save_png((apoio::pasta_de_revisao("fotos_chefes") / (nome + ".png")).string())) << nome;
    }

    motor::Label* mensagem() const { return mensagem_da_fase(fase); }
    bool concluida(const std::string& id) const { return fase_concluida(id); }

    // After `derrotado`: the level is marked and saved by then, "Chefe
    // vencido!" comes up, the body has faded out, and the next scene is
    // asked for 3.0 s later. The level may be gone after it: touch nothing of
    // it afterwards.
    void conferir_fim(const std::string& id, const std::string& seguinte) {
        EXPECT_EQ(vitorias, 1);
        EXPECT_NE(save_na_vitoria.find("\"" + id + "\""), std::string::npos) << "saved with the level completed";
        EXPECT_TRUE(concluida(id));
        ASSERT_NE(mensagem(), nullptr);
        EXPECT_EQ(mensagem()->text, "Chefe vencido!");
        EXPECT_EQ(fase->_proxima_cena(), seguinte);
        EXPECT_EQ(vezo->estado, Vezo::Estado::VITORIA);
        const std::string caminho = this->arvore->current_scene_path();
        ASSERT_LE(quadro, quadro_vitoria + 175);
        passos(static_cast<int>(quadro_vitoria + 175 - quadro));
        EXPECT_EQ(this->arvore->current_scene_path(), caminho) << "still here before 3.0 s";
        EXPECT_EQ(chefe->find_child("Corpo"), nullptr) << "the body has faded out";
        passos(10);
        EXPECT_EQ(vitorias, 1) << "derrotado comes once";
        // The next level may not be built yet: then the level stays, asking for it.
        if (this->arvore->current_scene_path() != caminho) {
            EXPECT_EQ(this->arvore->current_scene_path(), seguinte);
        }
    }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
    T* chefe = nullptr;
    int golpes = 0;
    int vitorias = 0;
    std::string save_na_vitoria;
    long quadro = 0;
    long quadro_vitoria = -1;  // the step in which `derrotado` came
    std::string roteiro;
};
