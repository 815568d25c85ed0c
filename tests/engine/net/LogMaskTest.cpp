/*
 * Checks how form fields are masked before they are logged, first value by value and then as one
 * line for a whole form.
 */
#include <gtest/gtest.h>

#include "engine/net/LogMask.h"

using engine::net::LogMask;

TEST(LogMask, HidesSecretsAndShowsDeviceIdsByTheirLastFourCharacters) {
  // Codes become the same three stars even when empty, so nothing about them shows. Ids of four
  // characters or fewer are hidden entirely. The four are counted in characters, not UTF-8 bytes.
  struct Case {
    const char* name;
    const char* value;
    const char* shown;
  } cases[] = {
      {"change_code", "123456789", "***"},
      {"invitation_code", "987654321", "***"},
      {"invite_code", "", "***"},
      {"device_id", "0f8fad5b-d9cb-469f-a165-70867728950e", "****950e"},
      {"deviceId", "abcde", "****bcde"},
      {"device_id", "abcd", "****"},
      {"device_id", "端末ハムスター", "****ムスター"},
      {"country_code", "JP", "JP"},
      {"user_name", "ハム", "ハム"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogMask::Value(c.name, c.value), c.shown) << c.name << " " << c.value;
}

TEST(LogMask, FieldsMaskEachValueAndShortenLongOnes) {
  engine::WebForm form;
  form.AddField("device_id", "device-0001-7f3a");
  form.AddField("change_code", "31415926");
  // Only the first 80 of the 200 bytes are shown, followed by the full length.
  form.AddField("cats", std::string(200, 'x'));
  EXPECT_EQ(LogMask::Fields(form),
            "device_id=****7f3a change_code=*** cats=" + std::string(80, 'x') + "...(200 bytes)");
}
