#pragma once
// The older in-scene page switcher: whole page objects of one scene swapped behind a black fade
// (LoadManager). Pages wait deactivated under the switcher; the page shown stands at the scene
// root.

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/LoadManager.h"

class SceneManager : public engine::Component {
 public:
  enum class Scene : int32_t { None = 0, Main = 1, Title = 2, Game = 3, Ranking = 4 };

  struct SceneObject {
    SceneObject() = default;
    SceneObject(engine::GameObject* pageObject, Scene page) : scene(page), gameObject(pageObject) {}
    Scene scene = Scene::None;
    engine::Ref<engine::GameObject> gameObject;
  };

  // In development the start page comes from here.
  struct Develop {
    bool isDevelop = false;
    Scene scene = Scene::None;
  };

  static constexpr Scene INIT_SCENE = Scene::Title;

  std::optional<Develop> develop;        // scene-set
  std::vector<SceneObject> sceneObject;  // scene-set
  Scene scene = Scene::None;             // the page shown or requested
  engine::Ref<LoadManager> load;         // scene-set
  engine::Ref<engine::GameObject> current;

  void Awake() override;
  void Start() override;

  void SceneChange(Scene next);
  void FinishFadeOut();
  void FinishFadeIn();

 private:
  void SwitchPage();
};
