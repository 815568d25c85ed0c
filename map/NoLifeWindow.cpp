/*
 * Decides at scene start whether to open the out-of-lives window, and handles its buttons and ad
 * icon. The offer needs an unset flag, no chance points left, an ad entry and a lucky draw;
 * opening it sets the stored flag, so later starts return at once.
 */
#include "map/NoLifeWindow.h"

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"

bool NoLifeWindow::NoLifeFlag() { return engine::Prefs::GetInt(NoLifeFlagKey, 0) == 1; }

void NoLifeWindow::SetNoLifeFlag(bool value) { engine::Prefs::SetInt(NoLifeFlagKey, value ? 1 : 0); }

void NoLifeWindow::Start() {
  if (NoLifeFlag()) return;
  const MainManager::AdList::Ad* ad = MainManager::instance ? MainManager::instance->GetAdFlag(kAdId) : nullptr;
  // The entry is copied, so adFlag does not depend on the manager's list afterwards.
  adFlag = ad ? std::optional(*ad) : std::nullopt;
  const SaveData::Data* data = SaveData::LiveData();
  if (data != nullptr && data->chancePoint <= 0 && adFlag) {
    const int32_t r = engine::Random::Range(0, 100);
    // A percentage of 0 never opens the window; with 30, draws 0 to 29 do. A failed draw leaves
    // the flag unset, so the next start draws again.
    if (r < adFlag->percentage) {
      using Type = LocalizationCustom::LocalizeType;
      if (noLifeWindow) noLifeWindow->Open();
      SetNoLifeFlag(true);
      if (titleLabel) {
        titleLabel->SetText(LocalizationCustom::Japanese(Type::Normal) ? "ライフが回復するまでの\nひまつぶしに"
                                                                       : "No Life!!");
      }
      if (moreObject) moreObject->SetActive(LocalizationCustom::Japanese(Type::Button));
      if (tweetButtonLabel && MainManager::instance)
        tweetButtonLabel->SetText(MainManager::instance->GetTweetButtonLabel());
    }
  }
  // Reached whether or not the window opened, but not when the flag was already set on entry.
  if (appButton) appButton->SetActive(true);
}

void NoLifeWindow::Life() {
  // The ad icon is hidden before the buy window opens, and also when no buy button is set.
  FinishAdIcon();
  if (lifePointBuyButton) lifePointBuyButton->OpenBuyWindow();
}

void NoLifeWindow::InitAdIcon() {
  if (adIcon) adIcon->SetActive(true);
}

void NoLifeWindow::FinishAdIcon() {
  if (adIcon) adIcon->SetActive(false);
}

const engine::MessageTable& NoLifeWindow::Messages() const {
  static const engine::MessageTable table({{"Life", &NoLifeWindow::Life},
                                           {"InitAdIcon", &NoLifeWindow::InitAdIcon},
                                           {"FinishAdIcon", &NoLifeWindow::FinishAdIcon}},
                                          Component::Messages());
  return table;
}
