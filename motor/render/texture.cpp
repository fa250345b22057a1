/*
 * Keeps a picture's pixels in an RGBA32 SDL surface that the texture owns and frees. New pixels go
 * through _set_surface, which swaps surface, size and version together, so a copy made elsewhere
 * can be checked against id() and version(). A failed allocation or conversion leaves an empty
 * texture of size 0 by 0.
 */
#include "motor/render/texture.hpp"

#include <SDL.h>

#include <cstring>

#include "motor/core/log.hpp"
#include "motor/render/image.hpp"

namespace motor {

namespace {
// Ids start at 1 and are not reused, so a new texture at a freed one's address still differs from
// it.
uint64_t next_texture_id() {
    static uint64_t next = 1;
    return next++;
}

SDL_Surface* surface_from_image(const Image& image) {
    if (image.empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log_error(std::string("cannot make a picture: ") + SDL_GetError());
        return nullptr;
    }
    // Copied row by row because SDL may pad rows: a width of 3 needs 12 bytes, but pitch can be
    // larger.
    const size_t row = static_cast<size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch, image.data() + y * row, row);
    return s;
}
}  // namespace

Texture::Texture() : _id(next_texture_id()) {}

Texture::~Texture() {
    if (_surface) SDL_FreeSurface(_surface);
}

// Frees the old surface, so pointers taken from surface() before this call dangle. Null empties
// the texture and still raises the version.
void Texture::_set_surface(SDL_Surface* s) {
    if (_surface) SDL_FreeSurface(_surface);
    _surface = s;
    _w = s ? s->w : 0;
    _h = s ? s->h : 0;
    ++_version;
}

std::shared_ptr<Texture> Texture::from_image(const Image& image, bool dynamic) {
    std::shared_ptr<Texture> t(new Texture());
    t->_dynamic = dynamic;
    t->_set_surface(surface_from_image(image));
    return t;
}

std::shared_ptr<Texture> Texture::from_surface(SDL_Surface* surface, std::string path) {
    std::shared_ptr<Texture> t(new Texture());
    t->_path = std::move(path);
    if (surface) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) log_error("cannot convert picture " + t->_path + ": " + SDL_GetError());
        t->_set_surface(rgba);
    }
    return t;
}

void Texture::update(const Image& image) { _set_surface(surface_from_image(image)); }

Color Texture::get_pixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _w || y >= _h) return {0, 0, 0, 0};
    const uint8_t* p = static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace motor
