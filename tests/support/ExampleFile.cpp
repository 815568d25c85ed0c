/*
 * Turns a recorded input file into a shell command and back, runs that command as a child process,
 * and keeps the README in step with it. Recording goes through WriteExampleFile and
 * ListExampleInReadme; ReplayExample gets the options back with ExampleRunOptions and passes them
 * to RunExample. Both sides build their text from the same constants, so changing one of these
 * makes run lines already written unreadable until they are recorded again. The README is opened
 * by a relative path, so the process must run from the folder that holds it.
 */
#include "tests/support/ExampleFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/json/Record.h"
#include "engine/sql/Connection.h"
#include "playerdata/SQLManager.h"

// One post the local server keeps in its history table: the path and the form fields as a JSON
// array of [name, value] pairs.
struct ExampleHistoryRow {
  std::string path;
  std::string fields;
};
HAMSTER_RECORD(ExampleHistoryRow, path, fields)

namespace testsupport {

std::vector<std::string> TextFileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The constants carry the separating spaces, so `options` comes without any at its ends.
// ExampleRunOptions cuts the line apart by this same layout.
std::string ExampleCommand(const std::string& options) { return kExampleExecutable + options + kExampleFreshFolder; }

std::string ExampleRunOptions(const std::filesystem::path& file) {
  const std::string lead = std::string(kExampleRunLine) + kExampleExecutable;
  const std::string fresh = kExampleFreshFolder;
  for (const std::string& line : TextFileLines(file)) {
    // rfind from position 0 matches only at the line's start. The length test must come before the
    // compare: on a shorter line the unsigned subtraction would wrap around and compare would
    // throw.
    if (line.rfind(lead, 0) != 0 || line.size() < lead.size() + fresh.size() ||
        line.compare(line.size() - fresh.size(), fresh.size(), fresh) != 0)
      continue;
    // A line "# run: build/release/app/hamster --seed 3 --data-dir ..." gives "--seed 3". Empty
    // options give the same empty string as a file without a run line, and ReplayExample fails on
    // both.
    return line.substr(lead.size(), line.size() - lead.size() - fresh.size());
  }
  return "";
}

ExampleRun RunExample(const std::string& executable, const std::string& options, const std::filesystem::path& dataDir) {
  ExampleRun run;
  // popen hands this text to the shell, which splits the options as it does for a person typing
  // them. The redirection puts the error stream into the same pipe, so failure messages reach
  // run.output too.
  const std::string command = executable + " " + options + " --data-dir " + dataDir.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // fgets stops at a newline or after 511 characters; a longer line arrives in pieces that the
  // appending joins again.
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  // pclose waits for the child and returns a wait status, not the exit code: on Linux exit code 3
  // comes back as 768 and WEXITSTATUS makes it 3 again. An end by signal becomes -1, as does a
  // pipe that could not be opened.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool ReplayExample(const std::string& executable, const std::filesystem::path& file, const std::string& readmeLead,
                   const std::filesystem::path& dataDir) {
  const std::string options = ExampleRunOptions(file);
  if (options.empty()) {
    ADD_FAILURE() << file << " has no \"" << kExampleRunLine << kExampleExecutable << "...\" line; "
                  << kExampleRecordAgain << " writes it";
    return false;
  }
  const std::vector<std::string> readme = TextFileLines(kReadmeFile);
  // EXPECT_NE records the failure and goes on, so a README out of step fails the test while the
  // example still runs and can return true.
  EXPECT_NE(std::find(readme.begin(), readme.end(), ExampleReadmeLine(readmeLead, options)), readme.end())
      << kReadmeFile << " lists " << file << " with another command; " << kExampleRecordAgain << " writes the line";
  const ExampleRun run = RunExample(executable, options, dataDir);
  if (run.status != 0) {
    ADD_FAILURE() << file << " did not run: exit status " << run.status << "\n" << run.output;
    return false;
  }
  return true;
}

std::string ExampleDriftNote(const std::filesystem::path& file) {
  return file.string() +
         " no longer plays the game it was recorded from (the game changed under it): record it again with " +
         kExampleRecordAgain + ", look at what it plays and commit it";
}

std::string ExampleReadmeLine(const std::string& lead, const std::string& options) {
  return lead + "`" + ExampleCommand(options) + "`";
}

bool ListExampleInReadme(const std::string& lead, const std::string& options) {
  std::vector<std::string> lines = TextFileLines(kReadmeFile);
  // The first line that starts with the lead is replaced whole, so each example needs a lead that
  // no other line begins with.
  auto listed =
      std::find_if(lines.begin(), lines.end(), [&lead](const std::string& line) { return line.rfind(lead, 0) == 0; });
  if (listed != lines.end()) {
    *listed = ExampleReadmeLine(lead, options);
  } else {
    // A paragraph of its own after the last example listed, or else after the text on input files.
    auto anchor = std::find_if(lines.rbegin(), lines.rend(),
                               [](const std::string& line) { return line.rfind("`examples/", 0) == 0; });
    if (anchor != lines.rend()) {
      // base() of a reverse iterator points one past the line found. With the last example at
      // index 4 it stands at index 5, so the blank line and the new one go in right after that
      // example.
      lines.insert(anchor.base(), {"", ExampleReadmeLine(lead, options)});
    } else {
      auto text = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("A bad option or an unreadable input file", 0) == 0;
      });
      // Leaves before the README is opened for writing, so the file stays as it was.
      if (text == lines.end()) return false;
      lines.insert(text + 1, {"", ExampleReadmeLine(lead, options)});
    }
  }
  // Opening truncates the file, so the lines must have been read and edited by now.
  std::ofstream out(kReadmeFile, std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << "\n";
  return static_cast<bool>(out);
}

bool WriteExampleFile(const std::filesystem::path& file, const std::vector<std::string>& heading,
                      const std::string& options, const std::string& test, const std::vector<std::string>& inputs) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const auto& line : heading) out << "# " << line << "\n";
  out << kExampleRunLine << ExampleCommand(options) << "\n"
      << "# Written by " << kExampleRecordAgain << "; " << test << " replays it.\n";
  for (const auto& line : inputs) out << line << "\n";
  return static_cast<bool>(out);
}

std::vector<std::map<std::string, std::string>> ServerHistoryPosts(const std::filesystem::path& dataDir,
                                                                   const std::string& path) {
  std::vector<std::map<std::string, std::string>> posts;
  const std::filesystem::path file = dataDir / "server" / "server.db";
  engine::sql::Connection db;
  // A missing database, a failed open and a failed query all give an empty list, just as a run
  // without such posts does.
  if (!std::filesystem::exists(file) || !db.Open(file)) return posts;
  const auto rows =
      db.Query<ExampleHistoryRow>("SELECT path, fields FROM history_log WHERE path = ? ORDER BY id", path);
  if (!rows) return posts;
  for (const auto& row : rows.rows) {
    std::map<std::string, std::string> fields;
    // With exceptions off, unreadable JSON yields no pair, and the post is still listed with an
    // empty map, so the number of posts stays right. A repeated name keeps its last value:
    // [["a","1"],["a","2"]] gives a = "2".
    for (const auto& pair : nlohmann::json::parse(row.fields, nullptr, false)) {
      if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
        fields[pair[0].get<std::string>()] = pair[1].get<std::string>();
    }
    posts.push_back(std::move(fields));
  }
  return posts;
}

// GameRun::SaveDatabaseFile builds the same path; the two must change together.
std::filesystem::path SaveFileIn(const std::filesystem::path& dataDir) {
  return dataDir / "DB" / (std::string("save") + SQLManager::kFileUnit);
}

}  // namespace testsupport
