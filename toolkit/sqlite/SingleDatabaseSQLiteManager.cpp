/*
 * Manages one SQLite connection to a working copy of a shipped database. Open refuses a second
 * opening, refreshes the copy if needed, opens it and proves it readable before reporting success.
 * The connection is a member, so callers of Connection borrow it and must not delete it. Instance
 * finds or builds the component and remembers it until the world reset clears the reference.
 */
#include "toolkit/sqlite/SingleDatabaseSQLiteManager.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/store/AtomicFile.h"

namespace Quill::SQLite {

SingleDatabaseSQLiteManager* SingleDatabaseSQLiteManager::Instance() {
  // The comma expression registers the reset and yields true, so the static initialiser does it on
  // the first call only.
  [[maybe_unused]] static const bool resetRegistered =
      (engine::World::AddStaticReset([] { instance = nullptr; }), true);
  if (instance) return instance.get();
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  if (object == nullptr) object = engine::GameObject::Create(kObjectName);
  SingleDatabaseSQLiteManager* manager = object->GetComponent<SingleDatabaseSQLiteManager>();
  if (manager == nullptr) manager = object->AddComponent<SingleDatabaseSQLiteManager>();
  instance = manager;
  return manager;
}

void SingleDatabaseSQLiteManager::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()->root()); }

std::filesystem::path SingleDatabaseSQLiteManager::WorkingPath() const {
  // An asset named "master" gives "master.db" in the app data folder. Without an asset the name
  // would be just ".db", but Open returns before it gets that far.
  return std::filesystem::path(engine::Application::persistentDataPath()) /
         ((databaseFile ? databaseFile->name() : std::string()) + DatabeseFileUnit);
}

ZStatus SingleDatabaseSQLiteManager::Open(const std::string& filename) {
  if (db_.IsOpen()) return ZStatus::Failure("Error database already open!");
  if (!databaseFile) {
    Debug::Log("データベースが設定されていません。");
    return ZStatus::Failure("no database asset is set");
  }
  const std::filesystem::path working = WorkingPath();
  std::error_code ec;
  // A failed file check also counts as a missing copy. An existing copy is left alone unless
  // overwriteIfExists is set, so changes made in it last from one Open to the next.
  if (!std::filesystem::is_regular_file(working, ec) || overwriteIfExists) {
    // A failure here is not reported by itself; the write below then fails and supplies the error
    // text.
    std::filesystem::create_directories(working.parent_path(), ec);
    // The old journals must go before the new file arrives, or SQLite could apply them to it.
    toolkit::RemoveDatabaseFiles(working);
    std::string error;
    if (!toolkit::WriteFileAtomically(working, databaseFile->bytes(), error)) return ZStatus::Failure(error);
  }
  engine::sql::OpenOptions options;
  options.create = false;
  // SQLite opens any file and finds out at the first read whether it is a database.
  if (!db_.Open(working, options) || !db_.Execute("SELECT count(*) FROM sqlite_master").ok) {
    // Closing here leaves the manager not open, so a later Open can try again instead of failing
    // as already open.
    db_.Close();
    return ZStatus::Failure("Error with opening database " + filename + " !");
  }
  return ZSuccess();
}

ZStatus SingleDatabaseSQLiteManager::Key(const std::string& /*hexkey*/) {
  return ZStatus::Failure("keyed databases are not supported by this SQLite build");
}

ZStatus SingleDatabaseSQLiteManager::Rekey(const std::string& /*hexkey*/) {
  return ZStatus::Failure("keyed databases are not supported by this SQLite build");
}

// Null until Open has succeeded and again after Close, so callers need to check it.
engine::sql::Connection* SingleDatabaseSQLiteManager::Connection() { return db_.IsOpen() ? &db_ : nullptr; }

ZResult<int64_t> SingleDatabaseSQLiteManager::LastInsertRowId() {
  if (!db_.IsOpen()) return ZResult<int64_t>::Failure("Error database not ready!");
  return ZResult<int64_t>::Success(db_.LastInsertRowId());
}

void SingleDatabaseSQLiteManager::Close() { db_.Close(); }

}  // namespace Quill::SQLite
