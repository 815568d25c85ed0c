/*
 * Writes each revenue event to a shared log as four texts, with the amount formatted by a string
 * stream.
 */
#include "device/Attribution.h"

#include <sstream>

#include "device/StaticState.h"

namespace device {
namespace {
struct AttributionState {
  CallLog log;
  void Reset() { log.Clear(); }
};
}  // namespace

void Attribution::TrackRevenue(const std::string& eventToken, double revenue, const std::string& currency,
                               const std::string& transactionId) {
  std::ostringstream amount;
  // Default stream formatting drops trailing zeros: 4.99 is logged as "4.99" and 120.0 as "120".
  amount << revenue;
  StaticState<AttributionState>().log.Add("TrackRevenue", {eventToken, amount.str(), currency, transactionId});
}

const CallLog& Attribution::log() { return StaticState<AttributionState>().log; }

}  // namespace device
