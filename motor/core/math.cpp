/*
 * Turns a hex colour string into float channels, checking length and digits first so that
 * std::stoi receives pairs of hex digits; "80" becomes 128/255.
 */
#include "motor/core/math.hpp"

namespace motor {

Color Color::html(const std::string& hex) {
    std::string s = hex;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return {};
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    auto byte = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
    return {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
}

}  // namespace motor
