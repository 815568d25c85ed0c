/*
 * Swaps page objects in two halves around a fade: SceneChange records the wanted page and starts
 * the fade-out, FinishFadeOut makes the swap and starts the fade-in, and FinishFadeIn puts the
 * fade object away. The field scene carries the request from the first half to the second.
 */
#include "shell/SceneManager.h"

#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

void SceneManager::Awake() { Global::scene = this; }

void SceneManager::Start() {
  for (const SceneObject& entry : sceneObject) {
    if (!entry.gameObject) continue;
    entry.gameObject->SetParent(gameObject());
    entry.gameObject->SetActive(false);
  }
  if (!develop) return;
  Scene& source = develop->isDevelop ? develop->scene : scene;
  // source is a reference, so the Title fallback is also written back into the field it came from.
  if (source == Scene::None) source = Scene::Title;
  SceneChange(source);
}

void SceneManager::SceneChange(Scene next) {
  if (!load) return;
  load->gameObject()->SetActive(true);
  load->StartFadeOut();
  scene = next;
}

void SceneManager::FinishFadeOut() {
  SwitchPage();
  if (load) load->StartFadeIn();
}

void SceneManager::FinishFadeIn() {
  if (load) load->gameObject()->SetActive(false);
}

void SceneManager::SwitchPage() {
  for (const SceneObject& entry : sceneObject) {
    if (entry.scene != scene || !entry.gameObject) continue;
    if (current) {
      // The old page leaves before the new one enters, so a request for the page already shown
      // still ends with it active.
      current->SetParent(gameObject());
      current->transform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
      current->SetActive(false);
    }
    engine::GameObject* page = entry.gameObject.get();
    page->SetParent(nullptr);
    page->transform().SetLocalScale(engine::Vector3::one());
    page->SetActive(true);
    current = page;
    return;
  }
  Debug::LogWarning("SceneManager: no page object for page " + std::to_string(static_cast<int32_t>(scene)));
}
