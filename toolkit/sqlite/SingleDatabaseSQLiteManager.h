#pragma once
// A persistent component of the middle toolkit generation that owns one SQLite connection to a
// database shipped with the app: Open copies the shipped database into the app data folder as
// "<name>.db" (when that copy is missing, or always with overwriteIfExists) and opens the copy.
// The game's own databases use the player-data SQL managers instead.
//
// Failures come back as results with the error text (nothing is thrown): opening twice, a failed
// copy, a failed open ("Error with opening database " + the name given + " !"). A missing asset
// is only logged.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/sql/Connection.h"
#include "toolkit/store/ZResult.h"

namespace Quill::SQLite {

class SingleDatabaseSQLiteManager : public engine::Component {
 public:
  static constexpr const char* DatabeseFileUnit = ".db";
  static constexpr const char* kObjectName = "SingleDatabaseSQLiteManager";

  // Scene settings: the shipped database (its name names the working copy) and whether every
  // Open replaces the copy.
  std::shared_ptr<engine::TextAsset> databaseFile;
  bool overwriteIfExists = false;

  // The stored manager; else the one on the object "SingleDatabaseSQLiteManager" (object and
  // component made when missing).
  static SingleDatabaseSQLiteManager* Instance();

  void Start() override;
  void OnDestroy() override { Close(); }

  // `filename` only names the database in the failure message.
  ZStatus Open(const std::string& filename);
  // Keyed databases need an SQLite build with encryption, which this build does not have.
  ZStatus Key(const std::string& hexkey);
  ZStatus Rekey(const std::string& hexkey);
  engine::sql::Connection* Connection();
  ZResult<int64_t> LastInsertRowId();
  void Close();

  std::filesystem::path WorkingPath() const;

 private:
  static inline engine::Ref<SingleDatabaseSQLiteManager> instance;
  engine::sql::Connection db_;
};

}  // namespace Quill::SQLite
