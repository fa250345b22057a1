/*
 * Builds three rows of sprites once in _ready and afterwards only changes their textures, text,
 * region and tint. Each frame two refreshes pull the state: one for drops, crystals and hearts,
 * one for the water bar. They also keep what they chose in plain fields, from which most of the
 * query methods at the end answer.
 */
#include "scripts/hud.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "motor/core/scene_tree.hpp"
#include "motor/render/image.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"

namespace {

// The parent owns the new sprite; the returned pointer is only for further set-up or for storing
// in a handle. With centred off, pos is the picture's top-left corner, which the row arithmetic in
// _ready relies on.
motor::Sprite* icone(motor::Node* pai, const std::string& nome, std::shared_ptr<motor::Texture> textura,
                     motor::Vec2 pos) {
    auto* s = pai->add_child(std::make_unique<motor::Sprite>(nome));
    s->texture = std::move(textura);
    s->centered = false;
    s->position = pos;
    return s;
}

// The top of an element of height h centred in a row of height linha.
double centrado(double linha, double h) { return std::floor((linha - h) / 2.0); }

}  // namespace

Hud::Hud(int camada) : motor::CanvasLayer(camada) { set_name("Hud"); }

// 7 gives "007" and 1234 gives "1234". The longest 32-bit int takes 11 characters, so 16 bytes
// hold it with its terminator.
std::string Hud::formatar_gotas(int gotas) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%03d", gotas);
    return texto;
}

// A number that matches no listed water falls to the default and gets the same grey as a bar
// without a player.
motor::Color Hud::cor_da_agua(int agua) {
    switch (static_cast<Vezo::Agua>(agua)) {
        case Vezo::Agua::SULFUROSA: return {0.95f, 0.85f, 0.35f, 1.0f};
        case Vezo::Agua::GASOSA: return {0.7f, 0.9f, 0.95f, 1.0f};
        case Vezo::Agua::FERRUGINOSA: return {0.85f, 0.45f, 0.2f, 1.0f};
        case Vezo::Agua::TERMAL: return {0.9f, 0.5f, 0.4f, 1.0f};
        case Vezo::Agua::PETALA: return {0.95f, 0.7f, 0.8f, 1.0f};
        case Vezo::Agua::AMORES: return {0.9f, 0.3f, 0.5f, 1.0f};
        default: return COR_SEM_AGUA;
    }
}

void Hud::_ready() {
    using motor::TextureCache;
    // Loaded before the rows are laid out, because the empty heart and empty crystal also supply
    // the slot widths. Keeping all four lets the refreshes swap pictures without loading.
    _coracao_cheio = TextureCache::load(CORACAO_CHEIO);
    _coracao_vazio = TextureCache::load(CORACAO_VAZIO);
    _cristal = TextureCache::load(CRISTAL);
    _cristal_vazio = TextureCache::load(CRISTAL_VAZIO);

    // Drops: the icon, then the count, centred on the text's line.
    auto* gotas = add_child(std::make_unique<motor::Node2D>("Gotas"));
    gotas->position = LINHA_GOTAS;
    // Held locally until its font has been measured and the icon's width is known; the move into
    // the row comes last, and from there on only the handle reaches it.
    auto rotulo = std::make_unique<motor::Label2D>("Contagem");
    rotulo->font_size = TAMANHO_FONTE;
    rotulo->font_color = COR_GOTAS;
    rotulo->outline_size = CONTORNO_GOTAS;
    rotulo->outline_color = COR_CONTORNO;
    const double altura_texto = rotulo->get_font().line_height(TAMANHO_FONTE);
    auto gota = TextureCache::load(ICONE_GOTA);
    icone(gotas, "Icone", gota, {0, centrado(altura_texto, gota->height())});
    rotulo->position = {double(gota->width() + ESPACO), 0};
    _rotulo = gotas->add_child(std::move(rotulo));

    // Water and lives: the bottle, the bar, the hearts, in a 16 px row.
    auto* agua = add_child(std::make_unique<motor::Node2D>("Agua"));
    agua->position = LINHA_AGUA;
    auto garrafa = TextureCache::load(ICONE_GARRAFA);
    // A bottle taller than 16 px raises the whole row's height, and bar and hearts are centred on
    // the same value.
    const double linha = std::max(16.0, double(garrafa->height()));
    icone(agua, "Garrafa", garrafa, {0, centrado(linha, garrafa->height())});
    double x = garrafa->width() + ESPACO;
    // One white picture of 40 by 6 serves the ring, the bar, its fill and the crystal backing:
    // scale sets the size and self_modulate the colour.
    motor::Image branco(static_cast<int>(BARRA_LARGURA), static_cast<int>(BARRA_ALTURA));
    branco.fill({1, 1, 1, 1});
    auto textura_barra = motor::Texture::from_image(branco);
    // A pale ring around the bar (never under it, so its colours stay).
    const motor::Vec2 canto{x - MARGEM_MOLDURA, centrado(linha, BARRA_ALTURA) - MARGEM_MOLDURA};
    // The ring's outer size: 40 + 2 = 42 wide and 6 + 2 = 8 high.
    const double lm = BARRA_LARGURA + 2 * MARGEM_MOLDURA, am = BARRA_ALTURA + 2 * MARGEM_MOLDURA;
    const motor::Rect2 lados[] = {{canto.x, canto.y, lm, MARGEM_MOLDURA},
                                  {canto.x, canto.y + am - MARGEM_MOLDURA, lm, MARGEM_MOLDURA},
                                  {canto.x, canto.y, MARGEM_MOLDURA, am},
                                  {canto.x + lm - MARGEM_MOLDURA, canto.y, MARGEM_MOLDURA, am}};
    for (int i = 0; i < 4; ++i) {
        auto* lado = icone(agua, "Moldura" + std::to_string(i), textura_barra, lados[i].position);
        // Scale is relative to the 40 by 6 picture: the top strip of 42 by 1 gets 1.05 across and
        // 1/6 down.
        lado->scale = {lados[i].size.x / BARRA_LARGURA, lados[i].size.y / BARRA_ALTURA};
        lado->self_modulate = COR_APOIO;
    }
    auto* fundo = icone(agua, "Barra", textura_barra, {x, centrado(linha, BARRA_ALTURA)});
    fundo->self_modulate = COR_FUNDO_BARRA;
    // Child of the bar's background, so {0, 0} is the bar's own corner. Its region, set by
    // _atualizar_barra, shortens it from the right.
    _preenchimento = icone(fundo, "Preenchimento", textura_barra, {0, 0});
    _preenchimento->region_enabled = true;
    x += BARRA_LARGURA + ESPACO;
    for (int i = 0; i < SLOTS_DE_VIDA; ++i) {
        // Each slot starts empty; the refresh at the end of _ready picks the real pictures.
        _coracoes[i] = icone(agua, "Coracao" + std::to_string(i), _coracao_vazio,
                             {x, centrado(linha, _coracao_vazio->height())});
        x += _coracao_vazio->width() + ESPACO;
    }

    // Crystal slots.
    auto* cristais = add_child(std::make_unique<motor::Node2D>("Cristais"));
    cristais->position = LINHA_CRISTAIS;
    // Five slots have four gaps, hence the one ESPACO taken off: slots 12 px wide would give 5 *
    // 16 - 4 = 76.
    const double largura_slots = SLOTS_DE_CRISTAL * (_cristal_vazio->width() + ESPACO) - ESPACO;
    // Added before the slots so that they are drawn over it; it starts 2 px up and left of the
    // first one.
    auto* apoio = icone(cristais, "Apoio", textura_barra, {-MARGEM_APOIO, -MARGEM_APOIO});
    apoio->scale = {(largura_slots + 2 * MARGEM_APOIO) / BARRA_LARGURA,
                    (_cristal_vazio->height() + 2 * MARGEM_APOIO) / BARRA_ALTURA};
    apoio->self_modulate = COR_APOIO;
    x = 0;
    for (int i = 0; i < SLOTS_DE_CRISTAL; ++i) {
        _cristais[i] = icone(cristais, "Cristal" + std::to_string(i), _cristal_vazio, {x, 0});
        x += _cristal_vazio->width() + ESPACO;
    }

    // The signal's number is ignored, as the refresh reads Jogo again. Without a Jogo at this
    // point nothing is connected, and the refresh in _process still covers it.
    if (Jogo* jogo = Jogo::instancia()) jogo->gotas_mudaram.connect(this, [this](int) { _atualizar_contagens(); });
    // Filled in here too, so the first picture does not depend on a _process having run.
    _atualizar_contagens();
    _atualizar_barra();
}

void Hud::_process(double /*dt*/) {
    _atualizar_contagens();
    _atualizar_barra();
}

// Empty when outside a tree or when the current scene is not a ConstrutorFase.
std::string Hud::_fase() const {
    auto* fase = tree() ? dynamic_cast<ConstrutorFase*>(tree()->current_scene()) : nullptr;
    return fase ? fase->_nome_da_fase() : std::string();
}

// Without a Jogo the counts fall to zero and no slot is marked.
void Hud::_atualizar_contagens() {
    Jogo* jogo = Jogo::instancia();
    const int gotas = jogo ? jogo->gotas : 0;
    const int vidas = jogo ? jogo->vidas : 0;
    if (auto* r = _rotulo.get()) r->text = formatar_gotas(gotas);

    Jogo::Cristais registro{};
    bool tem_registro = false;
    if (jogo) {
        // Uses find, so asking about a level without a record does not create one.
        auto it = jogo->cristais.find(_fase());
        if (it != jogo->cristais.end()) {
            registro = it->second;
            tem_registro = true;
        }
    }
    for (int i = 0; i < SLOTS_DE_CRISTAL; ++i) {
        // Slots beyond the record's size count as not taken.
        _pego[i] = tem_registro && i < int(registro.size()) && registro[i];
        if (auto* s = _cristais[i].get()) s->texture = _pego[i] ? _cristal : _cristal_vazio;
    }
    for (int i = 0; i < SLOTS_DE_VIDA; ++i) {
        // With 3 lives, hearts 0 to 2 are full; more than 5 lives still show five.
        _cheio[i] = i < vidas;
        if (auto* s = _coracoes[i].get()) s->texture = _cheio[i] ? _coracao_cheio : _coracao_vazio;
    }
}

void Hud::_atualizar_barra() {
    // Reset first, so a missing player, or one about to be deleted, leaves an empty grey bar
    // instead of the last values.
    _largura = 0.0;
    _cor = COR_SEM_AGUA;
    auto* vezo = tree() ? dynamic_cast<Vezo*>(tree()->first_node_in_group("vezo")) : nullptr;
    if (vezo && !vezo->is_queued_for_deletion()) {
        // The clamp keeps the fill inside the bar: half a tank gives 20 px, and an overfull one
        // stays at 40.
        const double cheio = std::clamp(vezo->tanque / Vezo::TANQUE_MAX, 0.0, 1.0);
        _largura = BARRA_LARGURA * cheio;
        _cor = cor_da_agua(static_cast<int>(vezo->agua));
    }
    if (auto* p = _preenchimento.get()) {
        p->region_rect = {{0, 0}, {_largura, BARRA_ALTURA}};
        p->visible = _largura > 0.0;
        p->self_modulate = _cor;
    }
}

// Reads the label itself rather than a stored copy; without a label the text is empty.
std::string Hud::texto_gotas() const {
    auto* r = _rotulo.get();
    return r ? r->text : std::string();
}
// The range test comes before the array access, so an index outside the slots answers false.
bool Hud::coracao_cheio(int i) const { return i >= 0 && i < SLOTS_DE_VIDA && _cheio[i]; }
bool Hud::cristal_pego(int i) const { return i >= 0 && i < SLOTS_DE_CRISTAL && _pego[i]; }
// The width in pixels, 0 to 40, as of the last refresh.
double Hud::largura_da_barra() const { return _largura; }
motor::Color Hud::cor_da_barra() const { return _cor; }
