// The local server under hostile load on loopback, as the abuse test drives it: with 200
// connections open that send nothing, how long /health takes, and the latency of 200 clients at
// once sending first starts, invalid UTF-8, bad lists, malformed queries and unknown ids over HTTPS
// (1000 requests). Goal: /health and the p99 well within 1 s. The iteration's time is the p99.
// links: game_server

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/QuietMain.h"
#include "tests/support/ServerLoad.h"
#include "tests/support/TestServer.h"

namespace {

void BM_HostileClientsWithIdleConnectionsOpen(benchmark::State& state) {
  const auto clients = static_cast<std::size_t>(state.range(0));
  testsupport::LoadFigures load;
  double health = 0;
  for (auto _ : state) {
    testsupport::TestServer server;
    testsupport::RawConnections idle;
    idle.Open(server.server().port(), 200);
    health = testsupport::SecondsToAnswer(server, "/health", std::chrono::seconds(30));
    load = testsupport::RunHostileClients(server, clients, std::chrono::seconds(60));
    if (load.unanswered > 0 || load.serverErrors > 0) state.SkipWithError("requests went unanswered or failed");
    state.SetIterationTime(load.p99Seconds);
  }
  state.counters["health_ms_with_idle_open"] = health * 1e3;
  state.counters["p50_ms"] = load.p50Seconds * 1e3;
  state.counters["p99_ms"] = load.p99Seconds * 1e3;
  state.counters["worst_ms"] = load.worstSeconds * 1e3;
  state.counters["requests"] = static_cast<double>(load.requests);
}
BENCHMARK(BM_HostileClientsWithIdleConnectionsOpen)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN();
