// Fitting a design ratio into the screen with bars on two sides, by helper and by component.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Camera.h"
#include "tests/support/EngineTest.h"
#include "toolkit/camera/AdjustAspect.h"
#include "toolkit/camera/AspectFit.h"
#include "toolkit/camera/Aspect.h"
#include "toolkit/camera/BasicCameraAspect.h"
#include "toolkit/camera/CameraCustomAspect.h"

namespace {

using engine::Rect;

// The screen size is shared by the whole process, so each test puts 1080 x 1920 back for whatever
// runs after it.
class CameraAspect : public testsupport::EngineTest {
 protected:
  ~CameraAspect() override { engine::Screen::SetSize(1080, 1920); }
};

// The expected numbers are written with four decimals, so the actual ones are rounded to four
// before the comparison: 1920 / 2340 = 0.820512 becomes 0.8205.
void ExpectViewport(const Rect& actual, const Rect& expected) {
  auto round4 = [](float v) { return std::round(v * 10000.0f) / 10000.0f; };
  EXPECT_FLOAT_EQ(round4(actual.x), expected.x);
  EXPECT_FLOAT_EQ(round4(actual.y), expected.y);
  EXPECT_FLOAT_EQ(round4(actual.width), expected.width);
  EXPECT_FLOAT_EQ(round4(actual.height), expected.height);
}

// One row: the screen in pixels, the design ratio, and the expected viewport in fractions of the
// screen.
struct Case {
  int sw, sh;
  float width, height;
  Rect viewport;
};

TEST_F(CameraAspect, TheViewportIsTheLargestCentredRectangleOfTheDesignRatio) {
  // In the first row the full width of 1080 calls for 1080 * 16 / 9 = 1920 of the 2340 pixels of
  // height, which is 0.8205, and the rest is split into two bars of 0.0897. In the second row the
  // height is the limit: 2048 * 9 / 16 = 1152 of 1536 pixels is 0.75, with 0.125 on each side.
  const Case cases[] = {
      {1080, 2340, 9, 16, {0, 0.0897f, 1, 0.8205f}},
      {1536, 2048, 9, 16, {0.125f, 0, 0.75f, 1}},
      {2340, 1080, 9, 16, {0.3702f, 0, 0.2596f, 1}},
      {2048, 1536, 9, 16, {0.2891f, 0, 0.4219f, 1}},
      {1080, 1920, 9, 16, {0, 0, 1, 1}},
      {1000, 1000, 9, 16, {0.2188f, 0, 0.5625f, 1}},
      {1080, 2340, 16, 9, {0, 0.3702f, 1, 0.2596f}},
      {1920, 1080, 16, 9, {0, 0, 1, 1}},
      {1000, 1000, 1, 1, {0, 0, 1, 1}},
      {800, 1000, 1, 1, {0, 0.1f, 1, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " design " << c.width << "x" << c.height);
    engine::Screen::SetSize(c.sw, c.sh);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    Quillmarsh::Basic::Camera::Aspect::AdjustAspect(camera, c.width, c.height);
    ExpectViewport(camera->rect, c.viewport);
    // Wipes what the first helper set, so the second one cannot pass on its result.
    camera->rect = {};
    Quill::CameraCustom::Aspect::AdjustAspect(camera->gameObject(), c.width, c.height);
    ExpectViewport(camera->rect, c.viewport);
  }
}

TEST_F(CameraAspect, HelpersDefaultToNineBySixteenAndLogWhatIsMissing) {
  engine::Screen::SetSize(1536, 2048);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  Quill::AdjustAspect::Adjust(camera->gameObject());
  ExpectViewport(camera->rect, {0.125f, 0, 0.75f, 1});
  // 450 to 800 is the same ratio as 9 to 16.
  EXPECT_EQ(Quill::CameraCustom::Aspect::LoacalWidth(), 450.0f);
  EXPECT_EQ(Quill::CameraCustom::Aspect::LoacalHeight(), 800.0f);

  Quillmarsh::Basic::Camera::Aspect::AdjustAspect(static_cast<engine::Camera*>(nullptr));
  Quill::AdjustAspect::Adjust(static_cast<engine::GameObject*>(nullptr), 9, 16);
  // One message comes from the null camera and one from the null game object; the two helpers
  // share the text.
  EXPECT_EQ(log.Count(engine::LogType::Log, "cameraが設定されていません。"), 2);
  Quill::CameraCustom::Aspect::AdjustAspect(engine::GameObject::Create("NoCamera"));
  EXPECT_EQ(log.Count(engine::LogType::Log, "gameObjectにCameraのComponentが付いていません。"), 1);
}

TEST_F(CameraAspect, AScreenOrDesignWithoutASizeGivesTheWholeScreenWithOneWarning) {
  // Six bad calls are made here, with the screen and the design taking turns at lacking a size,
  // and only the first one warns.
  for (int frame = 0; frame < 3; ++frame) {
    ExpectViewport(toolkit::camera::FitViewport(0, 0, 720, 1280), {0, 0, 1, 1});
    ExpectViewport(toolkit::camera::FitViewport(1080, 1920, 0, 1280), {0, 0, 1, 1});
  }
  EXPECT_EQ(log.Count(engine::LogType::Warning, "without a size"), 1);
  // A call with proper sizes arms the warning again, so the bad call after it is logged as the
  // second.
  ExpectViewport(toolkit::camera::FitViewport(1080, 1920, 1080, 1920), {0, 0, 1, 1});
  ExpectViewport(toolkit::camera::FitViewport(0, 1920, 1080, 1920), {0, 0, 1, 1});
  EXPECT_EQ(log.Count(engine::LogType::Warning, "without a size"), 2);  // bad again after a sound call
}

TEST_F(CameraAspect, TheOldComponentFollowsTheScreenEveryFrame) {
  engine::Screen::SetSize(1080, 1920);
  auto* go = engine::GameObject::Create("Camera");
  auto* camera = go->AddComponent<engine::Camera>();
  auto* aspect = go->AddComponent<Quillmarsh::Camera::Aspect>();
  EXPECT_EQ(aspect->target, nullptr);  // no camera of its own is taken
  aspect->target = camera;
  Step();
  ExpectViewport(camera->rect, {0, 0, 1, 1});
  engine::Screen::SetSize(1920, 1080);
  Step();
  // The full height of 1080 calls for 1080 * 9 / 16 = 607.5 of the 1920 pixels of width, which is
  // 0.3164, leaving 0.3418 on each side.
  ExpectViewport(camera->rect, {0.3418f, 0, 0.3164f, 1});

  log.Clear();
  aspect->target = nullptr;
  // Unlike the warning for missing sizes, this message is repeated for every frame without a
  // target.
  Step(3);
  EXPECT_EQ(log.Count(engine::LogType::Log, "cameraが設定されていません。"), 3);
}

TEST_F(CameraAspect, TheNewComponentTakesItsOwnCameraAndFitsOnlyWhenEnabled) {
  engine::Screen::SetSize(1536, 2048);
  auto* go = engine::GameObject::Create("Camera");
  auto* camera = go->AddComponent<engine::Camera>();
  auto* adjust = go->AddComponent<Quill::AdjustAspect>();
  EXPECT_EQ(adjust->target, camera);
  // No frame has been stepped yet: adding the component is enough to find the camera and fit it.
  ExpectViewport(camera->rect, {0.125f, 0, 0.75f, 1});

  engine::Screen::SetSize(1080, 1920);
  Step();
  ExpectViewport(camera->rect, {0.125f, 0, 0.75f, 1});  // nothing per frame
  // Switching the component off and on is what makes it look at the new screen size.
  adjust->SetEnabled(false);
  adjust->SetEnabled(true);
  ExpectViewport(camera->rect, {0, 0, 1, 1});
  adjust->width = 1;
  adjust->height = 1;
  // OnValidate applies the changed fields at once. A square design on 1080 x 1920 takes the full
  // width and 1080 / 1920 = 0.5625 of the height.
  adjust->OnValidate();
  EXPECT_FLOAT_EQ(camera->rect.height, 1080.0f / 1920.0f);
}

}  // namespace
