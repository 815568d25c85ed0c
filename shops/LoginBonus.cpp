/*
 * Runs the daily bonus from the server's answer to the opened board. Start hides the panel and
 * sends the request; a readable reply goes through ApplyReply, which on a granted day counts it,
 * builds the board, pays the reward during the building and then calls Open. Update fades the logo
 * in and, once it is opaque, opens the message window. The copy with catBonusFlag skips the
 * request and relies on the statics isBonus and continueFlag, so its Start must come after the
 * normal copy has applied its reply.
 */
#include "shops/LoginBonus.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/json/JsonMapper.h"
#include "engine/text/AsciiText.h"
#include "playerdata/SaveData.h"
#include "shell/BreathMove.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shops/LimitedDiamondSaleDialog.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

ENGINE_STATIC_RESET(&LoginBonus::ResetStatics);

using Localize = LocalizationCustom::LocalizeType;

void RemoveBreath(ui::Sprite* icon) {
  if (icon == nullptr) return;
  if (BreathMove* breath = icon->gameObject()->GetComponent<BreathMove>()) engine::GameObject::Destroy(breath);
}

}  // namespace

void LoginBonus::ResetStatics() {
  isBonus = false;
  GetVipRestDay = false;
  continueFlag = 0;
}

void LoginBonus::Start() { InitOpenAnimation(); }

void LoginBonus::Update() { UpdateOpenAnimation(); }

void LoginBonus::InitOpenAnimation() {
  toolkit::SetShown(loginBonusPanel, false);
  toolkit::SetShown(dispFilter, false);
  if (ui::Sprite* logo = loginBonusLogo.get()) {
    if (catBonusFlag) logo->SetSpriteName("cat_bonus_tx");
    logo->SetAlpha(0);
  }
  loginBonusLogoFade = false;
  if (catBonusFlag) {
    LoginBonusFlagSuccess(nullptr);
    return;
  }
  // The reply can arrive after this component is gone; each callback tests the Ref before it
  // touches the object.
  engine::Ref<LoginBonus> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::UtilFlags(),
      [self](Quillmarsh::Json::JsonOperation& request) {
        if (self) self->LoginBonusFlagSuccess(&request);
      },
      [self](Quillmarsh::Json::JsonOperation& request) {
        if (self) self->LoginBonusFlaggFailure(request);
      },
      [self](Quillmarsh::Json::JsonOperation&) {
        if (self) self->askingServer = false;
      },
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId, Quillmarsh::Json::Post::AppVerStr, "304",
       Quillmarsh::Json::Post::CountryCode, engine::text::LowerAscii(Global::country)});
  if (!op) return;
  // Set before Start, so that a callback run inside Start cannot have its false overwritten.
  askingServer = true;
  op->Start();
}

void LoginBonus::LoginBonusFlagSuccess(Quillmarsh::Json::JsonOperation* request) {
  DiamondShop::SetLoginBonusList();
  if (request == nullptr) {
    if (!isBonus) return;
    // Cleared before paying, so a later Start of the cat copy in the same run gets nothing until a
    // new normal bonus sets it.
    isBonus = false;
    InitLoginBonus(0);
    Open();
    return;
  }
  const auto reply = request->GetJson<LoginBonusFlag>();
  if (!reply) {
    Debug::LogWarning("LoginBonus: the reply does not read as the login record; no bonus");
    return;
  }
  ApplyReply(*reply);
}

// The streak flag and any pass days are taken from each readable reply, even when bonus_flg says
// that no bonus is due; what follows that check happens for a granted day.
void LoginBonus::ApplyReply(const LoginBonusFlag& reply) {
  loginBonusFlag = reply;
  continueFlag = reply.is_renzoku;
  if (!reply.rest_day) {
    Debug::LogWarning("LoginBonus: the reply carries no days of the monthly pass; they stay as they were");
  } else {
    if (SaveData* save = SaveData::instance.get()) save->monthlyBonusRestDay = *reply.rest_day;
    GetVipRestDay = true;
  }
  if (reply.bonus_flg != 1) return;
  isBonus = true;
  if (SaveData::Data* data = SaveData::LiveData()) {
    data->friendStrokeGetNum = 0;
    data->dSaleFlag = false;
    data->facebookInviteNum = 0;
    data->raceDaily = 0;
  }
  DiamondShop::InitVidoraDailyAll();
  MainManager::SetNewsLaterDay(MainManager::NewsLaterDay() - 1);
  // A missing rest_day counts as 0 here, which means no pass extra.
  InitLoginBonus(reply.rest_day.value_or(0));
  Open();
  RouletteManager::SetRouletteBonusCount(2);
  engine::Prefs::SetFloat(RouletteManager::RouletteTimerKey, RouletteManager::RouletteTimer);
  RouletteManager::roulette_list = reply.roulette_list;
  RouletteManager::DispPercentageEqualFlag = reply.roulette_haba_type == 1;
  SerializeRouletteList(reply.roulette_list);
  // The server has counted the day as granted: the spins and the board are written at once, so an
  // app killed before its next save keeps them.
  engine::Prefs::Save();
}

// A failed request leaves the panel hidden as InitOpenAnimation set it, and no day is counted.
void LoginBonus::LoginBonusFlaggFailure(Quillmarsh::Json::JsonOperation&) {}

void LoginBonus::InitLoginBonus(int32_t restDay) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) {
    Debug::LogWarning("LoginBonus: no save record; the day is not counted");
    return;
  }
  // References pick the counter pair, so the lines below write straight into the live save record;
  // the new counts are stored by the save in presentBonus.
  int32_t& consecutive = catBonusFlag ? data->continueLoginTotalCat : data->continueLoginTotal;
  int32_t& total = catBonusFlag ? data->totalLoginDayCat : data->totalLoginDay;
  // With a stored streak of 6, flag 1 gives 7 and any other value gives 1; the total rises in both
  // cases.
  consecutive = continueFlag == 1 ? consecutive + 1 : 1;
  total += 1;
  continueDay = consecutive;
  totalDay = total;
  if (ui::Label* label = continueLabel.get())
    label->SetText(LocalizedText("351") + std::to_string(continueDay) + LocalizedText("352"));
  if (ui::Label* label = totalLabel.get())
    label->SetText(LocalizedText("353") + std::to_string(totalDay) + LocalizedText("354"));
  // BuildBoard sets it again when it lays out today's cell, so a board that was not built shows no
  // particles.
  particleFlag = false;
  BuildBoard(restDay);
}

void LoginBonus::BuildBoard(int32_t restDay) {
  const std::vector<DiamondShop::LoginBonusItem>& cycle = DiamondShop::LoginBonusItemList;
  const int32_t n = static_cast<int32_t>(cycle.size());
  const int32_t rows = bonusTotalY;
  LoginBonusBase* base = bonusBase.get();
  // An empty cycle, or fewer entries than rows, builds and pays nothing (no modulo by zero).
  if (base == nullptr || rows < 1 || n < rows) {
    Debug::LogWarning("LoginBonus: a cycle of " + std::to_string(n) + " days on " + std::to_string(rows) +
                      " rows builds no board");
    return;
  }
  // The whole cycle is checked before the first copy is made, so a bad entry cannot leave half a
  // board or a paid day.
  for (const DiamondShop::LoginBonusItem& item : cycle) {
    if (item.itemNum < 0) {
      Debug::LogWarning("LoginBonus: the cycle holds a negative amount; no board and no bonus");
      return;
    }
  }
  // The cycle length must be a multiple of rows, since a day without a cell is not paid. For
  // example, 28 entries on 4 rows give 7 columns, and streak day 30 gives today = 29 % 28 = 1, the
  // second cell.
  const int32_t columns = n / rows;
  const int32_t today = (continueDay - 1) % n;
  const bool isMonthlyBonus = 0 < restDay && restDay < 30;
  const engine::Vector3 origin = base->transform().localPosition();
  engine::GameObject* parent = base->gameObject()->parent();
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t i = 0; i < columns; ++i) {
      const int32_t index = r * columns + i;
      engine::GameObject* copy = engine::GameObject::Instantiate(
          *base->gameObject(), parent, "bonus_" + std::to_string(i) + "_" + std::to_string(r));
      copy->SetActive(true);
      LoginBonusBase* cell = copy->GetComponent<LoginBonusBase>();
      bonusList.emplace_back(cell);
      // Cells are spread around the template's position. With 7 columns the floor gives 3, so the
      // column step runs from -3 to 3; with 4 it gives 2 and the steps are -2 to 1. Rows go
      // downwards, as y falls with r.
      pos = {origin.x + static_cast<float>(i - static_cast<int32_t>(std::floor(columns * 0.5))) * offsetPos.x,
             origin.y - offsetPos.y * static_cast<float>(r - static_cast<int32_t>(std::floor(rows * 0.5))),
             offsetPos.z};
      copy->transform().SetLocalPosition(pos);
      const DiamondShop::LoginBonusItem& item = cycle[static_cast<size_t>(index)];
      if (index > today) {
        toolkit::SetShown(cell->filter, false);
        toolkit::SetShown(cell->check, false);
        toolkit::SetShown(cell->plusBonus, false);
        RemoveBreath(cell->icon.get());
      } else if (index == today) {
        toolkit::SetShown(cell->filter, false);
        toolkit::SetShown(cell->check, true);
        if (cell->frame) cell->frame->SetSpriteName("login_bonus_frame_2");
        // Reads the world position of the copy, so SetLocalPosition above must have run first.
        if (engine::GameObject* particle = bonusParticle.get()) {
          const engine::Vector3 at = copy->transform().position();
          particle->transform().SetPosition({at.x, at.y, -100});
        }
        toolkit::SetShown(cell->plusBonus, isMonthlyBonus);
        // The payment is part of the layout: at most one index equals today, so one build cannot
        // pay twice.
        presentBonus(item, isMonthlyBonus);
        particleFlag = true;
      } else {
        toolkit::SetShown(cell->filter, true);
        toolkit::SetShown(cell->check, false);
        toolkit::SetShown(cell->plusBonus, false);
        RemoveBreath(cell->icon.get());
      }
      if (ui::Sprite* icon = cell->icon.get()) {
        const size_t kind = item.diamond ? 0 : 1;
        icon->SetSpriteName(spriteItemNames[kind]);
        icon->SetDimensions(static_cast<int>(spriteScls[kind].x), static_cast<int>(spriteScls[kind].y));
      }
      if (ui::Label* caption = cell->desLabel.get()) {
        caption->SetText(LocalizationCustom::Japanese(Localize::Normal) ? item.des : item.desEn);
      }
    }
  }
  base->gameObject()->SetActive(false);
}

// The pass adds one diamond and leaves coins alone: with a pass, an itemNum of 5 pays 6 diamonds,
// or 5 coins on a coin day. The save at the end also writes the day counters raised in
// InitLoginBonus.
void LoginBonus::presentBonus(const DiamondShop::LoginBonusItem& item, bool isMonthlyBonus) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  if (item.diamond) {
    const int32_t amount = isMonthlyBonus ? item.itemNum + 1 : item.itemNum;
    save->data.diamondPoint += amount;
    if (ui::Label* label = itemLabel.get()) label->SetText(GetDiamondText(amount));
  } else {
    save->data.coinNum += item.itemNum;
    if (ui::Label* label = itemLabel.get()) label->SetText(GetCoinText(item.itemNum));
  }
  save->Save();
}

void LoginBonus::Open() {
  if (loginBonusLogoFade) return;
  loginBonusLogoFade = true;
  toolkit::SetShown(loginBonusPanel, true);
  toolkit::SetShown(dispFilter, true);
  LimitedDiamondSaleDialog::SetAlreadyShowDiamondSaleToday(false);
}

// Alpha grows by the frame time, so the fade from 0 to 1 lasts about one second. Without a logo
// the value is 1 at once and the fade ends in the first Update after Open.
void LoginBonus::UpdateOpenAnimation() {
  if (!loginBonusLogoFade) return;
  ui::Sprite* logo = loginBonusLogo.get();
  const float alpha = logo != nullptr ? logo->alpha() + engine::Time::deltaTime() : 1.0f;
  if (logo != nullptr) logo->SetAlpha(std::min(alpha, 1.0f));
  if (alpha < 1.0f) return;
  loginBonusLogoFade = false;
  ResultFadeFinish();
}

void LoginBonus::ResultFadeFinish() {
  if (MessageWindow* window = messageWindow.get()) window->Open();
  if (particleFlag && bonusParticle && !bonusParticle->activeSelf()) bonusParticle->SetActive(true);
}

void LoginBonus::close() {
  if (MessageWindow* window = messageWindow.get()) window->Close();
}

void LoginBonus::FinishClose() {
  toolkit::SetShown(loginBonusPanel, false);
  toolkit::SetShown(dispFilter, false);
}

std::string LoginBonus::GetDiamondText(int32_t itemNum) {
  return LocalizedText("355") + LocalizedText("49") + LocalizedText("356") + std::to_string(itemNum) +
         LocalizedText("357");
}

std::string LoginBonus::GetCoinText(int32_t itemNum) {
  return LocalizedText("355") + LocalizedText("85") + LocalizedText("356") + std::to_string(itemNum) +
         LocalizedText("357");
}

// An empty list is stored as [] and reads back as an empty list. Saving the settings is left to
// the caller.
void LoginBonus::SerializeRouletteList(const std::vector<RouletteManager::RouletteList>& list) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const RouletteManager::RouletteList& row : list) array.push_back(engine::json::ToJsonValue(row));
  engine::Prefs::SetString(rouletteListKey, array.dump());
}

std::vector<RouletteManager::RouletteList> LoginBonus::DeserializeRouletteList() {
  std::vector<RouletteManager::RouletteList> list;
  const std::string text = engine::Prefs::GetString(rouletteListKey, "");
  if (text.empty()) return list;
  // With exceptions switched off, broken text gives a discarded value, which is not an array and
  // so falls into the check below.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_array()) {
    Debug::LogWarning("LoginBonus: the stored roulette board does not read; it is left out");
    return list;
  }
  for (const nlohmann::json& value : parsed) {
    auto row = engine::json::FromJsonValue<RouletteManager::RouletteList>(value);
    // One unreadable row drops the whole board, so the caller gets a full list or an empty one.
    if (!row) {
      Debug::LogWarning("LoginBonus: the stored roulette board does not read; it is left out");
      return {};
    }
    list.push_back(std::move(row.value));
  }
  return list;
}

// Built on the first call and shared by all instances, with the base class table passed in as
// well. Messages are looked up by these strings, so a renamed method must keep its key.
const engine::MessageTable& LoginBonus::Messages() const {
  static const engine::MessageTable table({{"Open", &LoginBonus::Open},
                                           {"ResultFadeFinish", &LoginBonus::ResultFadeFinish},
                                           {"close", &LoginBonus::close},
                                           {"FinishClose", &LoginBonus::FinishClose}},
                                          Component::Messages());
  return table;
}
