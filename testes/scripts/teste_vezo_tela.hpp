#pragma once
// The player's test stage drawn to an off-screen surface: count the pixels
// drawn in a rectangle, and save frames for review in a folder of the build
// tree.
#include <filesystem>
#include <memory>
#include <string>

#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "testes/apoio/pasta_de_revisao.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace vezo_teste {

class PalcoNaTela : public VezoTeste {
protected:
    // The picture that must exist for the test to run, and the review folder.
    PalcoNaTela(std::string imagem, std::string pasta) : _imagem(std::move(imagem)), _pasta(std::move(pasta)) {}

    void SetUp() override {
        VezoTeste::SetUp();
        if (!motor::TextureCache::exists(_imagem)) GTEST_SKIP() << "sem a arte gerada";
        terreno->tile_set->atlas_path = "arte/tilesets/praca_dia.png";
        tela = motor::Renderer::offscreen(1);
        ASSERT_NE(tela, nullptr);
    }
    void desenhar() { tela->render(*tree); }
    bool pintado(int x, int y) const { return tela->pixel(x, y) != tela->clear_color; }
    // Pixels drawn in the rectangle.
    int contar(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pintado(x, y) ? 1 : 0;
        return n;
    }
    void salvar(const char* nome) {
        EXPECT_TRUE(tela->save_png((apoio::pasta_de_revisao(_pasta) / (std::string(nome) + ".png")).string()));
    }
    std::unique_ptr<motor::Renderer> tela;

private:
    std::string _imagem, _pasta;
};

}  // namespace vezo_teste
