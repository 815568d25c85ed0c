/*
 * Stores typed values, reloads them from disk and checks what survives, damaged files and repeated
 * saves included. Saves number their files with a growing generation and alternate between two
 * slots: generation 1 lands in prefs.1 and generation 2 in prefs.0. Loading takes the newest slot
 * that is intact. A read after Reload therefore shows what reached the disk, not what was still in
 * memory. Two helpers work on the slot files directly, one reading the generation and one writing
 * a slot with chosen content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// The fixture has the same name as the engine's class, so the tests must write engine::Prefs in
// full to reach the store.
class Prefs : public testsupport::EngineTest {
 protected:
  fs::path Slot(int n) const {
    return fs::path(engine::Application::persistentDataPath()) / ("prefs." + std::to_string(n));
  }
  static void Reload() { engine::Prefs::Reset(); }
};

TEST_F(Prefs, ValuesSurviveAReloadWithTheirTypesAndDefaults) {
  engine::Prefs::SetInt("Coins", 120);
  engine::Prefs::SetFloat("Volume", 0.35f);
  engine::Prefs::SetString("Name", "ハム太郎");
  ASSERT_TRUE(engine::Prefs::Save());
  Reload();
  EXPECT_EQ(engine::Prefs::GetInt("Coins"), 120);
  EXPECT_EQ(engine::Prefs::GetFloat("Volume"), 0.35f);
  EXPECT_EQ(engine::Prefs::GetString("Name"), "ハム太郎");
  EXPECT_EQ(engine::Prefs::GetInt("Name", -1), -1);  // another type reads as the default
  EXPECT_EQ(engine::Prefs::GetInt("Missing", 5), 5);
  engine::Prefs::DeleteKey("Coins");
  EXPECT_FALSE(engine::Prefs::HasKey("Coins"));
  engine::Prefs::DeleteAll();
  EXPECT_FALSE(engine::Prefs::HasKey("Name"));
}

TEST_F(Prefs, UnsavedChangesAreLostAndSavesAlternateGenerations) {
  engine::Prefs::SetInt("A", 1);
  engine::Prefs::Save();
  engine::Prefs::SetInt("A", 2);
  // The value 2 was set but not saved, so dropping the memory brings back the 1 of the first save.
  Reload();
  EXPECT_EQ(engine::Prefs::GetInt("A"), 1);
  engine::Prefs::SetInt("A", 3);
  engine::Prefs::Save();
  // The second save went to the other slot and left the first file in place, which is what makes a
  // fallback possible.
  EXPECT_TRUE(fs::exists(Slot(1)));
  EXPECT_TRUE(fs::exists(Slot(0)));
}

TEST_F(Prefs, ADamagedNewestFileFallsBackToThePreviousGeneration) {
  engine::Prefs::SetInt("A", 1);
  engine::Prefs::Save();  // generation 1 → prefs.1
  engine::Prefs::SetInt("A", 2);
  engine::Prefs::Save();  // generation 2 → prefs.0
  {
    // Opening for both reading and writing keeps the content; opening for writing alone would
    // truncate the file. The block closes the stream, so the changed byte is on disk before the
    // reload.
    std::fstream f(Slot(0), std::ios::in | std::ios::out | std::ios::binary);
    // Three bytes before the end lies in the body, so the header still reads well and it is the
    // checksum that no longer matches.
    f.seekp(-3, std::ios::end);
    f.put('#');  // a torn write in the body
  }
  Reload();
  EXPECT_EQ(engine::Prefs::GetInt("A"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "previous generation"), 1);
}

TEST_F(Prefs, GarbageEverywhereStartsEmptyWithAWarning) {
  fs::create_directories(Slot(0).parent_path());
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the reload.
  std::ofstream(Slot(0)) << "not a store";
  Reload();
  EXPECT_FALSE(engine::Prefs::HasKey("A"));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "damaged"), 1);
}

// The generation number a slot's header carries; 0 when the slot was never written.
unsigned long long SlotGeneration(const fs::path& path) {
  // If the file cannot be opened, both extractions do nothing and the initial 0 is returned.
  std::ifstream in(path);
  std::string magic;
  unsigned long long generation = 0;
  in >> magic >> generation;
  return generation;
}

TEST_F(Prefs, TheSavesOfOneFrameWriteTheFileOnceWhenTheFrameEnds) {
  engine::Prefs::SetInt("A", 1);
  ASSERT_TRUE(engine::Prefs::Save());  // outside a frame: at once, generation 1 → prefs.1
  std::vector<unsigned long long> seenInFrame;
  // The hook runs inside Step, so its two saves belong to one frame. It captures by reference,
  // which works because Step runs while these locals are alive.
  engine::World::Current().AddHook(engine::FramePhase::AfterUpdate, [&] {
    engine::Prefs::SetInt("A", 2);
    engine::Prefs::Save();
    engine::Prefs::SetString("B", "two");
    engine::Prefs::Save();
    seenInFrame.push_back(SlotGeneration(Slot(0)));
  });
  Step();
  Reload();  // waits for the writer
  ASSERT_EQ(seenInFrame.size(), 1u);
  // Slot 0 is where generation 2 goes; a 0 here means that neither Save had written it yet.
  EXPECT_EQ(seenInFrame[0], 0u) << "written before the frame ended";
  EXPECT_EQ(SlotGeneration(Slot(0)), 2u);
  // A second write in that frame would have been generation 3 and replaced the 1 in this slot.
  EXPECT_EQ(SlotGeneration(Slot(1)), 1u) << "the frame wrote more than one generation";
  EXPECT_EQ(engine::Prefs::GetInt("A"), 2);
  EXPECT_EQ(engine::Prefs::GetString("B"), "two");
}

TEST_F(Prefs, SaveNowWritesInsideABatchAndTheBatchThenWritesOnlyNewerChanges) {
  {
    // Batches nest: the end of the inner one writes nothing, and the write is left to the end of
    // the outer one.
    const engine::Prefs::SaveBatch outer;
    {
      const engine::Prefs::SaveBatch inner;
      engine::Prefs::SetInt("A", 1);
      engine::Prefs::Save();
    }
    EXPECT_FALSE(fs::exists(Slot(1))) << "an inner batch wrote";
    engine::Prefs::SetInt("A", 2);
    ASSERT_TRUE(engine::Prefs::SaveNow());
    EXPECT_EQ(SlotGeneration(Slot(1)), 1u);
  }
  // Another write would have been generation 2, and so would have created prefs.0.
  EXPECT_FALSE(fs::exists(Slot(0))) << "nothing changed after SaveNow, yet the batch wrote again";
  Reload();
  EXPECT_EQ(engine::Prefs::GetInt("A"), 2);
}

TEST_F(Prefs, PauseAndQuitFlush) {
  engine::Prefs::SetInt("A", 9);
  // There is no call to Save here; pausing the world alone must put the value on disk.
  engine::World::Current().SetPaused(true);
  Reload();
  EXPECT_EQ(engine::Prefs::GetInt("A"), 9);
}

}  // namespace

namespace {

// A store file as Prefs writes it: header with generation and FNV-1a checksum, then the body.
void WriteSlot(const fs::path& path, unsigned generation, const std::string& body) {
  uint64_t h = 1469598103934665603ull;
  // Taking the bytes as unsigned keeps values above 0x7f from being sign-extended, which would
  // change the upper bits of the checksum.
  for (unsigned char c : body) {
    h ^= c;
    h *= 1099511628211ull;
  }
  fs::create_directories(path.parent_path());
  char header[96];
  // The longest header has 42 characters: 14 for the name and space, 10 digits, a space, 16 hex
  // digits and the newline. It fits the buffer with its terminator.
  std::snprintf(header, sizeof header, "HAMSTERPREFS1 %u %llx\n", generation, static_cast<unsigned long long>(h));
  std::ofstream(path, std::ios::binary) << header << body;
}

TEST_F(Prefs, TextThatIsNotUtf8IsStoredWithReplacementsAndTheSaveNeverThrows) {
  engine::Prefs::SetString("referrer", std::string("utm=\xff\xfe") + "ok");
  engine::Prefs::SetString(std::string("key\xc3"), "v");
  // One warning comes from the value and one from the key.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "not valid UTF-8"), 2);
  ASSERT_TRUE(engine::Prefs::Save());
  Reload();
  EXPECT_EQ(engine::Prefs::GetString("referrer"), "utm=\xEF\xBF\xBD\xEF\xBF\xBDok");
  EXPECT_EQ(engine::Prefs::GetString("key\xEF\xBF\xBD"), "v");
}

TEST_F(Prefs, AnIntegerOutOfRangeReadsAsUnsetAndTheRestOfTheFileLoads) {
  // The lower bound of int32_t still fits, as "c" shows. 83e8 is 8.3 billion and 4294967296 is
  // 2^32, both above 2147483647, so those two are dropped with a warning each.
  WriteSlot(Slot(1), 1, R"({"i":{"a":83e8,"b":4294967296,"c":-2147483648,"d":7},"f":{},"s":{"t":"x"}})");
  Reload();
  EXPECT_FALSE(engine::Prefs::HasKey("a"));
  EXPECT_FALSE(engine::Prefs::HasKey("b"));
  EXPECT_EQ(engine::Prefs::GetInt("c"), INT32_MIN);
  EXPECT_EQ(engine::Prefs::GetInt("d"), 7);
  EXPECT_EQ(engine::Prefs::GetString("t"), "x");
  EXPECT_EQ(log.Count(engine::LogType::Warning, "reads as unset"), 2);
}

}  // namespace
