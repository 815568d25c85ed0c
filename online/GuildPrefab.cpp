#include "online/GuildPrefab.h"

#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneWidgets.h"
#include "cage/NameInputWindow.h"
#include "engine/physics/BoxCollider.h"
#include "online/GuildManager.h"
#include "online/PrizeInfo.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"
#include "ui/Input.h"

namespace onlinescene {
namespace {

using engine::GameObject;
using DS = GuildManager::DispState;
using Cat = shops::Category;

// Above the cage's own windows and the header.
constexpr float kGuildZ = -6;

GameObject* Page(GameObject* parent, const std::string& name) {
  GameObject* page = GameObject::Create(name, parent);
  page->SetActive(false);
  return page;
}

ui::Input* Field(GameObject* parent, const std::string& name, const engine::Vector3& at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  cagescene::Sprite(go, "Frame", 300, 56, "input_frame");
  cagescene::Box(go, 300, 56);
  auto* input = go->AddComponent<ui::Input>();
  input->label = cagescene::Label(go, "Label");
  input->characterLimit = 12;
  return input;
}

// A tab: shows its page and sends the page's request (the creation page has none).
void Tab(GameObject* parent, const std::string& name, float x, GuildManager* guild, DS page, const char* request,
         const char* caption) {
  GameObject* tab = GameObject::Create(name, parent);
  tab->transform().SetLocalPosition({x, 250, 0});
  cagescene::Sprite(tab, "Background", 100, 50, "button_tab");
  cagescene::Box(tab, 100, 50);
  cagescene::Label(tab, "Caption")->SetText(LocalizationCustom::Get(caption, LocalizationCustom::LocalizeType::Button));
  auto* button = tab->AddComponent<ui::Button>();
  if (request != nullptr) button->onClick.Add(guild->gameObject(), request);
  engine::Ref<GuildManager> ref(guild);
  button->onClick.Add([ref, page] {
    if (ref) ref->dispState = page;
  });
}

void BuildListPage(GuildManager& guild, GameObject* page) {
  GameObject* self = guild.gameObject();
  guild.guildNameInput = Field(page, "GuildNameInput", {-60, 190, 0});
  cagescene::Button(page, "SearchButton", {150, 190, 0}, self, "GuildPic");
  GameObject* row = GameObject::Create("GuildInfo", page);
  row->transform().SetLocalPosition({0, 110, 0});
  row->SetActive(false);  // the template the list is copied from
  cagescene::Sprite(row, "Frame", 420, 76, "guild_frame");
  auto* info = row->AddComponent<GuildInfo>();
  info->guildManager = &guild;
  info->rankLabel = cagescene::Label(row, "Rank", {-170, 0, 0});
  info->nameLabel = cagescene::Label(row, "Name", {-60, 16, 0});
  info->expLabel = cagescene::Label(row, "Exp", {-60, -16, 0});
  info->pointLabel = cagescene::Label(row, "Point", {50, 16, 0});
  info->membersLabel = cagescene::Label(row, "Members", {50, -16, 0});
  info->nadeNeededLabel = cagescene::Label(row, "NadeNeeded", {120, -16, 0});
  info->insertDatetimeLabel = cagescene::Label(row, "Date", {120, 16, 0});
  cagescene::Button(row, "JoinButton", {170, 16, 0}, row, "GuildInj");
  cagescene::Button(row, "MembersButton", {170, -16, 0}, row, "GuildMList");
  guild.guildInfo = info;
}

void BuildMemberPage(GuildManager& guild, GameObject* page, VisitManager* visits) {
  GameObject* row = GameObject::Create("GuildMemberInfo", page);
  row->transform().SetLocalPosition({0, 170, 0});
  row->SetActive(false);  // the template the list is copied from
  cagescene::Sprite(row, "Frame", 420, 76, "guild_member_frame");
  auto* member = row->AddComponent<GuildMemberInfo>();
  member->visitManager = visits;
  member->rankLabel = cagescene::Label(row, "Rank", {-170, 0, 0});
  member->levelLabel = cagescene::Label(row, "Level", {-110, 0, 0});
  member->nameLabel = cagescene::Label(row, "Name", {-20, 16, 0});
  member->insertDatetimeLabel = cagescene::Label(row, "Date", {-20, -16, 0});
  member->plusPointLabel = cagescene::Label(row, "PlusPoint", {80, 16, 0});
  member->pointLabel = cagescene::Label(row, "Point", {80, -16, 0});
  member->visitSprite = cagescene::Sprite(cagescene::Button(row, "VisitButton", {170, 0, 0}, row, "Visit"), "Icon", 60,
                                          60, "button_visit");
  member->leaveSprite =
      cagescene::Sprite(cagescene::Button(row, "LeaveButton", {170, 0, 0}, guild.gameObject(), "GuildWtd"), "Icon", 60,
                        60, "button_leave");
  member->expulsionSprite =
      cagescene::Sprite(cagescene::Button(row, "ExpulsionButton", {120, 0, 0}, guild.gameObject(), "GuildIng", "0"),
                        "Icon", 60, 60, "button_expulsion");
  guild.guildMemberInfo = member;
}

void BuildCreatePage(GuildManager& guild, GameObject* page, BuyDiamondWindow* purchase, NameInputWindow* naming) {
  GameObject* self = guild.gameObject();
  guild.guildGenNameInput = Field(page, "GuildGenNameInput", {0, 170, 0});
  if (naming != nullptr) cagescene::Button(page, "NameButton", {170, 170, 0}, naming->gameObject(), "OpenGuildName");
  cagescene::Button(page, "ConditionDown", {-120, 80, 0}, self, "ChangeConditionIndex", "-1");
  guild.conditionNumLabel = cagescene::Label(page, "ConditionNum", {0, 80, 0});
  cagescene::Button(page, "ConditionUp", {120, 80, 0}, self, "ChangeConditionIndex", "1");
  ui::Sprite* price = cagescene::Sprite(page, "PriceSprite", 40, 40);
  price->transform().SetLocalPosition({-40, 0, 0});
  guild.priceSpriteList.emplace_back(price);
  guild.priceLabelList.emplace_back(cagescene::Label(page, "PriceLabel", {40, 0, 0}));
  GameObject* create = cagescene::Button(page, "CreateButton", {0, -90, 0}, self, "OpenCheckMessageGen");
  auto* buy = create->AddComponent<BuyDiamondButton>();
  buy->itemType = BuyDiamondButton::ItemType::GuildCreate;
  buy->onClickFlag = false;
  buy->buyDiamondWindow = purchase;
  guild.myGuildCreateButton = buy;
  guild.createCheesePriceNum = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::GuildCreate);
  // The mark beside the create button while its purchase window shows (buying goes through the
  // header's diamond shop; the creation itself is never charged).
  ui::Sprite* mark = cagescene::Sprite(page, "DiamondShopButton", 48, 48, "icon_diamond");
  mark->transform().SetLocalPosition({170, -90, 0});
  guild.diamondShopButton = mark->gameObject();
}

void BuildMyGuildPage(GuildManager& guild, GameObject* page) {
  GameObject* self = guild.gameObject();
  guild.myGuildNameLabelList.emplace_back(cagescene::Label(page, "MyGuildName", {0, 200, 0}));
  guild.myGuildPointLabel = cagescene::Label(page, "MyGuildPoint", {-100, 160, 0});
  guild.myGuildMemberNumLabel = cagescene::Label(page, "MyGuildMemberNum", {100, 160, 0});
  GameObject* vs = GameObject::Create("Vs", page);
  vs->transform().SetLocalPosition({0, 100, 0});
  cagescene::Sprite(vs, "Sprite", 60, 40, "guild_vs");
  guild.vsObject = vs;
  GameObject* top = GameObject::Create("TopPlayer", page);
  top->transform().SetLocalPosition({-130, 100, 0});
  guild.myGuildNameLabelList.emplace_back(cagescene::Label(top, "Name"));
  guild.myGuildTotalPointLabel = cagescene::Label(top, "Total", {0, -24, 0});
  guild.myGuildMeterSprite = cagescene::Sprite(top, "Meter", 160, 16, "guild_meter_my");
  guild.myGuildMeterSprite->type = ui::SpriteType::Filled;
  guild.topPlayerObject = top;
  GameObject* other = GameObject::Create("OtherPlayer", page);
  other->transform().SetLocalPosition({130, 100, 0});
  guild.otherGuildNameLabel = cagescene::Label(other, "Name");
  guild.otherGuildTotalPointLabel = cagescene::Label(other, "Total", {0, -24, 0});
  guild.otherGuildMeterSprite = cagescene::Sprite(other, "Meter", 160, 16, "guild_meter_other");
  guild.otherGuildMeterSprite->type = ui::SpriteType::Filled;
  guild.otherPlayerObject = other;
  GameObject* description = GameObject::Create("Description", page);
  description->transform().SetLocalPosition({0, -60, 0});
  guild.descriptionObject = description;
  guild.prizeSprite = cagescene::Sprite(description, "Prize", 60, 60);
  guild.prizeNumLabel = cagescene::Label(description, "PrizeNum", {60, 0, 0});
  GameObject* drag = GameObject::Create("DragArea", page);
  drag->transform().SetLocalPosition({0, -160, 0});
  cagescene::Box(drag, 420, 150);
  guild.myGuildDragAreaObject = drag;
  cagescene::Button(page, "DeleteButton", {150, -240, 0}, self, "GuildDel");
}

// The league's five cups, each with its prizes (the league pays out a cup's prizes at its end).
void BuildLeaguePage(GuildManager& guild, GameObject* page) {
  guild.cupNameLabel = cagescene::Label(page, "CupName", {0, 200, 0});
  guild.cupTimeLabel = cagescene::Label(page, "CupTime", {0, 170, 0});
  struct Prize {
    Cat category1;
    int32_t num1;
    Cat category2;
    int32_t num2;
  };
  constexpr Prize kPrizes[] = {{Cat::Coin, 500, Cat::None, 0},
                               {Cat::Coin, 1000, Cat::None, 0},
                               {Cat::Diamond, 3, Cat::Coin, 1000},
                               {Cat::Diamond, 5, Cat::Coin, 2000},
                               {Cat::Diamond, 10, Cat::GachaTicket, 1}};
  for (int32_t cup = 1; cup <= 5; ++cup) {
    GameObject* row = GameObject::Create("PrizeInfo" + std::to_string(cup), page);
    row->transform().SetLocalPosition({0, 120 - 70 * static_cast<float>(cup - 1), 0});
    guild.cupFrameList.emplace_back(cagescene::Sprite(row, "Frame", 420, 64, "guild_cup_frame"));
    auto* prize = row->AddComponent<PrizeInfo>();
    const Prize& p = kPrizes[cup - 1];
    prize->cupId = cup;
    prize->prize1Category = p.category1;
    prize->prize1ItemId = 0;
    prize->prize1Num = p.num1;
    prize->prize2Category = p.category2;
    prize->prize2ItemId = 0;
    prize->prize2Num = p.num2;
    prize->cupSprite = cagescene::Sprite(row, "Cup", 50, 50);
    prize->cupSprite->transform().SetLocalPosition({-150, 0, 0});
    prize->prize1Sprite = cagescene::Sprite(row, "Prize1", 44, 44);
    prize->prize1Sprite->transform().SetLocalPosition({-40, 0, 0});
    prize->prize1NumLabel = cagescene::Label(prize->prize1Sprite->gameObject(), "Num", {30, -14, 0});
    prize->cupPlusLabel = cagescene::Label(row, "Plus", {20, 0, 0});
    prize->cupPlusLabel->SetText("+");
    prize->prize2Sprite = cagescene::Sprite(row, "Prize2", 44, 44);
    prize->prize2Sprite->transform().SetLocalPosition({80, 0, 0});
    prize->prize2NumLabel = cagescene::Label(prize->prize2Sprite->gameObject(), "Num", {30, -14, 0});
  }
}

MessageWindow* SmallWindow(GameObject* parent, const std::string& name) {
  MessageWindow* window = cagescene::Window(parent, name);
  window->transform().SetLocalPosition({0, 0, -1});
  return window;
}

}  // namespace

GuildManager* PlaceCageGuildWindows(GameObject* uiRoot, CageManager& cage) {
  GameObject* holder = GameObject::Create("GuildManager", uiRoot);
  holder->transform().SetLocalPosition({0, 0, kGuildZ});
  auto* guild = holder->AddComponent<GuildManager>();
  auto* main = holder->AddComponent<MessageWindow>();
  main->openTweenType = MessageWindow::TweenType::Scale;
  main->closeTweenType = MessageWindow::TweenType::Scale;
  GameObject* panel = GameObject::Create("Panel", holder);
  panel->SetActive(false);
  main->window = panel;
  guild->mainWindow = main;
  cagescene::Sprite(panel, "Frame", 460, 620, "window_frame");
  cagescene::Button(panel, "CloseButton", {200, 290, 0}, holder, "CloseMainWindow");
  guild->guildList = Page(panel, "GuildList");
  guild->guildMemberList = Page(panel, "GuildMemberList");
  guild->myGuildGenerate = Page(panel, "MyGuildGenerate");
  guild->myGuildList = Page(panel, "MyGuildList");
  guild->leagueList = Page(panel, "LeagueList");
  Tab(panel, "GuildListTab", -165, guild, DS::GuildInfo, "GuildList", "GuildTabList");
  Tab(panel, "MyGuildTab", -55, guild, DS::MyGuild, "GuildMy", "GuildTabMy");
  Tab(panel, "CreateTab", 55, guild, DS::MyGuildGenerate, nullptr, "GuildTabCreate");
  Tab(panel, "LeagueTab", 165, guild, DS::LeagueList, "GuildRank", "GuildTabLeague");

  BuyDiamondWindow* purchase = engine::FindObjectOfType<BuyDiamondWindow>(true);
  NameInputWindow* naming = nullptr;
  if (GameObject* dialog = GameObject::Find("UI Root/GuildNameInputWindow")) {
    naming = dialog->GetComponent<NameInputWindow>();
    if (naming != nullptr) naming->guildManager = guild;
  }
  VisitManager* visits = engine::FindObjectOfType<VisitManager>(true);
  BuildListPage(*guild, guild->guildList.get());
  BuildMemberPage(*guild, guild->guildMemberList.get(), visits);
  BuildCreatePage(*guild, guild->myGuildGenerate.get(), purchase, naming);
  BuildMyGuildPage(*guild, guild->myGuildList.get());
  BuildLeaguePage(*guild, guild->leagueList.get());

  guild->messageWindow = SmallWindow(holder, "GuildMessageWindow");
  MessageWindow* check = SmallWindow(holder, "GuildCheckMessageWindow");
  guild->checkMessageWindow = check;
  guild->checkMessageGuildName = cagescene::Label(check->gameObject(), "GuildName", {0, -20, 0});
  cagescene::Button(check->gameObject(), "YesButton", {0, -110, 0}, holder, "GuildGen");

  if (cage.menuWindow) {
    GameObject* button =
        cagescene::Button(cage.menuWindow->gameObject(), "Guild", {130, -270, 0}, holder, "OpenMainWindow");
    cagescene::Label(button, "Caption")
        ->SetText(LocalizationCustom::Get("GuildMenu", LocalizationCustom::LocalizeType::Button));
  }
  return guild;
}

}  // namespace onlinescene
