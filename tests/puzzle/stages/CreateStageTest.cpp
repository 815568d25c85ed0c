// The stage editor in its scene: painting cells with the palette by taps, the move dialog, the
// export checks and their messages, the stored stage text and the test play it leads to, the
// editor reopening on the stored stage, a damaged stored text refused, and the preview of a
// user-made stage.

#include <gtest/gtest.h>

#include "app/ScreenPoint.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "map/StageSelectManager.h"
#include "puzzle/stages/CreateBlock.h"
#include "puzzle/stages/CreateBlockManager.h"
#include "puzzle/stages/CreateStageModeManager.h"
#include "puzzle/stages/CreateStageScene.h"
#include "puzzle/stages/Palette.h"
#include "puzzle/stages/UserStage.h"
#include "shell/LocalizationCustom.h"
#include "tests/puzzle/stages/StageSceneFixture.h"
#include "tests/support/UiScreen.h"

namespace stagetest {
namespace {

// The tests read, write and delete this setting directly, so they check what the editor really
// stores and not just what it shows.
constexpr const char* kKey = CreateStageModeManager::ReadCreateStageKey;

// The helpers work on whichever editor is in the scene at that moment. OpenEditor has to run
// before grid, cell, Paint or SetMoves, because those dereference the editor without a null check.
class CreateStageTest : public StageSceneTest {
 protected:
  void SetUp() override {
    StartApp({StageRow{}});
    RegisterCreateStageScene();
  }
  // Three frames pass between the load and the lookup, so that the scene has time to come up.
  // Calling this again within a test opens the editor anew, and it then reads the stored stage
  // again.
  void OpenEditor() {
    engine::SceneManager::LoadScene(stages::kCreateStageSceneName);
    Step(3);
    ASSERT_NE(editor(), nullptr);
  }
  // Looked up on each call and not kept, because a test may load the scene several times.
  // References taken from grid or cell should not be held across OpenEditor for the same reason.
  static CreateStageModeManager* editor() { return engine::FindObjectOfType<CreateStageModeManager>(); }
  static CreateBlockManager& grid() { return *editor()->blockManager; }
  static CreateBlock& cell(int32_t row, int32_t column) { return *grid().Cell(row, column); }
  // The touch lands on the object's screen point and so goes through the normal input path. An
  // object without such a point ends the helper with a failure that names it. The two frames let
  // the tap take effect before the caller reads any state.
  void Tap(const engine::GameObject& object) {
    const auto at = app::ScreenPointOf(object);
    ASSERT_TRUE(at.has_value()) << object.name();
    testsupport::UiScreen::Tap(*at);
    Step(2);
  }
  // The palette tap has to come first, since the cell takes whichever mode is selected at that
  // time. Painting a cell with the mode it already has turns it back to mode 0.
  void Paint(int32_t mode, int32_t row, int32_t column) {
    Tap(*engine::GameObject::Find("UI Root/Palette/Palette" + std::to_string(mode)));
    Tap(*cell(row, column).gameObject());
  }
  // The dialog is opened by a tap, but its text is set and its closing is asked for by direct
  // calls. A text that is no whole number leaves the dialog open and the move count as it was.
  void SetMoves(const std::string& text) {
    Tap(*engine::GameObject::Find("UI Root/Top/RestTouchButton"));
    editor()->inputRestTouchLabel->SetValue(text);
    editor()->RestTouchWindowClose();
  }
  static std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  // Builds the expected stored text down to its commas and line breaks: sixteen number fields, of
  // which the second is the move count, then the layout as quoted rows joined by plus signs.
  // Callers pass the nine inner rows; the two wall rows of g are added here, which gives 11 rows
  // of 9, or 99 cells.
  static std::string StageText(int32_t moves, const std::vector<std::string>& rows) {
    std::string text = "\"5\",\n\"" + std::to_string(moves) +
                       "\",\n\"0\",\n\"1000\",\n\"2000\",\n\"0\",\n\"0\",\n\"0\",\"0\",\"0\",\n"
                       "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\n\"ggggggggg\"+\n";
    for (const std::string& row : rows) text += "\"" + row + "\"+\n";
    return text + "\"ggggggggg\",";
  }
};

TEST_F(CreateStageTest, TheFirstOpeningShowsAnEmptyFieldWithoutMovesAndRefusesToExport) {
  OpenEditor();
  for (int32_t row = 1; row <= 9; ++row) {
    for (int32_t column = 0; column < 9; ++column) EXPECT_EQ(cell(row, column).blockmode, 0);
  }
  EXPECT_EQ(grid().Cell(0, 0), nullptr) << "the wall rows get no cells";
  EXPECT_EQ(editor()->restTouchLabel->text(), "0");
  EXPECT_FALSE(editor()->clearPanelNum->activeSelf());
  EXPECT_TRUE(StageModeManager::TryFlag);
  EXPECT_EQ(Palette::SelectMode, 1);
  Tap(*engine::GameObject::Find("UI Root/Bottom/ExportButton"));
  EXPECT_EQ(editor()->errorLabel->text(), Text("631"));
  // Guards the label check above: if a lookup without an entry gave back its own key, both sides
  // could read "631" and agree although no message exists.
  EXPECT_NE(Text("631"), "631");
  EXPECT_TRUE(editor()->errorWindow->openFlag());
  // A refused export must leave the setting unwritten, or the next opening would find a stage that
  // never passed the checks.
  EXPECT_FALSE(engine::Prefs::HasKey(kKey));
}

TEST_F(CreateStageTest, TapsPaintCellsAndKeepThePlateCount) {
  OpenEditor();
  Paint(2, 3, 4);
  EXPECT_EQ(cell(3, 4).blockmode, 2);
  EXPECT_EQ(cell(3, 4).plateLife, 2);
  EXPECT_EQ(CreateBlock::clearPanelNum, 1);
  Step();
  EXPECT_TRUE(editor()->clearPanelNum->activeSelf());
  EXPECT_EQ(editor()->clearPanelNumLabel->text(), "X1");
  Tap(*cell(3, 4).gameObject());  // the same mode again: back to a plain cell
  EXPECT_EQ(cell(3, 4).blockmode, 0);
  EXPECT_EQ(CreateBlock::clearPanelNum, 0);

  Paint(1, 5, 5);
  Paint(2, 5, 5);  // a plate of one life becomes one of two: still one plate
  EXPECT_EQ(cell(5, 5).blockmode, 2);
  EXPECT_EQ(CreateBlock::clearPanelNum, 1);
  EXPECT_EQ(cell(5, 5).plateSprite->spriteName(), "block_6_2");

  Paint(15, 1, 0);  // the y-axis lock's mark is turned a quarter
  EXPECT_TRUE(cell(1, 0).flontSprite->gameObject()->activeSelf());
  EXPECT_NE(cell(1, 0).flontSprite->transform().localEulerAngles().z, 0.0f);
  Paint(23, 2, 0);
  Paint(19, 2, 1);
  // Modes 23 and 19 go to counters of their own, while the plate at row 5 still stands in the
  // third. The clear button therefore has three static totals to bring back to zero.
  EXPECT_EQ(CreateBlock::clearBlockNum, 1);
  EXPECT_EQ(CreateBlock::clearFlowerNum, 1);
  Tap(*engine::GameObject::Find("UI Root/Bottom/ClearButton"));
  EXPECT_EQ(cell(2, 0).blockmode, 0);
  EXPECT_EQ(CreateBlock::clearBlockNum + CreateBlock::clearFlowerNum + CreateBlock::clearPanelNum, 0);
}

TEST_F(CreateStageTest, TheExportChecksMovesGoalsAndTheClearBlocksWay) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> cells;  // mode, row, column
    const char* error;                                         // nullptr: the export passes
  };
  // The clear block, mode 23, needs a way out below it. On row 9 there is no cell beneath it, and
  // on row 8 the mode 12 cell at row 9 of the same column blocks it, so both give "633". With a
  // plain cell there the export passes.
  const Case cases[] = {
      {"one plate", {{1, 4, 4}}, nullptr},
      {"hinders only", {{3, 4, 4}, {3, 5, 5}}, "632"},
      {"a clear block on the last row", {{23, 9, 2}}, "633"},
      {"a clear block over a wall", {{23, 8, 2}, {12, 9, 2}}, "633"},
      {"a clear block over a plain cell", {{23, 8, 2}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The setting and the static stage data are both wiped before the editor opens; otherwise it
    // would start from the stage that the previous passing case stored.
    engine::Prefs::DeleteKey(kKey);
    StageData::ResetStatics();
    OpenEditor();
    // With no moves the export would be refused for that reason, and the goal and way checks could
    // not be told apart from it.
    SetMoves("20");
    for (const auto& [mode, row, column] : c.cells) cell(row, column).ChangeBubbleColor(mode);
    editor()->ExportStage();
    // Exactly one of the two windows opens, and the setting is written just when the export
    // passes. The label must also stay empty then.
    EXPECT_EQ(editor()->errorWindow->openFlag(), c.error != nullptr);
    EXPECT_EQ(editor()->tryMessageWindow->openFlag(), c.error == nullptr);
    EXPECT_EQ(engine::Prefs::HasKey(kKey), c.error == nullptr);
    EXPECT_EQ(editor()->errorLabel->text(), c.error != nullptr ? Text(c.error) : "");
  }
}

TEST_F(CreateStageTest, AStoredStageIsTestPlayedAndReopensTheEditor) {
  OpenEditor();
  SetMoves("abc");  // no whole number: not taken, the dialog stays open
  EXPECT_EQ(editor()->restTouch(), 0.0f);
  EXPECT_TRUE(editor()->inputRestTouchWindow->openFlag());
  SetMoves("20");
  EXPECT_EQ(editor()->restTouch(), 20.0f);
  EXPECT_FALSE(editor()->inputRestTouchWindow->openFlag());
  Paint(1, 4, 3);
  Tap(*engine::GameObject::Find("UI Root/Bottom/ExportButton"));

  // These rows leave out the upper wall, so index 3 is board row 4, and the mark stands for the
  // plate painted at row 4, column 3.
  std::vector<std::string> rows(9, "000000000");
  rows[3][3] = '1';
  const std::string text = StageText(20, rows);
  EXPECT_EQ(engine::Prefs::GetString(kKey), text);
  EXPECT_EQ(CreateStageModeManager::createStageData, text);
  const std::vector<std::string> record = StageData::TryStageData;
  // Sixteen number fields, the layout joined into one string, and an empty last field.
  ASSERT_EQ(record.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(record.begin(), record.begin() + 5),
            (std::vector<std::string>{"5", "20", "0", "1000", "2000"}));
  // The plate sits at 4 * 9 + 3 = 39 in the joined layout, because the upper wall row counts here.
  EXPECT_EQ(record[16],
            "ggggggggg"
            "000000000"
            "000000000"
            "000000000"
            "000100000"
            "000000000"
            "000000000"
            "000000000"
            "000000000"
            "000000000"
            "ggggggggg");
  // The stored text ends in a comma, and what follows it is kept as an empty field.
  EXPECT_EQ(record[17], "");
  ASSERT_TRUE(editor()->tryMessageWindow->openFlag());
  Step(30);  // the window's opening

  // The test play: the stage scene plays the stored stage and leads back to the editor.
  Tap(*engine::GameObject::Find("UI Root/TryMessageWindow/Panel/TryButton"));
  ASSERT_TRUE(StepUntil([&] { return engine::FindObjectOfType<StageModeManager>() != nullptr; }, 300));
  Step(3);
  EXPECT_TRUE(StageModeManager::TryFlag);
  EXPECT_EQ(stage().restTouch(), 20);
  EXPECT_EQ(board().plateTotal, 1);
  EXPECT_EQ(stage().stageNoLabel->text(), "Test");

  StageData::ResetStatics();  // a new run: only the stored setting is left
  OpenEditor();
  // With the statics reset, the plate, its count and the moves can come from nowhere but the
  // stored text.
  EXPECT_EQ(cell(4, 3).blockmode, 1);
  EXPECT_EQ(CreateBlock::clearPanelNum, 1);
  EXPECT_EQ(editor()->restTouch(), 20.0f);
}

TEST_F(CreateStageTest, ADamagedStoredTextIsRefusedAndForeignCharactersReadAsPlainCells) {
  // Two fields and no layout: the text is dropped as a whole, so even its readable move count of
  // 20 is not taken over.
  engine::Prefs::SetString(kKey, "\"5\",\n\"20\",");
  OpenEditor();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "refused"), 1);
  EXPECT_EQ(StageData::TryStageData, StageData::DefaultRecord());
  EXPECT_EQ(editor()->restTouch(), 0.0f);

  std::vector<std::string> rows(9, "000000000");
  // Nine characters but fifteen bytes in UTF-8. The last one has to land in column 8, which works
  // only if columns are counted in characters.
  rows[0] = "b③←00000種";
  engine::Prefs::SetString(kKey, StageText(12, rows));
  OpenEditor();
  EXPECT_EQ(cell(1, 0).blockmode, 0);
  EXPECT_EQ(cell(1, 1).blockmode, 0);
  EXPECT_EQ(cell(1, 2).blockmode, 0);
  EXPECT_EQ(cell(1, 8).blockmode, CreateBlock::SeedMode);
  // Characters the editor does not take are written back as plain cells, while the seed keeps its
  // own character.
  EXPECT_EQ(grid().RowText(1), "00000000種");

  // Leaving through the store button keeps the stage unchecked.
  SetMoves("0");
  cell(1, 8).ChangeBubbleColor(0);
  // No moves and no goal: the export button would refuse this stage, yet End stores it as it is.
  editor()->End();
  EXPECT_EQ(engine::Prefs::GetString(kKey), StageText(0, std::vector<std::string>(9, "000000000")));
}

TEST_F(CreateStageTest, AUserStagePreviewDrawsNineRowsAndPlaysOnlyAWholeStage) {
  OpenEditor();
  engine::GameObject* holder = engine::GameObject::Create("Preview");
  auto* preview = holder->AddComponent<UserStage>();
  engine::GameObject* base = engine::GameObject::Create("Base", holder);
  // The template hangs under the holder like the cells Init makes, which is why the child count
  // below has one more than 81.
  auto* template_ = base->AddComponent<CreateBlock>();
  template_->sprite = engine::GameObject::Create("Sprite", base)->AddComponent<ui::Sprite>();
  template_->plateSprite = engine::GameObject::Create("Plate", base)->AddComponent<ui::Sprite>();
  preview->blockBase = template_;
  std::vector<std::string> rows(9, "333333333");
  // Eight rows of mode 3 and one of mode 1 give the 72 hinders and 9 plates counted below.
  rows[8] = "111111111";
  preview->data = StageText(15, rows);
  preview->userName = "Kinako";
  preview->id = 7;
  preview->Init();
  EXPECT_EQ(preview->Get(UserStage::DataOffset::TouchTotal), "15");
  EXPECT_EQ(holder->children().size(), 1u + 81u) << "the template and nine rows of nine";
  int32_t plates = 0, hinders = 0;
  for (engine::GameObject* child : holder->children()) {
    const auto* shown = child->GetComponent<CreateBlock>();
    // Inactive children are left out of the count, so the totals cover what the preview really
    // shows.
    if (!child->activeSelf()) continue;
    plates += shown->blockmode == 1;
    hinders += shown->blockmode == 3;
    if (shown->blockmode == 1) {
      EXPECT_NE(shown->sprite->spriteName(), "block_1_1") << "a plain block gets a colour";
    }
  }
  EXPECT_EQ(plates, 9);
  EXPECT_EQ(hinders, 72);

  // The map opens its ready window for a whole stage only.
  engine::GameObject* mapObject = engine::GameObject::Create("Map");
  mapObject->SetActive(false);
  preview->stageSelectManager = mapObject->AddComponent<StageSelectManager>();
  // Two fields are too few for a stage. Play must warn with the preview's id and leave CreateFlag
  // unset, so this case has to run before the whole stage sets it.
  preview->data = "\"5\",\"15\",";
  preview->Play();
  EXPECT_FALSE(StageModeManager::CreateFlag);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "UserStage 7"), 1);
  preview->data = StageText(15, rows);
  preview->Play();
  EXPECT_TRUE(StageModeManager::CreateFlag);
  EXPECT_EQ(StageModeManager::ProducerName, "Kinako");
  // The numeric id 7 is handed over as text, and the record's field 1 below is the move count
  // given to StageText.
  EXPECT_EQ(StageModeManager::Psid, "7");
  EXPECT_EQ(StageData::CreateEventStageData[1], "15");
}

}  // namespace
}  // namespace stagetest
