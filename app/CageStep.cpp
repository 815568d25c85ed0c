#include "app/CageStep.h"

#include <string>

#include "app/ScreenPoint.h"
#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/HelpManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "playerdata/SaveData.h"
#include "shell/MessageWindow.h"
#include "tween/Tween.h"
#include "ui/Input.h"
#include "ui/events/UICamera.h"

namespace app {
namespace {

constexpr const char* kWallpaper = "UI Root/FirstWallPaper";
constexpr const char* kHelpPaper = "UI Root/CatHelpManager/Paper";
constexpr const char* kNamePopup = "UI Root/NameInputWindowPopup";
constexpr const char* kSceneMove = "UI Root/Header/SceneMoveButton";
// The visit's state is a set of what has been done once: the wallpaper's tap starts its fade (it
// stays a while), a random name fills the field before the confirmation, the map is left for once.
enum Done { WallpaperTapped = 1, NameDrawn = 2, LeftForTheMap = 4 };

bool Shown(const char* path) {
  const engine::GameObject* object = engine::GameObject::Find(path);
  return object != nullptr && object->activeInHierarchy();
}

bool Settled(const char* path) {
  const engine::GameObject* object = engine::GameObject::Find(path);
  return object != nullptr && object->activeInHierarchy() && !tween::Tween::IsTweening(object);
}

void Act(AutoPlayer::Hands& hands, const std::string& path, const std::string& line) {
  if (!hands.TapObject(path)) return;
  if (!line.empty()) hands.Report(line);
  hands.Wait(40);  // the window's or the pointer's tween
}

// The cage's help book: page on until its last page, then close it.
void ReadHelp(AutoPlayer::Hands& hands) {
  const engine::GameObject* root = engine::GameObject::Find("UI Root/CatHelpManager");
  HelpManager* help = root != nullptr ? root->GetComponent<HelpManager>() : nullptr;
  const std::string paper = kHelpPaper;
  if (help != nullptr && help->PaperNo() < help->PaperMax() && Shown((paper + "/NextButton").c_str())) {
    Act(hands, paper + "/NextButton", "");
    return;
  }
  Act(hands, paper + "/EndButton", "cage: help book read");
}

// Whether a tap at the screen point reaches the hamster first: one at the pool or in the bed is
// behind the piece's collider, which takes the tap, and one under a cage button behind the button.
bool HamsterInFront(const engine::Camera& camera, const CatManager& hamster, engine::Vector3 at) {
  if (ui::UICamera::Raycast({at.x, at.y}) != nullptr) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera.ScreenPointToRay({at.x, at.y, 0}), hit, engine::Physics::kInfinity) ||
      hit.collider == nullptr) {
    return false;
  }
  return hit.collider->gameObject() == hamster.gameObject();
}

void TapHamster(AutoPlayer::Hands& hands, const CageManager& cage) {
  if (cage.catList.empty() || !cage.catList.front() || !cage.catCamera) return;
  const CatManager& hamster = *cage.catList.front();
  const engine::Vector3 at = cage.catCamera->WorldToScreenPoint(hamster.transform().position());
  if (!HamsterInFront(*cage.catCamera, hamster, at)) {
    hands.Wait(30);  // until it comes out from behind the furniture or the buttons
    return;
  }
  hands.Tap({at.x, at.y});
  hands.Report("cage: hamster stroked");
  hands.Wait(40);
}

}  // namespace

void CageWelcomeStep(AutoPlayer::Hands& hands) {
  int& done = hands.state();
  if (hands.framesInScene() < 30 || (done & LeftForTheMap) != 0) return;
  if (AnswerInformationDialog(hands)) return;
  if (Settled(kWallpaper)) {
    if ((done & WallpaperTapped) == 0) Act(hands, kWallpaper, "cage: first wallpaper");
    done |= WallpaperTapped;
    hands.Wait(1);  // the fade
  } else if (Settled(kHelpPaper)) {
    ReadHelp(hands);
  } else if (Settled(kNamePopup)) {
    const std::string popup = kNamePopup;
    if ((done & NameDrawn) == 0 && Shown((popup + "/RandomButton").c_str())) {
      Act(hands, popup + "/RandomButton", "");
      done |= NameDrawn;
      return;
    }
    const engine::GameObject* field = engine::GameObject::Find(popup + "/InputName");
    const ui::Input* input = field != nullptr ? field->GetComponent<ui::Input>() : nullptr;
    Act(hands, popup + "/OkButton", "cage: home named " + (input != nullptr ? input->value() : std::string("-")));
  }
}

void CageTutorialStep(AutoPlayer::Hands& hands) {
  if (hands.framesInScene() < 30 || (hands.state() & LeftForTheMap) != 0) return;
  CageManager* cage = engine::FindObjectOfType<CageManager>();
  const SaveData* save = SaveData::instance.get();
  if (cage == nullptr || save == nullptr) return;
  using Finger = CageManager::FingerIndex;
  const bool listStep = cage->tutorialFlag && (cage->fingerIndex == static_cast<int32_t>(Finger::SelectCat) ||
                                               cage->fingerIndex == static_cast<int32_t>(Finger::CloseCatSelect));
  if (cage->CheckWindowOpen() && !listStep) return;  // a window of the cage's own is up
  switch (static_cast<Finger>(cage->tutorialFlag ? cage->fingerIndex : -1)) {
    case Finger::OpenCatSelect: Act(hands, "UI Root/CageButtons/CatSelectButton", "cage: hamster list opened"); return;
    case Finger::SelectCat: {
      if (save->tbl_user_catList.empty()) break;
      const Tbl_User_Item& first = save->tbl_user_catList.front();
      CatIcon* icon = cage->catSelectWindow ? cage->catSelectWindow->GetCatIcon(first.item_id, first.state03) : nullptr;
      if (icon == nullptr) break;
      if (hands.TapObject(*icon->gameObject())) {
        hands.Report("cage: the first hamster put in");
        hands.Wait(40);
      }
      return;
    }
    case Finger::CloseCatSelect: {
      MessageWindow* list = cage->catSelectWindow ? cage->catSelectWindow->catSelectWindow.get() : nullptr;
      engine::GameObject* close = list != nullptr ? list->gameObject()->FindChild("CloseButton") : nullptr;
      if (close != nullptr && hands.TapObject(*close)) hands.Wait(40);
      return;
    }
    case Finger::StrokeCat: TapHamster(hands, *cage); return;
    default: break;
  }
  // The tutorial's care half waits for the next visit: on to the map.
  if (!Shown(kSceneMove)) return;
  Act(hands, kSceneMove, "cage: " + std::to_string(CageManager::catNum) + " hamster(s) in the cage; on to the map");
  hands.state() |= LeftForTheMap;
}

}  // namespace app
