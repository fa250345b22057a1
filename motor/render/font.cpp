/*
 * Loads fonts from files or through fontconfig and measures and wraps text with SDL_ttf. A Font
 * keeps a path and opens a face for each pixel size and outline when ttf() is first asked for it,
 * so the measuring methods all lead to that one cache. Widths and wrapped texts are cached as
 * well, because the same strings tend to be measured repeatedly. The lookups by family share their
 * results through static maps that last for the whole run.
 */
#include "motor/render/font.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "motor/core/log.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/texture_cache.hpp"

namespace motor {

namespace {
bool ensure_ttf() {
    // The library is started when the first face is needed, so no separate set-up call has to come
    // before using a font.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        log_error(std::string("cannot start the text library: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

Font::~Font() {
    // A size that failed to open is stored as null, hence the test before closing.
    for (auto& [key, face] : _faces)
        if (face) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::load_file(const std::string& path) {
    if (!file_exists(path)) {
        log_error("missing font " + path);
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font(path, ""));
    // Opening one size shows that the file is a usable font and gives access to its family name.
    // The face stays in the cache for later use.
    TTF_Font* probe = f->ttf(16);
    if (!probe) return nullptr;
    if (const char* fam = TTF_FontFaceFamilyName(probe)) f->_family = fam;
    return f;
}

std::shared_ptr<Font> Font::get_default() {
    static std::shared_ptr<Font> def;
    if (def) return def;
    std::string art = TextureCache::resolve(DEFAULT_RESOURCE);
    if (file_exists(art)) def = load_file(art);
    if (!def) {
        static bool warned = false;
        if (!warned) log_warn("no " + std::string(DEFAULT_RESOURCE) + " in the art tree; using " + SYSTEM_DEJAVU);
        warned = true;
        def = load_file(SYSTEM_DEJAVU);
    }
    // The result is a real object even when no font file opens, so callers such as Canvas::_text()
    // can dereference it.
    if (!def) def.reset(new Font(SYSTEM_DEJAVU, "DejaVu Sans"));  // draws nothing, measures 0
    return def;
}

std::shared_ptr<Font> Font::find_system(const std::string& family) {
    static std::map<std::string, std::shared_ptr<Font>> found;
    if (auto it = found.find(family); it != found.end()) return it->second;
    std::shared_ptr<Font> result = find_installed(family);
    if (!result) {
        log_warn("font family '" + family + "' is not installed; using the default font");
        result = get_default();
    }
    // The fallback is stored under the requested name too, so the warning appears once per family.
    found.emplace(family, result);
    return result;
}

std::shared_ptr<Font> Font::find_installed(const std::string& family) {
    static std::map<std::string, std::shared_ptr<Font>> found;
    if (auto it = found.find(family); it != found.end()) return it->second;
    std::shared_ptr<Font> result;
    // One fontconfig set-up for the run, freed at exit.
    static FcConfig* config = [] {
        FcConfig* c = FcInitLoadConfigAndFonts();
        if (c) std::atexit([] { FcConfigDestroy(config); FcFini(); });
        return c;
    }();
    if (config) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        // Fontconfig expects both substitutions to be done on a pattern before it is matched.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pat, &res);
        if (match) {
            bool exact = false;
            FcChar8* fam = nullptr;
            // Fontconfig returns its closest font even when the family is absent, so the match
            // counts only if one of its family names equals the request, ignoring case.
            for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
                if (strcasecmp(reinterpret_cast<const char*>(fam), family.c_str()) == 0) exact = true;
            FcChar8* file = nullptr;
            if (exact && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                result = load_file(reinterpret_cast<const char*>(file));
                // The font reports the name it was asked for, which may differ in case from the
                // one in the file or be another of its names.
                if (result) result->_family = family;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    // A null result is stored as well, so an absent family is searched for only once.
    found.emplace(family, result);
    return result;
}

TTF_Font* Font::ttf(int pixel_size, int outline) const {
    pixel_size = std::max(1, pixel_size);
    outline = std::max(0, outline);
    // The key is built after the clamping, so sizes 0 and 1 share one face. The outline is part of
    // it because SDL_ttf keeps that setting on the face: with a shared face, plain text would come
    // out outlined.
    auto key = std::make_pair(pixel_size, outline);
    if (auto it = _faces.find(key); it != _faces.end()) return it->second;
    TTF_Font* face = nullptr;
    if (ensure_ttf()) {
        face = TTF_OpenFont(_path.c_str(), pixel_size);
        if (!face) {
            static std::set<std::string> warned;
            if (warned.insert(_path).second) log_error("cannot open font " + _path + ": " + TTF_GetError());
        } else if (outline > 0) {
            TTF_SetFontOutline(face, outline);
        }
    }
    // A failure is cached as null, so the file is not tried again for this size.
    _faces.emplace(key, face);
    return face;
}

int Font::ascent(int size) const {
    TTF_Font* f = ttf(size);
    return f ? TTF_FontAscent(f) : 0;
}

int Font::descent(int size) const {
    TTF_Font* f = ttf(size);
    // SDL_ttf gives the descent as a negative number below the baseline; here it becomes a
    // positive distance.
    return f ? -TTF_FontDescent(f) : 0;
}

int Font::line_height(int size) const {
    TTF_Font* f = ttf(size);
    return f ? TTF_FontHeight(f) : 0;
}

double Font::string_width(const std::string& utf8, int size) const {
    if (utf8.empty()) return 0.0;
    auto key = std::make_pair(utf8, size);
    if (auto it = _widths.find(key); it != _widths.end()) return it->second;
    TTF_Font* f = ttf(size);
    if (!f) return 0.0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0.0;
    // A full cache is emptied completely, which bounds its memory without tracking which entries
    // are in use.
    if (_widths.size() >= WIDTH_CACHE_MAX) _widths.clear();
    _widths.emplace(std::move(key), w);
    return w;
}

Vec2 Font::string_size(const std::string& utf8, int size) const {
    double w = 0;
    int lines = 0;
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        w = std::max(w, string_width(utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start), size));
        // Each line break starts another line, even an empty one: "a\n" counts as two lines and an
        // empty string as one.
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return {w, double(lines * line_height(size))};
}

std::vector<std::string> Font::wrap(const std::string& utf8, int size, double max_width) const {
    auto key = std::make_tuple(utf8, size, max_width);
    if (auto it = _wraps.find(key); it != _wraps.end()) return it->second;
    if (_wraps.size() >= WRAP_CACHE_MAX) _wraps.clear();
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (max_width <= 0) {
            out.push_back(para);
        } else {
            std::string line;
            size_t i = 0;
            // The test includes the end position, so an empty paragraph still goes round once, and
            // a space at the end of the text is kept.
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string::npos) sp = para.size();
                std::string word = para.substr(i, sp - i);
                std::string tried = line.empty() ? word : line + " " + word;
                // The line is broken only if it already holds something, so a word wider than
                // max_width gets a line to itself and is not split. If "one two" fits and "one two
                // three" does not, "one two" is stored and "three" starts the next line.
                if (!line.empty() && string_width(tried, size) > max_width) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = tried;
                }
                i = sp + 1;
            }
            // The last line is still pending when the words run out. For an empty paragraph it is
            // an empty string, which keeps blank lines in the result.
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    _wraps.emplace(std::move(key), out);
    return out;
}

}  // namespace motor
