/*
 * Draws a small scene off screen and reads its pixels back, so a test can compare colours exactly.
 * SetUp builds the renderer and gives the tree an empty root; a test then hangs nodes under cena,
 * calls desenhar and reads with px, which shows the last drawing only.
 */
#pragma once
// Shared by the drawing tests: a tree, an off-screen renderer and small
// pictures built pixel by pixel (the art tree may not exist).
#include <gtest/gtest.h>

#include <memory>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/image.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture.hpp"

namespace desenho_teste {

inline const motor::Color FUNDO{0.0f, 0.0f, 0.0f, 1.0f};
inline const motor::Color VERMELHO{1, 0, 0, 1};
inline const motor::Color AZUL{0, 0, 1, 1};
inline const motor::Color VERDE{0, 1, 0, 1};

inline std::shared_ptr<motor::Texture> chapada(int w, int h, motor::Color c) {
    motor::Image img(w, h);
    img.fill(c);
    return motor::Texture::from_image(img);
}

// Compares the 8-bit channels, alpha included, so float differences that vanish in rounding do not
// count.
inline bool mesma_cor(motor::Color a, motor::Color b) {
    return a.r8() == b.r8() && a.g8() == b.g8() && a.b8() == b.b8() && a.a8() == b.a8();
}

class Desenho : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = motor::Renderer::offscreen(1);
        ASSERT_NE(renderer, nullptr);
        renderer->clear_color = FUNDO;
        auto raiz = std::make_unique<motor::Node2D>("cena");
        cena = raiz.get();
        // The tree owns the root from here on; cena only borrows it.
        tree.set_current_scene(std::move(raiz));
    }
    motor::Color px(int x, int y) const { return renderer->pixel(x, y); }
    void desenhar() { renderer->render(tree); }

    motor::SceneTree tree;
    std::unique_ptr<motor::Renderer> renderer;
    motor::Node2D* cena = nullptr;
};

}  // namespace desenho_teste
