#pragma once
// How SaveData::Data is stored as numbered rows, both ways.
//
// Integer rows 0 to 89 (Tbl_Data_Int):
// - plain integers unchanged;
// - the inverted on/off rows 9 muteFlag, 10 notificationFlag, 43 muteSEFlag and 67
//   trainingNotificationFlag are written 0 when the field is true and 1 when it is false, and read
//   as true only for 0 (so in the database 1 always means the sound or reminder is on);
// - the other on/off rows (51, 52, 64, 66, 68) are written 1 or 0 and read as true for any value
//   but 0; row 89 dSaleFlag is read as true only for exactly 1;
// - row 19 playLockTimer is stored as whole seconds (truncated toward zero; an endless or invalid
//   timer as -2147483648);
// - row 20 is a retired slot: always written 0, ignored when read.
// Text rows 0 to 18 (Tbl_Data_Str):
// - texts unchanged, a text without a value written as NULL and read back without one;
// - floats (rows 3, 6, 7, 12 to 15, 18) and playTime (row 2) as invariant decimal text;
// - row 4 logoutTime: every save writes the local clock at the moment of saving in ticks.
// Rows with other ids are ignored when read and never written.

#include <cstdint>
#include <optional>
#include <string>

#include "playerdata/SaveData.h"

namespace playerdata {

inline constexpr int32_t kIntRowCount = static_cast<int32_t>(SaveData::tbl_data_int_index::total);
inline constexpr int32_t kStrRowCount = static_cast<int32_t>(SaveData::tbl_data_str_index::total);

// The stored value of integer row `id` (0 to 89).
int32_t IntRowValue(const SaveData::Data& data, int32_t id);
// Sets the field of integer row `id`; other ids are ignored.
void ReadIntRow(SaveData::Data& data, int32_t id, int32_t value);

// The stored value of text row `id` (0 to 18); `nowTicks` is written to row 4.
std::optional<std::string> StrRowValue(const SaveData::Data& data, int32_t id, int64_t nowTicks);
// Sets the field of text row `id`; other ids are ignored. A number row whose text does not read
// as a number keeps the field's current value and returns false.
bool ReadStrRow(SaveData::Data& data, int32_t id, const std::optional<std::string>& value);

// Copies the field stored in integer row / text row `id` from one record to another; other ids
// are ignored.
void CopyIntRow(const SaveData::Data& from, SaveData::Data& to, int32_t id);
void CopyStrRow(const SaveData::Data& from, SaveData::Data& to, int32_t id);

}  // namespace playerdata
