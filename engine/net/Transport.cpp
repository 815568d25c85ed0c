#include "engine/net/Transport.h"

#include <vector>

namespace engine::net {
namespace {

// Never destroyed, so that transports released during static destruction can still leave it.
std::vector<Transport*>& liveTransports() {
  static auto* transports = new std::vector<Transport*>();
  return *transports;
}

}  // namespace

Transport::Transport() { liveTransports().push_back(this); }

Transport::~Transport() { std::erase(liveTransports(), this); }

void Transport::PollAll() {
  // By index: should a poll ever release a transport, the loop still reads only live entries.
  auto& transports = liveTransports();
  for (std::size_t i = 0; i < transports.size(); ++i) transports[i]->Poll();
}

}  // namespace engine::net
