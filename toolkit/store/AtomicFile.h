#pragma once
// Whole-file writes that a crash cannot leave half done: the bytes go to a temporary file beside
// the target, are synced, and replace the target by rename (then the folder is synced).

#include <filesystem>
#include <string>
#include <string_view>

namespace toolkit {

// False, with `error` set, when any step failed; the target is then unchanged.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// Deletes a database file together with its journal files ("-wal", "-shm", "-journal"), so that a
// journal left by the old file is never applied to a new one. Missing files are no error.
void RemoveDatabaseFiles(const std::filesystem::path& file);

}  // namespace toolkit
