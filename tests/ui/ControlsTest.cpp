/*
 * Exercises the UI controls through a real screen and camera. Tests queue touches and step the
 * engine, so that the UI camera finds the control under the point, or they call a control's
 * methods directly. Results are read from the control and its sprite, and from what the click and
 * change delegates record. The fixture keeps one world unit equal to one pixel, which lets every
 * touch position be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "tests/support/EngineTest.h"
#include "ui/Button.h"
#include "ui/PopupList.h"
#include "ui/ProgressBar.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"
#include "ui/Label.h"
#include "ui/events/UICamera.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;

// Outlives the single test, so the fixture's constructor empties it before each one.
std::vector<std::string> heard;

class Window : public engine::Component {
 public:
  void Open(std::string which) { heard.push_back("open " + which); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Open", &Window::Open}}, Component::Messages());
    return table;
  }
};

// A 480 x 800 screen under a UI camera at one world unit per pixel: screen (x, y) is world
// (x − 240, y − 400).
class Controls : public testsupport::EngineTest {
 protected:
  Controls() {
    heard.clear();
    engine::Screen::SetSize(480, 800);
    auto* camObject = GameObject::Create("UI Root");
    auto* cam = camObject->AddComponent<engine::Camera>();
    // Half the screen height in world units: 800 / 2 = 400 makes one unit one pixel.
    cam->orthographicSize = 400;
    // The near plane lies behind the camera, because the controls stand at z = 0 like the camera
    // itself.
    cam->nearClipPlane = -10;
    cam->farClipPlane = 10;
    camObject->AddComponent<ui::UICamera>();
    window = GameObject::Create("window")->AddComponent<Window>();
  }
  // A button sprite of 100 x 50 centred on a screen point, with its touch box.
  static ui::Button* MakeButton(const char* name, float x, float y, int depth) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({x - 240, y - 400, 0});
    auto* sprite = go->AddComponent<ui::Sprite>();
    sprite->SetDimensions(100, 50);
    sprite->SetDepth(depth);
    // The disabled-button test finds this name in normalSprite without ever setting it, so the
    // button takes its normal picture from the sprite.
    sprite->SetSpriteName("btn_normal");
    go->AddComponent<engine::BoxCollider>()->size = {100, 50, 0};
    return go->AddComponent<ui::Button>();
  }
  // Press and release get a frame each, so the camera sees them as two separate events. Both
  // touches keep the default finger, which makes them one tap.
  void Tap(float x, float y) {
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      engine::Touch t;
      t.position = {x, y};
      t.phase = phase;
      engine::Input::QueueTouches({t});
      Step();
    }
  }
  Window* window;
};

TEST_F(Controls, ATapReachesTheButtonDrawnOnTopAndRunsItsClickDelegatesWithTheSender) {
  ui::Button* back = MakeButton("back", 240, 400, 5);
  ui::Button* front = MakeButton("front", 260, 400, 9);
  back->onClick.Add(window->gameObject(), "Open", std::string("back"));
  front->onClick.Add(window->gameObject(), "Open", std::string("front"));
  // current names the sender only while its delegates run, so it has to be read inside one.
  front->onClick.Add([&] { heard.push_back(ui::Button::current == front ? "current is front" : "?"); });
  Step();
  // The back button covers x 190 to 290 and the front one 210 to 310. 250 lies in both and goes to
  // depth 9, while 200 is only in the first.
  Tap(250, 400);  // inside both
  EXPECT_EQ(heard, (std::vector<std::string>{"open front", "current is front"}));
  Tap(200, 400);  // only the back one
  EXPECT_EQ(heard.back(), "open back");
}

TEST_F(Controls, ADisabledButtonIsNotHitAndShowsItsDisabledPicture) {
  ui::Button* button = MakeButton("ok", 240, 400, 1);
  button->pressedSprite = "btn_pressed";
  button->disabledSprite = "btn_off";
  button->onClick.Add(window->gameObject(), "Open", std::string("ok"));
  Step();
  auto* sprite = button->GetComponent<ui::Sprite>();
  EXPECT_EQ(button->normalSprite, "btn_normal");
  // Called directly, without a touch, to look at the pressed picture alone.
  button->OnPress(true);
  EXPECT_EQ(sprite->spriteName(), "btn_pressed");
  button->OnPress(false);
  EXPECT_EQ(sprite->spriteName(), "btn_normal");

  button->SetIsEnabled(false);
  // Switching off the touch box is what keeps the tap from hitting the button. OnClick does not
  // pass through the box and has to refuse for itself.
  EXPECT_FALSE(button->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(sprite->spriteName(), "btn_off");
  Tap(240, 400);
  button->OnClick();  // a click sent by hand is refused as well
  EXPECT_TRUE(heard.empty());

  button->SetIsEnabled(true);
  Tap(240, 400);
  EXPECT_EQ(heard, std::vector<std::string>{"open ok"});
  // An enabled button at rest shows the new picture at once, without waiting for a change of
  // state.
  button->SetNormalSprite("btn_new");
  EXPECT_EQ(sprite->spriteName(), "btn_new");
}

TEST_F(Controls, ProgressBarsSnapToTheirStepsFillTheirSpriteAndNameTheSender) {
  auto* bar = GameObject::Create("volume")->AddComponent<ui::ProgressBar>();
  auto* fill = GameObject::Create("fill", bar->gameObject())->AddComponent<ui::Sprite>();
  fill->type = ui::SpriteType::Filled;
  bar->foregroundWidget = fill;
  std::vector<float> seen;
  bar->onChange.Add([&] { seen.push_back(ui::ProgressBar::current == bar ? bar->value() : -1.0f); });
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
  bar->SetNumberOfSteps(5);  // 0, 0.25, 0.5, 0.75, 1
  // Changing the steps snaps the present value too: 0.3 * 4 = 1.2 rounds to step 1, which is 0.25.
  // The value changed, so listeners are told.
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  bar->SetValue(0.3f);  // snaps to the same step: no notice
  bar->SetValue(2.0f);
  bar->SetValue(std::nanf(""));
  // 2 is clamped to 1 and NaN becomes 0. The repeated 0.3 leaves no entry.
  EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.25f, 1.0f, 0.0f}));
}

TEST_F(Controls, ASliderTakesItsValueFromWhereThePointerPressesAndDrags) {
  GameObject* go = GameObject::Create("slider");
  go->transform().SetPosition({0, 0, 0});  // screen centre (240, 400)
  auto* slider = go->AddComponent<ui::Slider>();
  auto* fg = go->AddComponent<ui::Sprite>();
  fg->SetDimensions(200, 20);
  slider->foregroundWidget = fg;
  go->AddComponent<engine::BoxCollider>()->size = {200, 20, 0};
  GameObject* thumb = GameObject::Create("thumb", go);
  slider->thumb = thumb;
  Step();
  engine::Touch t;
  // The bar is 200 wide around 240, so it starts at 140: (190 - 140) / 200 = 0.25. The thumb
  // follows to world x 190 - 240 = -50.
  t.position = {190, 400};  // a quarter of the way along
  t.phase = TouchPhase::Began;
  engine::Input::QueueTouches({t});
  Step();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(thumb->transform().position().x, -50.0f, 1e-3f);
  // The same touch is reused so that the drag continues the press: (330 - 140) / 200 = 0.95.
  t.position = {330, 400};
  t.phase = TouchPhase::Moved;
  engine::Input::QueueTouches({t});
  Step();
  EXPECT_NEAR(slider->value(), 0.95f, 1e-4f);
}

TEST_F(Controls, PopupListsChooseAmongTheirItemsAndRefuseOthers) {
  auto* list = GameObject::Create("language")->AddComponent<ui::PopupList>();
  list->items = {"Japanese", "English"};
  std::vector<std::string> seen;
  list->onChange.Add([&] { seen.push_back(ui::PopupList::current == list ? list->value() : "?"); });
  list->OnClick();
  EXPECT_TRUE(list->isOpen());
  list->Select(1);
  EXPECT_FALSE(list->isOpen());
  EXPECT_EQ(list->selectedIndex(), 1);
  // English is already chosen, so this gives no notice. The unknown text and the index 7 are
  // refused with a warning each and leave the choice alone.
  list->SetValue("English");
  list->SetValue("Klingon");
  list->Select(7);
  EXPECT_EQ(seen, std::vector<std::string>{"English"});
  EXPECT_EQ(log.Count(engine::LogType::Warning, "popup list"), 2);
}

TEST_F(Controls, AnOpenPopupListDrawsItsItemsInRowsUnderItAndATapOnARowChoosesThatItem) {
  GameObject* go = GameObject::Create("category");
  go->transform().SetPosition({0, 200, 0});  // screen (240, 600)
  go->AddComponent<ui::Sprite>()->SetDimensions(200, 40);
  go->AddComponent<engine::BoxCollider>()->size = {200, 40, 0};
  auto* list = go->AddComponent<ui::PopupList>();
  list->items = {"Bug", "Idea", "Other"};
  Step();
  // Two list heights of 40 below the centre at 600, and outside the list's own box of 580 to 620.
  Tap(240, 520);  // where the second row shows once open
  EXPECT_EQ(list->selectedIndex(), -1) << "a closed list draws no rows";
  Tap(240, 600);
  ASSERT_TRUE(list->isOpen());
  // The rows are objects under a child named Items, numbered from 0, so Item 1 is the second. The
  // pointer is read only before the tap that closes the list, as the row goes with it.
  const GameObject* second = GameObject::Find("category/Items/Item 1");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponentInChildren<ui::Label>()->text(), "Idea");
  Tap(240, 520);
  EXPECT_FALSE(list->isOpen());
  EXPECT_EQ(list->value(), "Idea");
  EXPECT_EQ(GameObject::Find("category/Items/Item 1"), nullptr) << "the rows go with the closing";
  // The first tap opens the list again and the second closes it without touching the choice.
  Tap(240, 600);
  Tap(240, 600);
  EXPECT_FALSE(list->isOpen()) << "a second tap on the list closes it again";
  EXPECT_EQ(list->value(), "Idea");
}

}  // namespace
