#include "motor/render/tinted_blend.hpp"

#include <cstdint>

namespace motor {

namespace {
bool eight_bit_channels(const SDL_PixelFormat* f) {
    auto byte = [](uint32_t mask, int shift) { return mask == (0xFFu << shift) && shift % 8 == 0; };
    return f->BytesPerPixel == 4 && byte(f->Rmask, f->Rshift) && byte(f->Gmask, f->Gshift) &&
           byte(f->Bmask, f->Bshift) && (f->Amask == 0 || byte(f->Amask, f->Ashift));
}
}  // namespace

bool blend_tinted(const SDL_Surface* src, SDL_Surface* dst, int x, int y, const SDL_Rect& clip, SDL_Color tint) {
    if (!src || !dst || src->format->format != SDL_PIXELFORMAT_ARGB8888 || !eight_bit_channels(dst->format) ||
        SDL_MUSTLOCK(dst))
        return false;
    const SDL_Rect whole{0, 0, dst->w, dst->h};
    const SDL_Rect at{x, y, src->w, src->h};
    SDL_Rect inside, box;
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&at, &inside, &box)) return true;
    const SDL_PixelFormat* f = dst->format;
    const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift, as = f->Ashift;
    const bool has_alpha = f->Amask != 0;
    const unsigned mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    for (int row = box.y; row < box.y + box.h; ++row) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                          static_cast<size_t>(row - y) * src->pitch) +
                        (box.x - x);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + static_cast<size_t>(row) * dst->pitch) +
                  box.x;
        for (int n = 0; n < box.w; ++n) {
            const uint32_t p = s[n];
            unsigned sa = (p >> 24) * ma / 255;
            if (sa == 0) continue;  // leaves the pixel as it is
            unsigned sr = ((p >> 16) & 0xFF) * mr / 255, sg = ((p >> 8) & 0xFF) * mg / 255, sb = (p & 0xFF) * mb / 255;
            const uint32_t q = d[n];
            unsigned dr = (q >> rs) & 0xFF, dg = (q >> gs) & 0xFF, db = (q >> bs) & 0xFF;
            if (sa < 255) {
                sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
                const unsigned k = 255 - sa;
                dr = sr + k * dr / 255, dg = sg + k * dg / 255, db = sb + k * db / 255;
            } else {
                dr = sr, dg = sg, db = sb;
            }
            uint32_t out = (dr << rs) | (dg << gs) | (db << bs);
            if (has_alpha) out |= (sa + (255 - sa) * ((q >> as) & 0xFF) / 255) << as;
            d[n] = out;
        }
    }
    return true;
}

}  // namespace motor
