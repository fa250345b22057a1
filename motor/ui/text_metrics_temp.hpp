#pragma once
// TEMPORARY: rough text metrics until the drawing layer's fonts land; the
// only place that guesses text sizes. To be replaced by motor::Font.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace motor {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

namespace text_temp {

inline double string_width(const std::string& s, int size) {
    size_t n = 0;
    // UTF-8 continuation bytes are skipped, so a two-byte accented letter counts once.
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return std::ceil(n * size * 0.6);
}
inline int line_height(int size) { return int(std::ceil(size * 1.2)); }
inline int ascent(int size) { return size; }
// Runs of whitespace collapse to one space, except with a limit of zero or less, which keeps each
// paragraph whole. The result has at least one line, even for empty text.
inline std::vector<std::string> wrap(const std::string& text, int size, double max_width) {
    std::vector<std::string> out;
    std::stringstream paragraphs(text);
    std::string para;
    while (std::getline(paragraphs, para, '\n')) {
        if (max_width <= 0) {
            out.push_back(para);
            continue;
        }
        std::stringstream words(para);
        std::string w, line;
        bool any = false;
        while (words >> w) {
            std::string tried = line.empty() ? w : line + " " + w;
            // A word wider than the limit is not broken; it gets a line of its own.
            if (!line.empty() && string_width(tried, size) > max_width) {
                out.push_back(line);
                line = w;
            } else {
                line = tried;
            }
            any = true;
        }
        out.push_back(any ? line : "");
    }
    // getline reports nothing after a final newline, so "a\n" would lose its empty second line.
    if (!text.empty() && text.back() == '\n') out.push_back("");
    if (out.empty()) out.push_back("");
    return out;
}

}  // namespace text_temp
}  // namespace motor
