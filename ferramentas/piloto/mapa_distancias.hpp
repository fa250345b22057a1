#pragma once
// MapaDistancias: how far, along the air of a level's grid, each cell is from
// one goal cell. Terrain cells (solid tiles) are walls; one-way tiles and
// every piece count as air. The search uses it as its sense of progress: a
// smaller distance is nearer the next goal.
#include <vector>

#include "motor/core/math.hpp"

namespace motor {
class TileLayer;
}

class MapaDistancias {
public:
    // A cell that cannot reach the goal.
    static constexpr double LONGE = 1.0e9;
    // Going up costs more than going sideways or down: the player climbs
    // only with a jump or steam.
    static constexpr double CUSTO_SUBIR = 1.5;

    MapaDistancias() = default;
    // Distances from the cell holding `meta` (px) over the tile layer's grid.
    MapaDistancias(const motor::TileLayer& chao, motor::Vec2 meta);

    // Distance in px from a player whose feet stand at `pes` to the goal,
    // smoothed inside the cell; LONGE below the grid or in a closed pocket.
    double distancia(motor::Vec2 pes) const;
    // Distance in px of the cell holding the point p.
    double da_celula(motor::Vec2 p) const;

private:
    double _em(int x, int y) const;

    int _w = 0, _h = 0;
    double _tile = 16.0;
    std::vector<double> _d;
};
