#pragma once
// A fixture that opens a grid of testes/grades as a level scene, the way the
// game opens a level, with a fresh per-user data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "testes/cenas/fase_teste.hpp"

class GradeAberta : public testing::Test {
protected:
    // The grid to open and the level id to open it under.
    GradeAberta(std::string grade, std::string id) : _grade(std::move(grade)), _id(std::move(id)) {}

    void SetUp() override {
        pasta = std::filesystem::temp_directory_path() / ("vapreira_grade_" + _grade + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        motor::set_user_data_dir(pasta.string());
        arvore = std::make_unique<motor::SceneTree>();
        cenas::preparar(*arvore);
        FaseTeste::registrar(_id, _grade);
        ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase(_id)));
        fase = dynamic_cast<ConstrutorFase*>(arvore->current_scene());
        ASSERT_NE(fase, nullptr);
    }
    void TearDown() override {
        arvore.reset();
        motor::set_user_data_dir("");
        std::filesystem::remove_all(pasta);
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

    std::filesystem::path pasta;
    std::unique_ptr<motor::SceneTree> arvore;
    ConstrutorFase* fase = nullptr;

private:
    std::string _grade, _id;
};
