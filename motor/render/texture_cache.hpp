#pragma once
// Pictures of the art tree, loaded once per resource path. A resource path
// starts with "arte/" and names a file under the art root; any other path is
// taken as a plain file path. The art root is, in order of preference, the
// one set with set_art_root, the environment variable VAPREIRA_ARTE, or the
// build's art tree. A missing or unreadable picture is logged once and gives
// an empty texture that draws nothing.
#include <memory>
#include <string>

#include "motor/render/texture.hpp"

namespace motor {

class TextureCache {
public:
    // PNG or JPG. Never null.
    static std::shared_ptr<Texture> load(const std::string& path);
    // True when the picture exists and could be read (loads it).
    static bool exists(const std::string& path);

    static void set_art_root(const std::string& dir);  // empty: back to the default
    static std::string art_root_override();            // the one set, or empty
    static std::string art_root();
    // The file a resource path points to.
    static std::string resolve(const std::string& path);

    // Forgets every loaded picture (tests; textures in use stay alive).
    static void clear();
};

}  // namespace motor
