// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// RankingManager: indexOriginal, panel, limitTop, limitBottom, messageWindowPanel, messageWindow,
// messageText, touchFillter, selfRankLabel, strokeRankingButton, tabOffset, starFilter,
// worldFilter, offsetObject.
// Header: optional trainingRankingButton.

#include "online/RankingScene.h"

#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "online/RankingListPrefab.h"
#include "online/RankingManager.h"
#include "shell/Header.h"
#include "shell/Setting.h"
#include "shell/ResourcesManager.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace online {
namespace {

constexpr int kRankingSceneListTop = 150;
constexpr int kRankingSceneListHeight = 460;
// The loading and error message's drawing order within the window: over every other widget.
constexpr int kMessageDepth = 40;
// The message's panel within the window: above the list's panel.
constexpr int kMessagePanelDepth = 5;

void BuildList(RankingManager& ranking, engine::GameObject* frame) {
  const RankingList list = BuildRankingList(frame, kRankingSceneListTop, kRankingSceneListHeight, 420, 410);
  ranking.panel = list.clip;
  engine::GameObject* row = list.row;
  RankingIndex* index = list.index;
  index->rank = shell::MakeLabel("Rank", row, {-175, 0, -1}, 22);
  index->countrySprite = shell::MakeSprite("Flag", row, {-125, 0, -1}, "", 36, 24);
  index->country = shell::MakeLabel("Country", row, {-125, -24, -1}, 12);
  index->playerName = shell::MakeLabel("Name", row, {-10, 16, -1}, 20);
  index->date = shell::MakeLabel("Date", row, {-10, -20, -1}, 14);
  index->point = shell::MakeLabel("Point", row, {150, 10, -1}, 22);
  index->stage = shell::MakeLabel("Stage", row, {150, -22, -1}, 14);
  ranking.indexOriginal = index;
  const RankingListLimits limits = PlaceRankingListLimits(frame, kRankingSceneListTop, kRankingSceneListHeight);
  ranking.limitTop = limits.top;
  ranking.limitBottom = limits.bottom;
}

void BuildRankingTabs(RankingManager& ranking, engine::GameObject* frame) {
  engine::GameObject* self = ranking.gameObject();
  ranking.tabOffset = shell::Place("TabOffset", frame, {});
  engine::GameObject* tabs = ranking.tabOffset.get();
  shell::MakeTapButton("StarTab", tabs, {-100, 300, -1}, "tab_star", 160, 50, self, "SwitchTab", "Star");
  ranking.starFilter =
      shell::Hidden(shell::MakeSprite("StarFilter", tabs, {-100, 300, -2}, "tab_filter", 160, 50)->gameObject());
  shell::MakeTapButton("WorldTab", tabs, {100, 300, -1}, "tab_world", 160, 50, self, "SwitchTab", "World");
  ranking.worldFilter = shell::MakeSprite("WorldFilter", tabs, {100, 300, -2}, "tab_filter", 160, 50)->gameObject();
  ranking.periodGameobject = shell::Hidden(shell::Place("Period", tabs, {0, 250, -1}));
  ranking.allFillter =
      shell::MakeSprite("AllFillter", ranking.periodGameobject.get(), {-130, 0, -1}, "tab_filter", 120, 40)->gameObject();
  ranking.todayFilter =
      shell::MakeSprite("TodayFilter", ranking.periodGameobject.get(), {0, 0, -1}, "tab_filter", 120, 40)->gameObject();
  ranking.yesterdayFilter =
      shell::MakeSprite("YesterdayFilter", ranking.periodGameobject.get(), {130, 0, -1}, "tab_filter", 120, 40)
          ->gameObject();
}

void BuildStrokeControls(RankingManager& ranking, engine::GameObject* frame) {
  engine::GameObject* self = ranking.gameObject();
  // The stroke and eat buttons take the tabs' place: on a stroke board the tabs move down by the
  // board's tab offset to make room for them.
  constexpr float kStrokeControlsY = 300;
  ranking.strokeRankingButton = shell::Hidden(shell::Place("StrokeControls", frame, {0, kStrokeControlsY, -1}));
  engine::GameObject* controls = ranking.strokeRankingButton.get();
  TouchMessage* stroke = shell::MakeTapButton("StrokeButton", controls, {-100, 0, 0}, "tab_stroke", 160, 44, self,
                                              "ChangeStrokeTypeStroke");
  ranking.strokeButtonBackground = stroke->GetComponent<ui::Sprite>();
  ranking.strokeButtonLabel = shell::MakeLabel("Label", stroke->gameObject(), {0, 0, -1}, 18);
  ranking.strokeButtonLabel->SetText("なでなで");
  TouchMessage* eat =
      shell::MakeTapButton("EatButton", controls, {100, 0, 0}, "tab_eat", 160, 44, self, "ChangeStrokeTypeEat");
  ranking.eatButtonBackground = eat->GetComponent<ui::Sprite>();
  ranking.eatButtonLabel = shell::MakeLabel("Label", eat->gameObject(), {0, 0, -1}, 18);
  ranking.eatButtonLabel->SetText("ごはん");
  TouchMessage* prev = shell::MakeTapButton("PrevButton", controls, {-170, -300 - kStrokeControlsY, 0}, "button_prev",
                                            80, 44, self, "SetRankingPrev");
  ranking.prevLabel = shell::MakeLabel("Label", prev->gameObject(), {0, 0, -1}, 16);
  TouchMessage* next = shell::MakeTapButton("NextButton", controls, {170, -300 - kStrokeControlsY, 0}, "button_next",
                                            80, 44, self, "SetRankingNext");
  ranking.nextLabel = shell::MakeLabel("Label", next->gameObject(), {0, 0, -1}, 16);
}

}  // namespace

RankingManager* BuildRankingWindow(engine::GameObject* root) {
  auto* ranking = shell::Place("RankingManager", root, {})->AddComponent<RankingManager>();
  MessageWindow* window = shell::MakePopup("RankingWindow", root, {0, 0, -8}, "window_ranking", 460, 760);
  ranking->messageWindowPanel = window;
  engine::GameObject* frame = shell::Panel(*window);
  ranking->offsetObject = shell::Hidden(shell::Place("Offset", root, {}));
  ranking->reloadLabel = shell::MakeLabel("Reload", frame, {0, 355, -1}, 16);
  ranking->selfRankGameObject = shell::Hidden(shell::Place("SelfRank", frame, {0, -330, -1}));
  ranking->selfRankLabel = shell::MakeLabel("SelfRankLabel", ranking->selfRankGameObject.get(), {-60, 0, 0}, 20);
  ranking->selfScoreLabel = shell::MakeLabel("SelfScore", frame, {160, -330, -1}, 22);
  // Closing the leaderboard takes a waiting message with it, so the next open is not refused.
  shell::MakeTapButton("CloseButton", frame, {200, 355, -1}, "button_close", 56, 56, window->gameObject(), "Close")
      ->sendObjects.emplace_back(ranking->gameObject(), "CloseMessageWindow", "");
  BuildRankingTabs(*ranking, frame);
  BuildList(*ranking, frame);
  BuildStrokeControls(*ranking, frame);
  // Within the UI camera's touch range (z −10 to 10) with the window at −8, and on a panel of its
  // own over the window's widgets and its list's rows, so that the loading message's filter
  // really holds the taps behind it and its close button takes its own.
  ranking->messageWindow = shell::Hidden(shell::Place("MessagePopup", frame, {0, 0, -1}));
  ranking->messageWindow->AddComponent<ui::Panel>()->SetDepth(kMessagePanelDepth);
  shell::MakeSprite("Frame", ranking->messageWindow.get(), {}, "window_text", 300, 120)->SetDepth(kMessageDepth + 1);
  ranking->messageText = shell::MakeLabel("Text", ranking->messageWindow.get(), {0, 0, -1}, 22);
  ranking->messageText->SetDepth(kMessageDepth + 2);
  // A "Network error" is closed by hand; the boards can then be opened again.
  shell::MakeTapButton("CloseButton", ranking->messageWindow.get(), {130, 40, -0.5f}, "button_close", 48, 48,
                       ranking->gameObject(), "CloseMessageWindow")
      ->GetComponent<ui::Sprite>()
      ->SetDepth(kMessageDepth + 3);
  ui::Sprite* filter =
      shell::MakeSprite("TouchFillter", ranking->messageWindow.get(), {0, 0, 1}, "filter_black", 480, 800);
  filter->SetDepth(kMessageDepth);
  filter->SetAlpha(0.01f);
  filter->gameObject()->AddComponent<engine::BoxCollider>()->size = {480, 800, 0};
  ranking->touchFillter = filter->gameObject();
  return ranking;
}

namespace {

// The leaderboards scene: the window open on the star board of the current world, with buttons
// for the cage-level and stroke boards and the way back.
void BuildRanking() {
  engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
  engine::GameObject* root = shell::MakeUiRoot("UI Root", 20);
  shell::MakeSprite("Background", root, {0, 0, 5}, "bg_ranking", 480, 800);
  RankingManager* ranking = BuildRankingWindow(root);
  engine::GameObject* self = ranking->gameObject();
  shell::MakeTapButton("StarRankingButton", root, {-150, -370, 0}, "button_ranking_star", 140, 50, self, "SetRanking");
  shell::MakeTapButton("CageLevelRankingButton", root, {0, -370, 0}, "button_ranking_cage", 140, 50, self,
                       "SetCageLevelRanking");
  shell::MakeTapButton("StrokeRankingButton", root, {150, -370, 0}, "button_ranking_stroke", 140, 50, self,
                       "SetStrokeRanking");
  shell::MakeTapButton("BackButton", root, {-200, 370, 0}, "button_back", 64, 64, self, "TouchBackButton");
  // The star board opens with the scene.
  auto* opener = shell::Place("Opener", root, {})->AddComponent<TouchMessage>();
  opener->sendObjects.emplace_back(self, "SetRanking", "");
  opener->playSound = false;
  opener->Invoke("OnClickExecute", 0.1f);
}

}  // namespace

void PlaceRankingButton(Header& header, engine::GameObject* parent) {
  // The header's own binding first: the leaderboards' way back then leads to the map.
  TouchMessage* button =
      shell::PlaceSettingExtraButton(parent, "RankingButton", 130, "36", header.gameObject(), "SetRankingToStage");
  button->nextSceneName = "Ranking";
}

RankingManager* PlaceCageRankingWindow(Header& header, engine::GameObject* root) {
  RankingManager* ranking = BuildRankingWindow(root);
  if (engine::GameObject* button = header.strokeRankingButton.get()) {
    if (auto* relay = button->GetComponent<ui::Button>()) relay->onClick.Add(ranking->gameObject(), "SetStrokeRanking");
  }
  // The cage level's board, above the side group's other buttons, which the player can hide with them.
  if (engine::GameObject* side = header.sideObject.get()) {
    header.trainingRankingButton = shell::MakeTapButton("TrainingRankingButton", side, {0, 90, 0},
                                                        "button_ranking_level", 64, 64, ranking->gameObject(),
                                                        "SetCageLevelRanking")
                                       ->gameObject();
  }
  return ranking;
}

}  // namespace online

void RegisterRankingScene() { engine::SceneManager::Register(online::kRankingSceneName, online::BuildRanking); }
