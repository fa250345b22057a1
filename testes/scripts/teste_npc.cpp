// Talking characters with the real player: one line per visit, in order and
// round again; nothing advances while she stays; a character without lines
// stays silent; the parts stand where the figure's feet are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/npc.hpp"
#include "testes/scripts/teste_vezo_palco.hpp"

namespace {

using motor::Vec2;
using vezo_teste::CHAO_Y;

// The character stands at PES. PERTO is 10 px to its right, inside the listening circle of radius
// 40 that AsPartesSobreOsPes checks, and LONGE is 400 px off, well outside it.
const Vec2 PES{200.0, CHAO_Y};
const Vec2 PERTO{210.0, CHAO_Y};
const Vec2 LONGE{600.0, CHAO_Y};

// Holds the one character under test next to the player of VezoTeste. A test has to call por_npc()
// before balao(), which reads through npc, and por_vezo() before levar(), which moves the player.
class NpcTeste : public vezo_teste::VezoTeste {
protected:
    // Takes name, picture and lines from the game's own table, so tests through this overload
    // check the real texts. The glyph must be one the table knows: personagem() gives nullptr for
    // others, such as 'x'.
    Npc* por_npc(char glifo) {
        const Npc::Personagem* p = Npc::personagem(glifo);
        EXPECT_NE(p, nullptr);
        return por_npc(p->nome, p->arquivo, p->falas);
    }
    // Builds the character with the level builder's own factory and sets its position before it
    // joins the scene, so it never stands anywhere else in the tree. The scene owns it from then
    // on; npc is only a borrowed pointer.
    Npc* por_npc(const std::string& nome, const std::string& arquivo, const std::vector<std::string>& falas) {
        auto n = ConstrutorFase::_criar_npc(nome, arquivo, falas);
        n->position = PES;
        npc = tree->current_scene()->add_child(std::move(n));
        return npc;
    }
    // Puts the player there at once instead of walking her, and clears her velocity so that no
    // leftover speed carries her off. The n steps let the listening area notice her arriving or
    // leaving before the test looks.
    void levar(Vec2 pes, int n = 2) {
        vezo->position = pes;
        vezo->velocity = {};
        passos(n);
    }
    // What the balloon shows, or "" when hidden.
    std::string balao() { return npc->balao()->visible ? npc->balao()->text : ""; }

    Npc* npc = nullptr;
};

TEST_F(NpcTeste, SeuBernardesDizUmaFalaPorVisitaEVoltaAPrimeira) {
    chao();
    por_vezo(LONGE);
    por_npc('a');
    passos(2);
    EXPECT_EQ(balao(), "") << "silent at first";
    // Three lines and a fourth visit: the fourth entry repeats the first because the list starts
    // over, while falas_mostradas() goes on counting and stands at 4.
    const std::vector<std::string> esperadas = {
        "Vem cá, menina. A água da vapreira tá mudando.", "Pega a garrafa. Cada fonte te dá um tipo de água.",
        "Não esquece: o vapor te ajuda a subir.", "Vem cá, menina. A água da vapreira tá mudando."};
    for (size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        levar(PERTO);
        EXPECT_EQ(balao(), esperadas[i]);
        EXPECT_EQ(npc->falas_mostradas(), int(i + 1));
        levar(PERTO, 60);  // staying keeps the same line
        EXPECT_EQ(balao(), esperadas[i]);
        // Leaving is what makes the next arrival a new visit. Without it the balloon would keep
        // its line and the count would not rise.
        levar(LONGE);
        EXPECT_EQ(balao(), "") << "hidden when she walks away";
    }
}

// With a single line, going round the list comes back to the same one, so the second and third
// visits must show it again and not fall silent.
TEST_F(NpcTeste, UmaFalaSoSeRepete) {
    chao();
    por_vezo(LONGE);
    por_npc('b');
    for (int i = 0; i < 3; ++i) {
        levar(PERTO);
        EXPECT_EQ(balao(), "O progresso não espera, menina.");
        levar(LONGE);
    }
}

TEST_F(NpcTeste, SemFalasNuncaMostraOBalao) {
    chao();
    por_vezo(LONGE);
    // The picture is one the game has, so the empty list is the only unusual thing here. Visits
    // must then leave both the balloon hidden and the count at 0.
    por_npc("Ninguém", "arte/personagens/npc_vendedor_1.png", {});
    for (int i = 0; i < 2; ++i) {
        levar(PERTO);
        EXPECT_FALSE(npc->balao()->visible);
        levar(LONGE);
    }
    EXPECT_EQ(npc->falas_mostradas(), 0);
}

TEST_F(NpcTeste, OutroCorpoNaoEscuta) {
    chao();
    por_npc('d');
    struct Outro : motor::CharacterBody {
        Outro() {
            // The same layer that the listening area's mask looks for, so the layers alone do not
            // keep this body out. The silence has to come from the character checking who has
            // entered.
            collision_layer = 2;
            add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({10, 10})));
        }
    };
    auto* outro = tree->current_scene()->add_child(std::make_unique<Outro>());
    // Only 8 px above the feet, well within the 40 px circle.
    outro->position = PES - Vec2{0, 8};
    passos(3);
    EXPECT_FALSE(npc->balao()->visible);
    EXPECT_EQ(npc->falas_mostradas(), 0);
}

TEST_F(NpcTeste, AsPartesSobreOsPes) {
    por_npc('b');
    passo();
    EXPECT_EQ(npc->nome, "Barão Crisólito");
    auto* figura = dynamic_cast<motor::Sprite*>(npc->find_child("Figura"));
    ASSERT_NE(figura, nullptr);
    ASSERT_EQ(figura->texture, npc->textura);
    const int w = figura->texture->width();
    EXPECT_GT(w, 0) << "the picture exists";
    EXPECT_EQ(figura->texture->height(), 44) << "about 44 px tall on its feet";
    EXPECT_FALSE(figura->centered);
    // An uncentred sprite is placed by its top left corner. Half the width to the left and 44 px
    // up put the bottom edge at y = 0 and the middle at x = 0, which is where the feet are.
    EXPECT_EQ(figura->position, (Vec2{-w / 2.0, -44.0}));

    motor::Label2D* nome = npc->rotulo();
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text, "Barão Crisólito");
    // A label at least 80 px wide starting at x = -40 has its centred text over the feet. Its top
    // is 12 px above the top of the figure.
    EXPECT_EQ(nome->position, (Vec2{-40, -56}));
    EXPECT_GE(nome->get_block_size().x, 80.0);
    EXPECT_EQ(nome->horizontal_alignment, motor::HorizontalAlignment::Center);
    EXPECT_EQ(nome->font_size, 8);
    EXPECT_EQ(nome->font_color, (motor::Color{0.949f, 0.875f, 0.659f, 1.0f}));

    motor::Label2D* b = npc->balao();
    // The same idea as the name: 140 px starting at x = -70. From y = -80 there are 24 px before
    // the name begins at -56.
    EXPECT_EQ(b->position, (Vec2{-70, -80}));
    EXPECT_GE(b->size.x, 140.0);
    EXPECT_TRUE(b->autowrap);
    EXPECT_EQ(b->horizontal_alignment, motor::HorizontalAlignment::Center);
    EXPECT_EQ(b->font_size, 8);
    EXPECT_EQ(b->font_color, (motor::Color{251 / 255.0f, 247 / 255.0f, 241 / 255.0f, 1.0f}));
    EXPECT_EQ(b->outline_color, (motor::Color{26 / 255.0f, 16 / 255.0f, 36 / 255.0f, 1.0f}));
    EXPECT_EQ(b->outline_size, 3);
    EXPECT_FALSE(b->visible);
    // A long line wraps to the balloon's width, growing downwards.
    b->text = "Vem cá, menina. A água da vapreira tá mudando.";
    EXPECT_GT(b->lines().size(), 1u);

    auto* escuta = dynamic_cast<motor::Area*>(npc->find_child("Escuta"));
    ASSERT_NE(escuta, nullptr);
    // Layer 0 keeps the area from being found by others, while mask 2 lets it sense bodies on the
    // player's layer.
    EXPECT_EQ(escuta->collision_layer, 0u);
    EXPECT_EQ(escuta->collision_mask, 2u);
    ASSERT_EQ(escuta->shapes().size(), 1u);
    EXPECT_EQ(escuta->shapes()[0]->shape.type, motor::Shape2D::Type::Circle);
    EXPECT_DOUBLE_EQ(escuta->shapes()[0]->shape.radius, 40.0);
    EXPECT_EQ(escuta->shapes()[0]->position, Vec2{});
}

TEST_F(NpcTeste, OsCincoPersonagens) {
    struct Caso {
        char glifo;
        const char* nome;
        const char* arquivo;
        // How many lines the character has, not the lines themselves. Two glyphs share the name
        // "Vendedor" and differ in picture and line, so a name does not identify a character.
        size_t falas;
    } casos[] = {{'a', "Seu Bernardes", "arte/personagens/npc_seu_bernardes.png", 3},
                 {'d', "Dona Rosa", "arte/personagens/npc_dona_rosa.png", 2},
                 {'j', "Vendedor", "arte/personagens/npc_vendedor_1.png", 1},
                 {'s', "Vendedor", "arte/personagens/npc_vendedor_2.png", 1},
                 {'b', "Barão Crisólito", "arte/personagens/npc_barao_crisolito.png", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.glifo);
        const Npc::Personagem* p = Npc::personagem(c.glifo);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->nome, c.nome);
        EXPECT_STREQ(p->arquivo, c.arquivo);
        EXPECT_EQ(p->falas.size(), c.falas);
        EXPECT_TRUE(motor::TextureCache::exists(c.arquivo)) << "its picture is drawn";
    }
    EXPECT_EQ(Npc::personagem('x'), nullptr);
    EXPECT_EQ(Npc::personagem('s')->falas[0], "Pastel quentinho! Tá na hora do almoço.");
    EXPECT_EQ(Npc::personagem('j')->falas[0], "Doce de leite! Uma vida por 20 gotas.");
    EXPECT_EQ(Npc::personagem('d')->falas[1], "As pétalas viram planador, quando você aprender a usar.");
}

}  // namespace
