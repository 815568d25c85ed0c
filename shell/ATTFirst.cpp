/*
 * Awake hands the tracking gate a callback: a refusal loads the next scene directly, while a yes
 * starts the consent flow and passes it LoadStart as the way on.
 */
#include "shell/ATTFirst.h"

#include <exception>
#include <stdexcept>

#include "engine/SceneManager.h"
#include "services/consent/GdprManager.h"
#include "toolkit/Debug.h"

namespace {

void LoadStart() { engine::SceneManager::LoadScene(ATTFirst::kNextScene); }

}  // namespace

void ATTFirst::Awake() {
  try {
    if (!attManager) throw std::runtime_error("the tracking gate is not set");
    attManager->Check([](bool allowed) {
      if (!allowed) {
        LoadStart();
        return;
      }
      GdprManager::InitializeAndShow(LoadStart);
    });
  } catch (const std::exception& e) {
    Debug::LogError(Debug::Format("ATTFirst error: {0}", {e.what()}));
    LoadStart();
  }
}
