#pragma once
// Making a file for reading and writing, as the middle and newest toolkit generations do: the
// folder part is made first (with any missing parents), an existing file is replaced (force) or
// opened as it is. Every failure is logged and answered with none; nothing is ever thrown.

#include <fstream>
#include <memory>
#include <string>

namespace toolkit::files {

// The middle generation logs only the failure's title; the newest adds the path, the error and
// two hints about write permissions.
enum class FailureLog { Title, Detailed };

std::unique_ptr<std::fstream> CreateReadWrite(const std::string& path, bool force, FailureLog log);

}  // namespace toolkit::files
