/*
 * Checks three text helpers that share no state: percent-escaping for URIs, GUID formatting and
 * parsing, and number conversion independent of locale. The parsers return an empty optional for
 * text they refuse. Most cases compare exact output, and the round trips feed formatted text back
 * into the matching parser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Guid.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/UriEscape.h"

using engine::text::Guid;
using engine::text::InvariantNumber;
using engine::text::UriEscape;

TEST(UriEscape, DataStringKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(UriEscape::EscapeDataString("AZaz09-._~"), "AZaz09-._~");
  // A space becomes %20, not "+", and a real "+" becomes %2B, so the two stay distinct.
  EXPECT_EQ(UriEscape::EscapeDataString("a b+c&d=e/f?g#h%i"), "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%25i");
  // Escaping works on the UTF-8 bytes with uppercase hex digits: each of the two characters takes
  // three bytes and so gives three groups.
  EXPECT_EQ(UriEscape::EscapeDataString("ハム"), "%E3%83%8F%E3%83%A0");
  // The explicit length of 2 is needed because the text starts with a zero byte, which would end a
  // C string. The byte 0xFF is not valid UTF-8 and is still escaped like any other.
  EXPECT_EQ(UriEscape::EscapeDataString(std::string("\0\xff", 2)), "%00%FF");
  EXPECT_EQ(UriEscape::EscapeDataString(""), "");
}

TEST(UriEscape, UriStringAlsoKeepsReservedCharacters) {
  EXPECT_EQ(UriEscape::EscapeUriString("https://a.b/c?d=e&f=g#h"), "https://a.b/c?d=e&f=g#h");
  EXPECT_EQ(UriEscape::EscapeUriString(":/?#[]@!$&'()*+,;="), ":/?#[]@!$&'()*+,;=");
  // The percent sign is escaped too, so text that is already escaped gets escaped twice: "%20"
  // would become "%2520".
  EXPECT_EQ(UriEscape::EscapeUriString("100% ハム \"x\" <y> {z} |\\^`"),
            "100%25%20%E3%83%8F%E3%83%A0%20%22x%22%20%3Cy%3E%20%7Bz%7D%20%7C%5C%5E%60");
}

TEST(Guid, FormatsAndParsesTheUsualForms) {
  const Guid guid(
      Guid::Bytes{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF});
  // The bytes are printed in array order in every group; the first group is 00 11 22 33 and is not
  // byte-swapped.
  EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  // Accepted are upper or lower case, matching braces or parentheses, no hyphens at all, and
  // whitespace around the text.
  const char* forms[] = {"00112233-4455-6677-8899-aabbccddeeff",   "00112233-4455-6677-8899-AABBCCDDEEFF",
                         "{00112233-4455-6677-8899-aabbccddeeff}", "(00112233-4455-6677-8899-aabbccddeeff)",
                         "00112233445566778899aabbccddeeff",       "  00112233-4455-6677-8899-aabbccddeeff\n"};
  for (const char* text : forms) {
    const auto parsed = Guid::Parse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, guid);
  }
  // Refused are a wrong digit count, another separator, unmatched brackets, only some of the
  // hyphens, and characters that are not hex digits.
  const char* bad[] = {"",
                       "00112233-4455-6677-8899-aabbccddeef",
                       "00112233-4455-6677-8899_aabbccddeeff",
                       "{00112233-4455-6677-8899-aabbccddeeff)",
                       "0011223344556677-8899-aabbccddeeff",
                       "g0112233-4455-6677-8899-aabbccddeeff",
                       "0x112233-4455-6677-8899-aabbccddeeff",
                       "00112233-4455-6677-8899-aabbccddeeff00"};
  for (const char* text : bad) EXPECT_FALSE(Guid::Parse(text).has_value()) << text;
}

TEST(Guid, NewGuidsAreVersion4FromTheByteSource) {
  // A source of constant bytes makes visible which bits are overwritten. Byte 6 goes from ff to 4f
  // for the version, and byte 8 from ff to bf for the variant; with zeros they become 40 and 80.
  const Guid fixed = Guid::NewGuid([](std::span<std::uint8_t> bytes) { std::fill(bytes.begin(), bytes.end(), 0xFF); });
  EXPECT_EQ(fixed.ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  const Guid zero = Guid::NewGuid([](std::span<std::uint8_t> bytes) { std::fill(bytes.begin(), bytes.end(), 0); });
  EXPECT_EQ(zero.ToString(), "00000000-0000-4000-8000-000000000000");
  const Guid a = Guid::NewGuid();
  const Guid b = Guid::NewGuid();
  EXPECT_NE(a, b);
  // Index 14 is the first digit of the third group: 8 digits, a hyphen, 4 digits and another
  // hyphen come before it.
  EXPECT_EQ(a.ToString()[14], '4');
  EXPECT_EQ(Guid::Parse(a.ToString()), a);
  EXPECT_TRUE(Guid().IsEmpty());
}

TEST(InvariantNumber, FormatsTheShortestTextThatReadsBack) {
  // The float overload must look for the shortest text that identifies a float. The same value
  // widened to double would need many more digits.
  EXPECT_EQ(InvariantNumber::Format(0.1f), "0.1");
  EXPECT_EQ(InvariantNumber::Format(1800.0f), "1800");
  EXPECT_EQ(InvariantNumber::Format(-12.75f), "-12.75");
  EXPECT_EQ(InvariantNumber::Format(0.1), "0.1");
  EXPECT_EQ(InvariantNumber::Format(1e20), "1e+20");
  EXPECT_EQ(InvariantNumber::Format(std::numeric_limits<float>::infinity()), "inf");
  for (float value :
       {3.14159f, 1e-7f, 123456.789f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
    // The list includes the largest float and the smallest denormal, where lost digits or range
    // errors would show first.
    EXPECT_EQ(InvariantNumber::ParseFloat(InvariantNumber::Format(value)), value);
  }
  for (double value : {1.0 / 3, 86400.5, -0.0, std::numeric_limits<double>::lowest()}) {
    EXPECT_EQ(InvariantNumber::ParseDouble(InvariantNumber::Format(value)), value);
  }
}

TEST(InvariantNumber, ParsesWholeNumbersOnly) {
  EXPECT_EQ(InvariantNumber::ParseFloat(" +2.5 "), 2.5f);
  EXPECT_EQ(InvariantNumber::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  // NaN is not equal to itself, so the value has to be tested with isnan.
  EXPECT_TRUE(std::isnan(*InvariantNumber::ParseDouble("NaN")));
  EXPECT_EQ(InvariantNumber::ParseDouble("1E3"), 1000.0);
  EXPECT_EQ(InvariantNumber::ParseInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(InvariantNumber::ParseInt64("638400000000000000"), 638400000000000000);
  EXPECT_EQ(InvariantNumber::ParseInt32("+42"), 42);
  // Each text must be refused by both the float and the integer parser. That covers empty or blank
  // text, a decimal comma, trailing characters, double signs, hex and inner spaces.
  const char* notNumbers[] = {"", " ", "1,5", "2.5x", "+-1", "--1", "0x10", "1 2"};
  for (const char* text : notNumbers) {
    EXPECT_FALSE(InvariantNumber::ParseFloat(text).has_value()) << text;
    EXPECT_FALSE(InvariantNumber::ParseInt64(text).has_value()) << text;
  }
  // One past INT32_MAX. Out-of-range input gives no value instead of a clamped or wrapped one.
  EXPECT_FALSE(InvariantNumber::ParseInt32("2147483648").has_value());
  EXPECT_FALSE(InvariantNumber::ParseInt32("1.0").has_value());
  // The largest float is about 3.4e38, so this overflows and is refused rather than turned into
  // infinity.
  EXPECT_FALSE(InvariantNumber::ParseFloat("1e39").has_value());
}
