/*
 * Builds the same talk panel layout as map::BuildTalkEvent, but with the helpers of the map scene
 * parts.
 */
#include "map/TalkEventScene.h"

#include "map/MapSceneParts.h"
#include "map/TalkEvent.h"
#include "puzzle/stages/StageModeManager.h"

namespace mapscene {

TalkEvent* BuildTalkEvent(engine::GameObject* panel, StageModeManager& stage) {
  auto* talk = panel->AddComponent<TalkEvent>();
  talk->stageModeManager = &stage;
  // The template stays hidden, since TalkEvent shows only copies of it; its place is the base from
  // which each line's offset counts.
  engine::GameObject* bubble = Hidden(Place("TalkEventIndex", panel, {-40, 250, -1}));
  MakeSprite("Frame", bubble, {40, 0, 1}, "talk_frame", 380, 110);
  auto* index = bubble->AddComponent<TalkEventIndex>();
  index->faceSprite = MakeSprite("Face", bubble, {-130, 0, 0}, "chara_user", 90, 90);
  ui::Label* line = MakeLabel("Talk", bubble, {60, 0, 0}, 18);
  line->SetDimensions(260, 100);
  index->talkLabel = line;
  // Copies of this button keep TalkEvent on the panel as the receiver of "Next".
  index->okButton =
      MakeButton("OkButton", bubble, {200, -40, -1}, "button_ok_small", 70, 44, panel, "Next")->gameObject();
  talk->indexOriginal = index;
  panel->SetActive(false);
  return talk;
}

}  // namespace mapscene
