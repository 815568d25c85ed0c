#pragma once
// The SQL manager of one database: it holds the shipped database asset, prepares the working copy
// in the app's "DB" folder when it wakes, and owns the connection to it.
//
// Working copy: DB folder + "/" + asset name + ".bytes". The DB folder is the app data folder
// with its last path component "files" replaced by "DB" (on Android the folder beside "files").
//
// Preparing, in order (nothing when a connection is already open):
//   1. a blank working name while changeWorkingName is set stops with an error;
//   2. the DB folder is created;
//   3. a copy at the earlier location (the app data folder itself) moves to the working path;
//   4. with eclipseStorage, the previous app version's database is imported when no working
//      copy exists (or always, with overwriteIfExistsEclipse);
//   5. overwriteIfExists deletes the working copy; a missing working copy is written from the
//      asset;
//   6. the working copy is opened (statements traced with debugTrace). With durable (the save
//      database) it is first checked, and a damaged copy is kept aside and replaced by a fresh one
//      holding every row that still reads (playerdata/SaveDatabaseRepair.h); then it runs in WAL
//      mode with synchronous=FULL.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/sql/Connection.h"

class SQLManager : public engine::Component {
 public:
  // Scene settings.
  std::shared_ptr<engine::TextAsset> databaseFile;  // the shipped database; its name names the files
  bool changeWorkingName = false;
  std::string workingName;
  bool overwriteIfExists = false;
  bool debugTrace = false;
  bool eclipseStorage = false;
  std::string eclipseDBName;
  bool overwriteIfExistsEclipse = false;
  bool durable = false;

  static constexpr const char* kFileUnit = ".bytes";

  void Awake() override;
  void OnDestroy() override;

  bool IsOpen() const { return db_.IsOpen(); }
  // True once this run has replaced a damaged working copy (rows that no longer read are lost).
  bool repaired() const { return repaired_; }
  engine::sql::Connection& db() { return db_; }
  // Closes the connection and opens the working copy again (after the file was replaced).
  bool Reopen();

  std::filesystem::path WorkingPath() const;
  // The app data folder with its last component "files" replaced by "DB".
  static std::filesystem::path DatabaseFolder();

 private:
  void Prepare();
  void ImportPreviousVersion(const std::filesystem::path& working);
  bool Open(const std::filesystem::path& path);
  std::string AssetName() const;

  engine::sql::Connection db_;
  bool repaired_ = false;
};
