/*
 * Chooses one hamster of the cage as the skill hamster and builds the list of those that qualify.
 * Start asks for enough stage stars, lets CheckLoveMax choose and publishes the row in the static
 * UseCat, which Update then reads each frame to dim the button and show the cool-down. The choice
 * is kept in Prefs as a pair, item_id and state03, because one kind can have several hamsters. The
 * list does not depend on the choice: Open builds it from the cage rows the first time and
 * afterwards only opens the window.
 */
#include "cage/CatSkillSelectWindow.h"

#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "cage/TimeText.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"

namespace {

// UseCat is static and outlives the window that set it, so its clearing is registered with the
// engine's static reset.
ENGINE_STATIC_RESET([] { CatSkillSelectWindow::ResetStatics(); });

constexpr int32_t kNormalWorld = 0;

std::optional<Mst_Cat> MasterOf(int32_t kind) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return std::nullopt;
  for (const Mst_Cat& row : save->mst_catList) {
    if (row.id == kind) return row;
  }
  return std::nullopt;
}

// Both counts must reach their need: with need_stroke 50 and need_eat 20, counts of 50 and 20 are
// full, 80 and 19 are not. A kind without a master row is never full.
bool LoveFull(const Tbl_User_Item& row, const std::optional<Mst_Cat>& master) {
  return master && row.state01 >= master->need_stroke && row.state02 >= master->need_eat;
}

}  // namespace

CatSkillSelectWindow::CatSkillSelectWindow() = default;
CatSkillSelectWindow::CatSkillSelectWindow(const CatSkillSelectWindow& other) = default;
CatSkillSelectWindow::~CatSkillSelectWindow() = default;

void CatSkillSelectWindow::ResetStatics() { UseCat.reset(); }

const engine::MessageTable& CatSkillSelectWindow::Messages() const {
  static const engine::MessageTable table({{"Open", &CatSkillSelectWindow::Open}}, engine::Component::Messages());
  return table;
}

// -1 stands for nothing stored, and CheckLoveMax ignores the stored pair if either half is -1.
int32_t CatSkillSelectWindow::SaveSkillCatNo() { return engine::Prefs::GetInt(SaveSkillCatNoKey, -1); }
void CatSkillSelectWindow::SetSaveSkillCatNo(int32_t value) { engine::Prefs::SetInt(SaveSkillCatNoKey, value); }
int32_t CatSkillSelectWindow::SaveSkillCatIdentity() { return engine::Prefs::GetInt(SaveSkillCatIdentityKey, -1); }
void CatSkillSelectWindow::SetSaveSkillCatIdentity(int32_t value) {
  engine::Prefs::SetInt(SaveSkillCatIdentityKey, value);
}

bool CatSkillSelectWindow::Qualifies(const Tbl_User_Item& row) const {
  if (!loveMaxOnly) return true;
  return row.use_flag != static_cast<int32_t>(ORMAccess::UseFlagType::Sell) && LoveFull(row, MasterOf(row.item_id));
}

void CatSkillSelectWindow::Start() {
  // Cleared before the star check, so that an earlier window's choice does not remain when this
  // one finds none.
  UseCat.reset();
  std::optional<Tbl_User_Item> chosen;
  if (use && WorldManager::GetStageStarsCount(kNormalWorld) >= StageResultsNeeded) chosen = CheckLoveMax();
  if (chosen) {
    UseCat = chosen;
    if (catSkillButton) catSkillButton->SetCat(chosen, true);
    return;
  }
  if (catSkillButton) catSkillButton->gameObject()->SetActive(false);
  if (catSkillObject) catSkillObject->SetActive(false);
}

std::optional<Tbl_User_Item> CatSkillSelectWindow::CheckLoveMax() {
  std::vector<Tbl_User_Item> candidates;
  for (const Tbl_User_Item& row : CageManager::GetCageCats(cageNo)) {
    if (Qualifies(row)) candidates.push_back(row);
  }
  const int32_t storedNo = SaveSkillCatNo();
  const int32_t storedIdentity = SaveSkillCatIdentity();
  if (storedNo != -1 && storedIdentity != -1) {
    // The stored pair is searched among the candidates only, so a hamster that no longer qualifies
    // is replaced below. A stored one is returned even while its state07 is still 0.
    for (const Tbl_User_Item& row : candidates) {
      if (row.item_id == storedNo && row.state03 == storedIdentity) return row;
    }
  }
  if (candidates.empty()) return std::nullopt;
  // The first candidate is the fallback and the first with state07 above 0 is preferred: values 0,
  // 0, 1 take the third, values 0, 0, 0 the first. The pointer refers into candidates, which must
  // not change until the copy is returned.
  const Tbl_User_Item* taken = &candidates.front();
  for (const Tbl_User_Item& row : candidates) {
    if (row.state07 > 0) {
      taken = &row;
      break;
    }
  }
  SetSaveSkillCatNo(taken->item_id);
  SetSaveSkillCatIdentity(taken->state03);
  return *taken;
}

void CatSkillSelectWindow::Open() {
  if (!create) {
    // Set before the icons are made, so a second Open adds no duplicates to catIconList.
    create = true;
    CreateIcons();
  }
  if (catSelectWindow) catSelectWindow->Open();
}

void CatSkillSelectWindow::CreateIcons() {
  CatIcon* base = catIconBase.get();
  if (base == nullptr) return;
  engine::GameObject& source = *base->gameObject();
  const engine::Vector3 start = source.transform().localPosition();
  source.SetActive(true);
  const std::vector<Tbl_User_Item> rows = CageManager::GetCageCats(cageNo);
  // Going through the kinds outside and the rows inside orders the list by item_id, with hamsters
  // of one kind in cage order.
  for (int32_t kind = 1; kind <= CatManager::CatMax; ++kind) {
    for (const Tbl_User_Item& row : rows) {
      if (row.item_id != kind || row.use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Sell)) continue;
      const std::optional<Mst_Cat> master = MasterOf(kind);
      const bool full = LoveFull(row, master);
      if (loveMaxOnly && !full) continue;
      const auto n = static_cast<float>(catIconList.size());
      engine::GameObject* copy =
          engine::GameObject::Instantiate(source, source.parent(), "CatIcon" + std::to_string(kind));
      copy->transform().SetLocalScale(source.transform().localScale());
      copy->transform().SetLocalRotation(source.transform().localRotation());
      // The list size is taken before the new icon is added, so skipped rows leave no gap. With
      // start.y at 100 the icons stand at 100, -40 and -180.
      copy->transform().SetLocalPosition({start.x, start.y - n * DistanceY, start.z});
      CatIcon* icon = copy->GetComponent<CatIcon>();
      if (CatManager* picture = icon->catManager.get()) {
        picture->iconFlag = true;
        picture->catNo = kind;
        picture->identityNo = row.state03;
        // state04 is a percentage: 35 gives a Scale of 0.35, and 0 leaves the copied Scale alone.
        if (row.state04 > 0) picture->Scale = static_cast<float>(row.state04) / 100.0f;
      }
      copy->SetName(copy->name() + "_" + std::to_string(row.state03));
      icon->useFlag = row.use_flag == static_cast<int32_t>(ORMAccess::UseFlagType::Waiting) ? -1 : row.use_flag;
      if (icon->nameLabel) icon->nameLabel->SetText(row.name);
      if (icon->babySprite) icon->babySprite->gameObject()->SetActive(row.state04 > 0 && row.state04 < 100);
      if (icon->loveSprite) icon->loveSprite->gameObject()->SetActive(full);
      if (icon->loveMaxLabel) icon->loveMaxLabel->gameObject()->SetActive(full);
      if (icon->loveMeterSprite) {
        icon->loveMeterSprite->SetFillAmount(
            CatManager::CheckLoveFillAmount(row.state01, row.state02, kind, row.state03,
                                            master ? master->need_stroke : 0, master ? master->need_eat : 0));
      }
      icon->mstCat = master;
      icon->item = row;
      icon->catSkillSelectWindow = this;
      copy->SetActive(true);
      catIconList.push_back(icon);
    }
  }
  // The base icon is only the template for the copies and must not show as an entry itself.
  source.SetActive(false);
}

void CatSkillSelectWindow::Update() {
  if (!catSkillButton || !UseCat) return;
  if (catSelectWindow)
    catSelectWindow->SetText(LocalizationCustom::Get("319", LocalizationCustom::LocalizeType::Normal));
  SaveData* save = SaveData::instance.get();
  const float rest = save != nullptr ? save->GetSkillCoolTime(UseCat->item_id, UseCat->state03) : 0;
  coolTime = rest > 0;
  // Half transparent while the skill cools down or is still locked, opaque only when it is ready.
  if (catSkillButton->catSprite) catSkillButton->catSprite->SetAlpha(coolTime || UseCat->state07 <= 0 ? 0.5f : 1.0f);
  if (restTimeLabel) restTimeLabel->SetText(coolTime ? cagetext::HoursMinutesSeconds(rest) : "");
}
