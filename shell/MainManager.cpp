#include "shell/MainManager.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "playerdata/SaveData.h"
#include "toolkit/android/ApplicationQuit.h"

void MainManager::Awake() {
  engine::Time::SetTargetFrameRate(60);
  if (instance && instance.get() != this) {
    gameObject()->SetActive(false);
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Ref<MainManager> self(this);
  toolkit::ApplicationQuit::SetHandler([self] {
    if (self) self->ApplicationQuit();
  });
  InitLanguage();
}

void MainManager::Start() {
  if (instance.get() != this) return;
  InitBGM();
}

void MainManager::Update() {
  if (instance.get() != this) return;
  UpdateDisplayFillter();
}

void MainManager::DisplayFillter(bool value) {
  MainManager* manager = instance.get();
  if (manager == nullptr || !manager->displayFillter) return;
  manager->displayFillter->SetActive(value);
  manager->displayFillterTimer = value ? DisplayFillterTime : 0.0f;
}

void MainManager::UpdateDisplayFillter() {
  if (displayFillterTimer <= 0) return;
  displayFillterTimer -= engine::Time::deltaTime();
  if (displayFillterTimer <= 0) DisplayFillter(false);
}

void MainManager::ApplicationQuit() {
  appEnd = true;
  if (SaveData* save = SaveData::instance.get()) save->Save();
  engine::Application::Quit();
}
