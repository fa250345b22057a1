#include "motor/core/random.hpp"

namespace motor {

Random& Random::global() {
    static Random r;
    return r;
}

}  // namespace motor
