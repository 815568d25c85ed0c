/*
 * Queues callbacks for the main thread by frame number and runs a single worker thread for
 * callbacks that come from elsewhere. Post stores a due frame, and Drain, hooked in before Update,
 * runs what has come due. Deliver picks between the two routes. Queue and worker have separate
 * mutexes, and neither is held while a callback runs, so callbacks may post more work.
 */
#include "device/MainThread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace device {
namespace {

// Keeps a throwing callback from ending the process on the worker thread, or from making Drain
// skip the remaining due items.
void RunGuarded(const std::function<void()>& fn, const char* where) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string(where) + " threw: " + e.what());
  } catch (...) {
    engine::Log::Exception(std::string(where) + " threw");
  }
}

// One thread standing in for the SDKs' own threads.
class Worker {
 public:
  ~Worker() { Stop(); }
  void Run(std::function<void()> fn) {
    std::unique_lock lock(mutex_);
    // The thread starts with the first job and can start again after Stop. It blocks on the mutex
    // until this job is queued.
    if (!thread_.joinable()) {
      stop_ = false;
      thread_ = std::thread([this] { Loop(); });
    }
    jobs_.push_back(std::move(fn));
    wake_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job has already left it while it runs, and busy_
    // covers that time. Calling this from a job would therefore never return.
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
  }
  bool Idle() {
    std::unique_lock lock(mutex_);
    return jobs_.empty() && busy_ == 0;
  }
  void Stop() {
    {
      std::unique_lock lock(mutex_);
      if (!thread_.joinable()) return;
      stop_ = true;
      wake_.notify_all();
    }
    // Joined without the lock, because Loop needs the mutex to see stop_ and leave. A running job
    // finishes first; jobs still queued are dropped unrun. Must not be called on the worker
    // itself, which cannot join itself.
    thread_.join();
    std::unique_lock lock(mutex_);
    thread_ = std::thread();
    jobs_.clear();
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      RunGuarded(job, "a callback on the SDK thread");
      lock.lock();
      --busy_;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  std::thread thread_;
  int busy_ = 0;
  bool stop_ = false;
};

struct Item {
  int due;
  std::function<void()> fn;
};

struct Queue {
  std::mutex mutex;
  std::vector<Item> items;
  // The frame of the last Drain, kept for posts from other threads, which do not read the engine's
  // clock.
  std::atomic<int> frame{0};
  // Taken when the queue is first touched, so that first touch has to come from the main thread.
  std::thread::id mainId = std::this_thread::get_id();
  bool installed = false;  // touched on the main thread only
  // Declared last so that it is destroyed first, joining the thread while the mutex and items its
  // jobs may post to still exist.
  Worker worker;
};

Queue& queue() {
  static Queue q;
  static const bool registered = [] {
    engine::World::AddStaticReset([] { MainThread::Reset(); });
    return true;
  }();
  (void)registered;
  return q;
}

void EnsureInstalled(Queue& q) {
  if (q.installed) return;
  q.installed = true;
  engine::World::Current().AddHook(engine::FramePhase::BeforeUpdate, [] { MainThread::Drain(); });
}

}  // namespace

bool MainThread::IsMainThread() { return std::this_thread::get_id() == queue().mainId; }

void MainThread::Post(std::function<void()> fn, int frames) {
  Queue& q = queue();
  const bool onMain = IsMainThread();
  {
    std::lock_guard lock(q.mutex);
    const int now = onMain ? engine::Time::frameCount() : q.frame.load();
    // Zero or negative counts become one: posted in frame 10, a count of 0 is due in 11 and a
    // count of 3 in 13.
    q.items.push_back({now + std::max(1, frames), std::move(fn)});
  }
  if (onMain) EnsureInstalled(q);
}

void MainThread::SendMessage(const std::string& objectName, const std::string& method, engine::MessageValue value,
                             int frames) {
  Post(
      [objectName, method, value] {
        engine::GameObject* target = engine::GameObject::Find(objectName);
        if (target == nullptr) {
          engine::Log::Warning("SendMessage " + method + ": no object named \"" + objectName + "\"");
          return;
        }
        target->SendMessage(method, value);
      },
      frames);
}

void MainThread::Deliver(Delivery delivery, std::function<void()> fn) {
  if (delivery == Delivery::Worker) {
    if (IsMainThread()) EnsureInstalled(queue());  // so that what the callback posts gets drained
    RunOnWorker(std::move(fn));
  } else {
    Post(std::move(fn));
  }
}

void MainThread::RunOnWorker(std::function<void()> fn) { queue().worker.Run(std::move(fn)); }

void MainThread::WaitForWorker() { queue().worker.Wait(); }

bool MainThread::WorkerIdle() { return queue().worker.Idle(); }

int MainThread::pending() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return static_cast<int>(q.items.size());
}

void MainThread::Drain() {
  Queue& q = queue();
  const int now = engine::Time::frameCount();
  q.frame.store(now);
  std::vector<Item> due;
  {
    std::lock_guard lock(q.mutex);
    // Stable, so due items keep their posting order. At frame 5, items due at 5, 7 and 4 leave the
    // first and third to run in that order, and the second stays queued.
    auto split = std::stable_partition(q.items.begin(), q.items.end(), [now](const Item& i) { return i.due <= now; });
    due.assign(std::make_move_iterator(q.items.begin()), std::make_move_iterator(split));
    q.items.erase(q.items.begin(), split);
  }
  // Runs after the lock is released, since a callback that posts would otherwise block on it. What
  // it posts is due next frame at the earliest and waits for a later Drain.
  for (const Item& item : due) RunGuarded(item.fn, "a reply on the main thread");
}

void MainThread::Reset() {
  Queue& q = queue();
  // Stopped before the queue is locked: a job still finishing may post, which needs the mutex, and
  // what it posts is then cleared below.
  q.worker.Stop();
  std::lock_guard lock(q.mutex);
  q.items.clear();
  q.installed = false;
  q.frame.store(0);
}

}  // namespace device
