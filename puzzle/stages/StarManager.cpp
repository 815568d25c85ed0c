/*
 * Builds the three result stars, their flying copies and the frame slots from scene templates,
 * then reveals them over time. InitStar resets the counters and makes the clones; SetTweens hides
 * the stars, marks the last and the new ones and prepares their tweens. UpdateStar then shows one
 * earned star per interval, and StartNewStarTween switches on the flying copies later. Until
 * InitStar has run, starTotal is 0 and no star appears.
 */
#include "puzzle/stages/StarManager.h"

#include <string>

#include "engine/Time.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/StarBase.h"
#include "tween/Tween.h"

namespace {

// A clone of a template under the template's parent, placed and named.
engine::GameObject* Place(const engine::GameObject& source, const engine::Vector3& pos, const engine::Vector3& rot,
                          std::string name) {
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent(), std::move(name));
  // The scale comes from the template while place and rotation come from the caller, so one
  // template serves all three positions.
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->transform().SetLocalPosition(pos);
  copy->transform().SetLocalEulerAngles(rot);
  return copy;
}

}  // namespace

void StarManager::InitStar(int32_t stars, int32_t previous) {
  starTotal = stars;
  prevStarTotal = previous;
  starCount = 0;
  starDiray = 1;
  starTimer = 0;
  StarBase* resultTemplate = starBase.get();
  if (resultTemplate == nullptr) return;
  resultTemplate->gameObject()->SetActive(false);
  if (engine::GameObject* frame = starFrame.get()) frame->SetActive(false);
  const engine::Transform& t = resultTemplate->transform();
  const engine::Vector3 p = t.localPosition();
  const engine::Vector3 r = t.localEulerAngles();
  // The template gives one side, and the others are derived from it. With x -100, y 20 and z-angle
  // 15 the clones get x -100, 0 and 100, y 20, 0 and 20, and angles 15, 0 and -15.
  const int32_t mirror[] = {1, 0, -1};
  for (int32_t i = 0; i < 3; ++i) {
    const float m = static_cast<float>(mirror[i]);
    pos = {m * p.x, mirror[i] != 0 ? p.y : 0.0f, p.z};
    rot = {r.x, r.y, m * r.z};
    const std::string n = std::to_string(i + 1);
    starList.emplace_back(Place(*resultTemplate->gameObject(), pos, rot, "Star_" + n)->GetComponent<StarBase>());
    if (StarBase* flying = newStarBase.get()) {
      newStarList.emplace_back(Place(*flying->gameObject(), pos, rot, "NewStar_" + n)->GetComponent<StarBase>());
    }
    if (ui::Sprite* slot = starFrameBase.get()) {
      starLFrameist.emplace_back(Place(*slot->gameObject(), pos, rot, "StarFrame_" + n)->GetComponent<ui::Sprite>());
    }
  }
  // The slot template goes off only after the cloning, because its copies, unlike the stars, are
  // not switched on anywhere here.
  if (ui::Sprite* slot = starFrameBase.get()) slot->gameObject()->SetActive(false);
  SetTweens();
}

void StarManager::SetTweens() {
  // The first three clones of each list are the ones shown and marked.
  for (int32_t i = 0; i < 3 && static_cast<size_t>(i) < starList.size(); ++i) {
    StarBase* s = starList[static_cast<size_t>(i)].get();
    if (s == nullptr) continue;
    s->gameObject()->SetActive(false);
    // With a starTotal of 2 the second clone is the last one; with 0 none is.
    s->last = i + 1 == starTotal;
    if (ui::Sprite* picture = s->star.get()) {
      const float size = i == 1 ? StarBase::defaultScaleCenter : StarBase::defaultScale;
      tween::Options options = tween::Options::Make("x", size, "y", size, "islocal", true, "time", 1.2f, "easetype",
                                                    tween::EaseType::easeOutBounce);
      // Only the last star carries the completion message, so it is sent once for the whole row
      // and not once per star.
      if (s->last && s->onCompleteTarget && !s->onComplete.empty()) {
        options.Set("oncomplete", s->onComplete);
        options.Set("oncompletetarget", s->onCompleteTarget.get());
      }
      tween::Tween::ScaleTo(picture->gameObject(), options);
    }
  }
  for (int32_t i = 0; i < 3 && static_cast<size_t>(i) < newStarList.size(); ++i) {
    StarBase* s = newStarList[static_cast<size_t>(i)].get();
    if (s == nullptr) continue;
    s->gameObject()->SetActive(false);
    s->last = i + 1 == starTotal;
    // With a previous best of 1 and a total of 3, indexes 1 and 2 are new. When the total does not
    // beat the previous best no copy is marked, and StartNewStarTween shows none.
    if (prevStarTotal <= i && i < starTotal) {
      s->newStar = true;
      if (ui::Sprite* picture = s->star.get()) picture->SetColor(engine::Color{0, 1, 1, 1});
      newStarFlag = true;
    }
    if (engine::GameObject* target = s->moveTarget.get()) {
      // The subtraction expresses the target relative to this object, which holds while both share
      // a parent and this object is neither rotated nor scaled.
      const engine::Vector3 to = target->transform().localPosition() - transform().localPosition();
      tween::Tween::MoveTo(s->gameObject(),
                           tween::Options::Make("x", to.x, "y", to.y, "islocal", true, "time", 0.75f, "easetype",
                                                tween::EaseType::easeInOutCubic, "oncomplete", "FinishNewStarTween"));
    }
  }
  if (engine::GameObject* frame = starFrame.get()) {
    tween::Tween::ScaleTo(frame, tween::Options::Make("x", 1.0f, "y", 1.0f, "islocal", true, "time", 0.5f, "easetype",
                                                      tween::EaseType::easeOutBounce));
  }
}

void StarManager::UpdateStar() {
  const float dt = engine::Time::deltaTime();
  if (starCount < starTotal) {
    starTimer += dt;
    // The timer starts at 0, so the first star also waits a full interval. It restarts from 0
    // after each star, so at most one appears per frame and, at the default interval, they come a
    // little after 1, 2 and 3 seconds.
    if (starTimer > starDiray) {
      if (static_cast<size_t>(starCount) < starList.size()) {
        if (StarBase* s = starList[static_cast<size_t>(starCount)].get()) s->gameObject()->SetActive(true);
      }
      board::Play(MainManager::SoundType::Star, false);
      starTimer = 0;
      ++starCount;
    }
  }
  // The frame has its own timer, which runs only while the frame is hidden.
  if (engine::GameObject* frame = starFrame.get(); frame != nullptr && !frame->activeSelf()) {
    wakuTimer += dt;
    if (wakuTimer > starDiray) frame->SetActive(true);
  }
}

void StarManager::StartNewStarTween() {
  for (const auto& ref : newStarList) {
    // Copies without the newStar mark stay hidden; the sound plays in either case.
    if (StarBase* s = ref.get(); s != nullptr && s->newStar) s->gameObject()->SetActive(true);
  }
  board::Play(MainManager::SoundType::GetExp, false);
}

const engine::MessageTable& StarManager::Messages() const {
  static const engine::MessageTable table({{"StartNewStarTween", &StarManager::StartNewStarTween}},
                                          engine::Component::Messages());
  return table;
}
