/*
 * Converts the save record to and from numbered database rows by table lookup. Two tables, one for
 * integer rows and one for text rows, pair a row id with a member pointer wrapped in a small
 * struct, and the struct's type says how the value is converted. The write, read and copy
 * functions check the id, fetch the table entry and visit it, so one entry decides a row's field
 * and format for both directions. The tables are constant and hold no record data; the caller
 * passes the records in.
 */
#include "playerdata/SaveDataRows.h"

#include <array>
#include <variant>

#include "engine/text/InvariantNumber.h"
#include "playerdata/NumberText.h"

namespace playerdata {

namespace {

using Data = SaveData::Data;

// The kinds that follow can hold the same sort of pointer and differ only in type. The visitors
// select on that type, because a bare member pointer could not tell an inverted flag from a direct
// one.
struct Plain {
  int32_t Data::*field;
};
struct FlagRow {  // 1 / 0, true for anything but 0
  bool Data::*field;
};
// Both directions have to stay inverted together. Changing only one of them would flip the setting
// each time it is saved and loaded.
struct InvertedFlagRow {  // 0 when true, true only for 0
  bool Data::*field;
};
// Written like FlagRow but read more strictly: a stored 2 gives false here and true there.
struct ExactFlag {  // 1 / 0, true only for exactly 1
  bool Data::*field;
};
// The fraction is lost on the way through the database: 59.9 is written as 59 and read back as
// 59.0.
struct WholeSeconds {
  float Data::*field;
};
// Has no field. It keeps the place of its id occupied, so that the rows after it keep theirs.
struct Retired {};

using IntRow = std::variant<Plain, FlagRow, InvertedFlagRow, ExactFlag, WholeSeconds, Retired>;

// Indexed by row id.
const std::array<IntRow, kIntRowCount>& IntRows() {
  // An entry's position is its row id, so inserting or removing one in the middle would tie all
  // later fields to other stored rows. A new row goes at the end, together with a larger total in
  // tbl_data_int_index. Too many entries do not compile, while missing ones would be filled with a
  // Plain that holds a null member pointer.
  static const std::array<IntRow, kIntRowCount> rows = {
      Plain{&Data::user_id},                             // 0
      Plain{&Data::loginTotal},                          // 1
      Plain{&Data::chancePoint},                         // 2
      Plain{&Data::continuePoint},                       // 3
      Plain{&Data::endressScore},                        // 4
      Plain{&Data::hammerPoint},                         // 5
      Plain{&Data::rainbowPoint},                        // 6
      Plain{&Data::continueLoginTotal},                  // 7
      Plain{&Data::totalLoginDay},                       // 8
      InvertedFlagRow{&Data::muteFlag},                  // 9
      InvertedFlagRow{&Data::notificationFlag},          // 10
      Plain{&Data::addChance},                           // 11
      Plain{&Data::diamondPoint},                        // 12
      Plain{&Data::slowPoint},                           // 13
      Plain{&Data::bombPoint},                           // 14
      Plain{&Data::crossPoint},                          // 15
      Plain{&Data::catCapacityCurrent},                  // 16
      Plain{&Data::level},                               // 17
      Plain{&Data::playLockStage},                       // 18
      WholeSeconds{&Data::playLockTimer},                // 19
      Retired{},                                         // 20
      Plain{&Data::facebookFirstLogin},                  // 21
      Plain{&Data::continueLoginTotalCat},               // 22
      Plain{&Data::totalLoginDayCat},                    // 23
      Plain{&Data::strokeAchieveId},                     // 24
      Plain{&Data::eatAchieveId},                        // 25
      Plain{&Data::loginDayAchieveId},                   // 26
      Plain{&Data::catNumAchieveId},                     // 27
      Plain{&Data::stageNumAchieveId},                   // 28
      Plain{&Data::stageClearAchieveId},                 // 29
      Plain{&Data::stageGameOverAchieveId},              // 30
      Plain{&Data::itemUseAchieveId},                    // 31
      Plain{&Data::levelAchieveId},                      // 32
      Plain{&Data::playTimeAchieveId},                   // 33
      Plain{&Data::stageClearTotal},                     // 34
      Plain{&Data::stageGameOverTotal},                  // 35
      Plain{&Data::itemUseTotal},                        // 36
      Plain{&Data::babyCatCapacityCurrent},              // 37
      Plain{&Data::tapJoyPoints},                        // 38
      Plain{&Data::eventId},                             // 39
      Plain{&Data::itemPack},                            // 40
      Plain{&Data::eventContinueTicket},                 // 41
      Plain{&Data::eventScore},                          // 42
      InvertedFlagRow{&Data::muteSEFlag},                // 43
      Plain{&Data::weeklyEventScore},                    // 44
      Plain{&Data::weeklyEventId},                       // 45
      Plain{&Data::badgeNum},                            // 46
      Plain{&Data::badgeAchieveId},                      // 47
      Plain{&Data::newUser},                             // 48
      Plain{&Data::loveAchieveId},                       // 49
      Plain{&Data::strokeNum},                           // 50
      FlagRow{&Data::babyNotificationFlag},              // 51
      FlagRow{&Data::pushNotificationFlag},              // 52
      Plain{&Data::friendStrokeGetNum},                  // 53
      Plain{&Data::adUser},                              // 54
      Plain{&Data::vidoraDaily},                         // 55
      Plain{&Data::movePlus},                            // 56
      Plain{&Data::facebookInviteNum},                   // 57
      Plain{&Data::coinNum},                             // 58
      Plain{&Data::shuffleNum},                          // 59
      Plain{&Data::unlockStroke},                        // 60
      Plain{&Data::vidoraHeartNum},                      // 61
      Plain{&Data::trainingExp},                         // 62
      Plain{&Data::dustNum},                             // 63
      FlagRow{&Data::oldHamsterLoadFlag},                // 64
      Plain{&Data::staminaTime},                         // 65
      FlagRow{&Data::cageStartFlag},                     // 66
      InvertedFlagRow{&Data::trainingNotificationFlag},  // 67
      FlagRow{&Data::inviteCodeFlag},                    // 68
      Plain{&Data::bornPercent},                         // 69
      Plain{&Data::couplingTime},                        // 70
      Plain{&Data::wheelGameReStartOne},                 // 71
      Plain{&Data::wheelGameSlow},                       // 72
      Plain{&Data::gachaFree},                           // 73
      Plain{&Data::dressCapacity},                       // 74
      Plain{&Data::raceDaily},                           // 75
      Plain{&Data::isPurchase},                          // 76
      Plain{&Data::battleEventScore},                    // 77
      Plain{&Data::battleEventId},                       // 78
      Plain{&Data::collectionGachaTicket},               // 79
      Plain{&Data::dressGachaTicket},                    // 80
      Plain{&Data::vidoraStaminaDaily},                  // 81
      Plain{&Data::vidoraStaminaNum},                    // 82
      Plain{&Data::vidoraDiseaseDaily},                  // 83
      Plain{&Data::vidoraDiseaseNum},                    // 84
      Plain{&Data::couplingFree},                        // 85
      Plain{&Data::guildEventScore},                     // 86
      Plain{&Data::guildEventId},                        // 87
      Plain{&Data::playgroundCatCapacityCurrent},        // 88
      ExactFlag{&Data::dSaleFlag},                       // 89
  };
  return rows;
}

// A plain string cannot express a missing value, so reading NULL leaves the field as it was.
struct Text {
  std::string Data::*field;
};
// Keeps a missing value apart from an empty text, so NULL survives saving and loading.
struct OptionalText {
  std::optional<std::string> Data::*field;
};
// Stored as text, which keeps the fraction that WholeSeconds drops.
struct FloatNumber {
  float Data::*field;
};
// Separate from FloatNumber because going through a float would lose digits of a double.
struct DoubleNumber {
  double Data::*field;
};
// The two directions differ: writing ignores the field and uses the caller's nowTicks, while
// reading fills the field.
struct Ticks {
  int64_t Data::*field;
};

using StrRow = std::variant<Text, OptionalText, FloatNumber, DoubleNumber, Ticks>;

const std::array<StrRow, kStrRowCount>& StrRows() {
  // Position is the row id here too, and tbl_data_str_index has to grow with the table. A missing
  // entry would become a Text with a null member pointer.
  static const std::array<StrRow, kStrRowCount> rows = {
      OptionalText{&Data::deviceId},             // 0
      Text{&Data::userName},                     // 1
      DoubleNumber{&Data::playTime},             // 2
      FloatNumber{&Data::addChanceTimer},        // 3
      Ticks{&Data::logoutTime},                  // 4
      OptionalText{&Data::resisteredId},         // 5
      FloatNumber{&Data::trainingStaminaTimer},  // 6
      FloatNumber{&Data::dustTimer},             // 7
      Text{&Data::collectionNum},                // 8
      OptionalText{&Data::headDress},            // 9
      OptionalText{&Data::clothesDress},         // 10
      OptionalText{&Data::faceDress},            // 11
      FloatNumber{&Data::stageFreeTimer},        // 12
      FloatNumber{&Data::strokeFreeTimer},       // 13
      FloatNumber{&Data::collectionGachaTimer},  // 14
      FloatNumber{&Data::StarterTimer},          // 15
      Text{&Data::sub},                          // 16
      Text{&Data::incentiveParam},               // 17
      FloatNumber{&Data::dSaleTimer},            // 18
      Text{&Data::grantedTransactionIds},        // 19
  };
  return rows;
}

// Merges one lambda per row kind into a single callable for std::visit. A kind added to a variant
// stops the visits built this way from compiling until each has a lambda for it.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Deduces the template arguments from the lambdas, whose types cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// An id outside the table gives 0, which is also what the retired row gives and what many fields
// may hold, so the result alone does not reveal an unknown id.
int32_t IntRowValue(const Data& data, int32_t id) {
  if (id < 0 || id >= kIntRowCount) return 0;
  // std::visit needs the same return type from all the lambdas, and each of these yields an
  // int32_t. With muteFlag true row 9 gives 0, and with playLockTimer at 90.7 row 19 gives 90.
  return std::visit(Overloaded{
                        [&](const Plain& row) { return data.*row.field; },
                        [&](const FlagRow& row) { return data.*row.field ? 1 : 0; },
                        [&](const InvertedFlagRow& row) { return data.*row.field ? 0 : 1; },
                        [&](const ExactFlag& row) { return data.*row.field ? 1 : 0; },
                        [&](const WholeSeconds& row) { return TruncateToInt32(data.*row.field); },
                        [](const Retired&) { return 0; },
                    },
                    IntRows()[static_cast<size_t>(id)]);
}

// Reverses IntRowValue, but flags are normalised on the way: a 5 read into a FlagRow becomes true
// and is written as 1 at the next save.
void ReadIntRow(Data& data, int32_t id, int32_t value) {
  if (id < 0 || id >= kIntRowCount) return;
  // For whole seconds the cast to float is exact up to 16777216; larger values may be rounded.
  std::visit(Overloaded{
                 [&](const Plain& row) { data.*row.field = value; },
                 [&](const FlagRow& row) { data.*row.field = value != 0; },
                 [&](const InvertedFlagRow& row) { data.*row.field = value == 0; },
                 [&](const ExactFlag& row) { data.*row.field = value == 1; },
                 [&](const WholeSeconds& row) { data.*row.field = static_cast<float>(value); },
                 [](const Retired&) {},
             },
             IntRows()[static_cast<size_t>(id)]);
}

// No value means NULL for an optional text, and is also the answer to an id outside the table. An
// empty Text field gives an empty string instead.
std::optional<std::string> StrRowValue(const Data& data, int32_t id, int64_t nowTicks) {
  if (id < 0 || id >= kStrRowCount) return std::nullopt;
  // Return types are spelled out because some lambdas would otherwise return a string and others
  // an optional, and std::visit rejects such a mix.
  return std::visit(Overloaded{
                        [&](const Text& row) -> std::optional<std::string> { return data.*row.field; },
                        [&](const OptionalText& row) { return data.*row.field; },
                        [&](const FloatNumber& row) -> std::optional<std::string> {
                          // The invariant form does not follow the device's language, so a number
                          // saved with one decimal separator in force still reads back under
                          // another.
                          return engine::text::InvariantNumber::Format(data.*row.field);
                        },
                        [&](const DoubleNumber& row) -> std::optional<std::string> {
                          return engine::text::InvariantNumber::Format(data.*row.field);
                        },
                        [&](const Ticks&) -> std::optional<std::string> { return std::to_string(nowTicks); },
                    },
                    StrRows()[static_cast<size_t>(id)]);
}

// False means only that a text was present and did not parse. An unknown id and a missing value
// both return true, so the caller can tell a damaged number from an absent one.
bool ReadStrRow(Data& data, int32_t id, const std::optional<std::string>& value) {
  if (id < 0 || id >= kStrRowCount) return true;
  return std::visit(Overloaded{
                        [&](const Text& row) {
                          if (value) data.*row.field = *value;
                          return true;
                        },
                        [&](const OptionalText& row) {
                          // Assigned even without a value, so NULL clears a text the record
                          // already had.
                          data.*row.field = value;
                          return true;
                        },
                        [&](const FloatNumber& row) {
                          // A missing number is not a failure; the field keeps what it held
                          // before.
                          if (!value) return true;
                          const auto number = engine::text::InvariantNumber::ParseFloat(*value);
                          if (number) data.*row.field = *number;
                          return number.has_value();
                        },
                        [&](const DoubleNumber& row) {
                          if (!value) return true;
                          const auto number = engine::text::InvariantNumber::ParseDouble(*value);
                          if (number) data.*row.field = *number;
                          return number.has_value();
                        },
                        [&](const Ticks& row) {
                          if (!value) return true;
                          // Parsed as an integer because a double cannot hold every 64-bit value
                          // exactly.
                          const auto number = engine::text::InvariantNumber::ParseInt64(*value);
                          if (number) data.*row.field = *number;
                          return number.has_value();
                        },
                    },
                    StrRows()[static_cast<size_t>(id)]);
}

namespace {

// Every row kind but the retired one names the field it is stored from.
template <class Row>
void CopyStoredField(const Row& row, const Data& from, Data& to) {
  // The compile-time test turns the copy into nothing for Retired. Without it the template would
  // not compile for the integer table, since a visit instantiates it for each kind in the variant.
  if constexpr (requires { row.field; }) to.*row.field = from.*row.field;
}

}  // namespace

// Copies the field itself rather than its stored form, so row 19 keeps its fraction: 59.9 stays
// 59.9, where IntRowValue followed by ReadIntRow would give 59.0. Inverted flags are copied as
// they are, without inversion.
void CopyIntRow(const Data& from, Data& to, int32_t id) {
  if (id < 0 || id >= kIntRowCount) return;
  std::visit([&](const auto& row) { CopyStoredField(row, from, to); }, IntRows()[static_cast<size_t>(id)]);
}

// For row 4 this copies logoutTime from the source record; the clock plays no part, unlike in
// StrRowValue. An optional text without a value clears the target's text.
void CopyStrRow(const Data& from, Data& to, int32_t id) {
  if (id < 0 || id >= kStrRowCount) return;
  std::visit([&](const auto& row) { CopyStoredField(row, from, to); }, StrRows()[static_cast<size_t>(id)]);
}

}  // namespace playerdata
