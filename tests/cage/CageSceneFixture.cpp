/*
 * Drives a game run from the start scene into the cage and feeds it touches. StartGame must come
 * first, since its scene builder fills the save, access and main pointers that the other helpers
 * use. Rows added next go to the database and are picked up when OpenCage loads the cage and finds
 * its manager. Gestures queue one touch and then step one frame, so each phase is seen separately.
 */
#include "tests/cage/CageSceneFixture.h"

#include "cage/CageScene.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/support/StartSceneObjects.h"

namespace cagetest {
namespace {

void Finger(const engine::Vector2& at, engine::TouchPhase phase) {
  engine::Touch t;
  t.position = at;
  t.phase = phase;
  engine::Input::QueueTouches({t});
}

}  // namespace

CageSceneTest::CageSceneTest() { engine::Screen::SetSize(480, 800); }

CageSceneTest::~CageSceneTest() = default;

void CageSceneTest::StartGame(bool saveDatabase) {
  // The builder runs later, inside LoadScene, so it holds the flag by value.
  engine::SceneManager::Register("Start", [this, saveDatabase] {
    const testsupport::StartSceneObjects objects = testsupport::BuildStartSceneObjects(saveDatabase, true);
    save = objects.save;
    access = objects.access;
    main = objects.main;
  });
  engine::SceneManager::LoadScene("Start");
  Frames(1);
  // The app-wide clocks stand still, so the cage's own clock steps read exactly.
  main->SetEnabled(false);
}

void CageSceneTest::OpenCage() {
  // A name that is already stored, as after a restart, is kept.
  if (playerNamed && save != nullptr && save->data.userName.empty()) save->data.userName = "Hamu";
  RegisterCageScene();
  engine::SceneManager::LoadScene(cage::kCageSceneName);
  Frames(2);
  cage = engine::FindObjectOfType<CageManager>();
  ASSERT_NE(cage, nullptr);
}

void CageSceneTest::Restart() {
  // Preferences are written out before they are reset, or the new run would lose them. The old
  // cage goes with the world, so its pointer is cleared.
  engine::Prefs::Save();
  engine::World::Reset();
  engine::Prefs::Reset();
  cage = nullptr;
  StartGame();
}

void CageSceneTest::AddHamster(int32_t kind, int32_t copy, int32_t useFlag, int32_t scale) {
  access->InsertDataItem(static_cast<int32_t>(ORMAccess::CategoryType::Cat), kind, 0, 0, copy, scale, 0, 0, 0, 0, 0, 0,
                         useFlag);
  save->LoadUserCat();
}

void CageSceneTest::AddFurniture(ORMAccess::CategoryType category, int32_t item, int32_t useFlag, int32_t x, int32_t y,
                                 int32_t state05) {
  // The copy number is fixed at 0, and unlike AddHamster no cached list is reloaded.
  access->InsertDataItem(static_cast<int32_t>(category), item, x, y, 0, 0, state05, 0, 0, 0, 0, 0, useFlag);
}

std::optional<Tbl_User_Item> CageSceneTest::Row(ORMAccess::CategoryType category, int32_t item, int32_t copy) {
  return access->GetDataItemOne(static_cast<int32_t>(category), item, copy);
}

// The cage's origin is the centre of the 480 by 800 screen, so (-240, -400) maps to (0, 0).
engine::Vector2 CageSceneTest::Screen(const engine::Vector3& local) { return {local.x + 240, local.y + 400}; }

void CageSceneTest::Press(const engine::Vector3& at, int frames) {
  const engine::Vector2 p = Screen(at);
  Finger(p, engine::TouchPhase::Began);
  Frames(1);
  for (int i = 0; i < frames; ++i) {
    Finger(p, engine::TouchPhase::Stationary);
    Frames(1);
  }
  Finger(p, engine::TouchPhase::Ended);
  Frames(1);
  // A last frame without a touch lets the effects of the release run; a press takes `frames` + 3
  // frames in all.
  Frames(1);
}

void CageSceneTest::Drag(const engine::Vector3& from, const engine::Vector3& to, int holdFrames, int moveFrames) {
  const engine::Vector2 a = Screen(from), b = Screen(to);
  Finger(a, engine::TouchPhase::Began);
  Frames(1);
  for (int i = 0; i < holdFrames; ++i) {
    Finger(a, engine::TouchPhase::Stationary);
    Frames(1);
  }
  for (int i = 1; i <= moveFrames; ++i) {
    // Starting at 1 makes the last move land on `to`: four frames give 0.25, 0.5, 0.75 and 1.
    const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    Finger(a + (b - a) * t, engine::TouchPhase::Moved);
    Frames(1);
  }
  Finger(b, engine::TouchPhase::Ended);
  Frames(1);
  Frames(1);
}

}  // namespace cagetest
