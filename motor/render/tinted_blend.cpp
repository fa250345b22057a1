#include "motor/render/tinted_blend.hpp"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace motor {

namespace {
#if defined(__SSE2__)
// x / 255 for every 16-bit lane, exact for x up to 255 * 255.
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels, each as four 16-bit lanes in the picture's order (B, G, R,
// A), blended over two of the target's, in its order: the same, or R and B
// swapped (`Swap`). The same arithmetic as the pixel loop below: the tint
// scales each channel, the colour is scaled by the alpha unless it is whole,
// the target is scaled by what the alpha leaves; the alpha lane blends as
// sa + (255 - sa) * da / 255.
template <bool Swap>
inline __m128i blend_two(__m128i src, __m128i dst, __m128i tint) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i t = div255(_mm_mullo_epi16(src, tint));
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
    // Colour lanes times the alpha (a whole alpha leaves them as they are:
    // 255 * c / 255 = c), the alpha lane times 255.
    const __m128i f = _mm_or_si128(_mm_andnot_si128(alpha_lane, sa), _mm_and_si128(alpha_lane, full));
    __m128i p = div255(_mm_mullo_epi16(t, f));
    if (Swap) p = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xC6), 0xC6);  // B G R A -> R G B A
    const __m128i q = div255(_mm_mullo_epi16(dst, _mm_sub_epi16(full, sa)));
    return _mm_add_epi16(p, q);
}

template <bool Swap>
void blend_row_wide(const uint32_t* s, uint32_t* d, int n, __m128i tint, bool has_alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = has_alpha ? _mm_set1_epi32(-1) : _mm_set1_epi32(0x00FFFFFF);
    auto widen = [zero](__m128i v) { return _mm_unpacklo_epi8(v, zero); };
    auto narrow = [zero, keep](__m128i v) { return _mm_and_si128(_mm_packus_epi16(v, zero), keep); };
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        // Most of a text's picture is empty: four clear pixels leave the target as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alpha), zero)) == 0xFFFF) continue;
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = blend_two<Swap>(widen(four), widen(under), tint);
        const __m128i hi = blend_two<Swap>(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi8(under, zero), tint);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
    }
    for (; x + 2 <= n; x += 2) {
        const __m128i src = widen(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + x)));
        const __m128i dst = widen(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + x)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + x), narrow(blend_two<Swap>(src, dst, tint)));
    }
    if (x < n) {  // the last pixel alone
        const __m128i src = widen(_mm_cvtsi32_si128(static_cast<int>(s[x])));
        const __m128i dst = widen(_mm_cvtsi32_si128(static_cast<int>(d[x])));
        d[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(narrow(blend_two<Swap>(src, dst, tint))));
    }
}
#endif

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
#if defined(__SSE2__)
    // Targets laid out as the picture (A R G B) or as RGBA32 (R and B swapped).
    const bool same_order = rs == 16 && gs == 8 && bs == 0 && (!has_alpha || as == 24);
    const bool swapped = rs == 0 && gs == 8 && bs == 16 && (!has_alpha || as == 24);
    if (same_order || swapped) {
        const __m128i t = _mm_set_epi16(short(ma), short(mr), short(mg), short(mb), short(ma), short(mr), short(mg),
                                        short(mb));
        for (int row = box.y; row < box.y + box.h; ++row) {
            const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                              static_cast<size_t>(row - y) * src->pitch) +
                            (box.x - x);
            auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) +
                                                  static_cast<size_t>(row) * dst->pitch) +
                      box.x;
            if (swapped)
                blend_row_wide<true>(s, d, box.w, t, has_alpha);
            else
                blend_row_wide<false>(s, d, box.w, t, has_alpha);
        }
        return true;
    }
#endif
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
