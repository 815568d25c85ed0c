#pragma once
// A carousel of buttons laid out on a flat ellipse seen from the front. Dragging sideways turns
// the ring; the button nearest the front is drawn largest, brightest and on top. When the finger
// lifts the ring glides to the nearest slot, or on to the next slot when the drag carried it
// past a small tolerance. With a single shown button the ring stays in single mode for good and
// shows only that button.
//
// A request to turn an item to the front (setAngleFromIndex) names the item's place in the full
// list, hidden items included, and is applied on the next frame.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class CircleRotationItem;

class CircleRotation : public engine::Component {
 public:
  std::vector<engine::Ref<CircleRotationItem>> itemList;
  float width = 50;         // horizontal radius of the ellipse
  float height = 15;        // vertical radius
  float angle = 0;          // the ring's turn, radians
  float speed = 0.01f;      // radians per unit of horizontal drag
  float autoSpeed = 0.05f;  // radians per frame while gliding to a slot
  bool scale = false;
  float scaleScale = 1;
  float scaleMin = 0.5f;
  bool gray = false;
  float grayScale = 1;
  float grayMin = 0.5f;
  bool alpha = false;
  float alphaScale = 1;
  float alphaMin = 0.5f;
  bool frontDisp = false;
  float frontAlphaScale = 2;
  float frontAlphaMin = 0;
  float frontAlphaMinus = 0.5f;
  bool onlyMode = false;
  int32_t onlyIndex = -1;
  // Switched off while any ring is pressed (shared by every ring).
  static std::vector<engine::Ref<engine::Component>> InvalidObjectList;
  std::vector<engine::Ref<CircleRotationItem>> itemSotrList;  // working list of the depth order
  engine::Vector3 pos;
  float sin = 0;
  float cos = 0;
  float value = 0;
  static constexpr float TwoPI = 6.2831855f;
  bool autoMove = true;       // glide to a slot after a drag
  float forgiveAngle = 0.1f;  // the tolerance, as a fraction of one slot step
  bool drag = false;          // a finger is down on the ring
  bool autoComplete = false;  // the glide has arrived
  bool targetCheck = false;   // the glide's target is chosen
  float targetAngle = 0;
  std::vector<float> targetList;   // the slot angles
  float movePower = 0;             // the drag's turns since the finger went down
  int32_t setAngleFromIndex = -1;  // pending request to turn an item to the front

  void Update() override;

  void OnPress(bool isDown);
  void OnDrag(engine::Vector2 delta);
  void AngleCheck();
  void ChangeAutoMove() { autoMove = !autoMove; }
  void SetAngleFromIndexLater(int32_t index) { setAngleFromIndex = index; }
  void SetAngleFromIndex(int32_t itemCount);
  // Places item i on the ring at the point (sin, cos) of its turn.
  void Calc(int32_t i, float sinValue, float cosValue);

  const engine::MessageTable& Messages() const override;

  // Empties InvalidObjectList (registered as a world reset).
  static void Reset();

 private:
  bool Shown(const CircleRotationItem* item) const;
  void ApplyPendingRequest(int32_t shownCount);
  void PlaceSingle();
  void PlaceRing(int32_t shownCount);
  void SortDepth(int32_t shownCount);
  void Glide(int32_t shownCount, float step);
  void ChooseTarget(int32_t shownCount, float step);
};
