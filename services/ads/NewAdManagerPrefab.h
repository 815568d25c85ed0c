#pragma once
// The newer ad layer's objects, kept for the whole run: the dispatcher with its one adapter.

class NewAdManager;

namespace services {

NewAdManager* BuildNewAdManager();

}  // namespace services
