/*
 * Writes each message to standard error and, while capturing, also stores it with its prefix in a
 * list shared by the whole program.
 */
#include "motor/core/log.hpp"

#include <cstdio>

namespace motor {
namespace {
bool g_capturing = false;
std::vector<std::string> g_captured;

void emit(const char* prefix, const std::string& message) {
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
    if (g_capturing) g_captured.push_back(std::string(prefix) + message);
}
}  // namespace

void log_info(const std::string& message) { emit("vapreira: ", message); }
void log_warn(const std::string& message) { emit("vapreira: warning: ", message); }
void log_error(const std::string& message) { emit("vapreira: error: ", message); }

void log_capture_start() {
    g_capturing = true;
    g_captured.clear();
}
std::vector<std::string> log_captured() { return g_captured; }
// The captured list is emptied here, so log_captured has to be read before stopping.
void log_capture_stop() {
    g_capturing = false;
    g_captured.clear();
}

}  // namespace motor
