// The cage's first-visit help and what follows its end.

#include "cage/CageManager.h"
#include "cage/NameInputWindow.h"
#include "cage/VisitManager.h"
#include "playerdata/SaveData.h"

namespace {

// Runs the naming's start step unless its dialog is already up.
void NamingStartStep(NameInputWindow* naming) {
  if (naming == nullptr || (naming->window && naming->window->openFlag())) return;
  naming->StartStep();
}

}  // namespace

void CageManager::InitTutorial() {
  if (VisitManager::VisitMode || DressUpScene || !catHelpManager || catHelpManager->HelpFlag()) return;
  SaveData* save = SaveData::instance.get();
  const bool previousVersion = save != nullptr && save->oldUser.has_value();
  const bool firstHamster =
      save != nullptr && save->oRMAccess &&
      save->oRMAccess->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Cat), 1, 0).has_value();
  if (!previousVersion && (catNum > 0 || !firstHamster || CatManager::StrokeNum >= 1)) {
    // A player who already looks after hamsters needs neither the help nor the
    // first tutorial.
    SetCatTutorialFlag(true);
    catHelpManager->SetHelpFlag(true);
    NamingStartStep(nameInputWindow.get());
    return;
  }
  catHelpManager->OpenHelp();
}

void CageManager::EndPaper() { NamingStartStep(nameInputWindow.get()); }
