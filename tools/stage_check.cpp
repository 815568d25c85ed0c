// stage-check: checks every record of the shipped stage tables and plays every stage with the
// automatic player over several seeds, in worker processes over the machine's cores. Prints one
// line per stage (clear rate, mean moves left and stars of the clears) and, with --table FILE,
// writes them as a Markdown table. Exits 1 when a record is broken or a stage was never cleared.
//
//   stage-check [--records-only] [--seeds N] [--jobs N] [--table FILE]

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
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
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string tablePath;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--records-only") recordsOnly = true;
    else if (a == "--seeds" && i + 1 < argc) seeds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--table" && i + 1 < argc) tablePath = argv[++i];
    else {
      std::fprintf(stderr, "usage: stage-check [--records-only] [--seeds N] [--jobs N] [--table FILE]\n");
      return 2;
    }
  }
  engine::Log::SetEcho(false);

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
  std::printf("records: %zu stages, %d problems\n", work.size(), broken);
  if (recordsOnly || broken > 0) return broken > 0 ? 1 : 0;

  // Workers take every jobs-th stage and write one line per play into their pipe.
  std::vector<std::pair<pid_t, int>> workers;
  for (int k = 0; k < jobs; ++k) {
    int fds[2];
    if (pipe(fds) != 0) return 3;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      FILE* out = fdopen(fds[1], "w");
      for (size_t i = static_cast<size_t>(k); i < work.size(); i += static_cast<size_t>(jobs)) {
        for (int seed = 1; seed <= seeds; ++seed) {
          const auto r = stagetools::PlayStage(work[i].world, work[i].stage, static_cast<uint32_t>(seed));
          std::fprintf(out, "%d %d %d %d %d %d %d\n", work[i].world, work[i].stage, r.finished, r.cleared, r.movesLeft,
                       r.stars, r.score);
        }
      }
      std::fclose(out);
      std::_Exit(0);
    }
    close(fds[1]);
    workers.emplace_back(pid, fds[0]);
  }
  std::map<std::pair<int, int>, Tally> tallies;
  for (auto& [pid, fd] : workers) {
    FILE* in = fdopen(fd, "r");
    int world, stage, finished, cleared, movesLeft, stars, score;
    while (std::fscanf(in, "%d %d %d %d %d %d %d", &world, &stage, &finished, &cleared, &movesLeft, &stars, &score) == 7) {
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
    std::snprintf(line, sizeof line, "| %s | %d | %d/%d | %.0f%% | %.1f | %.1f |", names[key.first], key.second, t.clears,
                  t.plays, rate, t.clears ? static_cast<double>(t.movesLeft) / t.clears : 0.0,
                  t.clears ? static_cast<double>(t.stars) / t.clears : 0.0);
    std::printf("%s%s\n", line, t.unfinished ? " (a play did not finish)" : "");
    table << line << "\n";
    if (t.clears == 0) ++neverCleared;
  }
  std::printf("played %zu stages x %d seeds; %d never cleared\n", tallies.size(), seeds, neverCleared);
  if (!tablePath.empty()) std::ofstream(tablePath) << table.str();
  return neverCleared > 0 ? 1 : 0;
}
