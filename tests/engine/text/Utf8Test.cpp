/*
 * Checks the UTF-8 helper through its static calls, on well-formed text first and then on broken
 * input. Length, Utf16Length and Substring are held to the same small string, so their units can
 * be compared. Broken bytes go to UTF-16 and back, and the result must match what Repaired gives
 * directly. The last two tests pin the exact little-endian bytes and feed damaged UTF-16 to the
 * reverse conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

using engine::text::Utf8;

namespace {
const std::string kHamster = "ハム";            // 2 characters, 3 bytes each
const std::string kEmoji = "\xF0\x9F\x90\xB9";  // U+1F439, 4 bytes, 2 UTF-16 units
}  // namespace

TEST(Utf8, CountsAndCutsByCharacters) {
  const std::string text = "a" + kHamster + kEmoji + "é";
  EXPECT_EQ(Utf8::Length(text), 5u);
  // The emoji alone takes two units, so 1 + 2 + 2 + 1 = 6 against 5 characters.
  EXPECT_EQ(Utf8::Utf16Length(text), 6u);
  EXPECT_EQ(Utf8::Substring(text, 1, 2), kHamster);
  EXPECT_EQ(Utf8::Substring(text, 3), kEmoji + "é");
  EXPECT_EQ(Utf8::Substring(text, 0, 0), "");
  EXPECT_EQ(Utf8::Substring(text, 4, 100), "é");
  EXPECT_EQ(Utf8::Substring(text, 5, 1), "");
  EXPECT_EQ(Utf8::Substring(text, 99, 1), "");
  EXPECT_EQ(Utf8::Length(""), 0u);
}

TEST(Utf8, InvalidSequencesCountAsOneCharacterEachAndConvertToReplacement) {
  struct Case {
    std::string text;
    std::size_t length;
  };
  const Case cases[] = {
      {"\x80", 1},      // stray continuation byte
      {"\xE3\x83", 1},  // cut three-byte sequence
      {"\xE3\x83"
       "a",
       2},                      // cut, then a valid character
      {"\xC0\xAF", 2},          // overlong "/": neither byte can start a character
      {"\xED\xA0\x80", 3},      // an encoded surrogate
      {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
      {"\xF0\x9F\x90", 1},      // cut four-byte sequence
      {"\xFF\xFE", 2},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Utf8::IsValid(c.text));
    EXPECT_EQ(Utf8::Length(c.text), c.length);
    // The round trip must turn each counted unit into one replacement character, so the repaired
    // text keeps the length of the broken one.
    const std::string back = Utf8::FromUtf16Le(Utf8::ToUtf16Le(c.text));
    EXPECT_TRUE(Utf8::IsValid(back));
    EXPECT_EQ(Utf8::Length(back), c.length);
    EXPECT_EQ(Utf8::Repaired(c.text), back);
  }
  // The literal is split because a hex escape takes in every hex digit after it: "\x83a" would be
  // one escape.
  EXPECT_EQ(Utf8::FromUtf16Le(Utf8::ToUtf16Le("\xE3\x83"
                                              "a")),
            "\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(Utf8::Repaired("a\xE3\x83"
                           "b" +
                           kHamster),
            "a\xEF\xBF\xBD"
            "b" +
                kHamster);
  // The explicit length of 5 keeps the leading zero byte, which would otherwise end the string at
  // once. A genuine U+FFFD passes through unchanged.
  EXPECT_EQ(Utf8::Repaired(std::string("\0x\xEF\xBF\xBD", 5)), std::string("\0x\xEF\xBF\xBD", 5));
  EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD" + kHamster + kEmoji));
}

TEST(Utf8, ConvertsToUtf16LittleEndianAndBack) {
  const std::string text = "A" + kHamster + kEmoji;
  // U+1F439 less 0x10000 is 0xF439: its top ten bits 0x3D give D83D, its low ten 0x39 give DC39,
  // each stored low byte first.
  const std::vector<std::uint8_t> expected = {0x41, 0x00, 0xCF, 0x30, 0xE0, 0x30, 0x3D, 0xD8, 0x39, 0xDC};
  EXPECT_EQ(Utf8::ToUtf16Le(text), expected);
  EXPECT_EQ(Utf8::FromUtf16Le(expected), text);
  EXPECT_TRUE(Utf8::ToUtf16Le("").empty());
}

TEST(Utf8, BrokenUtf16GivesReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  const std::vector<std::uint8_t> loneHigh = {0x3D, 0xD8, 0x41, 0x00};
  const std::vector<std::uint8_t> loneLow = {0x39, 0xDC};
  const std::vector<std::uint8_t> highAtEnd = {0x41, 0x00, 0x3D, 0xD8};
  const std::vector<std::uint8_t> oddByte = {0x41, 0x00, 0x42};
  EXPECT_EQ(Utf8::FromUtf16Le(loneHigh), replacement + "A");
  EXPECT_EQ(Utf8::FromUtf16Le(loneLow), replacement);
  EXPECT_EQ(Utf8::FromUtf16Le(highAtEnd), "A" + replacement);
  EXPECT_EQ(Utf8::FromUtf16Le(oddByte), "A" + replacement);
}
