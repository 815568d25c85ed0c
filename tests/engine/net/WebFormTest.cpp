/*
 * Checks form encoding in both directions; a form is an ordered list of fields in which names may
 * repeat.
 */
#include <gtest/gtest.h>

#include "engine/net/WebForm.h"

using engine::WebForm;

TEST(WebForm, EncodesFieldsInOrderWithRepeatedNames) {
  WebForm form;
  form.AddField("b", "2");
  form.AddField("a", "1");
  form.AddField("b", "3");
  EXPECT_EQ(form.Encode(), "b=2&a=1&b=3");
}

TEST(WebForm, EncodesReservedCharactersAndUtf8) {
  // A space becomes a plus, so a real plus has to be escaped. UTF-8 text is escaped byte by byte,
  // three escapes for each kana.
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"a b", "a+b"},       {"x&y=z", "x%26y%3Dz"},         {"1+1", "1%2B1"}, {"%", "%25"},
      {"*-._~", "*-._%7E"}, {"ハム", "%E3%83%8F%E3%83%A0"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebForm::EncodeComponent(c.text), c.encoded) << c.text;
    EXPECT_EQ(WebForm::DecodeComponent(c.encoded), c.text) << c.encoded;
  }
}

TEST(WebForm, ParseIsTheReverseOfEncode) {
  WebForm form;
  form.AddField("名前", "ハムスター & 仲間 = 1+1");
  form.AddField("empty", "");
  form.AddField("名前", " spaced ");
  EXPECT_EQ(WebForm::Parse(form.Encode()).fields(), form.fields());
}

TEST(WebForm, ParseToleratesOddInput) {
  // Empty pieces between ampersands are skipped, a missing equals sign means an empty value, an
  // empty name is kept, and malformed escapes stay as written.
  auto fields = WebForm::Parse("&a&&b=&=v&c=%zz%4&d=%41").fields();
  std::vector<WebForm::Field> expected = {{"a", ""}, {"b", ""}, {"", "v"}, {"c", "%zz%4"}, {"d", "A"}};
  EXPECT_EQ(fields, expected);
}
