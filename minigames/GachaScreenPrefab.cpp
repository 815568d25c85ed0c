// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// Header: optional gachaButton.

#include "minigames/GachaScreenPrefab.h"

#include <memory>

#include "engine/Assets.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "cage/CageManager.h"
#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "minigames/GachaTest.h"
#include "shell/ScenePrefab.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace minigames {
namespace {

constexpr const char* kCapsuleAnimation = "Gacha/CapsuleOpen";
constexpr float kCapsuleSeconds = 2.5f;
// The capsule plays over the gacha window and every other popup of the cage.
constexpr int kCapsuleDepth = 45;

// The first call registers the controller under its name, so a later build of the screen gets the
// same one back. Its single state, "Open", gives Draw a state name to restart.
std::shared_ptr<const engine::AnimatorController> CapsuleController() {
  if (auto known = engine::Assets::Load<engine::AnimatorController>(kCapsuleAnimation)) return known;
  auto controller = std::make_shared<engine::AnimatorController>(kCapsuleAnimation);
  engine::AnimatorState open;
  open.name = "Open";
  open.length = kCapsuleSeconds;
  controller->states.push_back(open);
  engine::Assets::Register(kCapsuleAnimation, controller);
  return controller;
}

// One draw's column of the window: the purchase button of its catalogue row (whose success starts
// the draw) with the price, pay icon, free mark, ticket icon and count, and the description.
struct DrawColumn {
  // These pointers own nothing. They carry the new parts from BuildColumn to BuildGachaScreen,
  // which copies them into the fields of GachaTest.
  ui::Label* price;
  ui::Sprite* payIcon;
  engine::GameObject* freeMark;
  engine::GameObject* ticketIcon;
  ui::Label* ticketCount;
  ui::Label* description;
};

// Builds both columns from the same layout; children are placed relative to the column, so x alone
// moves the whole set. The gacha component must already exist, because its object receives the
// draw message.
DrawColumn BuildColumn(engine::GameObject* window, const std::string& name, float x, BuyDiamondButton::ItemType type,
                       GachaTest& gacha, const std::string& drawMethod) {
  engine::GameObject* column = shell::Place(name, window, {x, 0, 0});
  shell::MakeSprite("Capsule", column, {0, 80, 0}, GachaTest::BallSpriteName, 100, 100);
  // The button gets no target of its own; the purchase component added to it holds the item and
  // the call to make on success.
  engine::GameObject* buy = shell::MakeButton("BuyButton", column, {0, -90, 0}, "button_gacha", 120, 60, nullptr, "");
  auto* purchase = buy->AddComponent<BuyDiamondButton>();
  purchase->itemType = type;
  // The draw is named by a string, which the compiler does not check. "CollectionGacha" leads to
  // TouchStart("1") and "DressUpGacha" to TouchStart("3").
  purchase->buySccessMethodList.emplace_back(gacha.gameObject(), drawMethod, "");
  DrawColumn c;
  c.payIcon = shell::MakeSprite("PayIcon", buy, {-30, 0, 0}, "", 32, 32);
  c.price = shell::MakeSizedLabel("Price", buy, {20, 0, 0}, 360, 40, 20);
  c.freeMark = shell::MakeSprite("Free", buy, {0, 0, 0}, "label_free", 64, 28)->gameObject();
  // Lies exactly on the pay icon, so the two are alternatives and should not be visible together.
  c.ticketIcon = shell::MakeSprite(
                     "Ticket", buy, {-30, 0, 0},
                     type == BuyDiamondButton::ItemType::CollectionGacha ? "ticket_collection" : "ticket_dress", 32, 32)
                     ->gameObject();
  c.ticketCount = shell::MakeSizedLabel("TicketNum", column, {40, -130, 0}, 360, 40, 18);
  c.description = shell::MakeSizedLabel("Description", column, {0, -10, 0}, 360, 40, 16);
  // Both marks start hidden, leaving the plain price visible until the screen decides otherwise.
  c.freeMark->SetActive(false);
  c.ticketIcon->SetActive(false);
  return c;
}

}  // namespace

// Creates the component first, since the columns and buttons send their messages to its object,
// then fills its references as each part is made. The window and the capsule are siblings under
// the root, so the capsule can be shown or hidden apart from the window.
GachaTest* BuildGachaScreen(engine::GameObject* uiRoot, Header& header, CageManager& cage) {
  engine::GameObject* root = shell::Place("GachaTest", uiRoot, {});
  auto* gacha = root->AddComponent<GachaTest>();
  gacha->header = &header;
  gacha->cageManager = &cage;

  // Hangs on the UI root beside the gacha root, yet its message goes to the gacha root, where the
  // component lives.
  header.gachaButton = shell::MakeButton("GachaButton", uiRoot, {-shell::HubSideX(120), 35, 0}, "button_gacha", 120, 60,
                                         root, "OpenCollectionRouletteWindow");

  MessageWindow* window = shell::MakeClosablePopup("GachaWindow", root, {}, "window_frame", 460, 520);
  gacha->gachaWindow = window;
  engine::GameObject* panel = shell::Panel(*window);
  window->titleLabel = shell::MakeSizedLabel("Title", panel, {0, 220, 0}, 360, 40, 26);
  gacha->coinLabel = shell::MakeSizedLabel("CoinNum", panel, {120, 180, 0}, 360, 40, 20);
  // The columns stand at x -110 and 110. With buttons 120 wide they cover -170 to -50 and 50 to
  // 170, inside the 460 wide frame.
  const DrawColumn collection =
      BuildColumn(panel, "Collection", -110, BuyDiamondButton::ItemType::CollectionGacha, *gacha, "CollectionGacha");
  gacha->collectionPriceLabel = collection.price;
  gacha->collectionPayItemSprite = collection.payIcon;
  gacha->collectionFreeSprite = collection.freeMark;
  gacha->collectionTicketSprite = collection.ticketIcon;
  gacha->collectionTicketLabel = collection.ticketCount;
  gacha->collectionDescriptionLabel = collection.description;
  // The timer and the ready mark belong to the collection draw alone. They hang on the panel, not
  // the column, so they repeat its x of -110 and must move with it.
  gacha->collectionTimerLabel = shell::MakeSizedLabel("FreeTimer", panel, {-110, -170, 0}, 360, 40, 18);
  gacha->collectionFreeObject =
      shell::MakeSprite("FreeReady", panel, {-110, 150, 0}, "label_free", 64, 28)->gameObject();
  const DrawColumn dress =
      BuildColumn(panel, "DressUp", 110, BuyDiamondButton::ItemType::DressUpGacha, *gacha, "DressUpGacha");
  gacha->dressPriceLabel = dress.price;
  gacha->dressPayItemSprite = dress.payIcon;
  gacha->dressFreeSprite = dress.freeMark;
  gacha->dressTicketSprite = dress.ticketIcon;
  gacha->dressTicketLabel = dress.ticketCount;
  gacha->dressDescriptionLabel = dress.description;
  // Each of these two buttons stands below its own column at y -220; being 60 high, they end at
  // -250, just inside the frame's lower edge at -260.
  gacha->cageSceneButton =
      shell::MakeButton("CageSceneButton", panel, {-110, -220, 0}, "button_cage", 120, 60, root, "TouchCage");
  gacha->dressUpButton = shell::MakeButton("DressUpButton", panel, {110, -220, 0}, "button_dressup", 120, 60, root,
                                           "SetCloseFinishOpenDressUpWindow");

  // The capsule: the big ball, the prize inside it, and a skip area over the whole screen.
  engine::GameObject* capsule = shell::Place("GachaAnimation", root, {});
  capsule->AddComponent<ui::Panel>()->SetDepth(kCapsuleDepth);
  capsule->AddComponent<engine::Animator>()->SetController(CapsuleController());
  // The collider gives the button on this same object its touch area, so a tap beside the ball
  // also reaches TouchSkipObject.
  capsule->AddComponent<engine::BoxCollider>()->size = {480, 800, 1};
  capsule->AddComponent<ui::Button>()->onClick.Add(root, "TouchSkipObject");
  gacha->gachaAnimator = capsule->GetComponent<engine::Animator>();
  gacha->ballSprite = shell::MakeSprite("Ball", capsule, {0, 40, 0}, GachaTest::BallSpriteName, 200, 200);
  // The balls stand 80 apart, at x -160, -80, 0, 80 and 160. Their order in the list matters:
  // ShowBalls ties the first four to rarities 1 to 4 and picks the fifth at random.
  for (int k = 0; k < 5; ++k) {
    gacha->ballSpriteList.emplace_back(shell::MakeSprite("SmallBall" + std::to_string(k), capsule,
                                                         {-160.0f + 80.0f * static_cast<float>(k), -200, 0},
                                                         GachaTest::BallSpriteName, 60, 60));
  }
  // This holder and the dress-up holder below share the big ball's position; ShowPrize shows one
  // and hides the other.
  engine::GameObject* prize = shell::Place("CollectionItem", capsule, {0, 40, 0});
  gacha->collectionItemObject = prize;
  gacha->collectionItemSprite = shell::MakeSprite("Icon", prize, {}, "", 100, 100);
  // Both fields name the same sprite, so when ShowPrize sets the alpha of itemSprite to 0, the
  // collection icon turns invisible too, until the alpha is raised again.
  gacha->itemSprite = gacha->collectionItemSprite;
  gacha->itemNumLabel = shell::MakeSizedLabel("Num", prize, {0, -70, 0}, 360, 40, 22);
  gacha->dressUpItemObject = shell::Place("DressUpItem", capsule, {0, 40, 0});
  // The dress-up prize on the main dress-up hamster: a picture with one part per dress type.
  engine::GameObject* preview = shell::Place("PreviewHamster", gacha->dressUpItemObject.get(), {});
  // Hidden before the hamster component is added; ShowPrize activates it when a dress-up prize is
  // drawn.
  preview->SetActive(false);
  auto* hamster = preview->AddComponent<HamsterAnimation>();
  hamster->iconFlag = true;
  // The list must hold at least one entry, as front() on an empty one is undefined.
  hamster->catNo = HamsterAnimation::DressHamsterNoList.front();
  hamster->identityNo = 0;
  // The body sprite and the dress parts all hang under this node, so scaling it resizes the whole
  // picture together.
  engine::GameObject* scale = shell::Place("Scale", preview, {});
  hamster->animationScaleObject = scale;
  hamster->animationNormalObject = shell::Place("Normal", scale, {});
  hamster->catSprite = shell::MakeSprite("Sprite", scale, {}, "", 120, 120);
  // Each part has the body's position and its 120 by 120 size, so the pictures line up when laid
  // over each other.
  for (DressUp::Type type : {DressUp::Type::head, DressUp::Type::clothes, DressUp::Type::face}) {
    // Named after the type's first item; the hamster re-reads the type from the name and shows
    // the drawn item (no item draws nothing).
    ui::Sprite* part = shell::MakeSprite("Dress", scale, {}, DressUp::GetSpriteName(type, 1, 0), 120, 120);
    part->gameObject()->AddComponent<DressUp>()->type = type;
  }
  gacha->hamsterAnimation = hamster;
  gacha->newSprite = shell::MakeSprite("New", capsule, {70, 110, 0}, "label_new", 60, 28)->gameObject();
  // Stays hidden until Draw activates it to play a prize.
  capsule->SetActive(false);
  return gacha;
}

}  // namespace minigames
