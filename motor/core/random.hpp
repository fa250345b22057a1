#pragma once
// A seedable random source, so headless runs can be made reproducible.
#include <cstdint>
#include <random>

namespace motor {

class Random {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x5eed;

    explicit Random(uint64_t seed = DEFAULT_SEED) : _gen(seed) {}
    void seed(uint64_t s) { _gen.seed(s); }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(_gen); }
    // Uniform integer in [lo, hi].
    int range_int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_gen); }
    double unit() { return range(0.0, 1.0); }

    // A seed from the system's entropy (a new one each call).
    static uint64_t entropy_seed();

    // The shared source for draws outside a scene tree.
    static Random& global();

private:
    std::mt19937_64 _gen;
};

}  // namespace motor
