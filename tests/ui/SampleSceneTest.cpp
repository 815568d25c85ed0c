// The pattern for screen tests: a scene builder makes a button and a window, a scripted touch
// taps the button, the window opens with a scale tween and a sound plays; frames are stepped
// until the tween lands.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaClips.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

// Opens its window with a scale tween and a sound; tells "OpenTweenComplete" when it lands.
class SampleWindow : public engine::Component {
 public:
  // May be empty; Open then runs the tween without a sound.
  engine::Ref<engine::AudioSource> sound;
  bool opened = false;

  // Shrinks the window before the tween is made, since ScaleTo is given only the target and grows
  // from the scale it finds.
  void Open() {
    gameObject()->transform().SetLocalScale({0.01f, 0.01f, 1});
    // Options come as name and value pairs. "oncomplete" names a message, so its text must match
    // an entry in Messages.
    tween::Tween::ScaleTo(gameObject(),
                          tween::Options::Make("scale", engine::Vector3{1, 1, 1}, "time", 0.5f, "easetype",
                                               "easeOutBack", "oncomplete", "OpenTweenComplete"));
    if (sound) sound->Play();
  }
  void OpenTweenComplete() { opened = true; }
  // The button and the tween reach these methods by name through this table, which is built once
  // and shared by all instances.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table(
        {{"Open", &SampleWindow::Open}, {"OpenTweenComplete", &SampleWindow::OpenTweenComplete}});
    return table;
  }
};

class SampleScene : public testsupport::EngineTest {
 protected:
  SampleScene() {
    engine::MediaClips::Register("Dialog", 0.4f);
    // The builder runs when the scene is loaded, not here; until then screen and window are null.
    // It captures the fixture, which must still exist at that time.
    engine::SceneManager::Register("Sample", [this] {
      screen = std::make_unique<testsupport::UiScreen>();
      GameObject* windowObject = GameObject::Create("Window", screen->root());
      window = windowObject->AddComponent<SampleWindow>();
      window->sound = windowObject->AddComponent<engine::AudioSource>();
      window->sound->clip = "Dialog";

      GameObject* buttonObject = GameObject::Create("OpenButton", screen->root());
      buttonObject->transform().SetPosition(screen->World(240, 100));
      buttonObject->AddComponent<ui::Sprite>()->SetDimensions(160, 60);
      buttonObject->AddComponent<engine::BoxCollider>()->size = {160, 60, 0};
      buttonObject->AddComponent<ui::Button>()->onClick.Add(windowObject, "Open");
    });
    engine::SceneManager::LoadScene("Sample");
    Step();
  }
  std::unique_ptr<testsupport::UiScreen> screen;
  SampleWindow* window = nullptr;
};

TEST_F(SampleScene, ATapOpensTheWindowWithItsTweenAndSound) {
  testsupport::UiScreen::Tap({240, 100});
  EXPECT_TRUE(window->sound->isPlaying());
  EXPECT_LT(window->transform().localScale().x, 0.5f);
  // Waits for the completion message rather than for a scale of 1, which easeOutBack passes on its
  // way before it settles. Half a second is about 30 frames, so 60 leaves room.
  ASSERT_TRUE(StepUntil([&] { return window->opened; }, 60));
  EXPECT_EQ(window->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(tween::Tween::IsTweening(window->gameObject()));
}

TEST_F(SampleScene, ATapBesideTheButtonDoesNothing) {
  testsupport::UiScreen::Tap({240, 400});
  // Longer than the 30 frames or so of the tween, so a window opened by mistake would have set
  // opened by now.
  Step(40);
  EXPECT_FALSE(window->opened);
  EXPECT_FALSE(window->sound->isPlaying());
}

}  // namespace
