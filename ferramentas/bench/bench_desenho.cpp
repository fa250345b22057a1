// Drawing one frame of the largest level: a 2400 x 40 tile layer, a few
// hundred sprites along it, two backdrop layers and a label, off-screen.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/tile_layer.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/image.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/render/parallax_layer.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"

namespace {

using namespace motor;

// With 16-pixel tiles the level is 38400 x 640 pixels; the sprite spacing, target position and
// camera limits below are all derived from these two counts.
constexpr int COLUNAS = 2400;
constexpr int LINHAS = 40;

// Writes a 128 x 16 gradient strip, enough for eight 16-pixel tiles, and returns the folder that
// holds it. The folders are created first because saving the PNG does not create them.
std::string preparar_arte() {
    std::string pasta = std::filesystem::temp_directory_path() / "vapreira_bench_arte";
    std::filesystem::create_directories(pasta + "/tilesets");
    Image atlas(16 * 8, 16);
    for (int x = 0; x < atlas.width(); ++x)
        for (int y = 0; y < 16; ++y) atlas.set_pixel(x, y, Color(x / 128.0f, y / 16.0f, 0.5f, 1));
    // The surface borrows the atlas pixels instead of copying them, so the atlas must outlive it.
    // The row pitch is 128 * 4 = 512 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(atlas.data(), atlas.width(), 16, 32, atlas.width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (pasta + "/tilesets/bench.png").c_str());
    SDL_FreeSurface(s);
    return pasta;
}

struct Fase {
    SceneTree tree;
    Node2D* alvo = nullptr;

    explicit Fase(int sprites) {
        TextureCache::set_art_root(preparar_arte());
        auto raiz = std::make_unique<Node2D>();
        // Moving the unique_ptr hands over ownership but leaves the node at the same address, so
        // this pointer still works for adding children.
        Node2D* fase = raiz.get();
        tree.set_current_scene(std::move(raiz));
        for (int i = 0; i < 2; ++i) {
            auto p = fase->add_child(std::make_unique<ParallaxLayer>());
            p->motion_scale = {0.25 + 0.2 * i, 0};
            p->repeat_size = {480, 0};
            p->repeat_times = 3;
            p->z_index = -100 + i;
            Image img(480, 120);
            img.fill(Color(0.3f, 0.4f + 0.2f * i, 0.6f, 1));
            auto s = p->add_child(std::make_unique<Sprite>());
            s->texture = Texture::from_image(img);
            s->centered = false;
            s->position = {0, 236.0 - 120};
        }
        auto chao = fase->add_child(std::make_unique<TileLayer>());
        chao->tile_set = std::make_shared<TileSet>();
        chao->tile_set->atlas_path = "arte/tilesets/bench.png";
        for (int i = 0; i < 8; ++i) chao->tile_set->add_tile({});
        // Rows 26 to 39 are filled completely. Above them one cell in eleven is set, shifting from
        // row to row: x = 0, 11, 22 in row 0, x = 9, 20, 31 in row 1.
        for (int y = 0; y < LINHAS; ++y)
            for (int x = 0; x < COLUNAS; ++x)
                if (y > 25 || (x * 7 + y * 3) % 11 == 0) chao->set_cell(x, y, (x + y) % 8);
        Image peca(16, 16);
        peca.fill(Color(1, 0.8f, 0.2f, 1));
        auto tex = Texture::from_image(peca);
        for (int i = 0; i < sprites; ++i) {
            auto s = fase->add_child(std::make_unique<Sprite>());
            s->texture = tex;
            s->centered = false;
            s->offset = {-8, -16};
            // Spreads the sprites evenly over the whole width: 300 of them stand 128 pixels apart,
            // 1000 stand 38.4 apart.
            s->position = {double(i) * COLUNAS * 16.0 / sprites, 400.0 + (i % 5) * 16};
        }
        auto nome = fase->add_child(std::make_unique<Label2D>());
        nome->text = "Seu Bernardes";
        nome->font_size = 8;
        nome->outline_size = 3;
        nome->position = {COLUNAS * 8.0, 380};
        alvo = fase->add_child(std::make_unique<Node2D>());
        alvo->position = {COLUNAS * 8.0, 400};
        auto cam = alvo->add_child(std::make_unique<Camera>());
        cam->limit_left = 0;
        cam->limit_right = COLUNAS * 16;
        cam->limit_bottom = LINHAS * 16;
        cam->make_current();
    }
    // This body runs before the tree member is destroyed, so the nodes still exist while the
    // shared art root and cache are reset.
    ~Fase() {
        TextureCache::set_art_root("");
        TextureCache::clear();
    }
};

void BM_QuadroDaMaiorFase(benchmark::State& state) {
    Fase fase(static_cast<int>(state.range(0)));
    auto r = Renderer::offscreen(static_cast<int>(state.range(1)));
    if (!r) {
        // SkipWithError does not leave the function, hence the explicit return before r is used.
        state.SkipWithError("no off-screen renderer");
        return;
    }
    double x = 0;
    for (auto _ : state) {
        // The target swings 200 pixels either side of x = 19200, one full swing in about 126
        // frames, and carries its child camera along.
        fase.alvo->position.x = COLUNAS * 8.0 + 200 * std::sin(x += 0.05);
        fase.tree.frame(1.0 / 60.0);
        r->render(fase.tree);
    }
    state.counters["nos"] = r->stats().items;
    state.counters["chamadas"] = r->stats().draw_calls;
}
BENCHMARK(BM_QuadroDaMaiorFase)->Args({300, 1})->Args({300, 2})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

