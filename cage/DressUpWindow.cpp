/*
 * Drives the dress-up window around one piece of shared state, the preview's catNo, which the
 * picker entries write and the item entries read. OnEnable builds the grid, sets the new marks and
 * then builds the picker; SetTab switches the type and refills the same grid entries. A tap on an
 * item comes back through DressChanged after the record was changed. New marks come from comparing
 * the dress text stored in Prefs with what the save record holds now.
 */
#include "cage/DressUpWindow.h"

#include "cage/CageManager.h"
#include "cage/DressUpHamster.h"
#include "cage/DressUpItem.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/text/SplitText.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "shops/BuyDiamondButton.h"

namespace {

// Points into the live save data, so the result must not be kept across a change of that text. It
// is null without save data, for a text that is not set and for Max.
const std::string* CurrentDressText(DressUp::Type type) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return nullptr;
  const std::optional<std::string>* text = nullptr;
  switch (type) {
    case DressUp::Type::head: text = &data->headDress; break;
    case DressUp::Type::clothes: text = &data->clothesDress; break;
    case DressUp::Type::face: text = &data->faceDress; break;
    default: return nullptr;
  }
  return text->has_value() ? &**text : nullptr;
}

const char* SeenKey(DressUp::Type type) {
  switch (type) {
    case DressUp::Type::head: return DressUpWindow::OldDressUpHeadKey;
    case DressUp::Type::clothes: return DressUpWindow::OldDressUpClothesKey;
    case DressUp::Type::face: return DressUpWindow::OldDressUpFaceKey;
    default: return nullptr;
  }
}

// The stored seen text; before the first store it is the current text, so nothing is new.
std::string StoredSeen(DressUp::Type type) {
  const std::string* current = CurrentDressText(type);
  return engine::Prefs::GetString(SeenKey(type), current != nullptr ? *current : "");
}

// Position is left out because both callers place the copy themselves.
void CopyPlacement(engine::GameObject& copy, const engine::GameObject& source) {
  copy.transform().SetLocalScale(source.transform().localScale());
  copy.transform().SetLocalRotation(source.transform().localRotation());
}

}  // namespace

const engine::MessageTable& DressUpWindow::Messages() const {
  static const engine::MessageTable table({{"SetTab", &DressUpWindow::SetTab},
                                           {"CloseDressUpWindow", &DressUpWindow::CloseDressUpWindow},
                                           {"SetHamsterSprite", &DressUpWindow::SetHamsterSprite},
                                           {"SetDressUpItemPosition", &DressUpWindow::SetDressUpItemPosition}},
                                          engine::Component::Messages());
  return table;
}

// ---- seen texts

std::string DressUpWindow::GetOldDressUpStirng(DressUp::Type type) const {
  const std::string* current = CurrentDressText(type);
  // The SeenKey test keeps Max, which has no key, from reaching Prefs with a null name.
  if (current == nullptr || current->empty() || SeenKey(type) == nullptr) return "";
  return StoredSeen(type);
}

std::string DressUpWindow::oldDressUpHeadString() { return StoredSeen(DressUp::Type::head); }
void DressUpWindow::oldDressUpHeadString(const std::string& value) {
  engine::Prefs::SetString(OldDressUpHeadKey, value);
}
std::string DressUpWindow::oldDressUpClothesString() { return StoredSeen(DressUp::Type::clothes); }
void DressUpWindow::oldDressUpClothesString(const std::string& value) {
  engine::Prefs::SetString(OldDressUpClothesKey, value);
}
std::string DressUpWindow::oldDressUpFaceString() { return StoredSeen(DressUp::Type::face); }
void DressUpWindow::oldDressUpFaceString(const std::string& value) {
  engine::Prefs::SetString(OldDressUpFaceKey, value);
}

void DressUpWindow::SetOldDressUpString(DressUp::Type type) {
  const char* key = SeenKey(type);
  const std::string* current = CurrentDressText(type);
  // A text that is not set is stored as "", which gives SetNewSprite nothing to compare and so no
  // new marks.
  if (key != nullptr) engine::Prefs::SetString(key, current != nullptr ? *current : "");
}

// ---- opening

void DressUpWindow::OnEnable() {
  // The grid has to exist before SetNewSprite, which walks its entries. The lists are built once,
  // while the marks are worked out again on each opening.
  if (!create) CreateShopitemList();
  SetNewSprite();
  if (!createHamster) CreateHamsterList();
}

void DressUpWindow::CreateHamsterList() {
  // Set on entry, so the picker is not built a second time when the window is enabled again.
  createHamster = true;
  DressUpHamster* base = dressUpHamsterBase.get();
  SaveData* save = SaveData::instance.get();
  if (base == nullptr || save == nullptr) return;
  engine::GameObject& source = *base->gameObject();
  const std::vector<int32_t>& kinds = HamsterAnimation::DressHamsterNoList;
  for (size_t p = 0; p < kinds.size(); ++p) {
    bool owned = false;
    for (const Tbl_User_Item& row : save->tbl_user_catList) owned = owned || row.item_id == kinds[p];
    if (!owned) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
    CopyPlacement(*copy, source);
    const engine::Vector3 at = source.transform().localPosition();
    // The offset uses the place in DressHamsterNoList, not the number of copies made. With the
    // first and third kinds owned, the copies stand at 0 and 154 from the template, and the slot
    // at 77 stays empty.
    copy->transform().SetLocalPosition({at.x + static_cast<float>(p) * hamsterDistanceX, at.y, at.z});
    copy->SetActive(true);
    auto* entry = copy->GetComponent<DressUpHamster>();
    entry->dressUpWindow = this;
    dressUpHamsterList.emplace_back(entry);
    entry->Init(kinds[p]);
  }
  source.SetActive(false);
  // The first owned kind becomes the one being dressed. Its catNo must be set before
  // SetHamsterSprite reads it.
  if (!dressUpHamsterList.empty() && hamsterAnimation) {
    hamsterAnimation->catNo = dressUpHamsterList.front()->catNo;
    SetHamsterSprite();
    hamsterAnimation->SetDress();
  }
}

// Fills the grid column by column, two entries to a column, starting at the template's place.
// Index 5 lands in column 5 / 2 = 2 on the lower row: 130 to the right and 65 down.
engine::Vector3 DressUpWindow::GridPosition(size_t index) const {
  const engine::Vector3 at = dressUpItemBase->transform().localPosition();
  const float x = at.x + static_cast<float>(index / 2) * itemDistanceX;
  const float y = index % 2 == 0 ? at.y : at.y + itemDistanceY;
  return {x, y, at.z};
}

// Also called after every dress change, so it must be repeatable: entries are reused, and new ones
// are made only when the list is too short.
void DressUpWindow::CreateShopitemList() {
  DressUpItem* base = dressUpItemBase.get();
  if (base == nullptr) return;
  engine::GameObject& source = *base->gameObject();
  source.SetActive(true);
  // Max stands for no particular type: the item numbers, tab filters and entry categories then
  // stay as they were. For a real type, items are numbered from 1, which leaves 0 free to mean
  // nothing worn.
  if (baseCategory != DressUp::Type::Max) {
    itemNoList.clear();
    for (int32_t n = 1; n <= DressUp::GetTypeMaxNum(baseCategory); ++n) itemNoList.push_back(n);
    for (size_t t = 0; t < tabFilterList.size(); ++t) {
      if (tabFilterList[t])
        tabFilterList[t]->SetAlpha(static_cast<int32_t>(t) == static_cast<int32_t>(baseCategory) ? 0.4f : 0.0f);
    }
  }
  for (size_t i = 0; i < itemNoList.size(); ++i) {
    if (i >= dressUpItemList.size()) {
      engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
      CopyPlacement(*copy, source);
      copy->transform().SetLocalPosition(GridPosition(i));
      copy->SetActive(true);
      auto* made = copy->GetComponent<DressUpItem>();
      made->dressUpWindow = this;
      dressUpItemList.emplace_back(made);
    }
    DressUpItem* entry = dressUpItemList[i].get();
    entry->category = baseCategory == DressUp::Type::Max ? entry->category : baseCategory;
    entry->itemNo = itemNoList[i];
    entry->gameObject()->SetActive(true);
  }
  // Left over from a longer tab. After 12 items, a tab of 8 hides entries 8 to 11 and keeps them
  // for later use.
  for (size_t i = itemNoList.size(); i < dressUpItemList.size(); ++i) {
    if (dressUpItemList[i]) dressUpItemList[i]->gameObject()->SetActive(false);
  }
  source.SetActive(false);
  // Reached only when a template was there; without one the flag stays false and the next OnEnable
  // tries again.
  create = true;
}

void DressUpWindow::SetDressUpItemPosition() {
  if (!dressUpItemBase) return;
  for (size_t i = 0; i < dressUpItemList.size(); ++i) {
    if (dressUpItemList[i]) dressUpItemList[i]->transform().SetLocalPosition(GridPosition(i));
  }
}

void DressUpWindow::SetNewSprite() {
  // The pieces in seen are views into seenText, so this string has to stay alive and unchanged
  // until the loop ends.
  const std::string seenText = GetOldDressUpStirng(baseCategory);
  const std::vector<std::string_view> seen = engine::text::SplitText(seenText, '_');
  SaveData* save = SaveData::instance.get();
  for (size_t i = 0; i < dressUpItemList.size(); ++i) {
    DressUpItem* entry = dressUpItemList[i].get();
    if (entry == nullptr || !entry->newSprite) continue;
    bool fresh = false;
    if (save != nullptr && i < seen.size() && !seen[i].empty()) {
      const std::optional<int32_t> before = playerdata::ParseInt32(seen[i]);
      // New means a count of 0 when last seen and a nonzero one now. With "0_2_0" stored and
      // counts 1, 3 and 0 now, only the first entry gets the mark, as the second was owned before.
      // Pieces are matched by grid index, so piece 0 belongs to item 1; a missing, empty or
      // unreadable piece gives no mark.
      fresh = before && *before == 0 && save->GetDress(static_cast<int32_t>(entry->category), entry->itemNo) != 0;
    }
    entry->newSprite->gameObject()->SetActive(fresh);
  }
}

// ---- tabs, closing, the preview

void DressUpWindow::SetTab(const std::string& value) {
  const std::optional<int32_t> tab = playerdata::ParseInt32(value);
  // Text that is not a number or lies out of range leaves the open tab as it is. Max itself is
  // accepted: it keeps the grid's items but clears their new marks, since it has no seen text.
  if (!tab || *tab < 0 || *tab > static_cast<int32_t>(DressUp::Type::Max)) return;
  baseCategory = static_cast<DressUp::Type>(*tab);
  CreateShopitemList();
  SetNewSprite();
}

// Only the open tab's type is stored as seen; leaving a tab through SetTab stores nothing.
void DressUpWindow::CloseDressUpWindow() { SetOldDressUpString(baseCategory); }

void DressUpWindow::SetBodySprites(int32_t kind, ui::Sprite* body, ui::Sprite* head, ui::Sprite* footFront) {
  // Kind 1 uses the plain names and the others a prefix: "body_10" against "chara_3_body_10" for
  // kind 3. Static, so that item entries can use it for their own small hamster; null sprites are
  // skipped.
  const std::string prefix = kind == 1 ? "" : "chara_" + std::to_string(kind) + "_";
  if (body != nullptr) body->SetSpriteName(prefix + "body_10");
  if (head != nullptr) head->SetSpriteName(prefix + "head_15");
  if (footFront != nullptr) footFront->SetSpriteName(prefix + "foot_front_11");
}

void DressUpWindow::SetHamsterSprite() {
  if (!hamsterAnimation) return;
  SetBodySprites(hamsterAnimation->catNo, bodySprite.get(), headSprite.get(), footFrontSprite.get());
}

void DressUpWindow::OpenDressCapacityPurchase() {
  if (dressCapacityPlusButton) dressCapacityPlusButton->OpenBuyWindow();
}

// Expects the save record to hold the change already. The refill leaves the new marks alone, so
// those of other items stay until SetNewSprite runs.
void DressUpWindow::DressChanged(int32_t kind, int32_t itemNo) {
  CreateShopitemList();
  if (hamsterAnimation) hamsterAnimation->SetDress();
  if (CageManager* cage = cageManager.get()) {
    for (auto& model : cage->hamsterAnimationList) {
      // Only the first cage model of this kind is redressed; the loop stops there.
      if (!model || model->catNo != kind) continue;
      model->SetDress();
      break;
    }
    cage->EndDressTutorial(itemNo);
  }
}

// ---- every frame

void DressUpWindow::Update() {
  UpdateCapacity();
  UpdateArrows();
}

void DressUpWindow::UpdateCapacity() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  const int32_t capacity = save->data.dressCapacity;
  if (dressCapacityPlusButton) {
    engine::GameObject* button = dressCapacityPlusButton->gameObject();
    // The purchase button is shown only below DressCapacityMax: at 2 it is there, at 3 it goes.
    if (button->activeSelf() != (capacity < DressCapacityMax)) button->SetActive(capacity < DressCapacityMax);
  }
  if (dressCapacityLabel && hamsterAnimation) {
    dressCapacityLabel->SetText(std::to_string(save->GetDressUseNum(hamsterAnimation->catNo)) + "/" +
                                std::to_string(capacity));
  }
  BuyDiamondButton::UpdatePrice(BuyDiamondButton::ItemType::DressCapacity, DiamondShop::DressCapacityPrice.Get(),
                                DiamondShop::DressCapacityPriceTypeDiamond.Get());
}

void DressUpWindow::UpdateArrows() {
  ui::ScrollView* view = draggablePanelArrow.get();
  if (view == nullptr) return;
  const float x = view->transform().localPosition().x;
  // The view's x runs between the two limits, and each arrow goes out within 10 of one end. At 0
  // only arrowLeft shows, at -195 only arrowRight, and from -185 to -10 both do.
  if (arrowLeft) arrowLeft->SetActive(x >= LeftLimit + ArrowOffset);
  if (arrowRight) arrowRight->SetActive(x <= RightLimit - ArrowOffset);
  // A tutorial flag above 0 locks scrolling. It is read every frame, so scrolling returns once the
  // flag drops.
  const bool scrolls = CageManager::DressUpTutorialFlag() <= 0;
  if (view->enabled() != scrolls) view->SetEnabled(scrolls);
}
