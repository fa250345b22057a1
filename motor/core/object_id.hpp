#pragma once
#include <cstdint>

namespace motor {

// Every node gets an id that is never reused; this tells whether it still lives.
bool object_alive(uint64_t id);

}  // namespace motor
