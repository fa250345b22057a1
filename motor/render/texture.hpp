#pragma once
// A picture that can be drawn: its pixels stay on the CPU (sizes work
// without any renderer); each renderer makes its own GPU copy on first use
// and refreshes it when the pixels change (version()).
// Always held by shared_ptr: use TextureCache::load for art files and
// Texture::from_image for pictures built in code.
#include <cstdint>
#include <memory>
#include <string>

#include "motor/core/math.hpp"

struct SDL_Surface;

namespace motor {

class Image;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A picture built in code. dynamic: it is expected to change often (the
    // renderers keep a streaming copy).
    static std::shared_ptr<Texture> from_image(const Image& image, bool dynamic = false);
    // Takes ownership of a surface of any format (converted to RGBA); null
    // gives an empty texture. Used by the loader.
    static std::shared_ptr<Texture> from_surface(SDL_Surface* surface, std::string path);

    int width() const { return _w; }
    int height() const { return _h; }
    Vec2 size() const { return {double(_w), double(_h)}; }
    // False for a picture that could not be loaded: it draws nothing.
    bool is_valid() const { return _surface != nullptr; }
    const std::string& path() const { return _path; }

    // New pixels (the size may change). Renderers pick them up on the next draw.
    void update(const Image& image);
    uint64_t id() const { return _id; }
    uint64_t version() const { return _version; }
    bool is_dynamic() const { return _dynamic; }
    // RGBA32 pixels, or null.
    SDL_Surface* surface() const { return _surface; }
    // The pixel at (x, y), for tests and tools; transparent outside.
    Color get_pixel(int x, int y) const;

private:
    Texture();
    void _set_surface(SDL_Surface* s);

    SDL_Surface* _surface = nullptr;
    int _w = 0, _h = 0;
    std::string _path;
    uint64_t _id;
    uint64_t _version = 1;
    bool _dynamic = false;
};

}  // namespace motor
