/*
 * Counts its own updates and loads the next scene on the second.
 */
#include "shell/StartManager.h"

#include "shell/SceneManager2.h"

void StartManager::Update() {
  if (frame++ == 1) SceneManager2::Load(kNextScene);
}
