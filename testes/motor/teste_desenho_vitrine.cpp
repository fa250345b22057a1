// Every kind of drawing together in one frame, as a level shows them: the
// frame is also written to <temp>/vitrine_desenho_<scale>x.png for people to
// look at.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "desenho_comum.hpp"
#include "motor/physics/tile_layer.hpp"
#include "motor/render/animated_sprite.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/darkness_veil.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/render/parallax_layer.hpp"
#include "motor/render/particles.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "testes/apoio/estado_guardado.hpp"

using namespace motor;
using namespace desenho_teste;

namespace {

// Assembles a small level and renders it at one and two times the view size. montar() fills a tree
// with the world (backdrop, tiles, figures, dust and a camera) and with three screen-space layers
// numbered 10, 20 and 40. Pictures are painted in code; the tile atlas alone goes through a PNG on
// disk, written before the tile layer is given its path. The test then steps the tree, renders it,
// saves the frame and checks the camera's origin and a minimum number of drawn items, leaving the
// finer look to the eye.
const Color TINTA{0.102f, 0.063f, 0.141f, 1};  // "#1a1024"
const Color OURO = Color::html("#f2d959");
const Color CLARO = Color::html("#fbf7f1");

// Calls the canvas primitives directly, in view coordinates, since it sits in a CanvasLayer.
// `icone` is set by montar() before anything is drawn.
struct Desenhos : Node2D {
    std::shared_ptr<Texture> icone;
    void _draw(Canvas& c) override {
        c.draw_rect(Rect2(8, 150, 60, 30), OURO, false, 2);
        c.draw_line({8, 190}, {68, 210}, CLARO, 1);
        c.draw_circle({38, 230}, 12, Color(0.37f, 0.62f, 0.35f, 1));
        // A 16 x 16 source goes into a 32 x 32 target, so the icon is drawn at double size.
        c.draw_texture_rect_region(icone, Rect2(80, 150, 32, 32), Rect2(0, 0, 16, 16));
        // The outline comes first at the same position; drawn after the digit, it would cover it.
        c.draw_string_outline(nullptr, {90, 200}, "3", 8, 3, TINTA);
        c.draw_string(nullptr, {90, 200}, "3", 8, CLARO);
    }
};

// Paints a 16 x 16 block with cut corners, a dark rim and a lighter band near the top.
Image pedra(Color base, Color luz) {
    Image img(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Leaves out a 2 x 2 square at each corner: (1, 1) is skipped, while (2, 0) is painted
            // as rim.
            bool canto = (x <= 1 || x >= 14) && (y <= 1 || y >= 14);
            if (canto) continue;
            bool borda = x == 0 || x == 15 || y == 0 || y == 15;
            img.set_pixel(x, y, borda ? TINTA : ((y >= 3 && y <= 5 && x >= 3 && x <= 12) ? luz : base));
        }
    return img;
}

// Expects a fresh tree and a writable folder `arte`, below which it creates the atlas. Nodes are
// owned by the tree; the raw pointers here serve only to set them up.
void montar(SceneTree& tree, const std::string& arte) {
    auto raiz = std::make_unique<Node2D>("fase");
    // Taken before the move, after which `raiz` is empty.
    Node2D* fase = raiz.get();
    tree.set_current_scene(std::move(raiz));

    // Backdrop: a sky band and hills.
    Image ceu(480, 200);
    // Green rises from 0.55 in the top row to about 0.8 in the last, giving a vertical gradient.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 480; ++x) ceu.set_pixel(x, y, Color(0.35f, 0.55f + y / 800.0f, 0.85f, 1));
    Image morros(480, 80);
    for (int x = 0; x < 480; ++x) {
        // The height stays between 20 and 60, so the hills never leave the 80-row picture.
        int h = 40 + int(20 * std::sin(x / 40.0));
        for (int y = 80 - h; y < 80; ++y) morros.set_pixel(x, y, Color(0.25f, 0.45f, 0.3f, 1));
    }
    int i = 0;
    // The tuples hold pointers, so the images are not copied. The last value is the picture's
    // bottom edge: the hills, 80 high, start at 258 - 80 = 178.
    for (auto [img, fator, base] : {std::tuple{&ceu, 0.05, 200.0}, std::tuple{&morros, 0.45, 258.0}}) {
        auto p = fase->add_child(std::make_unique<ParallaxLayer>());
        p->motion_scale = {fator, 0};
        // Equal to the picture's width, so the copies meet without a gap or an overlap.
        p->repeat_size = {480, 0};
        p->repeat_times = 3;
        // The sky gets -100 and the hills -99: both lie behind the world, with the hills in front
        // of the sky.
        p->z_index = -100 + i++;
        auto s = p->add_child(std::make_unique<Sprite>());
        s->texture = Texture::from_image(*img);
        s->centered = false;
        s->position = {0, base - img->height()};
    }

    // Terrain from an atlas file.
    Image atlas(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // The left half is a grass tile, four green rows over soil; the right half is stone.
            bool grama = x < 16;
            Color c = grama ? (y < 4 ? Color(0.4f, 0.75f, 0.3f, 1) : Color(0.55f, 0.36f, 0.2f, 1))
                            : Color(0.5f, 0.5f, 0.55f, 1);
            // Darkens a diagonal pattern by 15 percent so that the tiles are not flat; the alpha
            // factor of 1 keeps them opaque.
            if ((x + y) % 7 == 0) c = c * Color(0.85f, 0.85f, 0.85f, 1);
            atlas.set_pixel(x, y, c);
        }
    // IMG_SavePNG does not create folders, so this has to come first.
    std::filesystem::create_directories(arte + "/tilesets");
    // The surface borrows the atlas's pixels instead of copying them: `atlas` must outlive it, and
    // freeing the surface leaves the image intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(atlas.data(), 32, 16, 32, 32 * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (arte + "/tilesets/vitrine.png").c_str());
    SDL_FreeSurface(s);
    auto chao = fase->add_child(std::make_unique<TileLayer>());
    chao->tile_set = std::make_shared<TileSet>();
    chao->tile_set->atlas_path = "arte/tilesets/vitrine.png";
    // Two tiles are added in atlas order; set_cell below refers to them as 0 (grass) and 1
    // (stone).
    chao->tile_set->add_tile({});
    chao->tile_set->add_tile({});
    for (int x = 0; x < 200; ++x) {
        // Leaves a gap one column wide at 9, 26, 43 and so on.
        if (x % 17 == 9) continue;
        // Row 15 of 16 px tiles starts at y 240, the ground line on which the figures below stand.
        chao->set_cell(x, 15, 0);
        chao->set_cell(x, 16, 1);
    }

    // A player-like figure: animated, bottom-centred on a ground point.
    Image folha(96, 32);
    for (int f = 0; f < 2; ++f)
        for (int y = 4; y < 32; ++y)
            for (int x = 8; x < 24; ++x) folha.set_pixel(f * 48 + x + f * 0, y, f ? OURO : Color(0.9f, 0.4f, 0.5f, 1));
    auto quadros = std::make_shared<SpriteFrames>();
    quadros->add_strip("idle", Texture::from_image(folha), 3, 6, true);
    auto vezo = fase->add_child(std::make_unique<AnimatedSprite>("Visual"));
    vezo->frames = quadros;
    vezo->centered = false;
    // With centring off, this puts the node's position at the bottom middle of a 32 x 32 frame, so
    // y 240 is where the feet touch.
    vezo->offset = {-16, -32};
    vezo->position = {600, 240};
    vezo->play("idle");

    auto placa = fase->add_child(std::make_unique<Sprite>());
    placa->texture = chapada(16, 32, Color(0.8f, 0.2f, 0.2f, 1));
    placa->centered = false;
    placa->offset = {-8, -32};
    placa->position = {680, 240};
    auto nome = placa->add_child(std::make_unique<Label2D>());
    nome->text = "Seu Bernardes";
    nome->font_size = 8;
    nome->font_color = Color(0.949f, 0.875f, 0.659f, 1);
    // Relative to the sign at (680, 240): the box spans x 640..720 from y 184.
    nome->position = {-40, -56};
    nome->size = {80, 0};
    nome->horizontal_alignment = HorizontalAlignment::Center;
    auto balao = placa->add_child(std::make_unique<Label2D>());
    balao->text = "Não esquece: o vapor te ajuda a subir. ← → ↑ ↓ ✓";
    balao->font_size = 8;
    balao->font_color = CLARO;
    balao->outline_size = 3;
    balao->outline_color = TINTA;
    // Spans x 610..750 from y 148, which leaves 36 pixels for the wrapped lines before the name
    // begins.
    balao->position = {-70, -92};
    balao->size = {140, 0};
    balao->autowrap = true;
    balao->horizontal_alignment = HorizontalAlignment::Center;

    auto poeira = fase->add_child(std::make_unique<Particles>());
    poeira->position = {560, 238};
    poeira->amount = 24;
    poeira->lifetime = 1.0;
    poeira->gravity = {0, -20};
    poeira->direction = {0, -1};
    poeira->spread = 40;
    poeira->initial_velocity_min = 10;
    poeira->initial_velocity_max = 30;
    poeira->angle_max = 90;
    poeira->scale_min = 1;
    poeira->scale_max = 2;
    poeira->texture = chapada(2, 2, CLARO);
    // Both ends are white, so the dust fades out without changing hue.
    poeira->color_ramp = Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 0));

    auto alvo = fase->add_child(std::make_unique<Node2D>());
    alvo->position = {620, 240};
    auto cam = alvo->add_child(std::make_unique<Camera>());
    // Looks 60 above the target, at (620, 180). A 480 x 270 view there would reach y 315, past the
    // bottom limit of 272, which is the lower edge of tile row 16.
    cam->offset = {0, -60};
    cam->limit_left = 0;
    // The ground is 200 tiles of 16 pixels, hence 3200.
    cam->limit_right = 3200;
    cam->limit_bottom = 272;
    cam->make_current();

    // Screen space: custom drawing, a panel line, the darkness, the message.
    auto hud = fase->add_child(std::make_unique<CanvasLayer>(10));
    auto d = hud->add_child(std::make_unique<Desenhos>());
    d->icone = Texture::from_image(pedra(Color::html("#c9a060"), OURO));
    auto linha = hud->add_child(std::make_unique<Label2D>());
    linha->text = "Mundo 1 - Praça das Águas";
    linha->font_size = 12;
    linha->font_color = OURO;
    linha->outline_size = 4;
    linha->outline_color = TINTA;
    linha->position = {8, 6};
    auto linha2 = hud->add_child(std::make_unique<Label2D>());
    linha2->text = "Fase 1-3: 193 Boxes  (concluída)   [↑/↓ troca de fase, Espaço entra]";
    linha2->font_size = 10;
    linha2->font_color = CLARO;
    linha2->outline_size = 4;
    linha2->outline_color = TINTA;
    linha2->position = {8, 24};

    // Numbered between the other two layers, so the veil darkens the world and the interface but
    // not the message.
    auto escuro = fase->add_child(std::make_unique<CanvasLayer>(20));
    auto veu = escuro->add_child(std::make_unique<DarknessVeil>());
    veu->center = {0.55, 0.55};
    veu->radius = 0.3;
    veu->darkness = 0.6;

    auto msg = fase->add_child(std::make_unique<CanvasLayer>(40));
    // A translucent tint over the whole 480 x 270 view. It is added before the text so that the
    // text is drawn on top.
    struct Veu : Node2D {
        void _draw(Canvas& c) override { c.draw_rect(Rect2(0, 0, 480, 270), Color(0.05f, 0.03f, 0.08f, 0.35f)); }
    };
    msg->add_child(std::make_unique<Veu>());
    auto texto = msg->add_child(std::make_unique<Label2D>());
    texto->text = "Fase 1-1 concluída!";
    texto->font_size = 20;
    texto->font_color = Color(0.949f, 0.875f, 0.659f, 1);
    // The box is the whole view, so both alignments centre the message on (240, 135).
    texto->size = {480, 270};
    texto->horizontal_alignment = HorizontalAlignment::Center;
    texto->vertical_alignment = VerticalAlignment::Center;
}

}  // namespace

TEST(Vitrine, WholeFrameAtOneAndTwoTimesTheView) {
    std::string arte = testing::TempDir() + "arte_vitrine";
    // Declared outside the loop, so it stays in force while either tree uses the folder.
    apoio::ArteGuardada guarda(arte);
    for (int escala : {1, 2}) {
        // Each scale gets a new scene, so the second picture does not carry on from the first
        // one's state.
        SceneTree tree;
        montar(tree, arte);
        // Lets the animation, the dust and the camera advance before the frame is taken.
        tree.steps(40);
        auto r = Renderer::offscreen(escala);
        ASSERT_NE(r, nullptr);
        r->render(tree);
        std::string arquivo = testing::TempDir() + "vitrine_desenho_" + std::to_string(escala) + "x.png";
        ASSERT_TRUE(r->save_png(arquivo));
        // The bottom limit (272) holds the view up: its centre at most 137.
        EXPECT_EQ(tree.server<CameraServer>().view_origin(), Vec2(380, 2));
        EXPECT_GT(r->stats().items, 10);
    }
}
