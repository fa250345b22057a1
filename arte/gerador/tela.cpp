/*
 * A canvas of RGBA pixels held row by row, with its drawing tools and file output. Shapes,
 * gradients and pasted canvases all reach the pixels through pintar(), which clips and blends,
 * while por() replaces a pixel outright. Shapes test pixel centres and do no smoothing, so edges
 * stay hard. Saving copies the pixels into a temporary SDL surface.
 */
#include "tela.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Negative sizes become 0. The pixel count reads _largura and _altura, so the class must declare
// both before _pixels.
Tela::Tela(int largura, int altura)
    : _largura(std::max(largura, 0)), _altura(std::max(altura, 0)),
      _pixels(static_cast<size_t>(_largura) * static_cast<size_t>(_altura)) {}

// Outside the canvas it answers with a default colour, which lets recorte() and contornar() look
// past the edges.
Cor Tela::pixel(int x, int y) const {
    if (!dentro(x, y)) return Cor{};
    return _pixels[static_cast<size_t>(y) * _largura + x];
}

// Overwrites the alpha as well, so it can also erase; pintar() cannot.
void Tela::por(int x, int y, Cor cor) {
    if (dentro(x, y)) _pixels[static_cast<size_t>(y) * _largura + x] = cor;
}

void Tela::pintar(int x, int y, Cor cor) {
    if (!dentro(x, y) || cor.a == 0) return;
    Cor& p = _pixels[static_cast<size_t>(y) * _largura + x];
    // An opaque colour, or any colour on an empty pixel, is stored as it is, with no rounding.
    if (cor.a == 255 || p.a == 0) {
        p = cor;
        return;
    }
    // Source over destination.
    float as = cor.a / 255.0f, ad = p.a / 255.0f;
    // Dividing by ao undoes the alpha weighting. Alpha 51 over alpha 51 gives ao = 0.2 + 0.2 * 0.8
    // = 0.36, stored as 92; a channel of 200 over 100 becomes (40 + 16) / 0.36, stored as 156.
    float ao = as + ad * (1.0f - as);
    auto canal = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * as + d * ad * (1.0f - as)) / ao));
    };
    p = Cor{canal(cor.r, p.r), canal(cor.g, p.g), canal(cor.b, p.b), static_cast<uint8_t>(std::lround(ao * 255.0f))};
}

void Tela::retangulo(int x, int y, int largura, int altura, Cor cor) {
    for (int j = std::max(y, 0); j < std::min(y + altura, _altura); ++j)
        for (int i = std::max(x, 0); i < std::min(x + largura, _largura); ++i) pintar(i, j, cor);
}

void Tela::disco(float cx, float cy, float raio, Cor cor) { elipse(cx, cy, raio, raio, cor); }

void Tela::elipse(float cx, float cy, float rx, float ry, Cor cor) {
    // Also keeps the divisions below away from zero.
    if (rx <= 0 || ry <= 0) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A disc of radius 1.3 centred on a pixel corner covers 2 x 2 pixels: their centres
            // are 0.71 away, the next ones more than 1.5.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) pintar(x, y, cor);
        }
}

// Bresenham's line in whole numbers, with both ends painted.
void Tela::linha(int x0, int y0, int x1, int y1, Cor cor) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int erro = dx + dy;
    while (true) {
        pintar(x0, y0, cor);
        if (x0 == x1 && y0 == y1) break;
        // dy is negative, and both tests may pass in one turn, which makes a diagonal step. From
        // (0, 0) to (3, 1) it paints (0, 0), (1, 0), (2, 1) and (3, 1).
        int e2 = 2 * erro;
        if (e2 >= dy) { erro += dy; x0 += sx; }
        if (e2 <= dx) { erro += dx; y0 += sy; }
    }
}

void Tela::traco(float x0, float y0, float x1, float y1, float espessura, Cor cor) {
    // Every pixel whose centre lies within half the thickness of the segment.
    float r = espessura / 2.0f;
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - r)), bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - r)), by1 = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    float vx = x1 - x0, vy = y1 - y0, comprimento2 = vx * vx + vy * vy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // Position of the nearest point along the segment. Clamping it to 0..1 rounds the
            // ends, and a segment of no length becomes a disc.
            float t = comprimento2 > 0 ? std::clamp((px * vx + py * vy) / comprimento2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * vx, ey = py - t * vy;
            if (ex * ex + ey * ey <= r * r) pintar(x, y, cor);
        }
}

void Tela::poligono(const std::vector<std::pair<float, float>>& pontos, Cor cor) {
    if (pontos.size() < 3) return;
    float ymin = pontos[0].second, ymax = pontos[0].second;
    for (auto& p : pontos) { ymin = std::min(ymin, p.second); ymax = std::max(ymax, p.second); }
    for (int y = std::max(0, static_cast<int>(std::floor(ymin))); y <= std::min(_altura - 1, static_cast<int>(std::ceil(ymax))); ++y) {
        float yc = y + 0.5f;
        std::vector<float> cortes;
        for (size_t i = 0; i < pontos.size(); ++i) {
            auto [ax, ay] = pontos[i];
            auto [bx, by] = pontos[(i + 1) % pontos.size()];
            // One end of the edge counts and the other does not, so a corner exactly on the scan
            // line is not counted twice and level edges add nothing. The cuts therefore come in
            // pairs.
            if ((ay <= yc && by > yc) || (by <= yc && ay > yc)) cortes.push_back(ax + (yc - ay) / (by - ay) * (bx - ax));
        }
        std::sort(cortes.begin(), cortes.end());
        // Fills between the first and second cut, the third and fourth, and so on, which leaves
        // the notches of a concave shape empty.
        for (size_t i = 0; i + 1 < cortes.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(cortes[i] - 0.5f)); x <= static_cast<int>(std::floor(cortes[i + 1] - 0.5f)); ++x)
                pintar(x, y, cor);
    }
}

void Tela::degrade(int x, int y, int largura, int altura, Cor topo, Cor base) {
    for (int j = 0; j < altura; ++j) {
        // The first row is exactly topo and the last exactly base; a single row takes topo and
        // avoids dividing by zero.
        float t = altura > 1 ? static_cast<float>(j) / static_cast<float>(altura - 1) : 0.0f;
        retangulo(x, y + j, largura, 1, Cor::entre(topo, base, t));
    }
}

void Tela::contornar(Cor cor, bool diagonais) {
    // Neighbours are read from the old pixels and the result goes into a copy. Writing in place
    // would let new outline pixels grow further outline.
    std::vector<Cor> novo = _pixels;
    for (int y = 0; y < _altura; ++y)
        for (int x = 0; x < _largura; ++x) {
            if (pixel(x, y).a != 0) continue;
            bool toca = opaco(x - 1, y) || opaco(x + 1, y) || opaco(x, y - 1) || opaco(x, y + 1);
            if (diagonais) toca = toca || opaco(x - 1, y - 1) || opaco(x + 1, y - 1) || opaco(x - 1, y + 1) || opaco(x + 1, y + 1);
            if (toca) novo[static_cast<size_t>(y) * _largura + x] = cor;
        }
    _pixels = std::move(novo);
}

// Replaces exact matches only; fully transparent pixels are left alone whatever their stored
// colour.
void Tela::trocar_cor(Cor de, Cor para) {
    for (auto& p : _pixels)
        if (p.a != 0 && p == de) p = para;
}

// Blends through pintar(), so transparent source pixels keep what lies below. Mirroring flips the
// picture inside the same rectangle: in one 10 wide, column 0 reads column 9.
void Tela::colar(const Tela& outra, int x, int y, bool espelhar) {
    for (int j = 0; j < outra.altura(); ++j)
        for (int i = 0; i < outra.largura(); ++i) {
            int origem = espelhar ? outra.largura() - 1 - i : i;
            pintar(x + i, y + j, outra.pixel(origem, j));
        }
}

// Parts of the rectangle beyond the canvas come out transparent, and the result keeps the size
// asked for.
Tela Tela::recorte(int x, int y, int largura, int altura) const {
    Tela r(largura, altura);
    for (int j = 0; j < altura; ++j)
        for (int i = 0; i < largura; ++i) r.por(i, j, pixel(x + i, y + j));
    return r;
}

// Whole-number division repeats each pixel in a square of vezes by vezes, so edges stay sharp.
Tela Tela::ampliada(int vezes) const {
    Tela r(_largura * vezes, _altura * vezes);
    for (int y = 0; y < r.altura(); ++y)
        for (int x = 0; x < r.largura(); ++x) r.por(x, y, pixel(x / vezes, y / vezes));
    return r;
}

namespace {
// The row copy needs Cor to be exactly four bytes in the order r, g, b, a. Rows are copied one at
// a time because the surface's pitch may be wider than the picture. The caller frees the surface;
// null means it could not be made.
SDL_Surface* para_superficie(int largura, int altura, const std::vector<Cor>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, largura, altura, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < altura; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    pixels.data() + static_cast<size_t>(y) * largura, static_cast<size_t>(largura) * 4);
    SDL_UnlockSurface(s);
    return s;
}
}  // namespace

bool Tela::salvar_png(const std::string& caminho) const {
    SDL_Surface* s = para_superficie(_largura, _altura, _pixels);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, caminho.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Tela::salvar_jpg(const std::string& caminho, int qualidade) const {
    // JPG has no alpha: flatten onto white first.
    std::vector<Cor> chapado(_pixels.size());
    for (size_t i = 0; i < _pixels.size(); ++i) {
        Cor p = _pixels[i];
        // Alpha is the share of the pixel's own colour: 0 gives pure white, 255 the colour
        // unchanged.
        chapado[i] = Cor::entre(Cor{255, 255, 255, 255}, Cor{p.r, p.g, p.b, 255}, p.a / 255.0f);
    }
    SDL_Surface* s = para_superficie(_largura, _altura, chapado);
    if (!s) return false;
    bool ok = IMG_SaveJPG(s, caminho.c_str(), qualidade) == 0;
    SDL_FreeSurface(s);
    return ok;
}
