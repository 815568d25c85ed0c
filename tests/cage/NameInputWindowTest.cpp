// The naming dialogs of the cage, driven through their buttons in the running scene.

#include "cage/NameInputWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/Setting.h"
#include "tests/cage/CageSceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;

// Several dialogs share the NameInputWindow type and differ by the object they sit on, so Dialog
// finds them by name: one for the player, one for a hamster, one for a newborn. Tap presses a
// button and waits long enough for the window to finish opening or closing. The tests then compare
// the dialog with what was stored, the player's name, the hamster's row or the saved flag that
// Flag() reads, where 0 means the player was never asked.
class NameInputWindowTest : public CageSceneTest {
 protected:
  // Returns null when the scene has no such object or it carries no dialog.
  NameInputWindow* Dialog(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go != nullptr ? go->GetComponent<NameInputWindow>() : nullptr;
  }
  void Tap(NameInputWindow& dialog, const std::string& button) {
    engine::GameObject* go = dialog.window->gameObject()->FindChild(button);
    ASSERT_NE(go, nullptr) << button;
    go->GetComponent<ui::Button>()->OnClick();
    Frames(40);
  }
  static int Flag() { return engine::Prefs::GetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 0); }
};

TEST_F(NameInputWindowTest, TheFirstNamingOpensInTheCageAndItsNameIsKept) {
  playerNamed = false;
  StartGame();
  OpenCage();
  NameInputWindow* dialog = Dialog("NameInputWindow");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->window->openFlag());
  // The random button belongs to the first naming; a rename from the settings hides it.
  EXPECT_TRUE(dialog->randomObject->activeSelf());

  Tap(*dialog, "OkButton");  // an empty field keeps the dialog open and changes nothing
  EXPECT_TRUE(dialog->window->openFlag());
  EXPECT_EQ(Flag(), 0);

  Tap(*dialog, "RandomButton");
  const std::string drawn = dialog->inputName->value();
  EXPECT_FALSE(drawn.empty());
  // The dialog's own label shows what the field holds.
  engine::GameObject* shown = dialog->inputName->gameObject()->FindChild("TextMesh");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetComponent<ui::Label>()->text(), drawn);
  dialog->inputName->SetValue("Pipi_&home");  // the field drops the server's separators
  Tap(*dialog, "OkButton");
  EXPECT_FALSE(dialog->window->openFlag());
  // Both separators are gone from the middle of the name, and the rest is joined: Pipi_&home is
  // kept as Pipihome.
  EXPECT_EQ(data().userName, "Pipihome");
  EXPECT_EQ(Flag(), 1);

  // After the restart the name and the flag can only come from the save, and they keep the dialog
  // closed.
  Restart();
  OpenCage();
  EXPECT_EQ(data().userName, "Pipihome");
  EXPECT_FALSE(Dialog("NameInputWindow")->window->openFlag());
}

TEST_F(NameInputWindowTest, ANameFromAnOlderVersionCountsAsNamed) {
  playerNamed = false;
  StartGame();
  // The name is set while the flag is still 0. Opening the cage takes a name that is not empty as
  // proof of naming and raises the flag itself.
  data().userName = "Hamu";
  ASSERT_EQ(Flag(), 0);
  OpenCage();
  EXPECT_EQ(Flag(), 1);
  EXPECT_FALSE(Dialog("NameInputWindow")->window->openFlag());
}

TEST_F(NameInputWindowTest, TheFirstNamingWaitsForTheCageHelp) {
  playerNamed = false;
  StartGame();
  OpenCage();
  NameInputWindow* dialog = Dialog("NameInputWindow");
  // Opening the cage has already shown the dialog, so it is closed first; otherwise the check for
  // a waiting dialog could not tell anything.
  dialog->window->Close();
  Frames(40);
  auto* help = engine::GameObject::Create("CatHelp")->AddComponent<HelpManager>();
  // A help manager with a key of its own lets the test finish the help by writing one saved value.
  help->HelpFlagKey = "CatHelpFlag";
  dialog->catHelpManager = help;
  dialog->StartStep();
  Frames(40);
  EXPECT_FALSE(dialog->window->openFlag());
  engine::Prefs::SetInt("CatHelpFlag", 1);
  // The same call that was held back before now opens the dialog, since the help counts as read.
  dialog->StartStep();
  Frames(40);
  EXPECT_TRUE(dialog->window->openFlag());
}

TEST_F(NameInputWindowTest, RenamingFromTheSettingsSavesOnlyAChangedName) {
  StartGame();
  data().userName = "Hamu";
  OpenCage();
  NameInputWindow* dialog = Dialog("NameInputWindow");
  engine::FindObjectsOfType<Setting>(true).front()->OpenNameInputWindow();
  Frames(40);
  EXPECT_TRUE(dialog->window->openFlag());
  EXPECT_EQ(dialog->inputName->value(), "Hamu");
  EXPECT_FALSE(dialog->randomObject->activeSelf());
  // The field was filled with the current name, so a different one is needed for the save to
  // happen.
  dialog->inputName->SetValue("Sunny");
  Tap(*dialog, "OkButton");
  EXPECT_EQ(data().userName, "Sunny");
}

TEST_F(NameInputWindowTest, AHamsterIsRenamedInItsRowAndANewbornReloadsTheCage) {
  StartGame();
  data().userName = "Hamu";
  AddHamster(3, 1, 0);
  OpenCage();
  NameInputWindow* rename = Dialog("CatNameInputWindow");
  // Kind 3 and copy 1 name the row to change, the same pair the hamster was added with.
  rename->OpenCatName("Old", 3, 1);
  Frames(40);
  rename->inputName->SetValue("Mo&chi_");
  Tap(*rename, "OkButton");
  EXPECT_EQ(Row(Category::Cat, 3, 1)->name, "Mochi");

  NameInputWindow* baby = Dialog("BabyCatNameInputWindow");
  // Cleared first, so that finding it true later shows that the newborn's dialog set it.
  CatSelectWindow::CatSelectOpenFlag = false;
  baby->OpenCatName("", 3, 1);
  Frames(40);
  Tap(*baby, "OkButton");  // unchanged (empty) name: nothing saved, the cage still reloads
  EXPECT_EQ(Row(Category::Cat, 3, 1)->name, "Mochi");
  EXPECT_TRUE(CatSelectWindow::CatSelectOpenFlag);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Cage");
}

TEST_F(NameInputWindowTest, TheRandomNameJoinsTwoListedWordsAndNeverRepeatsTheField) {
  StartGame();
  OpenCage();
  NameInputWindow* dialog = Dialog("NameInputWindow");
  for (const char* language : {"Japanese", "English"}) {
    LocalizationCustom::SetLanguage(language, LocalizationCustom::LocalizeType::Normal);
    const bool jp = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
    const auto& first = jp ? NameInputWindow::name1Jp : NameInputWindow::name1En;
    const auto& second = jp ? NameInputWindow::name2Jp : NameInputWindow::name2En;
    std::set<std::string> names;
    // Collects every joined pair of the current language, so a drawn name must be one first word
    // followed directly by one second word.
    for (const char* a : first)
      for (const char* b : second) names.insert(std::string(a) + b);
    // Starts from whatever the field holds. In the second round that is the last name of the first
    // language, so even the first draw is compared with something.
    std::string previous = dialog->inputName->value();
    for (int i = 0; i < 300; ++i) {
      dialog->ClickRandom();
      const std::string now = dialog->inputName->value();
      EXPECT_NE(now, previous) << language;
      EXPECT_TRUE(names.count(now)) << language << ": " << now;
      previous = now;
    }
  }
}

}  // namespace
}  // namespace cagetest
