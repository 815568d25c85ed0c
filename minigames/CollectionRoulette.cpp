/*
 * Sells spins, builds the prize groups for the board and grants what is drawn. A tap prices the
 * catalogue row and opens the buy window; the purchase, a video or a tweet then opens a board, for
 * which BuildSegments fills categoryList. Once targetNo names the landing group, OnStop must
 * choose pieceListNo before EnterItem shows the prize and has GetItem grant and report it. The
 * prize table, price and currency are static, so they outlive a single component.
 */
#include "minigames/CollectionRoulette.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "minigames/RouletteGroups.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

// Captions are refreshed every frame: a view of the table's text, not a copy.
std::string_view Text(const char* key) {
  return LocalizationCustom::GetView(key, LocalizationCustom::LocalizeType::Normal);
}

bool Late(shops::Category category) {
  const auto n = static_cast<int32_t>(category);
  return n >= 31 && n <= 69;
}

bool OwnsHamster(const SaveData& save, int32_t kind) {
  return std::any_of(save.tbl_user_catList.begin(), save.tbl_user_catList.end(),
                     [kind](const Tbl_User_Item& row) { return row.item_id == kind; });
}

// Album pieces the album does not have are left off (a grant would address no piece).
bool RealPiece(const CollectionRoulette::RouletteList& row) {
  // Piece ids start at 1; rows of other categories pass whatever their e_id.
  return row.e_cat != static_cast<int32_t>(shops::Category::Collection) || (row.e_id >= 1 && row.e_id <= 44);
}

// Today's date as one number, for the once-a-day tweet board.
int32_t Today() {
  const engine::DateTime now = engine::Clocks::LocalNow();
  // Integer division drops the time of day, so readings on one day compare equal.
  return static_cast<int32_t>(now.ticks / engine::DateTime::kTicksPerSecond / 86400);
}

std::string AmountText(int32_t amount) { return amount >= 1 ? "x" + std::to_string(amount) : ""; }

}  // namespace

// A fetched table and its price stay in the statics until this puts the built-in values back;
// fields of a living component are not touched.
void CollectionRoulette::ResetStatics() {
  roulette_list = BuiltInRouletteList();
  RoulettePrice = DefaultRoulettePrice;
  PayItem = 1;
  DispPercentageEqualFlag = true;
  board3DFlag = true;
}

CollectionRoulette::CollectionRoulette() {
  // An empty range answers 0. OnStop relies on this when a group's weights are all 0: the draw is
  // never below a weight, and the first prize stands.
  randomRange = [](int32_t maxExclusive) { return maxExclusive <= 0 ? 0 : engine::Random::Range(0, maxExclusive); };
}

void CollectionRoulette::Start() {
  if (tweetButton) {
    std::string text(Text("329"));
    if (!AndroidStoreURL.empty()) text += "\n\nAndroid\n" + AndroidStoreURL;
    if (!IOSStoreURL.empty()) text += "\n\niOS\n" + IOSStoreURL;
    tweetButton->text = text + "\n\n#tuftmoor_game";
  }
  MainManager* main = MainManager::instance.get();
  if (main != nullptr && !main->catFlag && catIconSprite) catIconSprite->gameObject()->SetActive(false);
  LoadCollectionRoulette();
  for (const RouletteList& row : roulette_list) {
    // The first row with piece_id 0 is the price row: weight holds the price and e_cat the
    // currency. Reading it here shows a price from the table at hand without waiting for the
    // reply.
    if (row.piece_id != 0) continue;
    RoulettePrice = row.weight;
    PayItem = row.e_cat;
    if (priceLabel) priceLabel->SetText(std::to_string(RoulettePrice));
    break;
  }
}

void CollectionRoulette::LoadCollectionRoulette() {
  // The reply arrives later, so both callbacks hold this reference and test it before calling into
  // the component.
  engine::Ref<CollectionRoulette> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::LoadGaccaList(),
      [self](Quillmarsh::Json::JsonOperation& jo) {
        if (self) self->LoadCollectionRouletteSuccess(jo);
      },
      [self](Quillmarsh::Json::JsonOperation& jo) {
        if (self) self->LoadCollectionRouletteFailure(jo);
      },
      nullptr, {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  if (op) op->Start();
}

void CollectionRoulette::LoadCollectionRouletteSuccess(Quillmarsh::Json::JsonOperation& jo) {
  const auto reply = jo.GetJson<LoadRouletteList>();
  if (!reply) return;
  loadRouletteList = *reply;
  // A reply with no rows leaves the table and price in use as they are.
  if (!reply->gacca_list || reply->gacca_list->empty()) return;
  roulette_list = *reply->gacca_list;
  // The price follows the table that has arrived.
  LoadGachaPriceFlag = false;
}

void CollectionRoulette::LoadCollectionRouletteFailure(Quillmarsh::Json::JsonOperation&) {}

void CollectionRoulette::UpdateGachaPrice() {
  // Called every frame, but does its work only until a price row is taken. While the table has
  // none, the flag stays false and OpenCollectionRouletteWindow does nothing.
  if (LoadGachaPriceFlag) return;
  for (const RouletteList& row : roulette_list) {
    if (row.piece_id != 0) continue;
    // The flag is raised for a negative price too, so the warning comes once per table and not
    // every frame.
    if (row.weight < 0) {
      Debug::LogWarning("CollectionRoulette: the price row has a negative price; the price is kept");
    } else {
      RoulettePrice = row.weight;
      PayItem = row.e_cat;
    }
    if (priceLabel) priceLabel->SetText("x" + std::to_string(RoulettePrice));
    LoadGachaPriceFlag = true;
    return;
  }
}

void CollectionRoulette::Update() {
  ShowStartArea();
  if (baloonLabel) baloonLabel->SetText(Text("330"));
  if (rouletteButtonLabel) rouletteButtonLabel->SetText(Text("331"));
  if (loginWindow) loginWindow->SetText(Text("332"));
  UpdateGachaPrice();
  if (coinNum) {
    if (const SaveData* save = SaveData::instance.get()) coinNum->SetText(std::to_string(save->data.coinNum));
  }
  UpdateBoard();
}

void CollectionRoulette::OpenCollectionRouletteWindow() {
  if (!LoadGachaPriceFlag) return;
  BuyDiamondButton::Item* row = BuyDiamondButton::Row(BuyDiamondButton::ItemType::CollectionGacha);
  if (row == nullptr) return;
  row->itemPrice = RoulettePrice;
  row->currency = PayItem == 1 ? BuyDiamondButton::CurrencyType::Coin : BuyDiamondButton::CurrencyType::Diamond;
  if (payItemSprite) BuyDiamondWindow::SetSpriteName(*payItemSprite, static_cast<shops::Category>(PayItem), -1, false);
  // Drops a video mark left by a spin that granted nothing; otherwise this paid spin would be
  // reported at price 0.
  videoSpin_ = false;
  if (collectionRouletteButton) collectionRouletteButton->OpenBuyWindow();
}

void CollectionRoulette::TouchStart() { OpenBoard(1); }

void CollectionRoulette::VidoraResult() {
  videoSpin_ = true;
  TouchStart();
  if (loginWindow) loginWindow->Close();
}

void CollectionRoulette::TwitterSuccsess() {
  // A tweet opens the tweet board once a day.
  if (engine::Prefs::GetInt(TweetDayKey, -1) == Today()) {
    Debug::Log("CollectionRoulette: today's tweet board has been opened already");
    return;
  }
  // The day is stored before the board opens, so a second message on the same day stops at the
  // check above.
  engine::Prefs::SetInt(TweetDayKey, Today());
  createFlag = false;
  if (getItemWindowfirst) getItemWindowfirst->Close();
  OpenBoard(2);
}

void CollectionRoulette::BuildSegments(int32_t rouletteNum) {
  // An empty table returns before the clear, so groups built earlier stay.
  if (roulette_list.empty()) return;
  categoryList.clear();
  const SaveData* save = SaveData::instance.get();
  // A piece the album has, or a hamster the player keeps, is not drawn; a group row of any
  // roulette makes its group.
  const auto drawable = [&](const RouletteList& row) {
    if (row.gacca_id != rouletteNum || !RealPiece(row)) return false;
    if (save != nullptr && row.e_cat == static_cast<int32_t>(shops::Category::Collection)) {
      // Piece ids count from 1 and the list from 0: e_id 7 reads index 6. A piece beyond the end
      // of the list counts as not owned.
      const int32_t index = row.e_id - 1;
      if (index >= 0 && index < static_cast<int32_t>(save->collectionNumList.size()) &&
          save->collectionNumList[static_cast<size_t>(index)] > 0)
        return false;
    }
    return !(save != nullptr && row.e_cat == static_cast<int32_t>(shops::Category::Cat) && OwnsHamster(*save, row.e_id));
  };
  roulettegroups::AddGroups(categoryList, roulette_list, drawable, RealPiece);
}

void CollectionRoulette::DecorateTarget(RouletteTarget& target, size_t k) {
  const Category& group = categoryList[k];
  // The wedge shows the group's first prize, though OnStop may draw another. Index 0 requires the
  // group to hold at least one prize.
  if (target.itemSprite) BuyDiamondWindow::SetSpriteName(*target.itemSprite, group.category[0], group.itemId[0], true);
  if (target.itemNum) target.itemNum->SetText(AmountText(group.itemNum[0]));
}

// Null unless both indexes are in range; a negative pieceListNo becomes a huge size_t and fails as
// well. The length of p_weight stands for the parallel prize lists, which must match it. The
// pointer is good only until BuildSegments refills categoryList.
const CollectionRoulette::Category* CollectionRoulette::Landing() const {
  if (targetNo < 0 || static_cast<size_t>(targetNo) >= categoryList.size()) return nullptr;
  const Category& group = categoryList[static_cast<size_t>(targetNo)];
  return static_cast<size_t>(pieceListNo) < group.p_weight.size() ? &group : nullptr;
}

void CollectionRoulette::OnStop() {
  pieceListNo = 0;
  if (targetNo < 0 || static_cast<size_t>(targetNo) >= categoryList.size()) return;
  const Category& group = categoryList[static_cast<size_t>(targetNo)];
  int32_t total = 0;
  for (int32_t weight : group.p_weight) total += weight;
  // Each step draws afresh among the weights still left, which keeps the odds in proportion. For
  // weights 50, 30 and 20 the first wins 50 of 100; the second wins 30 of the remaining 50, or 30%
  // overall; the third draws below 20 out of 20 and takes the last 20%.
  for (size_t i = 0; i < group.p_weight.size(); ++i) {
    if (randomRange(total) < group.p_weight[i]) {
      pieceListNo = static_cast<int32_t>(i);
      return;
    }
    total -= group.p_weight[i];
  }
}

void CollectionRoulette::EnterItem() {
  const Category* group = Landing();
  if (group == nullptr) return;
  const auto p = static_cast<size_t>(pieceListNo);
  if (getItemSprite) BuyDiamondWindow::SetSpriteName(*getItemSprite, group->category[p], group->itemId[p], false);
  if (getItemNumLabel) getItemNumLabel->SetText(AmountText(group->itemNum[p]));
  if (getItemWindow) getItemWindow->Open();
  GetItem(false);
}

void CollectionRoulette::GetItem(bool sceneLoadFlag) {
  const Category* group = Landing();
  if (group == nullptr) return;
  const auto p = static_cast<size_t>(pieceListNo);
  // Every prize is granted and saved at the stop; one that reloads the scene reloads it at the
  // close.
  if (sceneLoadFlag) {
    if (Late(group->category[p])) SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
    return;
  }
  // The grant comes before the report because its result n is part of what is sent.
  const int32_t n = BuyDiamondWindow::GetItem(group->category[p], group->itemId[p], group->itemNum[p], 0, false);
  // A spin paid by a video costs nothing.
  const int32_t price = videoSpin_ ? 0 : RoulettePrice;
  videoSpin_ = false;
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(group->category[p]),
                                      static_cast<int32_t>(shops::ItemId::CollectionRoulette), group->itemId[p],
                                      group->itemNum[p], n, PayItem, group->id + pieceListNo, Chance(), price);
}

// A group with share 25 of 100 and a prize with weight 1 of 2 give 0.25 * 0.5 = 0.125, returned as
// 125. Fractions of a per mille are cut off, and shares that add up to 0 give 0.
int32_t CollectionRoulette::Chance() const {
  const Category* group = Landing();
  if (group == nullptr) return 0;
  int32_t shares = 0;
  for (const Category& each : categoryList) shares += static_cast<int32_t>(each.percentage);
  int32_t weights = 0;
  for (int32_t weight : group->p_weight) weights += weight;
  double chance = shares > 0 ? static_cast<double>(group->percentage) / shares : 0;
  if (weights > 0) chance *= static_cast<double>(group->p_weight[static_cast<size_t>(pieceListNo)]) / weights;
  return static_cast<int32_t>(chance * 1000);
}

// The scene builders send "OpenCollectionRouletteWindow", "TouchStart" and "TwitterSuccsess" as
// plain strings, so a name changed here must change there too, odd spelling included.
// BoardMessages adds the board's own entries.
const engine::MessageTable& CollectionRoulette::Messages() const {
  static const engine::MessageTable table(
      {
          {"OpenCollectionRouletteWindow", &CollectionRoulette::OpenCollectionRouletteWindow},
          {"TouchStart", &CollectionRoulette::TouchStart},
          {"VidoraResult", &CollectionRoulette::VidoraResult},
          {"TwitterSuccsess", &CollectionRoulette::TwitterSuccsess},
      },
      BoardMessages());
  return table;
}
