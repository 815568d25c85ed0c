#pragma once
// Starts the widget tweeners, labels and particle systems of its object from scene bindings and
// animation events, and makes tweens below an object jump to their end.
//
// Walks below an object go depth-first: children in order, each child's subtree before the child
// itself; the object itself is not visited.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

class TweenManager : public engine::Component {
 public:
  // Enables every position tween / scale tween / label on its own object.
  void OnActivePosition();
  void OnActiveScale();
  void OnActiveLabel();
  // Plays every particle system below its object.
  void OnActiveParticleAllPlay();
  void OnActiveAll();
  // OnActiveAll on every TweenManager below its object.
  void OnActiveTweenAll();

  // Sets the duration of the position and scale tweens below the object to 0.
  static void TweenSkipAll(engine::GameObject* object);
  static void PositionSkip(engine::Transform& transform);
  static void ScaleSkip(engine::Transform& transform);

  const engine::MessageTable& Messages() const override;
};
