#pragma once
// A fixture with a fresh scene tree prepared as the game prepares it (input
// map, scene table, Jogo) and an empty per-user data folder of its own.
// Base is testing::Test or testing::TestWithParam<...>.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"

template <typename Base = testing::Test>
class JogoPreparado : public Base {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string nome = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : nome)
            if (c == '/') c = '_';
        pasta = std::filesystem::temp_directory_path() / ("vapreira_" + nome + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(pasta);
        motor::set_user_data_dir(pasta.string());
        arvore = std::make_unique<motor::SceneTree>();
        cenas::preparar(*arvore);
    }
    void TearDown() override {
        arvore.reset();
        motor::set_user_data_dir("");
        std::filesystem::remove_all(pasta);
    }

    std::filesystem::path pasta;
    std::unique_ptr<motor::SceneTree> arvore;
};
