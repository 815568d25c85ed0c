// The skill-list side of a hamster list icon.

#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "cage/TimeText.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"

namespace {

// Takes a zero-based index and gives an empty text when it is out of range. Callers pass the id
// less one: id 1 reads the first row, while id 0 becomes -1 and shows nothing.
std::string SkillText(const std::optional<std::vector<Mst_Skill>>& skills, int32_t index, bool japanese) {
  if (!skills || index < 0 || index >= static_cast<int32_t>(skills->size())) return "";
  const Mst_Skill& skill = (*skills)[static_cast<size_t>(index)];
  return japanese ? skill.description : skill.description_en;
}

}  // namespace

void CatIcon::UpdateSkill() {
  // An icon without an item counts as locked. The lock and the balloon are set before the save
  // data is checked, so they are right even when the texts below are blanked.
  const bool locked = !item || item->state07 <= 0;
  if (skillLockSprite) skillLockSprite->gameObject()->SetActive(locked);
  if (skillLockObject) skillLockObject->SetActive(locked);
  if (catSkillUnlockWindow && baloon) baloon->SetActive(!CatSkillUnlockWindow::SaveSkillCatTap());
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->skillList || !mstCat || !catManager) {
    if (skillNormalLabel) skillNormalLabel->SetText("");
    if (skillScoreLabel) skillScoreLabel->SetText("");
    if (skillRestTimeLabel) skillRestTimeLabel->SetText("");
    if (skillRestTimeObject) skillRestTimeObject->SetActive(false);
    return;
  }
  const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  if (skillNormalLabel) skillNormalLabel->SetText(SkillText(save->skillList, mstCat->skill_id - 1, japanese));
  if (skillScoreLabel) skillScoreLabel->SetText(SkillText(save->skillList, mstCat->skill_score_id - 1, japanese));
  const float rest = save->GetSkillCoolTime(catManager->catNo, catManager->identityNo);
  if (skillRestTimeLabel) skillRestTimeLabel->SetText(rest > 0 ? cagetext::HoursMinutesSeconds(rest) : "");
  if (skillRestTimeObject) skillRestTimeObject->SetActive(rest > 0);
}

void CatIcon::SelectCatSkill() {
  CatSkillSelectWindow* window = catSkillSelectWindow.get();
  if (window == nullptr || !item) return;
  // The lock is read from the sprite as UpdateSkill last left it, not from the item, so
  // UpdateSkill has to run after an unlock before a tap can select.
  const bool locked = skillLockSprite && skillLockSprite->gameObject()->activeSelf();
  if (locked) {
    if (catSkillUnlockWindow) catSkillUnlockWindow->OpenUnlockWindow(this);
    return;
  }
  if (window->catSkillButton) {
    window->catSkillButton->SetCat(item, true);
    window->catSkillButton->gameObject()->SetActive(true);
  }
  if (window->catSelectWindow) window->catSelectWindow->Close();
  // Kind and copy are stored together, since one kind can be owned several times. UseCat keeps the
  // whole row beside them.
  CatSkillSelectWindow::SetSaveSkillCatNo(item->item_id);
  CatSkillSelectWindow::SetSaveSkillCatIdentity(item->state03);
  CatSkillSelectWindow::UseCat = item;
}
