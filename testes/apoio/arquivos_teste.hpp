#pragma once
// Helpers for the tests of files in the data folder: ageing a file, and the
// pid of a writer that is no longer running.
#include <chrono>
#include <filesystem>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Sets a file's modification time this far back.
inline void envelhecer(const std::filesystem::path& p, std::chrono::seconds quanto) {
    std::filesystem::last_write_time(p, std::filesystem::file_time_type::clock::now() - quanto);
}

// The pid of a process that has just ended (and been reaped).
inline pid_t pid_de_um_processo_morto() {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}
