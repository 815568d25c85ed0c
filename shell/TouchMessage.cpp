/*
 * Checks the tap gate in OnClick and leaves the work to OnClickExecute, which messages the
 * receivers first and only then requests a scene load and the sound.
 */
#include "shell/TouchMessage.h"

#include "engine/SceneManager.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"

void TouchMessage::OnClick() {
  if (onClickFlag) OnClickExecute();
}

void TouchMessage::OnClickExecute() {
  // The list is copied: a receiver may change this relay.
  const std::vector<SendObject> entries = sendObjects;
  for (const SendObject& entry : entries) {
    engine::GameObject* target = entry.sendObject.get();
    // An empty target is skipped and the entries after it are still sent.
    if (target == nullptr) continue;
    if (sendObjectActivate && !target->activeSelf()) target->SetActive(true);
    target->SendMessage(entry.methodName, entry.stringParam);
  }
  // The same-scene flag wins over a set nextSceneName; with neither, the current scene stays.
  if (nextSceneSame) {
    SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
  } else if (!nextSceneName.empty()) {
    SceneManager2::Load(nextSceneName);
  }
  if (playSound && MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::TouchSound);
}

const engine::MessageTable& TouchMessage::Messages() const {
  static const engine::MessageTable table(
      {{"OnClick", &TouchMessage::OnClick}, {"OnClickExecute", &TouchMessage::OnClickExecute}}, Component::Messages());
  return table;
}
