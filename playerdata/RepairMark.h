#pragma once
// The mark a repair of the save database leaves in the stored settings until the server's copy
// has been merged after it. A repair copies over only the rows that still read; the rows of the
// record it lost are listed, so that the merge takes them (and only them) from the server's copy
// and keeps every row that survived, which is newer. The mark outlives a failed download: the
// next start merges the same way, and uploads nothing over the server's copy before it has.

#include <set>

#include "playerdata/SaveData.h"

namespace playerdata {

class RepairMark {
 public:
  static constexpr const char* kPendingKey = "SaveRepairMergePending";
  static constexpr const char* kLostIntRowsKey = "SaveRepairLostIntRows";
  static constexpr const char* kLostStrRowsKey = "SaveRepairLostStrRows";

  // After a repair: marks the merge as pending and adds the number and text rows the repaired
  // database no longer holds to those already marked; saves the stored settings.
  static void Keep(const std::set<int32_t>& lostIntRows, const std::set<int32_t>& lostStrRows);
  static bool Pending();
  // Puts back into `merged` every row of `local` that survived the repair.
  static void KeepSurvivingRows(const SaveData::Data& local, SaveData::Data& merged);
  // The merge has run: the mark goes.
  static void Clear();
};

}  // namespace playerdata
