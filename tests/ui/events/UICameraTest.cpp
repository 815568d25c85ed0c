#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "tests/support/EngineTest.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/events/UICamera.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using ui::UICamera;
using Lines = std::vector<std::string>;

Lines cameraHeard;

// Writes down every UI event its object receives.
class EventLog : public engine::Component {
 public:
  void OnPress(bool down) { Note(std::string("press ") + (down ? "down" : "up")); }
  void OnSelect(bool on) { Note(std::string("select ") + (on ? "on" : "off")); }
  void OnClick() { Note("click"); }
  void OnDoubleClick() { Note("double"); }
  void OnDragStart() { Note("dragstart"); }
  void OnDrag() {
    Note("drag " + std::to_string(static_cast<int>(UICamera::currentDelta.x)) + "," +
         std::to_string(static_cast<int>(UICamera::currentDelta.y)));
  }
  void OnDragEnd() { Note("dragend"); }
  void OnDragOver(GameObject* dragged) { Note("over " + Name(dragged)); }
  void OnDragOut(GameObject* dragged) { Note("out " + Name(dragged)); }
  void OnDrop(GameObject* dragged) { Note("drop " + Name(dragged)); }
  void OnHover(bool on) { Note(std::string("hover ") + (on ? "on" : "off")); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"OnPress", &EventLog::OnPress},
                                             {"OnSelect", &EventLog::OnSelect},
                                             {"OnClick", &EventLog::OnClick},
                                             {"OnDoubleClick", &EventLog::OnDoubleClick},
                                             {"OnDragStart", &EventLog::OnDragStart},
                                             {"OnDrag", &EventLog::OnDrag},
                                             {"OnDragEnd", &EventLog::OnDragEnd},
                                             {"OnDragOver", &EventLog::OnDragOver},
                                             {"OnDragOut", &EventLog::OnDragOut},
                                             {"OnDrop", &EventLog::OnDrop},
                                             {"OnHover", &EventLog::OnHover}},
                                            Component::Messages());
    return table;
  }

 private:
  static std::string Name(GameObject* go) { return go ? go->name() : "none"; }
  void Note(const std::string& what) { cameraHeard.push_back(name() + ": " + what); }
};

// A 480 x 800 screen seen by a UI camera at one world unit per pixel: screen (x, y) is world
// (x - 240, y - 400).
class UICameraTest : public testsupport::EngineTest {
 protected:
  UICameraTest() {
    cameraHeard.clear();
    engine::Screen::SetSize(480, 800);
    camera = MakeCamera("UI Root", 0);
  }
  static UICamera* MakeCamera(const char* name, float depth, engine::Rect viewport = {0, 0, 1, 1}) {
    auto* go = GameObject::Create(name);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 400;
    cam->nearClipPlane = -10;
    cam->farClipPlane = 10;
    cam->depth = depth;
    cam->rect = viewport;
    return go->AddComponent<UICamera>();
  }
  static GameObject* Widget(const char* name, Vector2 screenCentre, Vector2 size, float z = 0) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition({screenCentre.x - 240, screenCentre.y - 400, z});
    go->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0};
    go->AddComponent<EventLog>();
    return go;
  }
  void Touch(TouchPhase phase, float x, float y, int finger = 0) {
    engine::Touch t;
    t.fingerId = finger;
    t.position = {x, y};
    t.phase = phase;
    engine::Input::QueueTouches({t});
    Step();
  }
  Lines Take() {
    Lines out;
    out.swap(cameraHeard);
    return out;
  }
  UICamera* camera;
};

TEST_F(UICameraTest, TapReachesTheWidgetNearestTheCameraAmongOverlappingOnes) {
  Widget("back", {100, 100}, {80, 80}, 0);
  Widget("front", {110, 100}, {80, 80}, -1);
  Touch(TouchPhase::Began, 105, 100);
  EXPECT_EQ(Take(), (Lines{"front: press down", "front: select on"}));
  EXPECT_EQ(UICamera::selectedObject.get()->name(), "front");
  EXPECT_TRUE(UICamera::IsPressed(GameObject::Find("front")));
  Touch(TouchPhase::Ended, 105, 100);
  EXPECT_EQ(Take(), (Lines{"front: press up", "front: click"}));
  // Outside the front widget only the back one is under the finger.
  Touch(TouchPhase::Began, 62, 100);
  Touch(TouchPhase::Ended, 62, 100);
  EXPECT_EQ(Take(),
            (Lines{"back: press down", "front: select off", "back: select on", "back: press up", "back: click"}));
}

TEST_F(UICameraTest, WidgetDepthOrdersHitsBeforeDistance) {
  Widget("panel", {100, 100}, {200, 200}, -5);  // nearest, but no widget depth
  Widget("low", {100, 100}, {80, 80}, -2);
  Widget("high", {100, 100}, {80, 80}, 0);
  UICamera::SetDepthResolver([](const GameObject& go) -> std::optional<int> {
    if (go.name() == "low") return 1;
    if (go.name() == "high") return 7;
    return std::nullopt;
  });
  Touch(TouchPhase::Began, 100, 100);
  EXPECT_EQ(Take(), (Lines{"high: press down", "high: select on"}));
  Touch(TouchPhase::Ended, 100, 100);
  Take();
  Touch(TouchPhase::Began, 190, 100);  // only the panel is there
  EXPECT_EQ(Take(), (Lines{"panel: press down", "high: select off", "panel: select on"}));
}

TEST_F(UICameraTest, AWidgetClippedAwayByItsPanelTakesNoTouch) {
  // A scrolled list row nearer the camera than the button below it, but outside the list's clip
  // region there: the button takes the tap. Inside the region the row does.
  GameObject* list = GameObject::Create("list");
  list->transform().SetPosition({100 - 240, 100 - 400, 0});
  auto* clip = list->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, 0}, {100, 100}};
  GameObject* row = Widget("row", {100, 160}, {100, 80}, -2);
  row->SetParent(list);
  Widget("button", {100, 180}, {40, 40}, 0);
  Touch(TouchPhase::Began, 100, 180);
  Touch(TouchPhase::Ended, 100, 180);
  EXPECT_EQ(Take(), (Lines{"button: press down", "button: select on", "button: press up", "button: click"}));
  Touch(TouchPhase::Began, 100, 140);
  EXPECT_EQ(Take(), (Lines{"row: press down", "button: select off", "row: select on"}));
}

TEST_F(UICameraTest, ACamerasTouchesStayInItsOwnTree) {
  // A second UI tree above, drawn at another scale: its camera sees the first tree's button
  // where the button is not drawn for it, and its touch there reaches nothing.
  GameObject* root = camera->gameObject();
  GameObject* button = Widget("button", {100, 100}, {40, 40});
  button->SetParent(root);
  UICamera* zoomed = MakeCamera("Map Root", 5);
  zoomed->cachedCamera()->orthographicSize = 100;  // four times larger
  // Screen (100, 100) is world (-35, -75) for the zoomed camera, inside the button's box.
  button->transform().SetPosition({-35, -75, 0});
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), (Lines{}));
  // Where the zoomed camera has nothing of its own, the lower camera takes the touch.
  button->transform().SetPosition({-140, -300, 0});
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), (Lines{"button: press down", "button: select on", "button: press up", "button: click"}));
}

TEST_F(UICameraTest, ABareTouchAreaRanksWithItsPanelsWidgets) {
  // A popup's screen-wide blocker drawn below its widgets, and its list's drag area with no
  // widget of its own in front of it: the drag area takes the touch.
  GameObject* popup = GameObject::Create("popup");
  popup->AddComponent<ui::Panel>()->SetDepth(3);
  GameObject* blocker = Widget("blocker", {240, 400}, {480, 800}, 1);
  blocker->SetParent(popup);
  blocker->AddComponent<ui::Sprite>()->SetDepth(-100);
  Widget("area", {100, 100}, {100, 100}, 0)->SetParent(popup);
  Touch(TouchPhase::Began, 100, 100);
  EXPECT_EQ(Take(), (Lines{"area: press down", "area: select on"}));
}

TEST_F(UICameraTest, DragPastTheThresholdMovesOverAnotherWidgetAndDrops) {
  Widget("item", {100, 100}, {60, 60});
  Widget("slot", {300, 100}, {60, 60});
  Touch(TouchPhase::Began, 100, 100);
  Take();
  Touch(TouchPhase::Moved, 120, 100);  // 20 px: not yet a drag
  EXPECT_TRUE(Take().empty());
  Touch(TouchPhase::Moved, 150, 100);  // 50 px: the drag starts with the whole movement
  EXPECT_EQ(Take(), (Lines{"item: dragstart", "item: out item", "item: drag 50,0"}));
  Touch(TouchPhase::Stationary, 150, 100);
  EXPECT_TRUE(Take().empty());
  Touch(TouchPhase::Moved, 300, 103);
  EXPECT_EQ(Take(), (Lines{"slot: over item", "item: drag 150,3"}));
  Touch(TouchPhase::Ended, 300, 103);
  EXPECT_EQ(Take(), (Lines{"slot: drop item", "item: press up", "item: dragend"}));
}

TEST_F(UICameraTest, ClicksNeedTheSameObjectAndAProperEnd) {
  Widget("a", {100, 100}, {60, 60});
  Widget("b", {150, 100}, {30, 30});
  // Slid onto a neighbour without dragging: released, not clicked.
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Moved, 140, 100);
  Touch(TouchPhase::Ended, 140, 100);
  EXPECT_EQ(Take(), (Lines{"a: press down", "a: select on", "a: press up"}));
  // Cancelled by the system, and a finger that vanished from the list.
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Canceled, 100, 100);
  Touch(TouchPhase::Began, 100, 100);
  Step();
  EXPECT_EQ(Take(), (Lines{"a: press down", "a: press up", "a: press down", "a: press up"}));
  // Two quick taps make a double click; a destroyed widget hears nothing more.
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), (Lines{"a: press down", "a: press up", "a: click", "a: press down", "a: press up", "a: click",
                           "a: double"}));
  Touch(TouchPhase::Began, 100, 100);
  GameObject::DestroyImmediate(GameObject::Find("a"));
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), (Lines{"a: press down"}));
}

TEST_F(UICameraTest, DisabledCollidersAndOtherCamerasViewports) {
  GameObject* hidden = Widget("hidden", {100, 100}, {60, 60}, -1);
  Widget("under", {100, 100}, {60, 60}, 0);
  hidden->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), (Lines{"under: press down", "under: select on", "under: press up", "under: click"}));

  // A higher camera covering the top half of the screen takes touches there first.
  UICamera* top = MakeCamera("Popup Camera", 5, {0, 0.5f, 1, 0.5f});
  top->gameObject()->transform().SetPosition({1000, 0, 0});
  top->GetComponent<engine::Camera>()->orthographicSize = 200;  // still one unit per pixel
  GameObject* popup = Widget("popup", {0, 0}, {100, 100});
  popup->transform().SetPosition({1000, 0, 0});  // centre of the top half: screen (240, 600)
  Touch(TouchPhase::Began, 240, 600);
  EXPECT_EQ(Take(), (Lines{"popup: press down", "under: select off", "popup: select on"}));
  EXPECT_EQ(UICamera::current, top);
  Touch(TouchPhase::Ended, 240, 600);
  Take();
  Touch(TouchPhase::Began, 100, 100);  // the lower half only has the first camera
  EXPECT_EQ(Take(), (Lines{"under: press down", "popup: select off", "under: select on"}));
  EXPECT_EQ(UICamera::current, camera);
}

TEST_F(UICameraTest, SchemeFollowsTheLastInputAndHoverNeedsTheMouse) {
  int changes = 0;
  UICamera::onSchemeChange = [&] { ++changes; };
  EXPECT_EQ(UICamera::currentScheme, ui::ControlScheme::Touch);
  engine::Input::QueueKeyDown(engine::KeyCode::DownArrow);
  Step();
  EXPECT_EQ(UICamera::currentScheme, ui::ControlScheme::Controller);
  Touch(TouchPhase::Began, 10, 10);
  EXPECT_EQ(UICamera::currentScheme, ui::ControlScheme::Touch);
  EXPECT_EQ(changes, 2);

  Widget("button", {100, 100}, {60, 60});
  engine::Input::QueueMouse({100, 100}, false);
  Step();
  EXPECT_TRUE(Take().empty());  // no mouse on a phone
  camera->useMouse = true;
  engine::Input::QueueMouse({100, 100}, false);
  Step();
  engine::Input::QueueMouse({300, 300}, false);
  Step();
  EXPECT_EQ(Take(), (Lines{"button: hover on", "button: hover off"}));
  engine::Input::QueueMouse({100, 100}, true);
  Step();
  engine::Input::QueueMouse({100, 100}, false);
  Step();
  EXPECT_EQ(Take(), (Lines{"button: press down", "button: select on", "button: press up", "button: click"}));
  EXPECT_EQ(UICamera::currentScheme, ui::ControlScheme::Mouse);
}

TEST_F(UICameraTest, GenericHandlerHearsEveryEventAndPressArrivesBeforeUpdate) {
  struct SeesPressInUpdate : engine::Component {
    bool pressedSeen = false;
    void Update() override { pressedSeen = UICamera::IsPressed(gameObject()); }
  };
  GameObject* button = Widget("button", {100, 100}, {60, 60});
  auto* watcher = button->AddComponent<SeesPressInUpdate>();
  auto* spy = GameObject::Create("spy");
  spy->AddComponent<EventLog>();
  UICamera::genericEventHandler = spy;
  Touch(TouchPhase::Began, 100, 100);
  EXPECT_TRUE(watcher->pressedSeen);
  EXPECT_EQ(Take(), (Lines{"button: press down", "spy: press down", "button: select on", "spy: select on"}));
}

}  // namespace

namespace {

// The frame's input settings are the highest camera's; among cameras of one depth, the first made.
TEST_F(UICameraTest, TheHighestCameraSetsTheFramesInputSettings) {
  Widget("button", {100, 100}, {60, 60});
  UICamera* same = MakeCamera("Same Depth", 0, {0, 0, 0, 0});
  same->useTouch = false;
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), (Lines{"button: press down", "button: select on", "button: press up", "button: click"}));

  UICamera* higher = MakeCamera("Higher", 3, {0, 0, 0, 0});
  higher->useTouch = false;
  Touch(TouchPhase::Began, 100, 100);
  Touch(TouchPhase::Ended, 100, 100);
  EXPECT_EQ(Take(), Lines{});
}

}  // namespace
