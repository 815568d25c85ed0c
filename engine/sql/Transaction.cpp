/*
 * Ties a transaction to a scope: the constructor begins it, active_ records whether it is still
 * open, and the destructor rolls back one that is.
 */
#include "engine/sql/Transaction.h"

namespace engine::sql {

Transaction::Transaction(Connection& connection, BeginMode mode) : connection_(connection) {
  active_ = connection_.Begin(mode);
}

Transaction::~Transaction() { Rollback(); }

bool Transaction::Commit() {
  if (!active_) return false;
  if (connection_.Commit()) {
    active_ = false;
    return true;
  }
  Rollback();
  return false;
}

void Transaction::Rollback() {
  if (!active_) return;
  active_ = false;
  connection_.Rollback();
}

}  // namespace engine::sql
