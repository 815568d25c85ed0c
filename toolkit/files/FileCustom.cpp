/*
 * Passes path and force to the shared CreateReadWrite, choosing the log style with titles only.
 */
#include "toolkit/files/FileCustom.h"

#include "toolkit/files/FileCreation.h"

namespace Quill {

std::unique_ptr<std::fstream> FileCustom::Create(const std::string& path, bool force) {
  return toolkit::files::CreateReadWrite(path, force, toolkit::files::FailureLog::Title);
}

}  // namespace Quill
