// The cage's help book in the running scene: paging, topics, the missing-page fallback, and the
// first visit that opens it once.

#include "cage/HelpManager.h"

#include <gtest/gtest.h>

#include <string>

#include "cage/NameInputWindow.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "shell/LocalizationCustom.h"
#include "tests/cage/CageSceneFixture.h"
#include "ui/Button.h"

namespace cagetest {
namespace {

// Reads the help book through what a player would see: the page counter, the picture's asset name
// and which buttons are active under helpPaper. Press works a button and runs two frames before
// anything is read. What the save holds when the cage opens, a named player or a hamster already
// living there, decides whether the book opens by itself, so the tests set that up before
// OpenCage.
class HelpManagerTest : public CageSceneTest {
 protected:
  HelpManager& Book() { return *cage->catHelpManager; }
  // A child that does not exist reads as hidden.
  bool Shown(const std::string& child) {
    engine::GameObject* go = Book().helpPaper->FindChild(child);
    return go != nullptr && go->activeSelf();
  }
  void Press(const std::string& child) {
    engine::GameObject* go = Book().helpPaper->FindChild(child);
    ASSERT_NE(go, nullptr) << child;
    go->GetComponent<ui::Button>()->OnClick();
    Frames(2);
  }
  std::string Counter() { return Book().pageIndexLabel->text(); }
  std::string Picture() { return Book().resourcesBytesLoader->assetName; }
};

TEST_F(HelpManagerTest, PagesStayWithinTheTopicAndEachTopicKeepsItsPage) {
  StartGame();
  OpenCage();
  HelpManager& book = Book();
  // A page number below the range is brought back on opening: -1 shows as page 1 of 4.
  book.helpStatusList[0].paperNo = -1;
  book.OpenHelp();
  EXPECT_EQ(Counter(), "1/4");
  EXPECT_EQ(Picture(), "help/help_jp_1");
  EXPECT_TRUE(Book().resourcesBytesLoader->texture() != nullptr) << "the shipped page picture loads";
  EXPECT_FALSE(Shown("PrevButton"));
  EXPECT_TRUE(Shown("NextButton"));
  EXPECT_FALSE(Shown("EndButton"));
  // OnClick is called directly, so the press arrives although the button is hidden, and the book
  // itself has to stop at page 1.
  Press("PrevButton");
  EXPECT_EQ(Counter(), "1/4");
  // Five steps from page 1 would lead to page 6; the topic ends at 4.
  for (int i = 0; i < 5; ++i) book.NextPaper();
  EXPECT_EQ(Counter(), "4/4");
  EXPECT_TRUE(Shown("EndButton"));
  EXPECT_FALSE(Shown("NextButton"));
  EXPECT_TRUE(Shown("PrevButton"));

  Press("Tab1");
  EXPECT_EQ(Counter(), "1/3");
  EXPECT_EQ(Picture(), "help/help_mix_jp_1");
  EXPECT_EQ(book.helpStatusList[1].tabLabelList[0]->color(), book.tabColorOn);
  EXPECT_EQ(book.helpStatusList[0].tabLabelList[0]->color(), book.tabColorOff);
  book.ChangeHelp("7");  // no such topic
  // Neither a number without a topic nor a text that is no number may move statusIndex away from
  // 1.
  book.ChangeHelp("x");
  EXPECT_EQ(book.statusIndex, 1);
  Press("Tab0");
  EXPECT_EQ(Counter(), "4/4") << "a topic keeps its page";
}

TEST_F(HelpManagerTest, AMissingPagePictureHidesOnlyThePicture) {
  StartGame();
  OpenCage();
  // The key has to be replaced before the book opens, because the page's asset name is built from
  // it: help/none_ plus page 1.
  LocalizationCustom::ReplaceKey("help_jp_", "help/none_");  // another language's page set
  Book().OpenHelp();
  EXPECT_EQ(Picture(), "help/none_1");
  EXPECT_FALSE(Book().resourcesBytesLoader->gameObject()->activeSelf());
  // The count does not depend on the picture, so paging still works.
  EXPECT_EQ(Counter(), "1/4");
  EXPECT_TRUE(Shown("NextButton"));
}

TEST_F(HelpManagerTest, AFirstVisitOpensTheHelpOnceAndItsEndLeadsToTheNaming) {
  playerNamed = false;
  StartGame();
  AddHamster(1, 0, -1);  // the first hamster, not yet in the cage
  OpenCage();
  NameInputWindow* naming = cage->nameInputWindow.get();
  ASSERT_TRUE(Book().helpPaper->activeSelf());
  EXPECT_FALSE(naming->window->openFlag()) << "the naming waits for the help";
  EXPECT_FALSE(Shown("CloseButton")) << "not finished before";
  // Three steps lead from page 1 to page 4, where the end button takes the place of the next
  // button.
  for (int i = 0; i < 3; ++i) Press("NextButton");
  Press("EndButton");
  Frames(40);
  EXPECT_FALSE(Book().helpPaper->activeSelf());
  EXPECT_TRUE(Book().HelpFlag());
  EXPECT_TRUE(naming->window->openFlag());

  // The finished flag survives the restart, which keeps the book closed here and gives it a close
  // button when opened from the menu.
  Restart();
  OpenCage();
  EXPECT_FALSE(Book().helpPaper->activeSelf()) << "the help opens by itself only once";
  cage->OpenMenuWindow();
  Frames(40);
  cage->menuWindow->gameObject()->FindChild("Help")->GetComponent<ui::Button>()->OnClick();
  Frames(2);
  EXPECT_TRUE(Book().helpPaper->activeSelf());
  EXPECT_TRUE(Shown("CloseButton"));
}

TEST_F(HelpManagerTest, APlayerWhoAlreadyKeepsHamstersSkipsTheHelpAndTheFirstTutorial) {
  StartGame();
  AddHamster(1, 0, 0);  // already in the cage
  OpenCage();
  EXPECT_FALSE(Book().helpPaper->activeSelf());
  // Opening the cage marks both the help and the tutorial as done for such a player, without
  // showing the book.
  EXPECT_TRUE(Book().HelpFlag());
  EXPECT_TRUE(CageManager::CatTutorialFlag());
}

}  // namespace
}  // namespace cagetest
