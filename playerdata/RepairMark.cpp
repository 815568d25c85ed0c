#include "playerdata/RepairMark.h"

#include <string>
#include <string_view>

#include "engine/Prefs.h"
#include "engine/text/SplitText.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveDataRows.h"

namespace playerdata {
namespace {

// A damaged list reads as far as it is whole; a row it no longer names is kept as local.
std::set<int32_t> MarkedRows(const char* key) {
  std::set<int32_t> rows;
  const std::string text = engine::Prefs::GetString(key);
  if (text.empty()) return rows;
  for (std::string_view piece : engine::text::SplitText(text, ','))
    if (const auto id = ParseInt32(piece)) rows.insert(*id);
  return rows;
}

void MarkRows(const char* key, std::set<int32_t> rows) {
  rows.merge(MarkedRows(key));
  std::string text;
  for (int32_t id : rows) text += (text.empty() ? "" : ",") + std::to_string(id);
  engine::Prefs::SetString(key, text);
}

}  // namespace

void RepairMark::Keep(const std::set<int32_t>& lostIntRows, const std::set<int32_t>& lostStrRows) {
  MarkRows(kLostIntRowsKey, lostIntRows);
  MarkRows(kLostStrRowsKey, lostStrRows);
  engine::Prefs::SetInt(kPendingKey, 1);
  // On disk before the repaired database is used: a run killed in this frame still merges.
  engine::Prefs::SaveNow();
}

bool RepairMark::Pending() { return engine::Prefs::GetInt(kPendingKey, 0) != 0; }

void RepairMark::KeepSurvivingRows(const SaveData::Data& local, SaveData::Data& merged) {
  const std::set<int32_t> lostInt = MarkedRows(kLostIntRowsKey);
  const std::set<int32_t> lostStr = MarkedRows(kLostStrRowsKey);
  for (int32_t id = 0; id < kIntRowCount; ++id)
    if (!lostInt.contains(id)) CopyIntRow(local, merged, id);
  for (int32_t id = 0; id < kStrRowCount; ++id)
    if (!lostStr.contains(id)) CopyStrRow(local, merged, id);
}

void RepairMark::Clear() {
  if (!engine::Prefs::HasKey(kPendingKey)) return;
  engine::Prefs::DeleteKey(kPendingKey);
  engine::Prefs::DeleteKey(kLostIntRowsKey);
  engine::Prefs::DeleteKey(kLostStrRowsKey);
  engine::Prefs::Save();
}

}  // namespace playerdata
