#include "motor/platform/files.hpp"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "motor/core/log.hpp"

namespace motor {
namespace {

// Names a temporary file may try before a write gives up: a clash is a
// planted file or another copy of the game, and a fresh random name follows.
constexpr int TEMP_NAME_ATTEMPTS = 64;
constexpr const char* TEMP_MARK = ".tmp";
constexpr size_t READ_CHUNK = 64 * 1024;
// A temporary file this old is a leftover whoever wrote it: a save takes
// milliseconds, and even a stalled disk gives up long before an hour.
constexpr time_t STALE_TEMP_AGE_S = 60 * 60;

std::string g_override;
long g_fail_after = -1;
std::vector<std::string> g_test_suffixes;
std::function<void(const std::string&)> g_observer;

void observe(const std::string& step) {
    if (g_observer) g_observer(step);
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string random_suffix() {
    static std::mt19937_64 gen{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    static unsigned counter = 0;
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s = std::to_string(::getpid()) + "." + std::to_string(++counter) + ".";
    for (int i = 0; i < 8; ++i) s.push_back(LETTERS[gen() % (sizeof(LETTERS) - 1)]);
    return s;
}

std::string next_suffix() {
    if (!g_test_suffixes.empty()) {
        std::string s = g_test_suffixes.front();
        g_test_suffixes.erase(g_test_suffixes.begin());
        return s;
    }
    return random_suffix();
}

// Creates a fresh temporary file beside `path`; -1 when none could be made.
int create_temp(const std::string& path, std::string& tmp) {
    for (int i = 0; i < TEMP_NAME_ATTEMPTS; ++i) {
        tmp = path + TEMP_MARK + "." + next_suffix();
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            observe("create " + tmp);
            return fd;
        }
        if (errno != EEXIST) {
            log_warn("cannot write '" + tmp + "': " + std::strerror(errno));
            return -1;
        }
    }
    log_warn("cannot find a free temporary name beside '" + path + "'");
    return -1;
}

bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder's entries, so a rename in it survives a power cut.
bool sync_folder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    if (ok) observe("sync-folder " + folder);
    return ok;
}

// The writer's pid from a temporary name's unique part ("<pid>.<n>.<letters>"),
// or 0 when the part does not start with one.
pid_t writer_of(const std::string& unique) {
    size_t dot = unique.find('.');
    if (dot == 0 || dot == std::string::npos || dot > 9) return 0;
    long pid = 0;
    for (size_t i = 0; i < dot; ++i) {
        if (unique[i] < '0' || unique[i] > '9') return 0;
        pid = pid * 10 + (unique[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

// Only "no such process" says a writer is gone: a process of another user
// (EPERM) is alive too.
bool process_gone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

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

std::string user_data_dir_override() { return g_override; }

bool file_exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

ReadStatus read_file_capped(const std::string& path, std::string& out, size_t cap) {
    out.clear();
    // O_NONBLOCK: opening a FIFO with no writer would wait for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::missing;
        if (errno == ELOOP) return ReadStatus::not_regular;  // links that lead to no file
        log_warn("cannot open '" + path + "': " + std::strerror(errno));
        return ReadStatus::failed;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        log_warn("cannot read '" + path + "': " + std::strerror(errno));
        ::close(fd);
        return ReadStatus::failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::not_regular;
    }
    if (static_cast<unsigned long long>(st.st_size) > cap) {
        ::close(fd);
        return ReadStatus::too_large;
    }
    // The size may change while we read: read up to one byte past the cap.
    std::string text;
    text.reserve(static_cast<size_t>(st.st_size));
    char buf[READ_CHUNK];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            log_warn("cannot read '" + path + "': " + std::strerror(errno));
            ::close(fd);
            return ReadStatus::failed;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > cap) {
            ::close(fd);
            return ReadStatus::too_large;
        }
    }
    ::close(fd);
    out = std::move(text);
    return ReadStatus::ok;
}

bool read_text_file(const std::string& path, std::string& out) {
    return read_file_capped(path, out, DEFAULT_READ_CAP) == ReadStatus::ok;
}

bool write_text_file_atomic(const std::string& path, const std::string& text) {
    std::string tmp;
    int fd = create_temp(path, tmp);
    if (fd < 0) return false;
    size_t to_write = text.size();
    bool fault = g_fail_after >= 0 && static_cast<size_t>(g_fail_after) < to_write;
    if (fault) to_write = static_cast<size_t>(g_fail_after);
    bool ok = write_all(fd, text.data(), to_write) && !fault;
    if (ok && ::fsync(fd) == 0)
        observe("sync " + tmp);
    else
        ok = false;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        log_warn("writing '" + tmp + "' failed");
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        log_warn("cannot replace '" + path + "': " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    observe("rename " + tmp + " " + path);
    // The new text is in place; a folder that cannot be flushed only loses
    // the guarantee against a power cut.
    if (!sync_folder(folder_of(path))) log_warn("cannot flush the folder of '" + path + "': " + std::strerror(errno));
    return true;
}

int remove_stale_temp_files(const std::string& path) {
    const std::string folder = folder_of(path);
    const std::string old_name = name_of(path) + TEMP_MARK;
    const std::string prefix = old_name + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int dir_fd = ::dirfd(dir);
    int removed = 0;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name != old_name && name.rfind(prefix, 0) != 0) continue;
        struct stat st{};
        if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        // Another copy of the game may be writing this one right now.
        bool old = std::time(nullptr) - st.st_mtime >= STALE_TEMP_AGE_S;
        bool writer_gone = name != old_name && process_gone(writer_of(name.substr(prefix.size())));
        if (!old && !writer_gone) continue;
        // unlinkat removes the entry itself: were it swapped for a link
        // meanwhile, the link goes, never what it points at.
        if (::unlinkat(dir_fd, name.c_str(), 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

bool rename_file(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

void fail_writes_after_bytes_for_tests(long bytes) { g_fail_after = bytes; }

void set_temp_suffixes_for_tests(std::vector<std::string> suffixes) { g_test_suffixes = std::move(suffixes); }

void observe_writes_for_tests(std::function<void(const std::string& step)> observer) {
    g_observer = std::move(observer);
}

}  // namespace motor
