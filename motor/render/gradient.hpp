#pragma once
// A colour ramp: colours at offsets 0..1, linearly blended between them.
// An empty ramp is opaque white.
#include <vector>

#include "motor/core/math.hpp"

namespace motor {

class Gradient {
public:
    struct Stop {
        double offset;
        Color color;
    };

    Gradient() = default;
    Gradient(Color from, Color to) { add_point(0.0, from), add_point(1.0, to); }

    void add_point(double offset, Color color);  // kept sorted by offset
    Color sample(double t) const;
    const std::vector<Stop>& points() const { return _stops; }

private:
    std::vector<Stop> _stops;
};

}  // namespace motor
