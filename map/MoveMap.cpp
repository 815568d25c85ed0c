/*
 * Builds the page buttons from a template, slides their panel in and out, and glides the map
 * camera to a chosen page. A tap on a page button reaches ClickButton, which sets the goal and
 * closes the panel; Update then moves the camera frame by frame. The slide and the glide run side
 * by side and share the filter, which is hidden when the later of them ends. Update also watches
 * the camera's height to show or hide the toggle button.
 */
#include "map/MoveMap.h"

#include "engine/Time.h"
#include "map/WorldManager.h"
#include "toolkit/Debug.h"

// Both tweens are put at their starting values and switched off, so nothing plays until DispChange
// or Update enables them.
void MoveMap::Start() {
  if (tweenPosition) {
    tweenPosition->transform().SetLocalPosition(tweenPosition->from);
    tweenPosition->SetEnabled(false);
  }
  if (tweenScale) {
    tweenScale->transform().SetLocalScale(tweenScale->from);
    tweenScale->SetEnabled(false);
  }
}

void MoveMap::Create(int32_t limitStageNo, int32_t stageNum, int32_t stageTotal) {
  if (!moveMapButton) return;
  moveMapButton->moveMap = this;
  const std::vector<int32_t>* stars = WorldManager::GetStageStars();
  engine::GameObject* source = moveMapButton->gameObject();
  const engine::Vector3 at = source->transform().localPosition();
  for (int32_t j = 0; j < limitStageNo; ++j) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->parent());
    copy->transform().SetLocalScale(source->transform().localScale());
    copy->transform().SetLocalRotation(source->transform().localRotation());
    // The last page takes the template's place and earlier pages hang below it: with three pages,
    // page 1 is 180 units down, page 2 is 90 down and page 3 is at the template.
    copy->transform().SetLocalPosition({at.x, at.y - static_cast<float>(limitStageNo - 1 - j) * DiffY, at.z});
    int32_t threeStars = 0, stages = 0;
    const int32_t sum = j * stageNum;
    for (int32_t i = 0; i < stageNum; ++i) {
      const int32_t index = sum + i;
      // A missing or short star list counts as no three-star stages.
      if (stars && static_cast<size_t>(index) < stars->size() && (*stars)[static_cast<size_t>(index)] == 3)
        ++threeStars;
      // The last page may be partly filled: with 25 stages a page and 60 in total, page 3 counts
      // only stages 51 to 60 and shows a total of 10.
      if (index + 1 <= stageTotal) ++stages;
    }
    auto* button = copy->GetComponent<MoveMapButton>();
    if (button == nullptr) continue;
    button->moveMap = this;
    button->mapNum = j + 1;
    if (button->mapNumLabel) button->mapNumLabel->SetText(std::to_string(j + 1));
    if (button->maxNumLabel) button->maxNumLabel->SetText(std::to_string(threeStars) + "/" + std::to_string(stages));
  }
  // Hidden only after the loop, because the copies are taken from it.
  source->SetActive(false);
}

void MoveMap::ClickButton(int32_t mapNum) {
  move = true;
  // Pages are 800 units apart and page 1 is at height 0, so page 3 gives 1600.
  goalPosY = static_cast<float>(mapNum - 1) * 800.0f;
  DispChange(false);
}

void MoveMap::Disp() { DispChange(!disp); }

void MoveMap::DispChange(bool show) {
  disp = show;
  if (tweenPosition) {
    tweenPosition->SetEnabled(true);
    tweenPosition->Play(show);
  }
  // The filter appears as soon as the panel opens; on closing it stays until DispFinish or the end
  // of the glide.
  if (show && filter) filter->gameObject()->SetActive(true);
}

void MoveMap::DispFinish() {
  // While the camera still glides the filter is kept, and Update hides it on arrival. A panel
  // reopened in the meantime keeps it too.
  if (!disp && !move && filter) filter->gameObject()->SetActive(false);
}

void MoveMap::HideToggle() {
  touchDispTimer = 0;
  touchDisp = false;
  if (tweenScale) tweenScale->PlayReverse();
}

void MoveMap::Update() {
  if (!bgCamera) return;
  engine::Transform& camera = bgCamera->transform();
  const float dt = engine::Time::deltaTime();
  if (move) {
    const float y = camera.localPosition().y;
    bool end = false;
    if (y > goalPosY) {
      // The step may pass the goal, so the test is for reached or passed and the position is then
      // set exactly. At speed 4000 a frame of 0.02 seconds moves 80 units, so one page takes ten
      // such frames.
      camera.SetLocalPosition(camera.localPosition() - engine::Vector3{0, moveSpeed * dt, 0});
      end = camera.localPosition().y <= goalPosY;
    } else if (y < goalPosY) {
      camera.SetLocalPosition(camera.localPosition() + engine::Vector3{0, moveSpeed * dt, 0});
      end = camera.localPosition().y >= goalPosY;
    } else {
      end = true;
    }
    if (end) {
      move = false;
      camera.SetLocalPosition({0, goalPosY, 0});
      // A glide shorter than the panel's slide out leaves the filter, and the panel on it, to the
      // slide's end, so the panel is seen leaving.
      const bool sliding = tweenPosition && tweenPosition->enabled();
      if (filter && !sliding) filter->gameObject()->SetActive(false);
    }
  }
  // The first frame only records the camera's height, since there is no earlier one to compare
  // with.
  if (init) {
    if (camera.localPosition().y != bgCameraPrevPos.y || disp) {
      touchDisp = true;
      // Movement or an open panel restarts the countdown, with this frame already taken off.
      touchDispTimer = TouchDispTime - dt;
      if (touchDispTimer <= 0) HideToggle();
    } else if (touchDispTimer > 0) {
      touchDispTimer -= dt;
      if (touchDispTimer <= 0) HideToggle();
    }
    // HideToggle has cleared touchDisp by now if the time ran out, so the reverse play is not
    // turned forward again in the same frame.
    if (touchDisp && tweenScale) {
      tweenScale->SetEnabled(true);
      tweenScale->PlayForward();
    }
  }
  // Stored after the glide step, so the next frame's glide shows up as a change of height.
  bgCameraPrevPos = camera.localPosition();
  init = true;
}

const engine::MessageTable& MoveMap::Messages() const {
  static const engine::MessageTable table(
      {{"Disp", &MoveMap::Disp}, {"DispFinish", &MoveMap::DispFinish}, {"ClickButton", &MoveMap::ClickButton}},
      Component::Messages());
  return table;
}

void MoveMapButton::Click() {
  Debug::Log("Click");
  if (moveMap) moveMap->ClickButton(mapNum);
}

const engine::MessageTable& MoveMapButton::Messages() const {
  // Bound in the scene by name: the button's own tap relay sends "Click", so the tap itself runs
  // the handler once.
  static const engine::MessageTable table({{"Click", &MoveMapButton::Click}}, Component::Messages());
  return table;
}
