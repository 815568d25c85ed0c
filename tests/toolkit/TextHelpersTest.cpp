// Text, enumeration and label helpers, and the log gate.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/json/Record.h"
#include "tests/support/EngineTest.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/Enum.h"
#include "toolkit/basic/EnumLabelAttribute.h"
#include "toolkit/basic/Ext.h"
#include "toolkit/basic/String.h"
#include "toolkit/basic/StringCustom.h"

namespace probe {
// The negative members matter for the fallback: seen as unsigned, -2 and -1 become the largest
// values, so AdMob with 0 is the lowest.
enum class AdNetwork { Random = -2, None = -1, AdMob = 0 };
HAMSTER_ENUM(AdNetwork, Random, None, AdMob)

enum class Flags : uint8_t { One = 1, Two = 2, Four = 4 };
// The 8-bit base type limits numeric text to 0 to 255, and the single-bit values let names be
// combined.
HAMSTER_ENUM(Flags, One, Two, Four)

enum class Grade { Low, Middle, High };
HAMSTER_ENUM(Grade, Low, Middle, High)
HAMSTER_ENUM_LABELS(Grade, {Low, "ふつう"}, {High, "すごい"})
}  // namespace probe

namespace {

using Quill::StringCustom;
using Quillmarsh::Basic::Enum;
using Quillmarsh::Basic::String;

// Tests that read the log use this fixture; the plain TEST cases need no engine set up around
// them.
class TextHelpersLog : public testsupport::EngineTest {};

TEST(TextHelpers, AppendSkipsNullAndEmptyPartsAndWritesNumbersPlainly) {
  // A typed null, so that Append receives a const char* and not the separate type of nullptr.
  const char* null = nullptr;
  EXPECT_EQ(String::Append("a", null, "", "b"), "ab");
  EXPECT_EQ(String::Append("Memory : ", 512, " / ", 2048, " MB"), "Memory : 512 / 2048 MB");
  // Numbers are written in their shortest form: 0.1f gives 0.1, not the longer digits it has when
  // widened to double. A bool is written with a capital letter.
  EXPECT_EQ(String::Append(std::optional<std::string>{}, 0.1f, " ", 2.5, " ", true), "0.1 2.5 True");
  EXPECT_EQ(String::Append(std::vector<std::string>{"x", "", "y"}), "xy");
  EXPECT_EQ(StringCustom::Append(std::vector<std::string>{}), "");
}

TEST(TextHelpers, SubstringsCountCharactersFromOne) {
  // Lengths and starts count characters, not bytes, though each kana takes three bytes in UTF-8.
  // Start 3 with length 2 in "ハムスター" gives the third and fourth characters, "スタ". A length beyond
  // the end is cut: from 5 in "abcdef" just "ef" is left. A start one past the end gives no text.
  struct Case {
    std::string got, want;
  } cases[] = {
      {String::SubstringLeft("abc", 5), "abc"},
      {String::SubstringLeft("ハムスター", 2), "ハム"},
      {String::SubstringRight("abc", 1), "c"},
      {String::SubstringRight("ハムスター", 2), "ター"},
      {String::SubstringMiddle("abcdef", 2, 3), "bcd"},
      {String::SubstringMiddle("abcdef", 5, 3), "ef"},
      {String::SubstringMiddle("abc", 4), ""},
      {String::SubstringMiddle("abc", 3), "c"},
      {String::SubstringMiddle("ハムスター", 3, 2), "スタ"},
      {StringCustom::SubstringLeft("{}", 1), "{"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Unlike a length that is too large, which is cut without a word, these are refused with a warning
// each.
TEST_F(TextHelpersLog, SubstringsRefuseNegativeLengthsAndStartsBelowOne) {
  EXPECT_EQ(String::SubstringLeft("abc", -1), "");
  EXPECT_EQ(String::SubstringMiddle("abc", 0, 2), "");
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Substring"), 2);
}

TEST(TextHelpers, CompareAndSearch) {
  // Letter case is ignored but the length must agree, so "Key" does not match "Keys".
  EXPECT_TRUE(String::CompareLikeSize("Key", "kEY"));
  EXPECT_FALSE(String::CompareLikeSize("Key", "Keys"));
  EXPECT_TRUE(String::HasString("device_id", "ice"));
  EXPECT_FALSE(String::HasString("device_id", ""));
  EXPECT_FALSE(String::HasString("", "a"));
}

TEST(TextHelpers, PrefixedAppendAndNumberedMarkers) {
  EXPECT_EQ(StringCustom::Append("top:", {"a", "", "b"}), "top:ab");
  EXPECT_EQ(StringCustom::Append("", {"a", "b"}), "");
  // Markers count from zero, so "#0" takes the first entry of the list.
  EXPECT_EQ(StringCustom::OrderReplace("#0 and #1", {"x", "y"}), "x and y");
  EXPECT_EQ(StringCustom::OrderReplace("#0#1", {"", "y"}), "#0y");
  EXPECT_EQ(StringCustom::OrderReplace("#0#0", {"#0"}), "#0#0");  // a replacement is not read again
  // Holds e0 to e10, so that both "#1" and "#10" have an entry of their own.
  std::vector<std::string> eleven;
  for (int i = 0; i <= 10; ++i) eleven.push_back("e" + std::to_string(i));
  EXPECT_EQ(StringCustom::OrderReplace("#10", eleven), "e10");  // "#1" goes first: e1 then "0"
}

TEST(TextHelpers, EnumParseFallsBackOnAnythingItCannotRead) {
  using probe::AdNetwork;
  EXPECT_EQ(Enum::Parse<AdNetwork>("None"), AdNetwork::None);
  // Spaces around the name are dropped before it is looked up.
  EXPECT_EQ(Enum::Parse<AdNetwork>(" Random "), AdNetwork::Random);
  // Numeric text is accepted as well as names, with a sign.
  EXPECT_EQ(Enum::Parse<AdNetwork>("-1"), AdNetwork::None);
  EXPECT_EQ(Enum::Parse<AdNetwork>("none"), AdNetwork::AdMob);  // case-sensitive; lowest as unsigned is 0
  EXPECT_EQ(Enum::Parse<AdNetwork>(static_cast<const char*>(nullptr)), AdNetwork::AdMob);
  // A fallback passed by the caller takes the place of the lowest member.
  EXPECT_EQ(Enum::Parse<AdNetwork>("Banner", AdNetwork::Random), AdNetwork::Random);
  EXPECT_EQ(Enum::Parse<AdNetwork>("", AdNetwork::None), AdNetwork::None);
  // Names separated by commas are combined bit by bit: 1 | 4 is 5, a value that no single member
  // has.
  EXPECT_EQ(Enum::Parse<probe::Flags>("One, Four"), static_cast<probe::Flags>(5));
  EXPECT_EQ(Enum::Parse<probe::Flags>("300"), probe::Flags::One);  // out of the 8-bit range
  EXPECT_EQ(toolkit::EnumToString(AdNetwork::AdMob), "AdMob");
  // A value without a name is written as its number and is not an error.
  EXPECT_EQ(toolkit::EnumToString(static_cast<AdNetwork>(7)), "7");
}

TEST_F(TextHelpersLog, EnumLabelsAndTheMemberWithoutOne) {
  EXPECT_EQ(Quill::Ext::ToLabel(probe::Grade::High), "すごい");
  // Grade::Middle has no entry in the label list, so the result is empty and one error is logged;
  // the labelled member before it logs none.
  EXPECT_EQ(Quill::Ext::ToLabel(probe::Grade::Middle), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogType::Error, "属性が設定されていません。"), 1);
}

TEST_F(TextHelpersLog, ThrowIfPassesTheValueOrReportsTheFailure) {
  // True means failure: the predicate describes the bad values, not the allowed ones.
  const auto negative = [](int value) { return value < 0; };
  EXPECT_EQ(Quill::Ext::ThrowIf(4, negative, "negative count"), 4);
  // Despite the name no exception reaches the caller: the failure is an empty optional and a
  // logged message, so the caller has to test the result.
  EXPECT_EQ(Quill::Ext::ThrowIf(-1, negative, "negative count"), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogType::Error, "negative count"), 1);
}

TEST_F(TextHelpersLog, TheLogGateIsReadOnceAndReleaseBuildsWriteNothing) {
  // Doubled braces come out as single ones, and {2} stays as written because only two arguments
  // follow the format.
  Debug::LogFormat("{0} of {1} {{ok}} {2}", 3, "five");
  EXPECT_TRUE(log.Contains("3 of five {ok} {2}"));
  // The exception text stays out of the log even though the gate is still open at this point.
  Debug::LogException(std::runtime_error("never shown"));
  EXPECT_FALSE(log.Contains("never shown"));

  engine::Application::SetDevelopmentBuild(false);
  Debug::Log("still on");  // the flag was read at first use
  EXPECT_TRUE(log.Contains("still on"));
  // Reset makes the next call read the build flag again. The log is cleared too, or the lines from
  // the first half would fail the check for an empty log.
  Debug::Reset();
  log.Clear();
  Debug::Log("x");
  Debug::LogWarning("x");
  Debug::LogError("x");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(Debug::isDebugBuild());
}

}  // namespace

namespace xmlprobe {

struct Item {
  std::string name;
  int32_t count = 0;
};
// The listed member names double as the element names looked for in the XML.
HAMSTER_RECORD(Item, name, count)

struct Shelf {
  // These starting values are what a caller gets for elements the document leaves out.
  std::string title = "untitled";
  float weight = 0;
  bool open = false;
  probe::Grade grade = probe::Grade::Low;
  std::vector<Item> items;
  std::vector<int32_t> sizes;
  std::optional<Item> best;
};
HAMSTER_RECORD(Shelf, title, weight, open, grade, items, sizes, best)

TEST(XmlObject, ElementsFillTheRecordByNameAndUnknownOnesAreSkipped) {
  // The XML declaration follows the opening bracket directly, since nothing may stand before it in
  // a document. The comment, the namespace attribute and the nested unknown element must all be
  // passed over without disturbing the members around them.
  const auto shelf = Quill::StringCustom::ToXmlObject<Shelf>(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- saved by hand -->
<Shelf xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <weight> 2.5 </weight>
  <open>true</open>
  <grade>High</grade>
  <unknown><deep>1</deep></unknown>
  <items>
    <Item><name>ひまわり &amp; 種</name><count>3</count></Item>
    <Item><name><![CDATA[<raw>]]></name></Item>
  </items>
  <sizes><int>1</int><int>-2</int></sizes>
  <best><name>&#x1F439;</name><count>+7</count></best>
</Shelf>)");
  ASSERT_TRUE(shelf) << shelf.error;
  // The document has no title element, so the default is kept.
  EXPECT_EQ(shelf.value.title, "untitled");
  // The spaces around the number in the element are ignored.
  EXPECT_FLOAT_EQ(shelf.value.weight, 2.5f);
  EXPECT_TRUE(shelf.value.open);
  EXPECT_EQ(shelf.value.grade, probe::Grade::High);
  ASSERT_EQ(shelf.value.items.size(), 2u);
  EXPECT_EQ(shelf.value.items[0].name, "ひまわり & 種");
  EXPECT_EQ(shelf.value.items[0].count, 3);
  // Text in a CDATA section is taken as it stands, so the angle brackets do not start an element.
  // In the first item the entity is decoded instead.
  EXPECT_EQ(shelf.value.items[1].name, "<raw>");
  // List entries are named after their type, here int, and not after the member.
  EXPECT_EQ(shelf.value.sizes, (std::vector<int32_t>{1, -2}));
  ASSERT_TRUE(shelf.value.best);
  // The character reference U+1F439 lies beyond the 16-bit range and becomes four bytes in UTF-8.
  EXPECT_EQ(shelf.value.best->name, "\xF0\x9F\x90\xB9");
  // A leading plus sign is accepted for integers.
  EXPECT_EQ(shelf.value.best->count, 7);
}

TEST(XmlObject, MalformedOrMismatchedDocumentsComeBackAsFailures) {
  // Bad values fail the whole document instead of leaving a default in place: 3000000000 is above
  // 2147483647, the most an int32_t can hold. Well-formed text is not enough either, as the root
  // must be named after the record.
  const char* bad[] = {
      "<Shelf><open>yes</open></Shelf>",                                       // not a bool
      "<Shelf><items><Item><count>3000000000</count></Item></items></Shelf>",  // out of range
      "<Shelf><grade>Top</grade></Shelf>",                                     // no such member
      "<Shelf><title>a</Shelf>",                                               // mismatched end tag
      "<Shelf>&nbsp;</Shelf>",                                                 // unknown entity
      "<Other/>",                                                              // another type's root
      "",                                                                      // no root
      "<Shelf/><Shelf/>",                                                      // two roots
  };
  for (const char* text : bad) {
    const auto result = Quill::StringCustom::ToXmlObject<Shelf>(text);
    EXPECT_FALSE(result) << text;
    // A failure carries a message, so callers can report the reason.
    EXPECT_FALSE(result.error.empty()) << text;
  }
  std::string deep;
  // Builds 500 nested start tags that are never closed. Such input has to come back as an ordinary
  // failure, however deep it goes, and not end the test run.
  for (int i = 0; i < 500; ++i) deep += "<a>";
  EXPECT_FALSE(Quill::StringCustom::ToXmlObject<Shelf>("<Shelf>" + deep));
}

}  // namespace xmlprobe
