// Components the scenes carry for other phones and stores: they leave their objects as the scene
// set them, frame after frame.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "shell/AndroidOnlyActiveObject.h"
#include "shell/AndroidOnlyObject.h"
#include "shell/BackgroundColorIOS.h"
#include "shell/InAppPurchaseManagerScript.h"
#include "shell/OldIphoneBalance.h"
#include "shell/ProductList.h"
#include "shell/RewardBox.h"
#include "shell/RewardFirstThrow.h"
#include "shell/RewardWindow.h"
#include "shell/StoreKitEventListenerCustomized.h"
#include "shell/TapjoyShowOfferButton.h"
#include "shell/iOSBackground.h"
#include "shell/iOSMoveObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class InertComponentsTest : public testsupport::EngineTest {};

// Both objects start in a state that a working component would disturb: one is active at an uneven
// position, the other is hidden. The components' references point back at these same two objects,
// so a toggle or a move would show in the checks below.
TEST_F(InertComponentsTest, ObjectsKeepTheirSceneStateWhileTheComponentsRun) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetLocalPosition({3, -4, 0});
  GameObject* hidden = GameObject::Create("AndroidOnly");
  hidden->SetActive(false);
  hidden->AddComponent<AndroidOnlyActiveObject>();
  holder->AddComponent<AndroidOnlyObject>();
  holder->AddComponent<BackgroundColorIOS>();
  auto* backdrop = holder->AddComponent<iOSBackground>();
  backdrop->activeCheckObject = hidden;
  auto* mover = holder->AddComponent<iOSMoveObject>();
  // The mover's target is its own holder, so a move would change the position compared after the
  // steps.
  mover->move = holder;
  auto* balance = holder->AddComponent<OldIphoneBalance>();
  balance->iPhoneBalanceObject = holder;
  // The height differs from the holder's y of -4, so applying it would also fail the position
  // check.
  balance->balancePosY = 40;
  holder->AddComponent<RewardBox>();
  holder->AddComponent<RewardFirstThrow>();
  holder->AddComponent<RewardWindow>();
  holder->AddComponent<TapjoyShowOfferButton>()->tapjoyPlace = DiamondShop::TapjoyPlace::NoLife;
  holder->AddComponent<InAppPurchaseManagerScript>();
  holder->AddComponent<StoreKitEventListenerCustomized>()->shopDialog = hidden;

  Step(5);

  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(holder->transform().localPosition(), (engine::Vector3{3, -4, 0}));
  // Still zero while the holder stands at (3, -4, 0), so the mover has not even taken over its
  // target's position.
  EXPECT_EQ(mover->newPos, (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(backdrop->titleOkFlag);
  EXPECT_EQ(ProductList::Products.size(), 6u);
}

}  // namespace
