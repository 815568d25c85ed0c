/*
 * Runs a screen change as two cooperating parts: Update drives the current fade step through
 * updateFunc, while LoadRoutine waits for the load. FadeOut signals the routine through
 * sceneChangeTiming, and the routine answers by installing FadeIn. A non-empty nextSceneName marks
 * a change as pending and blocks further requests.
 */
#include "shell/SceneManager2.h"

#include "engine/Time.h"
#include "engine/text/InvariantNumber.h"
#include "shell/MainManager.h"
#include "shell/Resources.h"
#include "toolkit/Debug.h"

void SceneManager2::Load(const std::string& sceneName) {
  if (!instance) {
    Debug::LogWarning("SceneManager2: no live loader; the change to \"" + sceneName + "\" is dropped");
    return;
  }
  instance->Request(sceneName);
}

void SceneManager2::Awake() {
  // A second instance destroys itself before it touches the shared state, so the first keeps its
  // fade and its pending change.
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject()->root());
  updateFunc = [this] { FadeIn(); };
  fadeTimer = fadeTime;
  if (!fadeSprite) Debug::LogError("fadeSprite");
  SetFadeAlpha();
}

void SceneManager2::Update() {
  if (updateFunc) updateFunc();
}

void SceneManager2::Request(const std::string& sceneName) {
  if (!nextSceneName.empty()) return;
  Resources::LoadStop = true;
  // The fades count in deltaTime, so a time scale left at zero would stall them.
  engine::Time::SetTimeScale(1);
  nextSceneName = sceneName;
  Debug::Log("SceneManager2: fade out to \"" + sceneName + "\" over " +
             engine::text::InvariantNumber::Format(fadeTime) + " s");
  // The routine runs up to its first wait inside this call. A refused load has therefore cleared
  // nextSceneName by the next line, and no fade begins.
  StartRoutine(LoadRoutine());
  if (nextSceneName.empty()) return;  // the load could not start
  // A fade-in still running is replaced and the timer goes on from its value: from 0.2 of 0.5 s
  // the fade-out takes 0.3 s.
  updateFunc = [this] { FadeOut(); };
  if (loading) loading->SetActive(true);
  MainManager::DisplayFillter(true);
}

engine::Routine SceneManager2::LoadRoutine() {
  asyncOperation = engine::SceneManager::LoadSceneAsync(nextSceneName);
  if (!asyncOperation) {
    // An unknown scene: give the screen back instead of waiting for a load that never comes.
    Debug::LogWarning("SceneManager2: \"" + nextSceneName + "\" cannot be loaded; the change is dropped");
    nextSceneName.clear();
    Resources::LoadStop = false;
    co_return;
  }
  asyncOperation->SetAllowSceneActivation(false);
  while (!sceneChangeTiming) co_await engine::NextFrame{};
  sceneChangeTiming = false;
  // The cache is emptied while the panel covers the screen and before the new scene may activate.
  Resources::CleanCache();
  asyncOperation->SetAllowSceneActivation(true);
  while (!asyncOperation->isDone()) co_await engine::NextFrame{};
  Debug::Log("SceneManager2: \"" + nextSceneName + "\" is loaded; fade in");
  nextSceneName.clear();
  // Loads are allowed again in the new scene even when it carries no ResourcesManager.
  Resources::LoadStop = false;
  updateFunc = [this] { FadeIn(); };
}

void SceneManager2::FadeOut() {
  fadeTimer += engine::Time::deltaTime();
  SetFadeAlpha();
  if (fadeTimer >= fadeTime) {
    fadeTimer = fadeTime;
    updateFunc = nullptr;
    sceneChangeTiming = true;
  }
}

void SceneManager2::FadeIn() {
  fadeTimer -= engine::Time::deltaTime();
  SetFadeAlpha();
  if (fadeTimer <= 0) {
    fadeTimer = 0;
    updateFunc = nullptr;
    if (loading) loading->SetActive(false);
    MainManager::DisplayFillter(false);
    Debug::Log("SceneManager2: fade in done");
  }
}

void SceneManager2::SetFadeAlpha() {
  if (fadeSprite) fadeSprite->SetAlpha(fadeTime > 0 ? fadeTimer / fadeTime : 0.0f);
}
