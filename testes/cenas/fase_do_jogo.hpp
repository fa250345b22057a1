#pragma once
// A fixture that opens one of the game's own levels as the world map opens
// it, in a fresh data folder, with helpers to place the player for a test,
// hold and release input actions and step until something happens.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "motor/core/scene_tree.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

class FaseDoJogo : public JogoPreparado<> {
protected:
    // Opens the level scene of `id`; the test fails when it does not open.
    void abrir(const std::string& id) {
        ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase(id)));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
        vezo = fase->vezo.get();
        ASSERT_NE(vezo, nullptr);
    }
    // After a reload: the new level and its new player.
    void seguir_recarga() {
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        vezo = fase ? fase->vezo.get() : nullptr;
    }

    // The level's pieces of a kind, in scan order, at any depth.
    template <typename T>
    std::vector<T*> pecas() const {
        std::vector<T*> out;
        fase->visit([&](motor::Node* n) {
            if (auto* t = dynamic_cast<T*>(n); t && !n->is_queued_for_deletion()) out.push_back(t);
        });
        return out;
    }
    // The piece of a kind nearest to cell column x.
    template <typename T>
    T* perto_da_coluna(int x) const {
        T* melhor = nullptr;
        double d = 1e18;
        for (T* t : pecas<T>()) {
            double dx = std::abs(t->global_position().x - (x * 16.0 + 8.0));
            if (dx < d) {
                d = dx;
                melhor = t;
            }
        }
        return melhor;
    }

    // Puts the player, still, with her feet on the bottom of cell (x, y).
    void por_na_celula(int x, int y) {
        vezo->set_global_position(ConstrutorFase::base_da_celula(x, y));
        vezo->velocity = {};
    }
    void segurar(const char* acao) { arvore->input().action_press(acao); }
    void soltar(const char* acao) { arvore->input().action_release(acao); }
    // Presses an action for one step.
    void apertar(const char* acao) {
        segurar(acao);
        arvore->step();
        soltar(acao);
    }
    // Steps until `pronto` holds, at most `maximo` steps; the steps taken, or -1.
    int passos_ate(const std::function<bool()>& pronto, int maximo) {
        for (int i = 0; i < maximo; ++i) {
            if (pronto()) return i;
            arvore->step();
        }
        return pronto() ? maximo : -1;
    }
    double coluna() const { return vezo->global_position().x / 16.0; }
    // Whether crystal `indice` of level `id` is in the crystal record.
    static bool tem_cristal(const std::string& id, int indice) {
        const auto& cristais = Jogo::instancia()->cristais;
        auto it = cristais.find(id);
        return it != cristais.end() && it->second[static_cast<size_t>(indice)];
    }

    ConstrutorFase* fase = nullptr;
    Vezo* vezo = nullptr;
};
