#pragma once
// A fixture with a fresh scene tree prepared as the game prepares it (input
// map, scene table, Jogo) and an empty per-user data folder of its own; the
// scene table and the data folder are put back as they were after the test.
// Base is testing::Test or testing::TestWithParam<...>. Also two look-ups
// the level tests share: the level's message line and whether a level is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/ui/label.hpp"
#include "scripts/jogo.hpp"
#include "testes/apoio/estado_guardado.hpp"

// A level's message line (the label "Texto" on its layer 40), or null.
inline motor::Label* mensagem_da_fase(const motor::Node* fase) {
    for (const auto& c : fase->children())
        if (auto* camada = dynamic_cast<motor::CanvasLayer*>(c.get()); camada && camada->layer == 40)
            return dynamic_cast<motor::Label*>(camada->find_child("Texto"));
    return nullptr;
}

inline bool fase_concluida(const std::string& id) {
    const auto& feitas = Jogo::instancia()->fases_concluidas;
    return std::find(feitas.begin(), feitas.end(), id) != feitas.end();
}

template <typename Base = testing::Test>
class JogoPreparado : public Base {
protected:
    void SetUp() override {
        ASSERT_FALSE(pasta.empty()) << "no temporary data folder";
        arvore = std::make_unique<motor::SceneTree>();
        cenas::preparar(*arvore);
    }
    void TearDown() override { arvore.reset(); }

    // The nodes of a kind anywhere in the tree (those `se` accepts, when
    // given), and the first of them in tree order.
    template <typename T>
    int contar(const std::function<bool(T&)>& se = {}) const {
        int n = 0;
        for (motor::Node* no : arvore->all_nodes())
            if (auto* t = dynamic_cast<T*>(no); t && (!se || se(*t))) ++n;
        return n;
    }
    template <typename T>
    T* primeiro() const {
        for (motor::Node* no : arvore->all_nodes())
            if (auto* t = dynamic_cast<T*>(no)) return t;
        return nullptr;
    }

private:
    // Put back after the tree has gone: stand-in levels a test registers,
    // and the data folder.
    apoio::CenasGuardadas _cenas;
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};

protected:
    const std::filesystem::path pasta = _dados.caminho();
    std::unique_ptr<motor::SceneTree> arvore;
};
