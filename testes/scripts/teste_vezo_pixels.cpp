// Vezo drawn to an off-screen surface: her cell stands on her feet, facing
// left mirrors it, blinking hides her with her bottle, and the frames of a
// few poses are saved as PNGs for review (quadros_vezo/ in the build tree).
#include <filesystem>

#include "motor/render/animated_sprite.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/garrafa_vezo.hpp"
#include "testes/scripts/teste_vezo_tela.hpp"

using namespace vezo_teste;
using Agua = Vezo::Agua;

namespace {

class VezoPixels : public PalcoNaTela {
protected:
    VezoPixels() : PalcoNaTela(Vezo::CAMINHO_FOLHA, "quadros_vezo") {}
};

constexpr int PES_X = 240;

TEST_F(VezoPixels, CelulaSobreOsPesEEspelho) {
    chao(0, 29);
    vezo_no_chao(PES_X);
    desenhar();
    salvar("parada");
    const int topo = static_cast<int>(CHAO_Y) - 48;
    // She is drawn inside her cell, and nothing of her outside it.
    EXPECT_GT(contar(PES_X - 24, topo, PES_X + 24, static_cast<int>(CHAO_Y)), 150);
    EXPECT_EQ(contar(PES_X - 40, topo - 20, PES_X - 24, static_cast<int>(CHAO_Y)), 0);
    EXPECT_EQ(contar(PES_X + 24, topo - 20, PES_X + 40, static_cast<int>(CHAO_Y)), 0);
    EXPECT_EQ(contar(PES_X - 24, topo - 20, PES_X + 24, topo), 0);
    // Her soles touch the floor: the row just above it holds her feet.
    EXPECT_GT(contar(PES_X - 8, static_cast<int>(CHAO_Y) - 2, PES_X + 8, static_cast<int>(CHAO_Y)), 0);

    // Facing left mirrors the cell around her feet.
    std::vector<motor::Color> direita;
    for (int y = topo; y < CHAO_Y; ++y)
        for (int x = PES_X - 24; x < PES_X + 24; ++x) direita.push_back(tela->pixel(x, y));
    vezo->direcao = -1;
    apertar("mover_esquerda");
    passo();
    soltar("mover_esquerda");
    vezo->velocity.x = 0.0;
    vezo->set_global_position({PES_X, CHAO_Y});
    ASSERT_TRUE(vezo->get_child_as<motor::AnimatedSprite>("Sprite")->flip_h);
    auto* s = vezo->get_child_as<motor::AnimatedSprite>("Sprite");
    s->play("idle");
    s->set_frame(0);
    desenhar();
    int iguais = 0, total = 0;
    size_t i = 0;
    for (int y = topo; y < CHAO_Y; ++y)
        for (int x = PES_X - 24; x < PES_X + 24; ++x, ++i) {
            motor::Color espelho = tela->pixel(2 * PES_X - 1 - x, y);
            total += 1;
            iguais += (espelho == direita[i]) ? 1 : 0;
        }
    EXPECT_EQ(iguais, total);
}

TEST_F(VezoPixels, PiscarEscondeElaEAGarrafa) {
    chao(0, 29);
    vezo_no_chao(PES_X);
    vezo->encher(Agua::GASOSA);
    vezo->tanque = 6.0;
    passo();
    desenhar();
    salvar("garrafa_gasosa");
    const int topo = static_cast<int>(CHAO_Y) - 48;
    int com_garrafa = contar(PES_X - 24, topo, PES_X + 24, static_cast<int>(CHAO_Y));
    EXPECT_GT(com_garrafa, 0);
    // Hidden picture, hidden bottle: nothing of her is drawn.
    vezo->get_child_as<motor::AnimatedSprite>("Sprite")->visible = false;
    desenhar();
    EXPECT_EQ(contar(PES_X - 24, topo, PES_X + 24, static_cast<int>(CHAO_Y)), 0);
}

TEST_F(VezoPixels, PosesParaRevisao) {
    chao(0, 29);
    vezo_no_chao(60.0);
    apertar("mover_direita");
    apertar("correr");
    passos(40);
    desenhar();
    salvar("correndo");
    EXPECT_EQ(vezo->estado, Vezo::Estado::RUN);
    soltar("mover_direita");
    soltar("correr");
    passos(30);
    vezo->encher(Agua::SULFUROSA);
    apertar("vapor");
    passos(4);
    desenhar();
    salvar("vapor");
    // The steam effect is drawn below her picture's cell too.
    EXPECT_GT(contar(static_cast<int>(vezo->position.x) - 24, static_cast<int>(vezo->position.y) + 2,
                     static_cast<int>(vezo->position.x) + 24, static_cast<int>(vezo->position.y) + 20),
              0);
    soltar("vapor");
    passos(60);
    vezo->levar_dano({vezo->position.x + 10.0, vezo->position.y});
    passos(2);
    vezo->get_child_as<motor::AnimatedSprite>("Sprite")->visible = true;
    desenhar();
    salvar("machucada");
    EXPECT_EQ(vezo->estado, Vezo::Estado::HURT);
}

}  // namespace
