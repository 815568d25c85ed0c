/*
 * Runs the stage editor's screen: it loads the stored stage text into the grid, shows the goal
 * counts and the number of moves, and writes the edited stage back. Start passes the stored text
 * to StageData before the grid and the moves are read from there. StageText joins the moves and
 * the grid's rows into one record, and Store puts that record in StageData and the preferences,
 * where the next Start finds it. ExportStage checks the stage before storing, while End stores it
 * as it is.
 */
#include "puzzle/stages/CreateStageModeManager.h"

#include "engine/Prefs.h"
#include "engine/World.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageRecord.h"
#include "puzzle/stages/StageTextCheck.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"

namespace {
ENGINE_STATIC_RESET(&CreateStageModeManager::ResetStatics);

constexpr int32_t kCreateStageModeManagerColumns = 9;
constexpr int32_t kRows = 11;

// At a count of 0 the object is hidden and the label keeps its old text.
void ShowCount(const engine::Ref<engine::GameObject>& object, const engine::Ref<ui::Label>& label, int32_t count) {
  if (engine::GameObject* o = object.get()) o->SetActive(count > 0);
  if (count > 0) {
    if (ui::Label* l = label.get()) l->SetText("X" + std::to_string(count));
  }
}
}  // namespace

void CreateStageModeManager::Start() {
  const std::string stored = engine::Prefs::GetString(ReadCreateStageKey, "");
  // Stored text that fails the check is not passed on, so the grid is built from what StageData
  // already holds.
  if (!stored.empty() && StageTextCheck::Read(stored, "CreateStageModeManager")) StageData::SetTryStageData(stored);
  if (CreateBlockManager* grid = blockManager.get()) {
    // The size must be set before StartCreate, which allocates the grid from it. The eleven rows
    // include the two wall rows, which get no cells.
    grid->numX = kCreateStageModeManagerColumns;
    grid->numY = kRows;
    grid->StartCreate();
  }
  const std::string moves =
      StageData::Get(WorldManager::GetStageNumber() - 1, static_cast<int32_t>(StageData::DataOffset::TouchTotal));
  restTouchValue = static_cast<float>(StageRecord::ParseNumber(moves).value_or(0));
}

void CreateStageModeManager::Update() {
  // The plain names are this screen's display objects; those qualified with CreateBlock are the
  // counters the cells share.
  ShowCount(clearPanelNum, clearPanelNumLabel, CreateBlock::clearPanelNum);
  ShowCount(clearBlockNum, clearBlockNumLabel, CreateBlock::clearBlockNum);
  ShowCount(clearFlowerNum, clearFlowerNumLabel, CreateBlock::clearFlowerNum);
  if (ui::Label* label = restTouchLabel.get()) label->SetText(std::to_string(static_cast<int32_t>(restTouchValue)));
}

void CreateStageModeManager::RestTouchWindowOpen() {
  if (ui::Input* input = inputRestTouchLabel.get())
    input->SetValue(std::to_string(static_cast<int32_t>(restTouchValue)));
  if (MessageWindow* window = inputRestTouchWindow.get()) window->Open();
}

void CreateStageModeManager::RestTouchWindowClose() {
  ui::Input* input = inputRestTouchLabel.get();
  if (input == nullptr) return;
  // An input that is no whole number is not taken: the dialog stays open.
  const auto value = StageRecord::ParseNumber(input->value());
  if (!value) return;
  // No range is checked here; ExportStage refuses a value of 0 or less.
  restTouchValue = static_cast<float>(*value);
  if (MessageWindow* window = inputRestTouchWindow.get()) window->Close();
}

// Writes quoted fields parted by commas: the moves come second and the layout last. StageData::Get
// picks fields by offset, so their number and order must stay as they are.
std::string CreateStageModeManager::StageText() const {
  std::string text = "\"5\",\n";
  text += "\"" + std::to_string(static_cast<int32_t>(restTouchValue)) + "\",\n";
  text += "\"0\",\n\"1000\",\n\"2000\",\n\"0\",\n\"0\",\n";
  text += "\"0\",\"0\",\"0\",\n";
  text += "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\n";
  // The layout's lines are joined by plus signs and form one field: a wall row, nine grid rows and
  // a wall row, 11 * 9 = 99 characters. That matches the index StartCreate uses, where row 1
  // begins at character 9.
  text += "\"ggggggggg\"+\n";
  const CreateBlockManager* grid = blockManager.get();
  for (int32_t row = 1; row <= 9; ++row) text += "\"" + (grid ? grid->RowText(row) : "000000000") + "\"+\n";
  text += "\"ggggggggg\",";
  return text;
}

void CreateStageModeManager::Store(const std::string& text) {
  createStageData = text;
  StageData::SetTryStageData(text);
  engine::Prefs::SetString(ReadCreateStageKey, text);
  engine::Prefs::Save();
}

void CreateStageModeManager::ExportStage() {
  const std::string text = StageText();
  std::string error;
  const CreateBlockManager* grid = blockManager.get();
  // The first failed check decides the message: with no moves and no goals, only "631" is shown.
  // The strings are keys for the localized text. A failure returns before Store, so the text
  // stored earlier stays.
  if (restTouchValue <= 0) {
    error = "631";
  } else if (CreateBlock::clearPanelNum + CreateBlock::clearBlockNum + CreateBlock::clearFlowerNum == 0) {
    error = "632";
  } else if (grid != nullptr && grid->CheckClearBlock()) {
    error = "633";
  }
  if (!error.empty()) {
    if (ui::Label* label = errorLabel.get()) {
      label->SetText(LocalizationCustom::Get(error, LocalizationCustom::LocalizeType::Normal));
    }
    if (MessageWindow* window = errorWindow.get()) window->Open();
    return;
  }
  Store(text);
  StageModeManager::TryFlag = true;
  if (MessageWindow* window = tryMessageWindow.get()) window->Open();
}

void CreateStageModeManager::End() {
  // Stores without the checks of ExportStage, so an unfinished stage is kept for the next visit.
  Store(StageText());
  SceneManager2::Load("StageSelect000");
}

// Leaves without storing, so changes made since the last Store are not kept.
void CreateStageModeManager::StageBack() {
  StageSelectManager::ReadyWindowStartOpen = false;
  SceneManager2::Load("StageSelect000");
}

const engine::MessageTable& CreateStageModeManager::Messages() const {
  using C = CreateStageModeManager;
  // Other objects call these methods by name through messages, so renaming a key breaks its
  // senders.
  static const engine::MessageTable table({{"RestTouchWindowOpen", &C::RestTouchWindowOpen},
                                           {"RestTouchWindowClose", &C::RestTouchWindowClose},
                                           {"ExportStage", &C::ExportStage},
                                           {"End", &C::End},
                                           {"StageBack", &C::StageBack},
                                           {"RestTouchDecrement", &C::RestTouchDecrement}},
                                          engine::Component::Messages());
  return table;
}
