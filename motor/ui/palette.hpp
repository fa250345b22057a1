#pragma once
// The interface's colours: the default look of every control.
#include "motor/core/math.hpp"

namespace motor {

class Palette {
public:
    static constexpr Color PANEL{26 / 255.0f, 16 / 255.0f, 36 / 255.0f};       // "#1a1024": panels, outlines
    static constexpr Color TITLE{242 / 255.0f, 217 / 255.0f, 89 / 255.0f};     // "#f2d959": titles, borders
    static constexpr Color TEXT{251 / 255.0f, 247 / 255.0f, 241 / 255.0f};     // "#fbf7f1": body text
    static constexpr Color SECONDARY{181 / 255.0f, 167 / 255.0f, 194 / 255.0f};  // "#b5a7c2": secondary text
    static constexpr Color HOVER{255 / 255.0f, 243 / 255.0f, 166 / 255.0f};    // "#fff3a6": text under the pointer
    // Modal veils: this colour at alpha 0.35, 0.5 or 0.7.
    static constexpr Color VEIL{0.05f, 0.03f, 0.08f, 1.0f};
    static constexpr Color veil(float alpha) { return {VEIL.r, VEIL.g, VEIL.b, alpha}; }
};

}  // namespace motor
