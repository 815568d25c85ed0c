#include "map/TalkEvent.h"

#include "map/WorldManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {

void RunAll(std::vector<CallMethod>& methods) {
  for (const CallMethod& method : methods) method.Send();
}

}  // namespace

const std::array<const char*, 8> TalkEvent::faceSpriteNames{
    "chara_user", "chara_normal_1", "chara_normal2_1", "chara_1", "chara_2", "chara_3", "chara_4", "chara_5"};

TalkEvent::EventData::EventData(int32_t stage, bool clear, std::vector<int32_t> faceList,
                                std::vector<std::string> talkList)
    : stageNumber(stage), clearEventFlag(clear), faces(std::move(faceList)), talks(std::move(talkList)) {}

void TalkEvent::SetBoardRunning(bool running) {
  if (StageModeManager* stage = stageModeManager.get()) {
    if (stage->blockManager) stage->blockManager->SetEnabled(running);
  }
}

void TalkEvent::Open(bool clearEventFlag) {
  if (indexOriginal) indexOriginal->gameObject()->SetActive(false);
  SetBoardRunning(false);
  if (WorldManager::worldMode == WorldManager::Mode::Normal) {
    const int32_t stage = WorldManager::GetStageNumber();
    for (const EventData& row : eventDatas()) {
      if (row.stageNumber == stage && row.clearEventFlag == clearEventFlag) {
        eventData = row;
        gameObject()->SetActive(true);
        CreateIndex(0);
        return;
      }
    }
  }
  // Reached outside the normal world or when no row matches both stage and flag. The callbacks
  // still run, so whatever waits for the end of the talk goes on.
  gameObject()->SetActive(false);
  RunAll(finishCallMethods);
  indexList.clear();
  SetBoardRunning(true);
}

void TalkEvent::CreateIndex(int32_t n) {
  // Line n needs both a text and a face, so the shorter of the two lists sets the limit.
  if (!eventData || !indexOriginal || n < 0 || n >= static_cast<int32_t>(eventData->talks.size()) ||
      n >= static_cast<int32_t>(eventData->faces.size())) {
    Debug::LogWarning("TalkEvent: no line " + std::to_string(n) + " in the talk shown");
    return;
  }
  // Hides the OK button of the bubble before, leaving only the newest one to tap. At -1 there is
  // no such bubble.
  if (currentIndex >= 0 && currentIndex < static_cast<int32_t>(indexList.size())) {
    if (TalkEventIndex* current = indexList[static_cast<size_t>(currentIndex)].get(); current && current->okButton) {
      current->okButton->SetActive(false);
    }
  }
  currentIndex = n;
  const int32_t face = eventData->faces[static_cast<size_t>(n)];
  engine::GameObject* source = indexOriginal->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->parent());
  copy->transform().SetLocalScale(source->transform().localScale());
  const engine::Vector3 at = source->transform().localPosition() +
                             engine::Vector3{face == 0 ? kPlayerBubbleX : 0.0f, -indexSpanY * static_cast<float>(n), 0};
  copy->transform().SetLocalPosition(at);
  auto* bubble = copy->GetComponent<TalkEventIndex>();
  if (bubble->faceSprite) {
    bubble->faceSprite->SetSpriteName(face >= 0 && face < static_cast<int32_t>(faceSpriteNames.size())
                                          ? faceSpriteNames[static_cast<size_t>(face)]
                                          : "");
  }
  if (bubble->talkLabel) {
    bubble->talkLabel->SetText(
        LocalizationCustom::Get(eventData->talks[static_cast<size_t>(n)], LocalizationCustom::LocalizeType::Normal));
  }
  if (bubble->okButton) bubble->okButton->SetActive(true);
  copy->SetActive(true);
  indexList.emplace_back(bubble);
  // The bubble slides in from 480 right of its place; the start is given in local coordinates,
  // like the position set above.
  tween::Tween::MoveFrom(copy,
                         tween::Options::Make("position", at + engine::Vector3{kSlideInX, 0, 0}, "islocal", true));
}

void TalkEvent::Next() {
  if (eventData && currentIndex + 1 < static_cast<int32_t>(eventData->talks.size())) {
    CreateIndex(currentIndex + 1);
    return;
  }
  Finish();
}

void TalkEvent::Finish() {
  for (auto& bubble : indexList) {
    if (bubble) engine::GameObject::Destroy(bubble->gameObject());
  }
  indexList.clear();
  currentIndex = -1;
  gameObject()->SetActive(false);
  RunAll(finishCallMethods);
  // Callbacks serve one finished talk and must be added again for the next.
  finishCallMethods.clear();
  SetBoardRunning(true);
}

void TalkEvent::FixedUpdate() {
  const size_t shown = indexList.size();
  // With 6 bubbles the goal is (6 - 4) * 120 = 240 up; from 0 the steps reach 72, then 122.4,
  // slowing as they near it. With 4 or fewer the panel snaps back to zero.
  if (shown > kShownBubbles) {
    const engine::Vector3 goal{0, static_cast<float>(shown - kShownBubbles) * indexSpanY, 0};
    const engine::Vector3 at = transform().localPosition();
    transform().SetLocalPosition(at + (goal - at) * kScrollRate);
  } else {
    transform().SetLocalPosition(engine::Vector3::zero());
  }
}

const engine::MessageTable& TalkEvent::Messages() const {
  // The OK button built for the panel names its target "Next" as text, so that key must stay the
  // same as the builders' string.
  static const engine::MessageTable table({{"Open", &TalkEvent::Open}, {"Next", &TalkEvent::Next}},
                                          Component::Messages());
  return table;
}
