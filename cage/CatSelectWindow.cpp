#include "cage/CatSelectWindow.h"

#include <algorithm>

#include "engine/World.h"

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset(&CatSelectWindow::ResetStatics), true);
}

bool CatSelectWindow::CheckNewHamster() {
  return std::any_of(newFlagList.begin(), newFlagList.end(), [](int32_t flag) { return flag == 1; });
}

void CatSelectWindow::ResetStatics() {
  (void)kResetRegistered;
  newFlagList.clear();
}
