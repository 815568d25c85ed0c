#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/Random.h"
#include "engine/sql/Connection.h"
#include "engine/World.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using playerdatatest::PlayerDataTest;

// Every field a generation touches carries the generation's number, so a record that mixes two
// saves is told apart from one whole save.
void Stamp(SaveData::Data& d, int32_t generation) {
  d.coinNum = generation;
  d.diamondPoint = generation;
  d.guildEventId = generation;  // the last integer rows
  d.dSaleFlag = generation % 2 == 1;
  d.userName = "player " + std::to_string(generation);
  d.dSaleTimer = static_cast<float>(generation);  // the last text row
}

bool Whole(const SaveData::Data& d) {
  const int32_t g = d.coinNum;
  return d.diamondPoint == g && d.guildEventId == g && d.dSaleFlag == (g % 2 == 1) &&
         d.userName == "player " + std::to_string(g) && d.dSaleTimer == static_cast<float>(g);
}

class SaveCrash : public PlayerDataTest {
 protected:
  static Options SaveOnly() {
    Options options;
    options.masterDatabase = false;
    options.previousDatabase = false;
    return options;
  }

  // A child process saves generation after generation until it is killed; it tells the parent
  // through `ready` when its first save begins.
  [[noreturn]] void SaveUntilKilled(int32_t from, int ready) {
    Restart(SaveOnly());  // the child's own connections, opened after the fork
    const char go = 1;
    [[maybe_unused]] const ssize_t sent = ::write(ready, &go, 1);
    for (int32_t generation = from;; ++generation) {
      Stamp(save->data, generation);
      save->Save();
    }
  }
};

TEST_F(SaveCrash, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecordWhole) {
  Start(SaveOnly());
  Stamp(save->data, 1);
  ASSERT_TRUE(save->Save());
  engine::World::Reset();  // no connection may cross the fork

  int32_t last = 1;
  engine::RandomSource delays(7);
  for (int run = 0; run < 100; ++run) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveUntilKilled(last + 1, ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delays.Range(0, 8000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    {
      engine::sql::Connection db;
      ASSERT_TRUE(db.Open(SaveFile()));
      const auto check = db.IntegrityCheck();
      ASSERT_TRUE(check.ok) << "run " << run << ": " << (check.problems.empty() ? check.error : check.problems[0]);
    }
    Restart(SaveOnly());
    const SaveData::Data& d = save->data;
    ASSERT_TRUE(Whole(d)) << "run " << run << ": a mixed record of generation " << d.coinNum;
    ASSERT_GE(d.coinNum, last) << "run " << run << ": an older record than the last one read";
    last = d.coinNum;
    engine::World::Reset();
  }
  EXPECT_GT(last, 1);  // the children did get saves through
}

}  // namespace
