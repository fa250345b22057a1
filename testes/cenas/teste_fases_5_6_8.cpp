// Levels 5-1, 6-1 and 8-1 as the game opens them: every piece of the grid is
// built, in the counts of the level's design, the tiles come out as its
// tileset has them, the camera and the fall-out line follow the level's size,
// and the exit completes the level and opens the next one of the campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "motor/core/scenes.hpp"
#include "motor/physics/area.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "motor/render/camera.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/cristal.hpp"
#include "scripts/itens/escuro_zona.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/gota.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/outdoor.hpp"
#include "scripts/itens/pedra_balao.hpp"
#include "scripts/itens/pilha_lanterna.hpp"
#include "scripts/itens/piso_cedendo.hpp"
#include "scripts/itens/placa_dupla.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "scripts/itens/ponte_oculta.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "scripts/itens/trampolim.hpp"
#include "scripts/itens/valvula.hpp"
#include "scripts/jogo.hpp"
#include "scripts/companheiros/pipoca.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/jogo_preparado.hpp"

using CF = ConstrutorFase;

namespace {

// What the design of each level counts.
struct Nivel {
    const char* id;
    const char* tileset;
    const char* serra;
    std::vector<std::string> parallax;
    int colunas;
    int saida_x;  // the exit's column, on row 12
    const char* seguinte;
    // Expected count by piece name. Each name must be one that pecas_construidas returns, since
    // at() throws on an unknown one. A 0 demands that the piece is absent, while a name left out
    // is not checked at all: 6-1 says nothing of "ventos".
    std::map<std::string, int> pecas;
    // Tiles: earth (row 15), grass, left and right grass edges (row 14), solid blocks.
    int terra, grama, borda_esq, borda_dir, macico;
};

// The tile counts of a row hang together: grass and both edges add up to the earth below, in 5-1
// 2128 + 18 + 18 = 2164. The other 2273 - 2164 = 109 columns are pits. The exit lies 8 columns
// before the level's end in each row.
const Nivel NIVEIS[] = {
    {"5-1", "recanto", "serra_anelar", {"recanto_japones", "fonte_dos_amores"}, 2273, 2265, "cenas/fases/fase_6_1",
     {{"gotas", 285}, {"cristais", 5}, {"outdoors", 16}, {"boias", 7}, {"lotus", 1}, {"queijeiros", 4},
      {"sacoles", 4}, {"vagonetes", 4}, {"valvulas", 3}, {"fontes", 2}, {"ventos", 1}, {"trampolins", 1},
      {"pontes", 1}, {"alavancas", 1}, {"placas", 1}, {"portoes", 1}, {"checkpoints", 0}, {"gatilhos_pipoca", 0},
      {"telefericos", 0}, {"pedras_balao", 0}, {"magmas", 0}},
     2164, 2128, 18, 18, 436},
    {"6-1", "serra", "serra_anelar_lisa", {"sao_domingos_topo", "nuvens"}, 2218, 2210, "cenas/fases/fase_6_2",
     {{"gotas", 264}, {"cristais", 4}, {"outdoors", 16}, {"boias", 3}, {"telefericos", 2}, {"pedras_balao", 1},
      {"trampolins", 1}, {"queijeiros", 4}, {"sacoles", 4}, {"vagonetes", 4}, {"fontes", 1}, {"checkpoints", 1},
      {"gatilhos_pipoca", 1}, {"alavancas", 0}, {"portoes", 0}, {"valvulas", 0}, {"lotus", 0}, {"magmas", 0}},
     2132, 2102, 15, 15, 460},
    {"8-1", "mina_ferro", "serra_anelar", {"morro_do_ferro", "mina_galeria"}, 2350, 2342, "cenas/fases/fase_8_2",
     {{"gotas", 301}, {"cristais", 4}, {"outdoors", 17}, {"queijeiros", 3}, {"sacoles", 3}, {"vagonetes", 3},
      {"magmas", 1}, {"fontes", 2}, {"escuros", 1}, {"pilhas", 1}, {"dutos", 1}, {"paredes_ferro", 1},
      {"pisos_cedendo", 1}, {"checkpoints", 1}, {"gatilhos_pipoca", 0}, {"boias", 0}, {"trampolins", 0}},
     2298, 2298, 0, 0, 566},
};

// GoogleTest finds this by argument lookup, so it must stay in Nivel's namespace; failures then
// show the id instead of the raw bytes of the struct.
void PrintTo(const Nivel& n, std::ostream* os) { *os << n.id; }

// GoogleTest takes only letters, digits and underscores in a case name, so "5-1" becomes
// "fase_5_1". The hyphen is replaced by position, which needs ids with a single character before
// it.
std::string nome_do_caso(const testing::TestParamInfo<Nivel>& i) {
    std::string s = i.param.id;
    s[1] = '_';
    return "fase_" + s;
}

class Fases568 : public JogoPreparado<testing::TestWithParam<Nivel>> {
protected:
    // Gives null both when the scene does not open and when it is not a ConstrutorFase, so each
    // test asserts the result before using it.
    ConstrutorFase* abrir() {
        if (!arvore->change_scene_now(CF::caminho_da_fase(GetParam().id))) return nullptr;
        return dynamic_cast<ConstrutorFase*>(arvore->current_scene());
    }
    // These pieces are told apart by node name alone, so a renamed node would be counted as
    // missing.
    int areas(const std::string& nome) {
        return contar<motor::Area>([&](motor::Area& a) { return a.name() == nome; });
    }
    std::map<std::string, int> pecas_construidas() {
        // Buoys, lotuses and cable cars share one class and differ in image and in direction of
        // travel. Images are compared by texture address, which relies on the cache handing out
        // the same texture for the same path; a platform without a Visual or a texture is not
        // counted.
        auto plataformas = [&](const char* imagem, bool horizontal) {
            return contar<PlataformaFlutuante>([=](PlataformaFlutuante& p) {
                auto* visual = dynamic_cast<motor::Sprite*>(p.find_child("Visual"));
                return p.horizontal == horizontal && visual && visual->texture &&
                       visual->texture.get() == motor::TextureCache::load(imagem).get();
            });
        };
        // Wind and air duct are the same class too; the first pushes left, the second up.
        auto correntes = [&](motor::Vec2 direcao) {
            return contar<CorrenteAgua>([=](CorrenteAgua& c) { return c.direcao == direcao; });
        };
        return {
            {"gotas", contar<Gota>()},
            {"cristais", contar<Cristal>()},
            {"outdoors", contar<Outdoor>()},
            {"boias", plataformas(PlataformaFlutuante::BOIA, false)},
            {"lotus", plataformas(PlataformaFlutuante::LOTUS, false)},
            {"telefericos", plataformas(PlataformaFlutuante::TELEFERICO, true)},
            {"queijeiros", contar<Queijeiro>()},
            {"sacoles", contar<Sacole>()},
            {"vagonetes", contar<Vagonete>()},
            {"valvulas", contar<Valvula>()},
            {"fontes", contar<Fonte>()},
            {"ventos", correntes(CorrenteAgua::ESQUERDA)},
            {"dutos", correntes(CorrenteAgua::CIMA)},
            {"trampolins", contar<Trampolim>()},
            {"pontes", contar<PonteOculta>()},
            {"alavancas", contar<Alavanca>()},
            {"placas", contar<PlacaDupla>()},
            {"portoes", contar<Portao>()},
            {"pedras_balao", contar<PedraBalao>()},
            {"magmas", contar<MagmaSubindo>()},
            {"escuros", contar<EscuroZona>()},
            {"pilhas", contar<PilhaLanterna>()},
            {"paredes_ferro", contar<RochaQuebravel>([](RochaQuebravel& r) { return r.exige_ferro; })},
            {"pisos_cedendo", contar<PisoCedendo>()},
            {"checkpoints", areas("Checkpoint")},
            {"gatilhos_pipoca", areas(Pipoca::NOME_GATILHO)},
        };
    }
};

}  // namespace

TEST_P(Fases568, EveryPieceOfTheGridIsBuiltInItsCount) {
    const Nivel& n = GetParam();
    ConstrutorFase* fase = abrir();
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->_nome_da_fase(), n.id);
    EXPECT_EQ(fase->tileset, n.tileset);
    EXPECT_EQ(fase->serra, n.serra);
    EXPECT_EQ(fase->parallax, n.parallax);
    EXPECT_FALSE(fase->espelhada);
    EXPECT_FALSE(fase->sem_checkpoint);
    EXPECT_TRUE(fase->desafio_id.empty());
    auto construidas = pecas_construidas();
    // Goes through the expected names, not the built ones, so a piece that the row does not name
    // cannot fail here.
    for (const auto& [nome, quantas] : n.pecas) EXPECT_EQ(construidas.at(nome), quantas) << nome;
    EXPECT_EQ(areas("Saida"), 1);
    ASSERT_TRUE(fase->vezo);
    EXPECT_EQ(fase->vezo->global_position(), (motor::Vec2{88, 224}));
}

TEST_P(Fases568, TilesFollowTheGroundBandAndTheTileset) {
    const Nivel& n = GetParam();
    ConstrutorFase* fase = abrir();
    ASSERT_NE(fase, nullptr);
    auto* chao = fase->chao.get();
    ASSERT_NE(chao, nullptr);
    std::map<int, int> linha14, linha15, acima;
    for (int x = 0; x < n.colunas; ++x) {
        // An empty cell reads as -1 and is counted like a tile, which lets the sums below prove
        // that no other tile is present.
        ++linha14[chao->get_cell(x, 14)];
        ++linha15[chao->get_cell(x, 15)];
        for (int y = 0; y < 14; ++y) ++acima[chao->get_cell(x, y)];
    }
    EXPECT_EQ(linha15[CF::TERRA], n.terra);
    EXPECT_EQ(linha15[CF::TERRA] + linha15[-1], n.colunas) << "only earth on row 15";
    EXPECT_EQ(linha14[CF::GRAMA], n.grama);
    EXPECT_EQ(linha14[CF::GRAMA_BORDA_ESQ], n.borda_esq);
    EXPECT_EQ(linha14[CF::GRAMA_BORDA_DIR], n.borda_dir);
    EXPECT_EQ(acima[CF::MACICO], n.macico);
    EXPECT_EQ(acima[CF::DEGRAU] + acima[CF::PLATAFORMA] + linha14[CF::DEGRAU] + linha14[CF::PLATAFORMA], 0);
    // In 5-1 that is 2273 * 14 = 31822 cells, 436 of them blocks and the other 31386 empty.
    EXPECT_EQ(acima[CF::MACICO] + acima[-1], n.colunas * 14) << "nothing but blocks above the ground band";
}

TEST_P(Fases568, CameraAndFallOutFollowTheLevelsSize) {
    const Nivel& n = GetParam();
    ConstrutorFase* fase = abrir();
    ASSERT_NE(fase, nullptr);
    auto* camera = dynamic_cast<motor::Camera*>(fase->vezo->find_child("Camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->limit_left, 0);
    EXPECT_EQ(camera->limit_right, n.colunas * 16);
    EXPECT_EQ(camera->limit_bottom, 256);
    EXPECT_EQ(fase->altura_mapa_px, 256);
    // Dropped into the first 4-column pit after the start, she falls out below y 320.
    Vezo* vezo = fase->vezo.get();
    int fosso = -1;
    // Starts right after her own column, 5, and stops at the first column without ground on row
    // 14.
    for (int x = 6; x < n.colunas && fosso < 0; ++x)
        if (fase->chao->get_cell(x, 14) < 0) fosso = x;
    ASSERT_GT(fosso, 0);
    int vidas_antes = Jogo::instancia()->vidas;
    // 32 px is half of a pit of four columns, so she falls clear of both sides. y 250 is already
    // below the ground's surface, and the speed is zeroed so that the fall starts from rest.
    vezo->set_global_position({fosso * 16.0 + 32.0, 250.0});
    vezo->velocity = {};
    double mais_baixo = 0;
    // Stops at the step in which she dies, so mais_baixo is the depth at which the fall was
    // noticed and not how far she went on falling.
    for (int i = 0; i < 60 && !vezo->morta(); ++i) {
        arvore->step();
        mais_baixo = std::max(mais_baixo, vezo->global_position().y);
    }
    EXPECT_TRUE(vezo->morta());
    EXPECT_GT(mais_baixo, 320.0);
    // The line is 64 px below the level's 256. She may overshoot it, but by less than two steps at
    // her greatest falling speed.
    EXPECT_LT(mais_baixo, 320.0 + 2 * Vezo::MAX_FALL / 60.0) << "within two steps of falling";
    EXPECT_EQ(Jogo::instancia()->vidas, vidas_antes - 1);
}

TEST_P(Fases568, WalkingThroughTheExitColumnEndsTheLevelOnceAndOpensTheNext) {
    const Nivel& n = GetParam();
    ConstrutorFase* fase = abrir();
    ASSERT_NE(fase, nullptr);
    Vezo* vezo = fase->vezo.get();
    // She walks in from four columns before the exit, along the ground.
    vezo->set_global_position(CF::base_da_celula(n.saida_x - 4, 13));
    arvore->input().action_press("mover_direita");
    // Ends on the very step that completes the level, so the steps counted further down start from
    // there.
    for (int i = 0; i < 60 && !fase->_concluida; ++i) arvore->step();
    arvore->input().action_release("mover_direita");
    ASSERT_TRUE(fase->_concluida);
    EXPECT_EQ(vezo->estado, Vezo::Estado::VITORIA);
    auto& feitas = Jogo::instancia()->fases_concluidas;
    // Counted and not merely found: an exit that fired on several steps in a row could enter the
    // level twice.
    EXPECT_EQ(std::count(feitas.begin(), feitas.end(), n.id), 1);
    const auto& mensagens = fase->_mensagens_mostradas();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], std::string("Fase ") + n.id + " concluída!");
    EXPECT_EQ(fase->_proxima_cena(), n.seguinte);
    // 146 steps are 2.43 s, just short of the 150 that make 2.5 s. The 6 further down bring it to
    // 152, just past them, so the change is pinned between the two.
    arvore->steps(146);
    EXPECT_EQ(arvore->current_scene(), fase) << "2.5 s before the next level";
    // The boss arenas that follow 6-1 and 8-1 are built apart: the next
    // scene opens wherever it is registered.
    if (!motor::Scenes::has(n.seguinte)) GTEST_SKIP() << n.seguinte << " is not registered yet";
    arvore->steps(6);
    EXPECT_EQ(arvore->current_scene_path(), n.seguinte);
}

// Runs the four tests above once for each row, twelve cases in all; a new level needs only a new
// row.
INSTANTIATE_TEST_SUITE_P(Niveis, Fases568, testing::ValuesIn(NIVEIS), nome_do_caso);
