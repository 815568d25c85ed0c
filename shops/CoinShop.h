#pragma once
// The coin shop: the window in which diamonds are exchanged for coins. Its pack list is built into
// the game (five packs), replaced whole by the remote settings' coin list, and also defines what
// the reward categories CoinPack1 to CoinPack6 grant. The list lives for the run and is not saved.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "playerdata/DiamondShop.h"
#include "shell/MessageWindow.h"

class BuyCheckWindow;
class DiamondShopItem;

class CoinShop : public engine::Component {
 public:
  static constexpr float DistanceY = -90.0f;
  static constexpr float FirstRowY = 140.0f;

  // The packs, built-in until a settings reply replaces them.
  static std::vector<DiamondShop::DiamondInfo>& coinInfoList();
  static std::vector<DiamondShop::DiamondInfo> BuiltInCoinInfoList();
  // The pack of a coin-pack category (CoinPack1 is pack 0), or null when the list has no such pack.
  static const DiamondShop::DiamondInfo* Pack(int32_t category);
  static void ResetStatics();

  // ---- scene settings
  engine::Ref<engine::GameObject> CoinShopItemBase;  // the template row (a DiamondShopItem)
  engine::Ref<MessageWindow> buySuccessWindow;
  engine::Ref<MessageWindow> diamondShopWindow;
  engine::Ref<engine::GameObject> tapJoyObject;
  engine::Vector3 pos;
  engine::Ref<BuyCheckWindow> buyCheckWindow;

  // Builds one row per pack from the template.
  void Start() override;

  // Exchanges diamonds for one pack; with too few diamonds the not-enough dialog opens instead.
  void BuyCoin(const DiamondShop::DiamondInfo& diamondInfo);
};
