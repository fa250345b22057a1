#pragma once
// A tinted picture blended onto 32-bit pixels on the CPU, with the integer
// arithmetic of SDL's own software blit of a tinted picture (colour and
// alpha scaled by the tint, alpha then blended over what is there), so the
// pixels are the same, for a fraction of the cost. Text drawn at a large
// window's resolution goes this way.
#include <SDL.h>

namespace motor {

// Blends `src` (ARGB8888), tinted by `tint`, onto `dst` (any 32-bit format
// with 8-bit channels) with its top-left corner at (x, y), inside `clip`
// (a rectangle of dst; the part outside dst is left out). False, and
// nothing drawn, when the formats are not ones it handles. SDL blits a
// picture with no tint another way, which rounds a little otherwise: leave
// those to SDL to keep its pixels.
bool blend_tinted(const SDL_Surface* src, SDL_Surface* dst, int x, int y, const SDL_Rect& clip, SDL_Color tint);

}  // namespace motor
