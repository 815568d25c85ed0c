#include "services/ContactManager.h"

#include "engine/World.h"

bool ContactManager::ContactFlag = false;
std::string ContactManager::MAIL_ADRESS;

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset([] { ContactManager::Reset(); }), true);
}

void ContactManager::Reset() {
  (void)kResetRegistered;
  ContactFlag = false;
  MAIL_ADRESS.clear();
}
