// Frames of the screens drawn headless, saved for review under
// fotos_telas/ in the build tree, with a few pixel checks.
#include "testes/scripts/teste_telas_comum.hpp"

#include "motor/render/renderer.hpp"
#include "motor/ui/label.hpp"
#include "motor/ui/panel.hpp"
#include "motor/ui/scroll_container.hpp"
#include "scripts/como_jogar.hpp"
#include "scripts/estrela_hub.hpp"
#include "scripts/modal_historia.hpp"
#include "scripts/verificador_versao.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"

using namespace telas_teste;
using motor::Rect2;
using motor::Vec2;

namespace {

// The window's starting scale, so that text shows as a player sees it.
constexpr int ESCALA = 2;

class FotosTeste : public TelaTeste {
protected:
    void SetUp() override {
        TelaTeste::SetUp();
        renderer = motor::Renderer::offscreen(ESCALA);
        ASSERT_NE(renderer, nullptr);
    }
    void foto(const std::string& nome) {
        tree->step();
        renderer->render(*tree);
        EXPECT_TRUE(renderer->save_png((apoio::pasta_de_revisao("fotos_telas") / (nome + ".png")).string())) << nome;
    }
    // A logical pixel of the last frame, as 8-bit "#rrggbb".
    std::string cor(int x, int y) const {
        motor::Color c = renderer->pixel(x, y);
        char s[8];
        std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r8(), c.g8(), c.b8());
        return s;
    }
    // The panel's outer border, one logical pixel inside its top-left corner.
    std::string borda(motor::Control* painel) {
        Vec2 p = motor::Gui::screen_transform(painel).xform({0, 0});
        return cor(static_cast<int>(p.x) + 4, static_cast<int>(p.y));
    }
    // Logical pixels of a region that are not the hub's backdrop.
    int nao_fundo(const Rect2& r) const {
        int n = 0;
        for (int y = static_cast<int>(r.top()); y < static_cast<int>(r.bottom()); ++y)
            for (int x = static_cast<int>(r.left()); x < static_cast<int>(r.right()); ++x)
                if (cor(x, y) != "#1a1724") ++n;
        return n;
    }
    void tudo_feito() {
        for (auto id : Jogo::ORDEM_FASES) jogo->marcar_fase_concluida(std::string(id));
    }
    std::unique_ptr<motor::Renderer> renderer;
};

TEST_F(FotosTeste, WorldMapAtPointsOneAndNine) {
    concluir({"1-1", "1-2"});
    MapaMundo* m = abrir_mapa();
    foto("mapa_ponto1");
    // The star icon at point 9 (190, 216): its pale core at the centre.
    EXPECT_EQ(cor(190 - 8 + 7, 216 - 8 + 7), "#fbf7f1");
    // The open stone of point 2 (165, 111): its light band.
    EXPECT_EQ(cor(165 - 8 + 6, 111 - 8 + 4), "#f2d959");
    // The "Jogar" button's frame.
    EXPECT_EQ(cor(184, 240), "#f2d959");
    EXPECT_EQ(cor(190, 230), "#1a1024");

    // The longest level line wraps before the banner.
    concluir({"1-5"});
    m = abrir_mapa();
    tecla(SDLK_DOWN);
    tecla(SDLK_DOWN);
    ASSERT_EQ(m->_fase, 4);
    foto("mapa_linha_longa");

    tudo_feito();
    m = abrir_mapa();
    ASSERT_EQ(m->_indice, 8);
    foto("mapa_ponto9");
    // The view stands 81 px down: the star's core shows at y 216 - 81.
    EXPECT_EQ(cor(190 - 1, 216 - 81 - 1), "#fbf7f1");
    // Completed worlds show the done stone (point 6 at (195, 142)).
    EXPECT_EQ(cor(195 - 8 + 6, 142 - 81 - 8 + 4), "#9fd27a");
}

TEST_F(FotosTeste, TheStoryOverTheMap) {
    jogo->historia_vista = false;
    MapaMundo* m = abrir_mapa();
    auto* h = dynamic_cast<ModalHistoria*>(m->find_descendant("ModalHistoria"));
    ASSERT_NE(h, nullptr);
    foto("historia");
    EXPECT_EQ(borda(h->painel()), "#f2d959");
    EXPECT_FALSE(h->rolagem()->v_bar_visible()) << "the whole story fits without scrolling";
}

TEST_F(FotosTeste, HowToPlay) {
    MapaMundo* m = abrir_mapa();
    apertar(m->botao("Como jogar"));
    auto* c = dynamic_cast<ComoJogar*>(m->find_descendant("ComoJogar"));
    ASSERT_NE(c, nullptr);
    foto("como_jogar");
    EXPECT_EQ(borda(c->painel()), "#f2d959");
}

TEST_F(FotosTeste, StarWorldHub) {
    dar_cristais(51);
    jogo->estrelas_vencidas = {"E01", "E07"};
    ASSERT_TRUE(tree->change_scene_now(MapaMundo::CENA_ESTRELA));
    foto("estrela");
    EXPECT_EQ(cor(2, 2), "#1a1724") << "the backdrop (0.1, 0.09, 0.14)";
    auto* hub = dynamic_cast<EstrelaHub*>(tree->current_scene());
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->botoes().size(), 13u);
    // Where the last challenge button is drawn while the world is open.
    motor::Control* ultimo = hub->botoes().back();
    const Vec2 canto = motor::Gui::screen_transform(ultimo).xform({0, 0});
    const Rect2 regiao(canto, ultimo->size());
    ASSERT_GT(nao_fundo(regiao), 0) << "the last button shows";

    dar_cristais(50);
    ASSERT_TRUE(tree->change_scene_now(MapaMundo::CENA_ESTRELA));
    foto("estrela_bloqueada");
    hub = dynamic_cast<EstrelaHub*>(tree->current_scene());
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->botoes().empty());
    EXPECT_EQ(nao_fundo(regiao), 0) << "locked: no challenge button is drawn";
    // The lock line is drawn in the interface's light text colour.
    motor::Label* bloqueio = nullptr;
    hub->visit([&](motor::Node* n) {
        auto* l = dynamic_cast<motor::Label*>(n);
        if (l && l->text.rfind("Bloqueado. Cristais de fonólito: 50 / 51", 0) == 0) bloqueio = l;
    });
    ASSERT_NE(bloqueio, nullptr);
    const Rect2 linha(motor::Gui::screen_transform(bloqueio).xform({0, 0}), bloqueio->size());
    EXPECT_GT(nao_fundo(linha), 0) << "the lock line shows";
    EXPECT_EQ(cor(2, 2), "#1a1724");
}

TEST_F(FotosTeste, ForcedUpdateDialog) {
    jogo->historia_vista = false;
    MapaMundo* m = abrir_mapa();
    auto* v = dynamic_cast<VerificadorVersao*>(m->find_descendant("VerificadorVersao"));
    v->_mostrar_aviso("0.2.0", "https://exemplo.org/baixar", "Corrigimos a fase 2-1 e a Antonia agora pula mais alto.");
    foto("aviso_atualizacao");
    EXPECT_EQ(borda(v->aviso()->painel()), "#f2d959");
}

}  // namespace
