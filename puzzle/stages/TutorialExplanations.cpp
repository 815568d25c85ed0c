// The explaining lessons: a note on plates (stage 2), clear blocks (stage 7), hinder blocks
// (stage 10), the time limit (stage 15), lock blocks (stage 37) and difficult stage 1, each with its
// cells lifted above the window's filter; the hammer lesson of stage 8, which holds the board until
// a hammer is spent; and the picture pages of stages 336, 378 and 403.

#include "cage/ResourcesBytesLoader.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/Tutorial.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {

bool Lesson(int32_t stage) { return WorldManager::GetStageNumber() == stage && Tutorial::Uncleared(stage); }

// The hammers the player can use now: the stored ones and one lent by the hammer lesson.
int32_t HammersAtHand(const StageModeManager* stage) {
  const SaveData::Data* data = SaveData::LiveData();
  return (data != nullptr ? data->hammerPoint : 0) + (stage != nullptr ? stage->lessonHammer : 0);
}

}  // namespace

void Tutorial::SetBoardDepths(int sprite, int plate) {
  EachCell([sprite, plate](Block& cell) {
    if (cell.sprite) cell.sprite->SetDepth(sprite);
    if (cell.plateSprite) cell.plateSprite->SetDepth(plate);
  });
}

void Tutorial::SetHammerDepths(int sprite, int label) {
  StageModeManager* stage = stageModeManager.get();
  if (stage == nullptr) return;
  if (ui::Sprite* picture = stage->hammerSprite.get()) picture->SetDepth(sprite);
  if (ui::Label* count = stage->restHammerText.get()) count->SetDepth(label);
}

void Tutorial::RaiseKind(int32_t kind, bool overlays) {
  EachCell([kind, overlays](Block& cell) {
    if (cell.type != kind) return;
    if (cell.sprite) cell.sprite->SetDepth(kRaisedSprite);
    if (overlays && cell.hideSprite) cell.hideSprite->SetDepth(kRaisedOverlay);
  });
}

// ---- stage 2: plates

void Tutorial::InitTutorial002() {
  if (!Lesson(2)) return;
  if (!Ended()) {
    OpenMessage("424");
    flag = true;
  }
  updateFunc = &Tutorial::UpdateTutorial002;
}

void Tutorial::UpdateTutorial002() {
  const auto plated = [this](int sprite, int plate) {
    EachCell([sprite, plate](Block& cell) {
      if (cell.plateLife() <= 0) return;
      if (cell.sprite) cell.sprite->SetDepth(sprite);
      if (cell.plateSprite) cell.plateSprite->SetDepth(plate);
    });
  };
  if (flag) {
    plated(kRaisedOverPlate, kRaisedPlate);
    flag = false;
  }
  if (CloseOnTouch()) plated(0, kNormalPlate);
}

// ---- stage 7: clear blocks

void Tutorial::InitTutorial003() {
  if (!Lesson(7)) return;
  updateFunc = &Tutorial::UpdateTutorial003;
  OpenMessage("425");
  flag = true;
}

void Tutorial::UpdateTutorial003() {
  if (flag) {
    EachCell([](Block& cell) {
      if (cell.attribute().clearBlockFlag && cell.sprite) cell.sprite->SetDepth(kRaisedOverPlate);
    });
    flag = false;
  }
  if (CloseOnTouch()) Lower();
}

// ---- stage 8: the hammer

void Tutorial::TutorialHammer() {
  if (!Lesson(8)) return;
  StageModeManager* stage = stageModeManager.get();
  BuyDiamondButton* hammer = stage != nullptr ? stage->hammerIcon.get() : nullptr;
  if (hammer == nullptr) return;  // no hammer button: nothing to teach, the board stays free
  updateFunc = &Tutorial::UpdateTutorialHammer;
  OpenMessage("434");
  if (engine::GameObject* balloon = messageObject.get()) balloon->transform().SetLocalPosition({0, 225, 0});
  if (engine::GameObject* filter = menuFillter.get()) filter->SetActive(false);
  if (ui::Panel* panel = stage->hammerPanel.get()) {
    panel->SetDepth(8);
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
  }
  // The button comes forward, so a tap reaches it through the message window's filter.
  engine::Transform& button = hammer->transform();
  hammerPos = button.localPosition();
  button.SetLocalPosition(hammerPos + engine::Vector3{0, 0, -1000});
  const engine::Vector3 over = PointerOver(*hammer->gameObject());
  SetFinger(over, over, {0, 0, -180}, true);
  // A player without hammers is lent one for the lesson. It is kept apart from the stored count,
  // so leaving the stage or the app with it unspent gives nothing away.
  const SaveData::Data* data = SaveData::LiveData();
  if (data != nullptr && data->hammerPoint <= 0) stage->lessonHammer = 1;
  hammerPoint = HammersAtHand(stage);
}

void Tutorial::UpdateTutorialHammer() {
  if (Ended()) return;
  OpenWhenIdle();
  StageModeManager* stage = stageModeManager.get();
  if (stage == nullptr) return;
  if (stage->useHammerFlag()) {
    SetBoardDepths(kRaisedOverPlate, kRaisedPlate);
    SetHammerDepths(22, 23);
    if (engine::GameObject* pointer = fingers.get()) pointer->SetActive(false);
    if (BuyDiamondButton* hammer = stage->hammerIcon.get()) hammer->transform().SetLocalPosition(hammerPos);
  } else {
    SetBoardDepths(0, kNormalPlate);
    SetForgive(false);
    SetHammerDepths(20, 21);
    if (engine::GameObject* pointer = fingers.get()) pointer->SetActive(true);
  }
  // A spent hammer ends the lesson; so does having none at hand any more, so the board is never
  // held without a way out.
  const int32_t atHand = HammersAtHand(stage);
  if (atHand != hammerPoint || atHand <= 0) JudgeTimingTutorialHammer();
}

void Tutorial::JudgeTimingTutorialHammer() {
  updateFunc = &Tutorial::UpdateDummy;
  SetHammerDepths(5, 6);
  SetBoardDepths(0, kNormalPlate);
  SetForgive(true);
  CloseMessage();
  HideItemBar();
  if (StageModeManager* stage = stageModeManager.get()) {
    stage->lessonHammer = 0;
    if (BuyDiamondButton* hammer = stage->hammerIcon.get()) hammer->transform().SetLocalPosition(hammerPos);
  }
}

// ---- stage 10: hinder blocks

void Tutorial::InitTutorial010() {
  if (!Lesson(10)) return;
  HideItemBar();
  if (!Ended()) {
    OpenMessage("435");
    flag = true;
  }
  updateFunc = &Tutorial::UpdateTutorial010;
  MovingFinger({4, 4}, {5, 4});
  AddJudgeHook("JudgeTimingTutorial010");
}

void Tutorial::UpdateTutorial010() {
  if (flag) {
    RaiseKind(static_cast<int32_t>(BlockType::Hinder), false);
    flag = false;
  }
  if (PointHint({4, 4}, {5, 4})) Raise({{4, 4}, {5, 4}, {5, 3}, {5, 5}});
}

void Tutorial::JudgeTimingTutorial010() {
  updateFunc = &Tutorial::UpdateDummy;
  Lower();
  SetForgive(true);
  if (BlockManager* board = blockManager.get()) board->hintTime = 5;
}

// ---- stage 15: the time limit

void Tutorial::InitTutorial015() {
  if (!Lesson(15)) return;
  if (!Ended()) OpenMessage("436");
  updateFunc = &Tutorial::UpdateTutorial015;
  if (engine::GameObject* balloon = messageObject.get()) balloon->transform().SetLocalPosition({0, 281, 0});
  SetFinger({175, 358, 0}, {175, 358, 0}, {0, 0, 300}, false);
}

void Tutorial::UpdateTutorial015() { CloseOnTouch(); }

// ---- stage 37: lock blocks

void Tutorial::InitTutorial037() {
  if (!Lesson(37)) return;
  HideItemBar();
  if (!Ended()) {
    OpenMessage("437");
    flag = true;
  }
  updateFunc = &Tutorial::UpdateTutorial037;
  MovingFinger({1, 7}, {2, 7});
  AddJudgeHook("JudgeTimingTutorial037");
}

void Tutorial::UpdateTutorial037() {
  if (flag) {
    RaiseKind(static_cast<int32_t>(BlockType::Lock), true);
    flag = false;
  }
  if (PointHint({1, 7}, {2, 7})) Raise({{1, 7}, {2, 7}});
}

void Tutorial::JudgeTimingTutorial037() { JudgeTimingTutorial010(); }

// ---- picture pages

std::string Tutorial::GimmickPage(int32_t stage) {
  const char* page = stage == 336 ? "9" : stage == 378 ? "8" : stage == 403 ? "10" : nullptr;
  if (page == nullptr) return "";
  return LocalizationCustom::Get("Sprite70", LocalizationCustom::LocalizeType::Normal) + page;
}

void Tutorial::InitTutorialGimmick() {
  const std::string page = GimmickPage(WorldManager::GetStageNumber());
  if (!page.empty()) OpenGimmickTutorial(page);
}

void Tutorial::OpenGimmickTutorial(const std::string& paperName) {
  if (!Uncleared(WorldManager::GetStageNumber())) return;
  if (ResourcesBytesLoader* loader = gimmickTutorialResources.get()) loader->Set(paperName);
  if (engine::GameObject* page = gimmickTutorial.get()) page->SetActive(true);
  if (engine::GameObject* balloon = messageObject.get()) balloon->SetActive(false);
  if (MessageWindow* window = messageWindow.get()) window->Open();
  updateFunc = &Tutorial::UpdateTutorialGimmick;
}

void Tutorial::UpdateTutorialGimmick() {
  SetForgive(false);
  if (!CloseOnTouch()) return;
  SetForgive(true);
  updateFunc = &Tutorial::UpdateDummy;
}

// ---- difficult stage 1

void Tutorial::InitTutorialDifficult001() {
  const SaveData* save = SaveData::instance.get();
  if (WorldManager::GetStageNumber() != 1 || save == nullptr || !save->stageStarsData.difficult.empty()) return;
  OpenMessage("484");
  updateFunc = &Tutorial::UpdateTutorialDifficult001;
}

void Tutorial::UpdateTutorialDifficult001() {
  if (CloseOnTouch()) Lower();
  if (blockManager) Raise({{3, 4}, {5, 2}, {5, 6}, {7, 4}});
}
