// The rewarded-video button: a watched video steps the kind's counter, the gauge climbs to it at
// a fixed speed and a full gauge grants the item and starts again; the loading dots.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/ads/VidoraButton.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "tests/support/EngineTest.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using HeartType = DiamondShop::HeartType;

// Counts the result messages it is sent.
class ResultCounter : public engine::Component {
 public:
  int results = 0;
  void VidoraResult() { ++results; }
  // The name in the table must match the one the fixture gives its TouchMessage. Chaining to
  // Component::Messages() keeps the base class's own messages reachable.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"VidoraResult", &ResultCounter::VidoraResult}}, Component::Messages());
    return table;
  }
};

class VidoraButtonTest : public testsupport::EngineTest {
 protected:
  VidoraButtonTest() {
    SaveData::initFlag = false;  // a record without a database
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    SaveData::instance = save;
    // Two of three hearts put the gauge at 2/3, so a single reward fills it.
    DiamondShop::SetVidoraHeartMaxNum(HeartType::Stamina, 3);
    DiamondShop::SetHeartNum(HeartType::Stamina, 2);

    button = engine::GameObject::Create("VidoraButton")->AddComponent<VidoraButton>();
    button->heartType = HeartType::Stamina;
    button->category = BuyDiamondWindow::Category::None;  // no grant: the counter's cycle only
    button->heartSprite = engine::GameObject::Create("Gauge", button->gameObject())->AddComponent<ui::Sprite>();
    auto* results = engine::GameObject::Create("Results", button->gameObject());
    counter = results->AddComponent<ResultCounter>();
    button->resultTouchMessage = results->AddComponent<TouchMessage>();
    button->resultTouchMessage->sendObjects.emplace_back(results, "VidoraResult", "");
    // Opened last, once the kind, the gauge sprite and the result message are in place.
    button->OpenInfo();
  }

  SaveData* save = nullptr;
  VidoraButton* button = nullptr;
  ResultCounter* counter = nullptr;
};

TEST_F(VidoraButtonTest, AFullGaugeGrantsAfterFortyFramesAndStartsAgain) {
  // Both percentages can be 0 before the gauge is set up, so equality alone could end the wait too
  // early; the target must also be above 0.
  StepUntil([&] { return button->heartDispPercent == button->heartPercent && button->heartPercent > 0; });
  EXPECT_FLOAT_EQ(button->heartDispPercent, 2.0f / 3.0f);

  button->GetMediationReward();
  Step();  // the reward is handled, the gauge starts climbing
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Stamina), 3);
  EXPECT_EQ(counter->results, 1);
  EXPECT_TRUE(VidoraButton::AnimationFlag);

  // Starts at 1 for the Step already taken above. From 2/3 to full in 40 steps is 1/120 of the
  // gauge a frame. The limit of 200 ends the loop if the count never returns to 0.
  int frames = 1;
  while (DiamondShop::GetHeartNum(HeartType::Stamina) != 0 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 41);  // 40 steps of the gauge, the grant on the last
  EXPECT_EQ(button->heartDispPercent, 0.0f);
  EXPECT_FALSE(VidoraButton::AnimationFlag);
  EXPECT_FALSE(DiamondShop::GetVidoraActive(HeartType::Stamina));
  EXPECT_TRUE(DiamondShop::GetHeartTypeItemGetFlag(HeartType::Stamina));
}

TEST_F(VidoraButtonTest, ResultMessagesOnlyNeitherCountNorLog) {
  // The message still goes out once, but the count stays at the fixture's 2 instead of rising to
  // 3.
  button->resultTouchMessageOnly = true;
  button->GetMediationReward();
  Step();
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Stamina), 2);
  EXPECT_EQ(counter->results, 1);
}

TEST_F(VidoraButtonTest, LoadingDots) {
  auto* load = engine::GameObject::Create("Load")->AddComponent<MessageWindow>();
  load->textMesh = engine::GameObject::Create("Text", load->gameObject())->AddComponent<ui::Label>();
  button->loadWindow = load;
  button->loadWindowTime = 10;
  // Each band of 20 counts adds a dot. Setting the count to the start of a band checks each text
  // after one frame instead of running through the whole cycle.
  for (const auto& [count, text] : {std::pair{0, "Loading."}, {20, "Loading.."}, {40, "Loading..."}}) {
    button->loadCount = count;
    Step();
    EXPECT_EQ(load->text(), text);
  }
}

TEST_F(VidoraButtonTest, AnotherKindsButtonLeavesTheGaugeAlone) {
  // The current kind is static, shared by all buttons, and is changed here after the window has
  // opened. This Stamina button would otherwise climb towards 2/3; five frames later it still
  // shows 0.
  VidoraButton::CurrentHeartType = HeartType::Life;
  Step(5);
  EXPECT_EQ(button->heartDispPercent, 0.0f);
}

}  // namespace
