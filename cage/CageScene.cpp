// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// CageManager: catBase, catSelectWindow, catStatusWindow, hurdleAnimator, hurdle,
// trainingLevelManager, userTiredWindow, userTiredMaxWindow, rouletteButton, nameInputWindow;
// optional bannerAdBalance. AchieveManager: achieveBase, achieveWindow, getItemWindow,
// getItemSprite, achieveNumObjectList, achieveNumLabelList, panel, limitTop, limitBottom.
// Header: optional helpManager.

#include "cage/CageScene.h"
#include "online/EventWindowPrefab.h"
#include "online/RankingScene.h"
#include "online/GuildPrefab.h"

#include <memory>
#include <string>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "cage/DecorationManager.h"
#include "cage/DustManager.h"
#include "cage/EmptyCollision.h"
#include "cage/HelpManager.h"
#include "cage/HamsterAnimation.h"
#include "cage/NameInputWindow.h"
#include "cage/NameInputWindowPrefab.h"
#include "cage/VisitPrefab.h"
#include "cage/Rain.h"
#include "cage/StationaryMove.h"
#include "cage/SwingManager.h"
#include "cage/TrainingLevelManager.h"
#include "cage/WheelManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/media/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "puzzle/stages/UnlockManager.h"
#include "minigames/CageMinigamesPrefab.h"
#include "services/ads/BannerAdBalance.h"
#include "services/ads/BannerAdBalancePrefab.h"
#include "services/promotion/CagePromotionPrefab.h"
#include "services/share/ShareButtonPrefab.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shell/PopupLayers.h"
#include "shell/ResourcesManager.h"
#include "shell/ScenePrefab.h"
#include "shops/AchieveManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopPrefabs.h"
#include "toolkit/android/UrlScheme.h"
#include "toolkit/touch/TouchEventCamera.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/PropertyTweens.h"
#include "ui/Root.h"
#include "ui/Sprite.h"
#include "ui/events/UICamera.h"

namespace cage {
namespace {

using Category = ORMAccess::CategoryType;
using engine::GameObject;
using engine::Vector3;

// The cage layer lies 1000 units behind the UI layer; its camera sees it from 500 in front.
constexpr float kCageLayerZ = 1000;
constexpr float kCageCameraZ = 500;
// A smaller z is nearer the cage camera. At 60 the empty space lies behind the furniture at 0 and
// the flat pieces at 30 to 40, so a touch reaches it only where nothing else takes it.
constexpr float kEmptySpaceZ = 60;
// The droppings lie in front of every piece the draw order can bring forward (down to
// −DepthMax), so a tap on the dropping the tutorial points at reaches it, not the wheel above it.
constexpr float kDroppingZ = -(CatManager::DepthMax + 5);

// A furniture piece of the cage layer: the piece with its touch area and drawing panel, and
// the picture as a child.
template <class Piece>
Piece* Furniture(GameObject* cage, const std::string& name, Category category, const Vector3& at, float w, float h,
                 bool movable) {
  GameObject* go = GameObject::Create(name, cage);
  go->transform().SetLocalPosition(at);
  auto* piece = go->AddComponent<Piece>();
  piece->itemType = category;
  piece->boxCollider = shell::AddTouchBox(go, w, h, 1);
  GameObject* layer = GameObject::Create("Panel", go);
  // The panel sits on a child object, so the piece's drawing layer is separate from the object
  // that carries the touch box and the position.
  piece->panel = layer->AddComponent<ui::Panel>();
  piece->itemSprite = shell::MakeSprite("Sprite", layer, {}, "", static_cast<int>(w), static_cast<int>(h));
  piece->posUpdateFlag = movable;
  return piece;
}

// Links piece and mover in both directions and lets them share one touch box, so the piece must
// come from Furniture, which creates the box and the picture used here. Only the toy is built as
// throwable.
StationaryMove* Movable(FurnitureManager* piece, CageManager* cage, engine::Camera* camera, bool throwable = false) {
  auto* move = piece->gameObject()->AddComponent<StationaryMove>();
  move->cageManager = cage;
  move->furnitureManager = piece;
  move->camera = camera;
  move->boxCollider = piece->boxCollider;
  move->stationarySpriteList.push_back(piece->itemSprite);
  move->throwFlag = throwable;
  piece->stationaryMove = move;
  return move;
}

// The hurdle jump every hamster of the cage plays: the run-up frames take its first 0.25 s, the
// hamster then hangs on its last frame, stands on the bar and lands beyond it at the end.
std::shared_ptr<const engine::AnimatorController> HurdleJumpAnimation() {
  auto jump = std::make_shared<engine::AnimatorController>("Cage/HurdleJump");
  engine::AnimatorState state;
  state.name = "Jump";
  state.length = 1.85f;
  jump->states.push_back(state);
  return jump;
}

CatManager* TemplateHamster(GameObject* cage, CageManager* controller, engine::Camera* camera,
                            TrainingLevelManager* level) {
  GameObject* go = GameObject::Create("CatBase", cage);
  // The pattern hamster is switched off before its components are added and stays off. CageManager
  // still calls it through catBase, for example for CheckCatchAll and CheckSeeToyCat, so it has to
  // exist for as long as the cage does.
  go->SetActive(false);
  auto* cat = go->AddComponent<CatManager>();
  cat->cageManager = controller;
  cat->camera = camera;
  cat->trainingLevelManager = level;
  cat->boxCollider = shell::AddTouchBox(go, 100, 100, 1);
  cat->panel = go->AddComponent<ui::Panel>();
  // Only the hamster's picture hangs under CatScale. Heart, bubble, exclamation mark and medicine
  // are children of the root, so scaling CatScale leaves their size unchanged.
  GameObject* scale = GameObject::Create("CatScale", go);
  cat->catScale = scale;
  cat->catSprite = shell::MakeSprite("Sprite", scale, {}, "hamster_1_1", 100, 100);
  cat->heartSprite = shell::MakeSprite("Heart", go, {}, "ham_heart", 40, 40);
  cat->heartSprite->SetAlpha(0);
  cat->fukidasiSprite = shell::MakeSprite("Fukidasi", go, {}, "ham_fukidasi", 70, 60);
  cat->fukidasiSprite->transform().SetLocalPosition({40, 70, 0});
  // The feeling is a child of the bubble, so it follows the bubble's offset of (40, 70) and is
  // hidden along with it.
  cat->feelingSprite = shell::MakeSprite("Feeling", cat->fukidasiSprite->gameObject(), {}, "", 40, 40);
  cat->exclamationSprite = shell::MakeSprite("Exclamation", go, {}, "ham_exclamation", 30, 40);
  cat->exclamationSprite->SetAlpha(0);
  cat->exclamationTweenPosition = cat->exclamationSprite->gameObject();
  // The mark rises 15 units, from 60 to 75, in 0.3 seconds. The tween is built disabled and the
  // mark has alpha 0, so nothing shows until a hamster starts it.
  auto* exclamationTween = cat->exclamationSprite->gameObject()->AddComponent<ui::PositionTween>();
  exclamationTween->from = {0, 60, 0};
  exclamationTween->to = {0, 75, 0};
  exclamationTween->duration = 0.3f;
  exclamationTween->SetEnabled(false);
  cat->medicineSprite = shell::MakeSprite("Medicine", go, {}, "ham_medicine", 50, 50);
  cat->medicineSprite->gameObject()->SetActive(false);
  cat->medicineTween = cat->medicineSprite->gameObject();
  auto* medicineTween = cat->medicineTween->AddComponent<ui::PositionTween>();
  medicineTween->duration = 0.6f;
  medicineTween->SetEnabled(false);
  // Callbacks are bound by method name, so EndMedicineAnime here and UseMedicine below must match
  // the names the hamster object answers to; renaming a method means changing the text as well.
  medicineTween->onFinished.Add(go, "EndMedicineAnime");
  // The purchase button sits on the hamster itself, so a successful purchase calls back the same
  // hamster. Its purchase window is not set here: Build assigns it once the scene's buttons exist.
  auto* medicineButton = go->AddComponent<BuyDiamondButton>();
  medicineButton->itemType = BuyDiamondButton::ItemType::DiseaseMedicine;
  medicineButton->buySccessMethodList.emplace_back(go, "UseMedicine", "");
  cat->medicineButton = medicineButton;
  GameObject* hurdle = GameObject::Create("HurdleAnimator", go);
  auto* animator = hurdle->AddComponent<engine::Animator>();
  // Disabled so that the jump does not play by itself; the animation is held by the controller in
  // its own hurdleAnimator field.
  animator->SetEnabled(false);
  cat->hurdleAnimator = animator;
  return cat;
}

// The depths order the flat pieces: wallpaper at 40, floor at 35, fence at 30, each nearer the
// camera than the one before. The movable pieces start at 0, in front of them. Each piece is
// stored on the controller, which finds the cage's furniture only through these fields.
void BuildFurniture(GameObject* cage, CageManager* c, engine::Camera* camera) {
  auto* background = Furniture<FurnitureManager>(cage, "BackGround", Category::BackGround, {0, 0, 40}, 480, 800, false);
  background->always = true;
  c->backGround.push_back(background);
  auto* fence = Furniture<FurnitureManager>(cage, "Fence", Category::Fence, {0, -360, 30}, 480, 80, false);
  fence->always = true;
  c->fence.push_back(fence);
  auto* ground = Furniture<FurnitureManager>(cage, "Ground", Category::Ground, {0, -250, 35}, 480, 300, false);
  ground->always = true;
  c->ground.push_back(ground);
  // The wallpaper, fence and floor take no touches: the empty cage space behind them does.
  for (FurnitureManager* flat : {background, fence, ground}) flat->boxCollider->SetEnabled(false);

  auto* bed = Furniture<BedManager>(cage, "Bed", Category::Bed, {-150, -220, 0}, 160, 120, true);
  // The sleeping movement: the bed grows 5 percent wider while getting 5 percent flatter, half a
  // second each way, back and forth without end. It is disabled here, so a bed nobody sleeps in
  // keeps still.
  bed->tweenScale = bed->gameObject()->AddComponent<ui::ScaleTween>();
  bed->tweenScale->to = {1.05f, 0.95f, 1};
  bed->tweenScale->duration = 0.5f;
  bed->tweenScale->style = ui::Tweener::Style::PingPong;
  bed->tweenScale->SetEnabled(false);
  Movable(bed, c, camera);
  c->bed = bed;

  auto* bowl = Furniture<BowlManager>(cage, "Bowl", Category::Bowl, {60, -260, 0}, 100, 60, true);
  bowl->cageManager = c;
  bowl->bowlObject = bowl->itemSprite->gameObject();
  // The food is a child of the bowl's picture, so it moves with the bowl when the player carries
  // it.
  bowl->foodSprite = shell::MakeSprite("Food", bowl->itemSprite->gameObject(), {}, "", 80, 40);
  Movable(bowl, c, camera);
  c->bowl = bowl;

  auto* pool = Furniture<FurnitureManager>(cage, "Pool", Category::Pool, {150, -120, 0}, 90, 90, true);
  Movable(pool, c, camera);
  c->pool = pool;
  auto* hurdle = Furniture<FurnitureManager>(cage, "Hurdle", Category::Hurdle, {-40, -100, 0}, 140, 60, true);
  Movable(hurdle, c, camera);
  c->hurdle = hurdle;
  auto* toy = Furniture<FurnitureManager>(cage, "Toy", Category::Toy, {-60, 150, 0}, 80, 80, true);
  Movable(toy, c, camera, true);
  c->toy = toy;
  auto* slide = Furniture<FurnitureManager>(cage, "Slide", Category::Slide, {-160, 60, 0}, 180, 140, true);
  Movable(slide, c, camera);
  c->slide = slide;
  auto* wheel = Furniture<WheelManager>(cage, "Wheel", Category::Wheel, {160, 120, 0}, 150, 150, true);
  Movable(wheel, c, camera);
  c->wheel = wheel;
  auto* swing = Furniture<SwingManager>(cage, "Swing", Category::Swing, {40, 250, 0}, 120, 140, true);
  // The swing is drawn in parts: roof and seat are pictures of their own, not part of the main
  // one. Both belong to the swing's object and move with it.
  swing->roof = shell::MakeSprite("Roof", swing->gameObject(), {}, "", 140, 40);
  swing->roof->transform().SetLocalPosition({0, 80, 0});
  swing->useHideSprite = shell::MakeSprite("Seat", swing->gameObject(), {}, "", 60, 20);
  Movable(swing, c, camera);
  c->swing = swing;

  auto* decorationTemplate =
      Furniture<FurnitureManager>(cage, "DecorationBase", Category::Decoration, {100, 40, 0}, 90, 90, true);
  // The mover is attached before the pattern is switched off, so decorations copied from it
  // already have one. The pattern itself stays hidden and is handed to the DecorationManager.
  Movable(decorationTemplate, c, camera);
  decorationTemplate->gameObject()->SetActive(false);
  auto* decorations = GameObject::Create("DecorationManager", cage)->AddComponent<DecorationManager>();
  decorations->decorationBase = decorationTemplate;
  c->decorationManager = decorations;
}

void BuildDroppings(GameObject* cage, CageManager* c, TrainingLevelManager* level) {
  GameObject* go = GameObject::Create("DustBase", cage);
  // InitDust reads z from this object and uses it for each copy, so the depth set here applies to
  // all droppings.
  go->transform().SetLocalPosition({0, 0, kDroppingZ});
  auto* dust = go->AddComponent<DustManager>();
  // The box size also decides how close to the border droppings may lie: InitDust keeps half of
  // it, here 20, between the centre and the edge.
  dust->boxCollider = shell::AddTouchBox(go, 40, 40, 1);
  dust->trainingLevelManager = level;
  dust->cageManager = c;
  shell::MakeSprite("Sprite", go, {}, "ham_dust", 40, 40);
  c->dustManagerBase = dust;
}

void BuildRain(GameObject* cage) {
  GameObject* go = GameObject::Create("Rain", cage);
  go->SetActive(false);  // shown by the weather of an event cage
  auto* rain = go->AddComponent<Rain>();
  GameObject* drop = GameObject::Create("Drop", go);
  // The cage is 800 high around 0, so y = 400 is its upper edge, where the pattern drop hangs. At
  // z = -20 it lies in front of furniture at 0.
  drop->transform().SetLocalPosition({0, 400, -20});
  auto* base = drop->AddComponent<RainDrop>();
  base->sprite = shell::MakeSprite("Sprite", drop, {}, "rain_drop", 4, 20);
  rain->dropBase = base;
}

// Builds the level and stamina display together with the windows that report changes. The result
// is needed by the pattern hamster, the droppings and the controller, so Build calls this before
// making those.
TrainingLevelManager* BuildCageLevel(GameObject* ui, CageManager* c) {
  GameObject* go = GameObject::Create("TrainingLevelManager", ui);
  auto* level = go->AddComponent<TrainingLevelManager>();
  level->cageManager = c;
  GameObject* meterObject = GameObject::Create("LevelMeter", go);
  meterObject->transform().SetLocalPosition({-150, 330, 0});
  auto* meter = meterObject->AddComponent<TrainingLevelMeter>();
  meter->trainingLevelManager = level;
  meter->nowLevel = shell::MakeSizedLabel("Level", meterObject, {}, 360, 40);
  meter->empirical = shell::MakeSizedLabel("Exp", meterObject, {0, -30, 0}, 360, 40);
  meter->meterSprite = shell::MakeSprite("Bar", meterObject, {}, "ham_level_bar", 120, 16);
  level->trainingLevelMeter = meter;
  GameObject* stamina = GameObject::Create("Stamina", go);
  stamina->transform().SetLocalPosition({100, 330, 0});
  level->staminaMeterParent = stamina;
  level->trainingLife = shell::MakeSprite("Bar", stamina, {}, "ham_stamina_bar", 120, 16);
  level->staminaNumLabel = shell::MakeSizedLabel("Num", stamina, {-80, 0, 0}, 360, 40);
  level->staminaTimeLabel = shell::MakeSizedLabel("Time", stamina, {0, -24, 0}, 360, 40);
  level->particlePos = GameObject::Create("ParticlePos", stamina);
  // The particles stay off with their object; the particle system is already attached and only has
  // to be switched on.
  level->particlePos->SetActive(false);
  level->staminaParticle = level->particlePos->AddComponent<engine::ParticleSystem>();
  level->strokeFreeSprite = shell::MakeSprite("StrokeFree", stamina, {}, "ham_stroke_free", 40, 40)->gameObject();
  // A tap on the stamina bar tells how stamina comes back (and, out of lives, offers lives); the
  // plus button beside it is drawn, and so tapped, over the bar's end.
  shell::AddTouchBox(level->trainingLife->gameObject(), 120, 40, 1);
  level->trainingLife->gameObject()->AddComponent<ui::Button>()->onClick.Add(c->gameObject(), "OpenUserTiredWindow");
  level->staminaPlusButton =
      shell::MakeButton("StaminaPlus", stamina, {80, 0, 0}, "button_base", 120, 60, go, "OpenRecoveryWindow");
  level->staminaPlusButton->GetComponent<ui::Sprite>()->SetDepth(1);
  level->staminaPlusButton->SetActive(false);
  // The recovery purchase sits on the manager's own object, apart from the plus button that opens
  // it through OpenRecoveryWindow. A successful purchase calls OpenSuccessWindow there.
  auto* recovery = go->AddComponent<BuyDiamondButton>();
  recovery->itemType = BuyDiamondButton::ItemType::TrainingStamina;
  recovery->buySccessMethodList.emplace_back(go, "OpenSuccessWindow", "");
  level->recoveryButton = recovery;
  level->recoverySuccessWindow = shell::MakeBarePopup("RecoverySuccessWindow", ui, {}, "window_frame", 440, 360);
  ui::Label* successLabel = level->recoverySuccessWindow->textMesh.get();
  level->recoverySuccessLabel = successLabel;
  MessageWindow* levelUp = shell::MakeBarePopup("TrainingLevelUpWindow", ui, {}, "window_frame", 440, 360);
  level->levelUpWindow = levelUp;
  level->levelLabel = levelUp->textMesh;
  level->getLabel = shell::MakeSizedLabel("Get", levelUp->gameObject(), {0, -40, 0}, 360, 40);
  level->rewardItemSprite = shell::MakeSprite("Reward", levelUp->gameObject(), {}, "coin", 60, 60);
  // The unlock window follows the level-up window instead of opening over it: closing the first
  // calls OpenUnlockWindow on the manager.
  levelUp->closeFinishMethodList.emplace_back(go, "OpenUnlockWindow", "");
  MessageWindow* unlock = shell::MakeBarePopup("UnlockWindow", ui, {}, "window_frame", 440, 360);
  level->unlockWindow = unlock;
  level->unlockSprite = shell::MakeSprite("Picture", unlock->gameObject(), {}, "", 100, 90);
  GameObject* effect = GameObject::Create("TrainingEffect", go);
  // A pattern kept switched off. Its number rises 40 units in 0.8 seconds, which is 50 units a
  // second.
  effect->SetActive(false);
  auto* effectBase = effect->AddComponent<TrainingEffect>();
  effectBase->sprite = shell::MakeSprite("Sprite", effect, {}, "ham_level_star", 30, 30);
  effectBase->addNumLabel = shell::MakeSizedLabel("Num", effect, {20, 0, 0}, 360, 40);
  effectBase->tweenPos = effect->AddComponent<ui::PositionTween>();
  effectBase->tweenPos->from = {0, 0, 0};
  effectBase->tweenPos->to = {0, 40, 0};
  effectBase->tweenPos->duration = 0.8f;
  level->effectBase = effectBase;
  GameObject* coins = GameObject::Create("CoinNum", go);
  coins->transform().SetLocalPosition({150, 280, 0});
  level->coinNumSprite = shell::MakeSprite("Sprite", coins, {}, "ham_coin_frame", 100, 40);
  // The coin frame is transparent rather than inactive, so showing it means raising its alpha.
  level->coinNumSprite->SetAlpha(0);
  level->coinNumLabel = shell::MakeSizedLabel("Label", coins, {}, 360, 40);
  return level;
}

void BuildHamsterList(GameObject* ui, CageManager* c, engine::Camera* camera) {
  GameObject* go = GameObject::Create("CatSelectWindow", ui);
  // The list component sits on an object of its own, beside the popup and not inside it. The sort
  // and breeding buttons below lie in the popup but call this object.
  auto* list = go->AddComponent<CatSelectWindow>();
  list->cageManager = c;
  MessageWindow* window = shell::MakeBarePopup("CatSelectWindowPopup", ui, {}, "window_frame", 440, 360);
  ui::Label* text = window->textMesh.get();
  list->catSelectWindow = window;
  // The list's window is taller than the others: its title and note above the icons, the sort and
  // breeding buttons under them.
  // The close button stands beside the title, above the note's two lines.
  window->gameObject()->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(440, 470);
  window->gameObject()->FindChild("CloseButton")->transform().SetLocalPosition({165, 200, 0});
  list->titleLabel = shell::MakeSizedLabel("Title", window->gameObject(), {0, 200, 0}, 360, 40);
  text->transform().SetLocalPosition({0, 152, 0});
  text->SetFontSize(18);
  list->desLabel = text;
  // The icons scroll up and down inside the window, clipped to it; a finger that starts on an
  // icon or between them drags the list.
  GameObject* panelObject = GameObject::Create("CatDraggablePanel", window->gameObject());
  list->catDraggablePanel = panelObject->AddComponent<ui::Panel>();
  // The clip region is centred at -15 and 290 high, so icons show from 130 down to -160. The note
  // stands at 152 above it, and the buttons at -192, 60 high, begin at -162. Changing one of these
  // values means checking the others.
  list->catDraggablePanel->clipping = ui::Clipping::SoftClip;
  // Between the title with the close button and the sort and breeding buttons.
  list->catDraggablePanel->baseClipRegion = {{0, -15}, {400, 290}};
  panelObject->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  // The drag area's size is its scale: breeding mode stretches it by the height it takes.
  GameObject* dragArea = GameObject::Create("DragFillter", window->gameObject());
  // Position and size repeat the clip region, so a drag is taken exactly where icons can be seen.
  // The touch box is one unit in each direction and grows to 400 by 290 through the scale.
  dragArea->transform().SetLocalPosition({0, -15, 0});
  dragArea->transform().SetLocalScale({400, 290, 1});
  shell::AddTouchBox(dragArea, 1, 1, 1);
  auto* areaWidget = dragArea->AddComponent<ui::Sprite>();
  areaWidget->SetDimensions(1, 1);
  areaWidget->SetAlpha(0);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = panelObject->GetComponent<ui::ScrollView>();
  list->dragFillter = dragArea;
  list->sortButton = shell::MakeButton("SortButton", window->gameObject(), {-150, -192, 0}, "button_base", 120, 60, go,
                                       "TouchSortButton");
  list->babyButton = shell::MakeButton("BabyButton", window->gameObject(), {150, -192, 0}, "button_base", 120, 60, go,
                                       "CloseNormalAndOpenCoupling");
  list->diamondButton = go->AddComponent<BuyDiamondButton>();

  // The pattern icon is created under the scrolling panel, next to which its copies belong, so
  // that they are clipped and scrolled too. It stays inactive itself.
  GameObject* iconObject = GameObject::Create("CatIconBase", panelObject);
  iconObject->transform().SetLocalPosition({0, 80, 0});
  iconObject->SetActive(false);
  auto* icon = iconObject->AddComponent<CatIcon>();
  shell::AddTouchBox(iconObject, 110, 110, 1);
  iconObject->AddComponent<ui::Button>()->onClick.Add(iconObject, "SelectCat");
  iconObject->AddComponent<ui::DragScrollView>();
  GameObject* catObject = GameObject::Create("Cat", iconObject);
  // Each icon carries a hamster component of its own with iconFlag set, marking it as a picture in
  // the list and not as an inhabitant of the cage.
  auto* cat = catObject->AddComponent<CatManager>();
  cat->iconFlag = true;
  cat->cageManager = c;
  cat->camera = camera;
  cat->catSprite = shell::MakeSprite("Sprite", catObject, {}, "", 100, 100);
  icon->catManager = cat;
  icon->iconSprite = cat->catSprite;
  icon->checkSprite = shell::MakeSprite("Check", iconObject, {}, "ham_check", 30, 30);
  icon->heartSprite = shell::MakeSprite("Heart", iconObject, {}, "ham_heart", 30, 30);
  icon->lockSprite = shell::MakeSprite("Lock", iconObject, {}, "ham_lock", 30, 30);
  icon->babySprite = shell::MakeSprite("Baby", iconObject, {}, "ham_baby", 30, 30);
  icon->loveSprite = shell::MakeSprite("Love", iconObject, {}, "ham_love", 30, 30);
  icon->newSprite = shell::MakeSprite("New", iconObject, {}, "ham_new", 40, 20);
  // The six marks begin hidden. OpenCatStatusWindow reads the lock mark's active state to decide
  // whether a hamster may be opened, so that mark is more than decoration.
  for (auto* mark : {icon->checkSprite.get(), icon->heartSprite.get(), icon->lockSprite.get(), icon->babySprite.get(),
                     icon->loveSprite.get(), icon->newSprite.get()}) {
    mark->gameObject()->SetActive(false);
  }
  icon->nameLabel = shell::MakeSizedLabel("Name", iconObject, {0, -60, 0}, 360, 40);
  list->catIconBase = icon;
  // BuildWindows reads this field without a check to place the menu labels, so the list must be
  // built before it.
  c->catSelectWindow = list;
}

void BuildAchievements(GameObject* ui) {
  GameObject* go = GameObject::Create("AchieveManager", ui);
  auto* achievements = go->AddComponent<AchieveManager>();
  MessageWindow* window = shell::MakeBarePopup("AchieveWindow", ui, {}, "window_frame", 440, 360);
  achievements->achieveWindow = window;
  achievements->getItemWindow = shell::MakeBarePopup("AchieveGetItemWindow", ui, {}, "window_frame", 440, 360);
  achievements->getItemSprite = shell::MakeSprite("Item", achievements->getItemWindow->gameObject(), {}, "", 60, 60);
  // Eleven ladders and more do not fit in one screen: the rows lie in a clipped list that a drag
  // on a row, its get button or between rows scrolls, between the title and the window's foot.
  window->gameObject()->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(460, 640);
  // With a frame 640 high the top edge is at 320, and the close button stands 30 below it.
  window->gameObject()->FindChild("CloseButton")->transform().SetLocalPosition({190, 290, 0});
  GameObject* panelObject = GameObject::Create("AchievePanel", window->gameObject());
  achievements->panel = panelObject->AddComponent<ui::Panel>();
  achievements->panel->clipping = ui::Clipping::SoftClip;
  // Centred at -5 and 530 high, the region shows rows between 260 and -270. The limit markers
  // below stand at 260 and -260, so the upper one matches the region's edge and the lower one lies
  // 10 inside it.
  achievements->panel->baseClipRegion = {{0, -5}, {440, 530}};
  auto* scroll = panelObject->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  GameObject* dragArea = GameObject::Create("AchieveDragArea", window->gameObject());
  // Set half a unit further back than the rows, so that a row's button, at z = -1, is reached
  // before the drag area.
  dragArea->transform().SetLocalPosition({0, -5, 0.5f});
  shell::AddTouchBox(dragArea, 440, 530, 1);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;
  achievements->limitTop = GameObject::Create("LimitTop", window->gameObject());
  achievements->limitTop->transform().SetLocalPosition({0, 260, 0});
  achievements->limitBottom = GameObject::Create("LimitBottom", window->gameObject());
  achievements->limitBottom->transform().SetLocalPosition({0, -260, 0});
  GameObject* rowObject = GameObject::Create("AchieveBase", panelObject);
  rowObject->transform().SetLocalPosition({0, 200, 0});
  auto* row = rowObject->AddComponent<AchieveBase>();
  row->frameSprite = shell::MakeSprite("Frame", rowObject, {}, "achieve_frame", 420, 90);
  row->itemSprite = shell::MakeSprite("Item", rowObject, {}, "", 60, 60);
  row->itemLabel = shell::MakeSizedLabel("ItemNum", rowObject, {-150, -30, 0}, 360, 40);
  row->clearLabel = shell::MakeSizedLabel("Clear", rowObject, {150, 0, 0}, 360, 40);
  row->conditionLabel = shell::MakeSizedLabel("Condition", rowObject, {0, 20, 0}, 360, 40);
  row->conditionNumLabel = shell::MakeSizedLabel("ConditionNum", rowObject, {0, -20, 0}, 360, 40);
  // The button calls GetItem on its own row and not on the manager, so the row that was tapped
  // decides which reward is collected.
  row->getButton =
      shell::MakeButton("GetButton", rowObject, {150, 0, -1}, "button_base", 120, 60, rowObject, "GetItem");
  row->getButton->AddComponent<ui::DragScrollView>();
  row->getButtonLabel = shell::MakeSizedLabel("Label", row->getButton.get(), {}, 360, 40);
  row->achieveManager = achievements;
  achievements->achieveBase = row;
  GameObject* badge = GameObject::Create("AchieveNum", ui);
  badge->transform().SetLocalPosition({-190, -330, 0});
  // Badge and label go into two lists at the same position, so an entry added to one needs its
  // partner in the other.
  achievements->achieveNumObjectList.push_back(badge);
  achievements->achieveNumLabelList.push_back(shell::MakeSizedLabel("Label", badge, {}, 360, 40));
}

// Relies on earlier builders: the hamster list must be stored on the controller, and the
// achievements must already exist to be found by name. Most buttons made here call CageManager
// methods by name, which ties these texts to the method names.
void BuildWindows(GameObject* ui, CageManager* c) {
  GameObject* controller = c->gameObject();
  // One popup serves several messages. It holds the three buttons that OpenCatOverWindow and its
  // callers switch on and off, so a new message should go through those methods to begin from a
  // clean set.
  MessageWindow* over = shell::MakeBarePopup("CatOverWindow", ui, {}, "window_frame", 440, 360);
  ui::Label* text = over->textMesh.get();
  c->catOverWindow = over;
  c->catOverText = text->gameObject();
  c->stageSelectButton = shell::MakeButton("StageSelectButton", over->gameObject(), {0, -100, 0}, "button_base", 120,
                                           60, controller, "TapStageSelect");
  c->catBuyButtonObject = shell::MakeButton("CatBuyButton", over->gameObject(), {-90, -100, 0}, "button_base", 120, 60,
                                            controller, "OpenCatMaxUp");
  c->catSelectButtonObject = shell::MakeButton("CatSelectButton", over->gameObject(), {90, -100, 0}, "button_base", 120,
                                               60, controller, "OpenCatSelectWindow");
  c->catSelectButtonLabel = shell::MakeSizedLabel("Label", c->catSelectButtonObject.get(), {}, 360, 40);
  MessageWindow* menu = shell::MakeBarePopup("MenuWindow", ui, {}, "window_frame", 440, 360);
  c->menuWindow = menu;
  // Eight entries: the frame reaches down to the last row of three.
  if (GameObject* frame = menu->gameObject()->FindChild("Frame")) {
    // Centred at -60 and 480 high, the frame reaches from 180 down to -300, which takes in the
    // help text at -200.
    frame->transform().SetLocalPosition({0, -60, 0});
    frame->GetComponent<ui::Sprite>()->SetDimensions(440, 480);
  }
  shell::MakeButton("CatSelect", menu->gameObject(), {0, 100, 0}, "button_base", 120, 60, controller,
                    "OpenCatSelectWindow");
  shell::MakeButton("CatMaxUp", menu->gameObject(), {0, 20, 0}, "button_base", 120, 60, controller, "OpenCatMaxUp");
  // The entry is left out of the menu when no AchieveManager is found, so BuildAchievements has to
  // run earlier.
  if (GameObject* achievements = GameObject::Find("AchieveManager")) {
    shell::MakeButton("Achieve", menu->gameObject(), {0, -60, 0}, "button_base", 120, 60, achievements, "Open");
  }
  CatSelectWindow* list = c->catSelectWindow.get();
  // Each menu entry has a title and a description 20 below it, and entries follow at steps of 80:
  // titles at 120, 40, -40, -120 and -180 for the last, which stands closer.
  list->menuCatSelectTitle = shell::MakeSizedLabel("CatSelectTitle", menu->gameObject(), {0, 120, 0}, 360, 40);
  list->menuCatSelectDes = shell::MakeSizedLabel("CatSelectDes", menu->gameObject(), {0, 100, 0}, 360, 40);
  list->menuCatMaxUpTitle = shell::MakeSizedLabel("CatMaxUpTitle", menu->gameObject(), {0, 40, 0}, 360, 40);
  list->menuCatMaxUpDes = shell::MakeSizedLabel("CatMaxUpDes", menu->gameObject(), {0, 20, 0}, 360, 40);
  list->menuAchieveTitle = shell::MakeSizedLabel("AchieveTitle", menu->gameObject(), {0, -40, 0}, 360, 40);
  list->menuAchieveDes = shell::MakeSizedLabel("AchieveDes", menu->gameObject(), {0, -60, 0}, 360, 40);
  list->menuCouplingTitle = shell::MakeSizedLabel("CouplingTitle", menu->gameObject(), {0, -120, 0}, 360, 40);
  list->menuCouplingDes = shell::MakeSizedLabel("CouplingDes", menu->gameObject(), {0, -140, 0}, 360, 40);
  list->menuCouplingUpperLimit =
      shell::MakeSizedLabel("CouplingUpperLimit", menu->gameObject(), {120, -140, 0}, 360, 40);
  list->menuHelpTitle = shell::MakeSizedLabel("HelpTitle", menu->gameObject(), {0, -180, 0}, 360, 40);
  list->menuHelpDes = shell::MakeSizedLabel("HelpDes", menu->gameObject(), {0, -200, 0}, 360, 40);
  c->userTiredWindow = shell::MakeBarePopup("UserTiredWindow", ui, {}, "window_frame", 440, 360);
  MessageWindow* tiredMax = shell::MakeBarePopup("UserTiredMaxWindow", ui, {}, "window_frame", 440, 360);
  c->userTiredMaxWindow = tiredMax;
  // Out of lives: the window's button opens the life purchase.
  GameObject* buyLife = shell::MakeButton("BuyLifeButton", tiredMax->gameObject(), {0, -100, 0}, "button_base", 120, 60,
                                          tiredMax->gameObject(), "Close");
  // The button has two parts on one object: its click closes the tired window, and the
  // BuyDiamondButton beside it offers the life purchase. The shared purchase window is assigned to
  // it near the end of Build.
  buyLife->AddComponent<BuyDiamondButton>()->itemType = BuyDiamondButton::ItemType::LifeUp;
  c->buyLifeLabel = shell::MakeSizedLabel("BuyLife", buyLife, {}, 360, 40);
  c->dressUpWindow = shell::MakeBarePopup("DressUpWindow", ui, {}, "window_frame", 440, 360);
  ui::Label* dressText = c->dressUpWindow->textMesh.get();
  c->dressUpLabel = dressText;

  // Above the header's bottom row of shop and scene buttons, so that neither covers the other.
  GameObject* bar = GameObject::Create("CageButtons", ui);
  bar->transform().SetLocalPosition({0, -262, 0});
  shell::MakeButton("MenuButton", bar, {-shell::HubSideX(kBarButtonWidth), 0, 0}, "button_base", kBarButtonWidth, 60,
                    controller, "OpenMenuWindow");
  shell::MakeButton("CatSelectButton", bar, {-60, 0, 0}, "button_base", kBarButtonWidth, 60, controller,
                    "OpenCatSelectWindow");
  GameObject* dressUp = shell::MakeButton("DressUpButton", bar, {60, 0, 0}, "button_base", kBarButtonWidth, 60,
                                          controller, "SetDressUpScene");
  // While dress-up is locked, its lock covers the button and tells when it opens.
  GameObject* lock = shell::MakeSprite("Lock", dressUp, {}, "ham_lock", kBarButtonWidth, 60)->gameObject();
  // One unit in front of the button, so the lock takes the tap and CheckTrainingLevel runs instead
  // of SetDressUpScene. When SetDressLock hides the lock, the same tap reaches the button.
  lock->transform().SetLocalPosition({0, 0, -1});
  shell::AddTouchBox(lock, kBarButtonWidth, 60, 1);
  lock->AddComponent<ui::Button>()->onClick.Add(controller, "CheckTrainingLevel");
  c->dressUpLock = lock;
  // The cage's ad icon, placed with the promotions, stands beside these buttons and goes with them
  // in the playground, whose own buttons take that row.
  if (GameObject* adIcon = ui->FindChild("AdCatIcon")) adIcon->SetParent(bar, true);
  // What hangs on the bar is switched together through this one entry, so a button meant only for
  // the normal cage belongs on the bar.
  c->nomalCageObjectList.push_back(bar);
  c->strokeNumSprite = shell::MakeSprite("StrokeNum", ui, {}, "ham_stroke_num", 120, 50);
  c->strokeNumSprite->transform().SetLocalPosition({-150, 250, 0});
  // Transparent until the stroke count is shown; the label is a child of this picture.
  c->strokeNumSprite->SetAlpha(0);
  c->strokeNumLabel = shell::MakeSizedLabel("Label", c->strokeNumSprite->gameObject(), {}, 360, 40);
  c->unlockManager = GameObject::Create("UnlockManager", ui)->AddComponent<UnlockManager>();
}

// The header's screen buttons the cage holds screens for: the help book of a new player (shown
// until it has been read) and the same book once read, the playground's help book, the
// achievements, and the way into the dress-up view and back.
void BindHeaderScreens(Header& header, CageManager* c) {
  // A missing button or target is skipped silently, so a header without one of these buttons still
  // works. The call is added to the click list, leaving what the header has already bound there in
  // place.
  auto bind = [](GameObject* button, GameObject* target, const char* method) {
    if (button == nullptr || target == nullptr) return;
    if (auto* relay = button->GetComponent<ui::Button>()) relay->onClick.Add(target, method);
  };
  if (HelpManager* help = c->catHelpManager.get()) {
    header.helpManager = help;
    bind(header.helpButton.get(), help->gameObject(), "OpenHelp");
    bind(header.catHelpButton.get(), help->gameObject(), "OpenHelp");
  }
  if (HelpManager* help = c->dressHelpManager.get())
    bind(header.playgroundHelpButton.get(), help->gameObject(), "OpenHelp");
  // The path repeats the names given in Build and BuildAchievements; if either object is renamed,
  // the button is left without a target.
  bind(header.achieveButton.get(), GameObject::Find("UI Root/AchieveManager"), "Open");
  // Both directions call the same method, since SetDressUpScene flips the view whichever button
  // was used.
  bind(header.dressUpSceneButton.get(), c->gameObject(), "SetDressUpScene");
  bind(header.cageSceneButton.get(), c->gameObject(), "SetDressUpScene");
}

// The player's naming (first naming at the cage's start, renaming from the settings) and the
// hamster and newborn namings opened by the status window and the breeding result.
void BuildNameInputs(GameObject* ui, CageManager* c) {
  NameInputWindow* player = BuildPlayerNameInput(ui);
  // Copied from the controller, so the help books must have been built by now; otherwise the
  // naming window would receive an empty reference.
  player->catHelpManager = c->catHelpManager;
  c->nameInputWindow = player;
  // Only the player's naming is stored on the controller. The other three windows are told apart
  // by their object names and by the flags passed here.
  BuildNameInput(ui, "CatNameInputWindow", true, false);
  BuildNameInput(ui, "BabyCatNameInputWindow", true, true);
  BuildNameInput(ui, "GuildNameInputWindow", false, false)->guildNameFlag = true;
}

// The shared purchase window of the scene with its not-enough dialog.
BuyDiamondWindow* BuildPurchaseWindow(GameObject* ui) {
  MessageWindow* popup = shell::MakeBarePopup("BuyDiamondWindow", ui, {}, "window_frame", 440, 360);
  GameObject* go = popup->gameObject();
  auto* window = go->AddComponent<BuyDiamondWindow>();
  window->window = popup;
  window->title = shell::MakeSizedLabel("Title", go, {0, 150, 0}, 360, 40);
  // The popup's own text doubles as the description of the offer, so setting the window's text and
  // writing to this label change the same thing.
  window->text = popup->textMesh;
  window->itemSprite = shell::MakeSprite("Item", go, {}, "", 80, 80);
  window->diamondText = shell::MakeSizedLabel("Price", go, {0, -60, 0}, 360, 40);
  window->yesButton = shell::MakeButton("YesButton", go, {0, -130, 0}, "button_base", 120, 60, go, "OnClick");
  // The dialog for a balance that is too small belongs to the purchase window; Build later
  // connects it with the diamond sale and the coin shop.
  window->checkWindow = shops::BuildNotEnoughDialog(ui, {});
  return window;
}

void Build() {
  // Loads refused while the scene change ran are allowed again before anything here starts: the
  // dress-up view's help opens on its first frame.
  GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  // The link opener the scene's tweet and share buttons post through.
  GameObject::Create("Android")->AddComponent<Quill::Android::UrlScheme>();
  GameObject* camObject = GameObject::Create("CatCamera");
  // The camera stands at 500 and the cage layer at 1000, so a piece at local z = 0 is 500 away and
  // the droppings, with their negative z, are nearer.
  camObject->transform().SetLocalPosition({0, 0, kCageCameraZ});
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->orthographicSize = shell::kHubCameraSize;
  camObject->AddComponent<Quillmarsh::Touch::TouchEventCamera>()->targetCamera = camera;

  GameObject* uiRoot = GameObject::Create("UI Root");
  uiRoot->AddComponent<ui::Root>();
  auto* uiCamera = uiRoot->AddComponent<engine::Camera>();
  uiCamera->orthographicSize = shell::kHubCameraSize;
  // The UI lies around z = 0 and this camera sees only from -10 to 10. The cage layer at 1000 is
  // outside that range, so the two cameras do not draw each other's objects.
  uiCamera->nearClipPlane = -10;
  uiCamera->farClipPlane = 10;
  uiCamera->depth = 1;
  uiRoot->AddComponent<ui::UICamera>();

  Header* header = shell::BuildHeader(uiRoot);
  services::BuildScreenShot(uiRoot, header->screenShotButton.get(), header->gameObject());
  // The promotions come before the cage's windows for two reasons: the returned row is handed to
  // the banner balance below, and BuildWindows looks for the ad icon placed here to move it onto
  // the button bar.
  const std::vector<GameObject*> bottomRow = services::PlaceCagePromotions(uiRoot, *header);

  GameObject* cage = GameObject::Create("Cage");
  cage->transform().SetLocalPosition({0, 0, kCageLayerZ});
  auto* controller = GameObject::Create("CageManager")->AddComponent<CageManager>();
  controller->catCamera = camera;
  controller->hurdleAnimator = HurdleJumpAnimation();

  // Built early because the shop builders further down take it by reference.
  BuyDiamondWindow* purchase = BuildPurchaseWindow(uiRoot);
  TrainingLevelManager* level = BuildCageLevel(uiRoot, controller);
  // The level manager must be complete before the next builders, which store it in the pattern
  // hamster and the droppings.
  controller->trainingLevelManager = level;
  // Without banners the bottom row moves down into the banner's place.
  controller->bannerAdBalance = services::PlaceBannerAdBalance(uiRoot, {0, -40, 0}, bottomRow)->gameObject();
  // Controller and level manager share one balance object, so both follow the same banner state.
  level->bannerAdBalance = controller->bannerAdBalance;
  controller->catBase = TemplateHamster(cage, controller, camera, level);
  BuildFurniture(cage, controller, camera);
  BuildDroppings(cage, controller, level);
  BuildRain(cage);
  GameObject* empty = GameObject::Create("EmptyCollision", cage);
  empty->transform().SetLocalPosition({0, 0, kEmptySpaceZ});
  // The box covers the whole 480 by 800 of the cage, the same area as the wallpaper, whose own box
  // is switched off.
  shell::AddTouchBox(empty, 480, 800, 1);
  auto* emptySpace = empty->AddComponent<EmptyCollision>();
  emptySpace->cageManager = controller;
  emptySpace->camera = camera;
  controller->emptyCollision = emptySpace;
  // The order matters from here on: BuildWindows needs the list and the achievements, while the
  // header binding and the naming need the help books that the controller holds after
  // BuildHelpBooks.
  BuildHamsterList(uiRoot, controller, camera);
  BuildAchievements(uiRoot);
  BuildWindows(uiRoot, controller);
  BuildHelpBooks(uiRoot, controller);
  BindHeaderScreens(*header, controller);
  BuildNameInputs(uiRoot, controller);
  BuildStatusWindow(uiRoot, controller, camera);
  BuildCouplingWindow(uiRoot, controller, camera);
  BuildSkillWindows(uiRoot, controller, camera);
  BuildRecordWindow(uiRoot, controller);
  BuildPlayground(cage, controller, camera);
  BuildDressUpWindow(uiRoot, controller, *header);
  shops::BuildItemShop(uiRoot, *header, *purchase);
  shops::BuildFurnitureShop(uiRoot, *header, *purchase, *controller);
  minigames::BuildCageMinigames(uiRoot, *header, *controller);
  BuildTutorials(uiRoot, controller, *header);
  DiamondShop* store = shops::BuildStore(uiRoot, *header);
  shops::AttachLimitedDiamondSale(*purchase->checkWindow, *store);
  shops::BuildCoinShop(uiRoot, *header, *store);
  // The coin shop window is read from the header after BuildCoinShop has run, so that the dialog
  // can lead a player short of coins to it.
  purchase->checkWindow->coinShopWindow = header->coinShopWindow;
  purchase->coinButton = header->coinButton;  // short of coins, a direct purchase opens the coin shop
  // The search includes inactive objects, which matters because windows may be closed while the
  // scene is built. It reaches only windows that exist already, so the skill windows must come
  // earlier.
  for (CatSkillUnlockWindow* unlock : engine::FindObjectsOfType<CatSkillUnlockWindow>(true))
    unlock->coinShopWindow = header->coinShopWindow;
  shops::BuildPresentBox(uiRoot);
  shops::BuildSale(uiRoot, *purchase, *store);
  shops::BuildLoginBonus(uiRoot, false);
  shops::BuildLoginBonus(uiRoot, true);
  // Connects the purchase buttons placed so far, among them stamina, lives and hamster capacity. A
  // builder that runs after this loop has to connect its own buttons, because nothing here visits
  // them later.
  for (BuyDiamondButton* button : engine::FindObjectsOfType<BuyDiamondButton>(true))
    button->buyDiamondWindow = purchase;
  // The pattern hamster's medicine button is set by name as well, so it does not depend on what
  // the search returned.
  controller->catBase->medicineButton->buyDiamondWindow = purchase;
  online::PlaceCageRankingWindow(*header, uiRoot);
  online::PlaceCageEventWindows(*header, uiRoot);
  BuildVisitWindows(uiRoot, *header, controller, camera);
  online::PlaceCageGuildWindows(uiRoot, *controller);
  // The first naming of a new player stays above the day's login bonus board that opens beside it.
  std::vector<GameObject*> foremost;
  // A missing naming window leaves the list empty, and no window is then put above the others.
  if (controller->nameInputWindow && controller->nameInputWindow->window)
    foremost.push_back(controller->nameInputWindow->window->gameObject());
  // Comes last so that the windows built above are already under the root when the layers are
  // installed.
  PopupLayers::Install(*uiRoot, foremost);
}

}  // namespace

}  // namespace cage

// Only records the builder under the scene's name; the cage itself is made when the scene is
// loaded.
void RegisterCageScene() { engine::SceneManager::Register(cage::kCageSceneName, cage::Build); }
