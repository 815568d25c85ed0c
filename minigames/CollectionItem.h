#pragma once
// One cell of the collection album: the piece's picture in colour with its count when owned, a
// black silhouette whose tap shows the piece's hint when not, and the new mark of a piece won since
// the album was last opened.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class CollectionItem : public engine::Component {
 public:
  static constexpr const char* ImageName = "c_";

  int32_t type = 0;
  int32_t getNum = 0;
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<ui::Label> numLabel;
  engine::Ref<engine::GameObject> newSprite;
  engine::Ref<MessageWindow> itemMessageWindow;

  // The picture of piece index t: "c_" + row (t / 4 + 1) + "_" + column (t mod 4 + 1).
  static std::string SpriteName(int32_t t);

  void SetType(int32_t t);
  void Init(int32_t count, bool newFlag);
  void OpenItemMessageWindow();

  const engine::MessageTable& Messages() const override;
};
