/*
 * Runs the lessons as a small state machine: Init picks the lessons for the world's mode, and
 * Update calls the current step through updateFunc, then moves the pointer. The board reports back
 * through entries that the hook helpers put in its lists and that name methods registered in
 * Messages. Shared helpers lift cells, restrict which ones may be grabbed, point the hint and
 * drive the message window. Most of them do nothing when the scene object they need is missing.
 */
#include "puzzle/stages/Tutorial.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/Camera.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/LocalizationCustom.h"

bool Tutorial::Uncleared(int32_t stage) {
  const SaveData::Data* data = SaveData::LiveData();
  // A stage counts as cleared once the star list reaches its number: with 4 entries stage 5 is
  // uncleared and stage 4 is not. Without live save data every stage counts as uncleared.
  return data == nullptr || static_cast<int32_t>(data->stageStars.size()) < stage;
}

void Tutorial::Init() {
  // The idle step and the closed window come first, so no earlier lesson goes on when an event or
  // another mode starts none.
  updateFunc = &Tutorial::UpdateDummy;
  CloseMessage();
  if (StageData::EndlessEventFlag()) return;
  if (WorldManager::worldMode == WorldManager::Mode::Normal) {
    if (WorldManager::GetStageNumber() <= 7) HideItemBar();
    // No stage number is tested for the lessons here, so each of these must decide for itself
    // whether it applies.
    InitTutorial001();
    InitTutorial002();
    InitTutorial003();
    TutorialSame4();
    TutorialSame5();
    TutorialBomb();
    TutorialSpecial();
    TutorialHammer();
    InitTutorial010();
    InitTutorial015();
    InitTutorial037();
    InitTutorialGimmick();
  } else if (WorldManager::worldMode == WorldManager::Mode::Difficult) {
    InitTutorialDifficult001();
  }
}

void Tutorial::Update() {
  (this->*updateFunc)();
  // The pointer moves after the step, so a pointer the step has just placed is animated in the
  // same frame.
  UpdateFinger();
  // A lesson's pointer shows for the rest of the stage's play: once the stage has ended it would
  // point across the result at what no longer matters.
  if (engine::GameObject* pointer = fingers.get(); pointer != nullptr && Ended()) pointer->SetActive(false);
  StageModeManager* stage = stageModeManager.get();
  const SaveData::Data* data = SaveData::LiveData();
  // Until the star list holds 8 entries the shuffle and skill buttons are switched off in every
  // frame, which also covers other code showing them again. Without save data they are left alone.
  if (stage == nullptr || data == nullptr || data->stageStars.size() >= 8) return;
  if (engine::GameObject* shuffle = stage->shuffleObject.get()) shuffle->SetActive(false);
  if (engine::GameObject* skill = stage->skillCatObject.get()) skill->SetActive(false);
  if (ui::Sprite* background = stage->footerBackground.get()) background->SetDimensions(88, background->height());
}

void Tutorial::SetFinger(engine::Vector3 startPos, engine::Vector3 goalPos, engine::Vector3 rot, bool moveFlag) {
  engine::GameObject* pointer = fingers.get();
  if (pointer == nullptr) return;
  pointer->SetActive(true);
  for (const auto& ref : fingerList) {
    if (ui::Sprite* sprite = ref.get()) {
      sprite->transform().SetLocalPosition(startPos);
      sprite->transform().SetLocalEulerAngles(rot);
    }
  }
  fingerStartPosition = startPos;
  fingerGoalPosition = goalPos;
  fingerMoveFlag = moveFlag;
  // Restarting the loop makes a new sweep begin at its start. With moveFlag false UpdateFinger
  // leaves the sprites at startPos.
  fingerMoveLoopTimer = 0;
}

void Tutorial::UpdateFinger() {
  engine::GameObject* pointer = fingers.get();
  if (pointer == nullptr || !pointer->activeInHierarchy() || !fingerMoveFlag) return;
  fingerMoveLoopTimer += engine::Time::deltaTime();
  if (fingerMoveLoopTimer > 1) fingerMoveLoopTimer = 0;
  for (size_t i = 0; i < fingerList.size(); ++i) {
    ui::Sprite* sprite = fingerList[i].get();
    if (sprite == nullptr) continue;
    // Each sprite trails the one before it by 0.2 of the one-second sweep: at 0.5 the first three
    // stand at 0.5, 0.3 and 0.1 of the way. A sprite whose turn has not come waits at the start.
    float t = fingerMoveLoopTimer - 0.2f * static_cast<float>(i);
    if (t > 1) t -= 1;
    if (t < 0) t = 0;
    sprite->transform().SetLocalPosition(fingerStartPosition + (fingerGoalPosition - fingerStartPosition) * t);
  }
}

void Tutorial::SetForgive(bool value) {
  // PointHint relies on this to lock the whole board before it frees its two cells.
  EachCell([value](Block& cell) { cell.catchForgive = value; });
}

void Tutorial::SetCatchForgive(bool value) {
  BlockManager* board = blockManager.get();
  if (board == nullptr) return;
  for (int32_t x = 0; x < board->blockTotalX; ++x) {
    for (int32_t y = 0; y < board->blockTotalY; ++y) {
      if (Block* cell = board->Cell(x, y)) cell->catchForgive = value;
    }
  }
}

// Runs when the board reports the swap a lesson asked for. It locks every cell, takes its own hook
// out so that one registration answers one swap, and leaves swapSuccess set for the lesson.
void Tutorial::SwapSuccessTutorial() {
  SetForgive(false);
  if (BlockManager* board = blockManager.get()) {
    auto& list = board->swapSuccessCallMethodList;
    const auto same = [this](const CallMethod& entry) {
      return entry.target.get() == swapSuccessCallMethod.target.get() &&
             entry.methodName == swapSuccessCallMethod.methodName;
    };
    // The search runs from the back, so the newest equal entry goes. A reverse iterator's base
    // lies one past its element, hence the step before the conversion to erase the right one.
    if (auto it = std::find_if(list.rbegin(), list.rend(), same); it != list.rend()) list.erase(std::next(it).base());
  }
  swapSuccess = true;
}

// ---- shared pieces

Block* Tutorial::At(Cell cell) const {
  BlockManager* board = blockManager.get();
  // A lesson's cell is row first while the board takes x first, so the pair is swapped: {2, 5}
  // becomes Cell(5, 2).
  return board != nullptr ? board->Cell(cell.second, cell.first) : nullptr;
}

void Tutorial::OpenMessage(const char* key) {
  MessageWindow* window = messageWindow.get();
  if (window == nullptr) return;
  window->SetText(LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal));
  window->Open();
}

void Tutorial::CloseMessage() {
  if (MessageWindow* window = messageWindow.get()) window->Close();
}

bool Tutorial::BoardIdle() const {
  const BlockManager* board = blockManager.get();
  // Both counters must be 0, and a missing board counts as not idle, so nothing that waits for
  // rest goes ahead without one.
  return board != nullptr && board->releaseTotal == 0 && board->comboCount == 0;
}

bool Tutorial::Ended() const {
  const StageModeManager* stage = stageModeManager.get();
  return stage != nullptr && stage->resultFlag;
}

void Tutorial::AddJudgeHook(const char* method) {
  // The method is stored by name, so it must also be in the table of Messages.
  if (BlockManager* board = blockManager.get()) board->judgeTimingCallMethodList.emplace_back(gameObject(), method, "");
}

void Tutorial::AddComboHook(const char* method) {
  if (BlockManager* board = blockManager.get()) board->comboFinishCallMethodList.emplace_back(gameObject(), method, "");
}

void Tutorial::AddSwapHook() {
  // The entry is kept as well as queued, because SwapSuccessTutorial finds the one to remove by
  // comparing target and name with this copy.
  swapSuccessCallMethod = CallMethod(gameObject(), "SwapSuccessTutorial", "");
  if (BlockManager* board = blockManager.get()) board->swapSuccessCallMethodList.push_back(swapSuccessCallMethod);
}

// Overlays go one depth above the sprites, 21 over 20, so they still cover their block when both
// are lifted. Cells outside the board are skipped.
void Tutorial::Raise(std::initializer_list<Cell> sprites, std::initializer_list<Cell> overlays) {
  for (Cell c : sprites) {
    if (Block* cell = At(c); cell != nullptr && cell->sprite) cell->sprite->SetDepth(kRaisedSprite);
  }
  for (Cell c : overlays) {
    if (Block* cell = At(c); cell != nullptr && cell->hideSprite) cell->hideSprite->SetDepth(kRaisedOverlay);
  }
}

bool Tutorial::PointHint(Cell a, Cell b) {
  BlockManager* board = blockManager.get();
  if (board == nullptr) return false;
  Block* first = At(a);
  Block* second = At(b);
  board->hintBlockA = first;
  board->hintBlockB = second;
  // Without a first cell the hint is already replaced, but the grab limits stay as they were.
  if (first == nullptr) return false;
  board->hintTime = 0.1f;
  if (ui::Sprite* mark = board->hintMark.get()) mark->SetDepth(kRaisedHint);
  // Everything is locked before the two cells are freed; the other order would lock them again.
  SetForgive(false);
  first->catchForgive = true;
  if (second != nullptr) second->catchForgive = true;
  return true;
}

void Tutorial::Lower() {
  EachCell([](Block& cell) {
    if (cell.sprite) cell.sprite->SetDepth(0);
  });
  CloseMessage();
}

bool Tutorial::TouchBegan() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    // Only the frame in which a finger goes down counts, so holding it does not close one message
    // after another.
    if (touch.phase == engine::TouchPhase::Began) return true;
  }
  return false;
}

void Tutorial::OpenWhenIdle() {
  MessageWindow* window = messageWindow.get();
  // No text is set here: the window comes back with the one it was last given.
  if (window != nullptr && !window->openFlag() && BoardIdle()) window->Open();
}

// True comes only in the frame that closes the window, so a step can use it to move on exactly
// once.
bool Tutorial::CloseOnTouch() {
  MessageWindow* window = messageWindow.get();
  if (window == nullptr || !window->openFlag() || !TouchBegan()) return false;
  window->Close();
  return true;
}

void Tutorial::MovingFinger(Cell from, Cell to) { SetFinger(PointerOver(from), PointerOver(to), {0, 0, 60}, true); }

// The board has a camera of its own: a cell's place on the screen is found through it, then the
// pointer's place under that screen point through the camera of the pointer's screen.
engine::Vector3 Tutorial::PointerOver(Cell cell) const {
  const engine::GameObject* pointer = fingers.get();
  const Block* block = At(cell);
  const BlockManager* board = blockManager.get();
  if (pointer == nullptr || block == nullptr || board == nullptr || !board->eyeCamera) return {};
  const engine::Camera* screen = nullptr;
  // The search climbs from the pointer through its parents and takes the nearest camera. Without
  // one the result is the zero vector.
  for (const engine::GameObject* at = pointer; at != nullptr && screen == nullptr; at = at->parent())
    screen = at->GetComponent<engine::Camera>();
  if (screen == nullptr) return {};
  const engine::Vector3 onScreen = board->eyeCamera->WorldToScreenPoint(block->transform().position());
  const engine::Vector3 world = screen->ScreenToWorldPoint({onScreen.x, onScreen.y, 0});
  // SetFinger writes local positions, so the world point is brought into the pointer object's
  // space and its depth is dropped.
  const engine::Vector3 local = pointer->transform().InverseTransformPoint(world);
  return {local.x, local.y, 0};
}

engine::Vector3 Tutorial::PointerOver(const engine::GameObject& widget) const {
  const engine::GameObject* pointer = fingers.get();
  if (pointer == nullptr) return {};
  // A widget's world position is used directly, with no step through the screen, so the widget
  // must be seen by the same camera as the pointer.
  const engine::Vector3 local = pointer->transform().InverseTransformPoint(widget.transform().position());
  return {local.x, local.y, 0};
}

void Tutorial::HideItemBar() {
  if (StageModeManager* stage = stageModeManager.get()) {
    if (engine::GameObject* bar = stage->footerItem.get()) bar->SetActive(false);
  }
}

const engine::MessageTable& Tutorial::Messages() const {
  using T = Tutorial;
  // These strings are what the hooks look up, so a renamed or new hook method needs its entry
  // changed here too.
  static const engine::MessageTable table({{"Init", &T::Init},
                                           {"SwapSuccessTutorial", &T::SwapSuccessTutorial},
                                           {"JudgeTimingTutorial001", &T::JudgeTimingTutorial001},
                                           {"ComboFinishTutorial001", &T::ComboFinishTutorial001},
                                           {"JudgeTimingTutorialSame4", &T::JudgeTimingTutorialSame4},
                                           {"JudgeTimingTutorialSame4_04", &T::JudgeTimingTutorialSame4_04},
                                           {"ComboFinishTutorialSame4", &T::ComboFinishTutorialSame4},
                                           {"JudgeTimingTutorialSame5", &T::JudgeTimingTutorialSame5},
                                           {"JudgeTimingTutorialSame5_02", &T::JudgeTimingTutorialSame5_02},
                                           {"ComboFinishTutorialSame5", &T::ComboFinishTutorialSame5},
                                           {"JudgeTimingTutorialBomb", &T::JudgeTimingTutorialBomb},
                                           {"JudgeTimingTutorialBomb_02", &T::JudgeTimingTutorialBomb_02},
                                           {"ComboFinishTutorialBomb", &T::ComboFinishTutorialBomb},
                                           {"JudgeTimingTutorialSpecial", &T::JudgeTimingTutorialSpecial},
                                           {"JudgeTimingTutorialSpecial2", &T::JudgeTimingTutorialSpecial2},
                                           {"JudgeTimingTutorial010", &T::JudgeTimingTutorial010},
                                           {"JudgeTimingTutorial037", &T::JudgeTimingTutorial037},
                                           {"JudgeTimingTutorialHammer", &T::JudgeTimingTutorialHammer},
                                           {"OpenGimmickTutorial", &T::OpenGimmickTutorial}},
                                          engine::Component::Messages());
  return table;
}
