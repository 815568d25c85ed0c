/*
 * Draws an album cell from the piece index given to SetType and the count given to Init, and reads
 * both back when a tap arrives by name to decide whether a hint opens and which text it carries.
 */
#include "minigames/CollectionItem.h"

#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"

// Index 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, so the name is "c_2_3".
std::string CollectionItem::SpriteName(int32_t t) {
  return ImageName + std::to_string(t / 4 + 1) + "_" + std::to_string(t % 4 + 1);
}

void CollectionItem::SetType(int32_t t) {
  type = t;
  if (sprite) sprite->SetSpriteName(SpriteName(t));
}

void CollectionItem::Init(int32_t count, bool newFlag) {
  getNum = count;
  if (numLabel) numLabel->SetText(std::to_string(count));
  if (newSprite) newSprite->SetActive(newFlag);
  if (sprite) sprite->SetColor(count > 0 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

void CollectionItem::OpenItemMessageWindow() {
  if (getNum > 0 || !itemMessageWindow) return;
  itemMessageWindow->Open();
  // The window is open by now, so without a save or a row for this type it keeps the title it had.
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr || type < 0 || type >= static_cast<int32_t>(save->mst_collectionList.size())) return;
  if (itemMessageWindow->titleLabel)
    itemMessageWindow->titleLabel->SetText(LocalizationCustom::Get(
        save->mst_collectionList[static_cast<size_t>(type)].description, LocalizationCustom::LocalizeType::Normal));
}

const engine::MessageTable& CollectionItem::Messages() const {
  static const engine::MessageTable table({{"OpenItemMessageWindow", &CollectionItem::OpenItemMessageWindow}},
                                          Component::Messages());
  return table;
}
