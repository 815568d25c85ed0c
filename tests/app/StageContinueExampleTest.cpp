// The input file examples/stage-continued-for-diamonds.txt, run by the hamster executable as its
// heading says: a new player's stage 1 played to a game over, continued for diamonds bought in the
// store on the phone's purchase sheet, and cleared. What it must leave is checked from outside, in
// the save database and the local server's database of the run's data folder.
//
// The file is written by the recorder below (scripts/record-examples runs it): the scripted player
// takes a new player from the title to the map, then the recorder plays the stage by touch.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/PurchaseService.h"
#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "engine/sql/Connection.h"
#include "map/LevelUpManager.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "playerdata/SaveRows.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/Tutorial.h"
#include "puzzle/stages/UnlockManager.h"
#include "services/DiamondShopItem.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "tests/support/ExampleFile.h"
#include "tests/support/GameRun.h"
#include "tests/support/StageLookup.h"
#include "tests/support/TempDir.h"
#include "tween/Tween.h"

namespace {

constexpr const char* kExample = "examples/stage-continued-for-diamonds.txt";
constexpr const char* kReadmeLead =
    "`examples/stage-continued-for-diamonds.txt` plays a stage to a game over, "
    "continues it for diamonds and clears it: ";

std::optional<int64_t> SavedInt(const std::filesystem::path& saveFile, SaveData::tbl_data_int_index id) {
  engine::sql::Connection db;
  if (!std::filesystem::exists(saveFile) || !db.Open(saveFile)) return std::nullopt;
  const auto row = db.QueryFirst<Tbl_Data_Int>("SELECT Id, Data FROM Tbl_Data_Int WHERE Id = ?", static_cast<int>(id));
  if (!row || !row.found) return std::nullopt;
  return row.value.Data;
}

std::optional<int64_t> SavedStars(const std::filesystem::path& saveFile, int32_t stage) {
  engine::sql::Connection db;
  if (!std::filesystem::exists(saveFile) || !db.Open(saveFile)) return std::nullopt;
  const auto row = db.QueryFirst<Tbl_Stage>("SELECT * FROM Tbl_Stage WHERE Game_Mode = 0 AND Stage_Id = ?", stage);
  if (!row || !row.found) return std::nullopt;
  return row.value.Stage_Data;
}

// Replayed from a fresh data folder as a person would run it, the file buys a pack of 10
// diamonds, spends them on the continue and clears the stage: the stars and the empty purse are
// on disk, and the server holds the continue and the clear that counts it.
TEST(StageContinueExample, ReplaysToAClearAfterAContinuePaidWithBoughtDiamonds) {
  testsupport::TempDir folder;
  ASSERT_TRUE(testsupport::ReplayExample(HAMSTER_EXECUTABLE, kExample, kReadmeLead, folder.path()));
  SCOPED_TRACE(testsupport::ExampleDriftNote(kExample));
  const std::filesystem::path save = testsupport::SaveFileIn(folder.path());

  // The pack bought on the purchase sheet, its 10 diamonds taken by the continue (item 0 of the
  // continue's category is the price paid, item 1 the continue itself).
  EXPECT_EQ(SavedInt(save, SaveData::tbl_data_int_index::isPurchase), 1) << "the pack was bought";
  EXPECT_EQ(SavedInt(save, SaveData::tbl_data_int_index::diamondPoint), 0);
  std::vector<std::map<std::string, std::string>> paid, continued;
  for (const auto& post : testsupport::ServerHistoryPosts(folder.path(), "/history/insertUserItems")) {
    if (post.count("item_category") == 0 || post.at("item_category") != "3") continue;
    (post.at("item_id") == "0" ? paid : continued).push_back(post);
  }
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid.front().at("coin_before"), "10");
  EXPECT_EQ(paid.front().at("coin_usage"), "10");
  EXPECT_EQ(paid.front().at("coin_after"), "0");
  ASSERT_EQ(continued.size(), 1u);
  EXPECT_EQ(continued.front().at("user_state01"), "5") << "the continue's five moves";

  // The clear of stage 1, stored with its stars, and its record posted with the continue counted.
  const auto stars = SavedStars(save, 1);
  ASSERT_TRUE(stars.has_value()) << "stage 1 has no stored clear";
  EXPECT_GE(*stars, 1);
  EXPECT_EQ(SavedInt(save, SaveData::tbl_data_int_index::stageClearTotal), 1);
  EXPECT_EQ(SavedInt(save, SaveData::tbl_data_int_index::stageGameOverTotal), 0) << "a continued game over is none";
  std::vector<std::map<std::string, std::string>> clears;
  for (const auto& post : testsupport::ServerHistoryPosts(folder.path(), "/history/insertUserAction2_2")) {
    if (post.count("action_category") && post.at("action_category") == "4") clears.push_back(post);
  }
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears.front().at("action_state01"), "1");  // the stage
  EXPECT_EQ(clears.front().at("user_state04"), "1");    // continues
}

// ---- The recorder (scripts/record-examples) ----

// One recording: the game run with every input written down, and the player's hands on it.
class ExampleRecording {
 public:
  explicit ExampleRecording(testsupport::GameRun::Options options) : game(std::move(options)) {}

  void Record() {
    game.session().inputs().Record([this](const std::string& line) { lines.push_back(line); });
  }
  int Frame() { return game.session().frame(); }
  void Drag(const BlockManager& board, const StageAutoPlayer::Move& move) {
    game.session().inputs().Drag(Frame() + 1, StageAutoPlayer::ScreenOf(board, move.x1, move.y1),
                                 StageAutoPlayer::ScreenOf(board, move.x2, move.y2), 1);
    game.Step(3);
  }
  // Taps the object once it stands still (a window's opening tween done).
  bool TapWhenSettled(const std::function<engine::GameObject*()>& object, int maxFrames = 600) {
    engine::GameObject* found = nullptr;
    if (!game.StepUntil(
            [&] {
              found = object();
              return found != nullptr && found->activeInHierarchy() && !tween::Tween::IsTweening(found);
            },
            maxFrames))
      return false;
    return game.TapObject(*found);
  }

  testsupport::GameRun game;
  std::vector<std::string> lines;
};

// The topmost swap that stands: runs high on the board bring few chains, so few points.
bool TopmostSwap(BlockManager& board, StageAutoPlayer::Move& move) {
  for (int32_t y = 0; y < board.blockTotalY; ++y) {
    for (int32_t x = 0; x < board.blockTotalX; ++x) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        Block* a = board.Cell(x, y);
        Block* b = board.Cell(x + dx, y + dy);
        if (!StageAutoPlayer::Grabbable(a) || !StageAutoPlayer::Grabbable(b) || !board.SwapSuccess(a, b)) continue;
        move = {x, y, x + dx, y + dy};
        return true;
      }
    }
  }
  return false;
}

// What the stage shows between moves that holds the play: a lesson's message, a notice, the
// level-up window. Taps it away; true when it did.
bool AnswerStageWindows(ExampleRecording& r, StageModeManager& stage) {
  if (const UnlockManager* notice = stage.unlockManager.get();
      notice != nullptr && testsupport::WindowStands(notice->unlockWindow.get()) && notice->okButton) {
    return r.game.TapObject(*notice->okButton);
  }
  if (stage.levelUpManager && testsupport::WindowStands(stage.levelUpManager->levelUpWindow.get())) {
    engine::GameObject* close = stage.levelUpManager->levelUpWindow->window->FindChild("CloseButton");
    return close != nullptr && r.game.TapObject(*close);
  }
  engine::GameObject* lessonObject = stage.tutorial.get();
  Tutorial* lesson = lessonObject != nullptr ? lessonObject->GetComponent<Tutorial>() : nullptr;
  if (lesson != nullptr && testsupport::WindowStands(lesson->messageWindow.get()) &&
      !StageAutoPlayer::AnyGrabbable(*stage.blockManager)) {
    return r.game.TapObject(*lesson->messageWindow->window);
  }
  return false;
}

bool ContinueStands(const StageModeManager& stage) {
  return testsupport::WindowStands(stage.continueWindow.get()) && !stage.continueAnimationFlag;
}

// Plays swaps chosen by `choose` until the continue is offered (true) or the stage ends.
enum class PlayEnd { ContinueOffered, Cleared, Stuck };
PlayEnd PlayStage(ExampleRecording& r, const std::function<bool(BlockManager&, StageAutoPlayer::Move&)>& choose) {
  PlayEnd end = PlayEnd::Stuck;
  r.game.StepUntil(
      [&] {
        StageModeManager* stage = testsupport::Stage();
        if (stage == nullptr) return false;
        if (ContinueStands(*stage)) {
          end = PlayEnd::ContinueOffered;
          return true;
        }
        if (stage->endFlag && !stage->gameOver) {
          end = PlayEnd::Cleared;
          return true;
        }
        if (stage->gameOver) return true;
        if (AnswerStageWindows(r, *stage)) return false;
        StageAutoPlayer::Move move;
        if (StageAutoPlayer::WaitsForMove(*stage) && choose(*stage->blockManager, move))
          r.Drag(*stage->blockManager, move);
        return false;
      },
      9000);
  return end;
}

// From the continue offer with an empty purse: its "Yes" opens the shortage dialog, whose shop
// button opens the store; the top pack is bought on the purchase sheet, the store and the dialog
// are closed, and the offer's "Yes" pays the continue. Empty when it did, else the step that failed.
std::string BuyDiamondsAndContinue(ExampleRecording& r) {
  StageModeManager& stage = *testsupport::Stage();
  engine::GameObject* yes = stage.continueWindow->window->FindChild("YesButton");
  if (yes == nullptr || !r.game.TapObject(*yes)) return "no Yes on the offer";
  BuyCheckWindow& check = *stage.buyCheckWindow;
  if (!r.TapWhenSettled(
          [&] { return testsupport::WindowStands(check.messageWindow.get()) ? check.yesButton.get() : nullptr; }))
    return "no shortage dialog";
  DiamondShop& store = *stage.diamondShopWindow;
  if (!r.TapWhenSettled([&]() -> engine::GameObject* {
        DiamondShopItem* top = testsupport::WindowStands(store.messageWindow.get()) ? testsupport::TopPackRow(store)
                                                                                    : nullptr;
        return top != nullptr ? top->gameObject()->FindChild("BuyButton") : nullptr;
      }))
    return "no store";
  if (!r.game.StepUntil([] { return !device::PurchaseService::purchaseSheet().empty(); }, 600))
    return "no purchase sheet";
  r.game.Step(20);  // a look at the sheet
  r.game.session().inputs().Purchase(r.Frame() + 1, true);
  if (!r.game.StepUntil([] { return SaveData::instance->data.diamondPoint > 0; }, 900)) return "no diamonds";
  if (!r.TapWhenSettled([&] { return store.messageWindow->window->FindChild("CloseButton"); }) ||
      !r.game.StepUntil([&] { return !store.messageWindow->GetWindowActiveInHierarchy(); }, 120))
    return "the store did not close";
  if (!r.TapWhenSettled([&] { return check.messageWindow->window->FindChild("Close"); }) ||
      !r.game.StepUntil([&] { return !check.messageWindow->GetWindowActiveInHierarchy(); }, 120))
    return "the shortage dialog did not close";
  if (!r.TapWhenSettled([yes] { return yes; }) ||
      !r.game.StepUntil([&] { return stage.continueCount == 1 && StageAutoPlayer::WaitsForMove(stage); }, 600))
    return "the paid Yes did not continue";
  return "";
}

// One try at the example with a seed: the scripted player's way from the title to the map
// (recorded, then replayed without it), the stage played low until its moves run out short of
// the goal, the continue bought, and the chooser's best swaps until the clear. The file's lines,
// or nothing when the seed's boards did not play out so.
std::vector<std::string> RecordWithSeed(uint32_t seed, std::string& why) {
  std::vector<std::string> toTheMap;
  int mapFrame = 0;
  {
    testsupport::GameRun::Options options;
    options.seed = seed;
    options.autoplay = true;
    options.autoplayStages = 0;
    ExampleRecording r(options);
    if (!r.game.Start()) return {};
    r.Record();
    bool done = false;
    r.game.session().report = [&done](const std::string& line) {
      if (line.rfind("map: stages 1 to 0", 0) == 0) done = true;
    };
    if (!r.game.StepUntil([&] { return done; }, 6000)) {
      why = "the scripted player did not reach the map";
      return {};
    }
    mapFrame = r.Frame();
    toTheMap = r.lines;
  }

  testsupport::GameRun::Options options;
  options.seed = seed;
  ExampleRecording r(options);
  if (!r.game.Start()) return {};
  r.Record();
  std::string joined, error;
  for (const auto& line : toTheMap) joined += line + "\n";
  if (!r.game.session().inputs().Parse(joined, error)) {
    why = error;
    return {};
  }
  while (r.Frame() < mapFrame) r.game.Step();

  // The map offers stage 1; its play button spends a life on it.
  StageSelectManager* select = StageMapManager::stageSelectManager.get();
  if (select == nullptr) {
    why = "no map";
    return {};
  }
  if (!r.game.StepUntil([&] { return testsupport::WindowStands(select->readyWindow.get()); }, 120)) {
    const engine::Camera* camera = engine::GameObject::Find("MapCamera")->GetComponent<engine::Camera>();
    r.game.Tap(camera->WorldToScreenPoint(select->targetStageIcon->transform().position()).xy());
  }
  if (!r.TapWhenSettled(
          [&] { return testsupport::WindowStands(select->readyWindow.get()) ? select->playButton.get() : nullptr; }) ||
      !r.game.RunUntilScene("Stage", 900) || !r.game.StepUntil([] { return testsupport::Stage() != nullptr; })) {
    why = "stage 1 did not start";
    return {};
  }

  if (PlayStage(r, TopmostSwap) != PlayEnd::ContinueOffered) {
    why = "stage 1 was not lost";
    return {};
  }
  if (const std::string failed = BuyDiamondsAndContinue(r); !failed.empty()) {
    why = "the continue was not bought: " + failed;
    return {};
  }
  StageAutoPlayer chooser(seed);
  const PlayEnd end = PlayStage(
      r, [&chooser](BlockManager& board, StageAutoPlayer::Move& move) { return chooser.ChooseMove(board, move); });
  if (end != PlayEnd::Cleared) {
    why = "the five moves of the continue did not clear stage 1";
    return {};
  }
  // The file ends once the clear is stored and its record has reached the server.
  if (!r.game.StepUntil(
          [&] {
            for (const auto& entry : r.game.ServerRequests()) {
              if (entry.path == "/history/insertUserAction2_2" && entry.Field("action_category") == "4") return true;
            }
            return false;
          },
          1800)) {
    why = "the clear was not posted";
    return {};
  }
  r.game.Step(2);
  r.lines.insert(r.lines.begin(), std::to_string(r.Frame()));
  return r.lines;
}

// Records the example again (scripts/record-examples): tries seeds until one plays out as the
// file says, and writes the file with its heading.
TEST(StageContinueExample, DISABLED_RecordTheExample) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    std::string why;
    std::vector<std::string> lines = RecordWithSeed(seed, why);
    if (lines.empty()) {
      std::printf("seed %u: %s\n", seed, why.c_str());
      continue;
    }
    const std::string frames = lines.front();
    lines.erase(lines.begin());
    const std::string options = "--headless --seed " + std::to_string(seed) +
                                " --clock \"2026-01-01 09:00:00\" --frames " + frames + " --input " + kExample;
    const std::vector<std::string> heading = {
        "A stage played to a game over, continued for diamonds and cleared. A new player comes from the",
        "title through the cage's welcome to the map and plays stage 1 until its moves run out short of",
        "its goal; the continue offer's \"Yes\" finds no diamonds, its dialog leads to the store, a pack",
        "of 10 diamonds is bought on the phone's purchase sheet, the continue takes them, and its five",
        "moves clear the stage. Run it in the project's root, from a fresh data folder:"};
    ASSERT_TRUE(
        testsupport::WriteExampleFile(kExample, heading, options, "tests/app/StageContinueExampleTest.cpp", lines))
        << "cannot write " << kExample;
    ASSERT_TRUE(testsupport::ListExampleInReadme(kReadmeLead, options))
        << testsupport::kReadmeFile << " has no text on input files to list the example under";
    std::printf("seed %u: %s written, %s frames\n", seed, kExample, frames.c_str());
    return;
  }
  FAIL() << "no seed played out as the example says";
}

}  // namespace
