#include "motor/platform/files.hpp"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "motor/core/log.hpp"

namespace motor {
namespace {
std::string g_override;
long g_fail_after = -1;
}  // namespace

std::string user_data_dir() {
    if (!g_override.empty()) {
        // Like SDL's folder, an overridden one is made when missing.
        std::error_code ec;
        std::filesystem::create_directories(g_override, ec);
        return g_override.back() == '/' ? g_override : g_override + "/";
    }
    char* p = SDL_GetPrefPath("", "vapreira");
    if (!p) {
        log_error(std::string("no per-user data folder: ") + SDL_GetError());
        return {};
    }
    std::string dir = p;
    SDL_free(p);
    return dir;
}

void set_user_data_dir(const std::string& dir) { g_override = dir; }

bool file_exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

bool read_text_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool write_text_file_atomic(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        log_warn("cannot write '" + tmp + "': " + std::strerror(errno));
        return false;
    }
    size_t to_write = text.size();
    bool fault = g_fail_after >= 0 && static_cast<size_t>(g_fail_after) < to_write;
    if (fault) to_write = static_cast<size_t>(g_fail_after);
    bool ok = std::fwrite(text.data(), 1, to_write, f) == to_write && !fault;
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        log_warn("writing '" + tmp + "' failed");
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        log_warn("cannot replace '" + path + "': " + std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool rename_file(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

void fail_writes_after_bytes_for_tests(long bytes) { g_fail_after = bytes; }

}  // namespace motor
