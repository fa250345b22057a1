#pragma once
// Draws a tile layer from its tile set's one-row atlas (tile i at
// x = i * tile_size, y = 0), only the cells the view can see.
namespace motor {

class TileLayer;
class Canvas;

void draw_tile_layer(const TileLayer& layer, Canvas& canvas);

}  // namespace motor
