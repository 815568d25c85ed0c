/*
 * Follows a tap from the button component that gets it to the objects, scenes or pages it reaches.
 * Receivers write what they hear into one list, and the tap sound is counted on the main manager's
 * source. TouchMessage and CallMethod send text, while TouchUtility sends itself, so the tests
 * compare names and arguments as well as the number of calls. TweenManager and
 * KestruneObjectSingleton are tried directly, without a tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "shell/CallMethod.h"
#include "shell/KestruneObjectSingleton.h"
#include "shell/LoadManager.h"
#include "shell/MainManager.h"
#include "shell/SceneManager.h"
#include "shell/SceneManager2.h"
#include "shell/SoundSources.h"
#include "shell/TouchMessage.h"
#include "shell/TouchUtility.h"
#include "shell/TweenManager.h"
#include "tests/support/EngineTest.h"
#include "ui/Label.h"
#include "ui/PropertyTweens.h"

namespace {

// Outlives the single test, so the fixture's constructor empties it.
std::vector<std::string> clicksReceived;

// Records the messages it receives.
class ClickReceiver : public engine::Component {
 public:
  void Hello(std::string text) { clicksReceived.push_back(gameObject()->name() + ":Hello(" + text + ")"); }
  // Writing the sender's name proves that the relay passed itself and not a null pointer.
  void OnClick(TouchUtility* relay) {
    clicksReceived.push_back(gameObject()->name() + ":OnClick(" + (relay ? relay->name : "null") + ")");
  }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Hello", &ClickReceiver::Hello}, {"OnClick", &ClickReceiver::OnClick}});
    return table;
  }
};

class ClickRelayTest : public testsupport::EngineTest {
 protected:
  ClickRelayTest() {
    clicksReceived.clear();
    // Every lookup reports that nothing was found, so no test here depends on language files.
    LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    SoundSources::RegisterClips();
    auto* go = engine::GameObject::Create("MainManager");
    // The object stays inactive until its sound sources are in place, so the manager does not
    // start without them.
    go->SetActive(false);
    manager = go->AddComponent<MainManager>();
    SoundSources::Create(*manager);
    go->SetActive(true);
  }
  // Counts only play events of the touch sound, so other sounds do not disturb the number.
  int TapSounds() const {
    return manager->soundList[static_cast<size_t>(MainManager::SoundType::TouchSound)]->Count(
        engine::AudioEvent::Kind::Play);
  }
  static ClickReceiver* MakeReceiver(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<ClickReceiver>();
  }

  MainManager* manager = nullptr;
};

TEST_F(ClickRelayTest, ATouchMessageSendsInOrderActivatingTargetsThenPlaysTheTapSound) {
  ClickReceiver* first = MakeReceiver("first");
  ClickReceiver* second = MakeReceiver("second");
  second->gameObject()->SetActive(false);
  auto* relay = engine::GameObject::Create("Button")->AddComponent<TouchMessage>();
  // The list mixes good and bad entries: one without a target and one with an unknown method are
  // passed over without an error, and the inactive second target is activated so that it hears its
  // message.
  relay->sendObjects = {{first->gameObject(), "Hello", "a"},
                        {nullptr, "Hello", "lost"},
                        {second->gameObject(), "Hello", "b"},
                        {first->gameObject(), "NoSuchMethod", ""}};
  relay->gameObject()->SendMessage("OnClick");
  EXPECT_EQ(clicksReceived, (std::vector<std::string>{"first:Hello(a)", "second:Hello(b)"}));
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(TapSounds(), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);

  // Taps switched off: a tap does nothing, the direct call still runs.
  relay->onClickFlag = false;
  // With one entry left, each run adds exactly one message. The tap leaves the count at two and
  // the direct call makes it three, with a tap sound of its own.
  relay->sendObjects.resize(1);
  relay->gameObject()->SendMessage("OnClick");
  EXPECT_EQ(clicksReceived.size(), 2u);
  relay->OnClickExecute();
  EXPECT_EQ(clicksReceived.size(), 3u);
  EXPECT_EQ(TapSounds(), 2);

  // Without activation an inactive target hears nothing.
  second->gameObject()->SetActive(false);
  // Now the relay must leave the target as it finds it: inactive and without a message.
  relay->sendObjectActivate = false;
  relay->sendObjects = {{second->gameObject(), "Hello", "c"}};
  relay->OnClickExecute();
  EXPECT_EQ(clicksReceived.size(), 3u);
  EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(ClickRelayTest, AnEmptyTouchMessageOnlyPlaysTheTapSoundAndOthersChangeTheScene) {
  auto* relay = engine::GameObject::Create("Button")->AddComponent<TouchMessage>();
  relay->OnClick();
  EXPECT_EQ(TapSounds(), 1);

  engine::SceneManager::Register("Cage", [] {});
  auto* loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
  // Without a fade the scene change is done within the few frames stepped below.
  loader->fadeTime = 0;
  Step();
  relay->nextSceneName = "Cage";
  relay->OnClick();
  EXPECT_EQ(loader->nextSceneName, "Cage");
  Step(4);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Cage");

  // A new button is made in the new scene. The loader is still used after the change, so it has to
  // survive it.
  auto* again = engine::GameObject::Create("Again")->AddComponent<TouchMessage>();
  again->nextSceneName = "Elsewhere";
  again->nextSceneSame = true;  // wins over the name
  again->playSound = false;
  Step(2);
  again->OnClick();
  // The active scene's own name is asked for, and "Elsewhere" does not get through although it is
  // set.
  EXPECT_EQ(loader->nextSceneName, "Cage");
}

TEST_F(ClickRelayTest, ATouchUtilityLatchesCountsDownAndSendsItselfToEachTarget) {
  ClickReceiver* target = MakeReceiver("target");
  auto* relay = engine::GameObject::Create("Relay")->AddComponent<TouchUtility>();
  EXPECT_EQ(relay->name, "Relay");
  // A new relay comes with one entry that has its method but no target yet, so setting the target
  // is enough.
  EXPECT_EQ(relay->sendGameObject.size(), 1u);
  EXPECT_EQ(relay->sendGameObject[0].methodName, "OnClick");
  relay->sendGameObject[0].gameObject = target->gameObject();
  relay->sendGameObject.push_back({target->gameObject(), ""});  // no method: skipped
  relay->limit = 1;

  relay->OnClick();
  EXPECT_EQ(clicksReceived, (std::vector<std::string>{"target:OnClick(Relay)"}));
  EXPECT_EQ(TapSounds(), 1);
  // Reading the latch clears it, so one tap is reported once.
  EXPECT_TRUE(relay->GetClick());
  EXPECT_FALSE(relay->GetClick());

  relay->OnClick();  // no taps left: nothing at all
  EXPECT_EQ(clicksReceived.size(), 1u);
  EXPECT_EQ(TapSounds(), 1);
  EXPECT_FALSE(relay->GetClick());
  // The count stops at zero and does not go negative with further taps.
  EXPECT_EQ(relay->limit, 0);
}

TEST_F(ClickRelayTest, ATouchUtilityWithAPageChangesThePageAndSendsNothing) {
  auto* pages = engine::GameObject::Create("Pages");
  // The page switcher wakes only after its load manager is wired.
  pages->SetActive(false);
  // This SceneManager changes pages and has its own Scene values. The one in the engine namespace
  // and SceneManager2 deal with whole scenes.
  auto* switcher = pages->AddComponent<SceneManager>();
  switcher->load = engine::GameObject::Create("Load", pages)->AddComponent<LoadManager>();
  // Starting from None makes the later FadeOutSet the work of the tap.
  switcher->load->mode = LoadManager::Mode::None;
  pages->SetActive(true);

  ClickReceiver* target = MakeReceiver("target");
  auto* relay = engine::GameObject::Create("Relay")->AddComponent<TouchUtility>();
  relay->sendGameObject[0].gameObject = target->gameObject();
  // A page on the relay takes the place of its targets: the receiver is wired but hears nothing
  // and no tap sound plays, yet the tap is still latched.
  relay->scene = SceneManager::Scene::Game;
  relay->OnClick();
  EXPECT_TRUE(clicksReceived.empty());
  EXPECT_EQ(TapSounds(), 0);
  EXPECT_EQ(switcher->scene, SceneManager::Scene::Game);
  EXPECT_EQ(switcher->load->mode, LoadManager::Mode::FadeOutSet);
  EXPECT_TRUE(relay->GetClick());
}

TEST_F(ClickRelayTest, TweenManagerStartsItsOwnPiecesAndWalksChildrenBeforeParents) {
  auto* root = engine::GameObject::Create("Root");
  auto* tweens = root->AddComponent<TweenManager>();
  auto* position = root->AddComponent<ui::PositionTween>();
  auto* scale = root->AddComponent<ui::ScaleTween>();
  auto* label = root->AddComponent<ui::Label>();
  // All three start switched off, so finding them on shows that the manager did it.
  for (engine::Component* c : std::vector<engine::Component*>{position, scale, label}) c->SetEnabled(false);

  auto* child = engine::GameObject::Create("Child", root);
  auto* grandchild = engine::GameObject::Create("Grandchild", child);
  auto* childParticles = child->AddComponent<engine::ParticleSystem>();
  auto* grandParticles = grandchild->AddComponent<engine::ParticleSystem>();
  auto* ownParticles = root->AddComponent<engine::ParticleSystem>();

  tweens->OnActiveAll();
  EXPECT_TRUE(position->enabled());
  EXPECT_TRUE(scale->enabled());
  EXPECT_TRUE(label->enabled());
  // One entry for each particle system below the root means that the walk reaches every level and
  // visits each object once.
  EXPECT_EQ(childParticles->history().size(), 1u);
  EXPECT_EQ(grandParticles->history().size(), 1u);
  EXPECT_EQ(ownParticles->history().size(), 0u);  // its own object is not walked

  auto* childTweens = child->AddComponent<TweenManager>();
  auto* childScale = child->AddComponent<ui::ScaleTween>();
  childScale->SetEnabled(false);
  (void)childTweens;
  // The child now has a TweenManager too, yet the grandchild's particles gain one entry and not
  // two.
  tweens->OnActiveTweenAll();
  EXPECT_TRUE(childScale->enabled());
  EXPECT_EQ(grandParticles->history().size(), 2u);

  auto* grandPosition = grandchild->AddComponent<ui::PositionTween>();
  grandPosition->duration = 2;
  position->duration = 3;
  // Skipping sets the durations below the given object to zero. The root's own tween keeps its 3
  // seconds.
  TweenManager::TweenSkipAll(root);
  EXPECT_EQ(grandPosition->duration, 0.0f);
  EXPECT_EQ(childScale->duration, 0.0f);
  EXPECT_EQ(position->duration, 3.0f);
  TweenManager::TweenSkipAll(grandchild);  // nothing below: nothing happens
}

TEST_F(ClickRelayTest, TheGamesDeferredCallSendsItsTextOrAGivenOneToItsTargetOnly) {
  ClickReceiver* target = MakeReceiver("target");
  // The child listens for the same message, so its absence from the list shows that the call does
  // not pass down to children.
  MakeReceiver("child")->gameObject()->SetParent(target->gameObject());
  CallMethod call(target->gameObject(), "Hello", "own");
  call.Send();
  call.Send("given");
  // A method the target does not know is passed over without an error.
  CallMethod(target->gameObject(), "Missing", "").Send();
  EXPECT_EQ(clicksReceived, (std::vector<std::string>{"target:Hello(own)", "target:Hello(given)"}));
  // Destroyed at once and not at the end of the frame, so the next Send already meets a target
  // that is gone.
  engine::GameObject::DestroyImmediate(target->gameObject());
  call.Send();  // the target is gone: nothing happens
  CallMethod().Send();
  EXPECT_EQ(clicksReceived.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ClickRelayTest, KestruneObjectSingletonKeepsTheLastOneToWake) {
  engine::GameObject::Create("first")->AddComponent<KestruneObjectSingleton>();
  auto* second = engine::GameObject::Create("second");
  second->AddComponent<KestruneObjectSingleton>();
  // The instance is the game object that carries the component. The first object still exists but
  // has been replaced.
  EXPECT_EQ(KestruneObjectSingleton::GetInstance(), second);
}

}  // namespace
