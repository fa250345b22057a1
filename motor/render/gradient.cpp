/*
 * Keeps the colour stops sorted by offset as they are added, so that sampling can walk
 * neighbouring pairs and blend inside the first pair that reaches t.
 */
#include "motor/render/gradient.hpp"

#include <algorithm>

namespace motor {

void Gradient::add_point(double offset, Color color) {
    // upper_bound places a stop after those of equal offset: two stops at 0.5 keep their order of
    // insertion and make a hard edge there.
    auto at = std::upper_bound(_stops.begin(), _stops.end(), offset,
                               [](double o, const Stop& s) { return o < s.offset; });
    _stops.insert(at, Stop{offset, color});
}

Color Gradient::sample(double t) const {
    if (_stops.empty()) return Color{};
    if (t <= _stops.front().offset) return _stops.front().color;
    if (t >= _stops.back().offset) return _stops.back().color;
    for (size_t i = 1; i < _stops.size(); ++i) {
        const Stop& a = _stops[i - 1];
        const Stop& b = _stops[i];
        if (t <= b.offset) {
            double span = b.offset - a.offset;
            return span <= 0 ? b.color : a.color.lerp(b.color, float((t - a.offset) / span));
        }
    }
    return _stops.back().color;
}

}  // namespace motor
