#include "map/NoLifeWindow.h"

#include "engine/Prefs.h"

bool NoLifeWindow::NoLifeFlag() { return engine::Prefs::GetInt(NoLifeFlagKey, 0) == 1; }

void NoLifeWindow::SetNoLifeFlag(bool value) { engine::Prefs::SetInt(NoLifeFlagKey, value ? 1 : 0); }

void NoLifeWindow::Life() {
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
  static const engine::MessageTable table(
      {{"Life", &NoLifeWindow::Life}, {"InitAdIcon", &NoLifeWindow::InitAdIcon}, {"FinishAdIcon", &NoLifeWindow::FinishAdIcon}},
      Component::Messages());
  return table;
}
