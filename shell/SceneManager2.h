#pragma once
// Every change of screen goes through the one live SceneManager2: it fades a full-screen panel
// out, loads the next scene asynchronously with its activation held until the fade-out has
// ended, empties the Resources cache, lets the scene activate and fades back in. The first scene
// that holds it starts fully covered and fades in. While a change is pending, further requests
// are dropped; a new one is accepted again from the moment the fade-in begins.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "ui/Panel.h"

class SceneManager2 : public engine::Component {
 public:
  static inline engine::Ref<SceneManager2> instance;

  engine::Ref<engine::GameObject> loading;  // scene-set: shown while a change runs
  engine::Ref<ui::Panel> fadeSprite;        // scene-set: the fade panel, alpha = fadeTimer / fadeTime
  float fadeTime = 0.5f;                    // scene-set: seconds of each fade
  float fadeTimer = 0;
  std::function<void()> updateFunc;
  std::string nextSceneName;  // empty when no change is pending
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  bool sceneChangeTiming = false;  // the fade-out has ended: the load may activate

  // Starts a change to the named scene on the live loader; dropped while another is pending.
  static void Load(const std::string& sceneName);

  void Awake() override;
  void Update() override;

 private:
  void Request(const std::string& sceneName);
  void FadeOut();
  void FadeIn();
  void SetFadeAlpha();
  engine::Routine LoadRoutine();
};
