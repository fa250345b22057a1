#pragma once
// Shared by the screen tests: a scene tree with the game's input map and
// scene table, a fresh data folder per test, and helpers for keys and clicks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cenas/cena_inicial.hpp"
#include "motor/core/input_event.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/platform/files.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/check_box.hpp"
#include "motor/ui/gui.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace telas_teste {

namespace fs = std::filesystem;

// Every level and challenge path answers with an empty scene, unless the
// game already has the real one.
inline void registrar_fases_vazias() {
    auto vazia = [](const std::string& caminho) {
        if (!motor::Scenes::has(caminho))
            motor::Scenes::add(caminho, [] { return std::make_unique<motor::Node>("FaseVazia"); });
    };
    for (auto id : Jogo::ORDEM_FASES) vazia(MapaMundo::caminho_da_fase(id));
    for (int i = 1; i <= 13; ++i) {
        char id[8];
        std::snprintf(id, sizeof id, "E%02d", i);
        vazia(std::string("cenas/fases/fase_") + id);
    }
}

class TelaTeste : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pasta.empty()) << "no temporary data folder";
        tree = std::make_unique<motor::SceneTree>();
        cenas::preparar(*tree);
        registrar_fases_vazias();
        jogo = Jogo::instancia();
        ASSERT_NE(jogo, nullptr);
        jogo->historia_vista = true;  // tests that want the story clear it
    }
    void TearDown() override { tree.reset(); }

    MapaMundo* abrir_mapa() {
        EXPECT_TRUE(tree->change_scene_now(MapaMundo::CENA_MAPA));
        return dynamic_cast<MapaMundo*>(tree->current_scene());
    }
    // A press and a release of a key, as the window delivers them.
    void tecla(int sdl_key) {
        motor::InputEvent e;
        e.type = motor::InputEvent::Type::Key;
        e.key = sdl_key;
        e.pressed = true;
        tree->push_input(e);
        e.pressed = false;
        tree->push_input(e);
    }
    void clique(motor::Vec2 pos, int botao = 1) {
        motor::InputEvent e;
        e.type = motor::InputEvent::Type::MouseButton;
        e.button = botao;
        e.position = pos;
        e.pressed = true;
        tree->push_input(e);
        e.pressed = false;
        tree->push_input(e);
    }
    // A left click on the middle of a control, wherever it lies on screen.
    void apertar(motor::Control* c) {
        ASSERT_NE(c, nullptr);
        tree->server<motor::Gui>().layout(*tree);
        clique(motor::Gui::screen_transform(c).xform(c->size() * 0.5));
    }
    void concluir(std::initializer_list<const char*> ids) {
        for (const char* id : ids) jogo->marcar_fase_concluida(id);
    }
    void concluir_mundo(int m) {
        for (auto& f : MapaMundo::MUNDOS[m].fases) jogo->marcar_fase_concluida(std::string(f.id));
    }
    // n crystals, five per level in campaign order.
    void dar_cristais(int n) {
        jogo->cristais.clear();
        for (size_t i = 0; n > 0 && i < Jogo::ORDEM_FASES.size(); ++i)
            for (int k = 0; k < Jogo::CRISTAIS_POR_FASE && n > 0; ++k, --n)
                jogo->cristais[std::string(Jogo::ORDEM_FASES[i])][k] = true;
    }
    std::string cena() const { return tree->current_scene_path(); }

private:
    apoio::CenasGuardadas _cenas;
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};

protected:
    const fs::path pasta = _dados.caminho();
    std::unique_ptr<motor::SceneTree> tree;
    Jogo* jogo = nullptr;
};

}  // namespace telas_teste
