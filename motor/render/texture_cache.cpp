/*
 * Maps a path, as the caller wrote it, to one shared texture for the whole process. load() looks
 * there first; on a miss it resolves the path to a file, decodes it and stores the result.
 * Failures are stored too, so a missing picture is not tried again until clear().
 */
#include "motor/render/texture_cache.hpp"

#include <SDL_image.h>

#include <cstdlib>
#include <map>

#include "motor/core/log.hpp"

namespace motor {

namespace {
std::map<std::string, std::shared_ptr<Texture>>& cache() {
    static std::map<std::string, std::shared_ptr<Texture>> c;
    return c;
}
std::string& root_override() {
    static std::string r;
    return r;
}
const char* ART_PREFIX = "arte/";
}  // namespace

// Affects later resolving only: pictures already in the cache keep the pixels they were loaded
// with.
void TextureCache::set_art_root(const std::string& dir) { root_override() = dir; }

std::string TextureCache::art_root_override() { return root_override(); }

std::string TextureCache::art_root() {
    if (!root_override().empty()) return root_override();
    if (const char* env = std::getenv("VAPREIRA_ARTE"); env && *env) return env;
    return VAPREIRA_ARTE_PADRAO;
}

std::string TextureCache::resolve(const std::string& path) {
    // With the root "/r", "arte/ui/a.png" becomes "/r/ui/a.png". The prefix counts only at the
    // very start.
    if (path.rfind(ART_PREFIX, 0) == 0) return art_root() + "/" + path.substr(std::string(ART_PREFIX).size());
    return path;
}

std::shared_ptr<Texture> TextureCache::load(const std::string& path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    std::string file = resolve(path);
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) log_error("missing picture " + path + " (" + file + "): " + IMG_GetError());
    auto t = Texture::from_surface(s, path);
    c.emplace(path, t);
    return t;
}

bool TextureCache::exists(const std::string& path) { return load(path)->is_valid(); }

void TextureCache::clear() { cache().clear(); }

}  // namespace motor
