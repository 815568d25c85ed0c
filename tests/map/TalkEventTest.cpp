// Story talks: the table's rows by stage and before/after, bubbles shown one OK at a time with the
// board stopped, finish actions run once, the column scrolling once it holds more than four, and
// nothing outside the normal world.

#include "map/TalkEvent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "map/TalkEventPrefab.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlackHole.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/Clover.h"
#include "puzzle/board/LockDoor.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/LocalizationCustom.h"
#include "tests/support/EngineTest.h"

namespace {

// Counts how often the talk runs its finish action. The table maps the text "Done" to the method
// and takes the base component's table as its parent, so the call can be made by name, as the
// finish list needs.
class Finished : public engine::Component {
 public:
  int calls = 0;
  void Done() { ++calls; }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Done", &Finished::Done}}, Component::Messages());
    return table;
  }
};

// Builds a talk on a real stage flow and board, with one finish action registered, so a test can
// open it, tap through it and read the results from the public fields.
class TalkEventTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The stage flow and its board, kept asleep: the talk only switches the board.
    engine::GameObject* flow = engine::GameObject::Create("StageModeManager");
    // The object is made inactive before the components are added, so neither of them joins an
    // active object.
    flow->SetActive(false);
    stage = flow->AddComponent<StageModeManager>();
    board = flow->AddComponent<BlockManager>();
    stage->blockManager = board;
    talk = map::BuildTalkEvent(engine::GameObject::Create("TalkEvent"), *stage);
    finished = engine::GameObject::Create("Listener")->AddComponent<Finished>();
    talk->finishCallMethods.emplace_back(finished->gameObject(), "Done", "");
    // The world mode is static and outlives a test. One test below leaves it on Difficult, so it
    // has to be set again here.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    Step();
  }
  void TapOk() {
    // A failed assertion here leaves this helper, not the calling test. It guards the call to
    // back(), which is undefined on an empty list.
    ASSERT_FALSE(talk->indexList.empty());
    talk->indexList.back()->okButton->GetComponent<TouchMessage>()->OnClick();
  }
  std::string Line(const char* key) { return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal); }

  StageModeManager* stage = nullptr;
  BlockManager* board = nullptr;
  TalkEvent* talk = nullptr;
  Finished* finished = nullptr;
};

TEST_F(TalkEventTest, TheStoryTableHasEveryRowAndEveryLineInEachLanguage) {
  const auto& rows = TalkEvent::eventDatas();
  // The row count here and the line count of 141 at the end are fixed totals, so adding or
  // removing a talk means changing them as well.
  ASSERT_EQ(rows.size(), 55u);
  size_t lines = 0;
  std::set<std::pair<int32_t, bool>> keys;
  for (const auto& row : rows) {
    ASSERT_EQ(row.faces.size(), row.talks.size());
    // The second member of the insert result is false for a duplicate. A stage may therefore have
    // two rows, one for each value of the flag, but not two with the same value.
    EXPECT_TRUE(keys.insert({row.stageNumber, row.clearEventFlag}).second) << row.stageNumber;
    lines += row.talks.size();
    for (const std::string& key : row.talks) {
      // Comparing the text with its own key catches a lookup that merely hands the key back.
      EXPECT_NE(LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal), key);
      const auto found = LocalizationCustom::dictionary().find(key);
      ASSERT_NE(found, LocalizationCustom::dictionary().end()) << key;
      ASSERT_EQ(found->second.size(), 4u) << key;
      for (const std::string& text : found->second) EXPECT_FALSE(text.empty()) << key;
    }
  }
  EXPECT_EQ(lines, 141u);
  EXPECT_EQ(rows.front().faces, (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(TalkEventTest, BubblesComeOneOkAtATimeWhileTheBoardWaits) {
  // Stage 20 has three lines before the stage is played and one after it is cleared, which is why
  // the first talk takes three taps and the second takes one.
  WorldManager::SetStageNumber(20);
  talk->Open(false);
  EXPECT_FALSE(board->enabled());
  ASSERT_TRUE(talk->gameObject()->activeSelf());
  ASSERT_EQ(talk->indexList.size(), 1u);
  EXPECT_EQ(talk->indexList[0]->talkLabel->text(), Line("Talk20B_0"));
  EXPECT_EQ(talk->indexList[0]->faceSprite->spriteName(), "chara_normal2_1");
  TapOk();
  ASSERT_EQ(talk->indexList.size(), 2u);
  EXPECT_FALSE(talk->indexList[0]->okButton->activeSelf()) << "only the newest bubble has its OK";
  // The player's own lines sit 80 further right; each line 120 lower.
  const engine::Vector3 first = talk->indexList[0]->transform().localPosition();
  Step(60);  // the slide-in ends
  EXPECT_EQ(talk->indexList[1]->transform().localPosition(),
            (talk->indexOriginal->transform().localPosition() + engine::Vector3{80, -120, 0}));
  EXPECT_EQ(first.x, talk->indexOriginal->transform().localPosition().x + 480) << "the first was sliding in";
  TapOk();
  TapOk();
  EXPECT_TRUE(talk->indexList.empty());
  EXPECT_EQ(talk->currentIndex, -1);
  EXPECT_FALSE(talk->gameObject()->activeSelf());
  EXPECT_TRUE(board->enabled());
  EXPECT_EQ(finished->calls, 1);
  // The actions are dropped once they have run, so the talk opened next starts with none.
  EXPECT_TRUE(talk->finishCallMethods.empty());

  talk->Open(true);
  EXPECT_EQ(talk->indexList.size(), 1u);
  TapOk();
  EXPECT_TRUE(board->enabled());
}

TEST_F(TalkEventTest, WithoutARowOrOutsideTheNormalWorldItFinishesAtOnce) {
  // Stage 21 has no row for this talk. Open itself then runs the finish action, so whoever waits
  // for the end of the talk is not left hanging.
  WorldManager::SetStageNumber(21);
  talk->Open(false);
  EXPECT_TRUE(talk->indexList.empty());
  EXPECT_TRUE(board->enabled());
  EXPECT_EQ(finished->calls, 1);
  // Stage 20 does have a row, so the empty list below can come only from the world mode.
  WorldManager::SetStageNumber(20);
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  talk->Open(false);
  EXPECT_TRUE(talk->indexList.empty());
  EXPECT_FALSE(talk->gameObject()->activeSelf());
  EXPECT_TRUE(board->enabled());
}

TEST_F(TalkEventTest, TheFifthBubbleStartsTheScrollAndTheLastRowScrollsToSixteenLines) {
  WorldManager::SetStageNumber(500);
  talk->Open(false);
  for (int i = 0; i < 4; ++i) TapOk();
  ASSERT_EQ(talk->indexList.size(), 5u);
  // FixedUpdate is called directly to count exact scroll steps. Five bubbles are one more than
  // four, so the target is 120. Each call covers 0.3 of what is left: 36 first, then 36 + 0.3 * 84
  // = 61.2.
  talk->FixedUpdate();
  EXPECT_FLOAT_EQ(talk->transform().localPosition().y, 0.3f * 120);
  talk->FixedUpdate();
  EXPECT_FLOAT_EQ(talk->transform().localPosition().y, 0.3f * 120 + 0.3f * (120 - 0.3f * 120));
  for (int i = 0; i < 15; ++i) TapOk();
  ASSERT_EQ(talk->indexList.size(), 20u);
  // Twenty bubbles give a target of (20 - 4) * 120 = 1920. Each call leaves 0.7 of the distance,
  // so after a hundred calls the rest is far below the tolerance.
  for (int i = 0; i < 100; ++i) talk->FixedUpdate();
  EXPECT_NEAR(talk->transform().localPosition().y, 16 * 120.0f, 0.01f);
}

}  // namespace
