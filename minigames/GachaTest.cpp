/*
 * Fetches the prize table shared by the capsule gacha and the wheel game, and keeps the gacha's
 * prices and currencies in the stored preferences. A readable, filled reply replaces roulette_list
 * before the wheel game reloads from it; a failed or unreadable one reloads the wheel game from
 * the table already held.
 */
#include "minigames/GachaTest.h"

#include <cstdio>

#include "engine/Prefs.h"
#include "minigames/WheelGame.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

void GachaTest::LoadCollectionRoulette() {
  WheelGame::PriceFlag = false;
  auto op = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::LoadGaccaList(), LoadCollectionRouletteSuccess,
                                                  LoadCollectionRouletteFailure, nullptr,
                                                  {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  if (op) op->Start();
}

void GachaTest::LoadCollectionRouletteSuccess(Quillmarsh::Json::JsonOperation& operation) {
  const auto reply = operation.GetJson<LoadRouletteList>();
  if (!reply || !reply->gacca_list) {
    Debug::LogWarning("GachaTest: the prize table reply could not be read; the table is kept");
    LoadCollectionRouletteFailure(operation);
    return;
  }
  // An empty table replaces nothing and also skips the wheel game's reload.
  if (reply->gacca_list->empty()) return;
  roulette_list = *reply->gacca_list;
  Debug::Log("GachaTest: the server's prize table of " + std::to_string(roulette_list.size()) + " rows");
  WheelGame::LoadGameInformarionPrizeAndPrize(roulette_list);
}

void GachaTest::LoadCollectionRouletteFailure(Quillmarsh::Json::JsonOperation&) {
  WheelGame::LoadGameInformarionPrizeAndPrize(roulette_list);
}

int32_t GachaTest::RoulettePrice() { return engine::Prefs::GetInt(RoulettePriceKey, DefaultRoulettePrice); }
void GachaTest::SetRoulettePrice(int32_t value) { engine::Prefs::SetInt(RoulettePriceKey, value); }
// With nothing stored the default 1 means no diamonds here, whereas DressPayItem defaults to 0,
// which means diamonds.
bool GachaTest::CollectionPayItem() { return engine::Prefs::GetInt(CollectionPayItemKey, 1) == 0; }
void GachaTest::SetCollectionPayItem(bool diamonds) { engine::Prefs::SetInt(CollectionPayItemKey, diamonds ? 0 : 1); }
int32_t GachaTest::DressRoulettePrice() {
  return engine::Prefs::GetInt(DressRoulettePriceKey, DefaultDressRoulettePrice);
}
void GachaTest::SetDressRoulettePrice(int32_t value) { engine::Prefs::SetInt(DressRoulettePriceKey, value); }
bool GachaTest::DressPayItem() { return engine::Prefs::GetInt(DressPayItemKey, 0) == 0; }
void GachaTest::SetDressPayItem(bool diamonds) { engine::Prefs::SetInt(DressPayItemKey, diamonds ? 0 : 1); }

// The sprite numbers run against the rarity: 2 ends in 3 and 4 ends in 1.
std::string GachaTest::SetBallSprite(int32_t rare) {
  switch (rare) {
    case 2: return "gacha_4_3";
    case 3: return "gacha_4_2";
    case 4: return "gacha_4_1";
    default: return BallSpriteName;
  }
}

std::string GachaTest::CountdownText(float seconds) {
  // Fractions are dropped: 3725.9 seconds give "01:02:05", and 360000 give "100:00:00".
  const auto whole = static_cast<long long>(seconds);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

// Restores the built-in table and clears the flags; prices and currencies in the preferences stay
// as they are.
void GachaTest::ResetStatics() {
  roulette_list = BuiltInRouletteList();
  GachaWindowOpenFlag = false;
  FreeCollection = false;
  TicketUseCollection = false;
  TicketUseDress = false;
}
