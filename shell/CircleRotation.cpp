/*
 * Each frame Update counts the shown items, applies a pending turn request, and then places either
 * the single item or the whole ring. For a ring it next orders the panels by depth and, when no
 * finger is down, glides towards a slot. The turn lives in angle: dragging, gliding and requests
 * change it, and PlaceRing reads it. A press clears the glide's state, so each release chooses a
 * new target once and stops on reaching it.
 */
#include "shell/CircleRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "shell/CircleRotationItem.h"

// Entries may be empty references; OnPress skips those.
std::vector<engine::Ref<engine::Component>> CircleRotation::InvalidObjectList;

namespace {

ENGINE_STATIC_RESET([] { CircleRotation::Reset(); });

int32_t Count(const std::vector<engine::Ref<CircleRotationItem>>& list) { return static_cast<int32_t>(list.size()); }

}  // namespace

void CircleRotation::Reset() { InvalidObjectList.clear(); }

bool CircleRotation::Shown(const CircleRotationItem* item) const {
  // An item takes a slot only with an active sprite object and a panel, so hidden items leave no
  // gap in the ring.
  return item != nullptr && item->sprite && item->sprite->gameObject()->activeSelf() && item->panel;
}

void CircleRotation::Update() {
  if (itemList.empty()) return;
  int32_t shown = 0;
  int32_t lastShown = -1;
  for (int32_t i = 0; i < Count(itemList); ++i) {
    if (Shown(itemList[i].get())) {
      ++shown;
      lastShown = i;
    }
  }
  // Returning here also keeps the division below from dividing by zero.
  if (shown == 0) return;
  if (shown == 1) {
    onlyMode = true;
    onlyIndex = lastShown;
  }
  const float step = TwoPI / static_cast<float>(shown);
  // The request is applied before placing, so the ring is drawn at its new turn in this same
  // frame.
  ApplyPendingRequest(shown);

  // If onlyMode is on but onlyIndex names no item, the ring is laid out as usual.
  if (onlyMode && onlyIndex >= 0 && onlyIndex < Count(itemList)) {
    PlaceSingle();
    return;
  }
  PlaceRing(shown);
  SortDepth(shown);
  if (!drag && autoMove && !autoComplete) Glide(shown, step);
}

void CircleRotation::ApplyPendingRequest(int32_t shownCount) {
  if (setAngleFromIndex == -1) return;
  // The request names a place in the full list; hidden items before it do not take a slot.
  for (int32_t i = Count(itemList) - 1; i >= 0; --i) {
    // The walk goes backwards so that each hidden place is compared with a request still counted
    // in full-list places. With places 1 and 2 hidden, request 3 becomes 2 and then 1. Walking
    // forwards, it would become 2 at place 1 and then be taken for hidden place 2 itself.
    if (Shown(itemList[i].get())) continue;
    if (setAngleFromIndex > i) {
      --setAngleFromIndex;
    } else if (setAngleFromIndex == i) {
      // A request for a hidden item is dropped, and the ring keeps its turn.
      setAngleFromIndex = -1;
    }
  }
  SetAngleFromIndex(shownCount);
  setAngleFromIndex = -1;
}

void CircleRotation::PlaceSingle() {
  for (int32_t i = 0; i < Count(itemList); ++i) {
    CircleRotationItem* item = itemList[i].get();
    if (item == nullptr || !item->sprite || !item->panel || !item->scaleObject) continue;
    item->panel->gameObject()->SetActive(i == onlyIndex);
    // Sine 0 and cosine 1 are the front point of the ring, whatever the current angle.
    if (i == onlyIndex) Calc(i, 0, 1);
    item->index = i;
  }
}

void CircleRotation::PlaceRing(int32_t shownCount) {
  int32_t k = 0;
  for (int32_t i = 0; i < Count(itemList); ++i) {
    CircleRotationItem* item = itemList[i].get();
    if (!Shown(item)) continue;
    item->panel->gameObject()->SetActive(true);
    // The slot number k counts shown items only. With four shown, they stand a quarter turn apart,
    // starting from angle.
    const float theta = static_cast<float>(k) / static_cast<float>(shownCount) * TwoPI + angle;
    Calc(i, std::sin(theta), std::cos(theta));
    item->index = i;
    ++k;
  }
}

void CircleRotation::SortDepth(int32_t shownCount) {
  itemSotrList.clear();
  for (const auto& item : itemList) {
    if (Shown(item.get())) itemSotrList.push_back(item);
  }
  // Farthest first; only the whole parts of the depths are compared.
  auto wholeZ = [](const engine::Ref<CircleRotationItem>& item) {
    return std::trunc(item->panel->transform().localPosition().z);
  };
  std::stable_sort(itemSotrList.begin(), itemSotrList.end(),
                   [&](const auto& a, const auto& b) { return wholeZ(a) > wholeZ(b); });
  // Depths run from −shownCount to −1: with three shown, the farthest gets −3 and the front one
  // −1. The stable sort keeps list order where the whole parts are equal.
  for (int32_t j = 0; j < Count(itemSotrList); ++j) itemSotrList[j]->panel->SetDepth(j - shownCount);
}

void CircleRotation::Glide(int32_t shownCount, float step) {
  // The target is chosen once per release; choosing again each frame could change it during the
  // glide.
  if (!targetCheck) ChooseTarget(shownCount, step);
  if (angle > targetAngle) {
    angle -= autoSpeed;
    // The last step is cut to land exactly on the target; otherwise the ring could swing around it
    // for ever.
    if (angle <= targetAngle) {
      angle = targetAngle;
      autoComplete = true;
    }
  } else if (angle < targetAngle) {
    angle += autoSpeed;
    if (angle >= targetAngle) {
      angle = targetAngle;
      autoComplete = true;
    }
  } else {
    autoComplete = true;
  }
  AngleCheck();
}

void CircleRotation::ChooseTarget(int32_t shownCount, float step) {
  targetCheck = true;
  // The slots run from the whole list's length below zero, hidden items counted.
  const int32_t listLength = Count(itemList);
  targetList.clear();
  // With four items, all shown, these are the nine angles from −2π to 2π in quarter turns, which
  // covers the range AngleCheck keeps.
  for (int32_t i = 0; i <= 2 * shownCount; ++i) targetList.push_back(step * static_cast<float>(i - listLength));
  size_t nearest = 0;
  float distance = 99999;
  for (size_t i = 0; i < targetList.size(); ++i) {
    const float d = std::fabs(angle - targetList[i]);
    if (d < distance) {
      distance = d;
      nearest = i;
    }
  }
  targetAngle = targetList[nearest];
  // With four shown, a step is about 1.571 and the default tolerance about 0.157. From slot 0, a
  // drag to 0.1 falls back to 0, while a drag to 0.3 goes on to 1.571.
  if (distance <= step * forgiveAngle) return;
  const float past = angle - targetList[nearest];
  // The ring goes on only if the drag's sum points the same way as the offset from the nearest
  // slot; otherwise it returns to that slot.
  if (past > 0 && movePower > 0) {
    targetAngle = targetList[nearest + 1 < targetList.size() ? nearest + 1 : 0];
  } else if (past < 0 && movePower < 0) {
    targetAngle = targetList[nearest > 0 ? nearest - 1 : targetList.size() - 1];
  }
}

void CircleRotation::OnPress(bool isDown) {
  for (const auto& component : InvalidObjectList) {
    // The listed components are off while the finger is down and are switched on again at release.
    if (component) component->SetEnabled(!isDown);
  }
  drag = isDown;
  if (isDown) {
    autoComplete = false;
    targetCheck = false;
    movePower = 0;
  }
}

void CircleRotation::OnDrag(engine::Vector2 delta) {
  if (onlyMode) return;
  // movePower gets the same amount as angle but is never wrapped, so its sign still shows the
  // drag's overall direction after a full turn.
  angle += delta.x * speed;
  movePower += delta.x * speed;
  AngleCheck();
}

void CircleRotation::AngleCheck() {
  if (angle >= TwoPI) {
    // One turn is taken off per call, which is enough while a single change stays below a full
    // turn.
    angle -= TwoPI;
  } else if (angle <= -TwoPI) {
    angle += TwoPI;
  }
}

void CircleRotation::SetAngleFromIndex(int32_t itemCount) {
  if (setAngleFromIndex >= 0 && setAngleFromIndex < itemCount) {
    // The turn is negative because it must cancel the item's own offset. With four shown and
    // request 1, angle is −π/2, and slot 1 lands at 0, the front.
    angle = -(TwoPI / static_cast<float>(itemCount)) * static_cast<float>(setAngleFromIndex);
  }
}

void CircleRotation::Calc(int32_t i, float sinValue, float cosValue) {
  if (i < 0 || i >= Count(itemList) || !itemList[i]) return;
  CircleRotationItem& item = *itemList[i];
  sin = sinValue;
  cos = cosValue;
  value = (cosValue + 1) * 0.5f;  // 1 at the front, 0 at the back
  // The front item sits lowest on the screen and nearest to the viewer.
  pos = {sinValue * width, -cosValue * height, -cosValue * width};
  if (item.panel) item.panel->transform().SetLocalPosition(pos);
  // Scale, grey, alpha and front display are separate switches that all work from value. With the
  // default settings an item at the side has value 0.5, which gives scale 0.5 and front alpha 0.5.
  if (scale && item.scaleObject) {
    float f = value * scaleScale;
    if (f > 1) {
      f = 1;
    } else if (f < scaleMin) {
      f = scaleMin;
    }
    item.scaleObject->transform().SetLocalScale({f, f, f});
  }
  if (gray && item.sprite) {
    const float g = std::max(value * grayScale, grayMin);
    // The colour is written with alpha 1, so the alpha step has to come after it.
    item.sprite->SetColor({g, g, g, 1});
  }
  if (alpha && item.sprite) item.sprite->SetAlpha(std::max(value * alphaScale, alphaMin));
  if (frontDisp && item.frontDisp) {
    item.frontDisp->SetAlpha(std::max(value * frontAlphaScale - frontAlphaMinus, frontAlphaMin));
  }
}

const engine::MessageTable& CircleRotation::Messages() const {
  static const engine::MessageTable table({{"OnPress", &CircleRotation::OnPress},
                                           {"ChangeAutoMove", &CircleRotation::ChangeAutoMove},
                                           {"SetAngleFromIndexLater", &CircleRotation::SetAngleFromIndexLater}},
                                          Component::Messages());
  return table;
}
