// The remote settings request: "/user/loadProductInfo" with the device id. A successful reply
// resets the feature flags, replaces the coin packs when it carries any, and applies each
// numbered "others" entry to the stored settings or to the static flags.
//
// A reply that does not map onto ProductInfo, or whose entry 151 carries a first-sale stage that
// is not a number, is refused whole: flags, stored settings and coin packs stay as they were, and
// one warning is logged. A price, amount or time that would be negative (or a breeding multiplier
// that is not a finite number of at least 0, or a stamina interval below one second) keeps the
// previous value, with a warning.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/ContactManager.h"
#include "shell/Setting.h"
#include "shell/TitleManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/CoinShop.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

using ProductData = DiamondShop::ProductInfo::ProductData;
using HeartType = DiamondShop::HeartType;
using ItemType = BuyDiamondButton::ItemType;

// Only logs: both callers must return right after it, before anything has been changed.
void Refuse(const std::string& why) { Debug::LogWarning("loadProductInfo: the reply is refused: " + why); }

// Stores a price, amount or time unless it is negative.
void StoreNonNegative(const playerdata::IntSetting& setting, int32_t value, int32_t entryId) {
  // Zero is accepted. After a refusal the setting still holds its earlier value, which is why
  // callers read the price back with Get() instead of reusing the entry's number.
  if (value < 0) {
    Debug::LogWarning("loadProductInfo: entry " + std::to_string(entryId) + " sends " + std::to_string(value) +
                      " for \"" + setting.key + "\"; the value stays " + std::to_string(setting.Get()));
    return;
  }
  setting.Set(value);
}

// n(text): runs use(n) when the text is a whole number.
template <class Use>
void WhenNumber(const std::string& text, Use&& use) {
  // The result of TryPerceInt has to be tested, because n is 0 after a failure too. An empty or
  // non-numeric text therefore leaves the stored setting alone, while "0" counts as a real value
  // and runs use(0).
  int32_t n = 0;
  if (DiamondShop::TryPerceInt(text, n)) use(n);
}

// Accepts the text only when the number fills it apart from surrounding blanks: " +1.5 " gives
// 1.5, "1.5x" fails. std::from_chars skips neither blanks nor a leading plus, so both are stepped
// over here. It does read "inf" and "nan", so the caller must still test for a finite value.
bool TryParseFloat(const std::string& text, float& value) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  const char* first = text.data() + begin + (text[begin] == '+' ? 1 : 0);
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(first, end, value, std::chars_format::general);
  return error == std::errc() && stop == end;
}

// The range matches VidoraType from None (0) to AnyTime (3); Max (4) is a bound and not a mode, so
// it is turned away.
bool IsMode(int32_t volume) { return volume >= 0 && volume <= 3; }

// Entries 118, 147 and 148: the offer mode, the daily number and the videos per reward gauge.
void ApplyVideoOffer(HeartType kind, const ProductData& entry) {
  // The three parts are judged separately, so one bad field does not hold back the others. A mode
  // outside 0 to 3 or a daily number below 1 is passed over without a warning; only the gauge
  // number logs one.
  if (IsMode(entry.volume)) DiamondShop::SetVidoraType(kind, static_cast<DiamondShop::VidoraType>(entry.volume));
  if (entry.priceJp >= 1) DiamondShop::SetVidoraDailyDispNum(kind, entry.priceJp);
  WhenNumber(entry.descriptionJp, [&](int32_t perGauge) {
    if (perGauge >= 1) {
      DiamondShop::SetVidoraHeartMaxNum(kind, perGauge);
    } else {
      Debug::LogWarning("loadProductInfo: entry " + std::to_string(entry.id) + " sends " + std::to_string(perGauge) +
                        " videos per reward gauge; the value stays " +
                        std::to_string(DiamondShop::GetVidoraHeartMaxNum(kind)));
    }
  });
}

// Entries 143 to 146: price, currency and sale mark of one catalogue item.
void ApplyItemPrice(const ProductData& entry, const playerdata::IntSetting& price,
                    const playerdata::InvertedFlag& typeDiamond, const playerdata::OnFlag& sale,
                    std::initializer_list<ItemType> items) {
  // In these entries volume is the price and priceJp is the currency switch, 0 meaning diamonds.
  // The price is stored first and read back below, so with 10 stored and a volume of -5 the
  // catalogue gets 10 again, while the currency and sale mark still follow the entry.
  StoreNonNegative(price, entry.volume, entry.id);
  typeDiamond.Set(entry.priceJp == 0);
  sale.Set(entry.deleteFlg == 2);
  for (ItemType item : items) BuyDiamondButton::UpdatePrice(item, price.Get(), typeDiamond.Get());
}

// All or nothing: an empty list keeps the present packs, and a single negative price or amount
// rejects the whole list, so old and new packs are never mixed.
void ApplyCoinPacks(const std::vector<ProductData>& coinList) {
  if (coinList.empty()) return;
  const bool negative = std::any_of(coinList.begin(), coinList.end(),
                                    [](const ProductData& pack) { return pack.priceJp < 0 || pack.volume < 0; });
  if (negative) {
    Debug::LogWarning("loadProductInfo: a coin pack has a negative price or amount; the coin packs stay as they were");
    return;
  }
  // Built aside and moved into the coin shop at the end, after each pack has been converted.
  std::vector<DiamondShop::DiamondInfo> packs;
  for (std::size_t i = 0; i < coinList.size(); ++i) {
    const ProductData& pack = coinList[i];
    DiamondShop::DiamondInfo info;
    info.productId = pack.productId;
    info.valueJP = pack.priceJp;
    info.valueEN = pack.price;
    info.num = pack.volume;
    info.descriptionJP = pack.descriptionJp;
    info.descriptionEN = pack.description;
    info.itemSpriteName = pack.spriteName;
    // No pack is skipped, so the index equals the position both in the reply and in the finished
    // list.
    info.index = static_cast<int32_t>(i);
    info.saleFlag = pack.deleteFlg == 2;
    // One pack on sale is enough to raise the shop-wide flag. Nothing here lowers it, so
    // ApplyProductInfo clears it before calling.
    if (info.saleFlag) DiamondShop::CoinSaleFlag = true;
    packs.push_back(std::move(info));
  }
  CoinShop::coinInfoList() = std::move(packs);
}

// The record's field names do not tell what an entry means: volume, priceJp, price and the
// descriptions are reused differently under each id. Check the case before relying on a name.
// Entries run in reply order, so when an id that sets values appears twice, the later one wins.
void ApplyOther(const ProductData& e) {
  using DS = DiamondShop;
  switch (e.id) {
    case 107:
      // Price and amount are tested together before the first assignment, so the pack's captions
      // cannot change without its numbers.
      if (e.priceJp < 0 || e.volume < 0) {
        Debug::LogWarning(
            "loadProductInfo: entry 107 sends a negative item-pack price or amount; the item pack stays as it was");
        break;
      }
      DS::ItemPackPriceJp = e.priceJp;
      DS::ItemPackPriceEn = e.price;
      DS::ItemPackDesJp = e.descriptionJp;
      DS::ItemPackDesEn = e.description;
      DS::ItemPackNum = e.volume;
      break;
    case 108:
      // Counterpart of entry 113: this stage is for players who fail AdUserCheck, that one for
      // players who pass it. When both are sent, a passing player ends with the stage of 113
      // whichever comes first.
      if (!DS::AdUserCheck()) DS::AdDispStage.Set(e.volume);
      break;
    case 109: DS::EventButtonActive = true; break;
    case 110:
      // Zero means on here, and the two buttons read different fields: volume 0 with priceJp 1
      // shows the weekly button and hides the battle one.
      DS::WeeklyEventButtonActive = e.volume == 0;
      DS::BattleEventButtonActive = e.priceJp == 0;
      break;
    case 111:
      // The entry's presence shows the button; volume decides only whether the stages are free.
      // Leaving the entry out hides the button again, since InitFlag has cleared it.
      DS::DifficultStageButtonActive = true;
      DS::DifficultStageFree = e.volume != 0;
      break;
    case 112:
      // volume is the lowest app version allowed to show the button: with AppVersion 304, a volume
      // of 304 shows it and 305 leaves it off.
      if (e.volume <= DS::AppVersion) DS::VisitButtonActive = true;
      break;
    case 113:
      // The number must be stored before AdUserCheck is asked, so that the check sees the value
      // from this reply and not the -1 left by InitFlag.
      DS::AdUserNo.Set(e.priceJp);
      if (DS::AdUserCheck()) DS::AdDispStage.Set(e.volume);
      break;
    case 117:
      if (e.volume != 0) DS::ResultSocialFlag = true;
      DS::ResultSocialURL = e.descriptionJp;
      DS::ResultSocialURLiOS = e.description;
      break;
    case 118: ApplyVideoOffer(HeartType::Life, e); break;
    case 119:
      if (e.volume <= DS::AppVersion) DS::FacebookFlag = true;
      break;
    case 122:
      Setting::IsOnline = true;
      ContactManager::ContactFlag = true;
      ContactManager::MAIL_ADRESS = e.descriptionJp;
      break;
    case 123:
      // Stamina time belongs to the player's save data and not to the stored settings, so the
      // entry is skipped when no save is live. The instance is tested before LiveData is called.
      if (SaveData::Data* data = SaveData::instance ? SaveData::LiveData() : nullptr) {
        if (e.priceJp < 1) {
          Debug::LogWarning("loadProductInfo: entry 123 sends " + std::to_string(e.priceJp) +
                            " seconds per stamina point; the value stays " + std::to_string(data->staminaTime));
        } else {
          data->staminaTime = e.priceJp;
        }
      }
      break;
    case 124:
      // The roles are the reverse of entries 143 to 146: priceJp is the price and volume the
      // currency. A volume of 0 means diamonds; -1 switches the recovery offer off and, not being
      // 0, also stores the currency as not diamonds.
      StoreNonNegative(DS::RecoveryStaminaPrice, e.priceJp, e.id);
      DS::RecoveryStaminaPriceTypeDiamond.Set(e.volume == 0);
      DS::RecoveryStaminaSale.Set(e.deleteFlg == 2);
      DS::RecoveryStaminaFlag = e.volume != -1;
      BuyDiamondButton::UpdatePrice(ItemType::TrainingStamina, DS::RecoveryStaminaPrice.Get(),
                                    DS::RecoveryStaminaPriceTypeDiamond.Get());
      break;
    case 125: DS::StrokeCoinFlag = e.volume != 0; break;
    case 130: DS::GachaButtonFlag = true; break;
    case 131: DS::InviteButtonFlag = true; break;
    case 132: {
      // Lower-cased in a copy, so "JP" and "jp" both match and Global::country keeps its spelling.
      // The unsigned char parameter matters because std::tolower is undefined for negative values
      // other than EOF.
      std::string country = Global::country;
      std::transform(country.begin(), country.end(), country.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // Each region has its own field, and 0 means banners on. With volume 0, priceJp 1 and price
      // "1", banners are on in jp and off in tw and elsewhere. Outside jp and tw, a price that is
      // not a number keeps the stored switch.
      if (country == "jp") {
        DS::BannerDisp.Set(e.volume == 0);
      } else if (country == "tw") {
        DS::BannerDisp.Set(e.priceJp == 0);
      } else {
        WhenNumber(e.price, [](int32_t n) { DS::BannerDisp.Set(n == 0); });
      }
      WhenNumber(e.descriptionJp, [](int32_t n) { DS::BannerNoDispAdUser.Set(n == 1); });
      break;
    }
    case 133:
      StoreNonNegative(DS::StageUnlockDiamondNum, e.volume, e.id);
      DS::StageUnlockDiamond.Set(e.priceJp == 0);
      DS::StageUnlockSale.Set(e.deleteFlg == 2);
      // The price is always pushed as diamonds, as in InitFlag; the priceJp test above sets the
      // StageUnlockDiamond switch and does not choose the currency.
      BuyDiamondButton::UpdatePrice(ItemType::StagePlayUnlock, DS::StageUnlockDiamondNum.Get(), true);
      break;
    case 134:
      // Price and time are accepted or refused one by one. The currency and the on switch arrive
      // as text: "0" selects diamonds or turns free play on, another number does the opposite, and
      // a text that is no number keeps what is stored.
      StoreNonNegative(DS::FreeStagePrice, e.volume, e.id);
      StoreNonNegative(DS::FreeStageTime, e.priceJp, e.id);
      WhenNumber(e.price, [](int32_t n) { DS::FreeStagePriceTypeDiamond.Set(n == 0); });
      WhenNumber(e.descriptionJp, [](int32_t n) { DS::FreeStage.Set(n == 0); });
      break;
    case 135:
      StoreNonNegative(DS::FreeStrokePrice, e.volume, e.id);
      StoreNonNegative(DS::FreeStrokeTime, e.priceJp, e.id);
      WhenNumber(e.price, [](int32_t n) { DS::FreeStrokePriceTypeDiamond.Set(n == 0); });
      WhenNumber(e.descriptionJp, [](int32_t n) { DS::FreeStroke.Set(n == 0); });
      break;
    case 136: {
      // Stored as received, with no check of its form; the built-in default shows the expected
      // shape, time_percent pairs joined by "&".
      DS::MixTime.Set(e.descriptionJp);
      DS::MixTimeUse.Set(e.priceJp == 0);
      float magni = 0;
      // A price that does not parse, such as "abc", is passed over silently; one that parses but
      // is unusable, such as "-2" or "nan", is logged. Both keep the old multiplier.
      if (TryParseFloat(e.price, magni)) {
        if (std::isfinite(magni) && magni >= 0) {
          DS::MixTimeMagni.Set(magni);
        } else {
          Debug::LogWarning("loadProductInfo: entry 136 sends the breeding multiplier \"" + e.price +
                            "\"; the multiplier stays as it was");
        }
      }
      break;
    }
    case 137: DS::DressUpUnlockLevel.Set(e.volume); break;
    case 138:
      StoreNonNegative(DS::DressCapacityPrice, e.volume, e.id);
      DS::DressCapacityPriceTypeDiamond.Set(e.priceJp == 0);
      break;
    case 139: StoreNonNegative(DS::StaminaPlusSec, e.volume, e.id); break;
    case 140: DS::LoginBonusItemString.Set(e.descriptionJp); break;
    case 141:
      // spriteName carries a number of seconds here, and both descriptions carry numbers as well.
      // Each value is stored on its own, so one unreadable text does not stop the rest.
      WhenNumber(e.spriteName, [&](int32_t n) { StoreNonNegative(DS::FeelingRandomTime, n, e.id); });
      StoreNonNegative(DS::FeelingTime, e.volume, e.id);
      StoreNonNegative(DS::DiseaseTime, e.priceJp, e.id);
      DS::FeelingExpAndCoinString.Set(e.price);
      WhenNumber(e.descriptionJp, [&](int32_t n) { StoreNonNegative(DS::MedicinePrice, n, e.id); });
      WhenNumber(e.description, [](int32_t n) { DS::MedicinePriceTypeDiamond.Set(n == 0); });
      break;
    case 142:
      // priceJp is the lowest app version for the race button, compared as in entry 112. The point
      // tables below are stored as raw text, in the form of the defaults such as "15&8&3&1".
      DS::RaceButtonActive = e.priceJp <= DS::AppVersion;
      StoreNonNegative(DS::RaceDaily, e.volume, e.id);
      DS::RacePointEasy.Set(e.price);
      DS::RacePointNormal.Set(e.descriptionJp);
      DS::RacePointHard.Set(e.description);
      break;
    case 143: ApplyItemPrice(e, DS::HeartPrice, DS::HeartPriceTypeDiamond, DS::HeartSale, {ItemType::LifeUp}); break;
    case 144:
      ApplyItemPrice(e, DS::HammerPrice, DS::HammerPriceTypeDiamond, DS::HammerSale, {ItemType::HammerOne});
      break;
    case 145:
      ApplyItemPrice(e, DS::ShufflePrice, DS::ShufflePriceTypeDiamond, DS::ShuffleSale, {ItemType::Shuffle});
      break;
    case 146:
      // Both continue tickets share one price setting, so they have to be updated together;
      // InitFlag does the same.
      ApplyItemPrice(e, DS::ContinuePrice, DS::ContinuePriceTypeDiamond, DS::ContinueSale,
                     {ItemType::ContinueTicket, ItemType::EventContinueTicket});
      break;
    case 147:
      ApplyVideoOffer(HeartType::Stamina, e);
      // productId holds a number in this entry, not a product name: the value stored as
      // RecoveryStaminaVideoValue.
      WhenNumber(e.productId, [&](int32_t n) { StoreNonNegative(DS::RecoveryStaminaVideoValue, n, e.id); });
      break;
    case 148: ApplyVideoOffer(HeartType::Disease, e); break;
    case 149: StoreNonNegative(DS::CollectionGachaTime, e.volume, e.id); break;
    case 150: DS::ShopTapjoy.Set(false); break;
    case 151: {
      DS::FirstSaleFlag.Set(e.volume == 1);
      StoreNonNegative(DS::FirstSaleTimer, e.priceJp, e.id);
      // The result can be ignored only because ApplyProductInfo has already refused replies whose
      // stage does not parse. Without that pass, a bad text would store stage 0.
      int32_t stage = 0;
      DS::TryPerceInt(e.descriptionJp, stage);  // checked before any entry is applied
      DS::FirstSaleStage.Set(stage);
      break;
    }
    case 152:
      DS::VideoCoinStage.Set(e.volume);
      DS::VideoCoinDisp.Set(e.priceJp);
      WhenNumber(e.price, [](int32_t n) { DS::VideoCoinParcent.Set(n); });
      WhenNumber(e.descriptionJp, [](int32_t n) { DS::VideoCoin.Set(n == 1); });
      break;
    case 153:
      DS::AdFurikunParcent.Set(e.volume);
      DS::IronSouceVideoParcent.Set(e.priceJp);
      break;
    case 154: DS::IronSouceInterstitialParcent.Set(e.priceJp); break;
    case 155:
      // Stage and interval come as numbers, the version and the on switch as text. Only "1" turns
      // the button on; another number turns it off, and an unreadable text keeps the stored
      // choice.
      DS::CageHamsterButtonStage.Set(e.volume);
      DS::CageHamsterButtonDispInterval.Set(e.priceJp);
      DS::CageHamsterButtonURL.Set(e.productId);
      WhenNumber(e.price, [](int32_t n) { DS::CageHamsterButtonDispVer.Set(n); });
      WhenNumber(e.descriptionJp, [](int32_t n) { DS::CageHamsterButton.Set(n == 1); });
      break;
    case 156:
      // These are plain statics of TitleManager, not stored settings, and InitFlag does not reset
      // them: without this entry they keep their current values.
      TitleManager::BramblesnugPercent = e.volume;
      TitleManager::IsBramblesnug = e.priceJp == 1;
      break;
    default: break;  // 101, 114 to 116, 121, 126 and unknown ids change nothing
  }
}

}  // namespace

void DiamondShop::LoadProductInfo() {
  // The first call of a run pushes the stored prices into the item catalogue before any reply
  // arrives, so they are in place even if the request fails. firstLoad drops before the request
  // starts, so a failed attempt does not repeat this step.
  if (firstLoad) {
    InitFlag();
    for (HeartType kind : {HeartType::Life, HeartType::Stamina, HeartType::Disease}) SetVidoraStart(kind, true);
    firstLoad = false;
  }
  auto op = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::LoadProductInfo(), &SuccessLoadProductInfo,
                                                  &FailureLoadProductInfo, nullptr,
                                                  {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  // With no operation created, nothing is sent and neither callback is set off from here.
  if (op) op->Start();
}

void DiamondShop::SuccessLoadProductInfo(Quillmarsh::Json::JsonOperation& jo) {
  const auto info = jo.GetJson<ProductInfo>();
  if (!info) {
    Refuse("it does not map onto the settings record");
    return;
  }
  ApplyProductInfo(*info);
}

// Intentionally empty in effect: flags, prices and packs stay as the last accepted reply or
// InitFlag left them.
void DiamondShop::FailureLoadProductInfo(Quillmarsh::Json::JsonOperation&) {}

bool DiamondShop::ApplyProductInfo(const ProductInfo& info) {
  // A separate pass over all entries before the first change. If the stage were checked while
  // applying, a bad entry 151 late in the list would leave the earlier entries already stored.
  for (const ProductData& entry : info.othersList) {
    int32_t stage = 0;
    if (entry.id == 151 && !TryPerceInt(entry.descriptionJp, stage)) {
      Refuse("entry 151 sends the first-sale stage \"" + entry.descriptionJp + "\", which is not a number");
      return false;
    }
  }
  // Must come before the entries: many of them only switch a flag on, and a reset afterwards would
  // wipe them out. It also pushes the old stored prices, which the entries then replace with new
  // ones.
  InitFlag();
  // Not part of InitFlag, so it is cleared here, before ApplyCoinPacks may raise it again.
  CoinSaleFlag = false;
  ApplyCoinPacks(info.coinList);
  for (const ProductData& entry : info.othersList) ApplyOther(entry);
  return true;
}

// Runs on the first load and again for each accepted reply, so a feature whose entry is no longer
// sent goes back to its starting state.
void DiamondShop::InitFlag() {
  ItemPackFlag = false;
  InitTapjoyAndCAReward();
  EventButtonActive = WeeklyEventButtonActive = BattleEventButtonActive = false;
  DifficultStageButtonActive = DifficultStageFree = VisitButtonActive = RaceButtonActive = false;
  ResultSocialFlag = FacebookFlag = InviteButtonFlag = false;
  ResultSocialURL.clear();
  ResultSocialURLiOS.clear();
  // These two start on, unlike the flags above; entry 125 with volume 0 turns StrokeCoinFlag off.
  StrokeCoinFlag = GachaButtonFlag = true;
  // Unlike the statics around it this is a stored setting, so it would outlive the run. Writing -1
  // drops the number of an earlier reply until entry 113 sends one.
  AdUserNo.Set(-1);
  ContactManager::ContactFlag = false;
  // The catalogue keeps its own prices, so they are filled from the stored settings here. A new
  // priced setting needs its UpdatePrice call both here and where its entry is applied.
  BuyDiamondButton::UpdatePrice(ItemType::LifeUp, HeartPrice.Get(), HeartPriceTypeDiamond.Get());
  BuyDiamondButton::UpdatePrice(ItemType::HammerOne, HammerPrice.Get(), HammerPriceTypeDiamond.Get());
  BuyDiamondButton::UpdatePrice(ItemType::Shuffle, ShufflePrice.Get(), ShufflePriceTypeDiamond.Get());
  BuyDiamondButton::UpdatePrice(ItemType::ContinueTicket, ContinuePrice.Get(), ContinuePriceTypeDiamond.Get());
  BuyDiamondButton::UpdatePrice(ItemType::EventContinueTicket, ContinuePrice.Get(), ContinuePriceTypeDiamond.Get());
  BuyDiamondButton::UpdatePrice(ItemType::StagePlayUnlock, StageUnlockDiamondNum.Get(), true);
  BuyDiamondButton::UpdatePrice(ItemType::TrainingStamina, RecoveryStaminaPrice.Get(),
                                RecoveryStaminaPriceTypeDiamond.Get());
}
