/*
 * Brings one SQLite database from whatever earlier installs left behind to an open connection.
 * Waking settles which file becomes the working copy (moved, imported or written from the asset),
 * and only then is it opened; each step looks at the files the step before it left, so their order
 * decides which data wins. File errors inside the preparation are thrown and end in one handler,
 * which logs them and leaves the connection closed, so callers have to test IsOpen. A later Reopen
 * repeats only the opening, with the durable checks.
 */
#include "playerdata/SQLManager.h"

#include <system_error>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "playerdata/SaveDatabaseRepair.h"
#include "toolkit/store/AtomicFile.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Utility.h"

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Both paths are resolved first, so a link or a "." in one of them does not make one file look
// like two. The weak form also accepts a path that does not exist yet, as the working path does on
// a first start.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// Moves a database file with its write-ahead log (an older install may have left one).
void MoveDatabase(const fs::path& from, const fs::path& to) {
  toolkit::RemoveDatabaseFiles(to);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::path fromWal = from;
  fromWal += "-wal";
  if (Exists(fromWal)) {
    fs::path toWal = to;
    toWal += "-wal";
    fs::copy_file(fromWal, toWal, fs::copy_options::overwrite_existing);
  }
  // The source goes last: copy_file throws on failure, so a move that breaks off leaves the old
  // database in place for the next start.
  toolkit::RemoveDatabaseFiles(from);
}

}  // namespace

fs::path SQLManager::DatabaseFolder() {
  fs::path folder = fs::path(engine::Application::persistentDataPath());
  if (!folder.has_filename()) folder = folder.parent_path();  // a trailing "/"
  // "/data/app/files" becomes "/data/app/DB". A folder with another last name is kept as it is,
  // and then the earlier and the working location can be the same.
  if (folder.filename() == "files") folder.replace_filename("DB");
  return folder;
}

std::string SQLManager::AssetName() const { return databaseFile ? databaseFile->name() : std::string(); }

fs::path SQLManager::WorkingPath() const { return DatabaseFolder() / (AssetName() + kFileUnit); }

void SQLManager::Awake() {
  // A duplicate holder placed by a later scene is on its way out: it must not touch the files.
  if (gameObject()->IsDestroying()) return;
  Prepare();
}

void SQLManager::OnDestroy() { db_.Close(); }

void SQLManager::Prepare() {
  if (db_.IsOpen()) return;
  if (changeWorkingName && Trim(workingName).empty()) {
    Debug::LogError("SQLManager on " + gameObject()->name() + ": the working name is blank");
    return;
  }
  db_.Close();

  std::error_code ignored;
  fs::create_directories(DatabaseFolder(), ignored);
  const fs::path working = WorkingPath();
  try {
    if (!databaseFile) throw std::runtime_error("no database asset is set");

    const fs::path earlier = fs::path(engine::Application::persistentDataPath()) /
                             (changeWorkingName ? Trim(workingName) : AssetName() + kFileUnit);
    // Without the SameFile test a move onto itself would delete the database before copying it.
    if (Exists(earlier) && !SameFile(earlier, working)) MoveDatabase(earlier, working);

    // Runs after the move, so a copy brought over from the earlier location counts as existing and
    // is not replaced by the import unless overwriteIfExistsEclipse is set.
    if (eclipseStorage && !eclipseDBName.empty()) ImportPreviousVersion(working);

    if (Exists(working) && overwriteIfExists) toolkit::RemoveDatabaseFiles(working);
    if (!Exists(working)) {
      std::string error;
      if (!toolkit::WriteFileAtomically(working, databaseFile->bytes(), error)) throw std::runtime_error(error);
    }
    if (!Open(working)) throw std::runtime_error("the connection could not be opened");
  } catch (const std::exception& failure) {
    db_.Close();
    Debug::LogError(std::string(failure.what()));
    Debug::LogError("Failed to open database at the working path: " + working.string());
  }
}

void SQLManager::ImportPreviousVersion(const fs::path& working) {
  if (Exists(working) && overwriteIfExistsEclipse) toolkit::RemoveDatabaseFiles(working);
  if (Exists(working)) return;
  const std::string previous = Utility::GetDatabasesDirectory(eclipseDBName);
  if (!previous.empty() && Exists(previous)) fs::copy_file(previous, working);
}

bool SQLManager::Open(const fs::path& path) {
  engine::sql::OpenOptions options;
  // A missing file has to fail here instead of turning into a new, empty database.
  options.create = false;
  options.trace = debugTrace;
  if (!db_.Open(path, options)) return false;
  if (durable) {
    // The save database is checked before any use: a damaged one is kept aside and replaced.
    const std::string problem = playerdata::SaveDatabaseRepair::Problem(db_);
    if (!problem.empty()) {
      // The connection is closed before the repair replaces the file under it, then opened again
      // on the new file.
      db_.Close();
      if (!databaseFile || !playerdata::SaveDatabaseRepair::Repair(path, databaseFile->bytes(), problem)) return false;
      repaired_ = true;
      if (!db_.Open(path, options)) return false;
    }
  }
  if (durable &&
      !(db_.SetJournalMode(engine::sql::JournalMode::Wal) && db_.SetSynchronous(engine::sql::Synchronous::Full))) {
    db_.Close();
    return false;
  }
  return true;
}

// Skips Prepare on purpose: its overwrite settings could delete the file that was just put in
// place.
bool SQLManager::Reopen() {
  db_.Close();
  const fs::path working = WorkingPath();
  if (Open(working)) return true;
  Debug::LogError("Failed to open database at the working path: " + working.string());
  return false;
}
