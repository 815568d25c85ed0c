#pragma once
// The naming dialog. One instance per use in a scene: the player's own name (asked once at the
// start of the cage, changeable later from the settings), a hamster's name, a newborn's name and
// a guild's name. The player's first naming offers a random-name button that joins two words.
// Whether the player has named themself is remembered in the stored setting
// "AlreadyNameInputFlag", read by the header bar and the cage tutorials.

#include <array>
#include <string>

#include "cage/HelpManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "online/GuildManager.h"
#include "shell/MessageWindow.h"
#include "ui/Input.h"
#include "ui/Label.h"

class NameInputWindow : public engine::Component {
 public:
  static constexpr const char* AlreadyNameInputFlag_SaveKey = "AlreadyNameInputFlag";
  static constexpr const char* RandomJp = "ランダム";
  static constexpr const char* RandomEn = "Random";

  using WordList = std::array<const char*, 10>;
  // First word, then second word, joined without a space; "ハム" stands twice in the first list.
  static constexpr WordList name1Jp{"ハム",     "ハムハム", "ハムスター", "ハムちゃん", "ハム",
                                    "はむはむ", "ハッピー", "はむ",       "もふもふ",   "ひまわり"};
  static constexpr WordList name2Jp{"のお家", "のおうち", "ハウス", "のいえ", "のおへや",
                                    "ランド", "小屋",     "ず",     "ライフ", "ホーム"};
  static constexpr WordList name1En{"pipi", "hamham", "Kawaii", "my",  "fluffy",
                                    "Ham",  "angel",  "Sweet",  "ham", "Hammy"};
  static constexpr WordList name2En{"life", "cage", "room", "ham", "cute", "love", "home", "land", "Home", "park"};

  // Scene settings.
  engine::Ref<ui::Input> inputName;
  engine::Ref<MessageWindow> window;
  engine::Ref<ui::Label> titleText;
  bool catNameFlag = false;                // names hamsters
  bool babyCatNameFlag = false;            // names a newborn (with catNameFlag)
  bool guildNameFlag = false;              // names a guild
  engine::Ref<GuildManager> guildManager;  // receives a guild's name
  // The cage help whose end the player's first naming waits for; none in scenes without it.
  engine::Ref<HelpManager> catHelpManager;
  engine::Ref<engine::GameObject> randomObject;
  engine::Ref<ui::Label> randomText;

  int32_t catNo = -1;
  int32_t identityNo = -1;
  std::string nameWork;

  // With a save record holding a name and the stored integer still 0, first stores 1; answers
  // whether the stored integer (default 0) is 1.
  static bool AlreadyNameInputFlag();

  // The start step: clears a hamster or guild field; opens the player's first naming when the
  // player has no name yet (in the cage only once its help is finished). Run again by the cage
  // when its help ends or its first tutorial is skipped.
  void Start() override;
  void StartStep();

  // Rename the player (settings).
  void Open();
  // Name a hamster: its current name, or "" for a newborn.
  void OpenCatName(const std::string& name, int32_t catNo, int32_t identityNo);
  void OpenGuildName();
  // The confirm button.
  void SaveUserName();
  // The random button: a two-word name in the text language, never the field's current text.
  void ClickRandom();

  const engine::MessageTable& Messages() const override;

 private:
  bool PlayerInstance() const { return !catNameFlag && !guildNameFlag; }
  void InitText();
  void ShowField(const std::string& text);
  void OpenWindow();
  void SetRandomShown(bool shown);
};
