// The longest frame while the request client takes a hostile reply from a real server over HTTPS
// on loopback (the libcurl transport, the local server's TLS): a 15 MB valid JSON object, sent
// whole and chunked, and an object nested 100,000 levels deep. The game's frame runs as the app
// runs it: the transports polled, the routines resumed, the success or failure list run.
// Goal: no frame above the 16.7 ms budget at -O2. The iteration's time is the longest frame.
// links: game_toolkit game_server

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/QuietMain.h"
#include "bench/LongestFrame.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/json/Record.h"
#include "engine/net/WebRequest.h"
#include "server/GameServer.h"
#include "tests/support/TempDir.h"
#include "toolkit/json/JsonManager.h"

namespace {

struct UserStatusReply {
  int32_t user_id = 0;
  std::string deviceId;
  std::string user_name;
};
HAMSTER_RECORD(UserStatusReply, user_id, deviceId, user_name)

// A valid object of about `bytes` bytes: a long list of rows beside the members the game reads.
std::string largeObject(std::size_t bytes) {
  std::string text = "{\"user_id\":7,\"deviceId\":\"d\",\"user_name\":\"Mochi\",\"rows\":[";
  for (int i = 0; text.size() + 64 < bytes; ++i) {
    if (i) text += ',';
    text += "{\"no\":" + std::to_string(i) + ",\"name\":\"Hamster\",\"st01\":12,\"st02\":340}";
  }
  return text + "]}";
}

std::string deepObject(int levels) {
  return "{\"user_id\":7,\"deep\":" + std::string(static_cast<std::size_t>(levels), '[') +
         std::string(static_cast<std::size_t>(levels), ']') + "}";
}

void longestFrame(benchmark::State& state, const std::string& body, server::Reply::Delivery delivery) {
  engine::World::Reset();
  engine::Application::SetDevelopmentBuild(false);
  testsupport::TempDir folder;
  server::GameServer gameServer;
  gameServer.AddRoute("/hostile", [&body, delivery](const server::Request&) {
    server::Reply reply = server::Reply::Text(body, "application/json");
    reply.delivery = delivery;
    return reply;
  });
  if (gameServer.Start({.dataDir = folder.path()}) == 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  engine::WebRequest::SetCaFile(gameServer.CaFile().string());
  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  int frames = 0;
  for (auto _ : state) {
    bool finished = false;
    Quillmarsh::Json::JsonManager::Create(
        gameServer.BaseUrl() + "/hostile",
        [](Quillmarsh::Json::JsonOperation& done) { done.GetJson<UserStatusReply>(); }, nullptr,
        [&finished](Quillmarsh::Json::JsonOperation&) { finished = true; })
        ->Start();
    const double longest = bench::LongestFrameUntil(finished, std::chrono::seconds(20), frames);
    if (!finished) state.SkipWithError("the request did not finish");
    state.SetIterationTime(longest);
  }
  state.counters["frames"] = frames;
  state.counters["reply_kb"] = static_cast<double>(body.size() >> 10);
  engine::WebRequest::ResetSettings();
  engine::World::Reset();
  gameServer.Stop();
}

void BM_LongestFrameOf15MbReply(benchmark::State& state) {
  static const std::string body = largeObject(15u << 20);
  longestFrame(state, body, server::Reply::Delivery::Whole);
}
BENCHMARK(BM_LongestFrameOf15MbReply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LongestFrameOf15MbChunkedReply(benchmark::State& state) {
  static const std::string body = largeObject(15u << 20);
  longestFrame(state, body, server::Reply::Delivery::Chunked);
}
BENCHMARK(BM_LongestFrameOf15MbChunkedReply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LongestFrameOf100000DeepReply(benchmark::State& state) {
  static const std::string body = deepObject(100'000);
  longestFrame(state, body, server::Reply::Delivery::Whole);
}
BENCHMARK(BM_LongestFrameOf100000DeepReply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN();
