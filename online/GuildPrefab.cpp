/*
 * Builds the guild window tree in code: a hidden panel with four tabs and five pages, two popups
 * and the menu button that opens it all. The manager component sits on a holder object, and each
 * builder fills one page and stores the labels, sprites and row templates it makes in the
 * manager's fields. Buttons act by sending a named message, mostly to the holder, while a tab also
 * sets dispState directly. The pages have to exist before their builders run, and the purchase
 * window, the naming dialog and the visit manager are looked up once, during the build.
 */
#include "online/GuildPrefab.h"

#include <string>

#include "cage/CageManager.h"
#include "cage/NameInputWindow.h"
#include "engine/physics/BoxCollider.h"
#include "online/GuildManager.h"
#include "online/PrizeInfo.h"
#include "shell/LocalizationCustom.h"
#include "shell/ScenePrefab.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"
#include "ui/Input.h"

namespace online {
namespace {

using engine::GameObject;
using DS = GuildManager::DispState;
using Cat = shops::Category;

// Above the cage's own windows and the header.
constexpr float kGuildZ = -6;

// Pages start hidden and sit at the panel's origin, so the positions used inside a page are also
// positions on the panel.
GameObject* Page(GameObject* parent, const std::string& name) { return shell::Hidden(shell::Place(name, parent, {})); }

ui::Input* Field(GameObject* parent, const std::string& name, const engine::Vector3& at) {
  GameObject* go = shell::Place(name, parent, at);
  shell::MakeSprite("Frame", go, {}, "input_frame", 300, 56);
  // The collider has the frame's 300 by 56 size, so the part that takes the press is the part the
  // player sees.
  go->AddComponent<engine::BoxCollider>()->size = {300, 56, 1};
  auto* input = go->AddComponent<ui::Input>();
  input->label = shell::MakeSizedLabel("Label", go, {}, 360, 40);
  input->characterLimit = 12;
  return input;
}

// A tab: shows its page and sends the page's request (the creation page has none).
void Tab(GameObject* parent, const std::string& name, float x, GuildManager* guild, DS page, const char* request,
         const char* caption) {
  GameObject* tab = shell::MakeSprite(name, parent, {x, 250, 0}, "button_tab", 100, 50)->gameObject();
  tab->AddComponent<engine::BoxCollider>()->size = {100, 50, 1};
  shell::MakeSizedLabel("Caption", tab, {}, 360, 40)
      ->SetText(LocalizationCustom::Get(caption, LocalizationCustom::LocalizeType::Button));
  auto* button = tab->AddComponent<ui::Button>();
  // The request is sent by name, so the text has to match a message the manager answers to. A null
  // request leaves a tab that only switches the page.
  if (request != nullptr) button->onClick.Add(guild->gameObject(), request);
  // The listener holds a Ref and tests it on each click, so a press does nothing when the Ref no
  // longer leads to a manager.
  engine::Ref<GuildManager> ref(guild);
  button->onClick.Add([ref, page] {
    if (ref) ref->dispState = page;
  });
}

// Fills the list page with the search field, its button and one inactive row. That row becomes
// guild.guildInfo, the template for CreateGuildList, so whatever is added to the row here belongs
// to the pattern for each listed guild.
void BuildListPage(GuildManager& guild, GameObject* page) {
  GameObject* self = guild.gameObject();
  guild.guildNameInput = Field(page, "GuildNameInput", {-60, 190, 0});
  shell::MakeButton("SearchButton", page, {150, 190, 0}, "button_base", 120, 60, self, "GuildPic");
  GameObject* row = shell::Place("GuildInfo", page, {0, 110, 0});
  row->SetActive(false);  // the template the list is copied from
  // Rows are spaced by InfoDistanceY, 83.5, so a frame 76 high leaves a gap of 7.5 between
  // neighbours. A taller frame needs a larger distance.
  shell::MakeSprite("Frame", row, {}, "guild_frame", 420, 76);
  auto* info = row->AddComponent<GuildInfo>();
  info->guildManager = &guild;
  info->rankLabel = shell::MakeSizedLabel("Rank", row, {-170, 0, 0}, 360, 40);
  info->nameLabel = shell::MakeSizedLabel("Name", row, {-60, 16, 0}, 360, 40);
  info->expLabel = shell::MakeSizedLabel("Exp", row, {-60, -16, 0}, 360, 40);
  info->pointLabel = shell::MakeSizedLabel("Point", row, {50, 16, 0}, 360, 40);
  info->membersLabel = shell::MakeSizedLabel("Members", row, {50, -16, 0}, 360, 40);
  info->nadeNeededLabel = shell::MakeSizedLabel("NadeNeeded", row, {120, -16, 0}, 360, 40);
  info->insertDatetimeLabel = shell::MakeSizedLabel("Date", row, {120, 16, 0}, 360, 40);
  // The join and members buttons send to the row itself and not to the manager, because the guild
  // they concern is the one this row shows. The guildManager link set above gives the row its way
  // back to the manager.
  shell::MakeButton("JoinButton", row, {170, 16, 0}, "button_base", 120, 60, row, "GuildInj");
  shell::MakeButton("MembersButton", row, {170, -16, 0}, "button_base", 120, 60, row, "GuildMList");
  guild.guildInfo = info;
}

// Builds the member row template. The visits pointer may be null when the scene has no
// VisitManager; GuildMemberInfo::Visit tests for that before it uses it.
void BuildMemberPage(GuildManager& guild, GameObject* page, VisitManager* visits) {
  GameObject* row = shell::Place("GuildMemberInfo", page, {0, 170, 0});
  row->SetActive(false);  // the template the list is copied from
  shell::MakeSprite("Frame", row, {}, "guild_member_frame", 420, 76);
  auto* member = row->AddComponent<GuildMemberInfo>();
  member->visitManager = visits;
  member->rankLabel = shell::MakeSizedLabel("Rank", row, {-170, 0, 0}, 360, 40);
  member->levelLabel = shell::MakeSizedLabel("Level", row, {-110, 0, 0}, 360, 40);
  member->nameLabel = shell::MakeSizedLabel("Name", row, {-20, 16, 0}, 360, 40);
  member->insertDatetimeLabel = shell::MakeSizedLabel("Date", row, {-20, -16, 0}, 360, 40);
  member->plusPointLabel = shell::MakeSizedLabel("PlusPoint", row, {80, 16, 0}, 360, 40);
  member->pointLabel = shell::MakeSizedLabel("Point", row, {80, -16, 0}, 360, 40);
  member->visitSprite = shell::MakeSprite(
      "Icon", shell::MakeButton("VisitButton", row, {170, 0, 0}, "button_base", 120, 60, row, "Visit"), {},
      "button_visit", 60, 60);
  // Leave shares x 170 with visit because GuildMemberInfo::Update shows the two icons on opposite
  // conditions. Expulsion can appear together with visit, so it has its own place at x 120.
  member->leaveSprite = shell::MakeSprite(
      "Icon",
      shell::MakeButton("LeaveButton", row, {170, 0, 0}, "button_base", 120, 60, guild.gameObject(), "GuildWtd"), {},
      "button_leave", 60, 60);
  member->expulsionSprite = shell::MakeSprite("Icon",
                                              shell::MakeButton("ExpulsionButton", row, {120, 0, 0}, "button_base", 120,
                                                                60, guild.gameObject(), "GuildIng", "0"),
                                              {}, "button_expulsion", 60, 60);
  guild.guildMemberInfo = member;
}

// Builds the creation page: name field, join condition, price and create button. Both window
// pointers may be null; a missing naming dialog costs the page its name button, since that button
// would have no object to send to.
void BuildCreatePage(GuildManager& guild, GameObject* page, BuyDiamondWindow* purchase, NameInputWindow* naming) {
  GameObject* self = guild.gameObject();
  guild.guildGenNameInput = Field(page, "GuildGenNameInput", {0, 170, 0});
  if (naming != nullptr)
    shell::MakeButton("NameButton", page, {170, 170, 0}, "button_base", 120, 60, naming->gameObject(), "OpenGuildName");
  // The step travels as text because ChangeConditionIndex takes a string, as the message argument
  // does.
  shell::MakeButton("ConditionDown", page, {-120, 80, 0}, "button_base", 120, 60, self, "ChangeConditionIndex", "-1");
  guild.conditionNumLabel = shell::MakeSizedLabel("ConditionNum", page, {0, 80, 0}, 360, 40);
  shell::MakeButton("ConditionUp", page, {120, 80, 0}, "button_base", 120, 60, self, "ChangeConditionIndex", "1");
  ui::Sprite* price = shell::MakeSprite("PriceSprite", page, {-40, 0, 0}, "", 40, 40);
  // The sprite and label lists grow together, so one index stands for the same price in both. Add
  // to both or to neither.
  guild.priceSpriteList.emplace_back(price);
  guild.priceLabelList.emplace_back(shell::MakeSizedLabel("PriceLabel", page, {40, 0, 0}, 360, 40));
  // This press only opens the confirmation popup. GuildGen is sent by the popup's own yes button,
  // made in PlaceCageGuildWindows.
  GameObject* create =
      shell::MakeButton("CreateButton", page, {0, -90, 0}, "button_base", 120, 60, self, "OpenCheckMessageGen");
  auto* buy = create->AddComponent<BuyDiamondButton>();
  buy->itemType = BuyDiamondButton::ItemType::GuildCreate;
  buy->onClickFlag = false;
  buy->buyDiamondWindow = purchase;
  guild.myGuildCreateButton = buy;
  // The price is read once, during the build, for the same item type the button carries, so the
  // page and the button refer to one price.
  guild.createCheesePriceNum = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::GuildCreate);
  // The mark beside the create button while its purchase window shows (buying goes through the
  // header's diamond shop; the creation itself is never charged).
  ui::Sprite* mark = shell::MakeSprite("DiamondShopButton", page, {170, -90, 0}, "icon_diamond", 48, 48);
  guild.diamondShopButton = mark->gameObject();
}

void BuildMyGuildPage(GuildManager& guild, GameObject* page) {
  GameObject* self = guild.gameObject();
  // The list gets two labels for one name: this heading and, further down, the name on the
  // player's side of the battle view.
  guild.myGuildNameLabelList.emplace_back(shell::MakeSizedLabel("MyGuildName", page, {0, 200, 0}, 360, 40));
  guild.myGuildPointLabel = shell::MakeSizedLabel("MyGuildPoint", page, {-100, 160, 0}, 360, 40);
  guild.myGuildMemberNumLabel = shell::MakeSizedLabel("MyGuildMemberNum", page, {100, 160, 0}, 360, 40);
  GameObject* vs = shell::Place("Vs", page, {0, 100, 0});
  shell::MakeSprite("Sprite", vs, {}, "guild_vs", 60, 40);
  guild.vsObject = vs;
  GameObject* top = shell::Place("TopPlayer", page, {-130, 100, 0});
  guild.myGuildNameLabelList.emplace_back(shell::MakeSizedLabel("Name", top, {}, 360, 40));
  guild.myGuildTotalPointLabel = shell::MakeSizedLabel("Total", top, {0, -24, 0}, 360, 40);
  guild.myGuildMeterSprite = shell::MakeSprite("Meter", top, {}, "guild_meter_my", 160, 16);
  // Filled lets a sprite be drawn in part, which a meter needs to show a share of its full width.
  guild.myGuildMeterSprite->type = ui::SpriteType::Filled;
  guild.topPlayerObject = top;
  GameObject* other = shell::Place("OtherPlayer", page, {130, 100, 0});
  guild.otherGuildNameLabel = shell::MakeSizedLabel("Name", other, {}, 360, 40);
  guild.otherGuildTotalPointLabel = shell::MakeSizedLabel("Total", other, {0, -24, 0}, 360, 40);
  guild.otherGuildMeterSprite = shell::MakeSprite("Meter", other, {}, "guild_meter_other", 160, 16);
  guild.otherGuildMeterSprite->type = ui::SpriteType::Filled;
  guild.otherPlayerObject = other;
  GameObject* description = shell::Place("Description", page, {0, -60, 0});
  guild.descriptionObject = description;
  // The prize sprite and its number are children of the description object, so they move with it
  // when its position changes.
  guild.prizeSprite = shell::MakeSprite("Prize", description, {}, "", 60, 60);
  guild.prizeNumLabel = shell::MakeSizedLabel("PrizeNum", description, {60, 0, 0}, 360, 40);
  GameObject* drag = shell::Place("DragArea", page, {0, -160, 0});
  // The drag area has a collider but no sprite, so it takes touches without drawing anything. At
  // 150 high and centred on y -160 it reaches from -85 down to -235.
  drag->AddComponent<engine::BoxCollider>()->size = {420, 150, 1};
  guild.myGuildDragAreaObject = drag;
  shell::MakeButton("DeleteButton", page, {150, -240, 0}, "button_base", 120, 60, self, "GuildDel");
}

// The league's five cups, each with its prizes (the league pays out a cup's prizes at its end).
void BuildLeaguePage(GuildManager& guild, GameObject* page) {
  guild.cupNameLabel = shell::MakeSizedLabel("CupName", page, {0, 200, 0}, 360, 40);
  guild.cupTimeLabel = shell::MakeSizedLabel("CupTime", page, {0, 170, 0}, 360, 40);
  struct Prize {
    Cat category1;
    int32_t num1;
    Cat category2;
    int32_t num2;
  };
  // The entries follow CupType, from Wood at 1 to Gold at 5, and are read as cup - 1. None with 0
  // marks a cup without a second prize. A new cup needs an entry here and a higher loop bound
  // below.
  constexpr Prize kPrizes[] = {{Cat::Coin, 500, Cat::None, 0},
                               {Cat::Coin, 1000, Cat::None, 0},
                               {Cat::Diamond, 3, Cat::Coin, 1000},
                               {Cat::Diamond, 5, Cat::Coin, 2000},
                               {Cat::Diamond, 10, Cat::GachaTicket, 1}};
  for (int32_t cup = 1; cup <= 5; ++cup) {
    // Rows are 70 apart, which leaves 6 between frames 64 high. Cup 3 lands at 120 - 140 = -20 and
    // reads kPrizes[2], 3 diamonds and 1000 coins; cup 5 lands at -160.
    GameObject* row =
        shell::Place("PrizeInfo" + std::to_string(cup), page, {0, 120 - 70 * static_cast<float>(cup - 1), 0});
    // Frames are added in cup order, so the frame of a cup is found at cupId - 1.
    guild.cupFrameList.emplace_back(shell::MakeSprite("Frame", row, {}, "guild_cup_frame", 420, 64));
    auto* prize = row->AddComponent<PrizeInfo>();
    const Prize& p = kPrizes[cup - 1];
    prize->cupId = cup;
    prize->prize1Category = p.category1;
    prize->prize1ItemId = 0;
    prize->prize1Num = p.num1;
    prize->prize2Category = p.category2;
    prize->prize2ItemId = 0;
    prize->prize2Num = p.num2;
    prize->cupSprite = shell::MakeSprite("Cup", row, {-150, 0, 0}, "", 50, 50);
    prize->prize1Sprite = shell::MakeSprite("Prize1", row, {-40, 0, 0}, "", 44, 44);
    // The number hangs on the prize sprite, so its offset counts from there: -40 + 30 puts it at x
    // -10 in the row.
    prize->prize1NumLabel = shell::MakeSizedLabel("Num", prize->prize1Sprite->gameObject(), {30, -14, 0}, 360, 40);
    prize->cupPlusLabel = shell::MakeSizedLabel("Plus", row, {20, 0, 0}, 360, 40);
    prize->cupPlusLabel->SetText("+");
    prize->prize2Sprite = shell::MakeSprite("Prize2", row, {80, 0, 0}, "", 44, 44);
    prize->prize2NumLabel = shell::MakeSizedLabel("Num", prize->prize2Sprite->gameObject(), {30, -14, 0}, 360, 40);
  }
}

}  // namespace

// Call it once the dialogs and managers it looks up are in the scene, because nothing here
// searches again later. Those not found stay null in the fields they would have filled.
GuildManager* PlaceCageGuildWindows(GameObject* uiRoot, CageManager& cage) {
  GameObject* holder = shell::Place("GuildManager", uiRoot, {0, 0, kGuildZ});
  auto* guild = holder->AddComponent<GuildManager>();
  auto* main = holder->AddComponent<MessageWindow>();
  main->openTweenType = MessageWindow::TweenType::Scale;
  main->closeTweenType = MessageWindow::TweenType::Scale;
  // The window that opens and closes is this child panel. The holder stays outside it, because it
  // carries the manager and receives the button messages, among them the one that opens the panel.
  GameObject* panel = shell::Hidden(shell::Place("Panel", holder, {}));
  main->window = panel;
  guild->mainWindow = main;
  shell::MakeSprite("Frame", panel, {}, "window_frame", 460, 620);
  shell::MakeButton("CloseButton", panel, {200, 290, 0}, "button_base", 120, 60, holder, "CloseMainWindow");
  // These fields must be set before the builders below, which take their pages from them.
  guild->guildList = Page(panel, "GuildList");
  guild->guildMemberList = Page(panel, "GuildMemberList");
  guild->myGuildGenerate = Page(panel, "MyGuildGenerate");
  guild->myGuildList = Page(panel, "MyGuildList");
  guild->leagueList = Page(panel, "LeagueList");
  // Tabs are 100 wide and 110 apart, centred on the panel. The member page has no tab, since its
  // content depends on a chosen guild.
  Tab(panel, "GuildListTab", -165, guild, DS::GuildInfo, "GuildList", "GuildTabList");
  Tab(panel, "MyGuildTab", -55, guild, DS::MyGuild, "GuildMy", "GuildTabMy");
  Tab(panel, "CreateTab", 55, guild, DS::MyGuildGenerate, nullptr, "GuildTabCreate");
  Tab(panel, "LeagueTab", 165, guild, DS::LeagueList, "GuildRank", "GuildTabLeague");

  BuyDiamondWindow* purchase = engine::FindObjectOfType<BuyDiamondWindow>(true);
  NameInputWindow* naming = nullptr;
  if (GameObject* dialog = GameObject::Find("UI Root/GuildNameInputWindow")) {
    naming = dialog->GetComponent<NameInputWindow>();
    // The link runs both ways: the dialog learns its manager here, and the creation page's name
    // button opens the dialog.
    if (naming != nullptr) naming->guildManager = guild;
  }
  VisitManager* visits = engine::FindObjectOfType<VisitManager>(true);
  BuildListPage(*guild, guild->guildList.get());
  BuildMemberPage(*guild, guild->guildMemberList.get(), visits);
  BuildCreatePage(*guild, guild->myGuildGenerate.get(), purchase, naming);
  BuildMyGuildPage(*guild, guild->myGuildList.get());
  BuildLeaguePage(*guild, guild->leagueList.get());

  // Both popups hang on the holder and not on the panel, so hiding the panel does not hide them.
  // Their z of -1 puts them in front of it.
  guild->messageWindow = shell::MakeClosablePopup("GuildMessageWindow", holder, {0, 0, -1}, "window_frame", 440, 360);
  MessageWindow* check =
      shell::MakeClosablePopup("GuildCheckMessageWindow", holder, {0, 0, -1}, "window_frame", 440, 360);
  guild->checkMessageWindow = check;
  // The name goes on the popup's own panel, so it shows and hides with the question it belongs to.
  guild->checkMessageGuildName = shell::MakeSizedLabel("GuildName", shell::Panel(*check), {0, -20, 0}, 360, 40);
  shell::MakeButton("YesButton", shell::Panel(*check), {0, -110, 0}, "button_base", 120, 60, holder, "GuildGen");

  // The opening button sits on the cage's menu but sends to the holder. Without a menu window the
  // guild windows are still built and returned, only without this button.
  if (cage.menuWindow) {
    GameObject* button = shell::MakeButton("Guild", shell::Panel(*cage.menuWindow), {130, -270, 0}, "button_base", 120,
                                           60, holder, "OpenMainWindow");
    shell::MakeSizedLabel("Caption", button, {}, 360, 40)
        ->SetText(LocalizationCustom::Get("GuildMenu", LocalizationCustom::LocalizeType::Button));
  }
  return guild;
}

}  // namespace online
