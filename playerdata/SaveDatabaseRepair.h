#pragma once
// The save database's check on open, and its repair. A file that does not pass the integrity
// check, or lacks a table or column the save code reads, is never used as it is and never
// deleted: it is kept aside beside the working copy under a dated name
// ("save.bytes.damaged-2026-03-02-091500"), a fresh copy of the shipped database takes its place,
// and every row of the tables the save code uses that still reads is copied over. A table the
// damaged file lost starts empty. One line tells what was found and done.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sql/Connection.h"

namespace playerdata {

class SaveDatabaseRepair {
 public:
  // Why the open database cannot be used as it is; empty when it can.
  static std::string Problem(engine::sql::Connection& db);
  // With the working copy closed: moves it aside, writes `shipped` in its place and copies the
  // rows over. False (with a log line) when no fresh copy could be made; the damaged file is then
  // back at the working path, untouched.
  static bool Repair(const std::filesystem::path& working, std::string_view shipped, const std::string& problem);
  // The dated name a damaged working copy is kept under.
  static std::filesystem::path AsidePath(const std::filesystem::path& working);
};

}  // namespace playerdata
