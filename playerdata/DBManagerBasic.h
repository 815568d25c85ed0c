#pragma once
// Keep-alive holders of the objects that carry the SQL managers of the three databases: save
// (DBManagerBasic), previous version (DBManagerBasicHamster) and master (DBManagerBasicMst).
// They do nothing but keep the first such object through scene loads.

#include "engine/Component.h"
#include "playerdata/KeepAlive.h"

class DBManagerBasic : public engine::Component, public KeepAlive<DBManagerBasic> {
 public:
  void Awake() override { KeepAliveOnWake(*this); }
};

class DBManagerBasicHamster : public engine::Component, public KeepAlive<DBManagerBasicHamster> {
 public:
  void Awake() override { KeepAliveOnWake(*this); }
};

class DBManagerBasicMst : public engine::Component, public KeepAlive<DBManagerBasicMst> {
 public:
  void Awake() override { KeepAliveOnWake(*this); }
};
