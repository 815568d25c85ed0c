/*
 * Checks that the characters & and _ are stripped from text, both by calling the function directly
 * and through an input field's change notice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "shell/UIInputCheckIllegal.h"
#include "tests/support/EngineTest.h"
#include "ui/Input.h"

namespace {

class UIInputCheckIllegalTest : public testsupport::EngineTest {};

TEST_F(UIInputCheckIllegalTest, TheServerSeparatorsAreRemovedInPlace) {
  struct Case {
    std::string text, clean;
  };
  for (const Case& c :
       {Case{"a&b_c", "abc"}, Case{"&_&__", ""}, Case{"ハム&スター_", "ハムスター"}, Case{"Momo", "Momo"}}) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    // The function edits its argument and also returns the result, so both are compared.
    // Multi-byte text survives because UTF-8 does not use the bytes of & or _ inside other
    // characters.
    EXPECT_EQ(UIInputCheckIllegal::CheckIllegalReflect(text), c.clean);
    EXPECT_EQ(text, c.clean);
  }
  std::string empty;
  EXPECT_EQ(UIInputCheckIllegal::CheckIllegalReflect(empty), "");
}

TEST_F(UIInputCheckIllegalTest, AnInputFieldsChangeNoticeCleansItsValue) {
  engine::GameObject* go = engine::GameObject::Create("NameInput");
  auto* field = go->AddComponent<ui::Input>();
  go->AddComponent<UIInputCheckIllegal>();
  // Bound by method name, and before the first SetValue, so that change is already cleaned.
  field->onChange.Add(go, "CheckIllegal");
  field->SetValue("Tom&Jerry_");
  EXPECT_EQ(field->value(), "TomJerry");
  field->Insert("_2");
  EXPECT_EQ(field->value(), "TomJerry2");
}

}  // namespace
