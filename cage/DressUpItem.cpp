/*
 * Keeps one grid entry in step with the save record and handles its tap. Update polls the window's
 * current kind every frame, derives haveFlag and useFlag through UpdateFlags and shows or hides
 * the entry's widgets to match. Click works out the same flags, changes the record, saves it and
 * ends in DressUpWindow::DressChanged, which redresses the preview and the cage model.
 */
#include "cage/DressUpItem.h"

#include <cstdlib>
#include <string>

#include "cage/CageManager.h"
#include "cage/DressUpWindow.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"

namespace {

constexpr int32_t kMainDressKind = 1;

template <class T>
void Show(const engine::Ref<T>& widget, bool shown) {
  // Update calls this every frame, so SetActive is reached only on a real change.
  if (widget && widget->gameObject()->activeSelf() != shown) widget->gameObject()->SetActive(shown);
}

}  // namespace

const engine::MessageTable& DressUpItem::Messages() const {
  static const engine::MessageTable table({{"Click", &DressUpItem::Click}}, engine::Component::Messages());
  return table;
}

// GetDress yields a signed count: zero is not owned, and a negative one is owned and worn by kind
// 1. So -2 shows "x2" with both flags set for that kind. Other kinds keep a list of item numbers
// indexed by type; a list too short for the type counts as not worn.
void DressUpItem::UpdateFlags(int32_t kind) {
  SaveData* save = SaveData::instance.get();
  const int32_t count = save != nullptr ? save->GetDress(static_cast<int32_t>(category), itemNo) : 0;
  haveFlag = count != 0;
  if (kind == kMainDressKind) {
    useFlag = count < 0;
  } else {
    const std::vector<int32_t> worn = save != nullptr ? save->GetDressHamsterDress(kind) : std::vector<int32_t>{};
    const auto type = static_cast<size_t>(category);
    useFlag = type < worn.size() && worn[type] == itemNo;
  }
  if (itemNumLabel) itemNumLabel->SetText(haveFlag ? "x" + std::to_string(std::abs(count)) : "");
}

void DressUpItem::Update() {
  DressUpWindow* window = dressUpWindow.get();
  if (window == nullptr || !window->hamsterAnimation || SaveData::instance == nullptr) return;
  const int32_t kind = window->hamsterAnimation->catNo;
  UpdateFlags(kind);
  Show(itemSprite, !haveFlag);
  Show(checkSprite, useFlag);
  if (HamsterAnimation* preview = hamsterAnimation.get()) {
    Show(hamsterAnimation, haveFlag);
    preview->catNo = kind;
    for (int32_t t = 0; t < static_cast<int32_t>(DressUp::Type::Max); ++t) {
      const auto type = static_cast<DressUp::Type>(t);
      // Passing 0 for the other types leaves the small hamster with this item alone.
      preview->ChangeDressItemNo(type, type == category ? itemNo : 0);
    }
  }
  DressUpWindow::SetBodySprites(kind, bodySprite.get(), headSprite.get(), footFrontSprite.get());
}

void DressUpItem::Click() {
  DressUpWindow* window = dressUpWindow.get();
  SaveData* save = SaveData::instance.get();
  if (window == nullptr || !window->hamsterAnimation || save == nullptr) return;
  const int32_t kind = window->hamsterAnimation->catNo;
  const auto type = static_cast<int32_t>(category);
  // Worked out again for the kind dressed now, so the tap does not rely on flags from the last
  // Update.
  UpdateFlags(kind);
  if (!haveFlag) return;
  if (useFlag) {
    if (kind == kMainDressKind) {
      save->SetDress(type, itemNo, static_cast<int32_t>(SaveData::UseFlag::Have));
    } else {
      save->SetDressHamsterDress(kind, type, 0);
    }
  } else {
    // At full capacity an item is still accepted if CheckDressUse holds for this kind and type;
    // otherwise the tap ends in the purchase with nothing changed or saved.
    if (save->GetDressUseNum(kind) >= save->data.dressCapacity && !save->CheckDressUse(kind, type)) {
      window->OpenDressCapacityPurchase();
      return;
    }
    if (kind == kMainDressKind) {
      save->SetDress(type, itemNo, static_cast<int32_t>(SaveData::UseFlag::Use));
    } else {
      save->SetDressHamsterDress(kind, type, itemNo);
    }
    if (newSprite && newSprite->gameObject()->activeSelf()) {
      newSprite->gameObject()->SetActive(false);
      window->SetOldDressUpString(category);
    }
  }
  // What is worn lives in the save record's dress texts: written now, so a closed app keeps it.
  save->Save();
  window->DressChanged(kind, itemNo);
}
