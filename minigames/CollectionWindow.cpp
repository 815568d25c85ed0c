/*
 * Builds the album's grid once from two hidden templates, then refills it at every opening. Start
 * fills saveCollectionList in type order, and OpenCollectionWindow relies on that order to match
 * each cell with its count. The opening compares current counts with those stored at the last one,
 * then stores the current ones for next time.
 */
#include "minigames/CollectionWindow.h"

#include <charconv>

#include "engine/Prefs.h"
#include "playerdata/SaveData.h"

namespace {

// The last seen counts: split at "_" after trailing "_" are removed; a part that is no number
// counts as 0.
std::vector<int32_t> OldCounts(std::string text) {
  while (!text.empty() && text.back() == '_') text.pop_back();
  // "3_0_5_" gives 3, 0, 5. An empty text still passes through the loop once and gives a single 0.
  std::vector<int32_t> counts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('_', start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int32_t value = 0;
    const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    counts.push_back(error == std::errc{} && last == part.data() + part.size() ? value : 0);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return counts;
}

}  // namespace

void CollectionWindow::Start() {
  // Without both templates no cell is built, and the list stays empty.
  if (!scrollBgBase || !collectionItemBase) return;
  engine::GameObject* bg = scrollBgBase.get();
  const engine::Vector3 bgAt = bg->transform().localPosition();
  for (int32_t i = 0; i < NumType; ++i) {
    engine::GameObject* row = engine::GameObject::Instantiate(*bg, bg->parent());
    row->transform().SetLocalScale({1, 1, 1});
    row->transform().SetLocalPosition({bgAt.x, bgAt.y - 140.0f * static_cast<float>(i), bgAt.z});
  }
  bg->SetActive(false);
  engine::GameObject* cell = collectionItemBase->gameObject();
  const engine::Vector3 at = cell->transform().localPosition();
  const float width = collectionItemBase->sprite ? static_cast<float>(collectionItemBase->sprite->width()) : 0.0f;
  for (int32_t r = 0; r < NumType; ++r) {
    for (int32_t c = 0; c < Num; ++c) {
      // Row 2, column 3 is type 4 * 2 + 3 = 11, which is also the cell's index in
      // saveCollectionList.
      const int32_t t = Num * r + c;
      engine::GameObject* copy = engine::GameObject::Instantiate(*cell, cell->parent());
      copy->SetName("Collection " + std::to_string(t));
      copy->transform().SetLocalScale({1, 1, 1});
      // With a sprite 100 wide the columns stand at x -150, -50, 50 and 150, centred in the 400
      // wide frame.
      copy->transform().SetLocalPosition(
          {width / 2 - 200 + 100.0f * static_cast<float>(c), at.y - 140.0f * static_cast<float>(r), at.z});
      auto* item = copy->GetComponent<CollectionItem>();
      item->SetType(t);
      saveCollectionList.emplace_back(item);
    }
  }
  cell->SetActive(false);
}

void CollectionWindow::OpenCollectionWindow() {
  if (collectionWindow) collectionWindow->Open();
  if (collectionManager) collectionManager->GetItemCheckAll();
  SaveData* save = SaveData::instance.get();
  const std::string current = save != nullptr ? save->data.collectionNum : "";
  // Read before the key is overwritten below. With nothing stored yet, the record's own string
  // stands in for the old counts.
  const std::vector<int32_t> old =
      OldCounts(engine::Prefs::GetString(CollectionManager::OldCollectionListKey, current));
  for (size_t t = 0; t < saveCollectionList.size(); ++t) {
    CollectionItem* item = saveCollectionList[t].get();
    if (item == nullptr) continue;
    const int32_t count = save != nullptr && t < save->collectionNumList.size() ? save->collectionNumList[t] : 0;
    // Old 0 and now 2 is new; old 1 and now 2 is not, nor is a piece beyond the end of the old
    // list.
    item->Init(count, t < old.size() && old[t] <= 0 && count > 0);
  }
  // Runs before the key is written, so the stored string is the one the record holds after this
  // call.
  if (save != nullptr) save->SaveCollectionNumList();
  if (collectionManager && save != nullptr)
    engine::Prefs::SetString(CollectionManager::OldCollectionListKey, save->data.collectionNum);
}

const engine::MessageTable& CollectionWindow::Messages() const {
  static const engine::MessageTable table({{"OpenCollectionWindow", &CollectionWindow::OpenCollectionWindow}},
                                          Component::Messages());
  return table;
}
