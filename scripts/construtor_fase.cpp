/*
 * Turns a level's text map into a scene: each character of the grid is looked up in a table of
 * creator methods, which write terrain tiles or add nodes such as enemies, fountains, triggers and
 * the player. Start-up prepares backdrop, tile layer and signal connections, then builds the grid,
 * and the signal sent at its end attaches the camera and the death and boss handlers. After that
 * the same object runs the level: falls, checkpoints, the exit, restarts and the change to the
 * next scene. The creators share the tile layer under construction and a crystal counter, so they
 * depend on the building loop having set both. The flags for a dead player and a finished level
 * decide which later events still count.
 */
#include "scripts/construtor_fase.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/parallax_layer.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "motor/ui/color_rect.hpp"
#include "motor/ui/gui.hpp"
#include "motor/ui/label.hpp"
#include "scripts/arte.hpp"
#include "scripts/chefes/barao_crisolito.hpp"
#include "scripts/chefes/chefe_vapreirao.hpp"
#include "scripts/chefes/locomotiva_treze.hpp"
#include "scripts/chefes/croupier.hpp"
#include "scripts/chefes/dinamo.hpp"
#include "scripts/chefes/jau_do_fundo.hpp"
#include "scripts/chefes/rei_dos_urubus.hpp"
#include "scripts/companheiros/antonia.hpp"
#include "scripts/companheiros/pipoca.hpp"
#include "scripts/inimigos/capanga.hpp"
#include "scripts/inimigos/queijeiro.hpp"
#include "scripts/inimigos/sacole.hpp"
#include "scripts/inimigos/vagonete.hpp"
#include "scripts/itens/alavanca.hpp"
#include "scripts/itens/corrente_agua.hpp"
#include "scripts/itens/engradado.hpp"
#include "scripts/itens/escuro_zona.hpp"
#include "scripts/itens/fonte.hpp"
#include "scripts/itens/magma_subindo.hpp"
#include "scripts/itens/outdoor.hpp"
#include "scripts/itens/pedra_balao.hpp"
#include "scripts/itens/pilha_lanterna.hpp"
#include "scripts/itens/piso_cedendo.hpp"
#include "scripts/itens/placa_dupla.hpp"
#include "scripts/itens/plataforma_flutuante.hpp"
#include "scripts/itens/plataforma_luz.hpp"
#include "scripts/itens/ponte_oculta.hpp"
#include "scripts/itens/portao.hpp"
#include "scripts/itens/rocha_quebravel.hpp"
#include "scripts/itens/trampolim.hpp"
#include "scripts/itens/vagao.hpp"
#include "scripts/itens/valvula.hpp"
#include "scripts/itens/vendedor.hpp"
#include "scripts/jogo.hpp"
#include "scripts/npc.hpp"
#include "scripts/vezo.hpp"

namespace {

// Glyphs that stop the downward search in _no_chao. The one-way platform '-' is included, so a
// fountain placed above one rests on it instead of dropping through to the ground below.
bool e_terreno(char c) { return c == '#' || c == 'X' || c == '=' || c == '-'; }
// What closes a grass tile's side (the one-way platform leaves it open).
bool fecha_grama(char c) { return c == '#' || c == '=' || c == 'X'; }

}  // namespace

// Defined here, where the piece headers are included, so that members which hold pieces are
// created and destroyed with their types complete.
ConstrutorFase::ConstrutorFase() = default;
ConstrutorFase::~ConstrutorFase() = default;

// --- The grid ------------------------------------------------------------------

ConstrutorFase::Linhas ConstrutorFase::_ler_mapa(const std::string& texto) {
    // Blanks and line breaks around the whole text are cut, so a map may be written as an indented
    // literal. The cut also removes spaces at the start of the first row, which would shift that
    // row left; empty cells there need a visible character such as '.'.
    size_t ini = 0, fim = texto.size();
    while (ini < fim && static_cast<unsigned char>(texto[ini]) <= 32) ++ini;
    while (fim > ini && static_cast<unsigned char>(texto[fim - 1]) <= 32) --fim;
    Linhas linhas;
    size_t p = ini;
    // Rows are split at each line break inside the trimmed range. "\n..N\n###\n" gives "..N" and
    // "###". An empty text still gives one empty row, so the result has at least one element.
    while (true) {
        size_t nl = texto.find('\n', p);
        // A line break at or past the trimmed end belongs to the removed tail, so it must not
        // start another row.
        if (nl == std::string::npos || nl >= fim) {
            linhas.push_back(texto.substr(p, fim - p));
            break;
        }
        linhas.push_back(texto.substr(p, nl - p));
        p = nl + 1;
    }
    return linhas;
}

// Rows may differ in length, so the widest one sets the level's width; for rows of 3, 5 and 4
// characters the result is 5.
int ConstrutorFase::_largura(const Linhas& linhas) {
    size_t l = 0;
    for (const auto& linha : linhas) l = std::max(l, linha.size());
    return static_cast<int>(l);
}

// Works in pixels with y growing downwards. Cell (2, 3) gives (2 * TILE + 8, 3 * TILE + 8).
motor::Vec2 ConstrutorFase::centro_da_celula(int x, int y) { return {double(TILE * x + 8), double(TILE * y + 8)}; }

// Half a cell below the centre, for pieces whose origin is at their feet: with the 8 pixels
// already in the centre, the point lies 16 pixels under the cell's top.
motor::Vec2 ConstrutorFase::base_da_celula(int x, int y) { return centro_da_celula(x, y) + motor::Vec2{0.0, 8.0}; }

// Reading outside the grid is allowed and gives '\0', also past the end of a short row. As '\0' is
// neither terrain nor a closing glyph, callers can look at neighbours without checking limits, and
// the edge of the map counts as open.
char ConstrutorFase::_glifo(const Linhas& linhas, int x, int y) {
    if (x < 0 || y < 0 || y >= static_cast<int>(linhas.size())) return '\0';
    const std::string& linha = linhas[static_cast<size_t>(y)];
    return x < static_cast<int>(linha.size()) ? linha[static_cast<size_t>(x)] : '\0';
}

// Walks down from the cell until the row below holds terrain, and returns the centre of the last
// free cell. From row 4 with terrain in row 7 it stops at row 6. The starting cell itself is not
// tested, since it holds the piece's own glyph.
motor::Vec2 ConstrutorFase::_no_chao(const Linhas& linhas, int x, int y) {
    int b = y;
    const int n = static_cast<int>(linhas.size());
    // The walk also ends at the last row, or where the next row is too short to reach this column.
    // Over a pit the piece therefore rests in the lowest cell reached instead of the loop reading
    // past the grid.
    while (b + 1 < n && static_cast<int>(linhas[static_cast<size_t>(b + 1)].size()) > x &&
           !e_terreno(linhas[static_cast<size_t>(b + 1)][static_cast<size_t>(x)]))
        ++b;
    return centro_da_celula(x, b);
}

// The bottom edge of the cell found by _no_chao, for pictures that must touch the floor even when
// their glyph is drawn higher up.
motor::Vec2 ConstrutorFase::linha_do_chao(const Linhas& linhas, int x, int y) {
    return _no_chao(linhas, x, y) + motor::Vec2{0.0, 8.0};
}

// Decides both how many tiles the set holds and whether border tiles may be chosen. The two uses
// must agree, or a cell could name a tile that _criar_tileset did not add.
bool ConstrutorFase::tem_bordas(const std::string& nome) {
    return std::find(BORDAS_DE_GRAMA.begin(), BORDAS_DE_GRAMA.end(), nome) != BORDAS_DE_GRAMA.end();
}

int ConstrutorFase::_tile_de_chao(const Linhas& linhas, int x, int y) const {
    // Only another '#' directly above buries the tile. Under '=' or 'X' it still gets grass, and
    // so does a '#' in row 0, where the glyph above reads as '\0'.
    if (_glifo(linhas, x, y - 1) == '#') return TERRA;
    return _tile_de_grama(linhas, x, y);
}

int ConstrutorFase::_tile_de_grama(const Linhas& linhas, int x, int y) const {
    if (!tem_bordas(tileset)) return GRAMA;
    const int ultima = static_cast<int>(linhas[static_cast<size_t>(y)].size()) - 1;
    // A side is open at the edge of the row or beside a glyph that does not close grass. In
    // "..##.." the '#' at x = 2 is open on the left only and takes the left border, while x = 3
    // takes the right one.
    const bool esq_aberta = x == 0 || !fecha_grama(_glifo(linhas, x - 1, y));
    const bool dir_aberta = x == ultima || !fecha_grama(_glifo(linhas, x + 1, y));
    if (esq_aberta && !dir_aberta) return GRAMA_BORDA_ESQ;
    if (dir_aberta && !esq_aberta) return GRAMA_BORDA_DIR;
    // Reached with both sides closed, and also with both open: a column one tile wide uses plain
    // grass, because each border tile finishes a single side.
    return GRAMA;
}

std::shared_ptr<motor::TileSet> ConstrutorFase::_criar_tileset() const {
    auto ts = std::make_shared<motor::TileSet>();
    ts->tile_size = TILE;
    ts->atlas_path = "arte/tilesets/" + tileset + ".png";
    const int n = tem_bordas(tileset) ? TILES_COM_BORDAS : TILES_SIMPLES;
    // Tiles are added in index order, and set_cell later refers to them by that same index. The
    // tile constants and the atlas order must stay in step with this loop.
    for (int i = 0; i < n; ++i) {
        motor::TileShape forma;
        // The platform collides from one side only and with a strip instead of the whole cell; the
        // other tiles are full blocks.
        if (i == PLATAFORMA) {
            forma.kind = motor::TileShape::Kind::OneWay;
            forma.rect = motor::Rect2{{0.0, PLATAFORMA_TOPO}, {double(TILE), PLATAFORMA_ALTURA}};
        } else {
            forma.kind = motor::TileShape::Kind::Full;
            forma.rect = motor::Rect2{{0.0, 0.0}, {double(TILE), double(TILE)}};
        }
        ts->add_tile(forma);
    }
    return ts;
}

// --- Background ------------------------------------------------------------------

const ConstrutorFase::Camada* ConstrutorFase::camada(std::string_view nome) {
    for (const Camada& c : CAMADAS)
        if (c.nome == nome) return &c;
    // An unknown name is not an error here; _criar_fundo reports it and leaves the layer out. A
    // found layer is returned as a pointer into the table, so the caller must not delete it.
    return nullptr;
}

// Lists layers from back to front: those that belong behind the ridge, the ridge itself, then the
// rest. Each group keeps its order from `parallax`. If that holds a, b, c and only b goes behind,
// the result is b, serra, a, c.
std::vector<std::string> ConstrutorFase::_ordem_do_fundo() const {
    auto atras = [](const std::string& n) {
        return std::find(ATRAS_DA_SERRA.begin(), ATRAS_DA_SERRA.end(), n) != ATRAS_DA_SERRA.end();
    };
    std::vector<std::string> ordem;
    for (const auto& n : parallax)
        if (atras(n)) ordem.push_back(n);
    ordem.push_back(serra);
    for (const auto& n : parallax)
        if (!atras(n)) ordem.push_back(n);
    return ordem;
}

// --- Level id ----------------------------------------------------------------------

std::string ConstrutorFase::_nome_da_fase() const {
    if (!desafio_id.empty()) {
        // The whole number after the challenge id's first character: "E01" -> 1.
        const std::string resto = desafio_id.substr(1);
        // The conversion drops leading zeros, and text that does not start with a number gives 0.
        return "Selo " + std::to_string(std::atoi(resto.c_str()));
    }
    // Takes the id from the scene path in steps: "cenas/fases/fase_1_2" becomes "fase_1_2", then
    // "1_2", then "1-2". The folder is removed before the extension, so a dot in a folder name
    // cannot cut the path short.
    std::string nome = scene_file_path;
    const size_t barra = nome.find_last_of('/');
    if (barra != std::string::npos) nome = nome.substr(barra + 1);
    const size_t ponto = nome.find_last_of('.');
    if (ponto != std::string::npos) nome = nome.substr(0, ponto);
    if (nome.rfind("fase_", 0) == 0) nome = nome.substr(5);
    std::replace(nome.begin(), nome.end(), '_', '-');
    return nome;
}

// Reverse of the path handling in _nome_da_fase: "1-2" gives "cenas/fases/fase_1_2". Ids use '-'
// and scene files use '_', so both conversions must change together.
std::string ConstrutorFase::caminho_da_fase(const std::string& id) {
    std::string s = id;
    std::replace(s.begin(), s.end(), '-', '_');
    return "cenas/fases/fase_" + s;
}

// A challenge returns to the world map, and so does a level for which Jogo names no successor;
// otherwise the next level loads directly.
std::string ConstrutorFase::_proxima_cena() const {
    if (desafio_id.empty()) {
        const std::string proxima = Jogo::proxima_fase(_nome_da_fase());
        if (!proxima.empty()) return caminho_da_fase(proxima);
    }
    return "cenas/mapa_mundo";
}

// --- Building ------------------------------------------------------------------------

// The legend: what each glyph builds. A glyph with no entry builds nothing,
// like '.' and every character the game does not use. The pieces of the
// later chapters join here, one line per glyph.
const std::array<ConstrutorFase::Criador, 128>& ConstrutorFase::_legenda() {
    // Built on the first call and shared by later ones. The empty braces set each entry to a null
    // member pointer, which is what lets _construir skip glyphs with no creator.
    static const std::array<Criador, 128> tabela = [] {
        std::array<Criador, 128> t{};
        // Terrain: tiles of the layer `chao`.
        t['#'] = &ConstrutorFase::_criar_chao;
        t['='] = &ConstrutorFase::_criar_degrau;
        t['X'] = &ConstrutorFase::_criar_macico;
        t['-'] = &ConstrutorFase::_criar_plataforma;
        // The level run: player start, exit, checkpoint.
        t['N'] = &ConstrutorFase::_criar_vezo;
        t['S'] = &ConstrutorFase::_criar_saida;
        t['K'] = &ConstrutorFase::_criar_checkpoint;
        // Prefabricated pieces of the level scene.
        t['o'] = &ConstrutorFase::_criar_gota;
        t['C'] = &ConstrutorFase::_criar_cristal;
        t['P'] = &ConstrutorFase::_criar_pombo;
        t['f'] = &ConstrutorFase::_criar_fonte;
        t['F'] = &ConstrutorFase::_criar_fonte_valvulas;
        t['c'] = &ConstrutorFase::_criar_fonte_gasosa;
        t['w'] = &ConstrutorFase::_criar_fonte_ferro;
        // Level objects.
        t['L'] = &ConstrutorFase::_criar_vendedor;
        t['Z'] = &ConstrutorFase::_criar_valvula;
        t['h'] = &ConstrutorFase::_criar_ponte_oculta;
        t['V'] = &ConstrutorFase::_criar_alavanca;
        t['v'] = &ConstrutorFase::_criar_alavanca_balanca;
        t['G'] = &ConstrutorFase::_criar_portao;
        t['g'] = &ConstrutorFase::_criar_portao_duplo;
        t['x'] = &ConstrutorFase::_criar_placa_dupla;
        // Walking enemies.
        t['H'] = &ConstrutorFase::_criar_capanga;
        t['Q'] = &ConstrutorFase::_criar_queijeiro;
        t['W'] = &ConstrutorFase::_criar_sacole;
        t['D'] = &ConstrutorFase::_criar_rocha_quebravel;
        t['z'] = &ConstrutorFase::_criar_parede_ferro;
        t['e'] = &ConstrutorFase::_criar_escuro;
        t['i'] = &ConstrutorFase::_criar_pilha;
        // These five share one creator, which reads the glyph again to find out which character to
        // make. A new letter needs an entry here and one in Npc::personagem.
        for (char c : {'a', 'd', 'j', 's', 'b'}) t[static_cast<unsigned char>(c)] = &ConstrutorFase::_criar_personagem;
        t['u'] = &ConstrutorFase::_criar_outdoor;
        // Platforms, push zones, crates, balloon stones and trampolines.
        t['R'] = &ConstrutorFase::_criar_plataforma_luz;
        t['r'] = &ConstrutorFase::_criar_plataforma_luz_defasada;
        t['B'] = &ConstrutorFase::_criar_plataforma_flutuante;
        t['l'] = &ConstrutorFase::_criar_lotus;
        t['t'] = &ConstrutorFase::_criar_teleferico;
        t['k'] = &ConstrutorFase::_criar_piso_cedendo;
        t['A'] = &ConstrutorFase::_criar_corrente_agua;
        t['p'] = &ConstrutorFase::_criar_vento_petalas;
        t['q'] = &ConstrutorFase::_criar_duto_ar;
        t['E'] = &ConstrutorFase::_criar_engradado;
        t['n'] = &ConstrutorFase::_criar_pedra_balao;
        t['J'] = &ConstrutorFase::_criar_trampolim;
        // Mine cart, rising magma, loose wagon.
        t['T'] = &ConstrutorFase::_criar_vagonete;
        t['m'] = &ConstrutorFase::_criar_magma;
        t['y'] = &ConstrutorFase::_criar_vagao;
        t['Y'] = &ConstrutorFase::_criar_chefe_vapreirao;
        t['7'] = &ConstrutorFase::_criar_locomotiva_treze;
        t['8'] = &ConstrutorFase::_criar_barao_crisolito;
        t['O'] = &ConstrutorFase::_criar_croupier;
        t['U'] = &ConstrutorFase::_criar_jau_do_fundo;
        t['4'] = &ConstrutorFase::_criar_dinamo;
        t['6'] = &ConstrutorFase::_criar_rei_dos_urubus;
        // Companions.
        t['M'] = &ConstrutorFase::_criar_gatilho_pipoca;
        t['I'] = &ConstrutorFase::_criar_antonia;
        return t;
    }();
    return tabela;
}

void ConstrutorFase::_construir() {
    const Linhas linhas = _ler_mapa(mapa);
    // Set before any piece exists, because the camera's lower limit and the fall check are both
    // taken from it.
    altura_mapa_px = static_cast<double>(linhas.size()) * TILE;
    motor::TileLayer* camada = chao.get();
    // _ready normally supplies the layer already placed above the backdrop. When the grid is built
    // without it, a layer is made here, so the terrain creators have one to write to in either
    // case.
    if (!camada) {
        auto nova = std::make_unique<motor::TileLayer>();
        nova->set_name("chao");
        nova->tile_set = _criar_tileset();
        camada = add_child(std::move(nova));
        chao = motor::Handle<motor::TileLayer>(camada);
    }
    // Valid only while the grid is being read. The terrain creators use it without a null check,
    // so they must not be called outside this loop.
    _chao_novo = camada;
    camada->reserve(_largura(linhas), static_cast<int>(linhas.size()));
    // Restarting the count gives the crystals the same numbers on each build of the same map.
    _cristais_vistos = 0;
    const auto& legenda = _legenda();
    // Cells are read left to right, then top to bottom. That order sets the order of child nodes
    // and the crystal numbers.
    for (int y = 0; y < static_cast<int>(linhas.size()); ++y) {
        const std::string& linha = linhas[static_cast<size_t>(y)];
        for (int x = 0; x < static_cast<int>(linha.size()); ++x) {
            // Plain char may be signed, so a byte above 127, as in accented text, could become a
            // negative index. Converted to unsigned it fails the size test instead and builds
            // nothing.
            const auto c = static_cast<unsigned char>(linha[static_cast<size_t>(x)]);
            if (c < legenda.size() && legenda[c]) (this->*legenda[c])(linhas, x, y);
        }
    }
    _chao_novo = nullptr;
    // Must come after the loop, because the handler needs the player's handle filled and the
    // bosses already in the tree. It carries the width in pixels, not in cells.
    fase_pronta.emit(_largura(linhas) * TILE);
}

// The tree takes ownership; the returned pointer is only for further setup. A factory that returns
// null adds nothing.
motor::Node* ConstrutorFase::_adicionar(std::unique_ptr<motor::Node> peca) {
    if (!peca) return nullptr;
    return add_child(std::move(peca));
}

// Runs the factory, places the piece, applies the adjustment and only then adds it to the tree, so
// the node enters already configured. A missing factory or an empty result is skipped in silence,
// which makes such pieces optional.
motor::Node* ConstrutorFase::_por(const Cena& cena, motor::Vec2 pos, const std::function<void(motor::Node&)>& ajuste) {
    if (!cena) return nullptr;
    std::unique_ptr<motor::Node> peca = cena();
    if (!peca) return nullptr;
    // A piece with no 2D position is still added, just without being placed.
    if (auto* n2d = dynamic_cast<motor::Node2D*>(peca.get())) n2d->position = pos;
    if (ajuste) ajuste(*peca);
    return _adicionar(std::move(peca));
}

// Used for the fountains, which rest on the floor below their glyph. Unlike _por, it logs the
// glyph and its cell when the level scene did not supply the factory, so the gap in the map can be
// found.
motor::Node* ConstrutorFase::_por_no_chao(const Cena& cena, const Linhas& linhas, int x, int y,
                                          const std::function<void(motor::Node&)>& ajuste) {
    if (!cena) {
        motor::log_error("ConstrutorFase: glyph '" + std::string(1, _glifo(linhas, x, y)) + "' at (" +
                         std::to_string(x) + ", " + std::to_string(y) + ") needs a piece the level scene did not set");
        return nullptr;
    }
    return _por(cena, _no_chao(linhas, x, y), ajuste);
}

void ConstrutorFase::_criar_chao(const Linhas& linhas, int x, int y) {
    _chao_novo->set_cell(x, y, _tile_de_chao(linhas, x, y));
}
void ConstrutorFase::_criar_degrau(const Linhas&, int x, int y) { _chao_novo->set_cell(x, y, DEGRAU); }
void ConstrutorFase::_criar_macico(const Linhas&, int x, int y) { _chao_novo->set_cell(x, y, MACICO); }
void ConstrutorFase::_criar_plataforma(const Linhas&, int x, int y) { _chao_novo->set_cell(x, y, PLATAFORMA); }

void ConstrutorFase::_criar_gota(const Linhas&, int x, int y) { _por(gota_cena, centro_da_celula(x, y)); }

void ConstrutorFase::_criar_cristal(const Linhas&, int x, int y) {
    // Counted before the factory is checked, so the number depends on the map alone. The crystal
    // receives the level id and this number: the first 'C' in reading order is 0, the next is 1.
    // Adding a 'C' earlier in the map renumbers those after it.
    const int indice = _cristais_vistos++;
    if (!cristal_cena) return;
    const std::string fase = _nome_da_fase();
    // The captures are references to locals, which is fine because _por calls the factory before
    // it returns.
    _por([&] { return cristal_cena(fase, indice); }, centro_da_celula(x, y));
}

void ConstrutorFase::_criar_pombo(const Linhas&, int x, int y) { _por(pombo_cena, centro_da_celula(x, y)); }

void ConstrutorFase::_criar_vendedor(const Linhas&, int x, int y) {
    _adicionar(Vendedor::criar(centro_da_celula(x, y)));
}

void ConstrutorFase::_criar_capanga(const Linhas&, int x, int y) { _adicionar(Capanga::criar(centro_da_celula(x, y))); }
void ConstrutorFase::_criar_queijeiro(const Linhas&, int x, int y) {
    _adicionar(Queijeiro::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_sacole(const Linhas&, int x, int y) { _adicionar(Sacole::criar(centro_da_celula(x, y))); }

void ConstrutorFase::_criar_rocha_quebravel(const Linhas&, int x, int y) {
    _por([] { return RochaQuebravel::criar_rocha(); }, centro_da_celula(x, y));
}

// Lifted from the cell's centre by a fixed offset; y grows downwards, so subtracting moves the
// wall up.
void ConstrutorFase::_criar_parede_ferro(const Linhas&, int x, int y) {
    _por([] { return RochaQuebravel::criar_parede_ferro(); },
         centro_da_celula(x, y) - motor::Vec2{0.0, RochaQuebravel::ELEVACAO_PAREDE});
}

void ConstrutorFase::_criar_escuro(const Linhas&, int x, int y) { _adicionar(EscuroZona::criar(centro_da_celula(x, y))); }

void ConstrutorFase::_criar_pilha(const Linhas&, int x, int y) { _adicionar(PilhaLanterna::criar(centro_da_celula(x, y))); }

std::unique_ptr<Npc> ConstrutorFase::_criar_npc(const std::string& nome, const std::string& arquivo,
                                                const std::vector<std::string>& falas) {
    return Npc::criar(nome, arquivo, falas);
}

void ConstrutorFase::_criar_personagem(const Linhas& linhas, int x, int y) {
    const Npc::Personagem* p = Npc::personagem(_glifo(linhas, x, y));
    // The glyph is the key to the character table, and one it does not know builds nothing.
    // Characters stand on the bottom edge of their cell, not at its centre.
    if (p) _por([p] { return _criar_npc(p->nome, p->arquivo, p->falas); }, base_da_celula(x, y));
}

void ConstrutorFase::_criar_outdoor(const Linhas&, int x, int y) { _adicionar(Outdoor::criar(base_da_celula(x, y))); }

void ConstrutorFase::_criar_vagonete(const Linhas&, int x, int y) {
    _adicionar(Vagonete::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_magma(const Linhas&, int x, int y) { _por(MagmaSubindo::criar, centro_da_celula(x, y)); }
void ConstrutorFase::_criar_vagao(const Linhas&, int x, int y) {
    _por([] { return Vagao::criar(); }, centro_da_celula(x, y));
}

void ConstrutorFase::_criar_chefe_vapreirao(const Linhas&, int x, int y) {
    _adicionar(ChefeVapreirao::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_locomotiva_treze(const Linhas&, int x, int y) {
    _adicionar(LocomotivaTreze::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_barao_crisolito(const Linhas&, int x, int y) {
    _adicionar(BaraoCrisolito::criar(centro_da_celula(x, y)));
}

void ConstrutorFase::_criar_croupier(const Linhas&, int x, int y) { _adicionar(Croupier::criar(centro_da_celula(x, y))); }

void ConstrutorFase::_criar_jau_do_fundo(const Linhas&, int x, int y) {
    _adicionar(JauDoFundo::criar(centro_da_celula(x, y)));
}

void ConstrutorFase::_criar_dinamo(const Linhas&, int x, int y) { _adicionar(Dinamo::criar(centro_da_celula(x, y))); }

void ConstrutorFase::_criar_rei_dos_urubus(const Linhas&, int x, int y) {
    _adicionar(ReiDosUrubus::criar(centro_da_celula(x, y)));
}

void ConstrutorFase::_criar_fonte(const Linhas& linhas, int x, int y) { _por_no_chao(fonte_cena, linhas, x, y); }

// The three variants below reuse the level's ordinary fountain and change it through
// Fonte::ajustar before it enters the tree, so a level scene supplies a single fountain factory
// for all four glyphs.
void ConstrutorFase::_criar_fonte_valvulas(const Linhas& linhas, int x, int y) {
    _por_no_chao(fonte_cena, linhas, x, y, [](motor::Node& n) { Fonte::ajustar(n, Fonte::SULFUROSA, 3); });
}

void ConstrutorFase::_criar_fonte_gasosa(const Linhas& linhas, int x, int y) {
    _por_no_chao(fonte_cena, linhas, x, y, [](motor::Node& n) { Fonte::ajustar(n, Fonte::GASOSA, 0); });
}

void ConstrutorFase::_criar_fonte_ferro(const Linhas& linhas, int x, int y) {
    _por_no_chao(fonte_cena, linhas, x, y, [](motor::Node& n) { Fonte::ajustar(n, Fonte::FERRUGINOSA, 0); });
}

void ConstrutorFase::_criar_valvula(const Linhas&, int x, int y) { _adicionar(Valvula::criar(centro_da_celula(x, y))); }

void ConstrutorFase::_criar_ponte_oculta(const Linhas&, int x, int y) {
    _adicionar(PonteOculta::criar(centro_da_celula(x, y)));
}

// Both lever glyphs make the same class; only the flag passed to criar tells them apart.
void ConstrutorFase::_criar_alavanca(const Linhas&, int x, int y) {
    _adicionar(Alavanca::criar(centro_da_celula(x, y), false));
}

void ConstrutorFase::_criar_alavanca_balanca(const Linhas&, int x, int y) {
    _adicionar(Alavanca::criar(centro_da_celula(x, y), true));
}

void ConstrutorFase::_criar_portao(const Linhas&, int x, int y) { _adicionar(Portao::criar(centro_da_celula(x, y))); }

// Placed from the bottom edge of the cell, while the single gate above is placed from the centre.
void ConstrutorFase::_criar_portao_duplo(const Linhas&, int x, int y) {
    _adicionar(Portao::criar_duplo(base_da_celula(x, y)));
}

void ConstrutorFase::_criar_placa_dupla(const Linhas&, int x, int y) {
    _adicionar(PlacaDupla::criar(centro_da_celula(x, y)));
}

// Platforms.
void ConstrutorFase::_criar_plataforma_luz(const Linhas&, int x, int y) {
    _adicionar(PlataformaLuz::criar(centro_da_celula(x, y), false));
}
void ConstrutorFase::_criar_plataforma_luz_defasada(const Linhas&, int x, int y) {
    _adicionar(PlataformaLuz::criar(centro_da_celula(x, y), true));
}
void ConstrutorFase::_criar_plataforma_flutuante(const Linhas&, int x, int y) {
    _adicionar(PlataformaFlutuante::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_lotus(const Linhas&, int x, int y) {
    _adicionar(PlataformaFlutuante::criar(centro_da_celula(x, y), PlataformaFlutuante::LOTUS));
}
void ConstrutorFase::_criar_teleferico(const Linhas&, int x, int y) {
    _adicionar(PlataformaFlutuante::criar_teleferico(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_piso_cedendo(const Linhas&, int x, int y) {
    _adicionar(PisoCedendo::criar(centro_da_celula(x, y)));
}

// Push zones, crates, balloon stones and trampolines.
void ConstrutorFase::_criar_corrente_agua(const Linhas&, int x, int y) {
    _adicionar(CorrenteAgua::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_vento_petalas(const Linhas&, int x, int y) {
    _adicionar(CorrenteAgua::criar_vento_petalas(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_duto_ar(const Linhas&, int x, int y) {
    _adicionar(CorrenteAgua::criar(centro_da_celula(x, y), CorrenteAgua::CIMA, CorrenteAgua::DUTO_AR));
}
void ConstrutorFase::_criar_engradado(const Linhas&, int x, int y) {
    _adicionar(Engradado::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_pedra_balao(const Linhas&, int x, int y) {
    _adicionar(PedraBalao::criar(centro_da_celula(x, y)));
}
void ConstrutorFase::_criar_trampolim(const Linhas&, int x, int y) {
    _adicionar(Trampolim::criar(centro_da_celula(x, y)));
}

// Companions.
void ConstrutorFase::_criar_gatilho_pipoca(const Linhas&, int x, int y) {
    _adicionar(Pipoca::criar_gatilho(_area_de_gatilho(centro_da_celula(x, y), Pipoca::ALTURA_GATILHO), _criar_pipoca));
}

std::unique_ptr<Pipoca> ConstrutorFase::_criar_pipoca() { return Pipoca::criar(); }

void ConstrutorFase::_criar_antonia(const Linhas&, int x, int y) { _adicionar(Antonia::criar(centro_da_celula(x, y))); }

// Shared by the exit, the checkpoint and the Pipoca trigger. The mask limits detection to the
// player's collision layer, and the area starts without a name, so callers that need one must set
// it.
std::unique_ptr<motor::Area> ConstrutorFase::_area_de_gatilho(motor::Vec2 pos, double altura) {
    auto area = motor::Area::rectangle("", {LARGURA_GATILHO, altura});
    area->position = pos;
    area->collision_mask = CAMADA_JOGADOR;
    return area;
}

std::unique_ptr<motor::Sprite> ConstrutorFase::_sprite_base(const std::string& caminho) {
    return Arte::sprite_base(caminho);
}

void ConstrutorFase::_criar_vezo(const Linhas&, int x, int y) {
    // If the level scene has no player factory, the handle stays empty and _ao_ficar_pronta
    // reports the missing start. With more than one 'N', each piece is added and the last in
    // reading order takes the handle.
    motor::Node* peca = _por(vezo_cena, base_da_celula(x, y));
    if (!peca) return;
    if (auto* v = dynamic_cast<Vezo*>(peca))
        vezo = motor::Handle<Vezo>(v);
    else
        motor::log_error("ConstrutorFase: the player piece is not a Vezo");
}

void ConstrutorFase::_criar_saida(const Linhas& linhas, int x, int y) {
    const motor::Vec2 centro = centro_da_celula(x, y);
    auto area = _area_de_gatilho(centro, ALTURA_SAIDA);
    area->set_name("Saida");
    auto placa = _sprite_base(PLACA_SAIDA);
    // The sign is a child of the area, so its position is relative to the glyph's centre. With 'S'
    // in row 4 and terrain in row 7, the floor line is 2 * TILE + 8 pixels below that centre.
    placa->position = linha_do_chao(linhas, x, y) - centro;
    area->add_child(std::move(placa));
    // Connected before the area enters the tree, so no contact can be missed.
    area->body_entered.connect(this, [this](motor::Node* corpo) { _on_saida(corpo); });
    _adicionar(std::move(area));
}

void ConstrutorFase::_criar_checkpoint(const Linhas& linhas, int x, int y) {
    const motor::Vec2 centro = centro_da_celula(x, y);
    auto area = _area_de_gatilho(centro, ALTURA_CHECKPOINT);
    area->set_name("Checkpoint");
    auto poste = _sprite_base(CHECKPOINT_APAGADO);
    poste->position = linha_do_chao(linhas, x, y) - centro;
    // The glyph still builds its area when checkpoints are off; the post is hidden and the handler
    // below ignores contact.
    if (sem_checkpoint) poste->hide();
    const Jogo* jogo = Jogo::instancia();
    // After a reload, the post whose position was stored is shown lit again. Exact comparison
    // works because the centre is computed from the same whole cell numbers each time; moving the
    // glyph in the map breaks the match.
    if (jogo && jogo->tem_checkpoint && jogo->checkpoint_pos == centro) Arte::trocar(poste.get(), CHECKPOINT_ACESO);
    // The handler keeps a handle instead of a raw pointer, since the tree owns the post from here
    // on.
    motor::Handle<motor::Sprite> h_poste(area->add_child(std::move(poste)));
    area->body_entered.connect(this, [this, h_poste, centro](motor::Node* corpo) {
        // A player who has died stores nothing in the wait before the reload.
        if (!dynamic_cast<Vezo*>(corpo) || sem_checkpoint || _vezo_morreu) return;
        Arte::trocar(h_poste.get(), CHECKPOINT_ACESO);
        if (Jogo* j = Jogo::instancia()) j->definir_checkpoint(centro);
    });
    _adicionar(std::move(area));
}

// --- Start-up -------------------------------------------------------------------------

int ConstrutorFase::_criar_fundo() {
    int n = 0;
    for (const std::string& nome : _ordem_do_fundo()) {
        const Camada* c = camada(nome);
        if (!c) {
            motor::log_error("ConstrutorFase: unknown background layer '" + nome + "'");
            // Skipping leaves `n` unchanged, so an unknown name makes no gap in the depth values
            // or child positions.
            continue;
        }
        auto layer = std::make_unique<motor::ParallaxLayer>("Parallax_" + nome);
        layer->motion_scale = {c->fator, 0.0};
        layer->repeat_size = {REPETICAO_FUNDO, 0.0};
        layer->repeat_times = VEZES_FUNDO;
        layer->z_index = PROFUNDIDADE_FUNDO + n;
        auto figura = std::make_unique<motor::Sprite>();
        figura->texture = motor::TextureCache::load("arte/parallax/" + nome + ".png");
        figura->centered = false;
        // The picture is placed by its top left corner, so its height is subtracted to put its
        // bottom edge on the base line. A base of 200 and a picture 120 high give y = 80.
        figura->position = {0.0, c->base_y - figura->texture->height()};
        layer->add_child(std::move(figura));
        // Below its bottom line the layer's foot continues to the bottom of
        // the view, so no bare sky shows in a pit or under a climb.
        if (c->base_y < ALTURA_VISTA) {
            auto pe = std::make_unique<motor::Sprite>("Pe");
            pe->texture = motor::TextureCache::load("arte/parallax/" + nome + "_pe.png");
            pe->centered = false;
            pe->position = {0.0, c->base_y};
            layer->add_child(std::move(pe));
        }
        motor::Node* feito = add_child(std::move(layer));
        // The backdrop comes first even when the level scene already holds
        // its interface layers.
        move_child(feito, static_cast<size_t>(n));
        ++n;
    }
    return n;
}

void ConstrutorFase::_ready() {
    // The end-of-level message is made of interface controls and may come
    // from an area's signal in the middle of a physics step; the interface
    // server must already exist then (making a server while the tree steps
    // its servers is unsafe).
    if (tree()) tree()->server<motor::Gui>();
    auto camada = std::make_unique<motor::TileLayer>();
    camada->set_name("chao");
    // The backdrop goes in before the ground layer is added, since its count is the index the
    // ground is then moved to.
    const int n_fundo = _criar_fundo();
    camada->tile_set = _criar_tileset();
    motor::TileLayer* c = add_child(std::move(camada));
    move_child(c, static_cast<size_t>(n_fundo));
    chao = motor::Handle<motor::TileLayer>(c);
    // Must be connected before _construir, which sends this signal as its last step; a later
    // connection would leave the level without camera, death handler and boss handlers.
    fase_pronta.connect(this, [this](int largura) { _ao_ficar_pronta(largura); });
    if (Jogo* jogo = Jogo::instancia()) {
        // This shared state is set before the grid is built. Clearing the checkpoint matters most:
        // _criar_checkpoint reads it to choose the lit picture, and _ao_ficar_pronta reads it to
        // place the player.
        jogo->espelhado = espelhada;
        jogo->vidas = Jogo::VIDAS_INICIAIS;
        if (sem_checkpoint) jogo->limpar_checkpoint();
    } else {
        motor::log_error("ConstrutorFase: no Jogo; the level runs without progress");
    }
    _construir();
}

void ConstrutorFase::_ao_ficar_pronta(int largura_px) {
    Vezo* v = vezo.get();
    // Without a player there is nothing to follow or to restart, so the camera and the death and
    // boss connections are left out.
    if (!v) {
        motor::log_error(SEM_INICIO);
        return;
    }
    const Jogo* jogo = Jogo::instancia();
    // Replaces the start position given by the 'N' glyph. It runs before the camera is attached,
    // so the camera is created with the player already at the checkpoint.
    if (jogo && jogo->tem_checkpoint && !sem_checkpoint) v->position = jogo->checkpoint_pos;
    auto camera = std::make_unique<motor::Camera>("Camera");
    camera->offset = {0.0, CAMERA_ALTURA};
    camera->position_smoothing_enabled = true;
    camera->position_smoothing_speed = CAMERA_SUAVIZACAO;
    // Left, right and bottom keep the view inside the map; no upper limit is set here, so the view
    // may rise above the first row.
    camera->limit_left = 0;
    camera->limit_right = largura_px;
    camera->limit_bottom = static_cast<int>(altura_mapa_px);
    // The camera is a child of the player and so follows her. It is made current only after it has
    // joined her node.
    v->add_child(std::move(camera))->make_current();
    v->morreu.connect(this, [this] { _reiniciar(); });
    // Finds the bosses by interface, so a new boss that implements Derrotavel needs no change
    // here. Only nodes in the tree at this moment are connected; a boss created later would have
    // to be connected separately.
    visit([this](motor::Node* n) {
        if (n == this) return;
        if (auto* chefe = dynamic_cast<Derrotavel*>(n))
            chefe->derrotado.connect(this, [this] { _chefe_derrotado(TEMPO_CHEFE); });
    });
}

// --- Playing ----------------------------------------------------------------------------

void ConstrutorFase::_physics_process(double) {
    Vezo* v = vezo.get();
    // y grows downwards, so this is true once she is more than the margin below the last row. It
    // can hold for several steps in a row, and _reiniciar ignores repeated deaths.
    if (v && v->global_position().y > altura_mapa_px + MARGEM_QUEDA) v->cair_no_vazio();
}

void ConstrutorFase::_unhandled_input(const motor::InputEvent& evento) {
    if (!evento.is_action_pressed("ui_cancel")) return;
    // Marked as handled before the scene changes, so the same key press is not passed on to other
    // nodes.
    if (tree()) tree()->set_input_as_handled();
    // Leaving through the menu key gives up the stored position, so the next level entered starts
    // from its own 'N'.
    if (Jogo* jogo = Jogo::instancia()) jogo->limpar_checkpoint();
    if (tree()) tree()->change_scene(MAPA_MUNDO);
}

void ConstrutorFase::_reiniciar() {
    if (_vezo_morreu) return;
    // Besides blocking a second restart, this flag stops the exit, the checkpoints and a boss
    // defeat from counting during the wait. It is not cleared here, because the reload builds a
    // new level object.
    _vezo_morreu = true;
    after(
        TEMPO_REINICIO, [this] { tree()->reload_current_scene(); }, true);
}

void ConstrutorFase::_on_saida(motor::Node* corpo) {
    auto* v = dynamic_cast<Vezo*>(corpo);
    // A player who has died does not finish the level in the wait before the reload.
    if (!v || _concluida || _vezo_morreu) return;
    _concluida = true;
    v->comemorar();
    Jogo* jogo = Jogo::instancia();
    if (jogo) {
        // The stored position belongs to this level's map, so it is dropped before another level
        // can read it.
        jogo->limpar_checkpoint();
        // A challenge earns a star under its own id, while an ordinary level is recorded under the
        // id taken from its scene path. Saving comes last, so it includes whichever mark was made.
        if (!desafio_id.empty())
            jogo->marcar_estrela(desafio_id);
        else
            jogo->marcar_fase_concluida(_nome_da_fase());
        jogo->salvar();
    }
    _fase_vencida("Fase " + _nome_da_fase() + " concluída!", TEMPO_SAIDA);
}

void ConstrutorFase::_chefe_derrotado(double atraso) {
    // A player who has died does not win the fight in the wait before the
    // reload (a boss's timer runs whatever happens to her): it starts again.
    if (_vezo_morreu) return;
    // Progress is saved at once, without waiting for the delayed scene change, so quitting during
    // the message does not lose the win.
    if (Jogo* jogo = Jogo::instancia()) {
        jogo->marcar_fase_concluida(_nome_da_fase());
        jogo->salvar();
    }
    _fase_vencida("Chefe vencido!", atraso);
}

// Common end for the exit and for bosses: the message appears at once and stays up during the
// delay, then the scene changes.
void ConstrutorFase::_fase_vencida(const std::string& texto, double atraso) {
    _mostrar_mensagem(texto);
    voltar_ao_menu(atraso);
}

void ConstrutorFase::voltar_ao_menu(double atraso) {
    // The destination is worked out when the timer fires, not when it is set. Despite the method's
    // name, that may be the next level as well as the world map.
    after(
        atraso, [this] { tree()->change_scene(_proxima_cena()); }, true);
}

void ConstrutorFase::_mostrar_mensagem(const std::string& texto) {
    // A separate canvas layer keeps the message fixed on the screen while the camera moves.
    // Nothing here removes it; it goes away with the level scene.
    auto camada = std::make_unique<motor::CanvasLayer>(CAMADA_MENSAGEM);
    camada->set_name("Mensagem");
    auto veu = std::make_unique<motor::ColorRect>(COR_VEU);
    veu->set_name("Veu");
    veu->set_anchors_full_rect();
    // The veil covers the whole screen, so it must let mouse events pass to whatever lies beneath
    // it.
    veu->mouse_filter = motor::Control::MouseFilter::Ignore;
    camada->add_child(std::move(veu));
    auto rotulo = std::make_unique<motor::Label>(texto);
    rotulo->set_name("Texto");
    rotulo->set_anchors_full_rect();
    rotulo->horizontal_alignment = motor::HorizontalAlignment::Center;
    rotulo->vertical_alignment = motor::VerticalAlignment::Center;
    rotulo->font_size = TAMANHO_MENSAGEM;
    rotulo->font_color = COR_MENSAGEM;
    // Added after the veil so that the text is drawn on top of it.
    camada->add_child(std::move(rotulo));
    add_child(std::move(camada));
    // Keeps the text of each message shown, in order, so it can be read without searching the
    // interface nodes.
    _mensagens.push_back(texto);
}
