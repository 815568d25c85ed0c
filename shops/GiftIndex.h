#pragma once
// One row of the present box: the message, the dates, the reward's icon and amount, and on a
// waiting present the get button. Taking asks the server to release the present and grants it
// only when the server did; the row is locked while its take runs, and a present is granted at
// most once in a run. A present whose reward cannot be granted safely is shown as unsupported and
// stays on the server.

#include <cstdint>
#include <memory>
#include <set>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace Quillmarsh::Json {
class JsonOperation;
}

class GiftIndex : public engine::Component {
 public:
  // The most of one reward a present may carry.
  static constexpr int32_t MaxCoins = 1000000;
  static constexpr int32_t MaxAmount = 10000;

  engine::Ref<ui::Label> textLabel;
  engine::Ref<ui::Label> insertTimeLabel;
  engine::Ref<ui::Label> getTimeLabel;
  engine::Ref<ui::Label> getCountLabel;
  engine::Ref<ui::Sprite> icon;
  engine::Ref<ui::Sprite> background;
  engine::Ref<engine::GameObject> getButton;
  engine::Ref<ui::Label> getButtonLabel;
  int32_t id = 0;
  int32_t presentType = 0;
  int32_t elementId = 0;
  int32_t elementVolume = 0;
  int32_t isPending = 0;
  bool getFlag = false;
  bool taking = false;
  std::shared_ptr<Quillmarsh::Json::JsonOperation> jsonOperation;

  // The presents granted in this run, by id.
  static inline std::set<int32_t> grantedIds;
  static void ResetStatics();
  // Whether the reward grant can take this present: a category it grants, an item of that
  // category, an amount above 0 and within bounds.
  static bool Supported(int32_t category, int32_t itemId, int32_t amount);

  void Start() override;
  const engine::MessageTable& Messages() const override;

  void OnClick();
  void GetGift();
  // Greys the row and removes its button.
  void Hide();

 private:
  void GetGiftSuccess(Quillmarsh::Json::JsonOperation& request);
};
