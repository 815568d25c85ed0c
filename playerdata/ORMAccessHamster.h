#pragma once
// Read access to the previous app version's database (imported once into the DB folder), whose
// user row, hamsters and furniture the one-time migration carries over. Nothing writes to it.

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "playerdata/KeepAlive.h"
#include "playerdata/PreviousRows.h"
#include "playerdata/SQLManager.h"

class ORMAccessHamster : public engine::Component, public KeepAlive<ORMAccessHamster> {
 public:
  engine::Ref<SQLManager> dbManager;  // scene setting (may be missing)

  void Awake() override { KeepAliveOnWake(*this); }

  // The first user row; nothing when the table is empty or no database is attached.
  std::optional<tbl_user> GetUser();
  std::vector<tbl_user_hamster> GetHamsterList();
  std::vector<tbl_user_item_old> GetItemList();

 private:
  SQLManager* Manager() const;
};
