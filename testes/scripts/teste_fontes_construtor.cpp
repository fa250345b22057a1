// The builder's glyphs for fountains, valves, hidden bridges, levers, gates
// and plates, on the small grid testes/grades/fontes.txt, in a real level
// scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "cenas/fonte_cena.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/sprite.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/placa_dupla.hpp"
#include "scripts/itens/ponte_oculta.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/itens/valvula.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/grade_aberta.hpp"
#include "testes/scripts/teste_fontes_apoio.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;
using motor::Vec2;

namespace {

class FontesNaGrade : public GradeAberta {
protected:
    FontesNaGrade() : GradeAberta("fontes", "1-1") {}
};


TEST_F(FontesNaGrade, EachGlyphBuildsItsPieceWhereItBelongs) {
    // Fountains on the ground points of their cells, in scan order: F, c, w.
    auto fontes = pecas<Fonte>();
    ASSERT_EQ(fontes.size(), 3u);
    struct Esperado {
        Vec2 pos;
        int tipo, valvulas;
        const char* imagem;
    };
    const Esperado esperado[] = {
        {CF::centro_da_celula(2, 4), Fonte::SULFUROSA, 3, cenas::IMAGEM_FONTE_SECA},
        {CF::centro_da_celula(5, 4), Fonte::GASOSA, 0, Fonte::GASOSA_JORRANDO},
        {CF::centro_da_celula(8, 4), Fonte::FERRUGINOSA, 0, Fonte::FERRO_JORRANDO},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fontes[i]->position, esperado[i].pos);
        EXPECT_EQ(fontes[i]->tipo, esperado[i].tipo);
        EXPECT_EQ(fontes[i]->valvulas_necessarias, esperado[i].valvulas);
        EXPECT_TRUE(fontes[i]->raio_recarga);
        EXPECT_TRUE(palco_fontes::mostra(fontes[i]->find_child("Sprite"), esperado[i].imagem));
    }

    auto valvulas = pecas<Valvula>();
    ASSERT_EQ(valvulas.size(), 1u);
    EXPECT_EQ(valvulas[0]->position, CF::centro_da_celula(11, 3));
    auto pontes = pecas<PonteOculta>();
    ASSERT_EQ(pontes.size(), 1u);
    EXPECT_EQ(pontes[0]->position, CF::centro_da_celula(14, 3));

    auto alavancas = pecas<Alavanca>();
    ASSERT_EQ(alavancas.size(), 2u);
    EXPECT_EQ(alavancas[0]->position, CF::centro_da_celula(18, 1));
    EXPECT_DOUBLE_EQ(alavancas[0]->bob_altura, 24.0);
    EXPECT_EQ(alavancas[1]->position, CF::centro_da_celula(17, 3));
    EXPECT_DOUBLE_EQ(alavancas[1]->bob_altura, 0.0);

    auto portoes = pecas<Portao>();
    ASSERT_EQ(portoes.size(), 2u);
    EXPECT_EQ(portoes[0]->position, CF::centro_da_celula(20, 3));
    EXPECT_FALSE(portoes[0]->exige_placa);
    // The one-tile gate's picture covers its solid block, the whole cell.
    auto* visual_g = dynamic_cast<motor::Sprite*>(portoes[0]->find_child("Visual"));
    ASSERT_NE(visual_g, nullptr);
    EXPECT_TRUE(palco_fontes::mostra(visual_g, Portao::IMAGEM));
    EXPECT_EQ(visual_g->position + visual_g->offset, Vec2(-8, -8));
    EXPECT_EQ(visual_g->texture->height(), 16);
    Portao* duplo = portoes[1];
    EXPECT_EQ(duplo->position, CF::base_da_celula(23, 3));
    EXPECT_TRUE(duplo->exige_placa);
    auto* forma = dynamic_cast<motor::CollisionShape*>(duplo->find_child("Forma"));
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->position, Vec2(0, -32));
    EXPECT_EQ(forma->shape.size, Vec2(16, 64));
    auto* visual = dynamic_cast<motor::Sprite*>(duplo->find_child("Visual"));
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(palco_fontes::mostra(visual, Portao::IMAGEM_DUPLO));
    EXPECT_EQ(visual->position + visual->offset, Vec2(-8, -64));

    auto placas = pecas<PlacaDupla>();
    ASSERT_EQ(placas.size(), 1u);
    EXPECT_EQ(placas[0]->position, CF::centro_da_celula(26, 3));
}

TEST_F(FontesNaGrade, ThePiecesPlayTogether) {
    arvore->step();
    auto fontes = pecas<Fonte>();
    auto pontes = pecas<PonteOculta>();
    auto placas = pecas<PlacaDupla>();
    auto portoes = pecas<Portao>();
    ASSERT_TRUE(fontes.size() == 3 && pontes.size() == 1 && placas.size() == 1 && portoes.size() == 2);
    // The bridge's nearest fountain is the iron one, gushing from the start.
    EXPECT_TRUE(pontes[0]->revelada());
    EXPECT_EQ(placas[0]->portao(), portoes[1]);

    // The player turns the valve: the valve fountain is the only one in need.
    Vezo* v = fase->vezo.get();
    ASSERT_NE(v, nullptr);
    v->position = CF::centro_da_celula(11, 3);
    v->velocity = {0, 0};
    arvore->step();
    EXPECT_EQ(fontes[0]->abertas, 1);

    // Walking into the gas fountain fills her with gas water.
    v->position = CF::centro_da_celula(5, 4);
    v->velocity = {0, 0};
    arvore->step();
    EXPECT_EQ(v->agua, Vezo::Agua::GASOSA);
    EXPECT_DOUBLE_EQ(v->tanque, Vezo::TANQUE_MAX);

    // The still lever opens the plain gate 48 px away; the double gate waits.
    pecas<Alavanca>()[1]->puxar();
    EXPECT_TRUE(portoes[0]->aberto());
    EXPECT_FALSE(portoes[1]->aberto());
    EXPECT_TRUE(portoes[1]->pendente());
}

}  // namespace
