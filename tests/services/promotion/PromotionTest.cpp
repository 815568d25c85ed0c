// The promotion pieces: the more-apps icon's downloads from the image host and where its tap
// leads, the cage's hamster-app button and the icons' two-picture animation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cage/VisitManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/media/Renderer.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/ads/old/AdManager.h"
#include "services/promotion/CageHamsterButton.h"
#include "services/promotion/CatIconAnimation.h"
#include "services/promotion/ChangeCat.h"
#include "services/promotion/IconManager.h"
#include "tests/services/ServerFixture.h"
#include "ui/Sprite.h"

namespace {

using Quillmarsh::More::IconManager;

// Shared pieces of the icon tests: icons are built without starting a download, the picture on
// show is read by its texture name, and the last link handed to the platform is read back. The
// server behind the downloads comes from the fixture.
class IconManagerTest : public servicestest::ServerFixture {
 protected:
  // An icon on a renderer, its downloads not yet started.
  IconManager* Make() {
    auto* object = engine::GameObject::Create("MoreApps");
    object->AddComponent<engine::Renderer>()->sharedMaterial = std::make_shared<engine::Material>();
    auto* icon = object->AddComponent<IconManager>();
    // The default picture is 8 wide and named "default", so a test can tell it from a downloaded
    // icon by name or by width, the latter being 114.
    icon->defaultIcon = std::make_shared<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false, "default");
    return icon;
  }
  static std::string Shown(IconManager& icon) {
    return icon.gameObject()->GetComponent<engine::Renderer>()->material()->mainTexture;
  }
  static std::string LastOpened() {
    const auto& opened = engine::Application::openedUrls();
    // With nothing opened yet the list is empty and back() on it would be undefined, so the empty
    // string stands for "no link".
    return opened.empty() ? "" : opened.back();
  }
};

TEST_F(IconManagerTest, BothDownloadsPutTheIconOnAndTheTapOpensTheEntrysLink) {
  IconManager* icon = Make();
  // rfind with position 0 can match only at the very start, so 0 means "begins with" and a
  // mismatch gives npos. The same form is used for the opened links.
  EXPECT_EQ(icon->Url.rfind(IconManager::EntryPrefix(), 0), 0u);
  icon->isInit = true;
  icon->Init();
  EXPECT_EQ(icon->mode, IconManager::Mode::Connect);
  // Both checks must come before any stepping: the answers arrive only while the test steps, and
  // until then the icon is in Connect with the default picture still on.
  EXPECT_EQ(Shown(*icon), "default");
  ASSERT_TRUE(StepUntilAnswered([&] { return icon->mode == IconManager::Mode::Complete; }));
  EXPECT_EQ(icon->icon->width(), 114);
  EXPECT_EQ(Shown(*icon), icon->icon->name());
  icon->OpenMore();
  EXPECT_EQ(LastOpened().rfind("market://details?id=com.quillmarsh.", 0), 0u);
}

TEST_F(IconManagerTest, WithoutBothDownloadsTheTapOpensTheMakersSite) {
  IconManager* idle = Make();  // isInit off: nothing is fetched
  // There is no event to wait for when nothing is fetched, so a fixed number of steps gives an
  // unwanted download time to show itself.
  StepAnswered(30);
  EXPECT_EQ(idle->mode, IconManager::Mode::Init);
  EXPECT_EQ(Shown(*idle), "default");
  idle->OpenMore();
  EXPECT_EQ(LastOpened(), IconManager::Default);

  IconManager* broken = Make();
  broken->Icon = IconManager::EntryPrefix() + "11/icon.png";  // no such entry
  broken->isInit = true;
  broken->Init();
  // The link's download succeeds and only the picture's fails, and the test relies on no order
  // between them. Waiting for both the filled url and Failure makes sure the link is really there
  // when the tap ignores it.
  ASSERT_TRUE(StepUntilAnswered([&] { return !broken->url.empty() && broken->mode == IconManager::Mode::Failure; }));
  // Further steps check that Failure is final and no late answer moves the mode on.
  StepAnswered(30);
  EXPECT_EQ(broken->mode, IconManager::Mode::Failure);
  broken->OpenMore();
  EXPECT_EQ(LastOpened(), IconManager::Default);

  // A link that is neither a store nor an https page is not opened.
  IconManager* odd = Make();
  odd->url = "intent://evil";
  // The picture is filled in by hand along with the link, so the link's scheme is the thing under
  // test and not a missing picture.
  odd->icon = odd->defaultIcon;
  odd->OpenMore();
  EXPECT_EQ(LastOpened(), IconManager::Default);
}

TEST(CatIconAnimation, FrameTimesGiveTheTwoPicturesAndRestartPastASecondAndAHalf) {
  // The caller owns the running time, and Step() changes it through the reference. The sums are
  // 0.5 for "_4", 1.0 for "_5" and 1.6, still "_5" but past the limit, so the time restarts and
  // the fourth call is back at "_4".
  float timer = 0;
  std::vector<std::string> suffixes;
  for (float dt : {0.5f, 0.5f, 0.6f, 0.5f}) suffixes.push_back(CatIconAnimation::Step(timer, dt));
  EXPECT_EQ(suffixes, (std::vector<std::string>{"_4", "_5", "_5", "_4"}));
  // Only the hamster prefix ends in an underscore. With picture number 3 the full names are
  // "hamster_3_4" and "ad_cat3_4".
  EXPECT_EQ(CatIconAnimation::Prefix(true), "hamster_");
  EXPECT_EQ(CatIconAnimation::Prefix(false), "ad_cat");
}

class CageHamsterButtonTest : public servicestest::ServerFixture {};

TEST_F(CageHamsterButtonTest, AHidingObjectOnScreenHidesTheButtonAndTheTapOpensTheServersLink) {
  DiamondShop::CageHamsterButton.Set(true);
  DiamondShop::CageHamsterButtonDispVer.Set(0);
  DiamondShop::CageHamsterButtonURL.Set("market://details?id=com.quillmarsh.burrowbell");
  SaveData::initFlag = false;  // a record without a database, one stage cleared
  SaveData::instance = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  SaveData::instance->data.stageStars = {3};
  auto* button = engine::GameObject::Create("CageHamsterButton")->AddComponent<CageHamsterButton>();
  // The shown part is an object apart from the one carrying the component, so hiding it leaves the
  // component itself active.
  button->dispObject = engine::GameObject::Create("Button");
  button->cat = button->dispObject->AddComponent<ui::Sprite>();
  button->isHideObject = engine::GameObject::Create("Window");
  // The window has to be closed before the first step, or the button would already be hidden at
  // the first check.
  button->isHideObject->SetActive(false);
  Step();
  EXPECT_TRUE(button->dispObject->activeSelf());
  // The test does not choose the picture number, so it is read back from the button. After a
  // single short step the animation is still on its "_4" picture.
  EXPECT_EQ(button->cat->spriteName(), "hamster_" + std::to_string(button->catnum) + "_4");
  button->isHideObject->SetActive(true);
  Step();
  EXPECT_FALSE(button->dispObject->activeSelf());

  // The method is called directly rather than through a tap on screen, so it opens the link
  // although the shown part is hidden at this point.
  button->Click();
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), "market://details?id=com.quillmarsh.burrowbell");
}

class ChangeCatTest : public testsupport::EngineTest {
 protected:
  // An icon on its slot, over a stored table where only the cage's cat icon is switched on.
  ChangeCat* Make(Quill::AdSetting setting, bool hamster) {
    Quill::AdTable table;
    // Both rows carry the weight 100 and differ in the second field, 1 for on and 0 for off. An
    // icon that looked only at weights would wrongly show for row 23.
    table.list = std::vector<std::optional<Quill::AdTable::Status>>{
        Quill::AdTable::Status(24, 1, 100, 0, 0, 0, 0, "", "", "", "", ""),
        Quill::AdTable::Status(23, 0, 100, 0, 0, 0, 0, "", "", "", "", "")};
    Quill::Android::Ad::AdManager::SetOldAdTable(&table);
    // The manager wakes with the stored table, so the table has to be stored before this component
    // is added.
    engine::GameObject::Create("AdManager")->AddComponent<Quill::Android::Ad::AdManager>();
    auto* object = engine::GameObject::Create("CatIcon");
    auto* slot = object->AddComponent<Quill::Android::Ad::AdController>();
    slot->adSetting = setting;
    auto* icon = object->AddComponent<ChangeCat>();
    icon->ad = slot;
    icon->hamster = hamster;
    icon->cat = object->AddComponent<ui::Sprite>();
    return icon;
  }
};

TEST_F(ChangeCatTest, TheIconShowsOnlyForASwitchedOnPlacementOutsideAVisit) {
  struct Case {
    Quill::AdSetting setting;
    bool visiting;
    bool shown;
  } cases[] = {{Quill::AdSetting::CageCatInterstitialIcon, false, true},
               {Quill::AdSetting::CageCatInterstitialIcon, true, false},
               {Quill::AdSetting::TitleCatInterstitialIcon, false, false},       // its row is off
               {Quill::AdSetting::TitleHamsterInterstitialIcon, false, false}};  // no row
  for (const Case& c : cases) {
    // The flag is set before the icon exists, so the icon's first step already sees the right
    // visit state.
    VisitManager::VisitMode = c.visiting;
    ChangeCat* icon = Make(c.setting, false);
    // One step of half a second leaves the animation at 0.5, which gives the "_4" picture expected
    // below.
    Step(1, 0.5f);
    EXPECT_EQ(icon->gameObject()->activeSelf(), c.shown) << static_cast<int>(c.setting) << " " << c.visiting;
    if (c.shown) {
      EXPECT_EQ(icon->cat->spriteName(), "ad_cat" + std::to_string(icon->catnum) + "_4");
    }
    // The icon goes at once, so none from an earlier case is still running when the next one
    // changes the visit flag.
    engine::GameObject::DestroyImmediate(icon->gameObject());
  }
  // The flag is static and would otherwise carry over into later tests.
  VisitManager::VisitMode = false;
}

}  // namespace
