/*
 * Builds the talk panel with the shell helpers: one bubble template wired to a TalkEvent, whose
 * Open and CreateIndex later fill the column from it.
 */
#include "map/TalkEventPrefab.h"

#include "shell/ScenePrefab.h"
#include "map/TalkEvent.h"
#include "puzzle/stages/StageModeManager.h"

namespace map {

TalkEvent* BuildTalkEvent(engine::GameObject* panel, StageModeManager& stage) {
  auto* talk = panel->AddComponent<TalkEvent>();
  talk->stageModeManager = &stage;
  engine::GameObject* bubble = shell::Hidden(shell::Place("TalkEventIndex", panel, {-40, 250, -1}));
  shell::MakeSprite("Frame", bubble, {40, 0, 1}, "talk_frame", 380, 110);
  auto* index = bubble->AddComponent<TalkEventIndex>();
  index->faceSprite = shell::MakeSprite("Face", bubble, {-130, 0, 0}, "chara_user", 90, 90);
  ui::Label* line = shell::MakeLabel("Talk", bubble, {60, 0, 0}, 18);
  line->SetDimensions(260, 100);
  index->talkLabel = line;
  // The tap goes to the panel, where TalkEvent sits, not to the bubble.
  index->okButton =
      shell::MakeTapButton("OkButton", bubble, {200, -40, -1}, "button_ok_small", 70, 44, panel, "Next")->gameObject();
  talk->indexOriginal = index;
  panel->SetActive(false);
  return talk;
}

}  // namespace map
