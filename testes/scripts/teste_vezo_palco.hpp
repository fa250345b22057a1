#pragma once
// A small headless stage for the player's tests: a scene tree with the
// game's input actions, a Jogo with its own empty data folder, a tile grid
// and the player piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cenas/acoes_entrada.hpp"
#include "cenas/vezo_cena.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/tile_layer.hpp"
#include "motor/platform/files.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace vezo_teste {

constexpr int TILE = 16;
constexpr int LINHA_CHAO = 10;                        // the floor's row
constexpr double CHAO_Y = LINHA_CHAO * TILE;          // top of the floor: 160
constexpr double PASSO = motor::SceneTree::PHYSICS_DT;

class VezoTeste : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pasta.empty()) << "no temporary data folder";
        tree = std::make_unique<motor::SceneTree>();
        cenas::registrar_acoes(tree->input());
        jogo = static_cast<Jogo*>(tree->add_autoload(std::make_unique<Jogo>()));
        auto fase = std::make_unique<motor::Node2D>("Fase");
        auto camada = std::make_unique<motor::TileLayer>();
        camada->set_name("Terreno");
        auto ts = std::make_shared<motor::TileSet>();
        bloco = ts->add_tile(motor::TileShape{motor::TileShape::Kind::Full, motor::Rect2(0, 0, TILE, TILE)});
        camada->tile_set = ts;
        terreno = fase->add_child(std::move(camada));
        tree->set_current_scene(std::move(fase));
    }
    void TearDown() override { tree.reset(); }

    // Solid cells from column x0 to x1 (inclusive) in row y.
    void blocos(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) terreno->set_cell(x, y, bloco);
    }
    // A floor of columns x0..x1 at LINHA_CHAO.
    void chao(int x0 = 0, int x1 = 60) { blocos(x0, x1, LINHA_CHAO); }

    // The player piece with her feet at `pes`.
    Vezo* por_vezo(motor::Vec2 pes) {
        auto v = cenas::vezo_cena();
        v->position = pes;
        vezo = tree->current_scene()->add_child(std::move(v));
        return vezo;
    }
    // On the floor, settled.
    Vezo* vezo_no_chao(double x = 100.0) {
        por_vezo({x, CHAO_Y});
        passos(2);
        EXPECT_TRUE(vezo->is_on_floor());
        return vezo;
    }

    void passo() { tree->step(); }
    void passos(int n) { tree->steps(n); }
    motor::Input& entrada() { return tree->input(); }
    void apertar(const char* acao) { entrada().action_press(acao); }
    void soltar(const char* acao) { entrada().action_release(acao); }
    // Steps until `cond` holds (at most `max` steps); the number of steps taken, or -1.
    template <typename F>
    int ate(F cond, int max = 600) {
        for (int i = 1; i <= max; ++i) {
            passo();
            if (cond()) return i;
        }
        return -1;
    }

private:
    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};

protected:
    const std::filesystem::path pasta = _dados.caminho();
    std::unique_ptr<motor::SceneTree> tree;
    Jogo* jogo = nullptr;
    motor::TileLayer* terreno = nullptr;
    int bloco = 0;
    Vezo* vezo = nullptr;
};

}  // namespace vezo_teste
