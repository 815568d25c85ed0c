#pragma once
// What the event windows of every kind (normal, weekly, rival battle, guild, race) share and the
// hub's header bar uses: the explanation-and-rewards window, the ranking list window, whether the
// event's information has arrived, and the two fills of the explanation and reward texts.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"

class EventWindowBase : public engine::Component {
 public:
  engine::Ref<MessageWindow> eventWindow;    // the event's explanation and rewards
  engine::Ref<MessageWindow> rankingWindow;  // its ranking list
  bool eventButtonCollider = false;          // the event's information has arrived; the window may open

  // Fill the explanation text from the event information and the reward texts from the reward
  // list; nothing while those have not arrived.
  virtual void SetHowToLabel() {}
  virtual void SetGiftLabel() {}
};
