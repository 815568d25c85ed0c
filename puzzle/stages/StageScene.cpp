// The scene "Stage". Values the stage's rules leave to the scene are set here: the layout of the
// goal icons, the combo levels, the windows and the bindings of the board's hook lists, the
// windows' close lists and the buttons to the controller's methods.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// StageModeManager: continueWindow, buyContinuButton, lifeBuyButton, levelUpManager, levelMeter,
// starManager, newRecordWindow, lastStageClearWindow, buyCheckWindow, stageShareButton,
// menuWindow, resultWindow, blockManager. LevelMeter: levelNumLabel, levelMaxLabel, levelMeter,
// heartParticle. LevelUpManager: levelUpWindow, levelText, itemNumText, itemSprite.

#include "puzzle/stages/StageScene.h"

#include <string>
#include <vector>

#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "map/LevelMeter.h"
#include "map/LevelUpManager.h"
#include "map/TalkEventPrefab.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/Effect.h"
#include "puzzle/stages/MissionWindow.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageSceneParts.h"
#include "puzzle/stages/StarBase.h"
#include "puzzle/stages/StarManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "puzzle/stages/Tutorial.h"
#include "services/share/ShareButtonPrefab.h"
#include "shell/LabelEraseNewLine.h"
#include "shell/MessageWindow.h"
#include "shell/PopupLayers.h"
#include "shell/SpriteCollorChangeFill.h"
#include "shell/TouchMessage.h"
#include "shell/Window.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Label.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace stages {

namespace {

// A goal's picture with its count to the right, within the goal row's pitch.
ui::Label* AddGoalFace(engine::GameObject* icon, const char* sprite) {
  shell::MakeSprite("Sprite", icon, {-14, 0, 0}, sprite, 40, 40);
  ui::Label* count = shell::MakeLabel("Label", icon, {24, -8, 0}, 18);
  count->SetDimensions(44, 18);
  return count;
}

// A goal icon with its count label; hidden until its goal is open.
engine::GameObject* AddGoal(const char* name, engine::GameObject* row, const char* sprite,
                            engine::Ref<ui::Label>& label) {
  engine::GameObject* icon = shell::Place(name, row, {});
  label = AddGoalFace(icon, sprite);
  icon->SetActive(false);
  return icon;
}

// The HUD is laid out on the UI camera's 450 × 800 view (the hub scenes' screen): the header
// strip along the top with the stage's title and the score over its star gauge on the left, the
// moves left at the top in the middle (where the first lesson's pointer shows them), the lives and
// the time on the right, and the goal row below them; the board lies between the header and the
// item footer.
void BuildHud(StageModeManager& c, engine::GameObject* root) {
  engine::GameObject* header = shell::Place("Header", root, {0, 345, 0});
  c.stageNoLabel = shell::MakeLabel("StageNoLabel", header, {-165, 33, 0}, shell::kLabelFontSize);
  c.stageNoLabel->SetDimensions(120, 24);
  c.restTouchLabel = shell::MakeLabel("RestTouchLabel", header, {0, 36, 0}, 34);
  c.restTouchLabel->SetText("0");
  c.restLifeLabel = shell::MakeLabel("RestLifeLabel", header, {110, 33, 0}, 18);
  // A user stage's title is its author's name from the server: kept on one line.
  c.stageNoLabel->gameObject()->AddComponent<LabelEraseNewLine>();

  engine::GameObject* scoreObject = shell::Place("Score", header, {-150, -6, 0});
  Score* score = scoreObject->AddComponent<Score>();
  score->numberLabel = shell::MakeLabel("Number", scoreObject, {}, 24);
  score->numberLabel->SetText("0");
  score->numberLabel->SetDimensions(160, 24);
  c.score = score;

  // Goals: the row of goal icons, the colour goal row below it and the score goal at its end.
  engine::GameObject* goals = shell::Place("Mission", header, {0, -62, 0});
  c.layoutWidth = 76;
  c.layoutLeftPos = -180;
  c.layoutTopPosY = 0;
  c.layoutDownPosY = -44;
  c.clearBlockA = AddGoal("ClearBlockA", goals, "block_8_1", c.clearBlockARestLabel);
  c.clearBlockB = AddGoal("ClearBlockB", goals, "block_9_1", c.clearBlockBRestLabel);
  c.clearBlockC = AddGoal("ClearBlockC", goals, "block_10_1", c.clearBlockCRestLabel);
  c.plateIcon = AddGoal("Plate", goals, "block_6_1", c.plateRestLabel);
  c.enemyIcon = AddGoal("Enemy", goals, "chara_normal_1", c.enemyRestLabel);
  c.flowerIcon = AddGoal("Flower", goals, "flower_box_2", c.flowerRestLabel);
  if (engine::GameObject* picture = c.flowerIcon->FindChild("Sprite"))
    c.flowerSprite = picture->GetComponent<ui::Sprite>();
  c.ribbonIcon = AddGoal("Ribbon", goals, "block_36_1", c.ribbonRestLabel);
  c.loopPlateIcon = AddGoal("LoopPlate", goals, "block_37_1", c.loopPlateRestLabel);
  c.cloverIcon = AddGoal("Clover", goals, "block_52_1", c.cloverRestLabel);
  engine::GameObject* colors = shell::Place("ColorMission", goals, {0, c.layoutTopPosY, 0});
  c.colorMission = colors;
  engine::GameObject* colorTemplate = shell::Place("ColorIcon", colors, {});
  AddGoalFace(colorTemplate, "");
  colorTemplate->SetActive(false);
  c.colorIconOriginal = colorTemplate;
  engine::GameObject* scoreGoal = shell::Place("RestScore", goals, {185, 0, 0});
  c.restScoreRoot = scoreGoal;
  c.restScoreLabel = shell::MakeLabel("RestScoreLabel", scoreGoal, {}, 18);
  c.restScoreLabelMax = shell::Place("RestScoreLabelMax", scoreGoal, {});
  // Once the score goal is met (or on a stage without one) the score stands in its place.
  c.restScoreLabelBig = shell::MakeLabel("RestScoreLabelBig", goals, {185, 0, 0}, 18);

  // The time gauge, or the infinity mark of a stage without a time limit.
  engine::GameObject* gaugeObject = shell::Place("TimeGauge", header, {110, -8, 0});
  TimeGauge* gauge = gaugeObject->AddComponent<TimeGauge>();
  gauge->timeGaugeSprite = shell::MakeSprite("Bar", gaugeObject, {}, "gauge_time", 90, 16);
  gauge->restTimeLabel = shell::MakeLabel("RestTime", gaugeObject, {0, 0, 0}, shell::kLabelFontSize);
  gauge->restTimeLabel->SetDepth(1);
  gauge->addTimeLabel = shell::MakeLabel("AddTime", gaugeObject, {0, 22, 0}, 16);
  gauge->addTimeFlag = true;  // the board's add-time blocks count
  // The bar runs from green through yellow to red as the time runs out.
  auto* barColours = gaugeObject->AddComponent<SpriteCollorChangeFill>();
  barColours->changeSprite = gauge->timeGaugeSprite;
  barColours->changeColorList = {{{0.9f, 0.2f, 0.2f, 1}, 0.2f},
                                 {{1, 0.85f, 0.2f, 1}, 0.5f},
                                 {{0.3f, 0.85f, 0.3f, 1}, 0.8f}};
  c.timeGauge = gauge;
  ui::Label* infinity = shell::MakeLabel("TimeInf", header, {110, -8, 0}, 30);
  infinity->SetText("∞");
  c.timeInfLabel = infinity->gameObject();

  // The star gauge: a bar under the score filled from its left end, its three markers standing on
  // it where the fill reaches their thresholds.
  engine::GameObject* starGauge = shell::Place("StarGauge", header, {-150, -6, 0});
  c.starGauge = starGauge;
  c.starGaugeSprite = shell::MakeSprite("Fill", starGauge, {0, -24, 0}, "gauge_star", 110, 8);
  c.starGaugeSprite->type = ui::SpriteType::Filled;
  c.starGaugeSprite->fillDirection = ui::FillDirection::Horizontal;
  engine::Ref<engine::GameObject>* markers[] = {&c.star1, &c.star2, &c.star3};
  engine::Ref<engine::GameObject>* particles[] = {&c.starParticle1, &c.starParticle2, &c.starParticle3};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* marker = shell::Place("Star" + std::to_string(i + 1), starGauge, {});
    shell::MakeSprite("Sprite", marker, {}, "star_gauge_mark", 24, 24);
    engine::GameObject* particle = shell::Place("Particle", marker, {});
    particle->SetActive(false);
    *markers[i] = marker;
    *particles[i] = particle;
  }

  // The combo text: a picture per chain length level, faded out by its colour tweener. It pops up
  // on the board's upper rows, under the header's goal row.
  engine::GameObject* comboObject = shell::Place("Effect", root, {0, 130, 0});
  Effect* combo = comboObject->AddComponent<Effect>();
  combo->sprite = comboObject->AddComponent<ui::Sprite>();
  combo->sprite->SetDimensions(300, 80);
  auto* fade = comboObject->AddComponent<ui::ColorTween>();
  fade->from = engine::Color{1, 1, 1, 1};
  fade->to = engine::Color{1, 1, 1, 0};
  fade->delay = Effect::DELAY;
  fade->duration = 0.5f;
  fade->SetEnabled(false);
  combo->color = fade;
  combo->effectLevel = {Effect::EffectLevel{2, "tx_combo_good"}, Effect::EffectLevel{4, "tx_combo_great"},
                        Effect::EffectLevel{6, "tx_combo_excellent"}, Effect::EffectLevel{9, "tx_combo_fantastic"},
                        Effect::EffectLevel{99, ""}};
  c.effect = combo;

  c.plusScoreLabel = shell::MakeLabel("PlusScoreLabel", root, {0, 200, 0}, shell::kLabelFontSize);
  c.plusScoreLabel->gameObject()->SetActive(false);
  c.scoreParticle = shell::Place("ScoreParticle", root, {});
  c.scoreParticle->SetActive(false);
  c.bonusScoreLabel = shell::MakeLabel("BonusScoreLabel", root, {0, 160, 0}, shell::kLabelFontSize);
  c.bonusScoreLabel->gameObject()->SetActive(false);
}

void BuildClearPieces(StageModeManager& c, engine::GameObject* root) {
  c.flowerBox = shell::MakeSprite("FlowerBox", root, {-200, 420, 0}, StageModeManager::FlowerBoxNonName, 100, 100);
  c.flowerBox->gameObject()->SetActive(false);
  c.flowerBoxParticle = shell::Place("FlowerBoxParticle", c.flowerBox->gameObject(), {});
  c.catObject = shell::Place("CatObject", root, {0, -200, 0});
  c.catObject->SetActive(false);
  // The hamster that eats the leftover specials of a clear: it walks to the picked cells.
  engine::GameObject* eater = shell::Place("CatIcon", c.catObject.get(), {160, 0, 0});
  auto* cat = eater->AddComponent<CatManager>();
  cat->nonWall = true;
  cat->catSprite = shell::MakeSprite("Sprite", eater, {}, "hamster_1_1", 100, 100);
  c.catIcon = cat;
  c.clearCatObject = shell::Place("ClearCatObject", root, {});
  c.clearCatObject->SetActive(false);
  // Five cheering hamsters in an arc above the clear logo; the clear fills them from the cage.
  constexpr float kArc[5][2] = {{-180, 180}, {-90, 240}, {0, 260}, {90, 240}, {180, 180}};
  for (const auto& [x, y] : kArc) {
    engine::GameObject* iconObject = shell::Place("ClearCat", c.clearCatObject.get(), {x, y, 0});
    auto* icon = iconObject->AddComponent<CatManager>();
    icon->iconFlag = true;
    icon->catSprite = shell::MakeSprite("Sprite", iconObject, {}, "hamster_1_1", 100, 100);
    c.clearCatIconList.emplace_back(icon);
  }
  c.catClearLogo = shell::MakeSprite("CatClearLogo", root, {0, 100, 0}, "efect_6", 100, 100)->gameObject();
  c.catClearLogo->SetActive(false);
  c.turnEndSprite = shell::MakeSprite("TurnEndSprite", root, {}, "", 100, 100);
  c.turnEndSprite->gameObject()->SetActive(false);
  c.gameOverSprite = shell::MakeSprite("GameOverSprite", root, {}, "", 100, 100);
  c.gameOverSprite->gameObject()->SetActive(false);
  c.continueFillter = shell::Place("ContinueFillter", root, {});
  c.continueFillter->SetActive(false);
}

void BuildContinue(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  MessageWindow* offer = shell::MakeMessagePopup("ContinueWindow", root, {}, "window_message", 440, 320);
  engine::GameObject* body = offer->window.get();
  c.continueWindow = offer;
  c.ticketPlusNumSprite = shell::MakeSprite("TicketPlusNum", body, {0, 60, 0}, "tx_plus5", 100, 100);
  c.restContinueLabel = shell::MakeLabel("RestContinue", body, {120, 60, 0}, shell::kLabelFontSize);
  c.onceLabel = shell::MakeLabel("Once", body, {0, 100, 0}, shell::kLabelFontSize);
  c.onceLabel->gameObject()->SetActive(false);
  engine::GameObject* price = shell::Place("DiamondValue", body, {120, 20, 0});
  c.diamondValueObject = price;
  c.continuePriceSprite = shell::MakeSprite("Currency", price, {}, "diamond", 100, 100);
  c.continuePriceLabel = shell::MakeLabel("Price", price, {40, 0, 0}, shell::kLabelFontSize);
  c.continueSaleAnime = shell::Place("Sale", body, {});
  TouchMessage* yes =
      shell::MakeTapButton("YesButton", body, {-100, -100, 0}, "button_base", 160, 60, controller, "Continue");
  c.continueYesLabel = shell::MakeLabel("Label", yes->gameObject(), {}, shell::kLabelFontSize);
  TouchMessage* no =
      shell::MakeTapButton("NoButton", body, {100, -100, 0}, "button_base", 160, 60, controller, "OpenGameOver");
  c.continueNoLabel = shell::MakeLabel("Label", no->gameObject(), {}, shell::kLabelFontSize);
  // Refusing closes the offer; its close then plays the game-over banner.
  offer->closeFinishMethodList.emplace_back(controller, "GameOverAnimation");

  auto* ticket = shell::Place("BuyContinueButton", body, {})->AddComponent<BuyDiamondButton>();
  ticket->itemType = BuyDiamondButton::ItemType::ContinueTicket;
  c.buyContinuButton = ticket;
  auto* lives = shell::Place("LifeBuyButton", root, {})->AddComponent<BuyDiamondButton>();
  lives->itemType = BuyDiamondButton::ItemType::LifeUp;
  lives->buySccessMethodList.emplace_back(controller, "BuySuccessLifePoint", "");
  c.lifeBuyButton = lives;

  engine::GameObject* checkObject = shell::Place("BuyCheckWindow", root, {});
  auto* check = checkObject->AddComponent<BuyCheckWindow>();
  MessageWindow* checkWindow = shell::MakeMessagePopup("Message", checkObject, {}, "window_message", 420, 460);
  check->messageWindow = checkWindow;
  check->sprite = shell::MakeSprite("Currency", checkWindow->window.get(), {}, "diamond", 100, 100);
  check->label = checkWindow->textMesh.get();
  // Its shop button opens the store (bound where the store is built); closing it lets paused play go on.
  check->yesButton = shell::MakeTapButton("Shop", checkWindow->window.get(), {-80, -110, 0}, "button_shop", 150, 60,
                                          checkObject, "ClickCheckWindow")
                         ->gameObject();
  shell::MakeTapButton("Close", checkWindow->window.get(), {0, -190, 0}, "button_close", 150, 50,
                       checkWindow->gameObject(), "Close");
  checkWindow->closeFinishMethodList.emplace_back(controller, "StopFinishCheckWindow");
  c.buyCheckWindow = check;

  MessageWindow* special = shell::MakeMessagePopup("SpecialCatWindow", root, {}, "window_message", 420, 300);
  special->closeFinishMethodList.emplace_back(controller, "StopFinishCheckWindow");
  c.specialCatWindow = special;
}

void BuildResult(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  engine::GameObject* panelObject = shell::Place("ResultWindow", root, {});
  ResultWindow* panel = panelObject->AddComponent<ResultWindow>();
  // Above the stage's own widgets (the pause button among them) and below the popups that open
  // over it; a tap beside its buttons reaches nothing behind it.
  panelObject->AddComponent<ui::Panel>()->SetDepth(PopupLayers::kBaseDepth - 1);
  PopupLayers::AddTouchBlocker(*panelObject);
  panel->score = c.score;
  engine::GameObject* filter = shell::Place("Filter", root, {});
  filter->SetActive(false);
  panel->Filter = filter;
  // The window stands under the header strip, which stays shown: the logo at the top of its frame.
  panel->resultLogo = shell::MakeSprite("ResultLogo", panelObject, {0, 185, 0}, "efect_6", 320, 90);
  c.resultLogo = panel->resultLogo;
  engine::GameObject* windowObject = shell::Place("Window", panelObject, {0, -60, 0});
  auto* window = windowObject->AddComponent<::Window>();
  window->openCloseTime = 0.3f;
  panel->window = window;
  // The result's panel, under the stars, the score and record, the level meter and the buttons.
  ui::Sprite* resultFrame = shell::MakeSprite("Frame", windowObject, {0, 10, 0}, "window_result", 430, 560);
  resultFrame->SetDepth(-1);
  panel->scoreLabel = shell::MakeLabel("ScoreLabel", windowObject, {0, 85, 0}, 30);
  panel->scoreLabel->SetDimensions(300, 30);
  c.recordLabel = shell::MakeLabel("RecordLabel", windowObject, {0, 50, 0}, shell::kLabelFontSize);
  c.recordLabel->SetText("0");
  c.bestRecordLabel = shell::MakeLabel("BestRecordLabel", windowObject, {0, 20, 0}, shell::kLabelFontSize);
  c.bestRecordLabel->gameObject()->SetActive(false);
  engine::GameObject* coins = shell::Place("GetCoin", windowObject, {0, -12, 0});
  c.getCoinObject = coins;
  c.getCoinLabel = shell::MakeLabel("Label", coins, {}, shell::kLabelFontSize);

  // The end buttons: the same stage again (or the next one), and back to the map.
  TouchMessage* retry = shell::MakeTapButton("RetryButton", windowObject, {-100, -200, 0}, "button_base", 160, 60,
                                             controller, "RetrySameStage");
  panel->retryLogo = shell::MakeSprite("RetryLogo", retry->gameObject(), {}, "logo_retry", 130, 44);
  TouchMessage* back =
      shell::MakeTapButton("BackButton", windowObject, {100, -200, 0}, "button_base", 160, 60, controller, "Retry");
  c.createResultWindowBackButton = back;
  c.resultEndButtonList = {retry->gameObject(), back->gameObject()};
  c.appButton = shell::Place("AppButton", windowObject, {});
  c.facebookButton = shell::Place("FacebookButton", windowObject, {});
  c.stageShareButton = shell::Place("StageShareButton", windowObject, {120, -135, 0});
  services::BuildStageShareButton(c.stageShareButton.get());
  c.resultWindow = panel;

  // The star display.
  engine::GameObject* starsObject = shell::Place("StarManager", windowObject, {0, 150, 0});
  StarManager* stars = starsObject->AddComponent<StarManager>();
  engine::GameObject* starTemplate = shell::Place("StarBase", starsObject, {-110, -10, 0});
  starTemplate->transform().SetLocalEulerAngles({0, 0, 15});
  StarBase* resultStar = starTemplate->AddComponent<StarBase>();
  resultStar->star = shell::MakeSprite("Star", starTemplate, {}, "star_big", 100, 100);
  resultStar->star->transform().SetLocalScale({0, 0, 1});
  resultStar->starManager = stars;
  engine::GameObject* newTemplate = shell::Place("NewStarBase", starsObject, {-110, -10, 0});
  StarBase* flying = newTemplate->AddComponent<StarBase>();
  flying->star = shell::MakeSprite("Star", newTemplate, {}, "star_big", 100, 100);
  flying->starManager = stars;
  flying->rotateObject = shell::Place("Rotate", newTemplate, {});
  flying->scaleObject = newTemplate;
  starTemplate->SetActive(false);
  newTemplate->SetActive(false);
  stars->starBase = resultStar;
  stars->newStarBase = flying;
  stars->starFrame = shell::Place("StarFrame", starsObject, {});
  stars->starFrame->transform().SetLocalScale({0.3f, 0.3f, 1});
  stars->starFrameBase = shell::MakeSprite("StarFrameBase", starsObject, {}, "star_frame", 100, 100);
  c.starManager = stars;

  // The player-level meter and the level-up window of the result.
  // The meter: the level reached, "MAX" at the top level, the fill between two levels' thresholds
  // and the hearts of a level passed.
  engine::GameObject* meterObject = shell::Place("LevelMeter", windowObject, {20, -60, 0});
  LevelMeter* meter = meterObject->AddComponent<LevelMeter>();
  shell::MakeSprite("Frame", meterObject, {}, "level_meter_frame", 260, 26);
  meter->levelMeter = shell::MakeSprite("Fill", meterObject, {}, "level_meter", 250, 18);
  meter->levelMeter->type = ui::SpriteType::Filled;
  meter->levelMeter->fillDirection = ui::FillDirection::Horizontal;
  meter->levelMeter->SetDepth(1);
  meter->levelMeter->SetFillAmount(0);
  shell::MakeSprite("LevelIcon", meterObject, {-160, 0, 0}, "level_icon", 44, 44);
  meter->levelNumLabel = shell::MakeLabel("LevelNum", meterObject, {-160, 0, 0}, shell::kLabelFontSize);
  meter->levelNumLabel->SetDepth(1);
  meter->levelMaxLabel = shell::MakeLabel("LevelMax", meterObject, {0, 0, 0}, shell::kLabelFontSize);
  meter->levelMaxLabel->SetDepth(2);
  meter->heartParticle =
      shell::Place("HeartParticle", meterObject, {-130, 0, 0})->AddComponent<engine::ParticleSystem>();
  meter->heartParticle->gameObject()->SetActive(false);
  c.levelMeter = meter;
  meterObject->SetActive(false);
  // The level-up window: the two levels, and the reward's picture and count.
  engine::GameObject* levelUpObject = shell::Place("LevelUpManager", root, {});
  LevelUpManager* levelUp = levelUpObject->AddComponent<LevelUpManager>();
  levelUp->levelUpWindow = shell::MakeMessagePopup("LevelUpWindow", levelUpObject, {}, "window_message", 420, 420);
  engine::GameObject* levelUpBody = levelUp->levelUpWindow->window.get();
  shell::MakeSprite("Logo", levelUpBody, {0, 160, 0}, "logo_levelup", 100, 100);
  levelUp->levelText = shell::MakeLabel("LevelText", levelUpBody, {0, 80, 0}, shell::kLabelFontSize);
  levelUp->itemSprite = shell::MakeSprite("ItemSprite", levelUpBody, {-40, 0, 0}, "diamond", 100, 100);
  levelUp->itemNumText = shell::MakeLabel("ItemNum", levelUpBody, {40, 0, 0}, shell::kLabelFontSize);
  c.levelUpManager = levelUp;

  c.lastStageClearWindow = shell::MakeMessagePopup("LastStageClearWindow", root, {}, "window_message", 420, 300);
  c.newRecordWindow = shell::MakeMessagePopup("NewRecordWindow", root, {}, "window_message", 420, 300);
  c.newRecordSprite = shell::MakeSprite("Sprite", c.newRecordWindow->window.get(), {}, "", 100, 100);
  c.newRecordLabel = shell::MakeLabel("Label", c.newRecordWindow->window.get(), {}, shell::kLabelFontSize);
}

void BuildMenu(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  MessageWindow* menu = shell::MakeMessagePopup("MenuWindow", root, {}, "window_message", 400, 420);
  menu->closeFinishMethodList.emplace_back(controller, "StopFinishWindowClose");
  engine::GameObject* body = menu->window.get();
  // The menu's heading names the stage (a user stage: its author).
  c.stageNumberText = shell::MakeLabel("StageNumberText", body, {0, 160, 0}, 28);
  c.stageNumberText->SetDimensions(300, 28);
  c.stageNumberText->gameObject()->AddComponent<LabelEraseNewLine>();
  TouchMessage* resume =
      shell::MakeTapButton("ResumeButton", body, {0, 80, 0}, "button_base", 220, 64, menu->gameObject(), "Close");
  resume->sendObjectActivate = false;
  AddCaption(resume, "Stage_Resume");
  AddCaption(shell::MakeTapButton("RetryButton", body, {0, 0, 0}, "button_base", 220, 64, controller, "RetrySameStage"),
             "12");
  TouchMessage* back = shell::MakeTapButton("BackButton", body, {0, -80, 0}, "button_base", 220, 64, nullptr, "");
  AddCaption(back, "339");
  c.backButtons.emplace_back(back);
  c.menuWindow = menu;
  shell::MakeTapButton("PauseButton", root, {190, 368, 0}, "button_pause", 56, 56, controller, "OpenMenuWindow");
  c.debug = shell::Place("Debug", root, {});
  shell::MakeTapButton("ClearForcing", c.debug.get(), {-150, 200, 0}, "button_base", 120, 40, controller,
                       "ClearForcing");
  shell::MakeTapButton("GameOverForcing", c.debug.get(), {150, 200, 0}, "button_base", 120, 40, controller,
                       "GameOverForcing");
  c.talkEvent = shell::Place("TalkEvent", root, {});
  map::BuildTalkEvent(c.talkEvent.get(), c);
}

void BuildStageScene() {
  BlockManager* board = BuildBoard();
  // The UI: a camera of its own that turns touches on the buttons into clicks.
  engine::GameObject* root = shell::MakeUiRoot("UI Root", 10);
  // The hammer lesson brings the hammer button 1000 units forward, over the message window's
  // filter; it stays within the camera's reach.
  root->GetComponent<engine::Camera>()->nearClipPlane = -1010;
  engine::GameObject* controllerObject = engine::GameObject::Create("StageModeManager");
  StageModeManager& c = *controllerObject->AddComponent<StageModeManager>();
  c.blockManager = board;
  board->stageModeManager = &c;
  BuildHud(c, root);
  BuildClearPieces(c, root);
  BuildContinue(c, root, controllerObject);
  BuildResult(c, root, controllerObject);
  BuildMenu(c, root, controllerObject);
  BuildItemFooter(c, root, controllerObject);
  BuildSkillFooter(c, root, controllerObject);
  BuildRewards(c, root, controllerObject);
  BuildBattle(c, root);
  BuildLessons(c, root, controllerObject);
  board->timeGauge = c.timeGauge;

  // The board's hooks: each accepted swap is a move; a move taken by an obstacle is a penalty of
  // one; after each judge and at each chain end the stage may have ended.
  board->swapSuccessCallMethodList.emplace_back(controllerObject, "RestTouchDecrement", "");
  board->restTouchTimeBombCallMethodList.emplace_back(controllerObject, "RestTouchDamage", "1");
  board->judgeTimingCallMethodList.emplace_back(controllerObject, "CheckClear", "");
  board->judgeTimingCallMethodList.emplace_back(controllerObject, "CheckGameOver", "");
  board->comboFinishCallMethodList.emplace_back(controllerObject, "CheckClear", "");
  // The stalemate notice closes itself and ends the stage without a continue offer.
  MessageWindow* stalemate = shell::MakeMessagePopup("StalemateWindow", root, {}, "window_message", 420, 300);
  stalemate->autoCloseTime = 2.0f;
  stalemate->closeFinishMethodList.emplace_back(controllerObject, "Stalemate");
  board->stalemateTextWindow = stalemate;
  // Each window above the stage's buttons, the last opened on top, and a tap beside one reaches
  // nothing behind it. Three notices stay with the stage's own widgets: the goal list (it closes
  // by itself), the lessons' window (it points at the buttons and cells under it) and the armed
  // hammer's note (the hammer button under it disarms).
  MessageWindow* goals = c.missionWindow->GetComponent<MissionWindow>()->window.get();
  MessageWindow* lessons = c.tutorial->GetComponent<Tutorial>()->messageWindow.get();
  PopupLayers::Install(*root, {}, {goals->window.get(), lessons->window.get(), c.hammerCheckWindow->window.get()});
}

}  // namespace

}  // namespace stages

void RegisterStageScene() { engine::SceneManager::Register(stages::kStageSceneName, stages::BuildStageScene); }
