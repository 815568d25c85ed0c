/*
 * Keeps a table of component classes with the fields a scene is expected to fill, and checks a
 * live component against it. Macros turn each class and field into its name plus a pointer to a
 * small test function made from a template, so no check is written by hand per field.
 * UnsetSceneFields walks the table, runs an entry's class test first and its field tests only when
 * that passes, since a field test casts the component and throws on a wrong class. A field that
 * carries a reason for being empty is listed but not reported.
 */
#include "app/SceneSetFields.h"

#include <memory>

#include "cage/CageManager.h"
#include "map/LevelMeter.h"
#include "map/LevelUpManager.h"
#include "map/StageSelectManager.h"
#include "minigames/CollectionRoulette.h"
#include "minigames/RouletteBoard.h"
#include "minigames/RouletteManager.h"
#include "online/EventWindow.h"
#include "online/RankingManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "playerdata/DeleteAccountController.h"
#include "playerdata/DeviceChangeCode.h"
#include "services/consent/GDPRButton.h"
#include "services/promotion/CageHamsterButton.h"
#include "services/promotion/ChangeCat.h"
#include "services/share/LineSendMessageButtonCustom.h"
#include "services/share/NormalTweetButton.h"
#include "services/share/ScreenShotButton.h"
#include "services/share/TweetButtonCustom.h"
#include "shell/Header.h"
#include "shell/MainManager.h"
#include "shell/ModeSelectManager.h"
#include "shell/SceneManager2.h"
#include "shell/Setting.h"
#include "shell/TitleManager.h"
#include "shops/AchieveManager.h"
#include "shops/GiftWinodw.h"
#include "shops/LoginBonus.h"
#include "shops/RecordManager.h"
#include "shops/SaleManager.h"

namespace app {
namespace {

// The overloads here decide what counts as set, and SceneFieldIsSet picks one by the field's type
// at compile time. A listed field of a type that none of them accepts, such as a plain int or a
// std::string, does not compile until an overload is added for it.
template <class T>
bool SceneFieldHolds(const engine::Ref<T>& ref) {
  // The ref itself answers whether it points at something. The cast is written out because a plain
  // return would not use a conversion to bool that is marked explicit.
  return static_cast<bool>(ref);
}
// A shared_ptr counts as set when it is not null. Nothing inside the object it points at is looked
// at, so an object whose own fields are all empty still passes.
template <class T>
bool SceneFieldHolds(const std::shared_ptr<T>& shared) {
  return shared != nullptr;
}
// A list counts as set when it has at least one element, and the elements themselves are not
// tested: a vector of three empty refs passes, a vector of size zero does not. A pass therefore
// says nothing about the length the component's code may index.
template <class T>
bool SceneFieldHolds(const std::vector<T>& list) {
  return !list.empty();
}

// Only declared here: the specialization below takes pointers to members, and anything else, such
// as a plain pointer, stops the build with an incomplete type instead of yielding a wrong class.
template <class>
struct SceneFieldOwner;
// Splits the type of a pointer to member into the field's type T and the class C, and keeps the
// class. C is the class that declares the field: for &D::x with x inherited from a base B, the
// pointer's type names B, so Class is B and not D. The cast in SceneFieldIsSet still works then,
// because a D component is also a B.
template <class C, class T>
struct SceneFieldOwner<T C::*> {
  using Class = C;
};

// One function is generated for each listed field, with the pointer to that field as its template
// argument. As the field is fixed in the function and not passed to it, all these tests share one
// signature, a component in and a bool out, and the table can hold them side by side as plain
// function pointers whatever the types of the fields.
template <auto Member>
bool SceneFieldIsSet(const engine::Component& component) {
  using Owner = typename SceneFieldOwner<decltype(Member)>::Class;
  // A cast to a reference throws std::bad_cast when the component is not an Owner, where a pointer
  // cast would give null. A caller therefore has to run the entry's class test first, as
  // UnsetSceneFields does. The cast is needed because the table's tests know the component just by
  // its base class; after it, .* picks the field out of the object without copying it, and the
  // overloads above judge it.
  return SceneFieldHolds(dynamic_cast<const Owner&>(component).*Member);
}

// The class test that guards an entry's field tests. dynamic_cast accepts derived classes too, so
// a component whose class derives from a listed one is held to the listed one's fields as well;
// comparing exact types would let such a component pass unchecked.
template <class C>
bool SceneComponentIs(const engine::Component& component) {
  // The address is cast and not the reference, so that a mismatch gives null and a plain false
  // instead of an exception. Mismatches are ordinary here, as a component is tried against every
  // entry of the table.
  return dynamic_cast<const C*>(&component) != nullptr;
}

}  // namespace

// A field every scene holding the component sets, and one a scene may leave empty (with why).
#define SCENE_SET(C, field) \
  SceneSetField { #field, nullptr, &SceneFieldIsSet < &C::field> }
// The reason doubles as the flag: UnsetSceneFields tests this pointer for null, so a field given a
// text here is exempt, while SCENE_SET passes nullptr and so makes its field required. Commas
// inside the quoted reason do no harm, since the preprocessor takes a string as one token. The
// name is made from the field as written, so renaming the member without changing the table breaks
// the build and cannot leave a stale name in the report.
#define SCENE_MAY_LEAVE(C, field, why) \
  SceneSetField { #field, why, &SceneFieldIsSet < &C::field> }
// Expands to two values without braces of their own, so it fits only at the head of an entry,
// before the field list: SCENE_COMPONENT(ChangeCat) becomes "ChangeCat",
// &SceneComponentIs<ChangeCat>. Name and test come from one argument and cannot disagree. The
// class in the field macros is written separately: the class that declares the field has to be the
// entry's class or a base of it, or the field test throws on a component that passed the class
// test.
#define SCENE_COMPONENT(C) #C, &SceneComponentIs < C>

// Each entry is a class with its test, followed by the fields to check. Listing another class
// takes its header among the includes, since &C::field needs the full definition, and one more
// entry; a field that is not accessible from here, such as a private one, cannot be listed. The
// order of entries and fields changes the order of the report and not what is found. The table is
// built on the first call and shared by later ones, and C++ runs that building once even when two
// threads arrive together.
const std::vector<SceneSetComponent>& SceneSetFields() {
  static const std::vector<SceneSetComponent> table = {
      // The app-wide objects of "Start", kept through every scene.
      {SCENE_COMPONENT(MainManager),
       {SCENE_SET(MainManager, catAtlasList), SCENE_SET(MainManager, displayFillter),
        SCENE_SET(MainManager, informationDialog), SCENE_SET(MainManager, informationDialogTitle),
        SCENE_SET(MainManager, positiveMessage), SCENE_SET(MainManager, positiveMessageVerCheck),
        SCENE_SET(MainManager, informationDialogPositiveObject), SCENE_SET(MainManager, informationDialogNegativeObject),
        SCENE_SET(MainManager, informationCheckObject), SCENE_SET(MainManager, informationCheckSprite),
        SCENE_SET(MainManager, informationBackground), SCENE_SET(MainManager, informationFrame)}},
      {SCENE_COMPONENT(SceneManager2), {SCENE_SET(SceneManager2, loading), SCENE_SET(SceneManager2, fadeSprite)}},

      // The title and the mode select.
      {SCENE_COMPONENT(TitleManager),
       {SCENE_SET(TitleManager, deleteAccountProcedureLevel), SCENE_SET(TitleManager, takeoverButtonObj),
        SCENE_SET(TitleManager, bramblesnugVideoWindowObjects), SCENE_SET(TitleManager, bramblesnugVideoWindowPlayer),
        SCENE_SET(TitleManager, bramblesnugVideoButtonObjects), SCENE_SET(TitleManager, bramblesnugVideoButtonPlayer),
        SCENE_SET(TitleManager, bramblesnugAdWindowObject), SCENE_SET(TitleManager, bramblesnugButton)}},
      {SCENE_COMPONENT(DeleteAccountController),
       {SCENE_SET(DeleteAccountController, window), SCENE_SET(DeleteAccountController, applyChekWindow),
        SCENE_SET(DeleteAccountController, smallDialog)}},
      {SCENE_COMPONENT(ModeSelectManager),
       {SCENE_SET(ModeSelectManager, stageButton), SCENE_SET(ModeSelectManager, defaultButtons),
        SCENE_SET(ModeSelectManager, loginButtons), SCENE_SET(ModeSelectManager, window)}},

      // The header bar of the hub scenes: the parts both hold.
      {SCENE_COMPONENT(Header),
       {SCENE_SET(Header, timerLabel),
        SCENE_SET(Header, heartLabel),
        SCENE_SET(Header, diamondNum),
        SCENE_SET(Header, coinNum),
        SCENE_SET(Header, lifePointBuyButton),
        SCENE_SET(Header, shopWindow),
        SCENE_SET(Header, coinShopWindow),
        SCENE_MAY_LEAVE(Header, furnitureShopWindow,
                        "the furniture shop and the dress-up window are the cage's: the map's header leaves it empty"),
        SCENE_MAY_LEAVE(Header, dressUpWindow,
                        "the furniture shop and the dress-up window are the cage's: the map's header leaves it empty"),
        SCENE_SET(Header, diamondShopWindow),
        SCENE_MAY_LEAVE(Header, furnitureHelpObject,
                        "the furniture shop and the dress-up window are the cage's: the map's header leaves it empty"),
        SCENE_MAY_LEAVE(Header, furnitureShopTapJoyObject,
                        "the furniture shop and the dress-up window are the cage's: the map's header leaves it empty"),
        SCENE_SET(Header, normalShopTapJoyObject),
        SCENE_SET(Header, playgroundHelpButton),
        SCENE_SET(Header, catHousePanel),
        SCENE_SET(Header, fingerSprite),
        SCENE_SET(Header, sceneMoveButton),
        SCENE_SET(Header, sceneMoveButtonSprite),
        SCENE_SET(Header, sceneMoveHouseButtonSprite),
        SCENE_SET(Header, sceneMoveAnalyticsButton),
        SCENE_SET(Header, SceneMoveButtonMessage),
        SCENE_SET(Header, furnitureShopButton),
        SCENE_MAY_LEAVE(Header, helpManager,
                        "the help books are the cage's: the map has none, and its help buttons stay hidden"),
        SCENE_MAY_LEAVE(Header, catHelpManager,
                        "the help books are the cage's: the map has none, and its help buttons stay hidden"),
        SCENE_SET(Header, catHelpButton),
        SCENE_SET(Header, circleRotation),
        SCENE_SET(Header, coinButton),
        SCENE_MAY_LEAVE(Header, eventRankingManager,
                        "the event windows are the map's: the cage's header shows no event button"),
        SCENE_SET(Header, eventButton),
        SCENE_SET(Header, eventMapBackButton),
        SCENE_SET(Header, eventMapBackButtonLabel),
        SCENE_SET(Header, achieveButton),
        SCENE_SET(Header, helpButton),
        SCENE_MAY_LEAVE(Header, weeklyEventRankingManager,
                        "the event windows are the map's: the cage's header shows no event button"),
        SCENE_SET(Header, weeklyEventButton),
        SCENE_MAY_LEAVE(Header, raceRankingManager,
                        "the race's entry is the dress-up view's: the map's header has none"),
        SCENE_SET(Header, difficultButton),
        SCENE_SET(Header, difficultButtonLevelLockSprite),
        SCENE_SET(Header, difficultButtonSprite),
        SCENE_SET(Header, difficultBaloon),
        SCENE_SET(Header, difficultFree),
        SCENE_SET(Header, difficultBaloonLabel),
        SCENE_SET(Header, difficultFinger),
        SCENE_MAY_LEAVE(Header, battleEventRankingManager,
                        "the event windows are the map's: the cage's header shows no event button"),
        SCENE_SET(Header, battleEventButton),
        SCENE_SET(Header, guildEventRankingManager),
        SCENE_MAY_LEAVE(Header, noLifeWindow, "the out-of-lives window is the map's; the cage sells no lives"),
        SCENE_MAY_LEAVE(Header, visitButton, "optional: the visits start from the cage alone"),
        SCENE_MAY_LEAVE(Header, visitReturnButton, "optional: the visits start from the cage alone"),
        SCENE_MAY_LEAVE(Header, strokeRankingButton, "optional: the stroke board opens from the cage alone"),
        SCENE_MAY_LEAVE(Header, screenShotButton, "optional: the cage's photo button"),
        SCENE_MAY_LEAVE(Header, interchangeButton, "optional, and nothing says what it opens"),
        SCENE_MAY_LEAVE(Header, trainingRankingButton, "optional: the cage-level board opens from the cage alone"),
        SCENE_MAY_LEAVE(Header, collectionButton, "optional: the album opens from the cage alone"),
        SCENE_MAY_LEAVE(Header, gachaButton, "optional: the gacha opens from the cage alone"),
        SCENE_MAY_LEAVE(Header, dressUpSceneButton, "optional: the dress-up view is the cage's"),
        SCENE_MAY_LEAVE(Header, cageSceneButton, "optional: the dress-up view is the cage's"),
        SCENE_MAY_LEAVE(Header, dressUpButton, "optional: the dress-up view is the cage's"),
        SCENE_MAY_LEAVE(Header, hideDressScene, "optional: the dress-up view is the cage's"),
        SCENE_MAY_LEAVE(Header, inviteWindowButton, "optional: the invitation rewards open from the map alone"),
        SCENE_MAY_LEAVE(Header, raceSceneButton, "optional: the race's entry opens from the dress-up view alone"),
        SCENE_MAY_LEAVE(Header, raceButton, "optional: the race's entry opens from the dress-up view alone"),
        SCENE_MAY_LEAVE(Header, levelShortageWindow, "optional: without it the level gate refuses without a word"),
        SCENE_MAY_LEAVE(Header, shopButton, "placed by the scene alone: no code reads it"),
        SCENE_MAY_LEAVE(Header, dressUpSceneButtonSprite, "placed by the scene alone: no code reads it"),
        SCENE_MAY_LEAVE(Header, guildEventButton, "placed by the scene alone: no code reads it")}},

      // The settings window and the account transfer it leads to.
      {SCENE_COMPONENT(Setting),
       {SCENE_SET(Setting, contentsList),
        SCENE_SET(Setting, window),
        SCENE_SET(Setting, lifeNotificationLabel),
        SCENE_SET(Setting, babyNotificationLabel),
        SCENE_SET(Setting, pushNotificationLabel),
        SCENE_SET(Setting, languageLabel),
        SCENE_SET(Setting, buttonLanguageLabel),
        SCENE_SET(Setting, nameInputLabel),
        SCENE_SET(Setting, helpLabel),
        SCENE_SET(Setting, catNameLabel),
        SCENE_SET(Setting, nameInputWindow),
        SCENE_SET(Setting, trainingNotificationLabel),
        SCENE_SET(Setting, deviceChangeCodeTitleLabel),
        SCENE_SET(Setting, deviceChangeCodeDesLabel),
        SCENE_SET(Setting, SoundCheckSprite),
        SCENE_SET(Setting, SECheckSprite),
        SCENE_SET(Setting, lifeNotificationCheckSprite),
        SCENE_SET(Setting, babyNotificationCheckSprite),
        SCENE_SET(Setting, pushNotificationCheckSprite),
        SCENE_SET(Setting, TrainingNotificationCheckSprite),
        SCENE_SET(Setting, nameDispCheckSprite),
        SCENE_SET(Setting, desLabel),
        SCENE_SET(Setting, contactIDLabel),
        SCENE_SET(Setting, contactButtonLabel),
        SCENE_SET(Setting, inputButtonLabel),
        SCENE_SET(Setting, cageStartSprite),
        SCENE_MAY_LEAVE(Setting, settingLogo, "not used"),
        SCENE_MAY_LEAVE(Setting, Filter, "not used"),
        SCENE_MAY_LEAVE(Setting, seLabel, "not written"),
        SCENE_MAY_LEAVE(Setting, privacyPolicyLabel, "optional: its caption is set only where the scene has one"),
        SCENE_MAY_LEAVE(Setting, takeoverObj, "optional: the device-change row"),
        SCENE_MAY_LEAVE(Setting, deleteAccount, "optional: the account-deletion row"),
        SCENE_MAY_LEAVE(Setting, LanguageJpCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, LanguageEnCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, LanguageCnCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, LanguageTwCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, ButtonLanguageJpCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, ButtonLanguageEnCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, ButtonLanguageCnCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, ButtonLanguageTwCheckSprite, "optional: absent language marks are skipped"),
        SCENE_MAY_LEAVE(Setting, bgmVolume, "optional: a window without volume sliders"),
        SCENE_MAY_LEAVE(Setting, seVolume, "optional: a window without volume sliders"),
        SCENE_MAY_LEAVE(Setting, cageStartCheckSprite, "optional: without the marks the start choice shows none"),
        SCENE_MAY_LEAVE(Setting, stageSelectStartCheckSprite,
                        "optional: without the marks the start choice shows none")}},
      {SCENE_COMPONENT(DeviceChangeCode),
       {SCENE_SET(DeviceChangeCode, uiInputChangeCode), SCENE_SET(DeviceChangeCode, uiInputInvitationCode),
        SCENE_SET(DeviceChangeCode, changeWindow), SCENE_SET(DeviceChangeCode, codeWindow),
        SCENE_SET(DeviceChangeCode, errorWindow), SCENE_SET(DeviceChangeCode, changeCodeLabel),
        SCENE_SET(DeviceChangeCode, invitationCodeLabel), SCENE_SET(DeviceChangeCode, expirationDateLabel),
        SCENE_SET(DeviceChangeCode, errorLabel), SCENE_SET(DeviceChangeCode, changeDesLabelList),
        SCENE_SET(DeviceChangeCode, invitaionDesLabelList), SCENE_SET(DeviceChangeCode, exampleChangeLabel),
        SCENE_SET(DeviceChangeCode, exampleInvitationLabel), SCENE_SET(DeviceChangeCode, expirationDateDesLabel)}},

      // The event windows of the header: the normal, weekly, rival-battle, guild and race events.
      {SCENE_COMPONENT(EventWindow),
       {SCENE_SET(EventWindow, eventWindow),
        SCENE_SET(EventWindow, rankingWindow),
        SCENE_SET(EventWindow, howToTabSprite),
        SCENE_SET(EventWindow, howToTabLabelSprite),
        SCENE_SET(EventWindow, giftTabSprite),
        SCENE_SET(EventWindow, giftTabLabelSprite),
        SCENE_SET(EventWindow, rankTabSprite),
        SCENE_SET(EventWindow, informationWindow),
        SCENE_SET(EventWindow, informationLabel),
        SCENE_SET(EventWindow, rewardWindow),
        SCENE_SET(EventWindow, rewardIndexOriginal),
        SCENE_SET(EventWindow, rankingButton),
        SCENE_SET(EventWindow, reloadLabel),
        SCENE_SET(EventWindow, selfRankLabel),
        SCENE_SET(EventWindow, indexOriginal),
        SCENE_SET(EventWindow, indexSelf),
        SCENE_SET(EventWindow, panel),
        SCENE_SET(EventWindow, limitTop),
        SCENE_SET(EventWindow, limitBottom),
        SCENE_SET(EventWindow, messageWindow),
        SCENE_SET(EventWindow, messageText),
        SCENE_SET(EventWindow, touchFillter),
        SCENE_MAY_LEAVE(EventWindow, eventButtonLockSprite,
                        "the guild and race windows have no event button of their own on the header"),
        SCENE_MAY_LEAVE(EventWindow, eventButtonLevelLockSprite,
                        "the guild and race windows have no event button of their own on the header"),
        SCENE_MAY_LEAVE(EventWindow, baloon,
                        "the guild and race windows have no event button of their own on the header"),
        SCENE_MAY_LEAVE(EventWindow, baloonLabel,
                        "the guild and race windows have no event button of their own on the header"),
        SCENE_SET(EventWindow, playEventButtonLock),
        SCENE_SET(EventWindow, playEventButtonBreathMove),
        SCENE_SET(EventWindow, playEventButtonCollider),
        SCENE_SET(EventWindow, versionUpWindow),
        SCENE_SET(EventWindow, updateText),
        SCENE_MAY_LEAVE(EventWindow, finger, "the hint finger may be absent; every step skips it")}},

      // The cage and the map.
      {SCENE_COMPONENT(CageManager),
       {SCENE_SET(CageManager, catBase), SCENE_SET(CageManager, catSelectWindow),
        SCENE_SET(CageManager, catStatusWindow), SCENE_SET(CageManager, hurdleAnimator), SCENE_SET(CageManager, hurdle),
        SCENE_SET(CageManager, trainingLevelManager), SCENE_SET(CageManager, userTiredWindow),
        SCENE_SET(CageManager, userTiredMaxWindow), SCENE_SET(CageManager, rouletteButton),
        SCENE_SET(CageManager, nameInputWindow),
        SCENE_MAY_LEAVE(CageManager, bannerAdBalance,
                        "without the banner's balance object the cage's shift step is skipped")}},
      {SCENE_COMPONENT(StageSelectManager),
       {SCENE_SET(StageSelectManager, readyWindow), SCENE_SET(StageSelectManager, noLifeWindow),
        SCENE_SET(StageSelectManager, heart), SCENE_SET(StageSelectManager, playButton),
        SCENE_SET(StageSelectManager, buyCheckWindow), SCENE_SET(StageSelectManager, header),
        SCENE_SET(StageSelectManager, readyStars), SCENE_SET(StageSelectManager, stageNumLabel),
        SCENE_SET(StageSelectManager, playLockWindow)}},

      // The stage: its flow, its board and the level meter and level-up window of the map and
      // the stage's result.
      {SCENE_COMPONENT(StageModeManager),
       {SCENE_SET(StageModeManager, continueWindow), SCENE_SET(StageModeManager, buyContinuButton),
        SCENE_SET(StageModeManager, lifeBuyButton), SCENE_SET(StageModeManager, levelUpManager),
        SCENE_SET(StageModeManager, levelMeter), SCENE_SET(StageModeManager, starManager),
        SCENE_SET(StageModeManager, newRecordWindow), SCENE_SET(StageModeManager, lastStageClearWindow),
        SCENE_SET(StageModeManager, buyCheckWindow), SCENE_SET(StageModeManager, stageShareButton),
        SCENE_SET(StageModeManager, menuWindow), SCENE_SET(StageModeManager, resultWindow),
        SCENE_SET(StageModeManager, blockManager)}},
      {SCENE_COMPONENT(BlockManager),
       {SCENE_SET(BlockManager, blockBase), SCENE_SET(BlockManager, restTouch),
        SCENE_SET(BlockManager, bossGaugeOriginal), SCENE_SET(BlockManager, slowUI), SCENE_SET(BlockManager, slowGauge),
        SCENE_SET(BlockManager, blackHoleSpriteBase), SCENE_SET(BlockManager, lockDoorBase),
        SCENE_MAY_LEAVE(BlockManager, _cloverBase, "without the clover template the clover cells are ordinary cells")}},
      {SCENE_COMPONENT(LevelMeter),
       {SCENE_SET(LevelMeter, levelNumLabel), SCENE_SET(LevelMeter, levelMaxLabel), SCENE_SET(LevelMeter, levelMeter),
        SCENE_SET(LevelMeter, heartParticle)}},
      {SCENE_COMPONENT(LevelUpManager),
       {SCENE_SET(LevelUpManager, levelUpWindow), SCENE_SET(LevelUpManager, levelText),
        SCENE_SET(LevelUpManager, itemNumText), SCENE_SET(LevelUpManager, itemSprite)}},

      // The roulettes: the board both share, then each one's own parts.
      {SCENE_COMPONENT(RouletteBoard),
       {SCENE_SET(RouletteBoard, board), SCENE_SET(RouletteBoard, finger), SCENE_SET(RouletteBoard, targetBase),
        SCENE_SET(RouletteBoard, baloon), SCENE_SET(RouletteBoard, baloonLabel),
        SCENE_SET(RouletteBoard, activeFalseObject), SCENE_SET(RouletteBoard, fillterPanelObject),
        SCENE_SET(RouletteBoard, loginWindow), SCENE_SET(RouletteBoard, getItemWindow),
        SCENE_SET(RouletteBoard, getItemSprite), SCENE_SET(RouletteBoard, getItemNumLabel),
        SCENE_SET(RouletteBoard, getItemWindowfirst),
        SCENE_MAY_LEAVE(RouletteBoard, catIconSprite,
                        "the hamster mascot beside the board is optional; every step skips it"),
        SCENE_MAY_LEAVE(RouletteBoard, startButtonCollider,
                        "the start button's touch area is optional; without it the start is never held back")}},
      {SCENE_COMPONENT(RouletteManager),
       {SCENE_SET(RouletteManager, rouletteButtonObject), SCENE_SET(RouletteManager, rouletteButtonSprite),
        SCENE_SET(RouletteManager, movieIcon), SCENE_SET(RouletteManager, rewardsuccessWindow)}},
      {SCENE_COMPONENT(CollectionRoulette),
       {SCENE_SET(CollectionRoulette, tweetButton), SCENE_SET(CollectionRoulette, priceLabel),
        SCENE_SET(CollectionRoulette, payItemSprite), SCENE_SET(CollectionRoulette, collectionRouletteButton),
        SCENE_MAY_LEAVE(CollectionRoulette, coinNum, "the label of the coins held is optional")}},

      // Rewards and records.
      {SCENE_COMPONENT(GiftWinodw),
       {SCENE_SET(GiftWinodw, draggablePanel), SCENE_SET(GiftWinodw, giftTabSprite),
        SCENE_SET(GiftWinodw, giftTabLabel), SCENE_SET(GiftWinodw, recordTabSprite),
        SCENE_SET(GiftWinodw, recordTabLabel), SCENE_SET(GiftWinodw, messageWindow),
        SCENE_SET(GiftWinodw, indexOriginal), SCENE_SET(GiftWinodw, openButton), SCENE_SET(GiftWinodw, newLabel)}},
      {SCENE_COMPONENT(AchieveManager),
       {SCENE_SET(AchieveManager, achieveBase), SCENE_SET(AchieveManager, achieveWindow),
        SCENE_SET(AchieveManager, getItemWindow), SCENE_SET(AchieveManager, getItemSprite),
        SCENE_SET(AchieveManager, achieveNumObjectList), SCENE_SET(AchieveManager, achieveNumLabelList),
        SCENE_SET(AchieveManager, panel), SCENE_SET(AchieveManager, limitTop), SCENE_SET(AchieveManager, limitBottom)}},
      {SCENE_COMPONENT(LoginBonus),
       {SCENE_SET(LoginBonus, loginBonusPanel), SCENE_SET(LoginBonus, loginBonusLogo),
        SCENE_SET(LoginBonus, messageWindow), SCENE_SET(LoginBonus, dispFilter), SCENE_SET(LoginBonus, bonusParticle),
        SCENE_SET(LoginBonus, totalLabel), SCENE_SET(LoginBonus, continueLabel), SCENE_SET(LoginBonus, itemLabel),
        SCENE_SET(LoginBonus, bonusBase)}},
      {SCENE_COMPONENT(SaleManager),
       {SCENE_SET(SaleManager, messageWindow), SCENE_SET(SaleManager, successWindow), SCENE_SET(SaleManager, saleButton),
        SCENE_SET(SaleManager, restTimeButtonLabel), SCENE_SET(SaleManager, buyDiamondWindow),
        SCENE_SET(SaleManager, buyDiamondButtonDummy), SCENE_SET(SaleManager, titleLabel),
        SCENE_SET(SaleManager, spriteList), SCENE_SET(SaleManager, nameList), SCENE_SET(SaleManager, numList)}},
      {SCENE_COMPONENT(RecordManager),
       {SCENE_SET(RecordManager, draggableCamera), SCENE_SET(RecordManager, recordTabFilter),
        SCENE_SET(RecordManager, trophyTabFilter), SCENE_SET(RecordManager, recordWindow),
        SCENE_SET(RecordManager, trophyWindow), SCENE_SET(RecordManager, recordIndexOriginal),
        SCENE_SET(RecordManager, trophyIndexOriginal), SCENE_SET(RecordManager, cameraDragCollider_record),
        SCENE_SET(RecordManager, cameraDragCollider_trophy)}},

      // The leaderboards.
      {SCENE_COMPONENT(RankingManager),
       {SCENE_SET(RankingManager, indexOriginal), SCENE_SET(RankingManager, panel), SCENE_SET(RankingManager, limitTop),
        SCENE_SET(RankingManager, limitBottom), SCENE_SET(RankingManager, messageWindowPanel),
        SCENE_SET(RankingManager, messageWindow), SCENE_SET(RankingManager, messageText),
        SCENE_SET(RankingManager, touchFillter), SCENE_SET(RankingManager, selfRankLabel),
        SCENE_SET(RankingManager, strokeRankingButton), SCENE_SET(RankingManager, tabOffset),
        SCENE_SET(RankingManager, starFilter), SCENE_SET(RankingManager, worldFilter),
        SCENE_SET(RankingManager, offsetObject)}},

      // Sharing, promotion and consent buttons.
      {SCENE_COMPONENT(ScreenShotButton),
       {SCENE_SET(ScreenShotButton, targetTexture), SCENE_SET(ScreenShotButton, frontPanel),
        SCENE_SET(ScreenShotButton, screenShotWindow), SCENE_SET(ScreenShotButton, screenShotShareButton),
        SCENE_SET(ScreenShotButton, screenShotShareButtonLabel), SCENE_SET(ScreenShotButton, zoomFilter)}},
      {SCENE_COMPONENT(LineSendMessageButtonCustom),
       {SCENE_SET(LineSendMessageButtonCustom, buttonLabel), SCENE_SET(LineSendMessageButtonCustom, errorWindow),
        SCENE_SET(LineSendMessageButtonCustom, errorLabel)}},
      {SCENE_COMPONENT(TweetButtonCustom),
       {SCENE_SET(TweetButtonCustom, buttonLabel), SCENE_SET(TweetButtonCustom, errorWindow),
        SCENE_SET(TweetButtonCustom, errorLabel)}},
      {SCENE_COMPONENT(NormalTweetButton),
       {SCENE_SET(NormalTweetButton, errorWindow), SCENE_SET(NormalTweetButton, errorLabel),
        SCENE_MAY_LEAVE(NormalTweetButton, textLabel,
                        "a button that sends its set text, not an edited one, has no text label"),
        SCENE_MAY_LEAVE(NormalTweetButton, input,
                        "a button that sends its set text, not an edited one, has no text input")}},
      {SCENE_COMPONENT(ChangeCat), {SCENE_SET(ChangeCat, cat), SCENE_SET(ChangeCat, ad)}},
      {SCENE_COMPONENT(CageHamsterButton),
       {SCENE_SET(CageHamsterButton, cat), SCENE_SET(CageHamsterButton, dispObject),
        SCENE_SET(CageHamsterButton, isHideObject), SCENE_SET(CageHamsterButton, isHideObject2)}},
      {SCENE_COMPONENT(GDPRButton),
       {SCENE_SET(GDPRButton, button),
        SCENE_MAY_LEAVE(GDPRButton, debugButton,
                        "the consent reset is a development button, left out of the player's game")}},
  };
  // The reference stays valid until the program's static objects are destroyed, so a caller may
  // keep it, or a pointer into the table, without a copy; the table is const and its entries do
  // not move once built. The macros are undefined right after this function, so new entries have
  // to go into the table above.
  return table;
}

#undef SCENE_SET
#undef SCENE_MAY_LEAVE
#undef SCENE_COMPONENT

// Returns names in the form "Header.coinNum", in table order, one for each required field found
// empty. Take a Header with coinNum, dressUpWindow and shopButton empty and the rest set: coinNum
// is required and reported, the other two carry a reason and are passed over, so the result holds
// just "Header.coinNum". An empty result has two meanings, that each required field is set or that
// no entry covers the component's class; a caller that must tell them apart has to run the class
// tests of SceneSetFields itself.
std::vector<std::string> UnsetSceneFields(const engine::Component& component) {
  // Gathers the findings instead of stopping at the first, so that one call names all the fields
  // of the component that still need filling.
  std::vector<std::string> unset;
  // The walk goes on after a match. A component can fit more than one entry, when its class
  // derives from a listed class and is listed itself or derives from two of them, and it is then
  // checked against each, with every finding named after the entry it came from.
  for (const SceneSetComponent& entry : SceneSetFields()) {
    // Has to come before the field loop. Without it, a component that is no MainManager would
    // reach the field tests of the first entry, and the cast there would throw std::bad_cast out
    // of this function before its own entry was tried.
    if (!entry.holds(component)) continue;
    // The fields are read as they stand at this moment and nothing is remembered between calls, so
    // a field that gets its value later is reported if the check runs before that.
    for (const SceneSetField& field : entry.fields) {
      // The reason is looked at first, so the test of an exempt field is not even run, and an
      // exempt field that happens to be set draws no remark either. In the line below, the class
      // name is made a std::string first so that the + signs join text, which two plain character
      // pointers cannot do.
      if (field.leftEmpty == nullptr && !field.isSet(component))
        unset.push_back(std::string(entry.component) + "." + field.name);
    }
  }
  return unset;
}

}  // namespace app
