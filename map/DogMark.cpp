/*
 * Renames the mark only when its icon's stage number changes.
 */
#include "map/DogMark.h"

#include "map/Dog.h"

void DogMark::LateUpdate() {
  if (!icon || !mark || icon->stageIndex == shownStage) return;
  shownStage = icon->stageIndex;
  mark->SetName(Dog::StageIconName(shownStage));
}
