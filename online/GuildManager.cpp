/*
 * Drives the guild screen from plain fields: the request methods raise flags, the window methods
 * open popups, and Update redraws labels, meters, prize and prices from the current values in each
 * frame. Start must run first, since it records the panels and resting positions that Update works
 * from. Guild rows are built separately by CreateGuildList, and their buttons come back to this
 * object's join and member-list methods.
 */
#include "online/GuildManager.h"

#include <algorithm>
#include <charconv>

#include "online/GuildInfo.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using LT = LocalizationCustom::LocalizeType;

// Captions are refreshed every frame: a view of the table's text, not a copy.
std::string_view Text(const char* key) { return LocalizationCustom::GetView(key, LT::Normal); }

}  // namespace

// ---- requests

void GuildManager::GuildList() {
  // The flag is raised once and further calls change nothing. guildInfo is the row that
  // CreateGuildList copies, so without it no list could be shown.
  if (!guildListFlag && guildInfo) guildListFlag = true;
}

void GuildManager::GuildMemberList(const std::string&) {
  if (!guildMemberListFlag && guildMemberInfo) guildMemberListFlag = true;
}

void GuildManager::GuildPic() {
  // The form for the button takes the name from the input field; an empty or absent field starts
  // nothing.
  if (guildNameInput && !guildNameInput->value().empty()) GuildPic(guildNameInput->value());
}

void GuildManager::GuildPic(const std::string&) {
  if (!guildPickFlag && guildInfo) guildPickFlag = true;
}

void GuildManager::GuildGen() {
  if (guildGenNameInput && !guildGenNameInput->value().empty()) GuildGen(guildGenNameInput->value());
}

void GuildManager::GuildGen(const std::string&) {
  if (guildGenFlag || !myGuildCreateButton) return;
  BuyDiamondWindow* purchase = myGuildCreateButton->buyDiamondWindow.get();
  // The currency is checked only when both the save data and the purchase window are there. A
  // failed check leaves the flag down, so the player can try again.
  if (SaveData::instance && purchase != nullptr && !purchase->CheckCurrency(true, myGuildCreateButton->itemType))
    return;
  guildGenFlag = true;  // nothing is paid: the creation has no server to answer it
}

void GuildManager::GuildDel() { guildDelFlag = true; }

// Joins the guild held in guildId, while a list row passes its own id to the form below. Both go
// through the same condition.
void GuildManager::GuildInj() { GuildInj(std::to_string(guildId)); }

void GuildManager::GuildInj(const std::string&) {
  if (guildInjFlag) return;
  // Points still needed block the join with a message. The flag stays down, so a later try is
  // possible once needPoint has reached 0.
  if (needPoint > 0) {
    OpenMessageWindow("条件を満たしていません！");
    return;
  }
  guildInjFlag = true;
}

void GuildManager::GuildWtd() { guildWtdFlag = true; }
void GuildManager::GuildIng(const std::string&) { guildIngFlag = true; }
void GuildManager::GuildRank() { guildRankFlag = true; }

void GuildManager::GuildMy() {
  if (!guildMyFlag && guildMemberInfo) guildMyFlag = true;
}

// ---- windows

void GuildManager::OpenMainWindow() {
  if (mainWindow) mainWindow->Open();
}

void GuildManager::CloseMainWindow() {
  if (mainWindow) mainWindow->Close();
}

void GuildManager::OpenMessageWindow(const std::string& text) {
  if (!messageWindow) return;
  messageWindow->SetText(text);
  messageWindow->Open();
}

void GuildManager::OpenCheckMessageWindow(const std::string& text) {
  if (!checkMessageWindow) return;
  checkMessageWindow->SetText(text);
  checkMessageWindow->Open();
}

void GuildManager::OpenCheckMessageGen() {
  // An absent input field counts as an empty name and leads to the same request to enter one.
  const std::string name = guildGenNameInput ? guildGenNameInput->value() : std::string();
  if (name.empty()) {
    OpenMessageWindow("ギルド名を入力してください。");
    return;
  }
  OpenCheckMessageWindow("ギルドを作成しますか。");
  // The name has its own label, apart from the question's text.
  toolkit::SetLabelText(checkMessageGuildName, name);
}

void GuildManager::ConnectFailure() { OpenMessageWindow("通信に失敗しました。"); }

// ---- join condition and cups

void GuildManager::ChangeConditionIndex(const std::string& numString) {
  int32_t step = 0;
  const auto [end, error] = std::from_chars(numString.data(), numString.data() + numString.size(), step);
  // The whole text must be a number, or the step is 0 and the choice stays. "-1" is read as a step
  // back, but "+1" is refused, because from_chars takes no plus sign.
  if (error != std::errc{} || end != numString.data() + numString.size()) step = 0;
  conditionIndex += step;
  const int32_t count = static_cast<int32_t>(ConditionList.size());
  // Running past an end lands on the other end, whatever the step's size. With 5 entries, 4 plus 1
  // and 3 plus 4 both give 0, and 0 minus 1 gives 4.
  if (conditionIndex >= count) conditionIndex = 0;
  if (conditionIndex < 0) conditionIndex = count - 1;
}

// Guards the list access in GetConditionNum, and lets Update tell a real condition from the 0
// returned for a bad index.
bool GuildManager::ConditionIndexValid() const {
  return conditionIndex >= 0 && conditionIndex < static_cast<int32_t>(ConditionList.size());
}

int32_t GuildManager::GetConditionNum() const {
  return ConditionIndexValid() ? ConditionList[static_cast<size_t>(conditionIndex)] : 0;
}

std::string GuildManager::GetCupName() const {
  static constexpr const char* kCupKeys[] = {"135", "136", "137", "138", "139"};
  // Cups count from 1 and the keys from 0, so cup 3 reads "137". A cupId outside 1 to 5 gives an
  // empty name.
  return cupId >= 1 && cupId <= 5 ? std::string(Text(kCupKeys[cupId - 1])) : std::string();
}

void GuildManager::CreateGuildList(const Info& info) {
  if (!guildInfo) return;
  // A reply without a list counts as an empty one, so the old rows still go. Sorting works on this
  // copy and leaves the reply's order alone.
  std::vector<GuildInfoData> guilds = info.guild_list.value_or(std::vector<GuildInfoData>{});
  // Most points first; the stable sort keeps guilds with equal points in the order they came.
  std::stable_sort(guilds.begin(), guilds.end(), [](const auto& a, const auto& b) { return a.point > b.point; });
  for (auto& row : guildInfoList) {
    if (row) engine::GameObject::Destroy(row->gameObject());
  }
  guildInfoList.clear();
  engine::GameObject* original = guildInfo->gameObject();
  const engine::Vector3 origin = original->transform().localPosition();
  for (size_t i = 0; i < guilds.size(); ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, original->parent());
    copy->SetActive(true);
    // Each row is placed from the original's position, the first one exactly on it, so the
    // original's place sets the top of the list.
    copy->transform().SetLocalPosition({origin.x, origin.y - InfoDistanceY * static_cast<float>(i), origin.z});
    GuildInfo* row = copy->GetComponent<GuildInfo>();
    const GuildInfoData& guild = guilds[i];
    row->id = guild.id;
    // The place is the position in the sorted list, so equal points still get different places:
    // 50, 50 and 30 become 1, 2 and 3.
    row->rank = static_cast<int32_t>(i) + 1;
    row->name = guild.name;
    row->exp = guild.exp;
    row->point = guild.point;
    row->masterId = guild.master;
    row->members = guild.members;
    row->nadeNeeded = guild.nadeNeeded;
    row->insertDatetime = guild.insertDatetime;
    // The row's buttons do nothing without this link. Its labels are not set here, as the row's
    // own Update writes them from the fields.
    row->guildManager = this;
    guildInfoList.emplace_back(row);
  }
}

// ---- life

void GuildManager::Start() {
  // The order must match the numbers of dispState, since Update shows the panel whose index equals
  // it and hides the others.
  dispObject = {guildList, guildMemberList, myGuildGenerate, myGuildList, leagueList};
  if (messageWindow) messageWindow->finishMethodClearFlag = true;
  // The resting positions are taken once. UpdateBattle sets each place from them, so its shift
  // does not add up from frame to frame.
  if (descriptionObject) descriptionObjectPos = descriptionObject->transform().localPosition();
  if (myGuildDragAreaObject) myGuildDragAreaObjectPos = myGuildDragAreaObject->transform().localPosition();
}

void GuildManager::Update() {
  if (diamondShopButton) {
    // The button shows whenever the main window is closed. While that window is open, it shows
    // only if the shop window is visible on screen.
    bool shown = true;
    if (mainWindow && mainWindow->openFlag()) {
      BuyDiamondWindow* shop = myGuildCreateButton ? myGuildCreateButton->buyDiamondWindow.get() : nullptr;
      shown = shop != nullptr && shop->window && shop->window->GetWindowActiveInHierarchy();
    }
    diamondShopButton->SetActive(shown);
  }
  for (size_t i = 0; i < dispObject.size(); ++i)
    toolkit::SetShown(dispObject[i], static_cast<int32_t>(i) == static_cast<int32_t>(dispState));
  for (size_t i = 0; i < cupFrameList.size(); ++i) {
    // cupId counts from 1 and this list from 0, so cup 2 colours the frame at index 1. With a
    // cupId of 0 all frames are white.
    if (cupFrameList[i])
      cupFrameList[i]->SetColor(cupId == static_cast<int32_t>(i) + 1 ? cupSelectColor : engine::Color::white());
  }
  UpdateBattle();
  toolkit::SetLabelText(cupNameLabel, GetCupName());
  if (cupTimeLabel) {
    // The line is put together in a text that keeps its room.
    static std::string line;
    line.assign(Text("142")).append(":1").append(Text("143")).append("2").append(Text("254"));
    line.append("3").append(Text("269")).append("4").append(Text("144"));
    cupTimeLabel->SetText(line);
  }
  for (const auto& label : myGuildNameLabelList) toolkit::SetLabelText(label, myGuildName);
  toolkit::SetLabelText(otherGuildNameLabel, otherGuildName);
  toolkit::SetLabelText(myGuildTotalPointLabel, "+" + std::to_string(myGuildTotalPoint));
  toolkit::SetLabelText(otherGuildTotalPointLabel, "+" + std::to_string(otherGuildTotalPoint));
  toolkit::SetLabelText(myGuildPointLabel, std::to_string(myGuildPoint));
  toolkit::SetLabelText(myGuildMemberNumLabel, std::to_string(myGuildMemberNum) + "/" + std::to_string(MaxMember));
  UpdatePrize();
  UpdatePrice();
  // With a bad index the label keeps its last text instead of showing 0.
  if (ConditionIndexValid()) toolkit::SetLabelText(conditionNumLabel, std::to_string(GetConditionNum()));
}

void GuildManager::UpdateBattle() {
  for (const auto* object : {&vsObject, &topPlayerObject, &otherPlayerObject}) toolkit::SetShown(*object, battleFlag);
  // During a battle both objects rest at their recorded positions; otherwise each is moved by its
  // full height difference.
  const float lift = battleFlag ? 0.0f : 1.0f;
  if (descriptionObject) {
    descriptionObject->transform().SetLocalPosition(descriptionObjectPos +
                                                    engine::Vector3{0, DescriptionObjDiffY * lift, 0});
  }
  if (myGuildDragAreaObject) {
    myGuildDragAreaObject->transform().SetLocalPosition(myGuildDragAreaObjectPos +
                                                        engine::Vector3{0, myGuilddrageAreaObjDiffY * lift, 0});
  }
  // Added in 64 bits, because two large 32-bit totals could overflow.
  const int64_t total = static_cast<int64_t>(myGuildTotalPoint) + otherGuildTotalPoint;
  // The two meters fill one whole: totals of 30 and 10 give 0.75 and 0.25. When the total is 0
  // both get half, which also avoids dividing by zero.
  const float share =
      total == 0 ? 0.5f : static_cast<float>(static_cast<double>(myGuildTotalPoint) / static_cast<double>(total));
  if (myGuildMeterSprite) myGuildMeterSprite->SetFillAmount(share);
  if (otherGuildMeterSprite) otherGuildMeterSprite->SetFillAmount(1 - share);
}

void GuildManager::UpdatePrize() {
  if (prizeSprite) {
    if (prizeCategory == shops::Category::None) {
      prizeSprite->gameObject()->SetActive(false);
    } else {
      const std::string name = BuyDiamondWindow::SetSpriteName(*prizeSprite, prizeCategory, prizeItemId, false);
      // Set in both directions, so a prize hidden for want of a sprite comes back once its
      // category and item give one.
      prizeSprite->gameObject()->SetActive(!name.empty());
    }
  }
  toolkit::SetLabelText(prizeNumLabel, prizeNum > 0 ? "x" + std::to_string(prizeNum) : std::string());
}

void GuildManager::UpdatePrice() {
  // The cheese price goes first: with 5 cheese and 300 coins the labels read "x5" beside the
  // diamond category's icon. Coins are used only when the cheese price is 0 or less, and with
  // neither above 0 icons and labels are hidden.
  const bool coin = createCheesePriceNum <= 0;
  const bool shown = createCheesePriceNum > 0 || createCoinPriceNum > 0;
  for (const auto& sprite : priceSpriteList) {
    if (!sprite) continue;
    BuyDiamondWindow::SetSpriteName(*sprite, coin ? shops::Category::Coin : shops::Category::Diamond, 0, false);
    sprite->gameObject()->SetActive(shown);
  }
  for (const auto& label : priceLabelList) {
    if (!label) continue;
    label->SetText("x" + std::to_string(coin ? createCoinPriceNum : createCheesePriceNum));
    label->gameObject()->SetActive(shown);
  }
}

const engine::MessageTable& GuildManager::Messages() const {
  using G = GuildManager;
  // The casts choose the forms without an argument, since the bare name of an overloaded method
  // does not say which one is meant. These texts are what a message must carry, so renaming a
  // method here does not rename its message.
  static const engine::MessageTable table(
      {
          {"GuildList", &G::GuildList},
          {"GuildMemberList", &G::GuildMemberList},
          {"GuildPic", static_cast<void (G::*)()>(&G::GuildPic)},
          {"GuildGen", static_cast<void (G::*)()>(&G::GuildGen)},
          {"GuildDel", &G::GuildDel},
          {"GuildInj", static_cast<void (G::*)()>(&G::GuildInj)},
          {"GuildWtd", &G::GuildWtd},
          {"GuildIng", &G::GuildIng},
          {"GuildRank", &G::GuildRank},
          {"GuildMy", &G::GuildMy},
          {"OpenMainWindow", &G::OpenMainWindow},
          {"CloseMainWindow", &G::CloseMainWindow},
          {"OpenMessageWindow", &G::OpenMessageWindow},
          {"OpenCheckMessageWindow", &G::OpenCheckMessageWindow},
          {"OpenCheckMessageGen", &G::OpenCheckMessageGen},
          {"ConnectFailure", &G::ConnectFailure},
          {"ChangeConditionIndex", &G::ChangeConditionIndex},
      },
      Component::Messages());
  return table;
}
