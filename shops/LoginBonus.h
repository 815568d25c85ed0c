#pragma once
// The daily login bonus. When it starts it asks the server whether this is the player's first
// start of the server's day; the server alone decides. On a first start it resets the daily
// counters, counts the day, lays out the board of the bonus cycle, pays today's coins or
// diamonds (one diamond more while a monthly pass runs), saves, shows the board with a fading
// logo, hands the day's roulette board and two free spins to the bonus roulette and re-arms the
// limited diamond sale. A second copy marked catBonusFlag makes no request: it shows its own board
// once after a normal bonus was paid in the same run, with its own pair of day counters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "minigames/RouletteManager.h"
#include "playerdata/DiamondShop.h"
#include "shell/MessageWindow.h"
#include "shops/LoginBonusBase.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace Quillmarsh::Json {
class JsonOperation;
}

class LoginBonus : public engine::Component {
 public:
  // The reply of "/user/checkUtil". The days left of the monthly pass are taken only from a reply
  // that carries them.
  struct LoginBonusFlag {
    int32_t bonus_flg = 0;
    int32_t is_renzoku = 0;
    std::vector<RouletteManager::RouletteList> roulette_list;
    int32_t roulette_haba_type = 1;
    std::optional<int32_t> rest_day;
    bool eof = false;
  };

  static constexpr const char* rouletteListKey = "rouletteListKey";
  static inline const std::vector<std::string> spriteItemNames{"diamond_1", "coin"};
  static inline const std::vector<engine::Vector2> spriteScls{{50, 50}, {38, 38}};

  // ---- statics of the run
  static inline bool isBonus = false;
  static inline bool GetVipRestDay = false;
  static inline int32_t continueFlag = 0;
  static void ResetStatics();

  // ---- scene settings
  engine::Ref<engine::GameObject> loginBonusPanel;
  engine::Ref<ui::Sprite> loginBonusLogo;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::GameObject> dispFilter;
  engine::Ref<engine::GameObject> bonusParticle;
  bool catBonusFlag = false;
  engine::Ref<ui::Label> totalLabel;
  engine::Ref<ui::Label> continueLabel;
  engine::Ref<ui::Label> itemLabel;
  engine::Ref<LoginBonusBase> bonusBase;
  engine::Vector3 offsetPos;
  int32_t bonusTotalY = 1;

  // ---- state
  bool loginBonusLogoFade = false;
  std::optional<LoginBonusFlag> loginBonusFlag;
  std::vector<engine::Ref<LoginBonusBase>> bonusList;
  int32_t continueDay = 0;
  int32_t totalDay = 0;
  engine::Vector3 pos;
  bool particleFlag = false;
  bool askingServer = false;  // the first-start question is under way

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void InitOpenAnimation();
  void LoginBonusFlagSuccess(Quillmarsh::Json::JsonOperation* request);
  void LoginBonusFlaggFailure(Quillmarsh::Json::JsonOperation& request);
  void InitLoginBonus(int32_t restDay);
  void presentBonus(const DiamondShop::LoginBonusItem& item, bool isMonthlyBonus);
  void Open();
  void UpdateOpenAnimation();
  void ResultFadeFinish();
  void close();
  void FinishClose();
  static std::string GetDiamondText(int32_t itemNum);
  static std::string GetCoinText(int32_t itemNum);
  // The roulette board kept under "rouletteListKey" as a JSON array of its records; reading a
  // stored text that does not parse gives an empty list (logged).
  static void SerializeRouletteList(const std::vector<RouletteManager::RouletteList>& list);
  static std::vector<RouletteManager::RouletteList> DeserializeRouletteList();

 private:
  void ApplyReply(const LoginBonusFlag& reply);
  void BuildBoard(int32_t restDay);
};

HAMSTER_RECORD(LoginBonus::LoginBonusFlag, bonus_flg, is_renzoku, roulette_list, roulette_haba_type, rest_day, eof)
