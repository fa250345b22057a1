// The level builder places the rocks, iron walls, dark zones, batteries,
// talking characters and billboards of a grid where their glyphs stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/camera_server.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/escuro_zona.hpp"
#include "scripts/itens/outdoor.hpp"
#include "scripts/itens/pilha_lanterna.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "scripts/npc.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/grade_aberta.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;
using motor::Vec2;

namespace {

// Opens one small grid for both tests below. They look pieces up by type and index, so the order
// in which the grid is scanned, row by row from the top, is part of what they rely on.
class RochasGrade : public GradeAberta {
protected:
    RochasGrade() : GradeAberta("rochas_pecas", "9-7") {}
};


TEST_F(RochasGrade, CadaGlifoNoSeuLugar) {
    auto rochas = pecas<RochaQuebravel>();
    ASSERT_EQ(rochas.size(), 2u);
    EXPECT_FALSE(rochas[0]->exige_ferro);
    EXPECT_EQ(rochas[0]->position, CF::centro_da_celula(20, 13));
    EXPECT_TRUE(rochas[1]->exige_ferro);
    // The wall is 64 px tall, so its centre stands 24 px above the centre of its cell: row 13 has
    // its centre at y 216, which puts the wall's at 192.
    EXPECT_EQ(rochas[1]->position, (CF::centro_da_celula(24, 13) - Vec2{0, 24}));
    // The wall fills its cell and the three above: from y 224 up to 160.
    EXPECT_DOUBLE_EQ(rochas[1]->position.y + 32, 14 * 16.0);
    EXPECT_DOUBLE_EQ(rochas[1]->position.y - 32, 10 * 16.0);

    auto pilhas = pecas<PilhaLanterna>();
    ASSERT_EQ(pilhas.size(), 1u);
    EXPECT_EQ(pilhas[0]->position, CF::centro_da_celula(27, 13));

    auto zonas = pecas<EscuroZona>();
    ASSERT_EQ(zonas.size(), 1u);
    EXPECT_EQ(zonas[0]->position, CF::centro_da_celula(30, 13));
    auto* forma = dynamic_cast<motor::CollisionShape*>(zonas[0]->find_child("Forma"));
    ASSERT_NE(forma, nullptr);
    // The zone itself stays at its glyph while its shape is moved 312 px right and 64 px up, so
    // the dark area is not centred on the glyph.
    EXPECT_EQ(forma->position, (Vec2{312, -64}));

    auto outdoors = pecas<Outdoor>();
    ASSERT_EQ(outdoors.size(), 1u);
    EXPECT_EQ(outdoors[0]->position, CF::base_da_celula(5, 13));

    // Listed from left to right, with the raised character at (33, 9) last. The list from the
    // level is rotated below to match this order.
    struct Caso {
        int x, y;
        const char* nome;
        size_t falas;
    } casos[] = {{8, 13, "Seu Bernardes", 3}, {10, 13, "Dona Rosa", 2}, {12, 13, "Vendedor", 1},
                 {14, 13, "Vendedor", 1},     {16, 13, "Barão Crisólito", 1}, {33, 9, "Seu Bernardes", 3}};
    auto npcs = pecas<Npc>();
    // This has to stop the test on a mismatch, because the rotation needs at least one element and
    // the loop indexes casos by the size of npcs.
    ASSERT_EQ(npcs.size(), std::size(casos));
    // Scan order: the character on the block (row 9) comes first.
    std::rotate(npcs.begin(), npcs.begin() + 1, npcs.end());
    for (size_t i = 0; i < npcs.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(npcs[i]->nome, casos[i].nome);
        EXPECT_EQ(npcs[i]->falas.size(), casos[i].falas);
        EXPECT_EQ(npcs[i]->position, CF::base_da_celula(casos[i].x, casos[i].y)) << "at the cell bottom";
        EXPECT_NE(npcs[i]->textura, nullptr);
    }
    // These are the sellers at columns 12 and 14. They share a name, so the name alone cannot be
    // what picks the texture.
    EXPECT_NE(npcs[2]->textura, npcs[3]->textura) << "the two sellers look different";
}

TEST_F(RochasGrade, NaFaseOEscuroSegueAVezoComACamera) {
    Vezo* v = fase->vezo.get();
    ASSERT_NE(v, nullptr);
    auto* zona = pecas<EscuroZona>()[0];
    v->position = CF::base_da_celula(34, 13);
    arvore->steps(60);  // the camera catches up
    ASSERT_TRUE(zona->dentro());
    ASSERT_NE(zona->veu(), nullptr);
    // Her origin on screen, as fractions, whatever the camera did.
    const Vec2 tela = v->global_position() - motor::CameraServer::view_origin_of(*arvore);
    // The veil takes its centre as a fraction of the 480 by 270 view, so a screen x of 240 would
    // be 0.5.
    EXPECT_NEAR(zona->veu()->center.x, tela.x / 480.0, 1e-9);
    EXPECT_NEAR(zona->veu()->center.y, tela.y / 270.0, 1e-9);
    // Matching fractions could also come from a point outside the view, so this makes sure she is
    // really on screen.
    EXPECT_GT(tela.x, 0.0);
    EXPECT_LT(tela.x, 480.0);
}

}  // namespace

namespace {

// Level 2-1 as the game opens it: walking on from the iron fountain before
// the first iron wall breaks it.
TEST(RochasNaFase21, DaFonteDeFerroAtravessaAParede) {
    // Declared outside the inner block so that the tree is destroyed first, while the temporary
    // data still exists.
    apoio::DadosTemporarios dados("rochas_21");
    {
        motor::SceneTree arvore;
        cenas::preparar(arvore);
        ASSERT_TRUE(arvore.change_scene_now(CF::caminho_da_fase("2-1")));
        auto* fase = dynamic_cast<ConstrutorFase*>(arvore.current_scene());
        ASSERT_NE(fase, nullptr);
        Vezo* v = fase->vezo.get();
        ASSERT_NE(v, nullptr);
        RochaQuebravel* parede = nullptr;
        // Takes the first child past x 3200 (column 200) in child order, not the nearest one. A
        // plain rock would match too, hence the check of exige_ferro after the loop.
        for (const auto& c : fase->children())
            if (auto* r = dynamic_cast<RochaQuebravel*>(c.get()); r && !parede && r->position.x > 200 * 16) parede = r;
        ASSERT_NE(parede, nullptr);
        ASSERT_TRUE(parede->exige_ferro);
        // The wall frees itself after its fade, so from the break on only the handle may be asked
        // about it. The goal is worked out now for the same reason: it lies 16 px past the wall's
        // centre, 8 px beyond its right face.
        motor::Handle<RochaQuebravel> h = parede;
        const double alem = parede->position.x + 16;

        v->position = CF::base_da_celula(228, 13);
        arvore.steps(2);
        arvore.input().action_press("mover_direita");
        int passos = 0;
        // The step limit ends the loop if something blocks her, and the position check below then
        // fails instead of the test hanging.
        while (v->position.x < alem && passos < 300) {
            arvore.step();
            ++passos;
        }
        EXPECT_GE(v->position.x, alem) << "she walked through where the wall stood";
        // The test never sets her water, so it must have come from the level on her way.
        EXPECT_EQ(v->agua, Vezo::Agua::FERRUGINOSA);
        // The fade lasts 0.2 s, which is 12 steps, so 15 leave a small margin.
        arvore.steps(15);
        EXPECT_FALSE(h) << "the wall is gone";
    }
}

}  // namespace
