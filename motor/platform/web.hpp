#pragma once
// Opening a web address in the system's browser (SDL_OpenURL).
#include <functional>
#include <string>

namespace motor {

// Opens an https:// or http:// address. Anything else (another scheme, no
// host, spaces or control characters) is refused and logged. False when
// refused or when the system could not open it.
bool open_url(const std::string& url);

// Test seam: what opens an accepted address instead of SDL_OpenURL (true:
// opened). An empty function restores SDL.
void set_url_opener_for_tests(std::function<bool(const std::string&)> opener);

}  // namespace motor
