/*
 * Picks the explanation texts from four constant sets by the system language, and passes the
 * gate's answer to a stored callback. Check stores the callback and answers it in the same call;
 * CallbackFunction answers the same stored callback again from a status number.
 */
#include "shell/ATTManager.h"

#include "engine/Application.h"

namespace {

struct Texts {
  const char* title;
  const char* message;
  const char* button;
};

constexpr Texts kSimplified = {"为了您舒适的游戏体验",
                               "允许跟踪后，我们可以为您显示最合适的广告。\n"
                               "这能在不接触您的隐私数据的情况下改善游戏体验。\n"
                               "即使不允许，游戏也能照常游玩。",
                               "继续"};
constexpr Texts kTraditional = {"為了您舒適的遊戲體驗",
                                "允許追蹤後，我們可以為您顯示最合適的廣告。\n"
                                "這能在不接觸您的隱私資料的情況下改善遊戲體驗。\n"
                                "即使不允許，遊戲也能照常遊玩。",
                                "繼續"};
constexpr Texts kJapanese = {"快適なゲームプレイのために",
                             "トラッキングを許可していただくと、\n"
                             "あなたに合った広告が表示されるようになります。\n"
                             "\n"
                             "個人を特定する情報は収集されず、\n"
                             "ゲーム体験の向上のためだけに使われます。\n"
                             "許可しなくても、\n"
                             "ゲームのプレイに支障はありません。",
                             "次へ"};
constexpr Texts kOther = {"Help us keep ads relevant to you",
                          "Allowing tracking lets us show you personalised ads for the best experience.\n\n"
                          "Your interaction with other apps is tracked to improve the game and customise its ads. "
                          "The app works the same either way.",
                          "Continue"};

}  // namespace

void ATTManager::LanguageContent::SetUp() {
  const std::string language = engine::Application::systemLanguage();
  // English is the starting choice, so a language without a branch below still gets texts and the
  // pointer is never null.
  const Texts* texts = &kOther;
  // The plain name "Chinese" counts as Simplified; only the exact name "ChineseTraditional" gets
  // the Traditional set.
  if (language == "Chinese" || language == "ChineseSimplified") texts = &kSimplified;
  else if (language == "Japanese") texts = &kJapanese;
  else if (language == "ChineseTraditional") texts = &kTraditional;
  // Each label is optional and is filled independently of the other two.
  if (title) title->SetText(texts->title);
  if (message) message->SetText(texts->message);
  if (button) button->SetText(texts->button);
}

void ATTManager::Check(std::function<void(bool)> action) {
  // The callback is moved into the member, so from here on only finishAction may be called, not
  // the parameter. An empty function is skipped, since calling one would throw.
  finishAction = std::move(action);
  if (finishAction) finishAction(true);
}

void ATTManager::CallbackFunction(int status) {
  // The callback is not cleared after use, so every call answers it again. Outside the editor
  // status 3 gives true and status 2 gives false.
  if (finishAction) finishAction(engine::Application::isEditor() || status == kAuthorized);
}

void ATTManager::ClickNext() {}
