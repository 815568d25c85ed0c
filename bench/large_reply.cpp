// The frames of a request whose reply is large: the request client sees the transfer done, has
// the reply parsed off the frame, then runs its success list, which maps the parsed reply onto a
// record. Replies are hamster rows as the status download sends them, from a small one through the
// largest the game's server sends (about 200 KB) up to the clients' reply cap (1 MB). Goal: no
// frame above the 16.7 ms budget at -O2 for any size up to the cap.
// links: game_toolkit

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/LongestFrame.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/json/Record.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/WebRequest.h"
#include "toolkit/json/JsonManager.h"

namespace {

struct Cat {
  std::string name;
  int32_t st01 = 0;
  int32_t st02 = 0;
  int32_t st03 = 0;
  int32_t st04 = 0;
  int32_t st05 = 0;
  int32_t st06 = 0;
  int32_t st07 = 0;
  int32_t no = 0;
  int32_t useFlag = 0;
  std::string st08;
};
HAMSTER_RECORD(Cat, name, st01, st02, st03, st04, st05, st06, st07, no, useFlag, st08)

struct Status {
  bool status = false;
  bool eof = false;
  std::string userItems;
  std::vector<Cat> userCats;
};
HAMSTER_RECORD(Status, status, eof, userItems, userCats)

std::string Reply(std::size_t bytes) {
  std::string text = "{\"status\":true,\"eof\":true,\"userItems\":\"1_20&2_3&3_1\",\"userCats\":[";
  for (int i = 0; text.size() + 200 < bytes; ++i) {
    if (i) text += ',';
    text += "{\"name\":\"Hamster" + std::to_string(i % 55 + 1) + "\",\"st01\":" + std::to_string(i % 9) +
            ",\"st02\":12,\"st03\":340,\"st04\":5,\"st05\":7,\"st06\":1,\"st07\":" + std::to_string(i) +
            ",\"no\":" + std::to_string(i) + ",\"useFlag\":1,\"st08\":\"2026-12-26 21:50:00\"}";
  }
  return text + "]}";
}

// The longest frame from the start of a request until its success list has run and the request
// is gone (its parsed reply freed with it), taken as the iteration's time.
void BM_LongestFrameOfALargeReply(benchmark::State& state) {
  engine::World::Reset();
  engine::Log::SetEcho(false);
  engine::Application::SetDevelopmentBuild(false);
  auto transport = std::make_shared<engine::net::ScriptedTransport>();
  engine::WebRequest::SetTransport(transport);
  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  const std::string url = "https://game.example/user/loadUserStatusJoin";
  const std::string body = Reply(static_cast<std::size_t>(state.range(0)) << 10);
  std::size_t rows = 0;
  int frames = 0;
  for (auto _ : state) {
    transport->Script(url, engine::net::ScriptedTransport::Reply::Text(body));
    bool finished = false;
    Quillmarsh::Json::JsonManager::Create(
        url,
        [&rows](Quillmarsh::Json::JsonOperation& done) {
          if (auto status = done.GetJson<Status>()) rows = status->userCats.size();
        },
        nullptr, [&finished](Quillmarsh::Json::JsonOperation&) { finished = true; })
        ->Start();
    const double longest = bench::LongestFrameUntil(finished, std::chrono::seconds(10), frames);
    if (!finished) state.SkipWithError("the request did not finish");
    state.SetIterationTime(longest);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["frames"] = frames;
  engine::WebRequest::ResetSettings();
  engine::World::Reset();
}
BENCHMARK(BM_LongestFrameOfALargeReply)->Arg(16)->Arg(200)->Arg(1024)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
