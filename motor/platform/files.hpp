#pragma once
// Files of the per-user data folder.
//
// Writes are atomic: the text goes to a temporary file with a unique name in
// the same folder (created exclusively, never through a link), is flushed to
// the disk, renamed over the old file, and the folder is flushed too, so
// neither a crash, a power cut nor a planted link leaves a torn or
// misdirected file. Reads take only a regular file, never block on a FIFO or
// a device, and stop at a size cap.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace motor {

// The per-user data folder (from SDL, following XDG_DATA_HOME), ending in '/'.
// Empty when it cannot be had.
std::string user_data_dir();
// Overrides the folder (tests and tools); an empty string restores SDL's.
void set_user_data_dir(const std::string& dir);
// The folder set with set_user_data_dir; empty while SDL's is used.
std::string user_data_dir_override();

bool file_exists(const std::string& path);

// What a capped read found.
enum class ReadStatus {
    ok,           // the whole file is in `out`
    missing,      // nothing at the path
    not_regular,  // a FIFO, a device, a folder, a socket, a loop of links
    too_large,    // more than the cap
    failed,       // could not be opened or read (permissions, I/O error); logged
};

// The cap of read_text_file: far above any text file the game reads.
inline constexpr size_t DEFAULT_READ_CAP = 16u * 1024 * 1024;

// Reads a whole regular file of at most `cap` bytes into `out` (left empty
// unless ok). Opens without blocking, so a FIFO or a device at the path
// returns at once.
ReadStatus read_file_capped(const std::string& path, std::string& out, size_t cap);
// read_file_capped with DEFAULT_READ_CAP; false unless the file was read.
bool read_text_file(const std::string& path, std::string& out);

// Writes atomically; false (and the old file untouched) on any failure.
bool write_text_file_atomic(const std::string& path, const std::string& text);
// The temporary files write_text_file_atomic makes for `path` are named
// "<file>.tmp.<pid>.<unique part>" in its folder, after the process that
// writes them (earlier versions used "<file>.tmp" and other unique parts).
// Removes those a killed write left behind: a temporary file whose writer
// is no longer running, or one older than an hour; a file another running
// copy of the game may be writing stays. Regular files only: a link or a
// folder under such a name is left alone and never followed. Returns how
// many were removed.
int remove_stale_temp_files(const std::string& path);
// Renames a file (same folder); false on failure.
bool rename_file(const std::string& from, const std::string& to);

// Test seams.
// The next atomic writes fail after this many bytes, as a full disk would.
// Negative turns it off.
void fail_writes_after_bytes_for_tests(long bytes);
// The unique parts the next temporary files try first, in order (each one
// used once), before the random ones; an empty list turns it off.
void set_temp_suffixes_for_tests(std::vector<std::string> suffixes);
// Called at each step of an atomic write: "create <temp>", "sync <temp>",
// "rename <temp> <path>", "sync-folder <folder>". An empty function turns it
// off.
void observe_writes_for_tests(std::function<void(const std::string& step)> observer);

}  // namespace motor
