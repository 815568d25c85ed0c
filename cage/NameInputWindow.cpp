/*
 * Runs one naming dialog whose role is chosen by three flags. Each opening method shows the window
 * and puts a starting text in the field, which nameWork remembers; SaveUserName compares against
 * it, so an unchanged name closes the window without being stored. A changed name goes to the
 * guild manager, the hamster's row or the player's save record. The player's first naming opens
 * from StartStep, once the stored setting and the cage help allow it.
 */
#include "cage/NameInputWindow.h"

#include "cage/CatSelectWindow.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shell/UIInputCheckIllegal.h"

namespace {

using LocalizeType = LocalizationCustom::LocalizeType;

constexpr const char* kCageScene = "Cage";

// Without a MainManager the answer is true, so StartStep then applies its scene and help checks.
bool CatFlag() { return !MainManager::instance || MainManager::instance->catFlag; }

}  // namespace

bool NameInputWindow::AlreadyNameInputFlag() {
  const SaveData::Data* data = SaveData::LiveData();
  // The test for an empty name keeps a new save from being marked as named. Without a save record
  // the stored integer alone decides.
  if (data != nullptr && !data->userName.empty() && engine::Prefs::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 0) {
    engine::Prefs::SetInt(AlreadyNameInputFlag_SaveKey, 1);
  }
  return engine::Prefs::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 1;
}

void NameInputWindow::Start() { StartStep(); }

// May run several times: each early return leaves the window closed, so a later call can still
// finish the step.
void NameInputWindow::StartStep() {
  if (!PlayerInstance()) {
    ShowField("");
  } else {
    if (AlreadyNameInputFlag()) return;
    if (CatFlag()) {
      if (engine::SceneManager::GetActiveScene().name != kCageScene) return;
      if (catHelpManager && !catHelpManager->HelpFlag()) return;
    }
    ShowField("");
    OpenWindow();
    SetRandomShown(true);
    if (randomText) randomText->SetText(LocalizationCustom::Japanese(LocalizeType::Button) ? RandomJp : RandomEn);
  }
  InitText();
}

// The newborn flag counts only together with catNameFlag. Titles are 476 for a newborn, 477 for
// another hamster, 474 for a guild or when CatFlag is false, and 473 for the player.
void NameInputWindow::InitText() {
  if (catNameFlag) {
    if (inputName) inputName->SetDefaultText(LocalizationCustom::Get("475", LocalizeType::Normal));
    if (titleText) titleText->SetText(LocalizationCustom::Get(babyCatNameFlag ? "476" : "477", LocalizeType::Normal));
    return;
  }
  if (inputName) inputName->SetDefaultText(LocalizationCustom::Get("472", LocalizeType::Normal));
  const bool guildTitle = guildNameFlag || !CatFlag();
  if (titleText) titleText->SetText(LocalizationCustom::Get(guildTitle ? "474" : "473", LocalizeType::Normal));
}

// The window opens before its field is filled: the field's change notice goes to its name
// check, which takes notices only while the window shows.
void NameInputWindow::ShowField(const std::string& text) {
  nameWork = text;
  if (inputName) inputName->SetValue(text);
}

void NameInputWindow::OpenWindow() {
  if (window) window->Open();
}

void NameInputWindow::SetRandomShown(bool shown) {
  if (randomObject) randomObject->SetActive(shown);
}

void NameInputWindow::Open() {
  const SaveData::Data* data = SaveData::LiveData();
  OpenWindow();
  ShowField(data != nullptr ? data->userName : "");
  InitText();
  SetRandomShown(false);
}

void NameInputWindow::OpenCatName(const std::string& name, int32_t kind, int32_t identity) {
  // Kept for SaveUserName, which needs both numbers to address the hamster's row.
  catNo = kind;
  identityNo = identity;
  OpenWindow();
  ShowField(name);
  InitText();
  SetRandomShown(false);
}

void NameInputWindow::OpenGuildName() {
  OpenWindow();
  ShowField("");
  InitText();
  SetRandomShown(false);
}

void NameInputWindow::SaveUserName() {
  std::string text = inputName ? inputName->value() : std::string();
  // Names are joined into the server's "_"/"&" lists; the field's change notice already removes
  // the separators, and this keeps a value set around the field just as clean.
  UIInputCheckIllegal::CheckIllegalReflect(text);
  // An empty player or guild name is refused and the window stays open. A hamster may be given an
  // empty name, which is stored if the field started with another text.
  if (text.empty() && !catNameFlag) return;
  if (window) window->Close();
  if (text != nameWork) {
    // Returning here also skips the save and the scene reload below.
    if (guildNameFlag) {  // the guild window takes the name; nothing is stored here
      if (guildManager) guildManager->GuildGen(text);
      return;
    }
    SaveData* save = SaveData::instance.get();
    if (catNameFlag) {
      if (save != nullptr && save->oRMAccess) {
        save->oRMAccess->UpdateName(static_cast<int32_t>(ORMAccess::CategoryType::Cat), catNo, identityNo, text);
      }
    } else {
      if (save != nullptr) save->data.userName = text;
      if (MainManager::instance) MainManager::instance->SaveUserStatus();
      // Keeps StartStep from opening the first naming again.
      engine::Prefs::SetInt(AlreadyNameInputFlag_SaveKey, 1);
    }
    nameWork = text;
    if (save != nullptr) save->Save();
  }
  // Runs for an unchanged name too. The flag is static, so it outlives the scene objects that the
  // reload replaces.
  if (babyCatNameFlag) {
    CatSelectWindow::CatSelectOpenFlag = true;
    SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
  }
}

// Joins one word from each list, such as "Sweet" and "room" to "Sweetroom", and draws again while
// the result equals the field's text. The lists must be able to form at least two different names,
// or the loop could not end. nameWork is left alone, so SaveUserName sees the drawn name as a
// change.
void NameInputWindow::ClickRandom() {
  const bool japanese = LocalizationCustom::Japanese(LocalizeType::Normal);
  const WordList& first = japanese ? name1Jp : name1En;
  const WordList& second = japanese ? name2Jp : name2En;
  const std::string current = inputName ? inputName->value() : std::string();
  std::string name;
  do {
    // The indices have to stay within 0 to 9, as each list holds ten words.
    name = std::string(first[static_cast<size_t>(engine::Random::Range(0, 10))]) +
           second[static_cast<size_t>(engine::Random::Range(0, 10))];
  } while (name == current);
  if (inputName) inputName->SetValue(name);
}

const engine::MessageTable& NameInputWindow::Messages() const {
  // BuildNameInput gives its buttons "SaveUserName" and "ClickRandom" as text, so these keys must
  // match it.
  static const engine::MessageTable table(
      {
          {"Open", &NameInputWindow::Open},
          {"OpenGuildName", &NameInputWindow::OpenGuildName},
          {"SaveUserName", &NameInputWindow::SaveUserName},
          {"ClickRandom", &NameInputWindow::ClickRandom},
          {"StartStep", &NameInputWindow::StartStep},
      },
      Component::Messages());
  return table;
}
