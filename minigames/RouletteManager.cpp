/*
 * Decides when the wheel may open, fills it from the stored prize rows, charges the spins and pays
 * the prize. TouchStart or an extra-board call opens the board; RouletteBoard then runs the spin
 * and calls back into BuildSegments, DecorateTarget, OnSpinStart, EnterItem and GetItem. The spin
 * count lives in Prefs, while the rows and the wait are statics shared by all instances.
 */
#include "minigames/RouletteManager.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/LoginBonus.h"
#include "toolkit/Debug.h"

namespace {

// The run's board and wait live in memory: a new run (the app killed and started again) starts
// without them, and the stored copies bring them back.
ENGINE_STATIC_RESET(&RouletteManager::ResetStatics);

// Captions are refreshed every frame: a view of the table's text, not a copy.
std::string_view TextView(const char* key) {
  return LocalizationCustom::GetView(key, LocalizationCustom::LocalizeType::Normal);
}

}  // namespace

// Read from Prefs on each call, so there is no cached count to keep in step; a missing key reads
// as 0 spins.
int32_t RouletteManager::RouletteBonusCount() { return engine::Prefs::GetInt(RouletteBonusCountKey, 0); }

void RouletteManager::SetRouletteBonusCount(int32_t value) { engine::Prefs::SetInt(RouletteBonusCountKey, value); }

void RouletteManager::ResetStatics() {
  roulette_list.clear();
  DispPercentageEqualFlag = true;
  RouletteTimer = 0;
  board3DFlag = true;
}

// Fractions of a second are dropped: 3725.9 shows as 1:02:05.
std::string RouletteManager::WaitText(float seconds) {
  const auto whole = static_cast<long long>(seconds);
  char text[40];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600 % 60, whole / 60 % 60, whole % 60);
  return text;
}

void RouletteManager::RestoreStoredBoard() {
  // Rows already in memory win; the stored copy is read only when there are none.
  if (roulette_list.empty()) roulette_list = LoginBonus::DeserializeRouletteList();
}

void RouletteManager::Start() {
  RestoreStoredBoard();
  MainManager* main = MainManager::instance.get();
  if (main != nullptr && !main->catFlag && catIconSprite) catIconSprite->gameObject()->SetActive(false);
}

void RouletteManager::Update() {
  // The balloon shows only while a spin can be started: not during the drop-in, a spin or after a
  // stop.
  if (baloon) baloon->SetActive(!RouletteFlag && rouletteOkFlag);
  ShowStartArea();
  const int32_t count = RouletteBonusCount();
  // Spins without a board to spin (a stored board that did not read) keep the button closed.
  if (rouletteButtonObject) rouletteButtonObject->SetActive(count > 0 && !roulette_list.empty());
  // Only one or two spins update the icon and caption. During a wait the icon is grey and the
  // caption counts the time; afterwards it names the spins left.
  if (count == 1 || count == 2) {
    const bool waiting = RouletteTimer > 0;
    if (movieIcon) movieIcon->SetActive(waiting);
    if (rouletteButtonSprite) {
      rouletteButtonSprite->SetColor(waiting ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
      rouletteButtonSprite->SetSpriteName("roulette_icon");
    }
    if (rouletteButtonLabel && waiting) rouletteButtonLabel->SetText(WaitText(RouletteTimer));
    if (rouletteButtonLabel && !waiting) {
      // Shown every frame: the caption is put together in a text that keeps its room.
      static std::string caption;
      caption.assign(TextView("687"));
      caption.append(std::to_string(count)).append(TextView("688"));
      rouletteButtonLabel->SetText(caption);
    }
  }
  if (baloonLabel) baloonLabel->SetText(TextView("330"));
  if (loginWindow) loginWindow->SetText(TextView("332"));
  // Runs the spin step, so each Update moves the board exactly once.
  UpdateBoard();
}

// Opens board 1 when a spin is left and no wait runs; otherwise loginWindow opens instead. Without
// any rows nothing happens.
void RouletteManager::TouchStart() {
  if (roulette_list.empty()) return;
  if (RouletteBonusCount() > 0 && RouletteTimer <= 0) {
    OpenBoard(1);
  } else if (loginWindow) {
    loginWindow->Open();
  }
}

void RouletteManager::BuildSegments(int32_t rouletteNum) {
  // Leaves the present segments alone when there are no rows to replace them.
  if (roulette_list.empty()) return;
  categoryList.clear();
  for (const RouletteList& row : roulette_list) {
    // One list holds the rows of several boards; r_id picks those of the board being opened, and
    // their order becomes the order of the wedges.
    if (row.r_id != rouletteNum) continue;
    categoryList.push_back({row.id, row.r_id, static_cast<shops::Category>(row.e_cat), row.e_id, row.e_vol,
                            static_cast<float>(row.weight)});
  }
}

// k is used unchecked: CreateTarget must pass an index that exists in categoryList.
void RouletteManager::DecorateTarget(RouletteTarget& target, size_t k) {
  const Category& segment = categoryList[k];
  if (target.itemSprite) BuyDiamondWindow::SetSpriteName(*target.itemSprite, segment.category, segment.itemId, false);
  if (target.itemNum) target.itemNum->SetText("x" + std::to_string(segment.itemNum));
}

// Charges the spin as it starts, before the prize is drawn.
void RouletteManager::OnSpinStart() {
  // The count never goes below 0, so a later day's grant of two is two spins.
  const int32_t count = std::max(RouletteBonusCount() - 1, 0);
  SetRouletteBonusCount(count);
  // A wait is set only if a spin remains: going from 2 to 1 starts it, going from 1 to 0 leaves
  // the timer as it was.
  if (count >= 1) RouletteTimer = WaitSeconds;
}

// Pays the segment that the last spin step found under the pointer (targetNo), not the drawn
// prizeNo, so the prize matches what the player sees.
void RouletteManager::EnterItem() {
  if (targetNo < 0 || static_cast<size_t>(targetNo) >= categoryList.size()) return;
  const Category& segment = categoryList[static_cast<size_t>(targetNo)];
  if (getItemSprite) BuyDiamondWindow::SetSpriteName(*getItemSprite, segment.category, segment.itemId, false);
  if (getItemNumLabel) getItemNumLabel->SetText("x" + std::to_string(segment.itemNum));
  for (auto& button : extraBoardButtonList) {
    // OnSpinStart has already taken this spin off, so the count here is what remains for another
    // board.
    if (button) button->SetActive(RouletteBonusCount() > 0);
  }
  if (getItemWindow) getItemWindow->Open();
  GetItem(false);
}

// Called twice for each prize: with false at the stop, to grant and report it, and with true from
// EndFinish, when only a scene reload may still be due. Granting in the second call as well would
// pay twice.
void RouletteManager::GetItem(bool sceneLoadFlag) {
  if (targetNo < 0 || static_cast<size_t>(targetNo) >= categoryList.size()) return;
  const Category& segment = categoryList[static_cast<size_t>(targetNo)];
  // Every prize is granted and saved at the stop, so closing the app before the close animation
  // loses nothing; a hamster, furniture or stage unlock reloads the scene when the board has closed.
  if (sceneLoadFlag) {
    if (BuyDiamondWindow::GrantReloadsScene(segment.category)) {
      SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
    }
    return;
  }
  const int32_t n = BuyDiamondWindow::GetItem(segment.category, segment.itemId, segment.itemNum, 0, false);
  const SaveData* save = SaveData::instance.get();
  // n is treated as the holding after the grant, so the amount before it is worked back: 12 after
  // a prize of 5 reports 7 and 12.
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(segment.category),
                                      static_cast<int32_t>(shops::ItemId::Roulette), segment.itemId, segment.itemNum,
                                      n - segment.itemNum, n, segment.id, static_cast<int32_t>(segment.percentage),
                                      save != nullptr ? save->data.diamondPoint : 0);
}

void RouletteManager::VidoraResult() {
  RouletteTimer = 0;
  // The stored wait is cleared with the one in memory, or a restart could bring it back.
  engine::Prefs::SetFloat(RouletteTimerKey, 0);
  if (loginWindow) loginWindow->Close();
  if (rewardsuccessWindow) rewardsuccessWindow->Open();
}

void RouletteManager::OpenExtraBoard(int32_t rouletteNum) {
  if (RouletteBonusCount() <= 0) {
    Debug::LogWarning("RouletteManager: no spin is left for board " + std::to_string(rouletteNum));
    return;
  }
  // Without this, CreateTarget would drop in the old segments again instead of building those of
  // rouletteNum.
  createFlag = false;
  if (getItemWindowfirst) getItemWindowfirst->Close();
  OpenBoard(rouletteNum);
}

// Each extra board is a set of rows with its own r_id, 2 here and 3 below; both cost a spin like
// the first board.
void RouletteManager::TwitterSuccsess() { OpenExtraBoard(2); }
void RouletteManager::ReVideoSuccsess() { OpenExtraBoard(3); }

// Chained to the board's table, so CatStart, EndAnime and the tween callbacks also arrive at this
// component.
const engine::MessageTable& RouletteManager::Messages() const {
  static const engine::MessageTable table(
      {
          {"TouchStart", &RouletteManager::TouchStart},
          {"VidoraResult", &RouletteManager::VidoraResult},
          {"TwitterSuccsess", &RouletteManager::TwitterSuccsess},
          {"ReVideoSuccsess", &RouletteManager::ReVideoSuccsess},
      },
      BoardMessages());
  return table;
}
