// Pipoca drawn to an off-screen surface: on the shoulder she shows over the
// player, inside her 14 x 14 cell centred on the shoulder point, and faces
// the way the player faces. The frames are saved for review
// (quadros_pipoca/ in the build tree).
#include <filesystem>

#include "motor/render/animated_sprite.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/companheiros/pipoca.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

using namespace vezo_teste;

namespace {

class PipocaPixels : public VezoTeste {
protected:
    void SetUp() override {
        VezoTeste::SetUp();
        if (!motor::TextureCache::exists(Pipoca::FOLHA)) GTEST_SKIP() << "sem a arte gerada";
        terreno->tile_set->atlas_path = "arte/tilesets/praca_dia.png";
        tela = motor::Renderer::offscreen(1);
        ASSERT_NE(tela, nullptr);
        chao(0, 29);
        vezo_no_chao(X);
    }
    std::vector<motor::Color> recorte() const {
        std::vector<motor::Color> v;
        for (int y = Y0 - 4; y < Y0 + 18; ++y)
            for (int x = X0 - 4; x < X0 + 18; ++x) v.push_back(tela->pixel(x, y));
        return v;
    }
    void salvar(const char* nome) {
        EXPECT_TRUE(tela->save_png((apoio::pasta_de_revisao("quadros_pipoca") / (std::string(nome) + ".png")).string()));
    }
    static constexpr int X = 240;
    // Her cell's top left: the shoulder point minus half a cell.
    static constexpr int X0 = X - 4 - 7;
    static constexpr int Y0 = static_cast<int>(CHAO_Y) - 36 - 7;
    std::unique_ptr<motor::Renderer> tela;
};

TEST_F(PipocaPixels, SheShowsOverThePlayerOnHerShoulderAndFacesHerWay) {
    tela->render(*tree);
    const auto sem = recorte();
    Pipoca* p = vezo->add_child(Pipoca::criar());
    p->iniciar(vezo);
    passo();
    p->visual()->set_frame(0);
    tela->render(*tree);
    salvar("ombro");
    const auto com = recorte();
    // What changed lies inside her cell only.
    int dentro = 0, fora = 0;
    size_t i = 0;
    for (int y = Y0 - 4; y < Y0 + 18; ++y)
        for (int x = X0 - 4; x < X0 + 18; ++x, ++i) {
            if (com[i] == sem[i]) continue;
            const bool na_celula = x >= X0 && x < X0 + 14 && y >= Y0 && y < Y0 + 14;
            (na_celula ? dentro : fora) += 1;
        }
    EXPECT_GT(dentro, 40);
    EXPECT_EQ(fora, 0);

    // The player turns left: Pipoca's cell is drawn mirrored.
    apertar("mover_esquerda");
    passo();
    soltar("mover_esquerda");
    vezo->velocity = {};
    vezo->set_global_position({X, CHAO_Y});
    vezo->direcao = -1;
    passo();
    ASSERT_TRUE(p->visual()->flip_h);
    p->visual()->set_frame(0);
    tela->render(*tree);
    salvar("ombro_esquerda");
    EXPECT_NE(recorte(), com);
}

}  // namespace
