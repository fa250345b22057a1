/*
 * Puts a talking character in a level: a figure, a name label, a speech balloon and a listening
 * area. A table gives the name, picture and lines for a map glyph, criar stores such data in a
 * node, and _ready builds the children from it. After that the area's signals drive everything:
 * Vezo coming in shows the next line, and Vezo leaving hides it.
 */
#include "scripts/npc.hpp"

#include "motor/physics/collision_shape.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/vezo.hpp"

// Built on the first call and kept until the program ends, so pointers into it from personagem
// stay valid.
const std::vector<Npc::Personagem>& Npc::PERSONAGENS() {
    static const std::vector<Personagem> tabela = {
        {'a', "Seu Bernardes", "arte/personagens/npc_seu_bernardes.png",
         {"Vem cá, menina. A água da vapreira tá mudando.", "Pega a garrafa. Cada fonte te dá um tipo de água.",
          "Não esquece: o vapor te ajuda a subir."}},
        {'d', "Dona Rosa", "arte/personagens/npc_dona_rosa.png",
         {"Bom dia! Quer uma rosa? Também vendo vidas.", "As pétalas viram planador, quando você aprender a usar."}},
        {'j', "Vendedor", "arte/personagens/npc_vendedor_1.png", {"Doce de leite! Uma vida por 20 gotas."}},
        {'s', "Vendedor", "arte/personagens/npc_vendedor_2.png", {"Pastel quentinho! Tá na hora do almoço."}},
        {'b', "Barão Crisólito", "arte/personagens/npc_barao_crisolito.png", {"O progresso não espera, menina."}},
    };
    return tabela;
}

// Scans the table in order and returns the first match: 'd' gives Dona Rosa, while a glyph with no
// entry gives null.
const Npc::Personagem* Npc::personagem(char glifo) {
    for (const Personagem& p : PERSONAGENS())
        if (p.glifo == glifo) return &p;
    return nullptr;
}

Npc::Npc() : motor::Node2D("Npc") {}

// Only fills the fields. The children are made in _ready, so later changes to nome, falas or
// textura count only up to that point, except falas, which is read at each visit.
std::unique_ptr<Npc> Npc::criar(const std::string& nome, const std::string& arquivo,
                                const std::vector<std::string>& falas) {
    auto n = std::make_unique<Npc>();
    n->nome = nome;
    n->falas = falas;
    n->textura = motor::TextureCache::load(arquivo);
    return n;
}

void Npc::_ready() {
    auto figura = std::make_unique<motor::Sprite>("Figura");
    figura->texture = textura;
    figura->centered = false;
    // A missing texture counts as width 0, which avoids a null access and leaves the figure at x
    // 0.
    const double largura = textura ? textura->width() : 0.0;
    // With centering off, the position is the top left corner, so half the width is taken off to
    // centre the figure on the node: a width of 32 gives x -16.
    figura->position = {-largura / 2.0, -PES};
    figura->z_index = PROFUNDIDADE;
    add_child(std::move(figura));

    auto rotulo = std::make_unique<motor::Label2D>("Nome");
    rotulo->text = nome;
    rotulo->position = POS_NOME;
    rotulo->size = {LARGURA_NOME, 0.0};
    rotulo->horizontal_alignment = motor::HorizontalAlignment::Center;
    rotulo->font_size = TAMANHO_FONTE;
    rotulo->font_color = COR_NOME;
    rotulo->outline_size = CONTORNO_NOME;
    rotulo->outline_color = COR_CONTORNO;
    _rotulo = add_child(std::move(rotulo));

    auto balao = std::make_unique<motor::Label2D>("Balao");
    balao->position = POS_BALAO;
    balao->size = {LARGURA_BALAO, 0.0};
    balao->horizontal_alignment = motor::HorizontalAlignment::Center;
    balao->autowrap = true;
    balao->font_size = TAMANHO_FONTE;
    balao->font_color = COR_BALAO;
    balao->outline_size = CONTORNO_BALAO;
    balao->outline_color = COR_CONTORNO;
    // Hidden until the first visit, as it has no text yet.
    balao->hide();
    _balao = add_child(std::move(balao));

    auto ouvido = std::make_unique<motor::Area>("Escuta");
    // On no layer itself, the area only detects bodies on the player's layer and is not detected
    // by others.
    ouvido->collision_layer = 0;
    ouvido->collision_mask = CAMADA_JOGADOR;
    ouvido->add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::circle(ALCANCE)));
    ouvido->body_entered.connect(this, [this](motor::Node* corpo) { _ao_entrar(corpo); });
    ouvido->body_exited.connect(this, [this](motor::Node* corpo) { _ao_sair(corpo); });
    add_child(std::move(ouvido));
}

void Npc::_ao_entrar(motor::Node* corpo) {
    // The empty check also protects the modulo below from dividing by zero.
    if (!dynamic_cast<Vezo*>(corpo) || falas.empty()) return;
    auto* b = _balao.get();
    if (!b) return;
    // The remainder wraps the counter round the list: with three lines, a counter of 4 picks index
    // 1.
    b->text = falas[static_cast<size_t>(_proxima) % falas.size()];
    b->show();
    // Moves on only when a line was shown. Leaving does not reset it, so the next visit continues
    // with the following line.
    ++_proxima;
}

void Npc::_ao_sair(motor::Node* corpo) {
    if (!dynamic_cast<Vezo*>(corpo)) return;
    if (auto* b = _balao.get()) b->hide();
}
