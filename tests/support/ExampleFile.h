#pragma once
// The input files of examples/, as a person runs them: each file's heading holds the command on
// a line starting "# run: ", the release executable with the file's options and a fresh data
// folder, and the README lists the file with the same command. Their replay tests run the command
// with the executable under test and read what the run left in its data folder.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

constexpr const char* kExampleRunLine = "# run: ";
constexpr const char* kExampleExecutable = "build/release/app/hamster ";
constexpr const char* kExampleFreshFolder = " --data-dir \"$(mktemp -d)\"";
constexpr const char* kExampleRecordAgain = "scripts/record-examples";
constexpr const char* kReadmeFile = "README.md";

struct ExampleRun {
  int status = -1;
  std::string output;
};

std::vector<std::string> TextFileLines(const std::filesystem::path& file);
// The command a person runs: the release executable, the options and a fresh data folder.
std::string ExampleCommand(const std::string& options);
// The run options of the file's "# run: " line (between the executable and the data folder);
// empty when it has none.
std::string ExampleRunOptions(const std::filesystem::path& file);
// The executable run with the options and the data folder; its exit status and what it printed.
ExampleRun RunExample(const std::string& executable, const std::string& options, const std::filesystem::path& dataDir);
// Runs the example as its heading says, with the executable under test and `dataDir` for the
// fresh folder, after checking that the README lists it with the same command; each fault found
// is a test failure saying how to mend it. False when the file did not run to its end.
bool ReplayExample(const std::string& executable, const std::filesystem::path& file, const std::string& readmeLead,
                   const std::filesystem::path& dataDir);
// What a replay test's failures mean once the file ran: it plays another game than it was
// recorded from, and how to record it again.
std::string ExampleDriftNote(const std::filesystem::path& file);
// The README's line for an example: its lead text, then the command in backquotes.
std::string ExampleReadmeLine(const std::string& lead, const std::string& options);
// Puts the example's README line in place of the one with the same lead, or after the text on
// input files when there is none; false when the README has no such text.
bool ListExampleInReadme(const std::string& lead, const std::string& options);
// Writes an example file: the heading's text lines (each given its "# "), the run line, the line
// naming the recorder and the test, then the inputs.
bool WriteExampleFile(const std::filesystem::path& file, const std::vector<std::string>& heading,
                      const std::string& options, const std::string& test, const std::vector<std::string>& inputs);

// The server's history posts of one path kept in a run's data folder, each as its form fields.
std::vector<std::map<std::string, std::string>> ServerHistoryPosts(const std::filesystem::path& dataDir,
                                                                   const std::string& path);
// The save database's file in a run's data folder.
std::filesystem::path SaveFileIn(const std::filesystem::path& dataDir);

}  // namespace testsupport
