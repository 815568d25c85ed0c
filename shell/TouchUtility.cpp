/*
 * Spends one tap, latches it for GetClick, and then takes one of two routes: a page change, which
 * returns at once, or messages to the receivers followed by the sound.
 */
#include "shell/TouchUtility.h"

#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

void TouchUtility::Awake() {
  isClick = false;
  if (name.empty()) name = gameObject()->name();
}

void TouchUtility::OnClick() {
  if (limit == 0) return;
  // A negative limit is not counted down and so stays unlimited; a limit of 1 accepts one tap and
  // then rests at zero.
  if (limit > 0) --limit;
  isClick = true;
  if (scene != SceneManager::Scene::None) {
    if (auto* switcher = dynamic_cast<SceneManager*>(Global::scene.get())) {
      switcher->SceneChange(scene);
    } else {
      Debug::LogWarning("TouchUtility " + name + ": no page switcher in this scene");
    }
    return;
  }
  const std::vector<SendGameObject> entries = sendGameObject;
  for (const SendGameObject& entry : entries) {
    // The default list holds one entry without an object, which is passed over here.
    if (!entry.gameObject || entry.methodName.empty()) continue;
    entry.gameObject->SendMessage(entry.methodName, engine::Ref<engine::Object>(this));
  }
  if (playSound && MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::TouchSound);
}

bool TouchUtility::GetClick() {
  const bool clicked = isClick;
  isClick = false;
  return clicked;
}

const engine::MessageTable& TouchUtility::Messages() const {
  static const engine::MessageTable table({{"OnClick", &TouchUtility::OnClick}}, Component::Messages());
  return table;
}
