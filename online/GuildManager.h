#pragma once
// The guild windows: the guild list, a guild's members, guild creation, the player's own guild
// with its guild-against-guild battle view, and the league list with its cup prizes. Guilds have
// no server of their own: each request operation only marks itself pending (once per scene
// visit), so the pages show what their fields hold and the lists stay as the scene builds them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "online/GuildInfo.h"
#include "online/GuildMemberInfo.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/ShopEnums.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class GuildManager : public engine::Component {
 public:
  enum class DispState : int32_t {
    None = -1,
    GuildInfo = 0,
    GuildMemberInfo,
    MyGuildGenerate,
    MyGuild,
    LeagueList,
    Max
  };
  enum class CupType : int32_t { Wood = 1, Iron, Copper, Silver, Gold };

  // The records a guild protocol would fill (nothing fills them here).
  struct GuildInfoData {
    int32_t id = -1;
    int32_t rank = 0;
    int32_t level = 0;
    std::string name;
    int32_t point = 0;
    int32_t exp = 0;
    int32_t master = -1;
    int32_t members = 0;
    int32_t nadeNeeded = 0;
    std::string insertDatetime;
  };
  struct Info {
    std::optional<std::vector<GuildInfoData>> guild_list;
  };
  struct GuildUser {
    int32_t userId = -1;
    std::string userName;
    int32_t catId = 1;
    int32_t bedId = 1;
    int32_t ikusei = 0;
    int32_t cPoint = 0;
    int32_t tPoint = 0;
  };
  struct MemberInfo {
    std::optional<std::vector<GuildUser>> guild_user_List;
    std::optional<GuildInfoData> guild;
    int32_t bt_reward = 0;
    int32_t current_point = 0;
    std::string rival_name;
    int32_t rival_point = 0;
    int32_t ch_needed = 0;
    int32_t co_needed = 0;
  };

  static constexpr int32_t MaxMember = 25;
  static constexpr float DescriptionObjDiffY = 105.0f;
  static constexpr float myGuilddrageAreaObjDiffY = 96.5f;
  static constexpr float InfoDistanceY = 83.5f;
  static constexpr float MemberInfoDistanceY = 83.5f;
  static constexpr float MyGuildDisplacePosY = 50.0f;
  static constexpr std::array<int32_t, 4> ConditionList{0, 100, 500, 1000};

  // ---- what the pages show
  DispState dispState = DispState::None;
  std::vector<engine::Ref<engine::GameObject>> dispObject;  // the five pages in DispState order
  int32_t cupId = 1;
  engine::Color cupSelectColor = engine::Color::white();
  bool battleFlag = false;
  std::string myGuildName;
  std::string otherGuildName;
  int32_t myGuildTotalPoint = 0;
  int32_t otherGuildTotalPoint = 0;
  int32_t myGuildPoint = 0;
  int32_t myGuildMemberNum = 0;
  shops::Category prizeCategory = shops::Category::None;
  int32_t prizeItemId = -1;
  int32_t prizeNum = 0;
  int32_t createCheesePriceNum = 0;  // the creation price in diamonds
  int32_t createCoinPriceNum = 0;    // the creation price in coins
  int32_t needPoint = 0;             // what the join condition still misses
  int32_t guildId = -1;
  int32_t conditionIndex = 0;
  // Pending requests, never cleared.
  bool guildListFlag = false, guildMemberListFlag = false, guildPickFlag = false, guildGenFlag = false,
       guildDelFlag = false, guildInjFlag = false, guildWtdFlag = false, guildIngFlag = false, guildRankFlag = false,
       guildMyFlag = false;

  // ---- scene settings
  engine::Ref<engine::GameObject> guildList, guildMemberList, myGuildGenerate, myGuildList, leagueList;
  engine::Ref<GuildInfo> guildInfo;              // the guild row template
  engine::Ref<GuildMemberInfo> guildMemberInfo;  // the member row template
  engine::Ref<ui::Input> guildNameInput;         // the search field
  engine::Ref<ui::Input> guildGenNameInput;      // the creation name field
  engine::Ref<BuyDiamondButton> myGuildCreateButton;
  engine::Ref<engine::GameObject> diamondShopButton;
  engine::Ref<MessageWindow> mainWindow;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<MessageWindow> checkMessageWindow;
  engine::Ref<ui::Label> checkMessageGuildName;
  engine::Ref<engine::GameObject> descriptionObject;
  engine::Ref<engine::GameObject> myGuildDragAreaObject;
  std::vector<engine::Ref<ui::Sprite>> cupFrameList;
  engine::Ref<engine::GameObject> vsObject, topPlayerObject, otherPlayerObject;
  engine::Ref<ui::Label> cupNameLabel, cupTimeLabel;
  std::vector<engine::Ref<ui::Label>> myGuildNameLabelList;
  engine::Ref<ui::Label> otherGuildNameLabel, myGuildTotalPointLabel, otherGuildTotalPointLabel, myGuildPointLabel,
      myGuildMemberNumLabel;
  engine::Ref<ui::Sprite> myGuildMeterSprite, otherGuildMeterSprite;
  engine::Ref<ui::Sprite> prizeSprite;
  engine::Ref<ui::Label> prizeNumLabel;
  std::vector<engine::Ref<ui::Sprite>> priceSpriteList;
  std::vector<engine::Ref<ui::Label>> priceLabelList;
  engine::Ref<ui::Label> conditionNumLabel;

  // The rows made by CreateGuildList.
  std::vector<engine::Ref<GuildInfo>> guildInfoList;
  engine::Vector3 descriptionObjectPos;
  engine::Vector3 myGuildDragAreaObjectPos;

  // ---- request operations (each only marks itself pending)
  void GuildList();
  void GuildMemberList(const std::string& guildId);
  void GuildPic();
  void GuildPic(const std::string& name);
  void GuildGen();
  void GuildGen(const std::string& name);
  void GuildDel();
  void GuildInj();
  void GuildInj(const std::string& guildId);
  void GuildWtd();
  void GuildIng(const std::string& offId);
  void GuildRank();
  void GuildMy();

  // ---- windows
  void OpenMainWindow();
  void CloseMainWindow();
  void OpenMessageWindow(const std::string& text);
  void OpenCheckMessageWindow(const std::string& text);
  void OpenCheckMessageGen();
  void ConnectFailure();

  void ChangeConditionIndex(const std::string& numString);
  int32_t GetConditionNum() const;
  std::string GetCupName() const;

  // The guild rows of a list reply: sorted by point, highest first, ranked by position, 83.5
  // apart below the template. Nothing calls it while guilds have no server.
  void CreateGuildList(const Info& info);

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  bool ConditionIndexValid() const;
  void UpdateBattle();
  void UpdatePrize();
  void UpdatePrice();
};

HAMSTER_RECORD(GuildManager::GuildInfoData, id, rank, level, name, point, exp, master, members, nadeNeeded,
               insertDatetime)
HAMSTER_RECORD(GuildManager::Info, guild_list)
HAMSTER_RECORD(GuildManager::GuildUser, userId, userName, catId, bedId, ikusei, cPoint, tPoint)
HAMSTER_RECORD(GuildManager::MemberInfo, guild_user_List, guild, bt_reward, current_point, rival_name, rival_point,
               ch_needed, co_needed)
