#pragma once
// The collection album's window: 44 cells in 11 rows of 4 built from two templates when the window
// starts, refreshed at every opening from the save record's counts and the counts as they stood at
// the last opening (stored under "OldCollectionListKey"), which mark the pieces won since as new.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "minigames/CollectionItem.h"
#include "minigames/CollectionManager.h"
#include "shell/MessageWindow.h"

class CollectionWindow : public engine::Component {
 public:
  static constexpr int32_t NumType = 11;
  static constexpr int32_t Num = 4;
  static constexpr int32_t FrameWidth = 400;

  engine::Ref<MessageWindow> collectionWindow;
  engine::Ref<engine::GameObject> scrollBgBase;
  engine::Ref<CollectionItem> collectionItemBase;
  engine::Ref<CollectionManager> collectionManager;
  std::vector<engine::Ref<CollectionItem>> saveCollectionList;

  void Start() override;
  const engine::MessageTable& Messages() const override;

  void OpenCollectionWindow();
};
