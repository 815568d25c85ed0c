// The input file examples/two-hamsters-bred.txt, run by the hamster executable as its heading
// says: a new player's first two hamsters paired in the cage's hamster list, their wait cut short
// in the breeding window, the birth watched and the newborn named. What it must leave is checked
// from outside, in the save database and the local server's database of the run's data folder.
//
// The file is written by the recorder below (scripts/record-examples runs it): the scripted player
// takes a new player through the cage's welcome and the stages until the stars make player level
// 3, the level breeding needs; then the recorder goes on by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoPlayer.h"
#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "cage/DustManager.h"
#include "cage/NameInputWindow.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "engine/sql/Connection.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "playerdata/SaveRows.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/support/ExampleFile.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/LoginBonusClose.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/Input.h"

namespace breedingexample {
namespace {

constexpr const char* kExample = "examples/two-hamsters-bred.txt";
constexpr const char* kTest = "tests/app/BreedingExampleTest.cpp";
constexpr const char* kReadmeLead =
    "`examples/two-hamsters-bred.txt` breeds a new player's first two hamsters in the cage and names the newborn: ";
constexpr const char* kNewbornName = "こむぎ";
constexpr int32_t kCat = 1;  // the hamsters' category of owned rows

std::vector<Tbl_User_Item> SavedHamsters(const std::filesystem::path& dataDir) {
  engine::sql::Connection db;
  const std::filesystem::path file = testsupport::SaveFileIn(dataDir);
  if (!std::filesystem::exists(file) || !db.Open(file)) return {};
  const auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ?", kCat);
  return rows ? rows.rows : std::vector<Tbl_User_Item>{};
}

// ---- The replay ----

// Replayed from a fresh data folder as a person would run it, the file breeds the pair the
// breeding log names: both parents are back in the list with no wait left, and the one newborn
// is a further hamster row carrying the name typed for it.
TEST(BreedingExample, ReplaysToTwoHamstersBredAndTheNewbornNamed) {
  testsupport::TempDir folder;
  ASSERT_TRUE(testsupport::ReplayExample(HAMSTER_EXECUTABLE, kExample, kReadmeLead, folder.path()));
  SCOPED_TRACE(testsupport::ExampleDriftNote(kExample));

  const auto starts = testsupport::ServerHistoryPosts(folder.path(), "/history/insertUserAction");
  std::vector<std::map<std::string, std::string>> breedings;
  std::copy_if(starts.begin(), starts.end(), std::back_inserter(breedings), [](const auto& post) {
    return post.count("action_category") != 0 && post.at("action_category") == "100";
  });
  ASSERT_EQ(breedings.size(), 1u) << "one breeding started";
  EXPECT_EQ(breedings.front().at("user_state01"), "8") << "the eight-hour option";
  EXPECT_EQ(breedings.front().at("user_state02"), "100") << "its certain birth";
  const std::pair<std::string, std::string> pair{breedings.front().at("action_state01"),
                                                 breedings.front().at("action_state02")};

  const std::vector<Tbl_User_Item> hamsters = SavedHamsters(folder.path());
  ASSERT_EQ(hamsters.size(), 3u) << "the two parents and the newborn";
  std::vector<const Tbl_User_Item*> parents, newborns;
  for (const Tbl_User_Item& row : hamsters) (row.name == kNewbornName ? newborns : parents).push_back(&row);
  ASSERT_EQ(newborns.size(), 1u) << "the newborn carries the typed name";
  ASSERT_EQ(parents.size(), 2u);
  std::vector<std::string> kinds;
  for (const Tbl_User_Item* parent : parents) {
    kinds.push_back(std::to_string(parent->item_id));
    EXPECT_EQ(parent->state03, 0) << "a first copy";
    EXPECT_EQ(parent->use_flag, -1) << "back from breeding, outside the cage";
    EXPECT_EQ(parent->state05, 0) << "no breeding wait left";
  }
  EXPECT_TRUE((kinds == std::vector<std::string>{pair.first, pair.second}) ||
              (kinds == std::vector<std::string>{pair.second, pair.first}))
      << "the parents are the pair the breeding log names";
  const Tbl_User_Item& newborn = *newborns.front();
  EXPECT_NE(newborn.use_flag, -5);
  if (std::to_string(newborn.item_id) == pair.first || std::to_string(newborn.item_id) == pair.second) {
    EXPECT_GE(newborn.state03, 1) << "a further copy of a parent's kind";
    EXPECT_GE(newborn.state04, 50) << "born a baby";
    EXPECT_LE(newborn.state04, 90);
  } else {
    EXPECT_EQ(newborn.state03, 0) << "a mixed kind's first copy";
  }
}

// ---- The recorder (scripts/record-examples) ----

bool Stands(const MessageWindow* window) {
  return window != nullptr && window->GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(window->window.get());
}

engine::Vector2 CageScreenPoint(const CageManager& cage, const engine::GameObject& object) {
  const engine::Vector3 at = cage.catCamera->WorldToScreenPoint(object.transform().position());
  return {at.x, at.y};
}

// One recording: the game run as the executable runs it, with every input written down.
struct BreedingRecording {
  explicit BreedingRecording(uint32_t seed) : game(Options(seed)) {}
  static testsupport::GameRun::Options Options(uint32_t seed) {
    testsupport::GameRun::Options options;
    options.asTheExecutable = true;
    options.autoplay = true;
    options.autoplayStages = 20;
    options.seed = seed;
    return options;
  }
  int Frame() { return game.session().frame(); }
  // Steps until the condition holds, at most `frames` frames (no real-time pause: the run's own
  // waits keep it in step).
  bool Until(const std::function<bool()>& condition, int frames = 1800) {
    for (int i = 0; i < frames && !condition(); ++i) game.Step();
    return condition();
  }
  bool TapWhen(const std::function<engine::GameObject*()>& target, int frames = 600) {
    engine::GameObject* object = nullptr;
    if (!Until([&] { return (object = target()) != nullptr && object->activeInHierarchy(); }, frames)) return false;
    game.Step(10);  // a person's look before the tap
    return game.TapObject(*object);
  }
  testsupport::GameRun game;
  std::vector<std::string> lines;
  int lastStage = 0;
};

// Closes a notice of the cage that stands over it (the dress-up notice a cage level-up brings) by
// its first shown button; false when none stands.
bool CloseACageNotice(BreedingRecording& r, CageManager& cage) {
  for (auto& notice : cage.messageWindowList) {
    if (!Stands(notice.get())) continue;
    for (ui::Button* button : notice->window->GetComponentsInChildren<ui::Button>()) {
      if (button->gameObject()->activeInHierarchy() && r.game.TapObject(*button->gameObject())) return true;
    }
  }
  return false;
}

// Picks up a dropping: a tap on it (droppings lie where no hub button stands over them).
void PickUpDropping(BreedingRecording& r, const CageManager& cage, const DustManager& dropping) {
  r.game.Tap(CageScreenPoint(cage, *dropping.gameObject()));
}

// The scripted player from the title until the stars make player level 3, back on the map.
bool PlayToLevelThree(BreedingRecording& r, int maxFrames, std::string& why) {
  r.game.session().report = [&r](const std::string& line) {
    int stage = 0;
    if (std::sscanf(line.c_str(), "map: play stage %d", &stage) == 1) r.lastStage = std::max(r.lastStage, stage);
  };
  if (!r.Until(
          [&r] {
            return Header::CheckLevel(3, false) && r.game.ActiveScene() == "StageSelect000" &&
                   !app::SceneChangeUnderWay();
          },
          maxFrames)) {
    why = "the stars made no level 3 in " + std::to_string(maxFrames) + " frames";
    return false;
  }
  r.game.session().StopAutoplay();
  r.game.session().report = nullptr;
  return r.game.StepUntilNetworkQuiet();
}

// From the map by the header's house button into the cage, its login-bonus board closed, then the
// first-play tutorial's care half: the food bowl, then each dropping it points at.
bool FinishTheCareTutorial(BreedingRecording& r, std::string& why) {
  StageSelectManager* select = StageMapManager::stageSelectManager.get();
  if (select != nullptr && r.Until([select] { return Stands(select->readyWindow.get()); }, 300)) {
    r.game.TapObject(*select->readyWindow->window->FindChild("CloseButton"));
    r.Until([select] { return !select->readyWindow->GetWindowActiveInHierarchy(); }, 300);
  }
  Header* header = engine::FindObjectOfType<Header>();
  // The house button takes taps once the map's new-icon animation has let go of the screen.
  for (int tries = 0; tries < 20 && r.game.ActiveScene() != "Cage"; ++tries) {
    if (!r.TapWhen([header] { return header ? header->sceneMoveButton.get() : nullptr; })) break;
    r.game.Step(10);
  }
  if (!r.game.RunUntilScene("Cage")) {
    why = "the house button did not lead to the cage";
    return false;
  }
  if (!testsupport::CloseLoginBonusBoards(r.game)) {
    why = "the cage's login-bonus board did not close";
    return false;
  }
  using Finger = CageManager::FingerIndex;
  for (int tries = 0; tries < 60 && !CageManager::CatTutorialFlag(); ++tries) {
    r.game.Step(20);
    CageManager& cage = *engine::FindObjectOfType<CageManager>();
    if (CloseACageNotice(r, cage)) continue;
    if (cage.fingerIndex == static_cast<int32_t>(Finger::ClickBowl) && cage.bowl) {
      r.game.Tap(CageScreenPoint(cage, *cage.bowl->gameObject()));
    } else if (cage.fingerIndex == static_cast<int32_t>(Finger::ClickDust) && cage.CheckActiveDust() != nullptr) {
      PickUpDropping(r, cage, *cage.CheckActiveDust());
    }
  }
  if (!CageManager::CatTutorialFlag()) {
    why = "the first-play tutorial's care half was not finished (step " +
          std::to_string(engine::FindObjectOfType<CageManager>()->fingerIndex) + ")";
    return false;
  }
  r.game.Step(20);
  CloseACageNotice(r, *engine::FindObjectOfType<CageManager>());
  return true;
}

// The hamster list's baby button, the first copies of kinds 1 and 2 as the pair, the eight-hour
// option, the free first shortening bought in its purchase window, the birth and the naming.
bool BreedAndName(BreedingRecording& r, std::string& why) {
  CageManager& cage = *engine::FindObjectOfType<CageManager>();
  CatSelectWindow& list = *cage.catSelectWindow;
  CouplingCheckWindow& breeding = *list.couplingCheckWindow;
  NameInputWindow& naming = *breeding.babyCatNameInputWindow;
  engine::GameObject* popup = breeding.window->gameObject();
  BuyDiamondWindow* purchase = breeding.buyShortButton ? breeding.buyShortButton->buyDiamondWindow.get() : nullptr;
  auto icon = [&list](int32_t kind) {
    return [&list, kind] { return list.GetCatIcon(kind, 0) ? list.GetCatIcon(kind, 0)->gameObject() : nullptr; };
  };
  auto child = [popup](const char* path) { return [popup, path] { return popup->FindChild(path); }; };
  struct Step {
    std::function<bool()> done;
    const char* failure;
  };
  const std::vector<Step> steps = {
      {[&] { return r.game.TapObject("UI Root/CageButtons/CatSelectButton"); }, "no hamster list button"},
      {[&] { return r.Until([&] { return Stands(list.catSelectWindow.get()); }); }, "the hamster list did not open"},
      {[&] { return r.TapWhen([&] { return list.babyButton.get(); }); }, "the list has no baby button"},
      {[&] { return r.Until([&] { return list.couplingFlag && Stands(list.catSelectWindow.get()); }); },
       "the list did not reopen for breeding"},
      {[&] { return r.TapWhen(icon(1)) && r.TapWhen(icon(2)); },
       "the first copies of kinds 1 and 2 are not both in the list"},
      {[&] { return r.TapWhen([&] { return list.couplingButton.get(); }); }, "the pair button did not show"},
      {[&] { return r.Until([&] { return Stands(breeding.window.get()); }); }, "the breeding window did not open"},
      {[&] { return r.TapWhen(child("TextObject/Option0")) && r.TapWhen(child("TextObject/StartButton")); },
       "the breeding did not start"},
      {[&] {
         return r.Until([&] { return Stands(breeding.window.get()) && breeding.parameterObject->activeInHierarchy(); });
       },
       "the wait was not shown"},
      {[&] { return r.TapWhen(child("ParameterObject/BuyShortObject/BuyShortButton")); }, "no shortening offer"},
      {[&] { return purchase != nullptr && r.Until([&] { return Stands(purchase->window.get()); }); },
       "the shortening's purchase window did not open"},
      {[&] { return r.TapWhen([&] { return purchase->yesButton.get(); }); }, "the shortening was not bought"},
      {[&] { return r.Until([&] { return !purchase->window->GetWindowActiveInHierarchy(); }); },
       "the purchase window did not close"},
      {[&] { return r.TapWhen([&] { return breeding.nextObject.get(); }); }, "the birth button did not show"},
      {[&] { return r.TapWhen([&] { return breeding.finishButtonObject.get(); }); }, "the birth scene did not end"},
      {[&] { return r.Until([&] { return Stands(naming.window.get()); }); }, "the newborn's naming did not open"},
      {[&] { return r.TapWhen([&] { return naming.inputName->gameObject(); }); }, "no name field"},
      {[&] {
         r.game.Type(kNewbornName);
         return r.TapWhen([&] { return naming.window->gameObject()->FindChild("OkButton"); });
       },
       "no OK button on the naming"},
      // Saving the name reloads the cage with the list open again.
      {[&] {
         return r.Until([&] { return engine::FindObjectOfType<CageManager>() != &cage; }) &&
                r.game.RunUntilSceneSettled() && r.Until([] {
                  CageManager* reloaded = engine::FindObjectOfType<CageManager>();
                  return reloaded != nullptr && Stands(reloaded->catSelectWindow->catSelectWindow.get());
                });
       },
       "the cage did not come back with the list open"},
  };
  for (const Step& step : steps) {
    if (!step.done()) {
      why = step.failure;
      return false;
    }
  }
  return true;
}

std::vector<std::string> RecordWithSeed(uint32_t seed, int& lastStage, std::string& why) {
  BreedingRecording r(seed);
  if (!r.game.Start()) {
    why = "the game did not start";
    return {};
  }
  r.game.session().inputs().Record([&r](const std::string& line) { r.lines.push_back(line); });
  // Most seeds' plays make level 3 by stage 6 or 7; the file keeps to one that makes it sooner.
  if (!PlayToLevelThree(r, 11500, why) || !FinishTheCareTutorial(r, why) || !BreedAndName(r, why)) return {};
  r.game.Step(2);
  lastStage = r.lastStage;
  r.lines.insert(r.lines.begin(), std::to_string(r.Frame()));
  return r.lines;
}

// Records the example again (scripts/record-examples): tries seeds until one plays out as the
// file says, and writes the file with its heading.
TEST(BreedingExample, DISABLED_RecordTheExample) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::string why;
    int lastStage = 0;
    std::vector<std::string> lines = RecordWithSeed(seed, lastStage, why);
    if (lines.empty()) {
      std::printf("seed %u: %s\n", seed, why.c_str());
      continue;
    }
    const std::string frames = lines.front();
    lines.erase(lines.begin());
    const std::string options = "--headless --seed " + std::to_string(seed) +
                                " --clock \"2026-01-01 09:00:00\" --frames " + frames + " --input " + kExample;
    const std::vector<std::string> heading = {
        "Two hamsters bred in the cage. A new player comes from the title through the cage's welcome",
        "to the map and plays stages 1 to " + std::to_string(lastStage) +
            " (the scripted player's taps) until the stars make player",
        "level 3, the level breeding needs. The header's house button leads back to the cage, where the",
        "cage's login-bonus board and any notice are closed and the first-play tutorial's care half is",
        "finished (the food bowl, then a tap on each dropping).",
        "The hamster list's baby button turns it to breeding; the two first hamsters are chosen as the",
        "pair, the 8-hour option with its certain birth starts them, the first shortening (free) is",
        "bought in its purchase window, the birth is watched and the newborn is named " + std::string(kNewbornName) +
            ".",
        "Run it in the project's root, from a fresh data folder:"};
    ASSERT_TRUE(testsupport::WriteExampleFile(kExample, heading, options, kTest, lines)) << "cannot write " << kExample;
    ASSERT_TRUE(testsupport::ListExampleInReadme(kReadmeLead, options))
        << testsupport::kReadmeFile << " has no text on input files to list the example under";
    std::printf("seed %u: %s written, %s frames\n", seed, kExample, frames.c_str());
    return;
  }
  FAIL() << "no seed played out as the example says";
}

}  // namespace
}  // namespace breedingexample
