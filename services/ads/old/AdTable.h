#pragma once
// The older ad layer's placement table, as "/ad/loadAdTable" sends it and as the layer holds it:
// one row per placement (and its variants, + 1000 outside Japan and + 2000 for Taiwan) with the
// ten networks' weights in percent and the dialog texts. AdTableDefault is the built-in table
// that serves when nothing is stored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace Quill {

struct AdTable {
  struct Status {
    int32_t id = 0;
    int32_t active = 0;
    int32_t state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0;
    int32_t state06 = 0, state07 = 0, state08 = 0, state09 = 0, state10 = 0;
    std::string string01, string02, string03, string04, string05;

    Status() = default;
    Status(int32_t id, int32_t active, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5, std::string t1,
           std::string t2, std::string t3, std::string t4, std::string t5);
    Status(int32_t id, int32_t active, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5, int32_t s6,
           int32_t s7, int32_t s8, int32_t s9, int32_t s10, std::string t1, std::string t2, std::string t3,
           std::string t4, std::string t5);
    // The weight of network k (1 … 10); 0 outside that range.
    int32_t Weight(int k) const;
  };

  std::optional<std::vector<std::optional<Status>>> list;
  bool status = false;
  bool eof = false;

  virtual ~AdTable() = default;
  // The rows in force; none without a row array.
  virtual const std::optional<std::vector<std::optional<Status>>>& List() const { return list; }
  virtual void SetList(std::optional<std::vector<std::optional<Status>>> rows) { list = std::move(rows); }
};

struct AdTableDefault : AdTable {
  AdTableDefault();
  const std::optional<std::vector<std::optional<Status>>>& List() const override { return list ? list : _default; }

 private:
  std::optional<std::vector<std::optional<Status>>> _default;
};

HAMSTER_RECORD(AdTable::Status, id, active, state01, state02, state03, state04, state05, state06, state07, state08,
               state09, state10, string01, string02, string03, string04, string05)
HAMSTER_RECORD(AdTable, list, status, eof)

}  // namespace Quill
