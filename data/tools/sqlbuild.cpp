// sqlbuild: turns SQL scripts into a database file at build time.
//
//   sqlbuild OUTPUT.db SCRIPT.sql [SCRIPT.sql ...]
//
// The scripts run in order inside one transaction on a fresh file. The file is written next to
// OUTPUT and renamed over it only after the commit, so a failed build never leaves a half-built
// database behind. Any SQL error names the script, the line of the failing statement and
// SQLite's message, and the tool exits with status 1.

#include <sqlite3.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Script {
  std::string path;
  std::string text;
};

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return std::nullopt;
  }
  return text;
}

int LineOf(const std::string& text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
    }
  }
  return line;
}

// Offset of the first character of the statement that starts at `offset`, skipping blanks and
// comments, so that an error points at the statement and not at the comment above it.
std::size_t StatementStart(const std::string& text, std::size_t offset) {
  while (offset < text.size()) {
    const char c = text[offset];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++offset;
    } else if (text.compare(offset, 2, "--") == 0) {
      const std::size_t end = text.find('\n', offset);
      offset = end == std::string::npos ? text.size() : end + 1;
    } else if (text.compare(offset, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", offset + 2);
      offset = end == std::string::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return offset;
}

bool Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::cerr << "sqlbuild: " << sql << ": " << (message != nullptr ? message : sqlite3_errmsg(db)) << '\n';
  }
  sqlite3_free(message);
  return rc == SQLITE_OK;
}

// Runs every statement of one script; on failure reports where and returns false.
bool RunScript(sqlite3* db, const Script& script) {
  const char* const begin = script.text.c_str();
  const char* next = begin;
  while (*next != '\0') {
    const auto offset = static_cast<std::size_t>(next - begin);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, next, -1, &statement, &tail);
    if (rc == SQLITE_OK && statement != nullptr) {
      do {
        rc = sqlite3_step(statement);
      } while (rc == SQLITE_ROW);
      if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
      }
    }
    if (rc != SQLITE_OK) {
      std::cerr << script.path << ':' << LineOf(script.text, StatementStart(script.text, offset))
                << ": error: " << sqlite3_errmsg(db) << '\n';
      sqlite3_finalize(statement);
      return false;
    }
    sqlite3_finalize(statement);
    if (tail == nullptr || tail == next) {
      break;
    }
    next = tail;
  }
  if (sqlite3_get_autocommit(db) != 0) {
    std::cerr << script.path << ": error: the script ended the build transaction; scripts must not "
              << "contain BEGIN, COMMIT or ROLLBACK\n";
    return false;
  }
  return true;
}

bool Build(const std::filesystem::path& temporary, const std::vector<Script>& scripts) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::cerr << "sqlbuild: cannot create " << temporary << ": "
              << (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) << '\n';
    sqlite3_close(db);
    return false;
  }
  bool ok = Exec(db, "BEGIN");
  for (const Script& script : scripts) {
    if (!ok) {
      break;
    }
    ok = RunScript(db, script);
  }
  ok = ok && Exec(db, "COMMIT");
  if (!ok && sqlite3_get_autocommit(db) == 0) {
    Exec(db, "ROLLBACK");
  }
  if (sqlite3_close(db) != SQLITE_OK) {
    std::cerr << "sqlbuild: closing " << temporary << " failed\n";
    ok = false;
  }
  return ok;
}

int Run(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: sqlbuild OUTPUT.db SCRIPT.sql [SCRIPT.sql ...]\n";
    return 2;
  }
  const std::filesystem::path output = argv[1];
  std::vector<Script> scripts;
  for (int i = 2; i < argc; ++i) {
    std::optional<std::string> text = ReadFile(argv[i]);
    if (!text) {
      std::cerr << "sqlbuild: cannot read " << argv[i] << '\n';
      return 1;
    }
    scripts.push_back({argv[i], std::move(*text)});
  }

  std::filesystem::path temporary = output;
  temporary += ".building";
  std::error_code error;
  std::filesystem::remove(temporary, error);
  if (!output.parent_path().empty()) {
    std::filesystem::create_directories(output.parent_path(), error);
  }
  if (!Build(temporary, scripts)) {
    std::filesystem::remove(temporary, error);
    std::cerr << "sqlbuild: " << output.string() << " was not built\n";
    return 1;
  }
  std::filesystem::rename(temporary, output, error);
  if (error) {
    std::cerr << "sqlbuild: cannot move " << temporary << " to " << output << ": " << error.message() << '\n';
    std::filesystem::remove(temporary, error);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "sqlbuild: " << e.what() << '\n';
    return 1;
  }
}
