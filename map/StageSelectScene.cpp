// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// StageSelectManager: readyWindow, noLifeWindow, heart, playButton, buyCheckWindow, header,
// readyStars, stageNumLabel, playLockWindow. Setting: nameInputWindow (the cage's naming builder).
// Header: optional noLifeWindow, inviteWindowButton.

#include "map/StageSelectScene.h"

#include "cage/NameInputWindowPrefab.h"
#include "engine/SceneManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "map/StageMapScene.h"
#include "map/StageSelectManager.h"
#include "online/EventWindowPrefab.h"
#include "online/InviteManager.h"
#include "online/InvitePrefab.h"
#include "online/RankingScene.h"
#include "puzzle/stages/CreateBlock.h"
#include "puzzle/stages/UserStage.h"
#include "puzzle/stages/UserStageManager.h"
#include "services/ads/BannerAdBalancePrefab.h"
#include "services/ads/VidoraButton.h"
#include "services/ads/VidoraButtonPrefab.h"
#include "services/purchase/BillingControllerCustom.h"
#include "services/share/LineSendMessageButtonCustom.h"
#include "services/share/ShareButtonPrefab.h"
#include "services/share/TweetButtonCustom.h"
#include "shell/PopupLayers.h"
#include "shell/ResourcesManager.h"
#include "shell/Setting.h"
#include "shell/TouchParticle.h"
#include "shops/BuyCheckWindow.h"
#include "puzzle/stages/UnlockManager.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/PropertyTweens.h"
#include "shops/SaleManager.h"
#include "shops/ShopPrefabs.h"

namespace map {
namespace {

using ItemType = BuyDiamondButton::ItemType;

// Depths: the input blockers sit above every window.
constexpr int kWindowDepth = 20;
constexpr int kFilterDepth = 100;

// A full-screen blocker: hidden until shown, it takes every touch.
engine::GameObject* MakeFilter(const std::string& name, engine::GameObject* parent) {
  // The picture is all but invisible, since its job is to carry the collider; both cover the same
  // 480 by 800.
  ui::Sprite* sprite = shell::MakeSprite(name, parent, {0, 0, -1}, "filter_black", 480, 800);
  sprite->SetAlpha(0.01f);
  sprite->SetDepth(kFilterDepth);
  sprite->gameObject()->AddComponent<engine::BoxCollider>()->size = {480, 800, 0};
  return shell::Hidden(sprite->gameObject());
}

// Builds the one purchase dialog that the booster slots, the life buttons and the shops share. The
// popup's object carries both the MessageWindow and the BuyDiamondWindow, so "OnClick" and "Close"
// are sent to the same object.
BuyDiamondWindow* BuildPurchaseWindow(engine::GameObject* root) {
  MessageWindow* popup = shell::MakePopup("BuyDiamondWindow", root, {}, "window_buy", 420, 420);
  engine::GameObject* panel = shell::Panel(*popup);
  auto* window = popup->gameObject()->AddComponent<BuyDiamondWindow>();
  window->window = popup;
  window->title = shell::MakeLabel("Title", panel, {0, 170, 0}, 26);
  window->itemSprite = shell::MakeSprite("Item", panel, {0, 80, 0}, "", 100, 100);
  window->text = shell::MakeLabel("Text", panel, {0, 0, 0}, 20);
  window->text2 = shell::MakeLabel("Text2", panel, {0, -40, 0}, 20);
  window->diamondText = shell::MakeLabel("Price", panel, {20, -100, 0}, 24);
  window->currencySprite = shell::MakeSprite("Currency", panel, {-40, -100, 0}, "diamond", 40, 40);
  window->yesButton =
      shell::MakeTapButton("Yes", panel, {-90, -170, 0}, "button_yes", 160, 64, popup->gameObject(), "OnClick")
          ->gameObject();
  shell::MakeTapButton("No", panel, {90, -170, 0}, "button_no", 160, 64, popup->gameObject(), "Close");
  return window;
}

// One booster slot of the ready window.
engine::Ref<StageItem> MakeSlot(StageSelectManager& manager, engine::GameObject* panel, const std::string& name,
                                float x, BlockType type, ItemType shown, ItemType row, BuyDiamondWindow* purchase) {
  // The tap carries the block type's name as text. UseItem compares it with BlockTypeName, so both
  // sides must take it from that function.
  TouchMessage* button = shell::MakeTapButton(name, panel, {x, -40, 0}, "item_" + name, 80, 80, manager.gameObject(),
                                              "UseItem", BlockTypeName(static_cast<int32_t>(type)));
  engine::GameObject* slot = button->gameObject();
  auto* item = slot->AddComponent<StageItem>();
  // The slot's own type is what it shows, while the buy button's type is what it sells. They
  // differ for most slots, as with Bomb and BombOne.
  item->itemType = shown;
  auto* buy = slot->AddComponent<BuyDiamondButton>();
  buy->itemType = row;
  buy->buyDiamondWindow = purchase;
  buy->onClickFlag = false;  // the slot's tap chooses; play buys
  item->buyButton = buy;
  // The button's own sprite doubles as the item picture, so checkItemLock fades the whole button
  // when the booster is locked.
  item->itemSprite = slot->GetComponent<ui::Sprite>();
  item->numLabel = shell::MakeLabel("Num", slot, {22, -30, 0}, 18);
  item->lockSprite = shell::MakeSprite("Lock", slot, {0, 0, -1}, "item_lock", 50, 60);
  item->plusSprite = shell::MakeSprite("Plus", slot, {28, 28, -1}, "item_plus", 24, 24);
  item->checkSprite = shell::MakeSprite("Check", slot, {-26, 26, -1}, "item_check", 32, 32);
  shell::Hidden(item->checkSprite->gameObject());
  // The diamond and the number hang under one object, so the price can be shown or hidden as a
  // unit.
  item->price = shell::Place("Price", slot, {0, -52, 0});
  shell::MakeSprite("Diamond", item->price.get(), {-18, 0, 0}, "diamond", 20, 20);
  item->priceLabel = shell::MakeLabel("PriceNum", item->price.get(), {10, 0, 0}, 16);
  return item;
}

// Builds the window and hands its parts to the manager, which fills them in OpenReadyWindow. It
// must run before BuildPlayLockWindow, which connects the lock button made at the end here.
void BuildReadyWindow(StageSelectManager& manager, engine::GameObject* root, BuyDiamondWindow* purchase) {
  MessageWindow* ready = shell::MakePopup("ReadyWindow", root, {}, "window_ready", 440, 620);
  // Placed under the root instead of the panel so that it covers the full screen. Play switches it
  // on.
  ready->endMyFillter = MakeFilter("ReadyEndFillter", root);
  engine::GameObject* panel = shell::Panel(*ready);
  manager.readyWindow = ready;
  manager.stageNumLabel = shell::MakeLabel("StageNum", panel, {0, 260, 0}, 30);
  manager.stageNumLabel->SetDimensions(320, 36);
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x -90, 0 and 90, the middle one 10 higher. They start unlit, and their
    // order here is the index OpenReadyWindow compares with the star count.
    manager.readyStars.emplace_back(shell::MakeSprite("Star" + std::to_string(i + 1), panel,
                                                      {static_cast<float>(i - 1) * 90, i == 1 ? 200.0f : 190.0f, 0},
                                                      "result_star_2", 100, 100));
  }
  // The items' note under their row, wrapped within the window.
  manager.itemHelpLabel = shell::MakeLabel("ItemHelp", panel, {0, -130, 0}, 18);
  // The height follows the text, so a long description grows in lines within the 380 width.
  manager.itemHelpLabel->SetOverflow(ui::Overflow::ResizeHeight);
  manager.itemHelpLabel->SetDimensions(380, 18);
  // The slots run from -180 to 180 in steps of 90. This screen order is not the paying order,
  // which Boosters() sets.
  manager.rainbowBlock = MakeSlot(manager, panel, "rainbow", -180, BlockType::SameColorRelease, ItemType::Rainbow,
                                  ItemType::RainbowOne, purchase);
  manager.bombBlock =
      MakeSlot(manager, panel, "bomb", -90, BlockType::Bomb, ItemType::Bomb, ItemType::BombOne, purchase);
  manager.crossBlock =
      MakeSlot(manager, panel, "cross", 0, BlockType::CrossRelease, ItemType::Cross, ItemType::CrossOne, purchase);
  // Sold and shown under the same type, unlike its neighbours. MovePlusCheck recognises the slot
  // by this shown type, so changing it would switch that check off.
  manager.movePlus =
      MakeSlot(manager, panel, "moveplus", 90, BlockType::AddTime, ItemType::MovePlus, ItemType::MovePlus, purchase);
  manager.slowBlock =
      MakeSlot(manager, panel, "slow", 180, BlockType::Slow, ItemType::Slow, ItemType::SlowOne, purchase);

  // Shares its place with the hamster description below. They do not collide, because
  // OpenReadyWindow shows this one for stages without a hamster and the other for stages with one.
  engine::GameObject* treasure = shell::Hidden(shell::Place("TreasureWindow", panel, {0, 90, 0}));
  manager.treasureWindow = treasure;
  manager.treasureItem = shell::MakeSprite("TreasureItem", treasure, {-40, -10, 0}, "", 56, 56);
  manager.treasureNum = shell::MakeLabel("TreasureNum", treasure, {30, -10, 0}, 22);
  // Lies over the treasure picture, slightly nearer, and is shown once the stage has a star.
  manager.treasureCheck =
      shell::Hidden(shell::MakeSprite("TreasureCheck", treasure, {-40, -10, -1}, "item_check", 36, 36)->gameObject());

  engine::GameObject* description = shell::Hidden(shell::Place("DescriptionWindow", panel, {0, 90, 0}));
  manager.descriptionWindow = description;
  manager.descriptionLabel = shell::MakeLabel("Description", description, {40, 0, 0}, 18);
  manager.descriptionLabel->SetOverflow(ui::Overflow::ResizeHeight);
  manager.descriptionLabel->SetDimensions(300, 18);
  // OpenReadyWindow puts the sprite back at this position after changing its picture, so a new
  // layout is made here.
  manager.catSprite = shell::MakeSprite("Cat", description, {-150, 0, 0}, "", 80, 80);

  TouchMessage* play =
      shell::MakeTapButton("PlayButton", panel, {0, -220, 0}, "button_play", 220, 80, manager.gameObject(), "Play");
  manager.playButton = play->gameObject();
  // The same object as playButton: one field gives the heart animation its button, the other lets
  // UpdatePlayLock switch the button's colliders.
  manager.playButtonCollider = play->gameObject();
  auto* analytics = play->gameObject()->AddComponent<Quill::Android::Analytics::AnalyticsButton>();
  analytics->category = "StageSelect";
  analytics->action = "Play";
  analytics->label = "StageSelect_Stage_1";
  manager.playAnalyticsButton = analytics;
  shell::MakeTapButton("CloseButton", panel, {190, 280, 0}, "button_close", 60, 60, ready->gameObject(), "Close");
  // Sits exactly over the play button, at the same place and size but nearer, so on a locked stage
  // the lock is seen in its stead.
  manager.playLock = shell::Hidden(shell::Place("PlayLock", panel, {0, -220, -2}));
  // Made without a receiver, as the window it opens does not exist yet; BuildPlayLockWindow adds
  // it.
  shell::MakeTapButton("PlayLockButton", manager.playLock.get(), {}, "button_lock", 220, 80, nullptr, "");
}

// One way past the play lock: its row "Unlock<way>" at `y` with the way's title and the value it
// asks for (the label `valueName`), and the button that asks the manager to unlock that way.
struct PlayLockWay {
  // Kept so that a whole way can be moved or hidden at once, as InitPlayLock does with the diamond
  // row.
  engine::GameObject* row;
  ui::Label* title;
  ui::Label* value;
};
// The word in `way` is built into the message name: "Star" sends "StageUnlockStarButton". It must
// therefore match a method of the manager, and renaming either side alone would leave the button
// without its handler.
PlayLockWay BuildPlayLockWay(StageSelectManager& manager, engine::GameObject* panel, const std::string& way, float y,
                             const std::string& valueName, int valueFontSize) {
  engine::GameObject* row = shell::Place("Unlock" + way, panel, {0, y, 0});
  const PlayLockWay built{row, shell::MakeLabel(way + "Title", row, {-60, 10, 0}, 18),
                          shell::MakeLabel(valueName, row, {-60, -16, 0}, valueFontSize)};
  shell::MakeTapButton(way + "Button", row, {140, 0, 0}, "button_unlock", 120, 56, manager.gameObject(),
                       "StageUnlock" + way + "Button");
  return built;
}

// Needs manager.playLock from BuildReadyWindow, which it uses without a null test. The panel is
// still hidden at this point, so the search for its button is made with `true`.
void BuildPlayLockWindow(StageSelectManager& manager, engine::GameObject* root) {
  MessageWindow* lock = shell::MakePopup("PlayLockWindow", root, {0, 0, -3}, "window_lock", 440, 640);
  engine::GameObject* panel = shell::Panel(*lock);
  manager.playLockWindow = lock;
  // The lock panel's button opens the lock window.
  manager.playLock->GetComponentInChildren<TouchMessage>(true)->sendObjects.emplace_back(lock->gameObject(), "Open",
                                                                                         "");
  manager.playLockTitleLabel = shell::MakeLabel("Title", panel, {0, 280, 0}, 28);
  // The time row's object is not handed to the manager, so it keeps its height of 220 whatever
  // InitPlayLock does with the others.
  const PlayLockWay time = BuildPlayLockWay(manager, panel, "Time", 220, "Time", 22);
  manager.unlockTimeTitleLabel = time.title;
  manager.unlockTimeLabel = time.value;
  // The heights 125, -15 and -155 of this row and the next two match InitPlayLock's layout with
  // diamonds; change them in both places.
  const PlayLockWay diamond = BuildPlayLockWay(manager, panel, "Diamond", 125, "DiamondPrice", 22);
  manager.unlockDiamondObject = diamond.row;
  manager.unlockDiamondTitleLabel = diamond.title;
  manager.unlockDiamondLabel = diamond.value;
  // A child of the diamond row, so it vanishes along with it. UpdatePlayLock turns it on or off by
  // the sale state while the window is open.
  manager.unlockDiamondSaleAnime =
      shell::Hidden(shell::MakeSprite("DiamondSale", diamond.row, {-170, 20, -1}, "header_sale", 36, 18)->gameObject());
  const PlayLockWay star = BuildPlayLockWay(manager, panel, "Star", -15, "Stars", 22);
  manager.unlockStarObject = star.row;
  manager.unlockStarTitleLabel = star.title;
  manager.unlockStarLabel = star.value;
  const PlayLockWay stroke = BuildPlayLockWay(manager, panel, "Stroke", -155, "Strokes", 20);
  manager.unlockStrokeObject = stroke.row;
  manager.unlockStrokeTitleLabel = stroke.title;
  manager.unlockStrokeLabel = stroke.value;
  // Stays hidden until InitPlayLock finds this way available.
  manager.unlockFacebookObject = shell::Hidden(shell::Place("UnlockFacebook", panel, {0, -230, 0}));
  shell::MakeTapButton("FacebookButton", manager.unlockFacebookObject.get(), {140, 0, 0}, "button_unlock", 120, 56,
                       manager.gameObject(), "StageUnlockFacebookButton");
  // The store unlock: a store purchase of the gate, granted by the app-wide purchase listener.
  TouchMessage* store = shell::MakeTapButton("StoreUnlock", panel, {0, -250, 0}, "button_store", 200, 60, nullptr, "");
  // Sits on the button's own object, which is why the tap below is sent back to that same object.
  auto* billing = store->gameObject()->AddComponent<Quill::Android::BillingControllerCustom>();
  billing->billingProductId = MainManager::BillingProductId::stageunlock;
  store->sendObjects.emplace_back(store->gameObject(), "OnClickExecuteOnCode", "");
  // UpdatePlayLock lets this button react just while the lock holds, so an open gate cannot be
  // bought by a late tap.
  manager.buyLockStageButton = store->gameObject();
  manager.buyLockStagePriceLabel = shell::MakeLabel("StorePrice", store->gameObject(), {0, 0, -1}, 22);
  shell::MakeTapButton("CloseButton", panel, {190, 300, 0}, "button_close", 60, 60, lock->gameObject(), "Close");

  // Shows the reason when stars, strokes or lock time do not suffice. It lies nearer than the lock
  // window (-4 against -3), since it opens over it.
  MessageWindow* text = shell::MakePopup("PlayLockTextWindow", root, {0, 0, -4}, "window_text", 380, 200);
  text->textMesh = shell::MakeMessageLabel("Text", shell::Panel(*text), {0, 20, 0}, 340);
  // The message goes away after two seconds by itself; the button closes it sooner.
  text->autoCloseTime = 2.0f;
  shell::MakeTapButton("CloseButton", shell::Panel(*text), {0, -70, 0}, "button_ok", 120, 50, text->gameObject(),
                       "Close");
  manager.playLockTextWindow = text;
}

// Builds the row of lives. The manager's animeFilter must exist by now, because its reference is
// copied here and a later one would not reach the heart.
void BuildLives(StageSelectManager& manager, engine::GameObject* root) {
  engine::GameObject* lives = shell::Place("Lives", root, {0, 300, 0});
  auto* heart = lives->AddComponent<Heart>();
  manager.heart = heart;
  // The row's copies keep the base's local position; the grids line them up.
  engine::GameObject* frames = shell::Place("Frames", lives, {-200, 0, 0});
  auto* frameGrid = frames->AddComponent<ui::Grid>();
  frameGrid->cellWidth = 44;
  frameGrid->hideInactive = true;
  // Same start and cell width as the frames but slightly nearer, so a heart lands on its frame.
  // The two grids have to change together.
  engine::GameObject* hearts = shell::Place("Hearts", lives, {-200, 0, -1});
  auto* heartGrid = hearts->AddComponent<ui::Grid>();
  heartGrid->cellWidth = 44;
  heartGrid->hideInactive = true;
  heart->heartFrame = shell::MakeSprite("HeartFrame", frames, {}, "life_frame", 40, 40);
  heart->heartBase = shell::MakeSprite("HeartBase", hearts, {}, "life_1", 36, 36);
  // The badge for free play, hidden at first and set a little below the start of the row.
  heart->heartFree =
      shell::Hidden(shell::MakeSprite("HeartFree", lives, {-200, -26, -2}, "life_free", 40, 20)->gameObject());
  heart->animeFilter = manager.animeFilter;
  heart->heartParticle = shell::Place("HeartParticle", lives, {})->AddComponent<engine::ParticleSystem>();
  heart->heartLoopParticle = shell::Place("HeartLoopParticle", lives, {})->AddComponent<engine::ParticleSystem>();
  heart->buyHeartParticle = shell::Place("BuyHeartParticle", lives, {})->AddComponent<engine::ParticleSystem>();
  // One sprite for each of five lives, placed by hand at the grids' spacing: x runs -200, -156,
  // -112, -68, -24, so each one covers its place in the row.
  for (int i = 0; i < 5; ++i) {
    heart->buyHeartList.emplace_back(shell::MakeSprite(
        "BuyHeart" + std::to_string(i + 1), lives, {-200 + 44.0f * static_cast<float>(i), 0, -3}, "life_1", 36, 36));
  }
}

// Builds the window for a player out of lives. It copies manager.lifePointBuyButton, so that
// button has to be set before this runs.
void BuildNoLifeWindow(StageSelectManager& manager, engine::GameObject* root) {
  MessageWindow* popup = shell::MakePopup("NoLifeWindow", root, {0, 0, -5}, "window_nolife", 420, 480);
  engine::GameObject* panel = shell::Panel(*popup);
  auto* window = popup->gameObject()->AddComponent<NoLifeWindow>();
  window->noLifeWindow = popup;
  window->lifePointBuyButton = manager.lifePointBuyButton;
  window->titleLabel = shell::MakeLabel("Title", panel, {0, 190, 0}, 24);
  shell::MakeTapButton("LifeButton", panel, {0, 40, 0}, "button_life", 240, 70, popup->gameObject(), "Life");
  // Places the share buttons and returns them, so that the window can hold their labels. The label
  // field named for Facebook receives the line button's label.
  const services::ShareAppButtons share = services::PlaceShareAppButtons(root, panel, {0, -50, 0}, {0, -110, 0});
  window->facebookButtonLabel = share.line->buttonLabel;
  window->tweetButtonLabel = share.tweet->buttonLabel;
  // This object, the app button and the ad icon start hidden; the window has their references to
  // show them.
  window->moreObject = shell::Hidden(shell::Place("More", panel, {0, -170, 0}));
  window->appButton = shell::Hidden(shell::Place("AppButton", panel, {150, -170, 0}));
  window->adIcon = shell::Hidden(shell::MakeSprite("AdIcon", panel, {150, 40, -1}, "ad_icon", 40, 40)->gameObject());
  shell::MakeTapButton("CloseButton", panel, {180, 210, 0}, "button_close", 60, 60, popup->gameObject(), "Close");
  manager.noLifeWindow = window;
}

// The notice of what a newly opened stage brings (boosters, the hamster care).
void BuildUnlockNotice(StageSelectManager& manager, engine::GameObject* root) {
  MessageWindow* popup = shell::MakePopup("UnlockWindow", root, {}, "window_unlock", 420, 360);
  engine::GameObject* panel = shell::Panel(*popup);
  // The notice's logic has an object of its own under the root, so it does not depend on the popup
  // being active. SetNextStageReadyWindow asks it to check for news before the ready window opens.
  auto* notice = shell::Place("UnlockManager", root, {})->AddComponent<UnlockManager>();
  notice->unlockWindow = popup;
  notice->unlockItemSprite = shell::MakeSprite("Icon", panel, {0, 70, 0}, "", 90, 90);
  notice->unlockItemName = shell::MakeLabel("Title", panel, {0, 150, 0}, 26);
  notice->unlockPowerText = shell::MakeLabel("Description", panel, {0, -20, 0}, 20);
  notice->okButton =
      shell::MakeTapButton("OkButton", panel, {0, -130, 0}, "button_ok", 160, 60, popup->gameObject(), "Close")
          ->gameObject();
  manager.unlockManager = notice;
}

// The list of user-made stages with its entry template: a preview drawn from the editor's cell
// template, whose play button opens the ready window for that stage. No list fills it yet.
void BuildUserStages(StageSelectManager& manager, engine::GameObject* root) {
  // Keeps the list apart from its entry: the entry below is the pattern, and the list gets it as
  // stageBase.
  engine::GameObject* list = shell::Place("UserStageManager", root, {0, 120, 0});
  auto* users = list->AddComponent<UserStageManager>();
  engine::GameObject* entry = shell::Place("UserStage", list, {});
  auto* stage = entry->AddComponent<UserStage>();
  stage->stageSelectManager = &manager;
  stage->producerNameLabel = shell::MakeLabel("ProducerName", entry, {0, 90, 0}, 20);
  // The offset is four cells of 17, so the first cell lies four cells left of and above the middle
  // of the entry.
  engine::GameObject* cell = shell::Place("BlockBase", entry, {-68, 68, 0});
  auto* block = cell->AddComponent<CreateBlock>();
  // Four sprites of one size lie on the same spot, making up the cell's layers; the front one
  // starts without a picture.
  block->backGround = shell::MakeSprite("BackGround", cell, {}, "bg_block", 17, 17);
  block->plateSprite = shell::MakeSprite("PlateSprite", cell, {}, "block_6_1", 17, 17);
  block->sprite = shell::MakeSprite("Sprite", cell, {}, "block_1_1", 17, 17);
  block->flontSprite = shell::MakeSprite("FlontSprite", cell, {}, "", 17, 17);
  stage->blockBase = block;
  shell::MakeTapButton("PlayButton", entry, {0, -100, 0}, "button_play", 160, 56, entry, "Play");
  // Switched off because it is a pattern and must not appear as a stage itself.
  entry->SetActive(false);
  users->stageBase = stage;
}

// Sparkles under the finger: a ring and a burst where a touch lands, and a trail of up to 20
// sparkles while the finger is held. They draw above the map and below every window.
void BuildTouchSparkles(engine::GameObject* root) {
  // One below the windows' depth, so 19 against 20. Following kWindowDepth keeps the sparkles
  // under the windows if that depth is changed.
  constexpr int kSparkleDepth = kWindowDepth - 1;
  engine::GameObject* group = shell::Place("TouchEffect", root, {0, 0, 0});
  ui::Sprite* ring = shell::MakeSprite("TouchMarker", group, {0, 0, 0}, "efect_touch_1", 64, 64);
  ring->SetDepth(kSparkleDepth);
  // Invisible until a touch; otherwise the ring would stand on the map from the start.
  ring->SetAlpha(0);
  auto* grow = ring->gameObject()->AddComponent<ui::ScaleTween>();
  grow->from = {0.4f, 0.4f, 1};
  grow->to = {1.2f, 1.2f, 1};
  grow->duration = 0.3f;
  // Disabled here so that the ring does not grow on loading; the TouchParticle below gets the
  // reference to run it.
  grow->SetEnabled(false);
  // Shares the ring's object, so moving the ring to the finger brings the burst along.
  auto* burst = ring->gameObject()->AddComponent<engine::ParticleSystem>();
  burst->loop = false;
  burst->duration = 0.3f;
  burst->startLifetime = 0.6f;
  engine::GameObject* trail = shell::Place("TouchTrail", group, {0, 0, 0});
  // The pattern for the trail's sparkles: short, and not looping, so a sparkle left behind fades
  // out.
  engine::GameObject* base = shell::Place("Particle", trail, {0, 0, 0});
  auto* sparkle = base->AddComponent<engine::ParticleSystem>();
  sparkle->loop = false;
  sparkle->duration = 0.1f;
  sparkle->startLifetime = 0.5f;

  // Sits on the root and not inside the group, because the group is switched off below and a
  // component in it would go off too. The root also has the camera it reads.
  auto* sparkles = root->AddComponent<TouchParticle>();
  sparkles->touchCamera = root->GetComponent<engine::Camera>();
  sparkles->activeFalse = group;
  sparkles->move = ring->gameObject();
  sparkles->sprite = ring;
  sparkles->tweenScale = grow;
  sparkles->particle = burst;
  sparkles->particleBase = sparkle;
  // The tween reports its end to the root, where the TouchParticle is, so the message has to go
  // there and not to the ring.
  grow->onFinished.Add(root, "EndTween");
  group->SetActive(false);
}

// Assembles the whole map screen. The order matters: later builders take references from the
// manager and header that earlier ones filled, such as the touch blocker, the purchase window and
// the lock panel. Moving a step up can hand over an empty reference.
void BuildStageSelect() {
  engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  engine::GameObject* root = shell::MakeUiRoot("UI Root", kWindowDepth);
  Header* header = shell::BuildHeader(root);
  // The help books are the cage's: the map holds none for the header's help button to open.
  if (header->helpButton) header->helpButton->SetActive(false);

  auto* manager = engine::GameObject::Create("StageSelectManager")->AddComponent<StageSelectManager>();
  manager->header = header;
  // Made early because BuildLives passes it on to the heart.
  manager->animeFilter = MakeFilter("AnimeFilter", root);

  manager->stageStarNum = shell::MakeLabel("StageStarNum", root, {180, 300, 0}, 22);
  manager->rankingStarSprite = shell::MakeSprite("RankingStar", root, {140, 300, 0}, "star_1", 30, 30);
  // Hidden at the start; the manager holds it for showing later.
  manager->tapJoyObject =
      shell::Hidden(shell::MakeSprite("OfferWall", root, {200, 240, 0}, "button_offerwall", 60, 60)->gameObject());

  TouchMessage* prev = shell::MakeTapButton("PrevWorldButton", root, {-200, -360, 0}, "button_prev", 70, 70,
                                            manager->gameObject(), "SetPrevWorld");
  // The tap does two things: it asks the manager to change the world and names the scene to load.
  // The next and difficult buttons below work alike.
  prev->nextSceneName = "StageSelect000";
  manager->prevWorldButton = prev->gameObject();
  TouchMessage* next = shell::MakeTapButton("NextWorldButton", root, {200, -360, 0}, "button_next", 70, 70,
                                            manager->gameObject(), "SetNextWorld");
  next->nextSceneName = "StageSelect000";
  manager->nextWorldButton = next->gameObject();
  TouchMessage* difficult = shell::MakeTapButton("DifficultWorldButton", root, {0, -360, 0}, "button_difficult", 160,
                                                 60, manager->gameObject(), "SetDifficultWorld");
  difficult->nextSceneName = "StageSelect000";
  // Without banners the world buttons move down into the banner's place.
  services::PlaceBannerAdBalance(root, {0, -30, 0}, {prev->gameObject(), next->gameObject(), difficult->gameObject()});
  // The stage editor, above the world buttons.
  shell::MakeTapButton("CreateStageButton", root, {-200, -290, 0}, "button_create_stage", 80, 56, nullptr, "")
      ->nextSceneName = "CreateStage";

  // Built before the slots, life buttons and shops, all of which are given this same window.
  BuyDiamondWindow* purchase = BuildPurchaseWindow(root);
  BuyCheckWindow* check = shops::BuildNotEnoughDialog(root, {});
  purchase->checkWindow = check;
  // Play and UseItem report a shortage of diamonds through this dialog. Were it missing,
  // ShowNotEnough would do nothing.
  manager->buyCheckWindow = check;
  // The manager's own way to buy a life. Play and UseItem open it when no lives are left, provided
  // it is active in the scene.
  auto* life = shell::Place("LifePointBuyButton", root, {-200, 250, 0})->AddComponent<BuyDiamondButton>();
  life->itemType = ItemType::LifeUp;
  life->buyDiamondWindow = purchase;
  manager->lifePointBuyButton = life;
  // Used without a null test, so the header must come with this button.
  header->lifePointBuyButton->buyDiamondWindow = purchase;  // the bar's "+" beside the lives
  manager->diamondItemInfoWindow = purchase;
  // Kept because its two windows join the manager's window list further down.
  VidoraButton* lifeVideo = services::BuildLifeVideoButton(root, *purchase);

  shops::BuildItemShop(root, *header, *purchase);
  DiamondShop* store = shops::BuildStore(root, *header);
  shops::AttachLimitedDiamondSale(*check, *store);
  shops::BuildCoinShop(root, *header, *store);
  // Read after BuildCoinShop has been given the header, so this and the coin button below must
  // stay behind that call.
  check->coinShopWindow = header->coinShopWindow;
  purchase->coinButton = header->coinButton;  // short of coins, a direct purchase opens the coin shop
  shops::BuildPresentBox(root);
  // The map's ring stands where the cage holds the sale button: here it goes under the event button.
  shops::BuildSale(root, *purchase, *store)->saleButton->transform().SetLocalPosition({shell::HubSideX(64), 90, -1});
  shops::BuildLoginBonus(root, false);
  // The next four calls depend on what is already set: the lock window on this window's lock
  // panel, the lives on the touch blocker, and the no-life window on the life button.
  BuildReadyWindow(*manager, root, purchase);
  BuildPlayLockWindow(*manager, root);
  BuildLives(*manager, root);
  BuildNoLifeWindow(*manager, root);
  header->noLifeWindow = manager->noLifeWindow;  // an event window asked for over it is dropped
  // In the event world the bar's back button leads back to the world played before (its map loads).
  if (auto* back = header->eventMapBackButton ? header->eventMapBackButton->GetComponent<ui::Button>() : nullptr) {
    // The header's own action is removed first; with both in place, one tap would run two ways
    // back.
    back->onClick.Clear();
    back->onClick.Add(manager->gameObject(), "SetNormalMap");
  }
  BuildUnlockNotice(*manager, root);
  // Goes through the pointers of seven finished windows, so it has to stay behind the builders of
  // all of them.
  manager->readyWindowList = {manager->readyWindow->window,        manager->playLockWindow->window,
                              manager->playLockTextWindow->window, purchase->window->window,
                              check->messageWindow->window,        lifeVideo->infoWindow->window,
                              lifeVideo->getItemWindow->window};
  online::PlaceMapEventWindows(*header, *manager, root);
  // The ways to the leaderboards and the invitations sit in the settings window, clear of the map.
  if (Setting* setting = root->GetComponentInChildren<Setting>(true)) {
    // Attached to the settings window's own inner window, so the button shows and hides with it.
    online::PlaceRankingButton(*header, setting->window->window.get());
    // The returned manager also receives the tap of the reward button that is built next.
    InviteManager* invite = online::PlaceInviteWindows(root, setting->window->window.get());
    // The bar's own way to the invitations' rewards, for players the invitations are switched on for.
    header->inviteWindowButton =
        shell::Hidden(shell::MakeTapButton("InviteWindowButton", root, {-200, 180, 0}, "button_invite", 64, 64,
                                           invite->gameObject(), "OpenRewardWindow")
                          ->gameObject());
  }
  // The settings window's name row renames the player here as in the cage.
  cage::BuildPlayerNameInput(root);
  // The manager must exist by now, because the entry keeps its address to open the ready window.
  BuildUserStages(*manager, root);
  BuildTouchSparkles(root);
  // Each window above the map and its buttons, the last opened on top; a tap beside one reaches
  // neither the map's buttons nor its stages.
  PopupLayers::Install(*root);
}

}  // namespace

}  // namespace map

// Passes the builder as a function without calling it, so no object is made here. The map's stage
// scenes are registered along with it.
void RegisterStageSelectScene() {
  engine::SceneManager::Register(map::kStageSelectSceneName, map::BuildStageSelect);
  RegisterStageMapScenes();
}
