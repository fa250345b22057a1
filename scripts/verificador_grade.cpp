/*
 * Checks a level's grid, given as text, against its sheet, and gathers failures and milder
 * warnings that name the rule and the cell. A Conferencia runs the text and size checks, then the
 * rules common to the grids, then those of the sheet's model (long or tall level, arena,
 * long-level template), and last the extras the sheet asks for. The size check must pass first,
 * because later rules index the rows by the sheet's size. Rules only read the grid and append to
 * shared lists. Distances are measured in pixels between the points where pieces are placed, the
 * rest in cells.
 */
#include "scripts/verificador_grade.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace {

// Design numbers of the paired pieces of the park level's kind.
constexpr int COLUNAS_FONTE_FERRO = 10;    // iron fountain to its iron wall
// Read in both directions: _fontes_gasosas looks this far to the right of a 'c' for a pit's first
// column, and _pontes_de_luz this far to the left of a pit for the 'c'.
constexpr int COLUNAS_FONTE_GASOSA = 8;    // gas fountain to its open pit
constexpr int LARGURA_FOSSO_ABERTO = 8;
constexpr int LARGURA_FOSSO = 4;           // the ordinary pit, also the widest open run of a bridged pit
constexpr int PRIMEIRO_FOSSO_MIN = 18;     // the first pit begins at this column or later
// Counts the columns after the pit: with 200 columns the last pit may end at column 166, since 199
// - 166 = 33.
constexpr int MARGEM_ULTIMO_FOSSO = 33;    // the last pit ends this many columns before the right edge
// The exit 'S' stands on the first column of this run: column 192 of 200.
constexpr int LARGURA_SAIDA = 8;           // the exit run
constexpr int COLUNAS_LIVRES_INICIO = 5;   // columns 0-4 are air over ground
constexpr double CHECKPOINT_MIN = 0.29;    // of the level's width
constexpr double CHECKPOINT_MAX = 0.50;

// The long-level template of worlds 3-8.
constexpr int LINHAS_LONGO = 16;
constexpr int COLUNAS_LONGO_MIN = 1830;
constexpr int COLUNAS_LONGO_MAX = 2400;
// Widths of 5 to 8 columns fall between the ordinary pit and this one, and _travessias reports
// them like those above the maximum.
constexpr int FOSSO_LARGO_MIN = 9;
constexpr int FOSSO_LARGO_MAX = 16;
constexpr int LARGURA_SALIENCIA = 6;
constexpr int PRIMEIRO_BLOCO_MIN = 33;
constexpr int PRIMEIRO_BLOCO_MAX = 39;
constexpr int PRIMEIRA_GOTA = 10;
constexpr int PRIMEIRO_OUTDOOR = 13;
constexpr int OUTDOOR_MIN = 140;
constexpr int OUTDOOR_USUAL_MAX = 145;
constexpr int OUTDOOR_MAX = 161;
// An exact distance and not a minimum: for an enemy at column 60 the last drop is at 52.
constexpr int ANTES_DO_INIMIGO = 8;        // a pause's last drop before its first enemy
constexpr int DEPOIS_DO_INIMIGO = 7;       // its next drop after its last enemy
constexpr double VAGAO_BALANCO = 32.0;     // the wagon's sway each way (px)
constexpr int SALIENCIA_CRISTAL_MIN = 688;
constexpr int SALIENCIA_CRISTAL_MAX = 723;
constexpr double MEDIA_FEICOES_MIN = 46.0;
constexpr double MEDIA_FEICOES_MAX = 58.0;
constexpr int LIVRE_MIN = 7;
constexpr int LIVRE_MAX = 109;
constexpr int MEDIANA_LIVRE_MIN = 34;
constexpr int MEDIANA_LIVRE_MAX = 45;

// What stops the search for the ground below a fountain, and what can carry a piece or a crystal.
const std::string TERRENO = "#X=-";
const std::string INIMIGOS = "WQHT";
const std::string FONTES = "Ffcw";
const std::string PLATAFORMAS_LUZ = "Rr";

// Pieces that find a partner by proximity: every `glifo` has at least `minimo`
// of `parceiros` within `raio` px, measured between the points where the
// builder places them.
struct Par {
    char glifo;
    const char* parceiros;
    double raio;
    int minimo;
    const char* regra;
};
// The demand need not be the same both ways: an 'F' needs three 'Z' in reach, while each 'Z' needs
// one 'F'. With several partner glyphs, as for 'h', the pieces of those kinds are counted
// together.
constexpr Par PARES[] = {
    {'G', "Vv", VerificadorGrade::ALCANCE_ALAVANCA, 1, "portao-alavanca"},
    {'F', "Z", VerificadorGrade::ALCANCE_VALVULA, 3, "fonte-valvulas"},
    {'Z', "F", VerificadorGrade::ALCANCE_VALVULA, 1, "valvula-fonte"},
    {'g', "x", VerificadorGrade::ALCANCE_PLACA, 1, "portao-duplo-placa"},
    {'x', "g", VerificadorGrade::ALCANCE_PLACA, 1, "placa-portao-duplo"},
    {'h', "Ffcw", VerificadorGrade::ALCANCE_PONTE, 1, "ponte-fonte"},
};

// In pixels, with y growing downwards like the rows.
struct Ponto {
    double x;
    double y;
};

double distancia(Ponto a, Ponto b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::string formatar(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The '\0' that _em gives off the grid is in none of the sets used here, so a cell outside never
// counts as terrain, fountain or platform.
bool contem(const std::string& s, char c) { return s.find(c) != std::string::npos; }

std::string aspas(char c) { return std::string("'") + c + "'"; }

// One check of one grid: the rows, the sheet and the failures found so far.
class Conferencia {
public:
    Conferencia(const VerificadorGrade::Ficha& ficha, const std::string& mapa)
        : _f(ficha), _mapa(mapa), _l(VerificadorGrade::linhas_da_grade(mapa)) {}

    // Filled by executar, so it is empty before that call. Warnings don't touch the list of
    // failures.
    const std::vector<VerificadorGrade::Falha>& avisos() const { return _avisos; }

    // The text check comes before the gate because it needs no rows. _contagens to _pipoca then
    // run for each model. The extras come last and in the sheet's order; an extra listed twice
    // would report twice.
    std::vector<VerificadorGrade::Falha> executar() {
        _texto();
        if (!_tamanho()) return _falhas;   // the other rules read cells by the sheet's size
        _contagens();
        _inicio_unico();
        _celulas_chave();
        _cristais();
        _blocos();
        _pares();
        _pipoca();
        switch (_f.modelo) {
            case VerificadorGrade::Modelo::NIVEL_LONGO:
            case VerificadorGrade::Modelo::NIVEL_ALTO:
                _nivel();
                break;
            case VerificadorGrade::Modelo::ARENA:
                _arena();
                break;
            case VerificadorGrade::Modelo::MOLDE_LONGO:
                _molde_longo();
                break;
        }
        for (auto extra : _f.extras) {
            switch (extra) {
                case VerificadorGrade::Extra::PAREDE_DE_FERRO: _paredes_de_ferro(); break;
                case VerificadorGrade::Extra::FONTE_GASOSA: _fontes_gasosas(); break;
                case VerificadorGrade::Extra::PONTES_DE_LUZ: _pontes_de_luz(); break;
                case VerificadorGrade::Extra::UMA_ALAVANCA: _uma_alavanca(); break;
            }
        }
        return _falhas;
    }

private:
    // The sheet and the text are held by reference and must outlive this object.
    const VerificadorGrade::Ficha& _f;
    const std::string& _mapa;
    std::vector<std::string> _l;
    std::vector<VerificadorGrade::Falha> _falhas;
    std::vector<VerificadorGrade::Falha> _avisos;

    void _aviso(const std::string& regra, int x, int y, const std::string& detalhe) {
        _avisos.push_back({_f.fase, regra, x, y, detalhe});
    }

    void _falha(const std::string& regra, int x, int y, const std::string& detalhe) {
        _falhas.push_back({_f.fase, regra, x, y, detalhe});
    }

    // The bounded read, '\0' outside. The rules rely on it for neighbours such as x - 1 or y + 3,
    // which may lie off the grid.
    char _em(int x, int y) const {
        if (y < 0 || y >= static_cast<int>(_l.size())) return '\0';
        if (x < 0 || x >= static_cast<int>(_l[y].size())) return '\0';
        return _l[y][x];
    }
    // Width and height come from the sheet, not from the text; only after _tamanho has passed are
    // they the same.
    int _w() const { return _f.colunas; }
    int _h() const { return _f.linhas; }
    int _chao() const { return _f.linha_chao; }

    // Top row first, then left to right. This order is the index of a crystal, and it decides
    // which 'N' counts as the first.
    std::vector<std::pair<int, int>> _todas(char g) const {
        std::vector<std::pair<int, int>> r;
        for (int y = 0; y < _h(); ++y)
            for (int x = 0; x < _w(); ++x)
                if (_l[y][x] == g) r.push_back({x, y});
        return r;
    }

    // The ground point's cell row of (x, y): down through everything but terrain.
    int _linha_do_chao(int x, int y) const {
        // From a fountain on row 5 over ground on row 14 this walks down to row 13, the last cell
        // before terrain. Over a pit nothing stops it and it ends on the grid's last row.
        int b = y;
        while (b + 1 < _h() && x < static_cast<int>(_l[b + 1].size()) && !contem(TERRENO, _l[b + 1][x])) ++b;
        return b;
    }

    // Where the builder places the piece of glyph g in cell (x, y).
    Ponto _posicao(char g, int x, int y) const {
        // The centre of the cell, which is the default place of a piece; the cases below move some
        // kinds up or down from it.
        const double cx = x * VerificadorGrade::TILE + 8.0;
        const double cy = y * VerificadorGrade::TILE + 8.0;
        // A fountain is measured on the ground below it, however high its glyph is drawn.
        if (contem(FONTES, g)) return {cx, _linha_do_chao(x, y) * VerificadorGrade::TILE + 8.0};
        // These stand on the cell's bottom edge, 8 px below its centre.
        if (contem("gNadjsbu", g)) return {cx, cy + 8.0};
        if (g == 'z') return {cx, cy - VerificadorGrade::ELEVACAO_PAREDE_FERRO};
        return {cx, cy};
    }

    // The farthest a piece can be from `de` over its motion: a bobbing lever
    // swings up to 24 px above its cell.
    double _distancia_max(Ponto de, char g, int x, int y) const {
        // _pares uses this, so a partner counts only if it stays in reach over its whole swing.
        // Testing the two ends is enough: along a straight line the distance from a fixed point is
        // largest at one of them.
        const Ponto p = _posicao(g, x, y);
        double d = distancia(de, p);
        if (g == 'v') d = std::max(d, distancia(de, {p.x, p.y - VerificadorGrade::BOB_ALTURA}));
        return d;
    }
    // The nearest it comes over its motion.
    double _distancia_min(Ponto de, char g, int x, int y) const {
        Ponto p = _posicao(g, x, y);
        // Picks the point of the swing nearest in height to `de`. With a swing of 24 px and a
        // lever resting at y = 200, the range is 176 to 200: a gate at 180 meets it at 180, one at
        // 150 at 176.
        if (g == 'v') p.y = std::clamp(de.y, p.y - VerificadorGrade::BOB_ALTURA, p.y);
        return distancia(de, p);
    }

    // A column is a pit when both of its bottom rows are open. Off the grid _em gives '\0', so no
    // pit goes past the edges.
    bool _fosso(int x) const {
        return _em(x, _h() - 1) == '.' && _em(x, _h() - 2) == '.';
    }

    // Pits as (first, last) column runs.
    std::vector<std::pair<int, int>> _fossos() const {
        std::vector<std::pair<int, int>> r;
        for (int x = 0; x < _w(); ++x) {
            if (!_fosso(x)) continue;
            int a = x;
            while (x + 1 < _w() && _fosso(x + 1)) ++x;
            // First and last column, both inside the pit, so its width is last - first + 1. The
            // list runs from left to right, and later rules take front() and back() as the
            // outermost pits.
            r.push_back({a, x});
        }
        return r;
    }

    // --- rules of every grid -------------------------------------------------
    void _texto() {
        for (const std::string& d : VerificadorGrade::falhas_do_texto(_mapa)) _falha("texto", -1, -1, d);
    }

    // Goes on after the first odd row, so one run lists them all; a single mismatch is enough to
    // stop executar.
    bool _tamanho() {
        bool ok = true;
        if (static_cast<int>(_l.size()) != _h()) {
            _falha("tamanho", -1, -1,
                   std::to_string(_l.size()) + " linhas, esperadas " + std::to_string(_h()));
            ok = false;
        }
        for (int y = 0; y < static_cast<int>(_l.size()); ++y) {
            if (static_cast<int>(_l[y].size()) != _w()) {
                _falha("largura", static_cast<int>(_l[y].size()), y,
                       "linha de " + std::to_string(_l[y].size()) + " colunas, esperadas " + std::to_string(_w()));
                ok = false;
            }
        }
        return ok;
    }

    void _contagens() {
        std::map<char, int> conta;
        std::map<char, std::pair<int, int>> primeira;
        for (int y = 0; y < _h(); ++y)
            for (int x = 0; x < _w(); ++x) {
                char g = _l[y][x];
                // The old count is compared before the increment, so only a glyph's first cell in
                // reading order is kept, to give the failure a place.
                if (conta[g]++ == 0) primeira[g] = {x, y};
            }
        // From sheet to grid: a glyph the sheet expects but the grid lacks has no first cell and
        // is reported at (-1, -1). A count of 0 in the sheet forbids the glyph.
        for (const auto& [g, n] : _f.glifos) {
            int tem = conta.count(g) ? conta[g] : 0;
            if (tem != n) {
                auto c = primeira.count(g) ? primeira[g] : std::pair<int, int>{-1, -1};
                _falha("contagem", c.first, c.second,
                       "glifo " + aspas(g) + ": " + std::to_string(tem) + " celulas, esperadas " + std::to_string(n));
            }
        }
        // From grid to sheet. Empty cells were counted too, so the sheet's table must list '.'
        // with its number, or it is reported as unexpected.
        for (const auto& [g, n] : conta) {
            if (!_f.glifos.count(g))
                _falha("glifo-inesperado", primeira[g].first, primeira[g].second,
                       "glifo " + aspas(g) + " em " + std::to_string(n) + " celulas, ausente da tabela da fase");
        }
    }

    void _inicio_unico() {
        auto ns = _todas('N');
        if (ns.empty()) _falha("um-N", -1, -1, "nenhum 'N' marca o inicio da Vezo");
        // The first 'N' in reading order is taken as the real one, and each further one gets its
        // own failure.
        for (size_t i = 1; i < ns.size(); ++i)
            _falha("um-N", ns[i].first, ns[i].second, "'N' a mais: a grade tem " + std::to_string(ns.size()));
        auto cs = _todas('C');
        // Indices start at 0, so the loop begins at the first crystal beyond the limit.
        for (size_t i = VerificadorGrade::MAX_CRISTAIS; i < cs.size(); ++i)
            _falha("no-maximo-5-C", cs[i].first, cs[i].second,
                   "cristal de indice " + std::to_string(i) + ": o registro tem 5 lugares por fase");
    }

    void _celulas_chave() {
        for (const auto& c : _f.celulas) {
            char tem = _em(c.x, c.y);
            // A cell off the grid reads as '\0', which differs from the wanted glyph and is
            // printed as '?'.
            if (tem != c.glifo)
                _falha("celula-chave", c.x, c.y,
                       "esperado " + aspas(c.glifo) + ", encontrado " + aspas(tem ? tem : '?'));
        }
    }

    void _cristais() {
        auto cs = _todas('C');
        // Only the crystals on the sheet are compared, each by its place in reading order. The
        // failure names the cell where the crystal should be. An extra crystal early in the order
        // shifts the ones after it.
        for (size_t i = 0; i < _f.cristais.size(); ++i) {
            auto [x, y] = _f.cristais[i];
            if (i >= cs.size() || cs[i] != std::pair<int, int>{x, y})
                _falha("indice-cristal", x, y,
                       "o cristal de indice " + std::to_string(i) + " deveria estar nesta celula (ordem de leitura)");
        }
        if (_f.modelo == VerificadorGrade::Modelo::ARENA) return;
        // The long-level template has spots of its own (56 px over open
        // ground, over a wide pit's platforms): _cristais_do_molde judges them.
        if (_f.modelo == VerificadorGrade::Modelo::MOLDE_LONGO) return;
        // Each crystal rests on something or floats with two empty cells below.
        for (auto [x, y] : cs) {
            char abaixo = _em(x, y + 1);
            if (contem(TERRENO, abaixo) || contem(FONTES, abaixo)) continue;
            // A floating crystal on row 10 needs rows 11 and 12 empty and a support on row 13. A
            // light platform serves as support only at this distance, not right below the crystal.
            if (abaixo == '.' && _em(x, y + 2) == '.' &&
                (contem(TERRENO, _em(x, y + 3)) || contem(PLATAFORMAS_LUZ, _em(x, y + 3))))
                continue;
            _falha("apoio-cristal", x, y,
                   "o cristal nao repousa em nada nem flutua com duas celulas vazias sobre um apoio");
        }
    }

    void _blocos() {
        // Stops at the first cell that does not fit, so one block gives one failure however many
        // cells are missing.
        auto conferir = [&](int coluna, int largura, int altura, bool afundado, bool inteiro, int base,
                            const std::string& nome) {
            for (int x = coluna; x < coluna + largura; ++x) {
                // The last row depends on how deep the block goes. With its base on row 13 and a
                // height of 3 it covers rows 11 to 13; a sunk one goes down to 14 and a whole one
                // to 15.
                for (int y = base - altura + 1; y <= base + (afundado || inteiro ? 1 : 0) + (inteiro ? 1 : 0); ++y)
                    if (_em(x, y) != 'X') {
                        _falha("bloco", x, y, nome + " na coluna " + std::to_string(coluna) + ": celula sem 'X'");
                        return;
                    }
                // the block is no taller than its height (a piece may stand on it)
                if (_em(x, base - altura) == 'X') {
                    _falha("bloco", x, base - altura, nome + " na coluna " + std::to_string(coluna) + ": mais alto que " +
                                                          std::to_string(altura));
                    return;
                }
            }
        };
        // A negative base in the sheet means that the block stands on the walking row.
        for (const auto& b : _f.blocos)
            conferir(b.coluna, b.largura, b.altura, b.afundado, b.inteiro, b.base >= 0 ? b.base : _chao(),
                     "bloco " + std::to_string(b.largura) + " x " + std::to_string(b.altura));
        // A step block is two blocks side by side: given column 50, columns 50 to 53 are two high
        // and 54 to 57 three high.
        for (int c : _f.degraus) {
            conferir(c, 4, 2, false, false, _chao(), "bloco de degraus");
            conferir(c + 4, 4, 3, false, false, _chao(), "bloco de degraus");
        }
    }

    void _pares() {
        for (const auto& par : PARES) {
            for (auto [x, y] : _todas(par.glifo)) {
                const Ponto p = _posicao(par.glifo, x, y);
                int perto = 0;
                // Kept only for the message, so a failure can tell how far away the nearest
                // partner is; it stays infinite when the grid has none.
                double mais_perto = std::numeric_limits<double>::infinity();
                for (const char* q = par.parceiros; *q; ++q)
                    for (auto [px, py] : _todas(*q)) {
                        double d = _distancia_max(p, *q, px, py);
                        mais_perto = std::min(mais_perto, d);
                        // Adds up over the partner glyphs and their cells; a distance equal to the
                        // radius still counts.
                        if (d <= par.raio) ++perto;
                    }
                if (perto < par.minimo)
                    _falha(par.regra, x, y,
                           std::to_string(perto) + " de " + std::to_string(par.minimo) + " parceiros " + par.parceiros +
                               " a ate " + formatar(par.raio) + " px" +
                               (std::isinf(mais_perto) ? std::string(" (nenhum na grade)")
                                                       : " (o mais proximo a " + formatar(mais_perto) + " px)"));
            }
        }
    }

    // Only Pipoca pulls levers: a level with levers has her trigger before them.
    void _pipoca() {
        // The sheet can lift this rule for a level whose levers need no 'M'.
        if (_f.longo.alavanca_sem_pipoca) return;
        auto ms = _todas('M');
        // Without an 'M' this stays at the largest int, so each lever fails. The comparison below
        // is strict on purpose of order: with 'M' at column 40 a lever at 40 fails and one at 41
        // passes.
        int primeiro_m = std::numeric_limits<int>::max();
        for (auto [x, y] : ms) primeiro_m = std::min(primeiro_m, x);
        for (char g : std::string("Vv"))
            for (auto [x, y] : _todas(g))
                if (x <= primeiro_m)
                    _falha("alavanca-pipoca", x, y, "nenhum gatilho da Pipoca 'M' antes desta alavanca");
    }

    // --- long and tall levels ------------------------------------------------
    void _nivel() {
        const bool alto = _f.modelo == VerificadorGrade::Modelo::NIVEL_ALTO;
        const int chao = _chao();
        const int w = _w();
        // empty rows on top (the tall level keeps one row for its top crystal)
        for (int y : _f.linhas_vazias)
            for (int x = 0; x < w; ++x)
                if (_em(x, y) != '.') {
                    _falha("linhas-vazias", x, y, "a linha " + std::to_string(y) + " fica vazia");
                    break;
                }
        for (int y = 0; y < _f.primeira_linha; ++y)
            for (int x = 0; x < w; ++x) {
                char g = _l[y][x];
                // Only the row just above the first used one has this exception, and only in the
                // tall model. A row that the sheet also lists as empty was already judged by the
                // loop before, with no exception.
                bool cristal_do_topo = alto && y == _f.primeira_linha - 1 && g == 'C';
                if (g != '.' && !cristal_do_topo) {
                    _falha("linhas-vazias", x, y, "nada fica acima da linha " + std::to_string(_f.primeira_linha));
                    break;
                }
            }
        // the ground rows
        int x_sobre = 0, plat_sobre = 0, x_duas = 0;
        for (int x = 0; x < w; ++x) {
            // Reads the two rows under the walking row directly, so the sheet's walking row must
            // leave two rows below it.
            char de_cima = _l[chao + 1][x], de_baixo = _l[chao + 2][x];
            if (de_cima == '.' && de_baixo == '.') continue;
            if (de_cima == '#' && de_baixo == '#') continue;
            // These three mixtures are allowed but counted, and the totals must equal the sheet's.
            // An unplanned one therefore shows up as a wrong count, without a column, while other
            // mixtures are reported where they stand.
            if (de_cima == 'X' && de_baixo == '#') { ++x_sobre; continue; }
            if (de_cima == '-' && de_baixo == '#') { ++plat_sobre; continue; }
            if (de_cima == 'X' && de_baixo == 'X') { ++x_duas; continue; }
            _falha("chao", x, chao + 1, "linhas de chao com " + aspas(de_cima) + " sobre " + aspas(de_baixo));
        }
        if (x_sobre != _f.x_sobre_chao)
            _falha("chao", -1, chao + 1, std::to_string(x_sobre) + " colunas com 'X' sobre o chao, esperadas " +
                                             std::to_string(_f.x_sobre_chao));
        if (plat_sobre != _f.plataforma_sobre_chao)
            _falha("chao", -1, chao + 1, std::to_string(plat_sobre) + " colunas com '-' sobre o chao, esperadas " +
                                             std::to_string(_f.plataforma_sobre_chao));
        if (x_duas != _f.x_nas_duas)
            _falha("chao", -1, chao + 2, std::to_string(x_duas) + " colunas com 'X' nas duas linhas de chao, esperadas " +
                                             std::to_string(_f.x_nas_duas));
        _inicio_e_saida();
        _checkpoint(alto);
        _fossos_do_nivel();
        _pecas_no_chao();
        _gotas();
    }

    // Shared by the level models and the long-level template. It reads the first columns and the
    // final run directly, so the grid must be at least as wide as those.
    void _inicio_e_saida() {
        const int chao = _chao(), w = _w();
        if (_em(COLUNAS_LIVRES_INICIO, chao) != 'N')
            _falha("inicio", COLUNAS_LIVRES_INICIO, chao, "o inicio 'N' fica nesta celula");
        // The cells the sheet allows to be filled before the start; they are matched by exact
        // column and row, whatever glyph they hold.
        const auto& antes = _f.longo.antes_do_inicio;
        for (int x = 0; x < COLUNAS_LIVRES_INICIO; ++x)
            for (int y = 0; y <= chao; ++y)
                if (_l[y][x] != '.' && std::find(antes.begin(), antes.end(), std::pair<int, int>{x, y}) == antes.end())
                    _falha("inicio", x, y, "as colunas antes do inicio sao ar sobre o chao");
        // With 200 columns the exit is at column 192, one row above the walking row, and columns
        // 192 to 199 hold nothing else over unbroken ground.
        const int sx = w - LARGURA_SAIDA;
        if (_em(sx, chao - 1) != 'S') _falha("saida", sx, chao - 1, "a saida 'S' fica na primeira coluna da corrida final");
        for (int x = sx; x < w; ++x) {
            for (int y = 0; y <= chao; ++y)
                if (_l[y][x] != '.' && !(x == sx && y == chao - 1))
                    _falha("corrida-final", x, y, "a corrida final so tem a saida");
            for (int y = chao + 1; y < _h(); ++y)
                if (_l[y][x] != '#') _falha("corrida-final", x, y, "o chao da corrida final e inteiro");
        }
    }

    void _checkpoint(bool alto) {
        auto ks = _todas('K');
        if (ks.size() != 1) {
            _falha("checkpoint", -1, -1, std::to_string(ks.size()) + " checkpoints, esperado 1");
            return;
        }
        auto [kx, ky] = ks[0];
        if (!alto) {
            // The cast keeps the division from cutting to 0. Column 60 of 200 gives 0.30 and
            // passes, 110 gives 0.55 and fails. The tall model leaves this test out.
            double fracao = static_cast<double>(kx) / _w();
            if (fracao < CHECKPOINT_MIN || fracao > CHECKPOINT_MAX)
                _falha("checkpoint", kx, ky, "fora de 29% a 50% da largura (" + formatar(fracao * 100) + "%)");
        }
        if (!_f.pedestal_checkpoint) {
            if (_em(kx, ky + 1) != 'X') _falha("checkpoint", kx, ky, "o checkpoint fica sobre um bloco");
            return;
        }
        // With the walking row at 13, a checkpoint on row 11 stands on a plinth of 2 and one on
        // row 10 on a plinth of 3.
        const int altura = _chao() - ky;
        if (altura != 2 && altura != 3) {
            _falha("pedestal", kx, ky, "o checkpoint fica na linha 11 (pedestal de 2) ou 10 (pedestal de 3)");
            return;
        }
        // the plinth: the 4-column X block right under the checkpoint
        int a = kx;
        while (_em(a - 1, ky + 1) == 'X') --a;
        int b = kx;
        while (_em(b + 1, ky + 1) == 'X') ++b;
        // The span is found by walking left and right from the checkpoint's column without testing
        // the cell right under it; the loop below does that, as it asks for 'X' in each cell down
        // to the walking row.
        bool cheio = b - a + 1 == 4;
        for (int x = a; x <= b && cheio; ++x)
            for (int y = ky + 1; y <= _chao(); ++y)
                if (_l[y][x] != 'X') cheio = false;
        if (!cheio) {
            _falha("pedestal", kx, ky + 1, "o checkpoint fica sobre um pedestal de 4 colunas de 'X' ate o chao");
            return;
        }
        // For a plinth on columns 50 to 53 the checkpoint stands on 51 or 52.
        if (kx - a != 1 && kx - a != 2) _falha("pedestal", kx, ky, "o checkpoint fica na 2a ou 3a coluna do pedestal");
    }

    void _fossos_do_nivel() {
        auto fossos = _fossos();
        const int w = _w();
        // A negative number in the sheet means that the count of pits is not checked.
        if (_f.numero_fossos >= 0 && static_cast<int>(fossos.size()) != _f.numero_fossos)
            _falha("fossos", -1, -1, std::to_string(fossos.size()) + " fossos, esperados " + std::to_string(_f.numero_fossos));
        // Each pit on the sheet must exist with both its columns; one that is a column wider
        // counts as missing. Pits that the sheet doesn't list pass here and are left to the count
        // and the widths.
        for (auto [a, b] : _f.fossos)
            if (std::find(fossos.begin(), fossos.end(), std::pair<int, int>{a, b}) == fossos.end())
                _falha("fossos", a, _h() - 1, "falta o fosso das colunas " + std::to_string(a) + "-" + std::to_string(b));
        if (!_f.larguras_fossos.empty()) {
            std::map<int, int> larguras;
            for (auto [a, b] : fossos) ++larguras[b - a + 1];
            // Maps of width to number of pits, compared whole, so a width the sheet doesn't have
            // fails as much as a wrong number.
            if (larguras != _f.larguras_fossos) {
                std::string tem;
                for (auto [l, n] : larguras) tem += " " + std::to_string(n) + "x" + std::to_string(l);
                _falha("fossos", -1, -1, "larguras dos fossos:" + tem);
            }
        }
        if (!fossos.empty()) {
            if (fossos.front().first < PRIMEIRO_FOSSO_MIN)
                _falha("fossos", fossos.front().first, _h() - 1, "o primeiro fosso comeca na coluna 18 ou depois");
            if (w - 1 - fossos.back().second < MARGEM_ULTIMO_FOSSO)
                _falha("fossos", fossos.back().second, _h() - 1, "o ultimo fosso acaba 33 colunas antes da borda ou mais");
        }
        // the top ground cell on each side of a pit and at both ends is ground (a grass edge)
        for (int x : {0, w - 1})
            if (_em(x, _chao() + 1) != '#') _falha("borda-de-grama", x, _chao() + 1, "as pontas do chao sao '#'");
        // For a pit on columns 40 to 43 the top ground cells at 39 and 44 must be '#'. A side that
        // lies off the grid is skipped.
        for (auto [a, b] : fossos)
            for (int x : {a - 1, b + 1})
                if (x >= 0 && x < w && _em(x, _chao() + 1) != '#')
                    _falha("borda-de-grama", x, _chao() + 1, "a beira do fosso e '#'");
        // above a pit: nothing but drops, light platforms, crystals and a bridge row
        for (auto [a, b] : fossos)
            for (int x = a; x <= b; ++x)
                for (int y = 0; y < _h(); ++y) {
                    char g = _l[y][x];
                    if (g == '.' || g == 'o' || g == 'C' || contem(PLATAFORMAS_LUZ, g)) continue;
                    // On the sheet's bridge row a pit may be crossed by 'X' and 'G'; on other rows
                    // the same glyphs are reported.
                    if ((g == 'X' || g == 'G') && y == _f.linha_ponte) continue;
                    _falha("fosso-vazio", x, y, aspas(g) + " sobre o fosso " + std::to_string(a) + "-" + std::to_string(b));
                }
        // ground runs between pits
        if (_f.corrida_max > 0) {
            std::vector<int> corridas;
            int inicio = 0;
            for (auto [a, b] : fossos) {
                // Pits at 40-43 and 60-63 give runs of 40 and 16 columns, and what follows column
                // 63 is added after the loop. There is always one run more than there are pits.
                corridas.push_back(a - inicio);
                inicio = b + 1;
            }
            corridas.push_back(w - inicio);
            for (size_t i = 0; i < corridas.size(); ++i) {
                int col = i == 0 ? 0 : fossos[i - 1].second + 1;
                if (corridas[i] < _f.corrida_min || corridas[i] > _f.corrida_max)
                    _falha("corridas", col, _chao() + 1,
                           "chao de " + std::to_string(corridas[i]) + " colunas entre fossos, fora de " +
                               std::to_string(_f.corrida_min) + " a " + std::to_string(_f.corrida_max));
            }
            // Sorted only now: the loop above needs run i to lie just after pit i - 1 to find its
            // column.
            std::sort(corridas.begin(), corridas.end());
            int mediana = corridas[corridas.size() / 2];
            // With an even number of runs the median is the mean of the middle two, rounded down:
            // 16 and 19 give 17. The sheet's figure must be worked out the same way.
            if (corridas.size() % 2 == 0) mediana = (corridas[corridas.size() / 2 - 1] + mediana) / 2;
            if (mediana != _f.corrida_mediana)
                _falha("corridas", -1, -1, "mediana do chao entre fossos " + std::to_string(mediana) + ", esperada " +
                                               std::to_string(_f.corrida_mediana));
        }
        if (_f.fossos_pequenos_com_gota >= 0) {
            int com = 0;
            for (auto [a, b] : fossos) {
                if (b - a + 1 != LARGURA_FOSSO) continue;
                // The break counts a pit once, however many drops hang over it on the walking row.
                for (int x = a; x <= b; ++x)
                    if (_l[_chao()][x] == 'o') {
                        ++com;
                        break;
                    }
            }
            if (com != _f.fossos_pequenos_com_gota)
                _falha("gotas-sobre-fossos", -1, _chao(), std::to_string(com) + " fossos de 4 colunas com gota, esperados " +
                                                              std::to_string(_f.fossos_pequenos_com_gota));
        }
    }

    // The sheet chooses the glyphs this applies to. The ground below is tested only for a piece on
    // the right row, so a piece gives one failure at most.
    void _pecas_no_chao() {
        for (char g : _f.no_chao)
            for (auto [x, y] : _todas(g)) {
                if (y != _chao())
                    _falha("linha-de-andar", x, y, aspas(g) + " fica na linha de andar " + std::to_string(_chao()));
                else if (!contem(TERRENO, _em(x, y + 1)))
                    _falha("linha-de-andar", x, y, aspas(g) + " fica sobre o chao, nao sobre um fosso");
            }
    }

    void _gotas() {
        // A negative limit stands for the walking row, so with both limits negative the drops are
        // confined to that row.
        const int de = _f.gotas_de >= 0 ? _f.gotas_de : _chao();
        const int ate = _f.gotas_ate >= 0 ? _f.gotas_ate : _chao();
        for (auto [x, y] : _todas('o'))
            if (y < de || y > ate)
                _falha("gotas", x, y, "gota fora das linhas " + std::to_string(de) + " a " + std::to_string(ate));
        for (const auto& t : _f.trechos) {
            int n = 0;
            // Both ends of the stretch count, and only drops on the walking row; those on higher
            // rows are not added.
            for (int x = t.a; x <= t.b; ++x)
                if (_em(x, _chao()) == 'o') ++n;
            if (n != t.gotas)
                _falha("gotas-por-trecho", t.a, _chao(),
                       "colunas " + std::to_string(t.a) + "-" + std::to_string(t.b) + ": " + std::to_string(n) +
                           " gotas, esperadas " + std::to_string(t.gotas));
        }
    }

    // --- the long-level template of worlds 3-8 ---------------------------------
    struct Feicao {   // a terrain feature: a pit or a ground obstacle
        int a;
        int b;
        bool fosso;
    };

    static bool _inimigo(char g) { return contem(INIMIGOS, g); }

    // Spacing is 6 until an entry says otherwise, and the last entry that matches wins. Entries
    // must therefore go from left to right: with (500, 8) and then (900, 7), column 950 gets 7; in
    // the other order it would get 8.
    int _espacamento(int x) const {
        int s = 6;
        for (auto [de, passo] : _f.longo.espacamentos)
            if (x >= de) s = passo;
        return s;
    }

    // Connected cells of X (side by side), each as its cells.
    std::vector<std::vector<std::pair<int, int>>> _componentes_x() const {
        // Cells that touch only at a corner belong to different groups. The scan goes column by
        // column, so groups come in order of their leftmost column, and the first cell of each is
        // the topmost 'X' of that column.
        std::vector<std::vector<bool>> visto(_h(), std::vector<bool>(_w(), false));
        std::vector<std::vector<std::pair<int, int>>> r;
        for (int x = 0; x < _w(); ++x)
            for (int y = 0; y < _h(); ++y) {
                if (_l[y][x] != 'X' || visto[y][x]) continue;
                std::vector<std::pair<int, int>> comp, pilha{{x, y}};
                // Marked when pushed, not when popped, so a cell reached from two sides enters the
                // stack once.
                visto[y][x] = true;
                while (!pilha.empty()) {
                    auto [cx, cy] = pilha.back();
                    pilha.pop_back();
                    comp.push_back({cx, cy});
                    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                    for (int i = 0; i < 4; ++i) {
                        int nx = cx + dx[i], ny = cy + dy[i];
                        // _em answers for cells off the grid, and `visto` is read only after it
                        // has found an 'X', so the index is then within bounds.
                        if (_em(nx, ny) == 'X' && !visto[ny][nx]) {
                            visto[ny][nx] = true;
                            pilha.push_back({nx, ny});
                        }
                    }
                }
                r.push_back(comp);
            }
        return r;
    }

    // Ground obstacles (X standing on the walking row) by columns, and the
    // free-standing ledges, each checked against the template's vocabulary.
    void _obstaculos(std::vector<Feicao>& feicoes, std::vector<std::pair<int, int>>& saliencias) {
        const int chao = _chao();
        for (const auto& comp : _componentes_x()) {
            int a = _w(), b = -1, topo = _h(), fundo = -1;
            for (auto [x, y] : comp) {
                a = std::min(a, x);
                b = std::max(b, x);
                topo = std::min(topo, y);
                fundo = std::max(fundo, y);
            }
            const auto [px, py] = comp.front();
            // The group's lowest row tells the two kinds apart: one that ends on the walking row
            // is a ground obstacle, otherwise it is judged as a ledge.
            if (fundo == chao) {
                // every column full from its top down to the walking row
                std::vector<int> alturas;
                bool cheio = true;
                for (int x = a; x <= b; ++x) {
                    int t = chao;
                    while (_em(x, t - 1) == 'X') --t;
                    // An 'X' higher up in the same column, separated by a gap, makes the shape
                    // unknown, even if it belongs to another group such as a ledge overhead.
                    for (int y = 0; y < t; ++y)
                        if (_l[y][x] == 'X') cheio = false;
                    alturas.push_back(chao - t + 1);
                }
                const std::vector<int> alto(4, 3), baixo(4, 2);
                std::vector<int> escada = baixo;
                escada.insert(escada.end(), alto.begin(), alto.end());
                // The shape is its list of column heights from left to right: 3333 is the high
                // block, 2222 the low one and 22223333 the stairs. Two blocks that touch form one
                // group and are read as one shape.
                bool conhecida = cheio && (alturas == alto || alturas == baixo || alturas == escada);
                // A shape of the level's own is accepted only at the column the sheet gives for
                // it.
                for (const auto& f : _f.longo.formas)
                    if (cheio && f.coluna == a && f.alturas == alturas) conhecida = true;
                if (!conhecida) {
                    std::string perfil;
                    for (int h : alturas) perfil += std::to_string(h);
                    _falha("obstaculo", a, topo,
                           "colunas " + std::to_string(a) + "-" + std::to_string(b) + " de alturas " + perfil +
                               ": nem bloco alto (3333), nem baixo (22), nem escada (22223333), nem forma da fase");
                }
                // Recorded even when the shape was refused, so the later rules on rhythm and free
                // ground still see the obstacle.
                feicoes.push_back({a, b, false});
            } else {
                const int largura = b - a + 1;
                // The group fills its bounding box exactly when the cell count equals the area: 6
                // columns on rows 6 and 7 need 12 cells.
                const bool retangulo = static_cast<int>(comp.size()) == largura * (fundo - topo + 1);
                const bool ok = retangulo && largura == LARGURA_SALIENCIA &&
                                ((topo == 6 && fundo == 7) || (topo == 4 && fundo == 6));
                if (!ok)
                    _falha("saliencia", px, py,
                           "bloco solto nas colunas " + std::to_string(a) + "-" + std::to_string(b) +
                               ": uma saliencia tem 6 colunas nas linhas 6-7 ou 4-6");
                saliencias.push_back({a, b});
            }
        }
    }

    // Half the width of a platform that crosses a wide pit (px), 0 for no platform.
    static double _meia_plataforma(char g) {
        // Callers also use this as the test for a crossing platform: a result above 0 means that
        // the glyph is one.
        switch (g) {
            case 'B': case 'l': case 't': return 16.0;
            case 'n': return 32.0;
            case 'y': return 48.0;
            case 'h': return 80.0;
            default: return 0.0;
        }
    }

    void _travessias(const std::vector<std::pair<int, int>>& fossos) {
        const int chao = _chao();
        const double T = VerificadorGrade::TILE;
        for (auto [a, c] : fossos) {
            const int largura = c - a + 1;
            // above the pit: drops, crystals and the platforms that cross it
            for (int x = a; x <= c; ++x)
                for (int y = 0; y < _h(); ++y) {
                    char g = _l[y][x];
                    if (g == '.' || g == 'o' || g == 'C') continue;
                    // Platforms are accepted only on the walking row and only over a pit wider
                    // than four columns; on an ordinary pit the same glyph is reported.
                    if (y == chao && _meia_plataforma(g) > 0 && largura > LARGURA_FOSSO) continue;
                    if (y == chao && g == 'k') continue;   // a crumbling floor over a pit of any width
                    _falha("fosso-vazio", x, y, aspas(g) + " sobre o fosso " + std::to_string(a) + "-" + std::to_string(c));
                }
            if (largura == LARGURA_FOSSO) continue;
            // The width is reported but the pit is still examined, so its hops and platforms can
            // bring failures of their own.
            if (largura < FOSSO_LARGO_MIN || largura > FOSSO_LARGO_MAX) {
                _falha("largura-fosso", a, _h() - 1,
                       "fosso " + std::to_string(a) + "-" + std::to_string(c) + " de " + std::to_string(largura) +
                           " colunas: um fosso tem 4 colunas, ou 9 a 16 com plataformas");
            }
            std::vector<int> plataformas;
            for (int x = a; x <= c; ++x)
                if (_meia_plataforma(_l[chao][x]) > 0) plataformas.push_back(x);
            if (plataformas.empty()) {
                _falha("travessia", a, chao, "fosso largo " + std::to_string(a) + "-" + std::to_string(c) + " sem plataforma");
                // The checks below take the first and last platform, which an empty list doesn't
                // have.
                continue;
            }
            const int m = _f.longo.margem_plataformas;
            const bool flutuantes = std::all_of(plataformas.begin(), plataformas.end(),
                                                [&](int x) { return contem("Blt", _l[chao][x]); });
            // The margin binds only when the platforms are all 'B', 'l' or 't'. With a margin of
            // 4, a pit on columns 100 to 113 has its first platform at 104 and its last at 109.
            if (flutuantes && (plataformas.front() != a + m || plataformas.back() != c - m))
                _falha("travessia", a, chao,
                       "no fosso " + std::to_string(a) + "-" + std::to_string(c) + " a primeira plataforma fica na coluna " +
                           std::to_string(a + m) + " e a ultima na " + std::to_string(c - m));
            // hops: pit edge, platforms, pit edge; a swaying wagon gives the shortest hop of its swing
            double borda = a * T;
            int de = a - 1;
            // One turn more than there are platforms: the last one measures the hop to the ground
            // beyond the pit.
            for (size_t i = 0; i <= plataformas.size(); ++i) {
                double inicio, folga = 0.0;
                int ate;
                if (i < plataformas.size()) {
                    const char g = _l[chao][plataformas[i]];
                    // The near side of the platform: its cell's centre less half its width. From
                    // the pit's edge to a 'B' four columns in, the hop is four tiles + 8 - 16 px,
                    // so 8 px short of four tiles.
                    inicio = plataformas[i] * T + 8.0 - _meia_plataforma(g);
                    if (g == 'y') folga = VAGAO_BALANCO;
                    ate = plataformas[i];
                } else {
                    inicio = (c + 1) * T;
                    // The far edge doesn't move, so here the sway comes from the wagon the player
                    // leaves.
                    if (_l[chao][plataformas.back()] == 'y') folga = VAGAO_BALANCO;
                    ate = c + 1;
                }
                const double salto = inicio - borda - folga;
                double maximo = VerificadorGrade::SALTO_MAX;
                // The sheet can raise the limit for a pit, named by its first column; a smaller
                // figure has no effect, because the larger of the two is kept.
                for (auto [fosso, m] : _f.longo.saltos_maiores)
                    if (fosso == a) maximo = std::max(maximo, m);
                if (salto > maximo)
                    _falha("travessia", ate, chao,
                           "salto de " + formatar(salto) + " px de " + std::to_string(de) + " a " + std::to_string(ate) +
                               " no fosso " + std::to_string(a) + "-" + std::to_string(c) + ", mais que " +
                               formatar(maximo));
                if (i < plataformas.size()) {
                    // The next hop starts from this platform's far side, so `borda` moves only
                    // after the hop to it has been judged.
                    borda = plataformas[i] * T + 8.0 + _meia_plataforma(_l[chao][plataformas[i]]);
                    de = plataformas[i];
                }
            }
            const bool com_gotas = std::find(_f.longo.fossos_com_gotas.begin(), _f.longo.fossos_com_gotas.end(),
                                             std::pair<int, int>{a, c}) != _f.longo.fossos_com_gotas.end();
            if (!com_gotas)
                for (int x = a; x <= c; ++x)
                    if (_l[chao][x] == 'o')
                        _falha("gotas-fosso-largo", x, chao, "a linha de gotas pausa sobre o fosso largo");
        }
    }

    // Columns of the event stretches' pieces: every piece but drops and
    // billboards, the ledges and the wide pits.
    std::vector<std::pair<int, char>> _eventos(const std::vector<std::pair<int, int>>& fossos,
                                               const std::vector<std::pair<int, int>>& saliencias) const {
        std::vector<std::pair<int, char>> r;
        const auto& com_gotas = _f.longo.fossos_com_gotas;
        auto sobre_fosso_com_gotas = [&](int x) {
            return std::any_of(com_gotas.begin(), com_gotas.end(), [x](auto p) { return x >= p.first && x <= p.second; });
        };
        for (int x = 0; x < _w(); ++x) {
            // Pits that the sheet lets carry drops don't pause the line, so none of their columns
            // gives an event, neither the pieces nor the pit itself.
            if (sobre_fosso_com_gotas(x)) continue;
            for (int y = 0; y <= _chao(); ++y) {
                char g = _l[y][x];
                if (g != '.' && g != 'X' && g != 'o' && g != 'u') r.push_back({x, g});
            }
        }
        // Wide pits and ledges have no glyph of their own to report, so each of their columns
        // enters as '_' or '^'.
        for (auto [a, c] : fossos)
            if (c - a + 1 > LARGURA_FOSSO && !sobre_fosso_com_gotas(a))
                for (int x = a; x <= c; ++x) r.push_back({x, '_'});
        for (auto [a, c] : saliencias)
            for (int x = a; x <= c; ++x) r.push_back({x, '^'});
        // _linha_de_gotas takes the first and last event of a gap, so the list must run by column.
        // In the same column the glyph's code decides: an enemy such as 'W' comes before a ledge's
        // '^'.
        std::sort(r.begin(), r.end());
        return r;
    }

    void _linha_de_gotas(const std::vector<std::pair<int, char>>& eventos) {
        const int chao = _chao();
        std::vector<int> gotas;
        for (int x = 0; x < _w(); ++x)
            if (_l[chao][x] == 'o') gotas.push_back(x);
        // A level without drops on the walking row has no line to judge.
        if (gotas.empty()) return;
        if (gotas.front() != PRIMEIRA_GOTA) _falha("linha-de-gotas", gotas.front(), chao, "a primeira gota fica na coluna 10");
        const int saida = _w() - LARGURA_SAIDA;
        // With 2000 columns the exit is at 1992, so a last drop at 1980 stands 12 columns before
        // it.
        const int antes = saida - gotas.back();
        if (antes < _f.longo.ultima_gota_min || antes > _f.longo.ultima_gota_max)
            _falha("linha-de-gotas", gotas.back(), chao,
                   "a ultima gota fica " + std::to_string(antes) + " colunas antes da saida, esperadas " +
                       std::to_string(_f.longo.ultima_gota_min) + " a " + std::to_string(_f.longo.ultima_gota_max));
        // Events strictly between two drops, less the columns that the sheet says stay within the
        // line.
        auto eventos_entre = [&](int d1, int d2) {
            std::vector<std::pair<int, char>> r;
            const auto& dentro = _f.longo.na_linha_de_gotas;
            for (auto e : eventos)
                if (e.first > d1 && e.first < d2 && std::find(dentro.begin(), dentro.end(), e.first) == dentro.end())
                    r.push_back(e);
            return r;
        };
        auto nos_pares = [&](int x) {
            return std::any_of(_f.longo.pares.begin(), _f.longo.pares.end(),
                               [x](auto p) { return x >= p.first && x <= p.second; });
        };
        for (size_t i = 0; i + 1 < gotas.size(); ++i) {
            int d1 = gotas[i];
            const int d2 = gotas[i + 1];
            // drops in pairs: the second of a pair stands beside the rhythm point before it
            if (nos_pares(d1) && nos_pares(d2)) {
                if (d2 - d1 == 1) continue;
                // In a stretch of pairs the gap is measured from the pair's first drop. After 100
                // and 101 the next drop at 106 would seem 5 away; moved back to 100 it is 6, on
                // the rhythm.
                if (nos_pares(d1 - 1) && _l[chao][d1 - 1] == 'o') d1 -= 1;
            }
            auto ev = eventos_entre(d1, d2);
            // the same run: a gap of whole spacings whose skipped rhythm points are all block cells
            bool mesma_linha = false;
            // The spacing may change between the two drops, so the gap may fit that of either end.
            for (int s : {_espacamento(d1), _espacamento(d2)}) {
                // A gap of 18 at spacing 6 skips two points, at +6 and +12. Only if a block stands
                // on both does the line count as unbroken; a gap of exactly 6 skips none and
                // passes.
                if ((d2 - d1) % s != 0) continue;
                bool so_blocos = true;
                for (int x = d1 + s; x < d2; x += s)
                    if (_l[chao][x] != 'X') so_blocos = false;
                if (so_blocos) mesma_linha = true;
            }
            if (mesma_linha) {
                // Drops that keep the rhythm across an event have not paused for it, so the event
                // is reported, the first one only.
                if (!ev.empty())
                    _falha("linha-de-gotas", ev.front().first, chao,
                           "a linha de gotas pausa para " + aspas(ev.front().second) + ": a gota " +
                               std::to_string(d1) + " e a " + std::to_string(d2) + " ficam no ritmo em volta dele");
                continue;
            }
            // The sheet names an allowed pause by the column of the drop before it; in a stretch
            // of pairs that is the first drop of the pair.
            const bool vazia = std::find(_f.longo.pausas_vazias.begin(), _f.longo.pausas_vazias.end(), d1) !=
                               _f.longo.pausas_vazias.end();
            if (ev.empty() && vazia) continue;
            if (ev.empty()) {
                _falha("linha-de-gotas", d1, chao,
                       "da gota " + std::to_string(d1) + " a " + std::to_string(d2) + ": fora do ritmo de " +
                           std::to_string(_espacamento(d1)) + " e sem nada que pause a linha");
                continue;
            }
            // a pause that begins with an enemy: its last drop 8 columns before it; ends with one: 7 after
            const bool livre = std::find(_f.longo.pausas_livres.begin(), _f.longo.pausas_livres.end(), d1) !=
                               _f.longo.pausas_livres.end();
            if (livre) continue;
            // Only a pause whose first event is an enemy has this distance; one that begins with a
            // pit or another piece may start anywhere.
            if (_inimigo(ev.front().second) && ev.front().first - d1 != ANTES_DO_INIMIGO)
                _falha("pausa", d1, chao,
                       "a pausa comeca com " + aspas(ev.front().second) + " na coluna " + std::to_string(ev.front().first) +
                           ": a ultima gota fica 8 colunas antes");
            // Likewise at the other end: with the last enemy at column 75 the next drop is at 82.
            if (_inimigo(ev.back().second) && d2 - ev.back().first != DEPOIS_DO_INIMIGO)
                _falha("pausa", d2, chao,
                       "a pausa acaba com " + aspas(ev.back().second) + " na coluna " + std::to_string(ev.back().first) +
                           ": a gota seguinte fica 7 colunas depois");
        }
    }

    void _outdoors() {
        const int chao = _chao();
        auto us = _todas('u');
        // Outside the campaign a billboard is itself the failure, and the rhythm is not looked at.
        if (!_f.longo.campanha) {
            for (auto [x, y] : us) _falha("outdoor", x, y, "este nivel nao tem outdoors");
            return;
        }
        if (us.empty() || us.front() != std::pair<int, int>{PRIMEIRO_OUTDOOR, chao})
            _falha("outdoor", PRIMEIRO_OUTDOOR, chao, "o primeiro outdoor fica em (13, 13)");
        std::vector<int> gotas;
        for (int x = 0; x < _w(); ++x)
            if (_l[chao][x] == 'o') gotas.push_back(x);
        for (size_t i = 0; i < us.size(); ++i) {
            auto [x, y] = us[i];
            if (i > 0) {
                // Neighbours in reading order, which runs left to right among billboards on one
                // row.
                const int d = x - us[i - 1].first;
                if (d < OUTDOOR_MIN || d > OUTDOOR_MAX)
                    _falha("outdoor-ritmo", x, y,
                           std::to_string(d) + " colunas depois do anterior, esperadas 140 a 161");
                else if (d > OUTDOOR_USUAL_MAX)
                    _aviso("outdoor-ritmo", x, y, std::to_string(d) + " colunas depois do anterior (quase sempre 140 a 145)");
            }
            // between two drops of one run: 3 after one, 3 to 5 before the next (4 and 4 at spacing 8)
            auto depois = std::upper_bound(gotas.begin(), gotas.end(), x);
            // Before the first drop or after the last there is no pair to stand between.
            if (depois == gotas.begin() || depois == gotas.end()) continue;
            const int d1 = *(depois - 1), d2 = *depois;
            const int s = _espacamento(d1);
            // Only a gap of one full spacing is judged.
            if (d2 - d1 != s && d2 - d1 != _espacamento(d2)) continue;   // in a pause or beside a block
            const int antes = x - d1, falta = d2 - x;
            // The first billboard shows it: at column 13 between drops at 10 and 16 it is 3 after
            // one and 3 before the other.
            const bool ok = (antes == 3 && falta >= 3 && falta <= 5) || (antes == 4 && falta == 4);
            if (!ok)
                _falha("outdoor-ritmo", x, y,
                       "entre as gotas " + std::to_string(d1) + " e " + std::to_string(d2) + " o outdoor fica 3 colunas "
                       "depois de uma e 3 a 5 antes da outra (4 e 4 no ritmo de 8)");
        }
    }

    void _cristais_do_molde(const std::vector<std::pair<int, int>>& fossos) {
        const int chao = _chao();
        // Walks left along the 'X' to the block's first column; a result of x - 2 therefore means
        // that the crystal is over the third column.
        auto inicio_do_bloco = [&](int x, int y) {
            while (_em(x - 1, y) == 'X') --x;
            return x;
        };
        for (auto [x, y] : _todas('C')) {
            const auto& proprios = _f.longo.cristais_proprios;
            // The sheet can name crystals with places of their own; these skip the rules below.
            if (std::find(proprios.begin(), proprios.end(), std::pair<int, int>{x, y}) != proprios.end()) continue;
            // The places below are alternatives, and one that fits is enough.
            bool ok = false;
            // on a high block's third column (row 10), on a low block's (row 11)
            if ((y == 10 || y == 11) && _em(x, y + 1) == 'X' && _em(x, y) == 'C' && _em(x, chao) == 'X' &&
                inicio_do_bloco(x, y + 1) == x - 2)
                ok = true;
            // over open ground on row 10 or 11, or over a wide pit on row 10
            bool livre = y == 10 || y == 11;
            // Cells between the crystal and the walking row must be empty. On the walking row
            // itself a crossing platform is also accepted, but then the spot counts only over a
            // wide pit.
            for (int yy = y + 1; yy < chao && livre; ++yy)
                if (_l[yy][x] != '.') livre = false;
            const bool sobre_plataforma = _meia_plataforma(_em(x, chao)) > 0;
            if (_em(x, chao) != '.' && !sobre_plataforma) livre = false;
            if (livre && !sobre_plataforma && _em(x, chao + 1) == '#') ok = true;
            if (livre && y == 10)
                for (auto [a, c] : fossos)
                    if (x >= a && x <= c && c - a + 1 > LARGURA_FOSSO) ok = true;
            // the crystal ledge: on its third column, a trampoline on the ground under it
            if (y == 5 && _em(x, 6) == 'X' && _em(x, 7) == 'X' && _em(x, 8) != 'X' && inicio_do_bloco(x, 6) == x - 2) {
                // With no 'J' below, `ok` stays false, so such a crystal is reported twice: for
                // the missing trampoline and for its place.
                if (_em(x, chao) == 'J')
                    ok = true;
                else
                    _falha("saliencia-cristal", x, chao, "o trampolim da saliencia do cristal fica no chao sob ele");
                // The ledge's first column: 698 for a crystal at 700. Outside the usual range this
                // is only a warning.
                const int x0 = x - 2;
                if (x0 < SALIENCIA_CRISTAL_MIN || x0 > SALIENCIA_CRISTAL_MAX)
                    _aviso("saliencia-cristal", x0, 6, "a saliencia do cristal comeca entre as colunas 688 e 723");
            }
            if (!ok)
                _falha("cristal-lugar", x, y,
                       "o cristal nao fica sobre a 3a coluna de um bloco, no ar sobre o chao (linhas 10-11), sobre um "
                       "fosso largo nem numa saliencia com trampolim");
        }
    }

    void _molde_longo() {
        const int chao = _chao(), w = _w();
        if (_h() != LINHAS_LONGO || w < COLUNAS_LONGO_MIN || w > COLUNAS_LONGO_MAX)
            _falha("molde-tamanho", -1, -1, "um nivel longo tem 16 linhas e 1830 a 2400 colunas");
        for (int y = 0; y < _f.primeira_linha; ++y)
            for (int x = 0; x < w; ++x)
                if (_l[y][x] != '.') {
                    _falha("linhas-vazias", x, y, "nada fica acima da linha " + std::to_string(_f.primeira_linha));
                    break;
                }
        // the ground band: rows 14 and 15 alike, ground or pit; no other ground and no '=' or '-'
        for (int x = 0; x < w; ++x) {
            const char c1 = _l[chao + 1][x], c2 = _l[chao + 2][x];
            // Unlike _nivel, the template allows no mixed column here: no sunk block and no
            // platform in the ground rows.
            if (!((c1 == '#' && c2 == '#') || (c1 == '.' && c2 == '.')))
                _falha("faixa-de-chao", x, chao + 1, "as linhas 14 e 15 sao '#' as duas ou fosso as duas");
            for (int y = 0; y <= chao; ++y) {
                const char g = _l[y][x];
                if (g == '#' || g == '=' || g == '-')
                    _falha("faixa-de-chao", x, y, aspas(g) + " fora da faixa de chao");
            }
        }
        _inicio_e_saida();
        auto fossos = _fossos();
        std::vector<Feicao> feicoes;
        std::vector<std::pair<int, int>> saliencias;
        // Fills both lists, so it must come before the features are sorted and before _eventos,
        // which needs the ledges.
        _obstaculos(feicoes, saliencias);
        for (auto [a, c] : fossos) feicoes.push_back({a, c, true});
        // Obstacles and pits were added one kind after the other; the rules on the first feature
        // and on the rhythm need them mixed by first column.
        std::sort(feicoes.begin(), feicoes.end(), [](const Feicao& p, const Feicao& q) { return p.a < q.a; });
        if (!feicoes.empty()) {
            const auto& primeira = feicoes.front();
            if (primeira.fosso && _f.longo.campanha)
                _falha("primeiro-obstaculo", primeira.a, chao + 1, "nenhum fosso antes do primeiro obstaculo");
            else if (_f.longo.campanha && (primeira.a < PRIMEIRO_BLOCO_MIN || primeira.a > PRIMEIRO_BLOCO_MAX ||
                                           _em(primeira.a, 11) != 'X'))
                _falha("primeiro-obstaculo", primeira.a, chao, "o nivel comeca com um bloco alto nas colunas 33 a 39");
            // Sorting by first column doesn't say which feature ends farthest right, so the
            // largest last column is looked for.
            const auto& ultima = *std::max_element(feicoes.begin(), feicoes.end(),
                                                   [](const Feicao& p, const Feicao& q) { return p.b < q.b; });
            const int antes = w - LARGURA_SAIDA - ultima.b;
            if (antes < _f.longo.fim_relevo_min || antes > _f.longo.fim_relevo_max)
                _falha("fim-do-relevo", ultima.b, chao,
                       "o ultimo obstaculo acaba " + std::to_string(antes) + " colunas antes da saida, esperadas " +
                           std::to_string(_f.longo.fim_relevo_min) + " a " + std::to_string(_f.longo.fim_relevo_max));
        }
        _travessias(fossos);
        _linha_de_gotas(_eventos(fossos, saliencias));
        _outdoors();
        _pecas_no_chao();
        _gotas();
        _cristais_do_molde(fossos);
        // checkpoint: as many as the level has, each right above the surface it marks
        auto ks = _todas('K');
        // With no checkpoint there is no cell to point at, so the failure then takes -1 for both
        // coordinates.
        if (static_cast<int>(ks.size()) != _f.longo.checkpoints)
            _falha("checkpoint", ks.empty() ? -1 : ks.front().first, ks.empty() ? -1 : ks.front().second,
                   std::to_string(ks.size()) + " checkpoints, esperados " + std::to_string(_f.longo.checkpoints));
        for (auto [x, y] : ks)
            if (_em(x, y + 1) != 'X' && _em(x, y + 1) != '#')
                _falha("checkpoint", x, y, "o checkpoint fica na celula logo acima da superficie que marca");
        // the one plain fountain
        auto fs = _todas('f');
        // A negative column means that the sheet asks for no fountain. The count is tested before
        // fs[0], so an empty list is not read.
        if (_f.longo.coluna_fonte >= 0 && (fs.size() != 1 || fs[0].first != _f.longo.coluna_fonte))
            _falha("fonte", _f.longo.coluna_fonte, -1,
                   "uma so fonte 'f', na coluna " + std::to_string(_f.longo.coluna_fonte));
        for (auto [x, y] : _todas('J'))
            if (_em(x, y + 1) != 'X' && _em(x, y + 1) != '#')
                _falha("trampolim", x, y, "o trampolim fica sobre o chao ou sobre um bloco");
        _figuras_do_relevo(feicoes);
    }

    // The soft figures: how often features come and the free ground between them.
    void _figuras_do_relevo(const std::vector<Feicao>& feicoes) {
        // At least two features are needed, since the mean divides by their number less one.
        // Expects the list in order of first column.
        if (!_f.longo.campanha || feicoes.size() < 2) return;
        // Features that begin at columns 35, 85 and 135 give (135 - 35) / 2 = 50, inside the
        // range.
        const double media = static_cast<double>(feicoes.back().a - feicoes.front().a) / (feicoes.size() - 1);
        if (media < MEDIA_FEICOES_MIN || media > MEDIA_FEICOES_MAX)
            _aviso("ritmo-relevo", -1, -1, "um obstaculo ou fosso a cada " + formatar(media) + " colunas (46 a 58)");
        std::vector<int> livres;
        for (size_t i = 1; i < feicoes.size(); ++i) {
            // Ground strictly between two features: after a pit that ends at 103, an obstacle at
            // 140 has 36 free columns before it.
            const int livre = feicoes[i].a - feicoes[i - 1].b - 1;
            livres.push_back(livre);
            if (livre < LIVRE_MIN || livre > LIVRE_MAX)
                _aviso("ritmo-relevo", feicoes[i].a, _chao(),
                       std::to_string(livre) + " colunas livres antes deste obstaculo (7 a 109)");
        }
        std::sort(livres.begin(), livres.end());
        // With an even number of gaps this takes the upper of the middle two, where
        // _fossos_do_nivel averages them.
        const int mediana = livres[livres.size() / 2];
        if (mediana < MEDIANA_LIVRE_MIN || mediana > MEDIANA_LIVRE_MAX)
            _aviso("ritmo-relevo", -1, -1, "mediana de " + std::to_string(mediana) + " colunas livres (34 a 45)");
    }

    // --- boss arena ----------------------------------------------------------
    void _arena() {
        // The frame is checked first, the floor next and the inside last. The ceiling loop and the
        // wall loop both cover the top corners, so a corner that isn't 'X' is reported twice.
        const int w = _w(), h = _h();
        for (int x = 0; x < w; ++x)
            if (_l[0][x] != 'X') _falha("arena-moldura", x, 0, "o teto e 'X' de parede a parede");
        for (int y = 0; y < h; ++y)
            for (int x : {0, w - 1})
                if (_l[y][x] != 'X') _falha("arena-moldura", x, y, "as paredes sao 'X' em toda a altura");
        for (int y = h - 2; y < h; ++y)
            for (int x = 1; x < w - 1; ++x)
                if (_l[y][x] != '#') _falha("arena-piso", x, y, "o piso e '#' de parede a parede, sem fosso");
        for (int y = 1; y < h - 2; ++y)
            for (int x = 1; x < w - 1; ++x) {
                char g = _l[y][x];
                if (g == '.') continue;
                // Only asks whether the sheet lists this cell; whether it holds the right glyph is
                // checked by _celulas_chave.
                bool chave = std::any_of(_f.celulas.begin(), _f.celulas.end(),
                                         [&](const VerificadorGrade::Celula& c) { return c.x == x && c.y == y; });
                if (!chave) _falha("arena-vazia", x, y, aspas(g) + ": a arena so tem o inicio, a fonte e o chefe");
            }
    }

    // --- extras of one design -------------------------------------------------
    bool _tem_x_no_andar(int a, int b) const {
        for (int x = a; x <= b; ++x)
            if (_l[_chao()][x] == 'X') return true;
        return false;
    }
    bool _tem_fosso(int a, int b) const {
        for (int x = a; x <= b; ++x)
            if (_fosso(x)) return true;
        return false;
    }

    void _paredes_de_ferro() {
        for (auto [zx, zy] : _todas('z')) {
            int fx = -1;
            char tipo = 0;
            // Goes left from the wall and stops at the first column that has a fountain, so an
            // iron fountain farther away doesn't count if another kind stands nearer.
            for (int x = zx - 1; x >= 0 && fx < 0; --x)
                for (int y = 0; y < _h(); ++y)
                    if (contem(FONTES, _l[y][x])) {
                        fx = x;
                        tipo = _l[y][x];
                    }
            // For a wall at column 60 the 'w' must be at 50. With no fountain to the left `tipo`
            // stays 0 and this fails too.
            if (tipo != 'w' || zx - fx != COLUNAS_FONTE_FERRO) {
                _falha("parede-de-ferro", zx, zy, "a fonte antes da parede de ferro e uma 'w' 10 colunas antes");
                continue;
            }
            int gotas = 0;
            for (int x = fx + 1; x < zx; ++x)
                if (_l[_chao()][x] == 'o') ++gotas;
            // The pit test includes the columns of fountain and wall; the block test covers only
            // those strictly between.
            if (_tem_fosso(fx, zx) || _tem_x_no_andar(fx + 1, zx - 1) || gotas != 1)
                _falha("parede-de-ferro", zx, zy, "entre a fonte de ferro e a parede: chao plano e uma so gota");
        }
    }

    // Uses the nearest point of a lever's swing, where _pares uses the farthest. A bobbing lever
    // that reaches the gate for only part of its swing is not enough as its partner, yet counts
    // here as a second one.
    void _uma_alavanca() {
        for (auto [gx, gy] : _todas('G')) {
            const Ponto p = _posicao('G', gx, gy);
            int alcancam = 0;
            for (char g : std::string("Vv"))
                for (auto [x, y] : _todas(g))
                    if (_distancia_min(p, g, x, y) <= VerificadorGrade::ALCANCE_ALAVANCA) ++alcancam;
            if (alcancam > 1)
                _falha("uma-alavanca", gx, gy, std::to_string(alcancam) + " alavancas alcancam este portao");
        }
    }

    void _fontes_gasosas() {
        auto fossos = _fossos();
        for (auto [cx, cy] : _todas('c')) {
            // A fountain at column 40 needs a pit on exactly columns 48 to 55, with no light
            // platform on the walking row.
            const int a = cx + COLUNAS_FONTE_GASOSA;
            auto it = std::find_if(fossos.begin(), fossos.end(), [&](auto p) { return p.first == a; });
            bool ok = it != fossos.end() && it->second - it->first + 1 == LARGURA_FOSSO_ABERTO;
            if (ok)
                for (int x = it->first; x <= it->second; ++x)
                    if (contem(PLATAFORMAS_LUZ, _l[_chao()][x])) ok = false;
            if (!ok) _falha("fonte-gasosa", cx, cy, "um fosso aberto de 8 colunas comeca 8 colunas depois da fonte de gas");
        }
    }

    void _pontes_de_luz() {
        for (auto [a, b] : _fossos()) {
            if (b - a + 1 <= LARGURA_FOSSO) continue;
            std::vector<int> plataformas;
            for (int x = a; x <= b; ++x)
                if (contem(PLATAFORMAS_LUZ, _l[_chao()][x])) plataformas.push_back(x);
            if (plataformas.empty()) {
                // A wide pit without light platforms is accepted only as the pit of a gas
                // fountain, which must stand on the walking row.
                if (_em(a - COLUNAS_FONTE_GASOSA, _chao()) != 'c')
                    _falha("fosso-largo", a, _chao(), "fosso largo sem plataformas de luz nem fonte de gas antes dele");
                continue;
            }
            // The ground's last column serves as the platform before the first, so one formula
            // measures each gap. In a pit on 40 to 53 with platforms at 44 and 49 the gaps are 44
            // - 39 - 1 = 4, then 4, and 53 - 49 = 4 at the end.
            int anterior = a - 1;
            for (size_t i = 0; i < plataformas.size(); ++i) {
                if (plataformas[i] - anterior - 1 > LARGURA_FOSSO)
                    _falha("ponte-de-luz", plataformas[i], _chao(), "vao aberto de mais de 4 colunas");
                // The order starts afresh in each pit: the even places are 'R' and the odd ones
                // 'r'.
                char esperado = i % 2 == 0 ? 'R' : 'r';
                if (_l[_chao()][plataformas[i]] != esperado)
                    _falha("ponte-de-luz", plataformas[i], _chao(), "as plataformas alternam 'R' e 'r', a partir de 'R'");
                anterior = plataformas[i];
            }
            if (b - anterior > LARGURA_FOSSO) _falha("ponte-de-luz", b, _chao(), "vao aberto de mais de 4 colunas");
            for (int x = a; x <= b; ++x)
                if (_l[_chao()][x] == 'o') _falha("ponte-de-luz", x, _chao(), "nenhuma gota sobre um fosso com ponte");
        }
    }
};

}  // namespace

std::string VerificadorGrade::Falha::texto() const {
    // Both coordinates negative must be tested first, or a failure of the whole grid would be
    // worded as a row with a negative number.
    std::string celula = x < 0 && y < 0 ? "grade inteira"
                         : x < 0        ? "linha " + std::to_string(y)
                         : y < 0        ? "coluna " + std::to_string(x)
                                        : "celula (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "fase " + fase + ", regra \"" + regra + "\", " + celula + ": " + detalhe;
}

std::vector<std::string> VerificadorGrade::linhas_da_grade(const std::string& mapa) {
    // Trims blanks and control characters around the whole text, not around each row. The cast to
    // unsigned matters: where char is signed, bytes above 127 would be negative and be trimmed as
    // well.
    size_t a = 0, b = mapa.size();
    while (a < b && static_cast<unsigned char>(mapa[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(mapa[b - 1]) <= 32) --b;
    std::vector<std::string> linhas;
    if (a == b) return linhas;
    size_t inicio = a;
    // The end of the text acts as one more line break and closes the last row. An empty line in
    // the middle gives an empty row, which the size checks then report.
    for (size_t i = a; i <= b; ++i)
        if (i == b || mapa[i] == '\n') {
            linhas.push_back(mapa.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    return linhas;
}

// Has to look at the raw text, since linhas_da_grade trims the breaks at both ends. A text shorter
// than two characters fails both tests.
std::vector<std::string> VerificadorGrade::falhas_do_texto(const std::string& mapa) {
    std::vector<std::string> r;
    const bool comeca = mapa.size() >= 2 && mapa[0] == '\n' && mapa[1] != '\n';
    const bool termina = mapa.size() >= 2 && mapa.back() == '\n' && mapa[mapa.size() - 2] != '\n';
    if (!comeca) r.push_back("o texto deve comecar com exatamente uma quebra de linha");
    if (!termina) r.push_back("o texto deve terminar com exatamente uma quebra de linha");
    return r;
}

std::vector<VerificadorGrade::Falha> VerificadorGrade::verificar(const Ficha& ficha, const std::string& mapa) {
    return Conferencia(ficha, mapa).executar();
}

std::vector<VerificadorGrade::Falha> VerificadorGrade::verificar(const Ficha& ficha, const std::string& mapa,
                                                                 std::vector<Falha>& avisos) {
    Conferencia c(ficha, mapa);
    // The warnings are collected during the run, so they are read after it. They replace what the
    // caller's list held.
    auto falhas = c.executar();
    avisos = c.avisos();
    return falhas;
}

// One line for each failure, in the order found; no failures give an empty string.
std::string VerificadorGrade::relatorio(const std::vector<Falha>& falhas) {
    std::string r;
    for (const auto& f : falhas) r += f.texto() + "\n";
    return r;
}
