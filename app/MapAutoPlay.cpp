#include "app/MapAutoPlay.h"

#include <string>

#include "app/HeaderStep.h"
#include "app/ScreenPoint.h"
#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "puzzle/stages/UnlockManager.h"
#include "playerdata/SaveData.h"
#include "tween/Tween.h"

namespace app {
namespace {

// The header bars look comes first and uses the states below kHeaderStepDone.
enum State { Look = kHeaderStepDone, IconTapped, PlayTapped, Done };

bool MapWindowStands(const engine::Ref<MessageWindow>& ref) {
  const MessageWindow* window = ref.get();
  return window && window->window && window->window->activeInHierarchy() &&
         !tween::Tween::IsTweening(window->window.get());
}

bool ReadyWindowStands(const StageSelectManager& select) { return MapWindowStands(select.readyWindow); }

// The icon's point on the screen through the map's own camera.
std::optional<engine::Vector2> IconPoint(const StageIcon& icon) {
  const engine::GameObject* cameraObject = engine::GameObject::Find("MapCamera");
  const engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(icon.transform().position());
  return engine::Vector2{screen.x, screen.y};
}

}  // namespace

void StageSelectStep(AutoPlayer::Hands& hands, int stagesToPlay) {
  StageSelectManager* select = StageMapManager::stageSelectManager.get();
  const SaveData::Data* data = SaveData::LiveData();
  const int played = data != nullptr ? static_cast<int>(data->stageStars.size()) : 0;
  if (!HeaderStep(hands, played == 0)) return;
  if (!select || !data || hands.state() == Done || hands.framesInScene() < 30) return;
  if (played >= stagesToPlay) {
    hands.Report("map: stages 1 to " + std::to_string(stagesToPlay) + " have results");
    hands.state() = Done;
    return;
  }
  // A notice of what the stage brings (a booster to try) holds the ready window's taps until closed.
  if (const UnlockManager* notice = select->unlockManager.get();
      notice != nullptr && notice->okButton && MapWindowStands(notice->unlockWindow)) {
    hands.TapObject(*notice->okButton);
    hands.Wait(40);
    return;
  }
  if (hands.state() == PlayTapped) return;  // the heart is flying to the stage
  if (ReadyWindowStands(*select) && select->playButton) {
    if (auto at = ScreenPointOf(*select->playButton)) {
      hands.Report("map: play stage " + std::to_string(played + 1));
      hands.Tap(*at);
      hands.state() = PlayTapped;
    }
    return;
  }
  const bool busy = StageSelectManager::ReadyActive || (select->animeFilter && select->animeFilter->activeSelf());
  if (busy) return;
  if (hands.state() == IconTapped && hands.framesInScene() % 120 != 0) return;  // give the window time to open
  StageIcon* icon = select->targetStageIcon.get();
  if (!icon) return;
  if (auto at = IconPoint(*icon)) {
    hands.Tap(*at);
    hands.Wait(30);
    hands.state() = IconTapped;
  }
}

}  // namespace app
