#pragma once
// A transaction that is rolled back unless it was committed:
//
//   engine::sql::Transaction transaction(db);
//   if (!transaction.Active()) return;
//   if (!db.Execute(...)) return;   // rolled back here
//   transaction.Commit();

#include "engine/sql/Connection.h"

namespace engine::sql {

class Transaction {
 public:
  explicit Transaction(Connection& connection, BeginMode mode = BeginMode::Deferred);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Begun, and neither committed nor rolled back yet.
  bool Active() const { return active_; }
  // False when not active or when the commit failed; a failed commit is rolled back.
  bool Commit();
  void Rollback();

 private:
  Connection& connection_;
  bool active_ = false;
};

}  // namespace engine::sql
