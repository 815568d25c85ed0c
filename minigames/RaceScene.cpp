/*
 * Builds the race's objects in code and wires them together; it holds no race logic and keeps no
 * state of its own. The controller comes first, then the tap button, the four runners, the two
 * cameras and last the UI. Objects reach one another through fields filled here and through
 * messages, where a button stores a target object, a method name as text and sometimes an
 * argument. The order counts, since later builders read what earlier ones made: the cameras look
 * up a child of the hurdle figure, the HUD needs the player's mover, and the windows look up the
 * HUD's pause button.
 */
#include "minigames/RaceScene.h"

#include <array>
#include <string>

#include "cage/DressUp.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/media/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "shell/ScenePrefab.h"
#include "minigames/MyHumsterCamera.h"
#include "minigames/RaceModeManager.h"
#include "minigames/RaceTutorial.h"
#include "minigames/RootHumSter.h"
#include "minigames/RunSpeed.h"
#include "minigames/TapPoint.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MessageWindow.h"
#include "shell/ResourcesManager.h"
#include "shell/TouchMessage.h"
#include "shops/ShopPrefabs.h"
#include "ui/Panel.h"

namespace minigames {
namespace {

using engine::GameObject;

// The course layer lies in front of its cameras, which follow the player at z 0.
constexpr float kCourseZ = 100;
// Indexed by lane number. BuildRunner does not check the range, so a lane must stay within 0 to 3,
// and a fifth runner would need a fifth height here.
constexpr std::array<float, 4> kLaneY = {-150, -50, 50, 150};  // player, rival 1, 2, 3
// The page texts are looked up as RaceHelp1 to RaceHelp4, so a higher count calls for another
// numbered text.
constexpr int kHelpPages = 4;
// The help's drawing order: above the race's windows and its store.
constexpr int kHelpDepth = 60;

// Makes one pose at the runner's own origin. The poses lie on top of one another and RootHumSter
// changes pose by showing and hiding them, so the shown flag given here is part of the runner's
// starting state.
GameObject* Figure(GameObject* runner, const std::string& name, const std::string& sprite, bool shown) {
  GameObject* figure = shell::MakeSprite(name, runner, {}, sprite, 90, 70)->gameObject();
  figure->SetActive(shown);
  return figure;
}

// A window whose panel shows without an entry tween: the race's bubbles and place signs.
MessageWindow* Sign(const std::string& name, GameObject* parent, engine::Vector3 at, const std::string& frame) {
  MessageWindow* sign = shell::MakePopup(name, parent, at, frame, 100, 50);
  sign->openTweenType = MessageWindow::TweenType::None;
  sign->closeTweenType = MessageWindow::TweenType::None;
  sign->displayFillterActveFlag = false;
  return sign;
}

// Hangs one part each for head, clothes and face on the figure, just in front of it at z -1.
// RootHumSter::BuildDressLists later finds them by searching the runner's children and sorts them
// by the type set here; ShowDress then gives them their item number.
void DressParts(GameObject* figure) {
  for (DressUp::Type type : {DressUp::Type::head, DressUp::Type::clothes, DressUp::Type::face}) {
    const std::string name = DressUp::GetSpriteName(type, 1, 0);
    auto* part =
        shell::MakeSprite("Dress_" + name, figure, {0, 0, -1}, name, 90, 70)->gameObject()->AddComponent<DressUp>();
    part->type = type;
  }
}

// Builds one lane. The body moves along x inside the lane object, while the hurdle, the food pile
// and the place sign are children of the lane itself and so do not travel with the runner. The
// poses, bubbles and floating label hang from the body and move with it. Rivals get a null tap
// button, which RootHumSter tests before use.
RootHumSter* BuildRunner(GameObject* course, int lane, bool cpu, TapPoint* tap) {
  const std::string laneName = cpu ? "Rival" + std::to_string(lane) : "Player";
  GameObject* laneObject = shell::Place(laneName + "Lane", course, {0, kLaneY[static_cast<size_t>(lane)], 0});
  GameObject* body = shell::Place("Humster", laneObject, {});
  auto* runner = body->AddComponent<RootHumSter>();
  runner->cpuFlag = cpu;
  // The rivals run with the scene's skill; the player's gluttony and guts come from the dress.
  if (cpu) {
    // Lanes 1 to 3 get levels 5, 6 and 7. RootHumSter::Start compares a random draw with ten times
    // the level, which makes the jump thresholds 50, 60 and 70. Gluttony of 50, 100 and 150 gives
    // bites of 1, 2 and 2, because the value is divided by 100 in whole numbers and 1 is added.
    runner->cpuLevel = 4 + lane;
    runner->gluttonous = 50 * lane;
    runner->guts = 20 * lane;
  }
  runner->debug = false;
  GameObject* run = Figure(body, "Run", "race_run", true);
  auto* animator = run->AddComponent<engine::Animator>();
  // The dress parts hang from the run figure alone, so they are hidden with it whenever another
  // pose takes over.
  DressParts(run);
  runner->run = run;
  runner->hurdle = Figure(body, "Hurdle", "race_hurdle", false);
  // BuildCamera looks this child up by name, so the two spellings must match and the player's
  // runner must exist before the cameras are built.
  shell::Place("HurdleBody", runner->hurdle.get(), {0, 40, 0});
  runner->eat = Figure(body, "Eat", "race_eat", false);
  runner->giveUp = Figure(body, "GiveUp", "race_giveup", false);
  runner->sweat = Figure(body, "Sweat", "race_sweat", false);
  runner->playerMark = Figure(body, "PlayerMark", "race_player_mark", !cpu);
  runner->jump = Figure(body, "Jump", "race_goal_jump", false);
  runner->stroke = Figure(body, "Stroke", "race_goal_stroke", false);
  runner->none = Figure(body, "None", "race_goal_none", false);
  runner->hukidashi = Sign("Hukidashi", body, {40, 60, -2}, "race_hukidashi");
  runner->hukidashi->SetText("");
  runner->hukidashi2 = Figure(body, "Hukidashi2", "race_hukidashi_tap", !cpu);
  runner->hukidashi2_2 = Figure(body, "Hukidashi2_2", "race_hukidashi_help", false);
  runner->animationLabel = shell::MakeLabel("AnimationLabel", body, {132, 37, -3}, 20);
  runner->animationLabel->gameObject()->SetActive(false);
  runner->hurdleobj = shell::MakeSprite("HurdleObj", laneObject, {}, "race_hurdle_obj", 30, 60)->gameObject();
  GameObject* food = shell::Place("FoodObj", laneObject, {});
  runner->foodobj = food;
  runner->food = shell::MakeSprite("Food", food, {}, "food_1_1", 60, 40);
  // This lies 300 units before x 2990, where FinishedPose puts a finished runner. That method sets
  // the same x and y again when it opens the sign, so a new position has to be changed in both
  // places.
  MessageWindow* rank = Sign("RankWindow", laneObject, {2690, -17.8f, -2}, "race_rank_window");
  runner->rankWindow = rank;
  runner->rankSprite = shell::MakeSprite("RankSprite", shell::Panel(*rank), {0, 0, -1}, "race_ranking_1", 60, 40);
  // The mover sits on the run figure, and it and the runner point at each other. RootHumSter reads
  // the speed and shares the stamina flag through runspeed; with that link empty it skips both the
  // drain and the recovery of stamina.
  auto* mover = run->AddComponent<RunSpeed>();
  mover->run = animator;
  mover->rootHumster = runner;
  runner->runspeed = mover;
  runner->tapPoint = tap;
  return runner;
}

// RootHumSter hides the run figure during a jump and moves the root on by 300 when the jump ends,
// so the camera is given the hurdle figure and its HurdleBody child besides the run figure. The
// player's runner must be complete at this point, since its hurdle figure is used without a null
// test.
MyHumsterCamera* BuildCamera(GameObject* parent, const std::string& name, float depth, const RootHumSter& player) {
  GameObject* object = shell::Place(name, parent, {});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographicSize = shell::kHubCameraSize;
  camera->depth = depth;
  auto* follow = object->AddComponent<MyHumsterCamera>();
  follow->myHumster = player.run;
  follow->HurdleHumster = player.hurdle;
  follow->HurdleHumsterBody = player.hurdle->FindChild("HurdleBody");
  return follow;
}

// The collider repeats the sprite's 300 by 150, so a new button size has to be entered in both.
// The button's runspeed stays empty here because the player's mover does not exist yet;
// BuildRaceScene sets it after the runner is built.
TapPoint* BuildTapPoint(GameObject* ui) {
  ui::Sprite* sprite = shell::MakeSprite("TapPoint", ui, {0, -300, 0}, "race_tap_button", 300, 150);
  GameObject* object = sprite->gameObject();
  object->AddComponent<engine::BoxCollider>()->size = {300, 150, 0};
  auto* tap = object->AddComponent<TapPoint>();
  tap->tweenTarget = object;
  tap->buttonSprite = sprite;
  tap->animationLabel = shell::MakeLabel("FightLabel", ui, {22, -250, -1}, 28);
  tap->animationLabel->gameObject()->SetActive(false);
  return tap;
}

// Each display goes to the object that drives it: the stamina gauge to the runner, the speed gauge
// to its mover, the labels and map marks to the controller. The player's mover is used without a
// null test, so BuildRunner has to come first.
void BuildHud(GameObject* ui, RaceModeManager& race, RootHumSter& player) {
  GameObject* self = race.gameObject();
  race.readyLabel = shell::MakeSprite("ReadyLabel", ui, {0, 100, -1}, "tx_race_3", 160, 160);
  race.timeLabel = shell::MakeLabel("TimeLabel", ui, {150, 360, -1}, 24);
  race.statusLabel = shell::MakeLabel("StatusLabel", ui, {-150, 330, -1}, 14);
  race.rival1Label = shell::MakeLabel("Rival1Label", ui, {-150, 310, -1}, 14);
  race.rival2Label = shell::MakeLabel("Rival2Label", ui, {-150, 290, -1}, 14);
  race.rival3Label = shell::MakeLabel("Rival3Label", ui, {-150, 270, -1}, 14);
  player.staminaGauge = shell::MakeSprite("StaminaGauge", ui, {-100, -200, -1}, "race_gauge_stamina", 200, 20);
  player.runspeed->speedSprite = shell::MakeSprite("SpeedGauge", ui, {100, -200, -1}, "race_gauge_speed", 200, 20);
  player.runspeed->speedSprite->SetFillAmount(0.2f);
  shell::MakeTapButton("StaminaItemButton", ui, {-190, -300, -1}, "race_item_1", 80, 80, self, "StaminaItemOpenWindow");
  shell::MakeTapButton("SpeedItemButton", ui, {190, -300, -1}, "race_item_2", 80, 80, self, "SpeedUpItemOpenWindow");
  // BuildWindows finds this button by its name and adds the opening of the stop window as a second
  // message. Under another name the tap would still stop the game, but no window would open.
  shell::MakeTapButton("StopButton", ui, {-200, 360, -1}, "button_pause", 60, 60, self, "StopGame");
  // The bar is 440 wide and so reaches about 220 to either side of the map's middle. That holds
  // the marks of RaceModeManager::MapX, which run from -216 at the start to 212 at the goal;
  // another bar width calls for other map values. The marks are all created at the middle.
  GameObject* map = shell::Place("MiniMap", ui, {0, 230, -1});
  shell::MakeSprite("Course", map, {}, "race_minimap", 440, 20);
  race.hurdlePositionobj = shell::MakeSprite("Hurdle", map, {}, "race_map_hurdle", 12, 20)->gameObject();
  race.foodPositionobj = shell::MakeSprite("Food", map, {}, "race_map_food", 12, 20)->gameObject();
  race.playerPositionobj = shell::MakeSprite("Player", map, {}, "race_map_player", 20, 20)->gameObject();
  race.cpu1Positionobj = shell::MakeSprite("Rival1", map, {}, "race_map_rival_1", 16, 16)->gameObject();
  race.cpu2Positionobj = shell::MakeSprite("Rival2", map, {}, "race_map_rival_2", 16, 16)->gameObject();
  race.cpu3Positionobj = shell::MakeSprite("Rival3", map, {}, "race_map_rival_3", 16, 16)->gameObject();
}

// Hands each window to the controller except the stop window, which is opened and closed purely by
// messages from the buttons. It has to run after BuildHud, whose pause button it extends. The z
// values layer the windows: -3 for the start signal, -4 for item, stop and result, -6 for the
// difficulty choice and the daily notice.
void BuildWindows(GameObject* ui, RaceModeManager& race) {
  GameObject* self = race.gameObject();
  MessageWindow* go = shell::MakePopup("GoWindow", ui, {0, 100, -3}, "tx_race_go", 240, 120);
  go->autoCloseTime = 1;  // the start signal stays a second, then the race runs
  // The controller learns of the end of the start signal through this entry alone, which names its
  // method as text; renaming GoWindowClose means changing it here too.
  go->closeFinishMethodList.emplace_back(self, "GoWindowClose");
  race.goWindow = go;

  // One window serves both race items. The controller gets the title, text and sprite to fill in,
  // and the use button sends the same ItemUse for either item, so itemType has to tell them apart.
  MessageWindow* item = shell::MakePopup("ItemWindow", ui, {0, 0, -4}, "window_text", 380, 300);
  race.itemTitle = shell::MakeLabel("Title", shell::Panel(*item), {0, 110, -1}, 24);
  race.itemLabel = shell::MakeLabel("Text", shell::Panel(*item), {0, 0, -1}, 18);
  race.itemSprite = shell::MakeSprite("Item", shell::Panel(*item), {0, 60, -1}, "race_item_1", 60, 60);
  shell::MakeTapButton("UseButton", shell::Panel(*item), {0, -100, -1}, "button_diamond_3", 160, 56, self, "ItemUse");
  shell::MakeTapButton("CloseButton", shell::Panel(*item), {160, 120, -1}, "button_close", 56, 56, item->gameObject(),
                       "Close");
  race.itemWindow = item;

  race.diamondShopWindow = shops::BuildStore(ui);

  MessageWindow* stop = shell::MakePopup("StopWindow", ui, {0, 0, -4}, "window_text", 360, 220);
  stop->textMesh = shell::MakeMessageLabel("Text", shell::Panel(*stop), {0, 30, -1}, 320, 22);
  stop->SetText(LocalizedText("RaceStop"));
  TouchMessage* resume =
      shell::MakeTapButton("ResumeButton", shell::Panel(*stop), {0, -40, -1}, "button_ok", 140, 56, self, "StopFinish");
  // The first message lets the controller end the pause, and this second one closes the window.
  // Without it the race would go on behind an open stop window.
  resume->sendObjects.emplace_back(stop->gameObject(), "Close", "");
  // Quitting has no message target and just names the next scene, so this button tells the
  // controller nothing.
  shell::MakeTapButton("QuitButton", shell::Panel(*stop), {0, -100, -1}, "button_back", 140, 44, nullptr, "")
      ->nextSceneName = "Cage";
  // The pause button opens the stop window too.
  if (GameObject* button = ui->FindChild("StopButton")) {
    if (auto* relay = button->GetComponent<TouchMessage>())
      relay->sendObjects.emplace_back(stop->gameObject(), "Open", "");
  }

  MessageWindow* result = shell::MakePopup("ResultWindow", ui, {0, 0, -4}, "window_race_result", 400, 440);
  GameObject* panel = shell::Panel(*result);
  race.rankSprite = shell::MakeSprite("RankSprite", panel, {0, 120, -1}, "race_ranking_1", 160, 80);
  race.getPointLabel = shell::MakeLabel("GetPoint", panel, {0, 40, -1}, 30);
  race.newRecordLogo =
      shell::Hidden(shell::MakeSprite("NewRecord", panel, {120, 170, -1}, "race_new_record", 120, 50)->gameObject());
  TouchMessage* ok =
      shell::MakeTapButton("OkButton", panel, {-90, -150, -1}, "button_race_ok", 150, 60, self, "SendAction");
  // The OK button both sends SendAction and names the next scene. The retry button below names no
  // scene, which leaves the next step to SetEventData.
  ok->nextSceneName = "Cage";
  TouchMessage* retry =
      shell::MakeTapButton("RetryButton", panel, {90, -150, -1}, "button_race_retry", 150, 60, self, "SetEventData");
  race.retryBackGround = retry->GetComponent<ui::Sprite>();
  race.retryLogo = shell::MakeSprite("Logo", retry->gameObject(), {0, 0, -1}, "logo_race_retry", 120, 40);
  race.resultWindow = result;

  MessageWindow* ready = shell::MakePopup("RaceRedy", ui, {0, 0, -6}, "window_race_ready", 400, 420);
  const char* levels[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < 3; ++i) {
    // Index 0 puts Easy at y 100, 1 puts Normal at 0 and 2 puts Hard at -100. The level word also
    // forms the button's name, its sprite, the argument of PlayRace and the text key, such as
    // RaceEasy, so a new spelling touches all four.
    TouchMessage* choice = shell::MakeTapButton(
        std::string(levels[i]) + "Button", shell::Panel(*ready), {0, 100 - 100.0f * static_cast<float>(i), -1},
        std::string("button_race_") + levels[i], 240, 72, self, "PlayRace", levels[i]);
    shell::MakeLabel("Label", choice->gameObject(), {0, 0, -1}, 24)
        ->SetText(LocalizationCustom::Get(std::string("Race") + levels[i], LocalizationCustom::LocalizeType::Button));
  }
  shell::MakeTapButton("CloseButton", shell::Panel(*ready), {170, 180, -1}, "button_close", 56, 56, ready->gameObject(),
                       "Close");
  race.raceRedy = ready;

  MessageWindow* usedUp = shell::MakePopup("RaceDaily", ui, {0, 0, -6}, "window_text", 380, 220);
  usedUp->textMesh = shell::MakeMessageLabel("Text", shell::Panel(*usedUp), {0, 20, -1}, 340);
  usedUp->SetText(LocalizedText("RaceDailyEnd"));
  shell::MakeTapButton("OkButton", shell::Panel(*usedUp), {0, -70, -1}, "button_ok", 120, 50, usedUp->gameObject(),
                       "Close");
  race.raceDaily = usedUp;
}

// The frame, the page texts and the next button hang from one hidden object, which
// RaceTutorial::HelpStart shows together with the first page. NextHelp then steps through helpList
// in the order filled here. Each text starts hidden too, since all pages share one spot and would
// otherwise overlap.
void BuildTutorial(GameObject* ui, RaceModeManager& race) {
  auto* help = shell::Place("RaceTutorial", ui, {0, 0, -7})->AddComponent<RaceTutorial>();
  help->raceModeManager = &race;
  MessageWindow* first = shell::MakePopup("FirstWindow", help->gameObject(), {}, "window_text", 400, 300);
  first->textMesh = shell::MakeMessageLabel("Text", shell::Panel(*first), {0, 40, -1}, 360, 22);
  first->SetText(LocalizedText("RaceHelpTitle"));
  shell::MakeTapButton("StartButton", shell::Panel(*first), {0, -90, -1}, "button_ok", 140, 56, help->gameObject(),
                       "HelpStart");
  help->firstWindow = first;
  // The help stands over the race and its windows: while it shows, its filter takes every tap
  // beside its own buttons.
  help->gameObject()->AddComponent<ui::Panel>()->SetDepth(kHelpDepth);
  ui::Sprite* filter = shell::MakeSprite("Filter", help->gameObject(), {0, 0, 1}, "filter_black", 480, 800, -1);
  // The collider is as large as the filter picture, 480 by 800, and belongs to the same object, so
  // HelpOpen and NextHelp switch the picture and the tap barrier together.
  filter->gameObject()->AddComponent<engine::BoxCollider>()->size = {480, 800, 0};
  help->firstFilter = shell::Hidden(filter->gameObject());
  GameObject* pages = shell::Hidden(shell::Place("HelpWindow", help->gameObject(), {}));
  shell::MakeSprite("Frame", pages, {}, "window_help", 420, 360);
  for (int page = 0; page < kHelpPages; ++page) {
    ui::Label* text = shell::MakeLabel("Page" + std::to_string(page + 1), pages, {0, 40, -1}, 20);
    text->SetText(LocalizedText("RaceHelp" + std::to_string(page + 1)));
    text->gameObject()->SetActive(false);
    help->helpList.emplace_back(text->gameObject());
  }
  shell::MakeTapButton("NextButton", pages, {0, -130, -1}, "button_next", 140, 56, help->gameObject(), "NextHelp");
  help->helpWindow = pages;
  race.raceTutorial = help;
}

}  // namespace

void BuildRaceScene() {
  GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  // The controller first: its set-up reads the rivals and stats before any runner starts.
  auto* race = GameObject::Create("RaceModeManager")->AddComponent<RaceModeManager>();
  GameObject* ui = shell::MakeUiRoot("UI Root", 10);
  TapPoint* tap = BuildTapPoint(ui);
  GameObject* course = GameObject::Create("Course");
  // Runner, hurdle and food positions are measured inside the lanes and leave this shift out: a
  // runner at course x 360 stands at 240 in the scene.
  course->transform().SetLocalPosition({-120, 0, kCourseZ});
  RootHumSter* player = BuildRunner(course, 0, false, tap);
  // The button and the runner refer to each other. The runner took the button while it was being
  // built, so the link back to its mover can be set only now.
  tap->runspeed = player->runspeed;
  race->playerHamster = player;
  race->cpu1Hamster = BuildRunner(course, 1, true, nullptr);
  race->cpu2Hamster = BuildRunner(course, 2, true, nullptr);
  race->cpu3Hamster = BuildRunner(course, 3, true, nullptr);
  GameObject* cameras = GameObject::Create("Cameras");
  MyHumsterCamera* main = BuildCamera(cameras, "RaceCamera", 0, *player);
  // Both backgrounds are children of the main camera and so travel with it. The second camera, at
  // the lower depth -1, gets none.
  main->BackGround2 =
      shell::MakeSprite("BackGround2", main->gameObject(), {0, 200, 300}, "race_bg_2", 960, 300)->gameObject();
  main->BackGround3 =
      shell::MakeSprite("BackGround3", main->gameObject(), {0, 250, 400}, "race_bg_3", 960, 300)->gameObject();
  race->camera = main;
  race->camera2 = BuildCamera(cameras, "RaceCamera2", -1, *player);
  BuildHud(ui, *race, *player);
  BuildWindows(ui, *race);
  BuildTutorial(ui, *race);
}

}  // namespace minigames

// Passes the builder without calling it; the name must be registered before the scene can be
// loaded by it.
void RegisterRaceScene() { engine::SceneManager::Register(minigames::kRaceSceneName, minigames::BuildRaceScene); }
