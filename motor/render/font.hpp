#pragma once
// A typeface (one font file) usable at any size. Sizes are in logical
// pixels; measuring works without a renderer. The renderer rasterises text
// at the window's scale, so measured sizes are those of the logical screen.
//
// The interface's default font is DejaVu Sans from the art tree
// ("arte/fontes/DejaVuSans.ttf"), or the system's copy when the art tree
// has none. System fonts are found by family name through fontconfig; a
// family that is not installed falls back to the default font.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "motor/core/math.hpp"

typedef struct _TTF_Font TTF_Font;

namespace motor {

class Font {
public:
    static constexpr const char* DEFAULT_RESOURCE = "arte/fontes/DejaVuSans.ttf";
    static constexpr const char* SYSTEM_DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Never null.
    static std::shared_ptr<Font> get_default();
    // The installed font whose family is exactly `family` (case aside), or
    // the default font (logged once per family).
    static std::shared_ptr<Font> find_system(const std::string& family);
    // The installed font whose family is exactly `family`, or null (nothing
    // logged): for a list of preferred families tried in turn.
    static std::shared_ptr<Font> find_installed(const std::string& family);
    // A font file; null (logged) when it cannot be opened.
    static std::shared_ptr<Font> load_file(const std::string& path);

    const std::string& path() const { return _path; }
    const std::string& family() const { return _family; }

    // Metrics at a size, in pixels.
    int ascent(int size) const;
    int descent(int size) const;  // positive: below the baseline
    int line_height(int size) const;
    double string_width(const std::string& utf8, int size) const;
    // Width of the widest line and height of every line.
    Vec2 string_size(const std::string& utf8, int size) const;
    // The text split into lines: at every '\n', and at word boundaries
    // where a line would pass max_width (max_width <= 0: no wrapping). A word
    // longer than max_width stands alone on its line.
    std::vector<std::string> wrap(const std::string& utf8, int size, double max_width) const;

    // The SDL_ttf face at a pixel size with an outline (in pixels), opened on
    // first use and kept. Null when the file cannot be opened.
    TTF_Font* ttf(int pixel_size, int outline = 0) const;

private:
    Font(std::string path, std::string family) : _path(std::move(path)), _family(std::move(family)) {}

    std::string _path;
    std::string _family;
    mutable std::map<std::pair<int, int>, TTF_Font*> _faces;
    // Layout asks for the same wraps every frame: remember the recent ones.
    static constexpr size_t WRAP_CACHE_MAX = 256;
    mutable std::map<std::tuple<std::string, int, double>, std::vector<std::string>> _wraps;
    // Layout measures the same texts every frame too (shaping each costs).
    static constexpr size_t WIDTH_CACHE_MAX = 1024;
    mutable std::map<std::pair<std::string, int>, double> _widths;
};

}  // namespace motor
