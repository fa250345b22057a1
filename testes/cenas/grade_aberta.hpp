#pragma once
// A fixture that opens a grid of testes/grades as a level scene, the way the
// game opens a level, with a fresh per-user data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/construtor_fase.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

class GradeAberta : public JogoPreparado<> {
protected:
    // The grid to open and the level id to open it under.
    GradeAberta(std::string grade, std::string id) : _grade(std::move(grade)), _id(std::move(id)) {}

    void SetUp() override {
        JogoPreparado<>::SetUp();
        FaseTeste::registrar(_id, _grade);
        ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase(_id)));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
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

    ConstrutorFase* fase = nullptr;

private:
    std::string _grade, _id;
};
