/*
 * Maps JSON text to C++ records and back, and checks the rules for missing, null and wrongly typed
 * members. Records are plain structs whose fields are listed in a macro; the mapper uses those
 * names as member names and goes down into nested records, arrays, maps and optionals. FromJson
 * returns an ok flag, a value and an error that names the path of the bad member, while ToJson
 * returns text. The record types here are shared by the tests, and Reply has a field for each kind
 * of value under test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonMapper.h"

namespace jsontest {

// Travels as its number, so 2 in the text reads as Reward.
enum class Spot : int32_t { Banner = 0, Interstitial = 1, Reward = 2 };

struct Prize {
  int32_t id = 0;
  std::string name;
  int32_t weight = 0;
};
// The names listed here are the member names in the JSON, matched with their case, so renaming a
// field changes the text that is read and written.
HAMSTER_RECORD(Prize, id, name, weight)

struct EventInfo {
  int32_t eventId = 0;
  std::string eventName;
  // Defaults other than zero let a test tell a field that was left alone from one that was filled
  // with zero.
  int32_t eventState01 = 9;
  int32_t eventState03 = 60;
};
HAMSTER_RECORD(EventInfo, eventId, eventName, eventState01, eventState03)

struct Reply {
  bool eof = false;
  // The marker text shows whether the mapper touched the field; an empty default would look like
  // an empty string that was read.
  std::string error = "unset";
  int64_t ticks = 0;
  float rate = 1.5f;
  double share = 0.0;
  Spot spot = Spot::Banner;
  std::vector<Prize> prizes;
  std::vector<int32_t> counts;
  // An optional record is empty when its member is null, while the plain record below keeps its
  // defaults.
  std::optional<EventInfo> EventInfoBean;
  EventInfo EventInfoBean2;
  std::map<std::string, int32_t> totals;
};
HAMSTER_RECORD(Reply, eof, error, ticks, rate, share, spot, prizes, counts, EventInfoBean, EventInfoBean2, totals)

struct BaseReply {
  bool eof = false;
  std::string error;
};
HAMSTER_RECORD(BaseReply, eof, error)

struct ProductReply : BaseReply {
  std::string serverDateTime;
  std::vector<std::string> productList;
};
// Adds two fields to those of the base, whose own macro must come first. When written, the base
// fields stand before these.
HAMSTER_RECORD_EXTENDS(ProductReply, BaseReply, serverDateTime, productList)

}  // namespace jsontest

using engine::json::FromJson;
using engine::json::ToJson;
using jsontest::Reply;

TEST(JsonMapper, FillsFieldsByExactNameAndKeepsDefaultsForMissingMembers) {
  // Unknown members, such as "rare" inside a prize, are skipped and do not fail the mapping.
  const auto result = FromJson<Reply>(R"({
    "eof": true, "Error": "case differs", "unknown": {"deep": [1, 2]},
    "ticks": 638000000000000000, "rate": 2, "share": 0.25, "spot": 2,
    "prizes": [{"id": 1, "name": "ひまわり", "weight": 5, "rare": 3}, {"id": 2}],
    "counts": [4, 5, 6],
    "EventInfoBean": {"eventId": 7, "eventState03": 90},
    "totals": {"a": 1, "b": 2}
  })");
  ASSERT_TRUE(result.ok) << result.error;
  const Reply& r = result.value;
  EXPECT_TRUE(r.eof);
  EXPECT_EQ(r.error, "unset");  // "Error" is another name
  EXPECT_EQ(r.ticks, 638000000000000000);
  // The text holds the integer 2; whole numbers are accepted for float fields.
  EXPECT_FLOAT_EQ(r.rate, 2.0f);
  EXPECT_DOUBLE_EQ(r.share, 0.25);
  EXPECT_EQ(r.spot, jsontest::Spot::Reward);
  ASSERT_EQ(r.prizes.size(), 2u);
  EXPECT_EQ(r.prizes[0].name, "ひまわり");
  EXPECT_EQ(r.prizes[0].weight, 5);
  EXPECT_EQ(r.prizes[1].id, 2);
  // The second prize gave only an id, so its weight is the default and not the 5 of the prize
  // before it.
  EXPECT_EQ(r.prizes[1].weight, 0);
  EXPECT_EQ(r.counts, (std::vector<int32_t>{4, 5, 6}));
  ASSERT_TRUE(r.EventInfoBean.has_value());
  EXPECT_EQ(r.EventInfoBean->eventId, 7);
  EXPECT_EQ(r.EventInfoBean->eventState01, 9);  // missing inside the nested object: default
  EXPECT_EQ(r.EventInfoBean->eventState03, 90);
  EXPECT_EQ(r.EventInfoBean2.eventState01, 9);  // missing object: default record
  EXPECT_EQ(r.totals, (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
}

TEST(JsonMapper, NullLeavesFieldsAsTheyWereAndEmptiesOptionals) {
  const auto result = FromJson<Reply>(
      R"({"error": null, "EventInfoBean": null, "EventInfoBean2": null, "prizes": [null, {"id": 3}], "counts": null})");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.value.error, "unset");
  EXPECT_FALSE(result.value.EventInfoBean.has_value());
  EXPECT_EQ(result.value.EventInfoBean2.eventState03, 60);
  ASSERT_EQ(result.value.prizes.size(), 2u);
  // A null in an array still takes its place, as a record with default values, so later elements
  // keep their index.
  EXPECT_EQ(result.value.prizes[0].id, 0);
  EXPECT_EQ(result.value.prizes[1].id, 3);
  EXPECT_TRUE(result.value.counts.empty());
}

TEST(JsonMapper, WholeNumbersFillIntegerFields) {
  const auto result = FromJson<Reply>(R"({"ticks": 3.0, "counts": [-2147483648, 2147483647, 1e2]})");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.value.ticks, 3);
  // What counts is the value and not the spelling: 3.0 and 1e2 are whole, so they fill integer
  // fields. Both ends of int32_t are accepted.
  EXPECT_EQ(result.value.counts, (std::vector<int32_t>{INT32_MIN, INT32_MAX, 100}));
}

TEST(JsonMapper, AMemberOfTheWrongKindFailsTheWholeMapping) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The path in an error uses an index for arrays and a dot for members and map keys, as in
  // "prizes[1].weight". Limits are tested one step outside: 2147483648 is one above the largest
  // int32_t, and 1e39 is above the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"eof": 1})", R"(member "eof": expected true or false, got integer 1)"},
      {R"({"ticks": "12"})", R"(member "ticks": expected an integer, got string)"},
      {R"({"ticks": 3.5})", R"(member "ticks": expected an integer, got number 3.5)"},
      {R"({"ticks": 1e30})", R"(member "ticks": expected an integer)"},
      {R"({"counts": [1, 2147483648]})", R"(member "counts[1]": expected an integer in range, got integer 2147483648)"},
      {R"({"counts": [1, -2147483649]})", R"(member "counts[1]": expected an integer in range)"},
      {R"({"error": 5})", R"(member "error": expected a string, got integer 5)"},
      {R"({"rate": "1.5"})", R"(member "rate": expected a number, got string)"},
      {R"({"rate": 1e39})", R"(member "rate": expected a number in float range)"},
      {R"({"prizes": {"id": 1}})", R"(member "prizes": expected an array, got object)"},
      {R"({"prizes": [{"id": 1}, {"weight": "heavy"}]})",
       R"(member "prizes[1].weight": expected an integer, got string)"},
      {R"({"EventInfoBean": [1]})", R"(member "EventInfoBean": expected an object, got array)"},
      {R"({"EventInfoBean2": {"eventName": false}})",
       R"(member "EventInfoBean2.eventName": expected a string, got boolean)"},
      {R"({"totals": {"a": "x"}})", R"(member "totals.a": expected an integer, got string)"},
      {R"({"spot": 2.5})", R"(member "spot": expected an integer)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = FromJson<Reply>(c.text);
    EXPECT_FALSE(result.ok);
    // Looks for a part of the message, so the cases that give a shortened text leave the rest of
    // the wording open.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_EQ(result.value.error, "unset");  // nothing half-filled
    // In the case with "heavy" the first prize was good, yet it is not handed out either: a
    // failure returns the default record.
    EXPECT_TRUE(result.value.prizes.empty());
  }
}

TEST(JsonMapper, TextThatIsNotAnObjectIsAnError) {
  // Some of these do not parse, like the cut-off object or the text after the closing brace.
  // Others, like 42 and null, are valid JSON but no object, and both sorts must fail.
  const char* texts[] = {"",
                         "[]",
                         "[{\"eof\": true}]",
                         "\"text\"",
                         "42",
                         "null",
                         "{\"eof\": tru}",
                         "{\"eof\": true} x",
                         "<html>500</html>",
                         "{\"eof\": true",
                         "\xff\xfe{}"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const auto result = FromJson<Reply>(text);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_NE(FromJson<Reply>("[1]").error.find("top level: expected an object, got array"), std::string::npos);
  EXPECT_NE(FromJson<Reply>("{").error.find("does not parse"), std::string::npos);
}

TEST(JsonMapper, DeeplyNestedTextFailsWithoutCrashing) {
  // A parser or mapper that calls itself for each of the 100000 levels could run out of stack, so
  // such depth must end in an ordinary error.
  const std::string deep = "{\"prizes\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const auto result = FromJson<Reply>(deep);
  EXPECT_FALSE(result.ok);
}

TEST(JsonMapper, WritesEveryFieldInDeclarationOrder) {
  Reply r;
  r.eof = true;
  r.error = "";
  r.rate = 0.1f;
  r.spot = jsontest::Spot::Interstitial;
  r.prizes = {{1, "a", 2}};
  r.totals = {{"k", 3}};
  // The float 0.1f is written as 0.1, not with the extra digits it would show as a double. An
  // empty optional becomes null and an empty array stays [], so no field is left out.
  EXPECT_EQ(
      ToJson(r),
      R"({"eof":true,"error":"","ticks":0,"rate":0.1,"share":0.0,"spot":1,"prizes":[{"id":1,"name":"a","weight":2}],)"
      R"("counts":[],"EventInfoBean":null,"EventInfoBean2":{"eventId":0,"eventName":"","eventState01":9,"eventState03":60},)"
      R"("totals":{"k":3}})");
}

TEST(JsonMapper, WrittenTextMapsBackToTheSameRecord) {
  Reply r;
  r.ticks = -5;
  r.rate = 3.14159f;
  r.share = 1.0 / 3.0;
  r.counts = {1, -2};
  r.EventInfoBean = jsontest::EventInfo{4, "週末", 1, 2};
  const auto back = FromJson<Reply>(ToJson(r));
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.value.ticks, -5);
  // Compared exactly, not nearly: the written digits must be enough to give back the same float,
  // and the same holds for the double 1/3.
  EXPECT_EQ(back.value.rate, 3.14159f);
  EXPECT_EQ(back.value.share, 1.0 / 3.0);
  EXPECT_EQ(back.value.counts, r.counts);
  ASSERT_TRUE(back.value.EventInfoBean.has_value());
  EXPECT_EQ(back.value.EventInfoBean->eventName, "週末");
}

TEST(JsonMapper, WritingBadUtf8AndNonFiniteFloatsStillGivesValidJson) {
  Reply r;
  r.error = "ok\xff";
  r.rate = std::numeric_limits<float>::infinity();
  const std::string text = ToJson(r);
  EXPECT_NE(text.find("\"error\":\"ok\xEF\xBF\xBD\""), std::string::npos);
  // JSON has no way to write infinity, so null stands in for it. Reading that null leaves the
  // default rate, which is why the text still maps.
  EXPECT_NE(text.find("\"rate\":null"), std::string::npos);
  EXPECT_TRUE(FromJson<Reply>(text).ok);
}

TEST(JsonMapper, ExtendedRecordsCarryTheirBaseFields) {
  // Two fields of its own and two from the base, counted at compile time.
  static_assert(engine::record::FieldCount<jsontest::ProductReply> == 4);
  const auto result = FromJson<jsontest::ProductReply>(
      R"({"eof": true, "error": "", "serverDateTime": "2024-01-02 03:04:05", "productList": ["a", "b"]})");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(result.value.eof);
  EXPECT_EQ(result.value.productList.size(), 2u);
  EXPECT_EQ(ToJson(result.value),
            R"({"eof":true,"error":"","serverDateTime":"2024-01-02 03:04:05","productList":["a","b"]})");
}
