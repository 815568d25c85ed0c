/*
 * Builds placement rows and the table that serves until another is set. Both row constructors end
 * in the ten-weight one, and Weight reads the separate fields back by network number. The built-in
 * rows go into `_default`, not `list`, so that SetList can override them without erasing them.
 */
#include "services/ads/old/AdTable.h"

namespace Quill {
namespace {

// The "=" inside the referrer is written %3D, so the referrer reads as one value, utm_source=1.
constexpr const char* kHamsterGameLink = "market://details?id=com.quillmarsh.burrowbell&referrer=utm_source%3D1";
constexpr const char* kCatGameLink = "market://details?id=com.quillmarsh.whiskerlane&referrer=utm_source%3D3";

}  // namespace

// Rows with five weights get 0 for networks 6 to 10.
AdTable::Status::Status(int32_t id_, int32_t active_, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5,
                        std::string t1, std::string t2, std::string t3, std::string t4, std::string t5)
    : Status(id_, active_, s1, s2, s3, s4, s5, 0, 0, 0, 0, 0, std::move(t1), std::move(t2), std::move(t3),
             std::move(t4), std::move(t5)) {}

AdTable::Status::Status(int32_t id_, int32_t active_, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5,
                        int32_t s6, int32_t s7, int32_t s8, int32_t s9, int32_t s10, std::string t1, std::string t2,
                        std::string t3, std::string t4, std::string t5)
    : id(id_),
      active(active_),
      state01(s1),
      state02(s2),
      state03(s3),
      state04(s4),
      state05(s5),
      state06(s6),
      state07(s7),
      state08(s8),
      state09(s9),
      state10(s10),
      string01(std::move(t1)),
      string02(std::move(t2)),
      string03(std::move(t3)),
      string04(std::move(t4)),
      string05(std::move(t5)) {}

// Numbers start at 1: row 8 below gives 17 for k = 1, 1 for k = 7 and 0 for k = 11.
int32_t AdTable::Status::Weight(int k) const {
  const int32_t weights[] = {state01, state02, state03, state04, state05, state06, state07, state08, state09, state10};
  return k >= 1 && k <= 10 ? weights[k - 1] : 0;
}

// Weights need not add up to 100: row 8 totals 18 and row 27 totals 0.
AdTableDefault::AdTableDefault() {
  status = true;
  eof = true;
  _default = std::vector<std::optional<Status>>{
      Status(1, 1, 100, 0, 0, 0, 0, "", "", "", "", ""),
      Status(1001, 1, 100, 0, 0, 0, 0, "", "", "", "", ""),
      Status(3, 0, 0, 100, 0, 0, 0, kHamsterGameLink, "ハムスター新作", "", "", ""),
      Status(1003, 0, 0, 100, 0, 0, 0, kHamsterGameLink, "New Hamster", "", "", ""),
      Status(8, 1, 17, 0, 0, 0, 0, 0, 1, 0, 0, 0, kCatGameLink, "", "", "", ""),
      Status(1008, 1, 17, 0, 0, 0, 0, kCatGameLink, "", "", "", ""),
      Status(27, 1, 0, 0, 0, 0, 0, kCatGameLink, "", "", "", ""),
  };
}

}  // namespace Quill
