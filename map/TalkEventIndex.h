#pragma once
// One speech bubble of a story talk: the speaker's face, the line and the OK button.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class TalkEventIndex : public engine::Component {
 public:
  engine::Ref<ui::Sprite> faceSprite;
  engine::Ref<ui::Label> talkLabel;
  engine::Ref<engine::GameObject> okButton;
};
