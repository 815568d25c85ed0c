#pragma once
// Visits to other players' cages. The visit window lists players the server offers; choosing one
// downloads that player's cage layout and reloads the scene "Cage" in visit mode, where every
// cage piece builds the visited cage from the layout instead of the player's own (the player's
// own cage, hamsters and care rewards stay untouched). Strokes and meals there fill a friendship
// meter; a full meter gives one life, once per visit and three times a day. The return button
// reloads the player's own cage.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cage/VisitUserButton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class VisitManager : public engine::Component {
 public:
  enum class StrokeType : int32_t { Stroke = 0, Eat = 1 };

  // Reply of "/friend/loadOuchiUserList".
  struct VisitUser {
    struct UserInfo {
      int32_t userId = 0;
      std::string userName;
      int32_t catId = 1;  // accepted 1 to 52
      int32_t bedId = 1;  // accepted 1 to 22
    };
    std::optional<std::vector<std::optional<UserInfo>>> userList;
  };
  // One furniture entry of a layout: item number and saved position (-9999: never saved).
  struct Item {
    int32_t id = -1;
    int32_t x = -9999;
    int32_t y = -9999;
  };
  // One hamster of a layout: kind (-1 an empty slot) and size in percent.
  struct Cats {
    int32_t id = -1;
    int32_t s = 0;
  };
  // Reply of "/friend/loadUserOuchiInfo"; every key may be missing.
  struct UserOuchiInfo {
    std::optional<std::vector<Cats>> cats;
    std::optional<Item> bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall, window;
    std::optional<std::vector<Item>> decoration;
    std::optional<Item> wheel, slider, swing;
  };

  static constexpr float FriendStrokeValueMax = 1000.0f;
  static constexpr int32_t Row = 2;
  static constexpr float DistanceX = 210.0f;
  static constexpr float DistanceY = 180.0f;
  static constexpr float Scale = 1.0f;
  // Bounds a downloaded layout is kept within (the cage holds 12 hamsters and 32 decorations;
  // the walls stand 240 and 400 units from the middle).
  static constexpr size_t MaxLayoutCats = 12;
  static constexpr size_t MaxLayoutDecorations = 32;
  static constexpr int32_t LayoutWallX = 240;
  static constexpr int32_t LayoutWallY = 400;
  static constexpr int32_t NotPlaced = -9999;
  static constexpr int32_t DailyLives = 3;

  static inline bool VisitMode = false;
  static inline std::optional<UserOuchiInfo> userOuchiInfo;
  static inline int32_t UserId = -1;
  static inline std::string FriendName;
  static inline float FriendStrokeValue = 0;
  static inline bool FriendHeartGet = false;

  // ---- scene settings
  std::string VisitFirstFlagKey = "VisitFirstFlagKey";
  engine::Ref<MessageWindow> visitWindow;
  engine::Ref<ui::Label> visitWindowTitle;
  engine::Ref<ui::Label> visitWindowNotes;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<MessageWindow> explanationWindow;
  engine::Ref<ui::Label> explanationTitle;
  engine::Ref<VisitUserButton> visitUserButton;  // the template entry
  engine::Ref<engine::GameObject> levelLockSprite;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> friendHeader;
  engine::Ref<ui::Label> friendName;
  engine::Ref<engine::GameObject> fliendMeterAndHeartObject;
  engine::Ref<engine::GameObject> meterObject;
  engine::Ref<ui::Sprite> meterSprite;
  engine::Ref<ui::Sprite> heartSprite;
  engine::Ref<engine::GameObject> heartScaleObject;
  engine::Ref<engine::GameObject> heartParticle;
  engine::Ref<ui::Sprite> getItemSprite;
  engine::Ref<ui::Label> getItemName;
  engine::Ref<MessageWindow> getItemWindow;

  std::vector<engine::Ref<VisitUserButton>> visitUserButtonList;
  bool visitUserLoad = false;  // a list request is running
  bool visitLoad = false;      // a layout request is running
  engine::Vector3 pos;
  std::optional<VisitUser> visitUser;

  // The layout entry of a furniture category (ORMAccess::CategoryType); none without a layout,
  // for hamsters, decorations and categories the layout does not carry.
  static std::optional<Item> GetItemInfo(int32_t category);
  // The friendship meter's step for a stroke or a meal in a visited cage.
  static void AddFriendStrokeValue(StrokeType strokeType);
  // Keeps a downloaded layout within what a cage can show: hamster kinds 1 to 52 (or an empty
  // slot), item numbers of their category, positions inside the walls (else not placed), at most
  // 12 hamsters and 32 decorations. Bad entries are dropped; the rest of the visit stays.
  static void KeepWithinCage(UserOuchiInfo& info);

  bool VisitFirstFlag() const;
  void SetVisitFirstFlag(bool value);

  // Starts loading a player's layout unless a layout request is running.
  void SetVisitCage(int32_t userId);
  void LoadUserOuchiInfo(int32_t userId);
  // The visit button: the list of players to visit.
  void OpenVisitWindow();
  // The return button: back to the player's own cage.
  void SetVisitReturnCage();
  // The reward window's opening: the heart settles on the reward and the meter shrinks away.
  void OpenFinish();
  // The heart's flight has ended: the reward window opens.
  void TweenEnd();
  void PlaySpecialAd(const std::string& index);
  // The list's entries when a reply is in.
  void CreateVisitUserList();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  static void ResetStatics();

 private:
  void LoadVisitUserList();
  void ShowError();
  void GiveLife();
};

HAMSTER_RECORD(VisitManager::VisitUser::UserInfo, userId, userName, catId, bedId)
HAMSTER_RECORD(VisitManager::VisitUser, userList)
HAMSTER_RECORD(VisitManager::Item, id, x, y)
HAMSTER_RECORD(VisitManager::Cats, id, s)
HAMSTER_RECORD(VisitManager::UserOuchiInfo, cats, bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall,
               window, decoration, wheel, slider, swing)
