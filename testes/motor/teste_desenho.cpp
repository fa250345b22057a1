// The renderer on the off-screen target: pictures, order of layers and z,
// modulate, the camera and its limits, tile layers and missing pictures.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "desenho_comum.hpp"
#include "motor/core/log.hpp"
#include "motor/physics/tile_layer.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "testes/apoio/estado_guardado.hpp"

using namespace motor;
using namespace desenho_teste;

namespace {

struct Retangulo : Node2D {
    Rect2 r;
    Color c;
    Retangulo(Rect2 r_, Color c_) : r(r_), c(c_) {}
    void _draw(Canvas& canvas) override { canvas.draw_rect(r, c); }
};

}  // namespace

TEST_F(Desenho, PixelBuiltImageDrawsExactly) {
    Image img(4, 3);
    // Red steps by thirds with x and green by halves with y, so the 12 pixels all differ and a
    // swapped or mirrored axis is caught. Pixel (1, 2), for example, is (0.33, 1, 0.5).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) img.set_pixel(x, y, Color(x / 3.0f, y / 2.0f, 0.5f, 1.0f));
    img.set_pixel(3, 2, Color(0, 0, 0, 0));  // one transparent pixel shows the background
    auto s = cena->add_child(std::make_unique<Sprite>());
    s->texture = Texture::from_image(img);
    s->centered = false;
    s->position = {10, 20};
    // Not the usual background, so the transparent pixel must show this frame's clear colour and
    // not a fixed one.
    renderer->clear_color = Color(0.2f, 0.2f, 0.2f, 1);
    desenhar();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            Color want = (x == 3 && y == 2) ? Color(0.2f, 0.2f, 0.2f, 1) : img.get_pixel(x, y);
            EXPECT_TRUE(mesma_cor(px(10 + x, 20 + y), want)) << x << "," << y;
        }
    // One probe just outside each edge of the picture, which covers x 10..13 and y 20..22: 9 is
    // left of it, 14 = 10 + 4 right, 19 above, 23 = 20 + 3 below. A picture stretched or shifted
    // by one pixel fails here.
    for (Vec2 fora : {Vec2{9, 20}, Vec2{14, 20}, Vec2{10, 19}, Vec2{10, 23}})
        EXPECT_TRUE(mesma_cor(px(int(fora.x), int(fora.y)), Color(0.2f, 0.2f, 0.2f, 1))) << fora.x << "," << fora.y;
}

TEST_F(Desenho, BottomCentredSpriteCoversItsRectangle) {
    auto s = cena->add_child(std::make_unique<Sprite>());
    s->texture = chapada(16, 32, VERMELHO);
    s->centered = false;
    // Minus half the width and minus the full height put the node's position at the middle of the
    // picture's bottom edge: x from 100 - 8 = 92 to 107, y from 200 - 32 = 168 to 199.
    s->offset = {-8, -32};
    s->position = {100, 200};
    // The rectangle is local: it holds the offset and the size but not the position {100, 200}.
    EXPECT_EQ(s->get_rect(), Rect2(-8, -32, 16, 32));
    desenhar();
    for (int y = 168; y < 200; ++y)
        for (int x = 92; x < 108; ++x) ASSERT_TRUE(mesma_cor(px(x, y), VERMELHO)) << x << "," << y;
    // Right and bottom edges are exclusive. Row 200, the node's own y, is already background, as
    // is column 108.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{91, 199}, {108, 199}, {100, 200}, {100, 167}})
        EXPECT_TRUE(mesma_cor(px(x, y), FUNDO)) << x << "," << y;
}

TEST_F(Desenho, CentredFlippedAndRegionSprites) {
    Image img(4, 2);  // left half red, right half blue
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) img.set_pixel(x, y, x < 2 ? VERMELHO : AZUL);
    auto tex = Texture::from_image(img);
    auto centrado = cena->add_child(std::make_unique<Sprite>());
    centrado->texture = tex;
    centrado->position = {50, 50};  // covers 48..51 x 49..50
    auto virado = cena->add_child(std::make_unique<Sprite>());
    virado->texture = tex;
    virado->flip_h = true;
    // Centred like the first, it covers x 78..81; the flip swaps the halves, so blue lies at
    // 78..79 and red at 80..81.
    virado->position = {80, 50};
    auto recorte = cena->add_child(std::make_unique<Sprite>());
    recorte->texture = tex;
    recorte->region_enabled = true;
    // Picks only the blue half. The drawn size follows the region and not the whole texture, so
    // the sprite is 2 x 2 at x 120..121 and x = 122 shows background.
    recorte->region_rect = Rect2(2, 0, 2, 2);
    recorte->centered = false;
    recorte->position = {120, 50};
    desenhar();
    EXPECT_TRUE(mesma_cor(px(48, 49), VERMELHO));
    EXPECT_TRUE(mesma_cor(px(51, 50), AZUL));
    EXPECT_TRUE(mesma_cor(px(47, 49), FUNDO));
    EXPECT_TRUE(mesma_cor(px(78, 49), AZUL));
    EXPECT_TRUE(mesma_cor(px(81, 49), VERMELHO));
    EXPECT_TRUE(mesma_cor(px(120, 50), AZUL));
    EXPECT_TRUE(mesma_cor(px(121, 51), AZUL));
    EXPECT_TRUE(mesma_cor(px(122, 50), FUNDO));
}

TEST_F(Desenho, CanvasLayer40DrawsOverTheWorldWhateverTheTreeOrder) {
    // The layer comes first in the tree, the world picture after it.
    auto camada = cena->add_child(std::make_unique<CanvasLayer>(40));
    // Fills the whole 480 x 270 view, so the sprite can be seen only if it is drawn after this
    // layer or the layer is hidden.
    camada->add_child(std::make_unique<Retangulo>(Rect2(0, 0, 480, 270), AZUL));
    auto mundo = cena->add_child(std::make_unique<Sprite>());
    mundo->texture = chapada(20, 20, VERMELHO);
    mundo->position = {100, 100};
    mundo->z_index = 50;  // z does not cross layers
    desenhar();
    EXPECT_TRUE(mesma_cor(px(100, 100), AZUL));
    // With the layer hidden the red must appear. This shows that the sprite was covered before,
    // and not merely absent from the frame.
    camada->hide();
    desenhar();
    EXPECT_TRUE(mesma_cor(px(100, 100), VERMELHO));
}

TEST_F(Desenho, LayersByNumberAndZThenTreeOrder) {
    struct Caso {
        int camada_a, z_a, camada_b, z_b;
        bool b_por_cima;
    };
    // a is always earlier in the tree than b.
    const Caso casos[] = {
        {0, 0, 0, 0, true},     // same layer and z: tree order
        {0, 0, 0, -5, false},   // z -5 behind 0 though later in the tree
        {0, -100, 0, -99, true},
        {20, 0, 40, -10, true},  // a higher layer wins over z
        {40, 0, 20, 10, false},
        {1, 0, 0, 100, false},  // any canvas layer above 0 is over the world
    };
    // Each case builds its own tree, so no node of an earlier case can cover the pixel being read.
    for (const Caso& c : casos) {
        SceneTree t;
        auto raiz = std::make_unique<Node2D>();
        Node2D* r = raiz.get();
        t.set_current_scene(std::move(raiz));
        // Layer 0 stands for the world: the square hangs directly from the root, with no
        // CanvasLayer between. Both squares fill the same 10 x 10 spot, so the colour at (15, 15)
        // tells which was drawn last.
        auto pintar = [&](int camada, int z, Color cor) {
            Node* pai = r;
            if (camada != 0) pai = r->add_child(std::make_unique<CanvasLayer>(camada));
            auto q = pai->add_child(std::make_unique<Retangulo>(Rect2(10, 10, 10, 10), cor));
            q->z_index = z;
        };
        pintar(c.camada_a, c.z_a, VERMELHO);
        pintar(c.camada_b, c.z_b, AZUL);
        // Draws this case's local tree with the fixture's renderer; the fixture's own scene takes
        // no part.
        renderer->render(t);
        EXPECT_TRUE(mesma_cor(px(15, 15), c.b_por_cima ? AZUL : VERMELHO))
            << c.camada_a << "/" << c.z_a << " vs " << c.camada_b << "/" << c.z_b;
    }
}

TEST_F(Desenho, ZIndexIsRelativeToTheParentUnlessSaidOtherwise) {
    auto pai = cena->add_child(std::make_unique<Node2D>());
    pai->z_index = -5;
    auto filho = pai->add_child(std::make_unique<Retangulo>(Rect2(0, 0, 10, 10), VERMELHO));
    filho->z_index = 4;  // -1 in all
    auto outro = cena->add_child(std::make_unique<Retangulo>(Rect2(0, 0, 10, 10), AZUL));
    // Later in the tree, so it would win a tie. The child's total of -5 + 4 = -1 is above -2,
    // which keeps red in front.
    outro->z_index = -2;
    desenhar();
    EXPECT_TRUE(mesma_cor(px(5, 5), VERMELHO));
    filho->z_as_relative = false;  // 4 on its own
    outro->z_index = 5;
    desenhar();
    EXPECT_TRUE(mesma_cor(px(5, 5), AZUL));
}

// The pictures are white, so a pixel read back is the product of the colours above it. For filho:
// parent (1, 0.5, 1) x modulate (0, 1, 1) x self_modulate (1, 1, 0.5) = (0, 0.5, 0.5). For neto
// the last factor drops out, leaving (0, 0.5, 1).
TEST_F(Desenho, ModulateMultipliesDownAndVisibilityHidesChildren) {
    auto pai = cena->add_child(std::make_unique<Node2D>());
    pai->modulate = Color(1, 0.5f, 1, 1);
    auto filho = pai->add_child(std::make_unique<Sprite>());
    filho->texture = chapada(4, 4, Color(1, 1, 1, 1));
    filho->centered = false;
    filho->modulate = Color(0, 1, 1, 1);
    filho->self_modulate = Color(1, 1, 0.5f, 1);
    auto neto = filho->add_child(std::make_unique<Sprite>());
    neto->texture = chapada(4, 4, Color(1, 1, 1, 1));
    neto->centered = false;
    // Moved clear of its parent's 4 px, so each sprite can be sampled alone.
    neto->position = {10, 0};
    desenhar();
    EXPECT_TRUE(mesma_cor(px(1, 1), Color(0, 0.5f, 0.5f, 1)));
    EXPECT_TRUE(mesma_cor(px(11, 1), Color(0, 0.5f, 1, 1)));  // self_modulate stays with its node
    // Only the top node is hidden; child and grandchild keep their own visible state and must
    // still vanish.
    pai->hide();
    desenhar();
    EXPECT_TRUE(mesma_cor(px(1, 1), FUNDO));
    EXPECT_TRUE(mesma_cor(px(11, 1), FUNDO));
}

TEST_F(Desenho, HalfTransparentPictureBlends) {
    auto s = cena->add_child(std::make_unique<Sprite>());
    s->texture = chapada(4, 4, Color(1, 1, 1, 1));
    s->centered = false;
    s->modulate.a = 0.5f;
    // Over black, white at alpha 0.5 gives 0.5 x 1 + 0.5 x 0 = 0.5. The 0.02 tolerance leaves room
    // for 8-bit rounding, as 0.5 falls between 127/255 and 128/255.
    renderer->clear_color = Color(0, 0, 0, 1);
    desenhar();
    Color c = px(1, 1);
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.5f, 0.02f);
}

TEST_F(Desenho, CameraCentresTheViewAndWorldMovesUnderIt) {
    auto alvo = cena->add_child(std::make_unique<Node2D>());
    alvo->position = {1000, 500};
    // The camera has no position of its own and follows its parent, so the view is centred on
    // alvo.
    auto cam = alvo->add_child(std::make_unique<Camera>());
    cam->make_current();
    auto marca = cena->add_child(std::make_unique<Retangulo>(Rect2(1000, 500, 2, 2), VERMELHO));
    auto hud = cena->add_child(std::make_unique<CanvasLayer>(1));
    hud->add_child(std::make_unique<Retangulo>(Rect2(0, 0, 2, 2), AZUL));
    (void)marca;
    desenhar();
    // Origin is the centre minus half the view: 1000 - 240 = 760 and 500 - 135 = 365. The red mark
    // at world (1000, 500) therefore lands on screen pixel (240, 135).
    EXPECT_EQ(tree.server<CameraServer>().view_origin(), Vec2(760, 365));
    EXPECT_TRUE(mesma_cor(px(240, 135), VERMELHO));
    EXPECT_TRUE(mesma_cor(px(0, 0), AZUL));  // screen space ignores the camera
    EXPECT_EQ(tree.server<CameraServer>().world_to_screen({1000, 500}), Vec2(240, 135));
}

TEST_F(Desenho, CameraNeverShowsBeyondItsLimits) {
    // Limits as the levels set them: left 0, right = level width, bottom =
    // level height, no top limit.
    auto alvo = cena->add_child(std::make_unique<Node2D>());
    auto cam = alvo->add_child(std::make_unique<Camera>());
    // Aims 60 px above the target. With the limits below, the centre can range over x 240..1360
    // and may go no lower than y = 320 - 135 = 185.
    cam->offset = {0, -60};
    cam->limit_left = 0;
    cam->limit_right = 1600;
    cam->limit_bottom = 320;
    cam->position_smoothing_enabled = true;
    cam->position_smoothing_speed = 8.0;
    // Outside the level: green; inside: nothing.
    cena->add_child(std::make_unique<Retangulo>(Rect2(-500, -2000, 500, 3000), VERDE));
    // The green bars lie flush against the limits, from x = 1600 here and from y = 320 below the
    // level, so a view even one pixel too far shows green.
    cena->add_child(std::make_unique<Retangulo>(Rect2(1600, -2000, 500, 3000), VERDE));
    cena->add_child(std::make_unique<Retangulo>(Rect2(-500, 320, 2600, 500), VERDE));
    alvo->position = {800, 200};
    cam->make_current();
    // Points past the left, right and bottom limits, one high above the level, and two just inside
    // its corners. The long jumps between them keep the smoothing at work.
    const Vec2 caminho[] = {{-300, 400}, {-300, -900}, {2000, 1000}, {800, 5000}, {10, 10}, {1590, 300}};
    for (Vec2 p : caminho) {
        alvo->position = p;
        // Checked on every step and not only once the camera settles, because the limits must hold
        // while it is still easing. Pixels are compared on steps 0, 10 and 20 of each point.
        for (int i = 0; i < 30; ++i) {
            tree.step();
            Rect2 v = cam->view_rect();
            ASSERT_GE(v.left(), 0.0);
            ASSERT_LE(v.right(), 1600.0);
            ASSERT_LE(v.bottom(), 320.0);
            if (i % 10 == 0) {
                desenhar();
                // The four corners of the 480 x 270 view are enough: the bars are so long that one
                // coming into sight would reach a corner.
                for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {479, 0}, {0, 269}, {479, 269}})
                    ASSERT_FALSE(mesma_cor(px(x, y), VERDE)) << p.x << "," << p.y << " frame " << i;
            }
        }
    }
    // It follows upwards without limit.
    alvo->position = {800, -5000};
    // Each step leaves 52/60 of the gap, so after 120 steps almost nothing remains of several
    // thousand pixels. The target is -5000 plus the offset of -60.
    tree.steps(120);
    EXPECT_NEAR(cam->get_screen_center().y, -5060, 1.0);
}

// A level narrower (or lower) than the 480 x 270 view cannot keep both edges
// out of sight: the left (and top) edge wins, whatever it follows.
TEST_F(Desenho, CameraOnALevelSmallerThanTheViewKeepsItsLeftAndTopEdges) {
    auto alvo = cena->add_child(std::make_unique<Node2D>());
    auto cam = alvo->add_child(std::make_unique<Camera>());
    cam->limit_left = 0;
    cam->limit_right = 300;
    cam->limit_top = 0;
    cam->limit_bottom = 200;
    cam->make_current();
    // Targets before, inside and past the level must all give the same view.
    for (Vec2 p : {Vec2{-100, -100}, Vec2{150, 100}, Vec2{290, 190}, Vec2{900, 900}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        alvo->position = p;
        tree.step();
        // Half the view, which puts the left and top edges at 0. Honouring the right limit would
        // need a centre x of 300 - 240 = 60, and the bottom one a y of 200 - 135 = 65; both would
        // show what lies before 0.
        EXPECT_EQ(cam->get_screen_center(), Vec2(240, 135));
        EXPECT_EQ(cam->view_rect().left(), 0.0);
        EXPECT_EQ(cam->view_rect().top(), 0.0);
    }
}

TEST_F(Desenho, CameraSnapsWhenMadeCurrentThenEases) {
    auto alvo = cena->add_child(std::make_unique<Node2D>());
    alvo->position = {3000, 0};
    auto cam = alvo->add_child(std::make_unique<Camera>());
    cam->position_smoothing_enabled = true;
    cam->position_smoothing_speed = 8.0;
    cam->make_current();
    // Read before any step has run: make_current itself puts the view on the target, even with
    // smoothing on.
    EXPECT_EQ(cam->get_screen_center(), Vec2(3000, 0));
    alvo->position = {3100, 0};
    tree.step();
    double x = cam->get_screen_center().x;
    EXPECT_GT(x, 3000.0);
    EXPECT_LT(x, 3100.0);
    // One step covers speed x step time of the gap: 100 x 8 / 60 = 13.33, so x = 3013.33.
    EXPECT_NEAR(x, 3000 + 100 * 8.0 / 60.0, 1e-6);
    tree.steps(180);
    EXPECT_NEAR(cam->get_screen_center().x, 3100.0, 0.01);
    // A second camera made current takes over, snapped.
    auto outro = cena->add_child(std::make_unique<Camera>());
    outro->position = {-50, -50};
    EXPECT_TRUE(cam->is_current());  // entering does not steal the view
    outro->make_current();
    EXPECT_TRUE(outro->is_current());
    EXPECT_FALSE(cam->is_current());
    // (-50 - 240, -50 - 135). No step ran in between, so the change of camera is immediate.
    EXPECT_EQ(tree.server<CameraServer>().view_origin(), Vec2(-290, -185));
    // Made current before it enters the tree: takes over when it enters.
    auto terceira = std::make_unique<Camera>();
    terceira->position = {500, 500};
    terceira->make_current();
    Camera* t3 = cena->add_child(std::move(terceira));
    EXPECT_TRUE(t3->is_current());
    EXPECT_EQ(t3->get_screen_center(), Vec2(500, 500));
    // The current camera leaving the tree leaves the view at the origin.
    cena->remove_child(t3);
    // The other two cameras are still in the tree, yet neither takes over; a new one has to be
    // made current by hand. The owner returned by remove_child was dropped, so t3 no longer points
    // to a live node.
    EXPECT_EQ(tree.server<CameraServer>().view_origin(), Vec2(0, 0));
}

TEST_F(Desenho, TileLayerDrawsOnlyTheVisibleCells) {
    Image atlas(48, 16);  // tile 0 red, 1 green, 2 blue
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 16; ++y) atlas.set_pixel(x, y, x < 16 ? VERMELHO : (x < 32 ? VERDE : AZUL));
    // A flat tile looks the same when shifted by a pixel. This dot, at (1, 3) inside tile 1, lets
    // the checks below pin the exact placement.
    atlas.set_pixel(17, 3, Color(1, 1, 1, 1));
    // The tile set names its atlas by path: put the picture in the cache's
    // place by writing it to a file under a temporary art root.
    std::string pasta = testing::TempDir() + "arte_tiles";
    // Succeeds also when the folder is left over from an earlier run.
    std::filesystem::create_directories(pasta + "/tilesets");
    {
        // The surface borrows the atlas's pixels without copying them, so atlas must outlive it.
        // 48 * 4 is the row length in bytes; RGBA32 names the byte order in memory, whatever the
        // machine's endianness.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(atlas.data()), 48, 16, 32, 48 * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (pasta + "/tilesets/teste.png").c_str()), 0);
        SDL_FreeSurface(s);
    }
    apoio::ArteGuardada arte(pasta);
    auto tiles = cena->add_child(std::make_unique<TileLayer>());
    tiles->tile_set = std::make_shared<TileSet>();
    // The leading "arte/" stands for the art root, so this resolves to the file just written under
    // pasta.
    tiles->tile_set->atlas_path = "arte/tilesets/teste.png";
    for (int i = 0; i < 3; ++i) tiles->tile_set->add_tile({});
    // Tiles run in diagonals, so neighbouring cells always differ and a view off by one row or
    // column shows the wrong colour.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 2400; ++x) tiles->set_cell(x, y, (x + y) % 3);
    auto alvo = cena->add_child(std::make_unique<Node2D>());
    alvo->position = {20000, 300};
    alvo->add_child(std::make_unique<Camera>())->make_current();
    desenhar();
    // The view 480 x 270 shows at most 31 x 18 cells of the 96000.
    EXPECT_LE(renderer->stats().draw_calls, 31 * 18);
    // The lower bound keeps the test from passing with nothing drawn: 480 / 16 = 30 columns and
    // 270 / 16, rounded up, 17 rows, at one draw call per cell.
    EXPECT_GE(renderer->stats().draw_calls, 30 * 17);
    // The cell under the view's top-left corner: world (19760, 165) is
    // cell (1235, 10): tile (1235 + 10) % 3 = 0, red. Cell (1235, 11) holds
    // tile 1, whose pixel (1, 3) is the atlas's white dot.
    EXPECT_TRUE(mesma_cor(px(0, 0), VERMELHO));
    // Row 11 starts at world y 176, and 176 - 165 = 11. Row 10 starts at 160, so the view cuts off
    // its first 5 px.
    Vec2 cel1 = tree.server<CameraServer>().world_to_screen({1235 * 16.0, 11 * 16.0});
    EXPECT_EQ(cel1, Vec2(0, 11));
    EXPECT_TRUE(mesma_cor(px(int(cel1.x) + 1, int(cel1.y) + 3), Color(1, 1, 1, 1)));
    EXPECT_TRUE(mesma_cor(px(int(cel1.x) + 2, int(cel1.y) + 3), VERDE));
}

TEST_F(Desenho, MissingPictureLogsOnceAndDrawsNothing) {
    // Started before the first path is set, so the message is caught whether it comes on loading
    // or on drawing.
    log_capture_start();
    auto a = cena->add_child(std::make_unique<Sprite>());
    a->set_texture_path("arte/nao/existe.png");
    auto b = cena->add_child(std::make_unique<Sprite>());
    b->set_texture_path("arte/nao/existe.png");
    desenhar();
    desenhar();
    auto logs = log_captured();
    log_capture_stop();
    int n = 0;
    for (auto& l : logs)
        if (l.find("arte/nao/existe.png") != std::string::npos) ++n;
    // Two sprites over two frames give several chances to complain about the same path; it may be
    // logged only once.
    EXPECT_EQ(n, 1);
    // The sprite still holds a texture object, not null: it is marked invalid and has size 0 x 0.
    EXPECT_FALSE(a->texture->is_valid());
    EXPECT_EQ(a->texture->size(), Vec2(0, 0));
    EXPECT_TRUE(mesma_cor(px(0, 0), FUNDO));
    EXPECT_EQ(renderer->stats().draw_calls, 0);
}

TEST_F(Desenho, ArtRootFollowsSetterThenEnvironmentThenBuild) {
    apoio::ArteGuardada arte("");
    {
        // Unset only inside this block; the guard must end before the next one gives the variable
        // a value.
        apoio::AmbienteGuardado sem("VAPREIRA_ARTE", std::nullopt);
        EXPECT_EQ(TextureCache::art_root(), VAPREIRA_ARTE_PADRAO);
    }
    apoio::AmbienteGuardado outra("VAPREIRA_ARTE", "/tmp/outra_arte");
    EXPECT_EQ(TextureCache::resolve("arte/fx/p.png"), "/tmp/outra_arte/fx/p.png");
    // The variable is still set to the other folder here, so this shows that the setter wins over
    // it.
    TextureCache::set_art_root("/tmp/minha");
    EXPECT_EQ(TextureCache::resolve("arte/fx/p.png"), "/tmp/minha/fx/p.png");
    // An absolute path passes through as it is, even with a root set.
    EXPECT_EQ(TextureCache::resolve("/abs/p.png"), "/abs/p.png");
}

TEST_F(Desenho, ImagesUpdatedInCodeRedrawWithTheirNewPixels) {
    Image img(2, 2);
    img.fill(VERMELHO);
    auto tex = Texture::from_image(img, true);
    auto s = cena->add_child(std::make_unique<Sprite>());
    s->texture = tex;
    s->centered = false;
    desenhar();
    EXPECT_TRUE(mesma_cor(px(0, 0), VERMELHO));
    img.fill(AZUL);
    // The sprite is not touched: it keeps the same texture object and must pick up the new pixels
    // on the next draw.
    tex->update(img);
    desenhar();
    EXPECT_TRUE(mesma_cor(px(1, 1), AZUL));
    Image maior(3, 3);
    maior.fill(VERDE);
    // The size may change too. Pixel (2, 2) lies outside the old 2 x 2 picture, so it turns green
    // only if the sprite follows the new size.
    tex->update(maior);
    desenhar();
    EXPECT_TRUE(mesma_cor(px(2, 2), VERDE));
}

TEST_F(Desenho, SavesTheFrameAsPng) {
    cena->add_child(std::make_unique<Retangulo>(Rect2(5, 5, 10, 10), VERDE));
    desenhar();
    std::string arquivo = testing::TempDir() + "quadro.png";
    ASSERT_TRUE(renderer->save_png(arquivo));
    // Read first with SDL_image directly, so the file's size is judged without the engine's own
    // loader.
    SDL_Surface* lido = IMG_Load(arquivo.c_str());
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->w, 480);
    EXPECT_EQ(lido->h, 270);
    SDL_FreeSurface(lido);
    auto tex = TextureCache::load(arquivo);
    // The rectangle covers 5..14 on both axes: (7, 7) is inside it, (4, 4) one pixel before its
    // corner.
    EXPECT_TRUE(mesma_cor(tex->get_pixel(7, 7), VERDE));
    EXPECT_TRUE(mesma_cor(tex->get_pixel(4, 4), FUNDO));
    // Drops the cached picture, so a later load of this path in the same process does not get this
    // frame.
    TextureCache::clear();
}

TEST(DesenhoJanela, WindowTargetDrawsTheTreeWithLetterbox) {
    // With the dummy video driver the window renders in software, so its
    // pixels can be read back. A 1000 x 600 window holds the view at scale 2
    // with bars of 20 and 30 px.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* janela = SDL_CreateWindow("teste", 0, 0, 1000, 600, 0);
    ASSERT_NE(janela, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(janela, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(sdl, 480, 270);
    // Without whole-number scaling the factor would be 1000 / 480 = 2.08. Rounded down to 2, the
    // view takes 960 x 540, leaving (1000 - 960) / 2 = 20 px at each side and (600 - 540) / 2 = 30
    // above and below.
    SDL_RenderSetIntegerScale(sdl, SDL_TRUE);
    {
        // The inner block ends the tree and the Renderer before the SDL renderer they drew with is
        // destroyed below.
        SceneTree tree;
        auto raiz = std::make_unique<Node2D>();
        raiz->add_child(std::make_unique<Retangulo>(Rect2(0, 0, 1, 1), VERMELHO));
        tree.set_current_scene(std::move(raiz));
        Renderer r(sdl);
        EXPECT_EQ(r.scale(), 2);
        r.clear_color = AZUL;
        r.render(tree);
        // SDL may queue draw commands; this runs them before ler changes the logical size.
        SDL_RenderFlush(sdl);
        // Reads one pixel in true window coordinates. The logical size is switched off for the
        // read, since with it on positions would be taken within the scaled view, and then put
        // back for the next call. The alpha byte is ignored and reported as 1.
        auto ler = [&](int x, int y) {
            uint8_t p[4] = {};
            SDL_Rect px{x, y, 1, 1};
            SDL_RenderSetLogicalSize(sdl, 0, 0);
            SDL_RenderReadPixels(sdl, &px, SDL_PIXELFORMAT_RGBA32, p, 4);
            SDL_RenderSetLogicalSize(sdl, 480, 270);
            return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1);
        };
        // The one-pixel red square becomes 2 x 2 window pixels, 20..21 by 30..31, right after the
        // bars; (22, 32) is the first pixel diagonally past it.
        EXPECT_TRUE(mesma_cor(ler(20, 30), VERMELHO));
        EXPECT_TRUE(mesma_cor(ler(21, 31), VERMELHO));
        EXPECT_TRUE(mesma_cor(ler(22, 32), AZUL));
    }
    // Torn down in reverse order of creation: renderer, window, then the video subsystem.
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(janela);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
