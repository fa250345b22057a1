#pragma once
// Files of the per-user data folder. Writes are atomic: a temporary file in
// the same folder is written and flushed, then renamed over the old one, so a
// crash or a failed write never leaves a torn file.
#include <string>

namespace motor {

// The per-user data folder (from SDL, following XDG_DATA_HOME), ending in '/'.
// Empty when it cannot be had.
std::string user_data_dir();
// Overrides the folder (tests and tools); an empty string restores SDL's.
void set_user_data_dir(const std::string& dir);

bool file_exists(const std::string& path);
// Reads a whole file; false when it cannot be read.
bool read_text_file(const std::string& path, std::string& out);
// Writes atomically; false (and the old file untouched) on any failure.
bool write_text_file_atomic(const std::string& path, const std::string& text);
// Renames a file (same folder); false on failure.
bool rename_file(const std::string& from, const std::string& to);

// Test seam: the next atomic writes fail after this many bytes, as a full
// disk would. Negative turns it off.
void fail_writes_after_bytes_for_tests(long bytes);

}  // namespace motor
