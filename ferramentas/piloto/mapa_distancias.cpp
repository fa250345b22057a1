/*
 * Runs Dijkstra's algorithm once, outwards from the goal, and keeps one distance in px for each
 * cell. Queries then only read that table through _em, which settles coordinates outside the grid.
 * Nothing refers to the tile layer afterwards, so later terrain changes do not show here.
 */
#include "ferramentas/piloto/mapa_distancias.hpp"

#include <algorithm>
#include <cmath>
#include <queue>

#include "motor/physics/tile_layer.hpp"

MapaDistancias::MapaDistancias(const motor::TileLayer& chao, motor::Vec2 meta)
    : _w(chao.width()), _h(chao.height()), _tile(chao.tile_size()) {
    _d.assign(static_cast<size_t>(_w) * _h, LONGE);
    auto livre = [&](int x, int y) {
        const motor::TileShape* s = chao.shape_at(x, y);
        return !s || s->kind != motor::TileShape::Kind::Full;
    };
    const int mx = std::clamp(static_cast<int>(std::floor(meta.x / _tile)), 0, _w - 1);
    const int my = std::clamp(static_cast<int>(std::floor(meta.y / _tile)), 0, _h - 1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> fila;
    _d[static_cast<size_t>(my) * _w + mx] = 0.0;
    fila.push({0.0, my * _w + mx});
    while (!fila.empty()) {
        auto [d, i] = fila.top();
        fila.pop();
        // A cell is pushed again each time a shorter way to it turns up; its older, longer entries
        // are dropped here.
        if (d > _d[i]) continue;
        const int x = i % _w, y = i / _w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= _w || ny >= _h || !livre(nx, ny)) continue;
                // No squeezing diagonally between two walls.
                if (dx && dy && !livre(x + dx, y) && !livre(x, y + dy)) continue;
                // Walking the search backwards: a step from n to (x, y) goes up
                // when (x, y) lies above n.
                double passo = (dx && dy) ? 1.41421356 : 1.0;
                // With 16 px tiles a straight step costs 16, a straight climb 24 and a diagonal
                // climb about 33.9.
                if (dy > 0) passo *= CUSTO_SUBIR;
                const double nd = d + passo * _tile;
                const size_t j = static_cast<size_t>(ny) * _w + nx;
                if (nd < _d[j]) {
                    _d[j] = nd;
                    fila.push({nd, static_cast<int>(j)});
                }
            }
    }
}

double MapaDistancias::_em(int x, int y) const {
    if (x < 0 || x >= _w || y >= _h || _d.empty()) return LONGE;
    // With 16 px tiles, two rows above a top cell at 100 gives 100 + 2 * 16 * 1.5 = 148. Above an
    // unreachable cell the sum stays at or over LONGE, so distancia still skips it.
    if (y < 0) return _em(x, 0) + (-y) * _tile * CUSTO_SUBIR;  // above the grid: as its top row, plus the way down
    return _d[static_cast<size_t>(y) * _w + x];
}

double MapaDistancias::da_celula(motor::Vec2 p) const {
    return _em(static_cast<int>(std::floor(p.x / _tile)), static_cast<int>(std::floor(p.y / _tile)));
}

double MapaDistancias::distancia(motor::Vec2 pes) const {
    // The middle of the body, half a cell above the feet.
    const motor::Vec2 c{pes.x, pes.y - _tile * 0.5};
    // Feet at y = 32 on 16 px tiles put the middle at 24, in row 1; the feet themselves would fall
    // in row 2, the ground.
    const int cx = static_cast<int>(std::floor(c.x / _tile)), cy = static_cast<int>(std::floor(c.y / _tile));
    // The least of cell distance plus straight offset over nine cells changes gradually as the
    // body moves, with no jump at a cell border.
    double melhor = LONGE;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const double d = _em(cx + dx, cy + dy);
            if (d >= LONGE) continue;
            const double ox = (cx + dx + 0.5) * _tile - c.x, oy = (cy + dy + 0.5) * _tile - c.y;
            melhor = std::min(melhor, d + std::sqrt(ox * ox + oy * oy));
        }
    return melhor;
}
