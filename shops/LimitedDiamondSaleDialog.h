#pragma once
// The limited diamond offer inside the not-enough-diamonds dialog: the store product "d_sale" for
// 30 minutes from the first diamond shortage after the offer was re-armed (each opening of the
// login-bonus board re-arms it). The end time and the started flag are stored settings, so a
// restart inside the 30 minutes resumes the same countdown; times are UTC and the device's clock
// is trusted. Bought or run out, the panel stays hidden until the next re-arm.

#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class DiamondShop;
class DiamondShopItem;

class LimitedDiamondSaleDialog : public engine::Component {
 public:
  static constexpr const char* DiamondSaleTimeKey = "DiamondSaleTimeKey";
  static constexpr const char* IsAlreadyShowSaleKey = "IsAlreadyShowSaleKey";
  static constexpr int32_t saleLimitTime = 30;
  static constexpr const char* format = "yyyy/MM/dd HH:mm:ss";
  static constexpr const char* SaleProductId = "d_sale";
  static inline int32_t leftTime = 0;
  static inline bool JustBoughtSaleDiamond = false;
  static inline engine::DateTime endTime;
  static void ResetStatics();

  // The offer has started since the last re-arm (stored int of IsAlreadyShowSaleKey ≠ 0).
  static bool AlreadyShowDiamondSaleToday();
  static void SetAlreadyShowDiamondSaleToday(bool value);
  // The stored end time; 2000-12-12 00:00:00 when nothing (or nothing readable) is stored.
  static engine::DateTime SaleEndDateTime();
  // Stores the end time and saves the stored settings at once.
  static void SetSaleEndDateTime(const engine::DateTime& value);

  LimitedDiamondSaleDialog();
  LimitedDiamondSaleDialog(const LimitedDiamondSaleDialog& other);
  ~LimitedDiamondSaleDialog() override;

  engine::Ref<DiamondShopItem> diamondShopItemBase;
  engine::Ref<engine::GameObject> saleObj;
  engine::Ref<ui::Label> leftTimeLabel;
  engine::Ref<DiamondShop> diamondShop;
  bool reflectData = false;
  bool canOpenSaleDialog = false;

  void Update() override;

  // The not-enough dialog's check each time it is prepared for diamonds.
  void CheckSale();
  // Writes the "d_sale" product into the store row.
  void ReflectSaleData();
  // Whole seconds as "mm:ss"; "00:00" at zero or below.
  static std::string LeftTimeText(int32_t seconds);

 private:
  void ShowPanel(bool shown);
};
