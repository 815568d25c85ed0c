#pragma once
// The story talk panel of the puzzle scene: the talk component on the scene's talk object, with
// its template bubble (face, line, OK button). Hidden until a binding opens a talk.

#include "engine/GameObject.h"

class StageModeManager;
class TalkEvent;

namespace map {

TalkEvent* BuildTalkEvent(engine::GameObject* panel, StageModeManager& stage);

}  // namespace map
