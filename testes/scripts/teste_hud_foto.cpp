// A frame of a small level with its interface, drawn off-screen and saved for
// people to look at (hud_sobre_fase.png in the test's temporary folder). It
// also checks that the HUD and the touch buttons are drawn over the level.
#include <gtest/gtest.h>

#include "cenas/vezo_cena.hpp"

#include <memory>

#include "cenas/acoes_entrada.hpp"
#include "cenas/cristal_cena.hpp"
#include "cenas/gota_cena.hpp"
#include "cenas/interface_da_fase.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/controles_toque.hpp"
#include "scripts/hud.hpp"
#include "scripts/itens/vendedor.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace {

// Seventeen rows of 30 cells, with solid ground in the last two. Counting from 0 at the first row
// of dots, row 14 is the one just above the ground: the player at column 2 and the vendor at
// column 27 are both placed there in open cells, clear of the raised blocks in columns 18 to 23.
const char* const GRADE = R"(
..............................
..............................
..............................
..............................
..............................
..............................
..............................
..............................
..............................
..............................
..............................
...........o.o.o..............
..........------.....C........
....o.o.o.........C.....#.....
..................######......
##############################
##############################)";

TEST(HudFoto, InterfaceOverALevel) {
    // This object and the next are declared outside the inner block, so the tree and the renderer
    // are destroyed before either of them.
    apoio::DadosTemporarios dados("hud_foto");
    apoio::TelaDeToqueForcada tela(true);
    {
        motor::SceneTree tree;
        cenas::registrar_acoes(tree.input());
        // The tree owns the autoload; the raw pointer is kept only to set the counters, which
        // happens before the level and the interface exist.
        auto* jogo = static_cast<Jogo*>(tree.add_autoload(std::make_unique<Jogo>()));
        jogo->gotas = 42;
        jogo->vidas = 3;
        // The key is the same id the level's path is made from below; changing one means changing
        // the other.
        jogo->cristais["2-1"] = {true, false, false, true, false};

        auto fase = std::make_unique<ConstrutorFase>();
        fase->scene_file_path = ConstrutorFase::caminho_da_fase("2-1");
        fase->mapa = GRADE;
        fase->tileset = "praca_dia";
        fase->gota_cena = cenas::gota_cena;
        fase->cristal_cena = cenas::cristal_cena;
        // Taken before the move, which leaves `fase` empty; everything below reaches the level
        // through this pointer.
        auto* raiz = fase.get();
        tree.set_current_scene(std::move(fase));
        raiz->_construir();
        raiz->add_child(Vendedor::criar(ConstrutorFase::centro_da_celula(27, 14)));
        auto vezo = cenas::vezo_cena();
        vezo->position = ConstrutorFase::base_da_celula(2, 14);
        vezo->encher(Vezo::Agua::GASOSA);
        // Set after `encher`, so 5.0 is the amount that stands whatever the filling put in the
        // tank.
        vezo->tanque = 5.0;
        raiz->add_child(std::move(vezo));
        cenas::adicionar_interface_da_fase(raiz);
        tree.steps(20);

        auto renderer = motor::Renderer::offscreen(2);
        // Fatal on purpose: the next lines dereference the renderer.
        ASSERT_NE(renderer, nullptr);
        renderer->clear_color = motor::Color::html("#6fa8dc");
        renderer->render(tree);
        const std::string foto = testing::TempDir() + "hud_sobre_fase.png";
        EXPECT_TRUE(renderer->save_png(foto));
        std::printf("frame saved to %s\n", foto.c_str());

        auto* hud = dynamic_cast<Hud*>(raiz->find_child("Hud"));
        auto* toque = dynamic_cast<ControlesToque*>(raiz->find_child("ControlesToque"));
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(toque, nullptr);
        EXPECT_EQ(hud->layer, cenas::CAMADA_HUD);
        EXPECT_EQ(toque->layer, cenas::CAMADA_TOQUE);
        EXPECT_GT(hud->layer, 20) << "over the dark-zone veil";
        // The gas water bar: 25 px of (0.7, 0.9, 0.95) over the sky.
        motor::Color barra = renderer->pixel(8 + 16 + 10, 28 + 5 + 3);
        // The expected bytes come from the same float-to-byte conversion as the pixel's, so no
        // rounding has to be written by hand.
        EXPECT_EQ(barra.r8(), motor::Color(0.7f, 0.9f, 0.95f).r8());
        EXPECT_EQ(barra.g8(), motor::Color(0.7f, 0.9f, 0.95f).g8());
        // The jump button's ring is drawn over the level.
        motor::Color anel = renderer->pixel(396 + 29, 94 + 1);
        // Only a difference from the clear colour is asked here, not an exact colour, so
        // `clear_color` must stay unlike the ring's own.
        EXPECT_NE(anel, renderer->clear_color);
    }
}

}  // namespace
