#pragma once
// When a clock counted in frame times has reached a mark.
//
// A clock that adds the frame's time every frame is a floating-point sum:
// 150 frames of 1/60 s add up to just under 2.5 s, so a plain `t >= 2.5`
// holds only at frame 151. These compare with a tolerance of a small share
// of the frame's time, far above the rounding of the sum and far below a
// frame: an interval of N frames is over at frame N, one that ends between
// two frames at the first frame after its end, whatever the frame rate.
// Every clock of the game that waits for a time uses them.

namespace motor {

// The tolerance, as a share of the frame's time.
inline constexpr double INTERVAL_TOLERANCE = 1e-3;

// A clock at `elapsed`, advanced by frames of `dt`, as this frame reads it:
// a hair ahead, so that a mark it reaches on this frame lies behind it (for
// a clock read against a cycle, with the cycle's own arithmetic).
constexpr double clock_reading(double elapsed, double dt) { return elapsed + INTERVAL_TOLERANCE * dt; }

// ... has reached `interval`.
constexpr bool interval_reached(double elapsed, double interval, double dt) {
    return clock_reading(elapsed, dt) >= interval;
}

// ... has gone past `interval`: a frame later than it reached it exactly.
constexpr bool interval_passed(double elapsed, double interval, double dt) {
    return elapsed > interval + INTERVAL_TOLERANCE * dt;
}

// A countdown at `left`, taken down by frames of `dt`, has run out.
constexpr bool countdown_over(double left, double dt) { return left <= INTERVAL_TOLERANCE * dt; }

}  // namespace motor
