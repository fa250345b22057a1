// Review frames of the player standing before every background layer, in a
// level scene as the game builds it; she must stand out from each: her dark
// outline and her bright shirt are both on screen over the layer.
#include <gtest/gtest.h>

#include <filesystem>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/renderer.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"
#include "testes/cenas/fase_teste.hpp"

namespace fs = std::filesystem;

TEST(VezoSobreCamadas, SheStandsOutBeforeEveryLayer) {
    apoio::CenasGuardadas cenas_antes;
    apoio::DadosTemporarios dados("camadas");
    const fs::path fotos = apoio::pasta_de_revisao("fotos_camadas");
    for (const auto& camada : ConstrutorFase::CAMADAS) {
        SCOPED_TRACE(std::string(camada.nome));
        const std::string nome(camada.nome);
        motor::SceneTree tree;
        cenas::preparar(tree);
        FaseTeste::registrar("9-9", "basica", [nome](FaseTeste& f) {
            f.parallax = {nome};
            if (nome == "serra_anelar_lisa") f.serra = nome;
        });
        ASSERT_TRUE(tree.change_scene_now("cenas/fases/fase_9_9"));
        tree.steps(30);
        auto* fase = dynamic_cast<ConstrutorFase*>(tree.current_scene());
        ASSERT_TRUE(fase && fase->vezo);
        auto r = motor::Renderer::offscreen(1);
        ASSERT_NE(r, nullptr);
        r->render(tree);
        r->save_png((fotos / (nome + ".png")).string());
        // Her 48 x 48 cell on the screen, above her feet.
        const motor::Vec2 pes = tree.server<motor::CameraServer>().world_to_screen(fase->vezo->global_position());
        int contorno = 0, camisa = 0;
        for (int y = std::max(0, int(pes.y) - 48); y < std::min(270, int(pes.y)); ++y)
            for (int x = std::max(0, int(pes.x) - 24); x < std::min(480, int(pes.x) + 24); ++x) {
                motor::Color c = r->pixel(x, y);
                if (c.r8() == 0x1a && c.g8() == 0x10 && c.b8() == 0x24) ++contorno;
                if (c.r8() > 200 && c.g8() > 170 && c.b8() < 90) ++camisa;  // her yellow shirt
            }
        EXPECT_GT(contorno, 40);
        EXPECT_GT(camisa, 10);
    }
}
