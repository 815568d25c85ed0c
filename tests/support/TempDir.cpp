/*
 * Makes a uniquely named folder under the system's temporary directory when constructed and
 * deletes it with its contents when destroyed.
 */
#include "tests/support/TempDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hamster-test-XXXXXX").string();
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The path is empty when mkdtemp failed; the error code keeps remove_all from throwing out of a
  // destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
