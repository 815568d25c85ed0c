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
#include "cage/CageSceneWidgets.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "cage/DecorationManager.h"
#include "cage/DustManager.h"
#include "cage/EmptyCollision.h"
#include "cage/HelpManager.h"
#include "cage/HamsterAnimation.h"
#include "cage/InputName.h"
#include "cage/NameInputWindow.h"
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
#include "minigames/CageMinigames.h"
#include "services/ads/BannerAdBalance.h"
#include "services/ads/BannerAdBalancePrefab.h"
#include "services/promotion/PromotionPrefabs.h"
#include "services/share/SharePrefabs.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shell/PopupLayers.h"
#include "shell/ResourcesManager.h"
#include "shell/ScenePrefab.h"
#include "shell/Setting.h"
#include "shell/UIInputCheckIllegal.h"
#include "shops/AchieveManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopPrefabs.h"
#include "toolkit/android/UrlScheme.h"
#include "toolkit/touch/TouchEventCamera.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/PropertyTweens.h"
#include "ui/Root.h"
#include "ui/Sprite.h"
#include "ui/events/UICamera.h"

namespace cagescene {
namespace {

using Category = ORMAccess::CategoryType;
using engine::GameObject;
using engine::Vector3;

// The cage layer lies 1000 units behind the UI layer; its camera sees it from 500 in front.
constexpr float kCageLayerZ = 1000;
constexpr float kCageCameraZ = 500;
constexpr float kEmptySpaceZ = 60;
// The droppings lie in front of every piece the draw order can bring forward (down to
// −DepthMax), so a tap on the dropping the tutorial points at reaches it, not the wheel above it.
constexpr float kDroppingZ = -(CatManager::DepthMax + 5);
// Names fit the hamster list's name labels.
constexpr int kNameCharacterLimit = 12;

// A furniture piece of the cage layer: the piece with its touch area and drawing panel, and
// the picture as a child.
template <class Piece>
Piece* Furniture(GameObject* cage, const std::string& name, Category category, const Vector3& at, float w, float h,
                 bool movable) {
  GameObject* go = GameObject::Create(name, cage);
  go->transform().SetLocalPosition(at);
  auto* piece = go->AddComponent<Piece>();
  piece->itemType = category;
  piece->boxCollider = Box(go, w, h);
  GameObject* layer = GameObject::Create("Panel", go);
  piece->panel = layer->AddComponent<ui::Panel>();
  piece->itemSprite = Sprite(layer, "Sprite", static_cast<int>(w), static_cast<int>(h));
  piece->posUpdateFlag = movable;
  return piece;
}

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
  go->SetActive(false);
  auto* cat = go->AddComponent<CatManager>();
  cat->cageManager = controller;
  cat->camera = camera;
  cat->trainingLevelManager = level;
  cat->boxCollider = Box(go, 100, 100);
  cat->panel = go->AddComponent<ui::Panel>();
  GameObject* scale = GameObject::Create("CatScale", go);
  cat->catScale = scale;
  cat->catSprite = Sprite(scale, "Sprite", 100, 100, "hamster_1_1");
  cat->heartSprite = Sprite(go, "Heart", 40, 40, "ham_heart");
  cat->heartSprite->SetAlpha(0);
  cat->fukidasiSprite = Sprite(go, "Fukidasi", 70, 60, "ham_fukidasi");
  cat->fukidasiSprite->transform().SetLocalPosition({40, 70, 0});
  cat->feelingSprite = Sprite(cat->fukidasiSprite->gameObject(), "Feeling", 40, 40);
  cat->exclamationSprite = Sprite(go, "Exclamation", 30, 40, "ham_exclamation");
  cat->exclamationSprite->SetAlpha(0);
  cat->exclamationTweenPosition = cat->exclamationSprite->gameObject();
  auto* exclamationTween = cat->exclamationSprite->gameObject()->AddComponent<ui::PositionTween>();
  exclamationTween->from = {0, 60, 0};
  exclamationTween->to = {0, 75, 0};
  exclamationTween->duration = 0.3f;
  exclamationTween->SetEnabled(false);
  cat->medicineSprite = Sprite(go, "Medicine", 50, 50, "ham_medicine");
  cat->medicineSprite->gameObject()->SetActive(false);
  cat->medicineTween = cat->medicineSprite->gameObject();
  auto* medicineTween = cat->medicineTween->AddComponent<ui::PositionTween>();
  medicineTween->duration = 0.6f;
  medicineTween->SetEnabled(false);
  medicineTween->onFinished.Add(go, "EndMedicineAnime");
  auto* medicineButton = go->AddComponent<BuyDiamondButton>();
  medicineButton->itemType = BuyDiamondButton::ItemType::DiseaseMedicine;
  medicineButton->buySccessMethodList.emplace_back(go, "UseMedicine", "");
  cat->medicineButton = medicineButton;
  GameObject* hurdle = GameObject::Create("HurdleAnimator", go);
  auto* animator = hurdle->AddComponent<engine::Animator>();
  animator->SetEnabled(false);
  cat->hurdleAnimator = animator;
  return cat;
}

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
  bowl->foodSprite = Sprite(bowl->itemSprite->gameObject(), "Food", 80, 40);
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
  swing->roof = Sprite(swing->gameObject(), "Roof", 140, 40);
  swing->roof->transform().SetLocalPosition({0, 80, 0});
  swing->useHideSprite = Sprite(swing->gameObject(), "Seat", 60, 20);
  Movable(swing, c, camera);
  c->swing = swing;

  auto* decorationTemplate =
      Furniture<FurnitureManager>(cage, "DecorationBase", Category::Decoration, {100, 40, 0}, 90, 90, true);
  Movable(decorationTemplate, c, camera);
  decorationTemplate->gameObject()->SetActive(false);
  auto* decorations = GameObject::Create("DecorationManager", cage)->AddComponent<DecorationManager>();
  decorations->decorationBase = decorationTemplate;
  c->decorationManager = decorations;
}

void BuildDroppings(GameObject* cage, CageManager* c, TrainingLevelManager* level) {
  GameObject* go = GameObject::Create("DustBase", cage);
  go->transform().SetLocalPosition({0, 0, kDroppingZ});
  auto* dust = go->AddComponent<DustManager>();
  dust->boxCollider = Box(go, 40, 40);
  dust->trainingLevelManager = level;
  dust->cageManager = c;
  Sprite(go, "Sprite", 40, 40, "ham_dust");
  c->dustManagerBase = dust;
}

void BuildRain(GameObject* cage) {
  GameObject* go = GameObject::Create("Rain", cage);
  go->SetActive(false);  // shown by the weather of an event cage
  auto* rain = go->AddComponent<Rain>();
  GameObject* drop = GameObject::Create("Drop", go);
  drop->transform().SetLocalPosition({0, 400, -20});
  auto* base = drop->AddComponent<RainDrop>();
  base->sprite = Sprite(drop, "Sprite", 4, 20, "rain_drop");
  rain->dropBase = base;
}

TrainingLevelManager* BuildCageLevel(GameObject* ui, CageManager* c) {
  GameObject* go = GameObject::Create("TrainingLevelManager", ui);
  auto* level = go->AddComponent<TrainingLevelManager>();
  level->cageManager = c;
  GameObject* meterObject = GameObject::Create("LevelMeter", go);
  meterObject->transform().SetLocalPosition({-150, 330, 0});
  auto* meter = meterObject->AddComponent<TrainingLevelMeter>();
  meter->trainingLevelManager = level;
  meter->nowLevel = Label(meterObject, "Level");
  meter->empirical = Label(meterObject, "Exp", {0, -30, 0});
  meter->meterSprite = Sprite(meterObject, "Bar", 120, 16, "ham_level_bar");
  level->trainingLevelMeter = meter;
  GameObject* stamina = GameObject::Create("Stamina", go);
  stamina->transform().SetLocalPosition({100, 330, 0});
  level->staminaMeterParent = stamina;
  level->trainingLife = Sprite(stamina, "Bar", 120, 16, "ham_stamina_bar");
  level->staminaNumLabel = Label(stamina, "Num", {-80, 0, 0});
  level->staminaTimeLabel = Label(stamina, "Time", {0, -24, 0});
  level->particlePos = GameObject::Create("ParticlePos", stamina);
  level->particlePos->SetActive(false);
  level->staminaParticle = level->particlePos->AddComponent<engine::ParticleSystem>();
  level->strokeFreeSprite = Sprite(stamina, "StrokeFree", 40, 40, "ham_stroke_free")->gameObject();
  // A tap on the stamina bar tells how stamina comes back (and, out of lives, offers lives); the
  // plus button beside it is drawn, and so tapped, over the bar's end.
  Box(level->trainingLife->gameObject(), 120, 40);
  level->trainingLife->gameObject()->AddComponent<ui::Button>()->onClick.Add(c->gameObject(), "OpenUserTiredWindow");
  level->staminaPlusButton = Button(stamina, "StaminaPlus", {80, 0, 0}, go, "OpenRecoveryWindow");
  level->staminaPlusButton->FindChild("Background")->GetComponent<ui::Sprite>()->SetDepth(1);
  level->staminaPlusButton->SetActive(false);
  auto* recovery = go->AddComponent<BuyDiamondButton>();
  recovery->itemType = BuyDiamondButton::ItemType::TrainingStamina;
  recovery->buySccessMethodList.emplace_back(go, "OpenSuccessWindow", "");
  level->recoveryButton = recovery;
  ui::Label* successLabel = nullptr;
  level->recoverySuccessWindow = Window(ui, "RecoverySuccessWindow", &successLabel);
  level->recoverySuccessLabel = successLabel;
  MessageWindow* levelUp = Window(ui, "TrainingLevelUpWindow");
  level->levelUpWindow = levelUp;
  level->levelLabel = levelUp->textMesh;
  level->getLabel = Label(levelUp->gameObject(), "Get", {0, -40, 0});
  level->rewardItemSprite = Sprite(levelUp->gameObject(), "Reward", 60, 60, "coin");
  levelUp->closeFinishMethodList.emplace_back(go, "OpenUnlockWindow", "");
  MessageWindow* unlock = Window(ui, "UnlockWindow");
  level->unlockWindow = unlock;
  level->unlockSprite = Sprite(unlock->gameObject(), "Picture", 100, 90);
  GameObject* effect = GameObject::Create("TrainingEffect", go);
  effect->SetActive(false);
  auto* effectBase = effect->AddComponent<TrainingEffect>();
  effectBase->sprite = Sprite(effect, "Sprite", 30, 30, "ham_level_star");
  effectBase->addNumLabel = Label(effect, "Num", {20, 0, 0});
  effectBase->tweenPos = effect->AddComponent<ui::PositionTween>();
  effectBase->tweenPos->from = {0, 0, 0};
  effectBase->tweenPos->to = {0, 40, 0};
  effectBase->tweenPos->duration = 0.8f;
  level->effectBase = effectBase;
  GameObject* coins = GameObject::Create("CoinNum", go);
  coins->transform().SetLocalPosition({150, 280, 0});
  level->coinNumSprite = Sprite(coins, "Sprite", 100, 40, "ham_coin_frame");
  level->coinNumSprite->SetAlpha(0);
  level->coinNumLabel = Label(coins, "Label");
  return level;
}

void BuildHamsterList(GameObject* ui, CageManager* c, engine::Camera* camera) {
  GameObject* go = GameObject::Create("CatSelectWindow", ui);
  auto* list = go->AddComponent<CatSelectWindow>();
  list->cageManager = c;
  ui::Label* text = nullptr;
  MessageWindow* window = Window(ui, "CatSelectWindowPopup", &text);
  list->catSelectWindow = window;
  // The list's window is taller than the others: its title and note above the icons, the sort and
  // breeding buttons under them.
  window->gameObject()->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(440, 440);
  window->gameObject()->FindChild("CloseButton")->transform().SetLocalPosition({165, 190, 0});
  list->titleLabel = Label(window->gameObject(), "Title", {0, 196, 0});
  text->transform().SetLocalPosition({0, 158, 0});
  text->SetFontSize(18);
  list->desLabel = text;
  // The icons scroll up and down inside the window, clipped to it; a finger that starts on an
  // icon or between them drags the list.
  GameObject* panelObject = GameObject::Create("CatDraggablePanel", window->gameObject());
  list->catDraggablePanel = panelObject->AddComponent<ui::Panel>();
  list->catDraggablePanel->clipping = ui::Clipping::SoftClip;
  // Between the title with the close button and the sort and breeding buttons.
  list->catDraggablePanel->baseClipRegion = {{0, -15}, {400, 290}};
  panelObject->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  // The drag area's size is its scale: breeding mode stretches it by the height it takes.
  GameObject* dragArea = GameObject::Create("DragFillter", window->gameObject());
  dragArea->transform().SetLocalPosition({0, -15, 0});
  dragArea->transform().SetLocalScale({400, 290, 1});
  Box(dragArea, 1, 1);
  auto* areaWidget = dragArea->AddComponent<ui::Sprite>();
  areaWidget->SetDimensions(1, 1);
  areaWidget->SetAlpha(0);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = panelObject->GetComponent<ui::ScrollView>();
  list->dragFillter = dragArea;
  list->sortButton = Button(window->gameObject(), "SortButton", {-150, -192, 0}, go, "TouchSortButton");
  list->babyButton = Button(window->gameObject(), "BabyButton", {150, -192, 0}, go, "CloseNormalAndOpenCoupling");
  list->diamondButton = go->AddComponent<BuyDiamondButton>();

  GameObject* iconObject = GameObject::Create("CatIconBase", panelObject);
  iconObject->transform().SetLocalPosition({0, 80, 0});
  iconObject->SetActive(false);
  auto* icon = iconObject->AddComponent<CatIcon>();
  Box(iconObject, 110, 110);
  iconObject->AddComponent<ui::Button>()->onClick.Add(iconObject, "SelectCat");
  iconObject->AddComponent<ui::DragScrollView>();
  GameObject* catObject = GameObject::Create("Cat", iconObject);
  auto* cat = catObject->AddComponent<CatManager>();
  cat->iconFlag = true;
  cat->cageManager = c;
  cat->camera = camera;
  cat->catSprite = Sprite(catObject, "Sprite", 100, 100);
  icon->catManager = cat;
  icon->iconSprite = cat->catSprite;
  icon->checkSprite = Sprite(iconObject, "Check", 30, 30, "ham_check");
  icon->heartSprite = Sprite(iconObject, "Heart", 30, 30, "ham_heart");
  icon->lockSprite = Sprite(iconObject, "Lock", 30, 30, "ham_lock");
  icon->babySprite = Sprite(iconObject, "Baby", 30, 30, "ham_baby");
  icon->loveSprite = Sprite(iconObject, "Love", 30, 30, "ham_love");
  icon->newSprite = Sprite(iconObject, "New", 40, 20, "ham_new");
  for (auto* mark : {icon->checkSprite.get(), icon->heartSprite.get(), icon->lockSprite.get(), icon->babySprite.get(),
                     icon->loveSprite.get(), icon->newSprite.get()}) {
    mark->gameObject()->SetActive(false);
  }
  icon->nameLabel = Label(iconObject, "Name", {0, -60, 0});
  list->catIconBase = icon;
  c->catSelectWindow = list;
}

void BuildAchievements(GameObject* ui) {
  GameObject* go = GameObject::Create("AchieveManager", ui);
  auto* achievements = go->AddComponent<AchieveManager>();
  MessageWindow* window = Window(ui, "AchieveWindow");
  achievements->achieveWindow = window;
  achievements->getItemWindow = Window(ui, "AchieveGetItemWindow");
  achievements->getItemSprite = Sprite(achievements->getItemWindow->gameObject(), "Item", 60, 60);
  // Eleven ladders and more do not fit in one screen: the rows lie in a clipped list that a drag
  // on a row, its get button or between rows scrolls, between the title and the window's foot.
  window->gameObject()->FindChild("Frame")->GetComponent<ui::Sprite>()->SetDimensions(460, 640);
  window->gameObject()->FindChild("CloseButton")->transform().SetLocalPosition({190, 290, 0});
  GameObject* panelObject = GameObject::Create("AchievePanel", window->gameObject());
  achievements->panel = panelObject->AddComponent<ui::Panel>();
  achievements->panel->clipping = ui::Clipping::SoftClip;
  achievements->panel->baseClipRegion = {{0, -5}, {440, 530}};
  auto* scroll = panelObject->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  GameObject* dragArea = GameObject::Create("AchieveDragArea", window->gameObject());
  dragArea->transform().SetLocalPosition({0, -5, 0.5f});
  Box(dragArea, 440, 530);
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;
  achievements->limitTop = GameObject::Create("LimitTop", window->gameObject());
  achievements->limitTop->transform().SetLocalPosition({0, 260, 0});
  achievements->limitBottom = GameObject::Create("LimitBottom", window->gameObject());
  achievements->limitBottom->transform().SetLocalPosition({0, -260, 0});
  GameObject* rowObject = GameObject::Create("AchieveBase", panelObject);
  rowObject->transform().SetLocalPosition({0, 200, 0});
  auto* row = rowObject->AddComponent<AchieveBase>();
  row->frameSprite = Sprite(rowObject, "Frame", 420, 90, "achieve_frame");
  row->itemSprite = Sprite(rowObject, "Item", 60, 60);
  row->itemLabel = Label(rowObject, "ItemNum", {-150, -30, 0});
  row->clearLabel = Label(rowObject, "Clear", {150, 0, 0});
  row->conditionLabel = Label(rowObject, "Condition", {0, 20, 0});
  row->conditionNumLabel = Label(rowObject, "ConditionNum", {0, -20, 0});
  row->getButton = Button(rowObject, "GetButton", {150, 0, -1}, rowObject, "GetItem");
  row->getButton->AddComponent<ui::DragScrollView>();
  row->getButtonLabel = Label(row->getButton.get(), "Label");
  row->achieveManager = achievements;
  achievements->achieveBase = row;
  GameObject* badge = GameObject::Create("AchieveNum", ui);
  badge->transform().SetLocalPosition({-190, -330, 0});
  achievements->achieveNumObjectList.push_back(badge);
  achievements->achieveNumLabelList.push_back(Label(badge, "Label"));
}

void BuildWindows(GameObject* ui, CageManager* c) {
  GameObject* controller = c->gameObject();
  ui::Label* text = nullptr;
  MessageWindow* over = Window(ui, "CatOverWindow", &text);
  c->catOverWindow = over;
  c->catOverText = text->gameObject();
  c->stageSelectButton = Button(over->gameObject(), "StageSelectButton", {0, -100, 0}, controller, "TapStageSelect");
  c->catBuyButtonObject = Button(over->gameObject(), "CatBuyButton", {-90, -100, 0}, controller, "OpenCatMaxUp");
  c->catSelectButtonObject =
      Button(over->gameObject(), "CatSelectButton", {90, -100, 0}, controller, "OpenCatSelectWindow");
  c->catSelectButtonLabel = Label(c->catSelectButtonObject.get(), "Label");
  MessageWindow* menu = Window(ui, "MenuWindow");
  c->menuWindow = menu;
  // Eight entries: the frame reaches down to the last row of three.
  if (GameObject* frame = menu->gameObject()->FindChild("Frame")) {
    frame->transform().SetLocalPosition({0, -60, 0});
    frame->GetComponent<ui::Sprite>()->SetDimensions(440, 480);
  }
  Button(menu->gameObject(), "CatSelect", {0, 100, 0}, controller, "OpenCatSelectWindow");
  Button(menu->gameObject(), "CatMaxUp", {0, 20, 0}, controller, "OpenCatMaxUp");
  if (GameObject* achievements = GameObject::Find("AchieveManager")) {
    Button(menu->gameObject(), "Achieve", {0, -60, 0}, achievements, "Open");
  }
  CatSelectWindow* list = c->catSelectWindow.get();
  list->menuCatSelectTitle = Label(menu->gameObject(), "CatSelectTitle", {0, 120, 0});
  list->menuCatSelectDes = Label(menu->gameObject(), "CatSelectDes", {0, 100, 0});
  list->menuCatMaxUpTitle = Label(menu->gameObject(), "CatMaxUpTitle", {0, 40, 0});
  list->menuCatMaxUpDes = Label(menu->gameObject(), "CatMaxUpDes", {0, 20, 0});
  list->menuAchieveTitle = Label(menu->gameObject(), "AchieveTitle", {0, -40, 0});
  list->menuAchieveDes = Label(menu->gameObject(), "AchieveDes", {0, -60, 0});
  list->menuCouplingTitle = Label(menu->gameObject(), "CouplingTitle", {0, -120, 0});
  list->menuCouplingDes = Label(menu->gameObject(), "CouplingDes", {0, -140, 0});
  list->menuCouplingUpperLimit = Label(menu->gameObject(), "CouplingUpperLimit", {120, -140, 0});
  list->menuHelpTitle = Label(menu->gameObject(), "HelpTitle", {0, -180, 0});
  list->menuHelpDes = Label(menu->gameObject(), "HelpDes", {0, -200, 0});
  c->userTiredWindow = Window(ui, "UserTiredWindow");
  MessageWindow* tiredMax = Window(ui, "UserTiredMaxWindow");
  c->userTiredMaxWindow = tiredMax;
  // Out of lives: the window's button opens the life purchase.
  GameObject* buyLife = Button(tiredMax->gameObject(), "BuyLifeButton", {0, -100, 0}, tiredMax->gameObject(), "Close");
  buyLife->AddComponent<BuyDiamondButton>()->itemType = BuyDiamondButton::ItemType::LifeUp;
  c->buyLifeLabel = Label(buyLife, "BuyLife");
  ui::Label* dressText = nullptr;
  c->dressUpWindow = Window(ui, "DressUpWindow", &dressText);
  c->dressUpLabel = dressText;

  // Above the header's bottom row of shop and scene buttons, so that neither covers the other.
  GameObject* bar = GameObject::Create("CageButtons", ui);
  bar->transform().SetLocalPosition({0, -262, 0});
  Button(bar, "MenuButton", {-180, 0, 0}, controller, "OpenMenuWindow");
  Button(bar, "CatSelectButton", {-60, 0, 0}, controller, "OpenCatSelectWindow");
  GameObject* dressUp = Button(bar, "DressUpButton", {60, 0, 0}, controller, "SetDressUpScene");
  // While dress-up is locked, its lock covers the button and tells when it opens.
  GameObject* lock = Sprite(dressUp, "Lock", 120, 60, "ham_lock")->gameObject();
  lock->transform().SetLocalPosition({0, 0, -1});
  Box(lock, 120, 60);
  lock->AddComponent<ui::Button>()->onClick.Add(controller, "CheckTrainingLevel");
  c->dressUpLock = lock;
  c->nomalCageObjectList.push_back(bar);
  c->strokeNumSprite = Sprite(ui, "StrokeNum", 120, 50, "ham_stroke_num");
  c->strokeNumSprite->transform().SetLocalPosition({-150, 250, 0});
  c->strokeNumSprite->SetAlpha(0);
  c->strokeNumLabel = Label(c->strokeNumSprite->gameObject(), "Label");
  c->unlockManager = GameObject::Create("UnlockManager", ui)->AddComponent<UnlockManager>();
}

// The shared purchase window of the scene with its not-enough dialog.
// One naming dialog: its field cleans out the server's separators as the player types; the
// confirm button saves, the random button (shown only at the player's first naming) fills in a name.
// The header's screen buttons the cage holds screens for: the help book of a new player (shown
// until it has been read) and the same book once read, the playground's help book, the
// achievements, and the way into the dress-up view and back.
void BindHeaderScreens(Header& header, CageManager* c) {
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
  bind(header.achieveButton.get(), GameObject::Find("UI Root/AchieveManager"), "Open");
  bind(header.dressUpSceneButton.get(), c->gameObject(), "SetDressUpScene");
  bind(header.cageSceneButton.get(), c->gameObject(), "SetDressUpScene");
}

NameInputWindow* BuildNameInput(GameObject* ui, const std::string& name, bool catName, bool babyCatName) {
  GameObject* go = GameObject::Create(name, ui);
  auto* dialog = go->AddComponent<NameInputWindow>();
  dialog->catNameFlag = catName;
  dialog->babyCatNameFlag = babyCatName;
  MessageWindow* popup = Window(ui, name + "Popup");
  dialog->window = popup;
  dialog->titleText = Label(popup->gameObject(), "Title", {0, 130, 0});
  GameObject* field = GameObject::Create("InputName", popup->gameObject());
  Box(field, 320, 60);
  auto* input = field->AddComponent<ui::Input>();
  input->label = Label(field, "Label");
  input->characterLimit = kNameCharacterLimit;
  // The field's own label stays hidden; the dialog's label shows its text.
  auto* shown = field->AddComponent<InputName>();
  shown->uiLabel = input->label;
  shown->textMesh = Label(field, "TextMesh");
  input->label->gameObject()->SetActive(false);
  field->AddComponent<UIInputCheckIllegal>();
  input->onChange.Add(field, "CheckIllegal");
  dialog->inputName = input;
  Button(popup->gameObject(), "OkButton", {90, -120, 0}, go, "SaveUserName");
  GameObject* random = Button(popup->gameObject(), "RandomButton", {-90, -120, 0}, go, "ClickRandom");
  random->SetActive(false);
  dialog->randomObject = random;
  dialog->randomText = Label(random, "Caption");
  return dialog;
}

// The player's naming (first naming at the cage's start, renaming from the settings) and the
// hamster and newborn namings opened by the status window and the breeding result.
void BuildNameInputs(GameObject* ui, CageManager* c) {
  NameInputWindow* player = BuildNameInput(ui, "NameInputWindow", false, false);
  player->catHelpManager = c->catHelpManager;
  c->nameInputWindow = player;
  for (Setting* setting : engine::FindObjectsOfType<Setting>(true)) setting->nameInputWindow = player;
  BuildNameInput(ui, "CatNameInputWindow", true, false);
  BuildNameInput(ui, "BabyCatNameInputWindow", true, true);
  BuildNameInput(ui, "GuildNameInputWindow", false, false)->guildNameFlag = true;
}

BuyDiamondWindow* BuildPurchaseWindow(GameObject* ui) {
  MessageWindow* popup = Window(ui, "BuyDiamondWindow");
  GameObject* go = popup->gameObject();
  auto* window = go->AddComponent<BuyDiamondWindow>();
  window->window = popup;
  window->title = Label(go, "Title", {0, 150, 0});
  window->text = popup->textMesh;
  window->itemSprite = Sprite(go, "Item", 80, 80);
  window->diamondText = Label(go, "Price", {0, -60, 0});
  window->yesButton = Button(go, "YesButton", {0, -130, 0}, go, "OnClick");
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
  camObject->transform().SetLocalPosition({0, 0, kCageCameraZ});
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->orthographicSize = shell::kHubCameraSize;
  camObject->AddComponent<Quillmarsh::Touch::TouchEventCamera>()->targetCamera = camera;

  GameObject* uiRoot = GameObject::Create("UI Root");
  uiRoot->AddComponent<ui::Root>();
  auto* uiCamera = uiRoot->AddComponent<engine::Camera>();
  uiCamera->orthographicSize = shell::kHubCameraSize;
  uiCamera->nearClipPlane = -10;
  uiCamera->farClipPlane = 10;
  uiCamera->depth = 1;
  uiRoot->AddComponent<ui::UICamera>();

  Header* header = BuildHeader(uiRoot);
  BuildScreenShot(uiRoot, header->screenShotButton.get(), header->gameObject());
  const std::vector<GameObject*> bottomRow = PlaceCagePromotions(uiRoot, *header);

  GameObject* cage = GameObject::Create("Cage");
  cage->transform().SetLocalPosition({0, 0, kCageLayerZ});
  auto* controller = GameObject::Create("CageManager")->AddComponent<CageManager>();
  controller->catCamera = camera;
  controller->hurdleAnimator = HurdleJumpAnimation();

  BuyDiamondWindow* purchase = BuildPurchaseWindow(uiRoot);
  TrainingLevelManager* level = BuildCageLevel(uiRoot, controller);
  controller->trainingLevelManager = level;
  // Without banners the bottom row moves down into the banner's place.
  controller->bannerAdBalance = PlaceBannerAdBalance(uiRoot, {0, -40, 0}, bottomRow)->gameObject();
  level->bannerAdBalance = controller->bannerAdBalance;
  controller->catBase = TemplateHamster(cage, controller, camera, level);
  BuildFurniture(cage, controller, camera);
  BuildDroppings(cage, controller, level);
  BuildRain(cage);
  GameObject* empty = GameObject::Create("EmptyCollision", cage);
  empty->transform().SetLocalPosition({0, 0, kEmptySpaceZ});
  Box(empty, 480, 800);
  auto* emptySpace = empty->AddComponent<EmptyCollision>();
  emptySpace->cageManager = controller;
  emptySpace->camera = camera;
  controller->emptyCollision = emptySpace;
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
  purchase->checkWindow->coinShopWindow = header->coinShopWindow;
  purchase->coinButton = header->coinButton;  // short of coins, a direct purchase opens the coin shop
  for (CatSkillUnlockWindow* unlock : engine::FindObjectsOfType<CatSkillUnlockWindow>(true))
    unlock->coinShopWindow = header->coinShopWindow;
  shops::BuildPresentBox(uiRoot);
  shops::BuildSale(uiRoot, *purchase, *store);
  shops::BuildLoginBonus(uiRoot, false);
  shops::BuildLoginBonus(uiRoot, true);
  for (BuyDiamondButton* button : engine::FindObjectsOfType<BuyDiamondButton>(true))
    button->buyDiamondWindow = purchase;
  controller->catBase->medicineButton->buyDiamondWindow = purchase;
  online::PlaceCageRankingWindow(*header, uiRoot);
  online::PlaceCageEventWindows(*header, uiRoot);
  BuildVisitWindows(uiRoot, *header, controller, camera);
  online::PlaceCageGuildWindows(uiRoot, *controller);
  // The first naming of a new player stays above the day's login bonus board that opens beside it.
  std::vector<GameObject*> foremost;
  if (controller->nameInputWindow && controller->nameInputWindow->window)
    foremost.push_back(controller->nameInputWindow->window->gameObject());
  PopupLayers::Install(*uiRoot, foremost);
}

}  // namespace

}  // namespace cagescene

void RegisterCageScene() { engine::SceneManager::Register(cagescene::kSceneName, cagescene::Build); }
