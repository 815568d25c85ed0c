#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/Input.h"
#include "ui/Label.h"

namespace {

using engine::GameObject;

class InputField : public testsupport::EngineTest {
 protected:
  InputField() {
    GameObject* go = GameObject::Create("name input");
    input = go->AddComponent<ui::Input>();
    label = GameObject::Create("label", go)->AddComponent<ui::Label>();
    label->SetText("Enter a name");
    input->label = label;
    input->onChange.Add([this] { changes.push_back(ui::Input::current == input ? ui::Input::current->value() : "?"); });
    Step();  // starts: the label's text becomes the default text
  }
  ui::Input* input;
  ui::Label* label;
  std::vector<std::string> changes;
};

TEST_F(InputField, TheLabelShowsTheValueOrTheDefaultTextWhileEmptyAndNotSelected) {
  EXPECT_EQ(input->defaultText, "Enter a name");
  EXPECT_EQ(label->text(), "Enter a name");
  input->OnSelect(true);
  EXPECT_EQ(label->text(), "");
  input->Insert("Hamu");
  EXPECT_EQ(label->text(), "Hamu");
  input->OnSelect(false);
  input->SetValue("");
  EXPECT_EQ(label->text(), "Enter a name");
  input->SetDefaultText("名前を入力");
  EXPECT_EQ(label->text(), "名前を入力");
}

TEST_F(InputField, TheCharacterLimitCountsCharactersNotBytes) {
  input->characterLimit = 4;
  input->SetValue("はむすたー");  // five characters, fifteen bytes
  EXPECT_EQ(input->value(), "はむすた");
  input->Insert("x");
  EXPECT_EQ(input->value(), "はむすた");
  input->SetValue("ab");
  input->Insert("cdef");
  EXPECT_EQ(input->value(), "abcd");
  // A broken byte sequence counts as one character and is never cut in the middle of a letter.
  input->SetValue(std::string("\xFF") + "は" + "abc");
  EXPECT_EQ(input->value(), std::string("\xFF") + "は" + "ab");
}

TEST_F(InputField, ChangeNoticesNameTheSenderAndComeOnlyForARealChange) {
  input->SetValue("Hamu");
  input->SetValue("Hamu");
  input->Insert("!");
  EXPECT_EQ(changes, (std::vector<std::string>{"Hamu", "Hamu!"}));
  EXPECT_FALSE(ui::Input::current);

  // A receiver that cleans the sender's text writes back into it; the nested notice ends there.
  input->onChange.Clear();
  input->onChange.Add([] {
    std::string v = ui::Input::current->value();
    std::erase(v, '_');
    ui::Input::current->SetValue(v);
  });
  input->SetValue("a_b");
  EXPECT_EQ(input->value(), "ab");

  int submitted = 0;
  input->onSubmit.Add([&] { submitted += ui::Input::current == input ? 1 : 100; });
  input->Submit();
  EXPECT_EQ(submitted, 1);
}

}  // namespace
