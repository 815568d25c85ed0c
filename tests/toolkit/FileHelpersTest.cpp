// File making of the middle and newest generations, and whole text files in the data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Application.h"
#include "tests/support/EngineTest.h"
#include "toolkit/files/FileCustom.h"
#include "toolkit/files/FileExtensions.h"

namespace {

namespace fs = std::filesystem;

// Explicit paths are kept under a work folder, and the text file tests use the persistent data
// folder. Read and Write go through plain streams, so the helpers under test are not checked by
// means of themselves.
class Files : public testsupport::EngineTest {
 protected:
  fs::path root() const { return appDir.path() / "work"; }
  static std::string Read(const fs::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened also reads as an empty
    // text, so an empty result alone does not prove that the file exists.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    // An output stream makes no folders, so they come first. The unnamed stream closes at the end
    // of its statement, and the bytes are written out before the caller goes on.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

using Create = std::unique_ptr<std::fstream> (*)(const std::string&, bool);
// Both creators take a path and a replace flag and hand over an owned stream, null on failure.
// They differ in how much they log when the folder cannot be made, which is what detailed selects.
struct Generation {
  const char* name;
  Create create;
  bool detailed;
};
const Generation kGenerations[] = {{"middle", &Quill::FileCustom::Create, false},
                                   {"newest", &QM::FileExtensions::CreateFile, true}};

TEST_F(Files, CreationMakesFoldersAndReplacesOrKeepsAnExistingFile) {
  for (const Generation& g : kGenerations) {
    SCOPED_TRACE(g.name);
    const fs::path file = root() / g.name / "a" / "b" / "note.bin";
    auto made = g.create(file.string(), true);
    ASSERT_TRUE(made);
    *made << "first";
    // A file stream needs a seek between writing and reading; this one also returns to the start,
    // where the text begins.
    made->seekg(0);
    std::string back;
    *made >> back;
    EXPECT_EQ(back, "first");  // read and write
    // Closing the stream brings the bytes to the file before it is opened again.
    made.reset();

    auto kept = g.create(file.string(), false);
    ASSERT_TRUE(kept);
    kept.reset();
    EXPECT_EQ(Read(file), "first");

    auto replaced = g.create(file.string(), true);
    ASSERT_TRUE(replaced);
    replaced.reset();
    EXPECT_EQ(Read(file), "");
    // An empty path gives null without a log line, as the check after the loop confirms for both
    // generations.
    EXPECT_FALSE(g.create("", true));
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Files, FailuresAreLoggedInEachGenerationsWords) {
  const fs::path folder = root() / "folder";
  fs::create_directories(folder);
  Write(root() / "plain", "x");
  for (const Generation& g : kGenerations) {
    SCOPED_TRACE(g.name);
    log.Clear();
    EXPECT_FALSE(g.create("bare.txt", true));  // no folder part
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.rfind("フォルダ作成失敗", 0), 0u);

    log.Clear();
    // The parent folder exists, so the folder step passes and the failure is reported by the file
    // step, with the other message.
    EXPECT_FALSE(g.create(folder.string(), true));  // a folder is no file
    EXPECT_EQ(log.Count(engine::LogType::Log, "ファイル作成失敗"), 1);

    log.Clear();
    EXPECT_FALSE(g.create((root() / "plain" / "inside.txt").string(), true));  // a file in the way of the folder
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].text;
    if (g.detailed) {
      // The path named is the parent folder that could not be made, not the requested file. The
      // exception text varies by platform, so only the parts around it are compared.
      EXPECT_EQ(line.rfind("フォルダ作成失敗\nPath : " + (root() / "plain").string() + "\nException : ", 0), 0u);
      EXPECT_NE(
          line.find(
              "\nパーミッションを許可していない可能性があります\nOtherSettingsのWriteAccessがExternal(SDCard)になっていない可能性があります"),
          std::string::npos);
    } else {
      EXPECT_EQ(line, "フォルダ作成失敗");
    }
  }
}

TEST_F(Files, TextFilesLiveInTheDataFolderWithOneTxtExtension) {
  const fs::path data = engine::Application::persistentDataPath();
  EXPECT_TRUE(QM::FileExtensions::WriteTextFile("save", "ハムスター"));
  EXPECT_EQ(Read(data / "save.txt"), "ハムスター");
  EXPECT_EQ(log.Count(engine::LogType::Log,
                      "FileExtensions.WriteTextFile(string path, string text) Path : " + (data / "save.txt").string()),
            1);
  EXPECT_EQ(QM::FileExtensions::ReadTextFile("save"), "ハムスター");
  EXPECT_EQ(log.Count(engine::LogType::Log, "FileExtensions.ReadTextFile(string path) Path : "), 1);

  // The extension is added only when the name holds no ".txt" anywhere: "a.txt.bak" stays as it
  // is, while "sub/deep" becomes "sub/deep.txt" and its folder is made.
  EXPECT_TRUE(QM::FileExtensions::WriteTextFile("a.txt.bak", "b"));
  EXPECT_TRUE(fs::exists(data / "a.txt.bak"));
  EXPECT_FALSE(fs::exists(data / "a.txt.bak.txt"));
  EXPECT_TRUE(QM::FileExtensions::WriteTextFile("sub/deep", "c"));
  EXPECT_EQ(Read(data / "sub" / "deep.txt"), "c");
  // Writing an empty text succeeds and leaves nothing of the longer one before it.
  EXPECT_TRUE(QM::FileExtensions::WriteTextFile("save", ""));
  EXPECT_EQ(Read(data / "save.txt"), "");

  // A missing file reads like an empty one, so the result cannot tell a caller which it was.
  // Reading does not create the file.
  EXPECT_EQ(QM::FileExtensions::ReadTextFile("missing"), "");
  EXPECT_FALSE(fs::exists(data / "missing.txt"));
}

TEST_F(Files, ReadingHonoursByteOrderMarks) {
  const fs::path data = engine::Application::persistentDataPath();
  Write(data / "utf8.txt", "\xEF\xBB\xBFok");
  // The length is given because the zero bytes would otherwise end the text early: two mark bytes
  // plus two characters of two bytes make 6.
  Write(data / "le.txt", std::string("\xFF\xFE"
                                     "o\0k\0",
                                     6));
  Write(data / "be.txt", std::string("\xFE\xFF"
                                     "\0o\0k",
                                     6));
  // All three give the same two bytes, so the mark is dropped and both UTF-16 orders are
  // converted.
  EXPECT_EQ(QM::FileExtensions::ReadTextFile("utf8"), "ok");
  EXPECT_EQ(QM::FileExtensions::ReadTextFile("le"), "ok");
  EXPECT_EQ(QM::FileExtensions::ReadTextFile("be"), "ok");
}

}  // namespace
