/*
 * Exercises the text field in two ways: InputField calls the field's own methods and reads back
 * its value, label and change notices, while Keyboard goes the whole way from a simulated tap and
 * queued keys to the field's text. Queued input takes effect in the frame that Step runs, so both
 * fixtures step before they check what it did. ui::Input::current names the sender while a notice
 * runs and is empty again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"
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
    // The label is attached with its text already set, because the start in Step takes the default
    // text from it.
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
  // Emptied only after it is deselected: a selected field that is empty shows a blank label, not
  // the default text.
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
  // Two characters are there already, so only "cd" of the inserted text fits under the limit of 4.
  input->Insert("cdef");
  EXPECT_EQ(input->value(), "abcd");
  // A broken byte sequence counts as one character and is never cut in the middle of a letter.
  input->SetValue(std::string("\xFF") + "は" + "abc");
  // The stray byte, "は", "a" and "b" make four characters, so "c" is dropped.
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
  // Erasing is repeatable: "a_b" becomes "ab", and setting "ab" again is no change, so the writing
  // back cannot go on for ever.
  input->onChange.Add([] {
    std::string v = ui::Input::current->value();
    std::erase(v, '_');
    ui::Input::current->SetValue(v);
  });
  input->SetValue("a_b");
  EXPECT_EQ(input->value(), "ab");

  int submitted = 0;
  // A wrong sender adds 100 and a second call adds 1 more, so a sum of 1 proves one call with the
  // right sender.
  input->onSubmit.Add([&] { submitted += ui::Input::current == input ? 1 : 100; });
  input->Submit();
  EXPECT_EQ(submitted, 1);
}

// The keyboard: what it types goes into the field a tap selected, and nowhere while none is.
class Keyboard : public testsupport::EngineTest {
 protected:
  ui::Input* Field(const char* name, float x) {
    GameObject* go = GameObject::Create(name, screen.root());
    go->transform().SetLocalPosition(screen.World(x, 400));
    go->AddComponent<engine::BoxCollider>()->size = {150, 60, 0};
    auto* input = go->AddComponent<ui::Input>();
    input->label = GameObject::Create("label", go)->AddComponent<ui::Label>();
    return input;
  }
  void Type(const std::string& text) {
    engine::Input::QueueText(text);
    Step();
  }
  // Down and up are queued in separate frames, so the key is seen held in one frame and released
  // in the next.
  void Press(engine::KeyCode key) {
    engine::Input::QueueKeyDown(key);
    Step();
    engine::Input::QueueKeyUp(key);
    Step();
  }
  testsupport::UiScreen screen;
};

TEST_F(Keyboard, TypesIntoTheTappedFieldOnly) {
  ui::Input* name = Field("name", 140);
  ui::Input* mail = Field("mail", 340);
  int submitted = 0;
  mail->onSubmit.Add([&] { ++submitted; });
  Step();
  Type("nothing selected");
  EXPECT_EQ(name->value(), "");

  testsupport::UiScreen::Tap({140, 400});
  // Asserted, not just expected, since the typing below means nothing without a selected field.
  ASSERT_TRUE(name->isSelected());
  Type("はむ");
  Type("ハウス");
  EXPECT_EQ(name->value(), "はむハウス");
  EXPECT_EQ(name->label->text(), "はむハウス");
  Press(engine::KeyCode::Backspace);  // a whole character, not a byte of it
  // "ス" takes three bytes in UTF-8; all three go at one key press.
  EXPECT_EQ(name->value(), "はむハウ");

  testsupport::UiScreen::Tap({340, 400});
  EXPECT_FALSE(name->isSelected());
  Type("hamu@example.com");
  Press(engine::KeyCode::Return);
  EXPECT_EQ(mail->value(), "hamu@example.com");
  EXPECT_EQ(name->value(), "はむハウ");
  EXPECT_EQ(submitted, 1);

  testsupport::UiScreen::Tap({20, 100});  // beside both fields
  Type("x");
  EXPECT_EQ(mail->value(), "hamu@example.com");
}

}  // namespace
