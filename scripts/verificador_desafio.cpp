/*
 * Checks one star challenge's grid, given as text, and returns the breaches it finds: first of the
 * shared rules, last of that challenge's own sheet. verificar builds a Conferencia, which splits
 * the text into rows once and lets each rule append to one list of failures. The size check is the
 * gate: later rules index cells directly by the sheet's width and sixteen rows, so they run only
 * on a grid of that size. fossos_da_grade finds the pits both for these rules and for somar, which
 * counts pieces over several grids and judges nothing.
 */
#include "scripts/verificador_desafio.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using Falha = VerificadorGrade::Falha;
using V = VerificadorDesafio;

// '\0' is what _em answers off the grid, so it belongs to no set of glyphs.
bool contem(const char* s, char c) { return c != '\0' && std::string(s).find(c) != std::string::npos; }
std::string aspas(char c) { return std::string("'") + c + "'"; }
std::string n(int v) { return std::to_string(v); }

// One run over one grid. It keeps references to the sheet and the text, so both must outlive it,
// and executar adds to the list without clearing it, so an object serves for one run.
class Conferencia {
public:
    Conferencia(const V::Ficha& f, const std::string& mapa)
        : _f(f), _mapa(mapa), _l(VerificadorGrade::linhas_da_grade(mapa)) {}

    // _texto reads the raw string and needs no rows, so its failures are reported even when the
    // size is wrong. After the gate the order of the calls only sets the order of the report,
    // since no rule changes the grid.
    std::vector<Falha> executar() {
        _texto();
        if (!_tamanho()) return _falhas;
        _ceu();
        _chao();
        _inicio_e_saida();
        _glifos();
        _bloco();
        _fossos();
        _pecas_no_chao();
        _cristal_do_chao();
        _gotas();
        _ficha();
        return _falhas;
    }

private:
    const V::Ficha& _f;
    const std::string& _mapa;
    // The rows with row 0 on top, read as _l[y][x]; blanks around the whole text are already
    // trimmed.
    std::vector<std::string> _l;
    std::vector<Falha> _falhas;

    // A coordinate of -1 means the failure belongs to no single column or row; Falha::texto words
    // it that way.
    void _falha(const std::string& regra, int x, int y, const std::string& detalhe) {
        _falhas.push_back({_f.fase, regra, x, y, detalhe});
    }
    int _w() const { return _f.colunas; }
    // Gives '\0' off the grid. Rules that look at a neighbour or a computed column go through
    // here; loops that stay within the sheet's size read _l directly.
    char _em(int x, int y) const {
        if (y < 0 || y >= static_cast<int>(_l.size()) || x < 0 || x >= static_cast<int>(_l[y].size())) return '\0';
        return _l[y][x];
    }
    // Row 14 alone decides: a column whose two ground rows differ is already reported by _chao.
    bool _sobre_chao(int x) const { return _em(x, V::ANDAR + 1) == '#'; }
    // Reading order: top row first, left to right within a row. The crystals' indices in _ficha
    // depend on it. It reads sixteen full rows unchecked, so it must not run before _tamanho has
    // passed.
    std::vector<std::pair<int, int>> _todas(char g) const {
        std::vector<std::pair<int, int>> r;
        for (int y = 0; y < V::LINHAS; ++y)
            for (int x = 0; x < _w(); ++x)
                if (_l[y][x] == g) r.push_back({x, y});
        return r;
    }
    // With 100 columns the exit stands at column 94, and columns 95 to 99 are the five after it.
    int _saida_x() const { return _w() - V::RECUO_SAIDA; }
    // The high block's first column, from the X cells (the leftmost), or -1.
    int _bloco_x() const {
        // _todas goes row by row, so its first 'X' is the topmost and not always the leftmost; the
        // minimum has to be taken over the whole list.
        int c = -1;
        for (auto [x, y] : _todas('X'))
            if (c < 0 || x < c) c = x;
        return c;
    }

    void _texto() {
        for (const std::string& d : VerificadorGrade::falhas_do_texto(_mapa)) _falha("texto", -1, -1, d);
    }

    // Each row of another length gets its own failure, with x set to the row's real length: for 98
    // columns where 100 are expected, x is 98, the first missing column.
    bool _tamanho() {
        bool ok = true;
        if (static_cast<int>(_l.size()) != V::LINHAS) {
            _falha("tamanho", -1, -1, n(static_cast<int>(_l.size())) + " linhas, esperadas " + n(V::LINHAS));
            ok = false;
        }
        for (int y = 0; y < static_cast<int>(_l.size()); ++y)
            if (static_cast<int>(_l[y].size()) != _w()) {
                _falha("largura", static_cast<int>(_l[y].size()), y,
                       "linha de " + n(static_cast<int>(_l[y].size())) + " colunas, esperadas " + n(_w()));
                ok = false;
            }
        return ok;
    }

    // Rule 1: rows 0 to 9 are empty; row 10 holds only the crystal above the block.
    void _ceu() {
        // The break leaves only the inner loop, so a row with many stray glyphs gives one failure,
        // at its leftmost one.
        for (int y = 0; y < V::PRIMEIRA_LINHA; ++y)
            for (int x = 0; x < _w(); ++x)
                if (_l[y][x] != '.') {
                    _falha("linhas-vazias", x, y, "as linhas 0 a 9 ficam vazias");
                    break;
                }
        for (int x = 0; x < _w(); ++x) {
            char g = _l[V::LINHA_CRISTAL_BLOCO][x];
            if (g == '.') continue;
            // Here an 'X' right below is enough for the crystal; that it stands over the block's
            // third column is checked by _bloco.
            if (g != 'C' || _em(x, V::LINHA_CRISTAL_BLOCO + 1) != 'X')
                _falha("linhas-vazias", x, V::LINHA_CRISTAL_BLOCO, "a linha 10 so tem o cristal sobre o bloco alto");
        }
    }

    // Rule 2: rows 14 and 15 are the same ground band, whole at both ends.
    void _chao() {
        for (int x = 0; x < _w(); ++x) {
            char a = _l[V::ANDAR + 1][x], b = _l[V::ANDAR + 2][x];
            if ((a != '#' && a != '.') || a != b) {
                // The failure points at the row to look at: '#' over '.' has a valid upper cell,
                // so it names row 15, while 'X' over '#' names row 14.
                _falha("chao", x, a == '#' || a == '.' ? V::ANDAR + 2 : V::ANDAR + 1,
                       "as linhas 14 e 15 sao iguais: '#' no chao, '.' no fosso");
            }
        }
        for (int x : {0})
            if (_l[V::ANDAR + 1][x] != '#') _falha("chao", x, V::ANDAR + 1, "a coluna 0 e chao");
        // The run begins at the exit's own column: with 100 columns, 94 to 99 must be '#' on both
        // ground rows.
        for (int x = _saida_x(); x < _w(); ++x)
            for (int y = V::ANDAR + 1; y < V::LINHAS; ++y)
                if (_l[y][x] != '#') _falha("chao", x, y, "a saida e as cinco colunas depois dela ficam sobre o chao");
    }

    // Rule 3: the start at (3, 13), the exit at (width - 6, 12).
    void _inicio_e_saida() {
        auto ns = _todas('N');
        // The count is tested first, so ns[0] is not read when the grid has no 'N'. The failure
        // names the cell where the start belongs, not the one where it was found.
        if (ns.size() != 1 || ns[0] != std::pair<int, int>{V::INICIO, V::ANDAR})
            _falha("inicio", V::INICIO, V::ANDAR,
                   "um so 'N', na celula (3, 13); a grade tem " + n(static_cast<int>(ns.size())));
        auto ss = _todas('S');
        if (ss.size() != 1 || ss[0] != std::pair<int, int>{_saida_x(), V::ANDAR - 1})
            _falha("saida", _saida_x(), V::ANDAR - 1,
                   "uma so 'S', na celula (largura - 6, 12); a grade tem " + n(static_cast<int>(ss.size())));
        for (int x = _saida_x() + 1; x < _w(); ++x)
            for (int y = 0; y <= V::ANDAR; ++y)
                if (_l[y][x] != '.') _falha("saida", x, y, "depois da saida so ha chao");
    }

    // Rule 4: no checkpoint, billboard, platform or step tile, no talking
    // character: nothing but the glyphs of the challenges.
    void _glifos() {
        std::set<char> vistos;
        for (int y = 0; y < V::LINHAS; ++y)
            for (int x = 0; x < _w(); ++x) {
                char g = _l[y][x];
                // insert tells whether the glyph is new to the set, so a foreign glyph is reported
                // once, at its first cell in reading order, however often it occurs.
                if (!contem(V::GLIFOS, g) && vistos.insert(g).second)
                    _falha("proibido", x, y, aspas(g) + " nao cabe num desafio");
            }
    }

    // Rule 5: at most one high block, 4 x 3 on the ground, its crystal above
    // the third column.
    void _bloco() {
        // The leftmost 'X' fixes where the whole block should be: from column 20 it is columns 20
        // to 23, rows 11 to 13. The 'X' cells are then compared both ways, for strays and for
        // gaps. A stray to the left of the real block moves the expected place, so one cell can
        // bring several failures.
        const int c = _bloco_x();
        if (c < 0) return;
        std::set<std::pair<int, int>> esperadas;
        for (int x = c; x < c + V::LARGURA_BLOCO; ++x)
            for (int y = V::ANDAR - V::ALTURA_BLOCO + 1; y <= V::ANDAR; ++y) esperadas.insert({x, y});
        for (auto cel : _todas('X'))
            if (!esperadas.count(cel))
                _falha("bloco", cel.first, cel.second,
                       "'X' fora do bloco alto das colunas " + n(c) + "-" + n(c + V::LARGURA_BLOCO - 1) + ", linhas 11-13");
        // A block begun near the right edge can reach past the grid; _em then gives '\0', which
        // counts as a missing cell.
        for (auto [x, y] : esperadas)
            if (_em(x, y) != 'X') _falha("bloco", x, y, "o bloco alto ocupa 4 colunas das linhas 11 a 13");
        for (int x = c; x < c + V::LARGURA_BLOCO; ++x)
            if (!_sobre_chao(x)) _falha("bloco", x, V::ANDAR + 1, "o bloco alto fica sobre o chao");
        if (_em(c + 2, V::LINHA_CRISTAL_BLOCO) != 'C')
            _falha("bloco", c + 2, V::LINHA_CRISTAL_BLOCO, "o cristal do bloco fica sobre a sua terceira coluna");
    }

    // Rule 6: pits of 5n + 4 columns (n = 2, 3, 4), n platforms of one kind at
    // the first column + 4 + 5k, nothing else over the pit.
    void _fossos() {
        auto fossos = V::fossos_da_grade(_l);
        // The list runs left to right, so the failure names the first pit beyond the limit.
        if (static_cast<int>(fossos.size()) > V::MAX_FOSSOS)
            _falha("fosso", fossos[V::MAX_FOSSOS].first, V::ANDAR + 1, "no maximo dois fossos");
        std::set<int> lugares;
        for (auto [a, b] : fossos) {
            const int largura = b - a + 1;
            // A pit of 19 columns gives (19 - 4) / 5 = 3 platforms with no remainder, on its
            // columns 4, 9 and 14 counted from 0, which leaves four open columns before, between
            // and after them. A width of 15 leaves a remainder; 9 divides evenly but gives only
            // one platform.
            const int q = (largura - V::RECUO_PLATAFORMA) / V::PASSO_PLATAFORMA;
            if ((largura - V::RECUO_PLATAFORMA) % V::PASSO_PLATAFORMA != 0 || q < 2 || q > 4) {
                _falha("fosso", a, V::ANDAR + 1,
                       "fosso " + n(a) + "-" + n(b) + " de " + n(largura) + " colunas: sao 14, 19 ou 24");
                // Without a valid width the platform places mean nothing, so the checks of places,
                // kinds and stray pieces are left out for this pit.
                continue;
            }
            std::string tipos;
            for (int k = 0; k < q; ++k) {
                const int x = a + V::RECUO_PLATAFORMA + V::PASSO_PLATAFORMA * k;
                lugares.insert(x);
                const char g = _em(x, V::ANDAR);
                if (!contem(V::PLATAFORMAS, g))
                    _falha("plataforma", x, V::ANDAR, "falta a plataforma " + n(k + 1) + " do fosso " + n(a) + "-" + n(b));
                // The glyph is added even when it is no platform, so the string keeps length q and
                // tipos[k] stays the k-th place. A missing platform therefore also breaks the
                // check of kinds below.
                tipos += g;
            }
            const bool boias = tipos == std::string(q, 'B');
            const bool lotus = tipos == std::string(q, 'l');
            bool luzes = true;
            for (int k = 0; k < q; ++k) luzes = luzes && tipos[k] == (k % 2 == 0 ? 'R' : 'r');
            if (!boias && !lotus && !luzes)
                _falha("plataforma", a + V::RECUO_PLATAFORMA, V::ANDAR,
                       "as plataformas de um fosso sao todas 'B', todas 'l' ou 'R' 'r' 'R' alternadas");
            for (int x = a; x <= b; ++x)
                for (int y = 0; y <= V::ANDAR; ++y) {
                    const char g = _l[y][x];
                    // A listed place on row 13 is passed over whatever it holds, since the loop
                    // above has already judged it. `lugares` gathers the places of several pits,
                    // but pits share no column, so they don't mix.
                    if (g == '.' || (y == V::ANDAR && lugares.count(x))) continue;
                    _falha(contem(V::PLATAFORMAS, g) ? "plataforma" : "fosso", x, y,
                           aspas(g) + " sobre o fosso " + n(a) + "-" + n(b) + " fora dos lugares a+4+5k da linha 13");
                }
        }
        // platforms stand only in their places over a pit
        for (char g : std::string(V::PLATAFORMAS))
            for (auto [x, y] : _todas(g))
                if (y != V::ANDAR || _sobre_chao(x))
                    _falha("plataforma", x, y, aspas(g) + " so fica num fosso, na linha 13");
    }

    // Rule 7: creatures and fountains on row 13, push zones on row 12, over ground.
    void _pecas_no_chao() {
        for (char g : std::string(V::CRIATURAS) + "f")
            for (auto [x, y] : _todas(g))
                if (y != V::ANDAR || !_sobre_chao(x))
                    _falha("linha-de-andar", x, y, aspas(g) + " fica na linha 13, sobre o chao");
        for (char g : std::string(V::ZONAS))
            for (auto [x, y] : _todas(g))
                if (y != V::LINHA_ZONA || !_sobre_chao(x))
                    _falha("linha-de-andar", x, y, aspas(g) + " fica na linha 12, sobre o chao");
    }

    // Rule 8: at most one ground crystal, between the last obstacle and the
    // exit, its sheet's distance before the exit.
    void _cristal_do_chao() {
        std::vector<int> no_chao;
        for (auto [x, y] : _todas('C'))
            if (y == V::ANDAR) no_chao.push_back(x);
        if (no_chao.size() > 1) _falha("cristal-do-chao", no_chao[1], V::ANDAR, "no maximo um cristal no chao");
        // Without a block this starts at -1, so any column counts as being past the last obstacle.
        int ultimo = _bloco_x() >= 0 ? _bloco_x() + V::LARGURA_BLOCO - 1 : -1;
        for (auto [a, b] : V::fossos_da_grade(_l)) ultimo = std::max(ultimo, b);
        // With 100 columns and a setback of 10 the crystal's column is 94 - 10 = 84.
        const int lugar = _saida_x() - _f.recuo_cristal_chao;
        for (int x : no_chao)
            if (x != lugar || x <= ultimo || !_sobre_chao(x))
                _falha("cristal-do-chao", x, V::ANDAR,
                       "o cristal do chao fica " + n(_f.recuo_cristal_chao) + " colunas antes da saida, depois do ultimo obstaculo");
        for (auto [x, y] : _todas('C'))
            if (y != V::ANDAR && y != V::LINHA_CRISTAL_BLOCO)
                _falha("cristal-do-chao", x, y, "um cristal fica sobre o bloco ou no chao");
    }

    // Rule 9: 7 to 10 drops on row 13 over ground, each in a place of its own.
    void _gotas() {
        auto gotas = _todas('o');
        if (gotas.size() < static_cast<size_t>(V::MIN_GOTAS) || gotas.size() > static_cast<size_t>(V::MAX_GOTAS))
            _falha("gotas", -1, V::ANDAR, n(static_cast<int>(gotas.size())) + " gotas, sao de 7 a 10");
        // `lugares` collects the columns where a drop may stand, whatever piece allows them; the
        // start gives 3 + 1 = 4. The drops are judged only once the whole row has been read.
        std::set<int> lugares = {V::INICIO + V::GOTA_APOS_INICIO};
        std::set<int> colunas;
        for (auto [x, y] : gotas)
            if (y == V::ANDAR) colunas.insert(x);
        for (int x = 0; x < _w(); ++x) {
            const char g = _l[V::ANDAR][x];
            if (g == 'f') lugares.insert(x + V::GOTA_APOS_FONTE);
            if (g == 'C') lugares.insert(x + V::GOTA_APOS_FONTE);
            if (contem(V::CRIATURAS, g)) lugares.insert(x + V::GOTA_APOS_CRIATURA);
            if (contem(V::ZONAS, _l[V::LINHA_ZONA][x])) lugares.insert(x + V::GOTA_APOS_ZONA);
            // Drops chain: one at column 33 allows one at 39. A misplaced drop allows the next one
            // too, so one error does not spread along the row.
            if (colunas.count(x)) lugares.insert(x + V::GOTA_APOS_GOTA);
            // the first ground column after a block or a pit
            if (x > 0 && _sobre_chao(x) && g != 'X' && (_l[V::ANDAR][x - 1] == 'X' || !_sobre_chao(x - 1)))
                lugares.insert(x);
        }
        // The start's place at column 4 is withdrawn when a fountain stands at column 5. It is the
        // last branch of the chain below, so a drop gets one failure at most.
        const bool fonte_na_5 = _em(5, V::ANDAR) == 'f';
        for (auto [x, y] : gotas) {
            if (y != V::ANDAR || !_sobre_chao(x) || _em(x, V::ANDAR - 1) == 'X')
                _falha("gotas", x, y, "a gota fica na linha 13, sobre o chao");
            else if (!lugares.count(x))
                _falha("gotas", x, y,
                       "a gota fica 1 coluna depois do inicio, 2 depois de uma fonte ou do cristal do chao, 3 depois de "
                       "uma criatura, 4 depois de uma zona, na primeira coluna depois de um bloco ou fosso, ou 6 "
                       "depois de outra gota");
            else if (fonte_na_5 && x == V::INICIO + V::GOTA_APOS_INICIO)
                _falha("gotas", x, y, "com a fonte na coluna 5 nao ha gota na coluna 4");
        }
    }

    // The challenge's own sheet: its block, pits, pieces, crystals and drops.
    void _ficha() {
        // -1 means no block on both sides, so a grid and a sheet without one agree. The failure
        // points at the sheet's column, or at the grid's when the sheet has none.
        if (_bloco_x() != _f.bloco)
            _falha("ficha-bloco", _f.bloco >= 0 ? _f.bloco : _bloco_x(), V::ANDAR,
                   "bloco alto na coluna " + n(_bloco_x()) + ", esperado " + n(_f.bloco));
        auto fossos = V::fossos_da_grade(_l);
        std::vector<V::Fosso> tem;
        for (auto [a, b] : fossos) {
            std::string p;
            for (int x = a; x <= b; ++x)
                if (contem(V::PLATAFORMAS, _l[V::ANDAR][x])) p += _l[V::ANDAR][x];
            tem.push_back({a, b, p});
        }
        auto igual = [](const V::Fosso& x, const V::Fosso& y) {
            return x.a == y.a && x.b == y.b && x.plataformas == y.plataformas;
        };
        // The pits are compared in both directions. One with the right columns but other platforms
        // is reported twice: as missing from the grid and as unknown to the sheet.
        for (const auto& e : _f.fossos)
            if (std::none_of(tem.begin(), tem.end(), [&](const V::Fosso& t) { return igual(t, e); }))
                _falha("ficha-fossos", e.a, V::ANDAR + 1,
                       "falta o fosso " + n(e.a) + "-" + n(e.b) + " com as plataformas " + e.plataformas);
        for (const auto& t : tem)
            if (std::none_of(_f.fossos.begin(), _f.fossos.end(), [&](const V::Fosso& e) { return igual(t, e); }))
                _falha("ficha-fossos", t.a, V::ANDAR + 1,
                       "fosso " + n(t.a) + "-" + n(t.b) + " (" + t.plataformas + ") fora da ficha");
        // pieces: exactly the sheet's
        std::set<std::tuple<char, int, int>> esperadas, achadas;
        // Sets of glyph and cell: a fountain standing one column off gives a missing piece at the
        // sheet's cell and a foreign one where it stands.
        for (const auto& p : _f.pecas) esperadas.insert({p.glifo, p.x, p.y});
        for (char g : std::string(V::CRIATURAS) + V::ZONAS + "f")
            for (auto [x, y] : _todas(g)) achadas.insert({g, x, y});
        for (const auto& [g, x, y] : esperadas)
            if (!achadas.count({g, x, y})) _falha("ficha-pecas", x, y, "falta " + aspas(g));
        for (const auto& [g, x, y] : achadas)
            if (!esperadas.count({g, x, y})) _falha("ficha-pecas", x, y, aspas(g) + " fora da ficha");
        auto cs = _todas('C');
        // Crystals are matched by index and not as a set, up to the longer list, so missing and
        // extra ones both show. One extra early crystal shifts the later indices, and each shifted
        // one is reported.
        for (size_t i = 0; i < std::max(cs.size(), _f.cristais.size()); ++i) {
            if (i < cs.size() && i < _f.cristais.size() && cs[i] == _f.cristais[i]) continue;
            auto [x, y] = i < _f.cristais.size() ? _f.cristais[i] : cs[i];
            _falha("ficha-cristais", x, y, "o cristal de indice " + n(static_cast<int>(i)) + " (ordem de leitura)");
        }
        std::vector<int> gotas;
        for (auto [x, y] : _todas('o')) gotas.push_back(x);
        // Reading order puts a drop on a higher row first; the sheet lists columns from left to
        // right, so they are sorted before the comparison.
        std::sort(gotas.begin(), gotas.end());
        for (size_t i = 0; i < std::max(gotas.size(), _f.gotas.size()); ++i) {
            if (i < gotas.size() && i < _f.gotas.size() && gotas[i] == _f.gotas[i]) continue;
            const int x = i < gotas.size() ? gotas[i] : _f.gotas[i];
            _falha("ficha-gotas", x, V::ANDAR,
                   "gota " + n(static_cast<int>(i) + 1) + " na coluna " + (i < gotas.size() ? n(gotas[i]) : "-") +
                       ", esperada " + (i < _f.gotas.size() ? n(_f.gotas[i]) : "-"));
            // One extra or missing drop shifts the rest, so only the first difference is reported.
            break;
        }
    }
};

}  // namespace

// The one grid reader here that takes rows of unchecked size, because somar calls it on grids that
// went through no size check. It tests its own bounds and finds no pits in fewer than sixteen
// rows.
std::vector<std::pair<int, int>> VerificadorDesafio::fossos_da_grade(const std::vector<std::string>& linhas) {
    std::vector<std::pair<int, int>> r;
    if (static_cast<int>(linhas.size()) < LINHAS) return r;
    const std::string& a = linhas[ANDAR + 1];
    const std::string& b = linhas[ANDAR + 2];
    // False past the end of either row, which also stops the inner loop at a pit that touches the
    // right edge.
    auto aberto = [&](size_t x) { return x < a.size() && x < b.size() && a[x] == '.' && b[x] == '.'; };
    for (size_t x = 0; x < a.size(); ++x) {
        if (!aberto(x)) continue;
        size_t ini = x;
        while (aberto(x + 1)) ++x;
        // Both columns belong to the pit: open cells from 20 to 33 give (20, 33), a width of 14.
        r.push_back({static_cast<int>(ini), static_cast<int>(x)});
    }
    return r;
}

std::vector<VerificadorGrade::Falha> VerificadorDesafio::verificar(const Ficha& ficha, const std::string& mapa) {
    return Conferencia(ficha, mapa).executar();
}

// Counts glyphs with no check of the rules. The pointers are dereferenced as they come, so none
// may be null.
VerificadorDesafio::Totais VerificadorDesafio::somar(const std::vector<const std::string*>& mapas) {
    Totais t;
    for (const std::string* mapa : mapas) {
        auto linhas = VerificadorGrade::linhas_da_grade(*mapa);
        t.fossos += static_cast<int>(fossos_da_grade(linhas).size());
        std::map<char, int> c;
        for (const auto& l : linhas)
            for (char g : l) ++c[g];
        t.boias += c['B'];
        t.lotus += c['l'];
        // Only the 'R' platforms are counted here and the 'r' ones apart: a pit with "RrR" adds 2
        // and 1.
        t.luzes += c['R'];
        t.luzes_defasadas += c['r'];
        // A block has 4 x 3 = 12 cells, so 24 'X' make two blocks; the integer division drops the
        // rest, and 11 make none.
        t.blocos += c['X'] / (LARGURA_BLOCO * ALTURA_BLOCO);
        t.queijeiros += c['Q'];
        t.sacoles += c['W'];
        t.capangas += c['H'];
        t.vagonetes += c['T'];
        t.fontes += c['f'];
        t.correntes += c['A'];
        t.ventos += c['p'];
        t.cristais += c['C'];
        t.gotas += c['o'];
    }
    return t;
}
