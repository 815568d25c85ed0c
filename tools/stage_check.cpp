// stage-check: checks every record of the shipped stage tables and plays every stage with the
// automatic player over several seeds, in worker processes over the machine's cores. Prints one
// line per stage (clear rate, mean moves left and stars of the clears) and, with --table FILE,
// writes them as a Markdown table. Exits 1 when a record is broken or a stage was never cleared.
// --stages FILE plays another stage asset of the same JSON form in place of the shipped one (the
// design script's tuning passes); --plays FILE writes every play as a line "world stage seed
// cleared moves movesLeft score"; seeds run from --first-seed (1) on; --only FILE plays only the
// stages listed in it, one "world stage" a line (world 0 normal, 1 difficult).
//
//   stage-check [--records-only] [--seeds N] [--first-seed N] [--jobs N] [--table FILE]
//               [--stages FILE] [--plays FILE] [--only FILE]

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/json/JsonMapper.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageDataExtra.h"
#include "puzzle/stages/StageTableCheck.h"
#include "tools/StagePlay.h"

namespace {

struct Job {
  int world;
  int stage;
};

struct Tally {
  int plays = 0, clears = 0, movesLeft = 0, stars = 0, unfinished = 0;
};

}  // namespace

int main(int argc, char** argv) {
  bool recordsOnly = false;
  int seeds = 5;
  int firstSeed = 1;
  std::string stagesPath, playsPath, onlyPath;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string tablePath;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--records-only") recordsOnly = true;
    else if (a == "--seeds" && i + 1 < argc) seeds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--first-seed" && i + 1 < argc) firstSeed = std::max(1, std::atoi(argv[++i]));
    else if (a == "--table" && i + 1 < argc) tablePath = argv[++i];
    else if (a == "--stages" && i + 1 < argc) stagesPath = argv[++i];
    else if (a == "--plays" && i + 1 < argc) playsPath = argv[++i];
    else if (a == "--only" && i + 1 < argc) onlyPath = argv[++i];
    else {
      std::fprintf(stderr,
                   "usage: stage-check [--records-only] [--seeds N] [--first-seed N] [--jobs N] [--table FILE] "
                   "[--stages FILE] [--plays FILE] [--only FILE]\n");
      return 2;
    }
  }
  engine::Log::SetEcho(false);
  if (!stagesPath.empty()) {
    std::ifstream in(stagesPath);
    std::stringstream text;
    text << in.rdbuf();
    auto mapped = engine::json::FromJson<StageDataExtra>(text.str());
    if (!in || !mapped) {
      std::fprintf(stderr, "stage-check: %s is not a stage asset%s%s\n", stagesPath.c_str(), mapped ? "" : ": ",
                   mapped ? "" : mapped.error.c_str());
      return 2;
    }
    engine::Assets::Register(StageDataExtra::kAssetPath, std::make_shared<StageDataExtra>(std::move(mapped.value)));
  }

  const char* names[] = {"normal", "difficult"};
  const std::vector<std::string> tables[] = {StageDataExtra::Stage(), StageDataExtra::DifficultStage()};
  int broken = 0;
  std::vector<Job> work;
  for (int world = 0; world < 2; ++world) {
    for (const auto& problem : StageTableCheck::Check(tables[world])) {
      std::printf("%s stage %d: %s\n", names[world], problem.stage, problem.text.c_str());
      ++broken;
    }
    for (int s = 1; s <= StageData::StageCount(tables[world]); ++s) work.push_back({world, s});
  }
  if (!onlyPath.empty()) {
    std::ifstream in(onlyPath);
    std::set<std::pair<int, int>> only;
    for (int world, stage; in >> world >> stage;) only.insert({world, stage});
    std::erase_if(work, [&](const Job& job) { return !only.contains({job.world, job.stage}); });
  }
  std::printf("records: %zu stages, %d problems\n", work.size(), broken);
  if (recordsOnly || broken > 0) return broken > 0 ? 1 : 0;

  // Workers take the next play from a counter they share and write one line per play into their pipe.
  const size_t playCount = work.size() * static_cast<size_t>(seeds);
  void* shared = mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 3;
  auto* next = new (shared) std::atomic<size_t>(0);
  std::vector<std::pair<pid_t, int>> workers;
  for (int k = 0; k < jobs; ++k) {
    int fds[2];
    if (pipe(fds) != 0) return 3;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      FILE* out = fdopen(fds[1], "w");
      for (size_t p = next->fetch_add(1); p < playCount; p = next->fetch_add(1)) {
        const Job& job = work[p / static_cast<size_t>(seeds)];
        const int seed = firstSeed + static_cast<int>(p % static_cast<size_t>(seeds));
        const auto r = stagetools::PlayStage(job.world, job.stage, static_cast<uint32_t>(seed));
        std::fprintf(out, "%d %d %d %d %d %d %d %d %d\n", job.world, job.stage, seed, r.finished, r.cleared,
                     r.movesLeft, r.stars, r.score, r.moves);
      }
      std::fclose(out);
      std::_Exit(0);
    }
    close(fds[1]);
    workers.emplace_back(pid, fds[0]);
  }
  std::map<std::pair<int, int>, Tally> tallies;
  std::ofstream plays;
  if (!playsPath.empty()) plays.open(playsPath);
  for (auto& [pid, fd] : workers) {
    FILE* in = fdopen(fd, "r");
    int world, stage, seed, finished, cleared, movesLeft, stars, score, moves;
    while (std::fscanf(in, "%d %d %d %d %d %d %d %d %d", &world, &stage, &seed, &finished, &cleared, &movesLeft, &stars,
                       &score, &moves) == 9) {
      if (plays.is_open()) {
        plays << world << ' ' << stage << ' ' << seed << ' ' << cleared << ' ' << moves << ' ' << movesLeft << ' '
              << score << '\n';
      }
      Tally& t = tallies[{world, stage}];
      ++t.plays;
      t.unfinished += finished ? 0 : 1;
      if (cleared) {
        ++t.clears;
        t.movesLeft += movesLeft;
        t.stars += stars;
      }
    }
    std::fclose(in);
    waitpid(pid, nullptr, 0);
  }

  std::ostringstream table;
  table << "| world | stage | clears | clear rate | mean moves left | mean stars |\n|---|---|---|---|---|---|\n";
  int neverCleared = 0;
  for (const auto& [key, t] : tallies) {
    const double rate = t.plays > 0 ? 100.0 * t.clears / t.plays : 0;
    char line[200];
    std::snprintf(line, sizeof line, "| %s | %d | %d/%d | %.0f%% | %.1f | %.1f |", names[key.first], key.second,
                  t.clears, t.plays, rate, t.clears ? static_cast<double>(t.movesLeft) / t.clears : 0.0,
                  t.clears ? static_cast<double>(t.stars) / t.clears : 0.0);
    std::printf("%s%s\n", line, t.unfinished ? " (a play did not finish)" : "");
    table << line << "\n";
    if (t.clears == 0) ++neverCleared;
  }
  std::printf("played %zu stages x %d seeds; %d never cleared\n", tallies.size(), seeds, neverCleared);
  if (!tablePath.empty()) std::ofstream(tablePath) << table.str();
  return neverCleared > 0 ? 1 : 0;
}
