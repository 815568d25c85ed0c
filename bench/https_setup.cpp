// What a request costs to set up over HTTPS: batches of eight requests at once to the local
// server, so that connections are opened again and again (the server keeps one alive for at most
// five requests). The CA file is watched: "ca_loads" counts how often it was opened.
// Goal: one CA load for the whole run, however many connections; the time is a batch's.
// With the system's store (as for a server other than the local one) the local server's
// certificate is refused, so every request makes a connection of its own and loads the system's
// CA bundle unless the store is kept.
// links: game_server

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/QuietMain.h"
#include "engine/net/WebRequest.h"
#include "tests/support/FileOpenCounter.h"
#include "tests/support/TestServer.h"

namespace {

// The system's CA bundle that libcurl is built to load.
constexpr const char* kSystemBundle = "/etc/ssl/certs/ca-certificates.crt";

void runBatches(benchmark::State& state, bool systemStore) {
  testsupport::TestServer server;
  if (systemStore) engine::WebRequest::SetCaFile("");
  testsupport::FileOpenCounter caLoads(systemStore ? std::filesystem::path(kSystemBundle) : server.server().CaFile());
  int requests = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<engine::WebRequest>> batch;
    for (int i = 0; i < 8; ++i) batch.push_back(std::make_unique<engine::WebRequest>(server.Url("/health")));
    for (auto& request : batch) {
      const bool answered = testsupport::PollUntilDone(*request) && request->responseCode() == 200;
      if (answered == systemStore) state.SkipWithError(systemStore ? "the certificate was not checked" : "no reply");
    }
    requests += 8;
  }
  state.counters["ca_loads"] = caLoads.Opens();
  state.counters["requests"] = requests;
}

void BM_HttpsRequestSetUpWithTheCaStoreKept(benchmark::State& state) { runBatches(state, false); }
BENCHMARK(BM_HttpsRequestSetUpWithTheCaStoreKept)->Unit(benchmark::kMillisecond);

void BM_HttpsRequestSetUpWithTheSystemStore(benchmark::State& state) { runBatches(state, true); }
BENCHMARK(BM_HttpsRequestSetUpWithTheSystemStore)->Unit(benchmark::kMillisecond);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN();
