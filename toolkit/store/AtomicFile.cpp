/*
 * Replaces whole files by writing a temporary neighbour, syncing it and renaming it over the
 * target. The order matters: the data is on disk before the new name points to it, and the folder
 * is synced last so that the rename itself lasts. Failures up to the rename are returned with the
 * system's error text.
 */
#include "toolkit/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace toolkit {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to be called before close or unlink, which may change it.
std::string Describe(const char* step, const fs::path& path) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may accept fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  // An empty folder means that the target is a bare file name, hence the current directory.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
  fs::path temporary = target;
  // Staying in the target's folder keeps both names on one file system, which rename requires.
  // O_TRUNC below empties any leftover temporary file.
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("cannot create", temporary);
    return false;
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    error = Describe("cannot write", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = Describe("cannot replace", target);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

void RemoveDatabaseFiles(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path journal = file;
    // += appends without a separator: "a.db" becomes "a.db-wal".
    journal += suffix;
    fs::remove(journal, ignored);
  }
  fs::remove(file, ignored);
}

}  // namespace toolkit
