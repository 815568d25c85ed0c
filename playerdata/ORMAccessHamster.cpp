/*
 * Runs three fixed SELECTs on the database behind dbManager. Each read first asks Manager() for an
 * open connection and gives an empty result without one.
 */
#include "playerdata/ORMAccessHamster.h"

SQLManager* ORMAccessHamster::Manager() const {
  SQLManager* manager = dbManager.get();
  return manager != nullptr && manager->IsOpen() ? manager : nullptr;
}

std::optional<tbl_user> ORMAccessHamster::GetUser() {
  SQLManager* manager = Manager();
  if (manager == nullptr) return std::nullopt;
  // No ORDER BY: should the table hold several rows, SQLite decides which one is taken.
  auto first = manager->db().QueryFirst<tbl_user>(" SELECT * FROM tbl_user;");
  if (!first.found) return std::nullopt;
  return first.value;
}

std::vector<tbl_user_hamster> ORMAccessHamster::GetHamsterList() {
  SQLManager* manager = Manager();
  if (manager == nullptr) return {};
  // Passes on the rows alone, not whether the read succeeded.
  return manager->db().QueryReadable<tbl_user_hamster>(" SELECT * FROM tbl_user_hamster;").rows;
}

std::vector<tbl_user_item_old> ORMAccessHamster::GetItemList() {
  SQLManager* manager = Manager();
  if (manager == nullptr) return {};
  return manager->db().QueryReadable<tbl_user_item_old>(" SELECT * FROM tbl_user_item;").rows;
}
