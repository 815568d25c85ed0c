#include "minigames/RaceTutorial.h"

#include "minigames/RaceModeManager.h"
#include "shell/MessageWindow.h"

void RaceTutorial::HelpOpen() {
  if (firstWindow) firstWindow->Open();
  // The filter stands over the race from the first window until the last page: only the help
  // takes taps meanwhile. A race without the help never shows it.
  if (firstFilter) firstFilter->SetActive(true);
  if (helpWindow) helpWindow->SetActive(false);
}

void RaceTutorial::HelpStart() {
  if (firstWindow) firstWindow->Close();
  if (helpWindow) helpWindow->SetActive(true);
  if (helpid >= 0 && static_cast<size_t>(helpid) < helpList.size() && helpList[static_cast<size_t>(helpid)])
    helpList[static_cast<size_t>(helpid)]->SetActive(true);
}

void RaceTutorial::NextHelp() {
  if (helpid < 0 || static_cast<size_t>(helpid) + 1 >= helpList.size()) {
    if (helpWindow) helpWindow->SetActive(false);
    if (firstFilter) firstFilter->SetActive(false);
    if (raceModeManager) raceModeManager->TutorialEnd();
    return;
  }
  if (helpList[static_cast<size_t>(helpid)]) helpList[static_cast<size_t>(helpid)]->SetActive(false);
  ++helpid;
  if (helpList[static_cast<size_t>(helpid)]) helpList[static_cast<size_t>(helpid)]->SetActive(true);
}

const engine::MessageTable& RaceTutorial::Messages() const {
  static const engine::MessageTable table({
      {"HelpOpen", &RaceTutorial::HelpOpen},
      {"HelpStart", &RaceTutorial::HelpStart},
      {"NextHelp", &RaceTutorial::NextHelp},
  });
  return table;
}
