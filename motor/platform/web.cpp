/*
 * Screens an address and hands it to the test opener if one is set, otherwise to SDL; a refused
 * address reaches neither.
 */
#include "motor/platform/web.hpp"

#include <SDL.h>

#include <cctype>

#include "motor/core/log.hpp"

namespace motor {
namespace {

std::function<bool(const std::string&)> g_opener;

// The scheme, case-insensitively, followed by at least one character.
bool has_scheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size()) return false;
    // Only the address is lowered, so scheme must be given in lower case.
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

bool acceptable(const std::string& url) {
    if (!has_scheme(url, "https://") && !has_scheme(url, "http://")) return false;
    // Reading bytes as unsigned lets those from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    size_t host = url.find("//") + 2;
    return host < url.size() && url[host] != '/';
}

}  // namespace

bool open_url(const std::string& url) {
    if (!acceptable(url)) {
        log_warn("refused to open '" + url + "': only https:// and http:// addresses are opened");
        return false;
    }
    bool opened = g_opener ? g_opener(url) : SDL_OpenURL(url.c_str()) == 0;
    if (!opened) log_warn("could not open '" + url + "'" + (g_opener ? std::string() : std::string(": ") + SDL_GetError()));
    return opened;
}

void set_url_opener_for_tests(std::function<bool(const std::string&)> opener) { g_opener = std::move(opener); }

}  // namespace motor
