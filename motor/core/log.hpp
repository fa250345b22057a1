#pragma once
// Errors and warnings go to standard error with a clear prefix. Tests can
// capture what was logged.
#include <functional>
#include <string>
#include <vector>

namespace motor {

enum class LogLevel { Info, Warning, Error };

void log_info(const std::string& message);
void log_warn(const std::string& message);
void log_error(const std::string& message);

// Everything logged since the last call to log_capture_start (for tests).
void log_capture_start();
std::vector<std::string> log_captured();
void log_capture_stop();

}  // namespace motor
