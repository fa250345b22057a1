/*
 * Supplies one generator shared process-wide, and 64-bit seeds joined from two entropy draws.
 */
#include "motor/core/random.hpp"

namespace motor {

uint64_t Random::entropy_seed() {
    std::random_device entropy;
    return (static_cast<uint64_t>(entropy()) << 32) ^ static_cast<uint64_t>(entropy());
}

Random& Random::global() {
    static Random r;
    return r;
}

}  // namespace motor
