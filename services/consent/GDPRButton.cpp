/*
 * Decides once, in Start, whether the button shows, so a consent status that changes later does
 * not alter it until another Start. Taps arrive by name through the message table.
 */
#include "services/consent/GDPRButton.h"

#include "services/consent/GdprManager.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"

const std::function<void()>& GDPRButton::ReloadAdsAction() {
  // The manager is looked up when the action runs, not when it is handed over, because the form
  // may close much later.
  static const std::function<void()> action = [] {
    MainManager* manager = MainManager::instance.get();
    if (manager == nullptr) return;
    manager->SetVideoRiward();
    manager->SetBannerAdCheck();
  };
  return action;
}

void GDPRButton::Start() {
  if (button) button->SetActive(GdprManager::RequiredGdprButton());
  if (debugButton) debugButton->SetActive(false);
}

void GDPRButton::TapGdpr() {
  Debug::Log("Call GdprButton");
  GdprManager::ShowPrivacyOptionsForm(ReloadAdsAction());
}

void GDPRButton::DebugResetGdpr() {
  Debug::Log("Call ResetGdpr");
  GdprManager::ResetGdpr();
}

const engine::MessageTable& GDPRButton::Messages() const {
  static const engine::MessageTable table(
      {{"TapGdpr", &GDPRButton::TapGdpr}, {"DebugResetGdpr", &GDPRButton::DebugResetGdpr}}, Component::Messages());
  return table;
}
