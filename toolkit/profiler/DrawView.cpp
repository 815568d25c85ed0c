/*
 * Builds the overlay's text by calling the producers in order, joining what they return and
 * handing it to the label if there is one. Log lines arrive by another path: Awake adds one
 * listener for the whole class, and it fills the shared queue that the Log producer reads. Awake
 * and Update do nothing unless isScreen is set.
 */
#include "toolkit/profiler/DrawView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/String.h"
#include "toolkit/profiler/ProcessMemory.h"

namespace Quillmarsh::Profiler {
namespace {

// The app-wide listener, added once by the first overlay that runs. Every step that changes the
// shared values passes here first, so the world's reset knows to forget them.
int& ListenerId() {
  static int id = 0;
  // A static initialiser runs once, so the reset is registered a single time however often this is
  // called.
  static const bool registered = [] {
    engine::World::AddStaticReset([] { DrawView::ResetShared(); });
    return true;
  }();
  (void)registered;
  return id;
}

const char* TypeName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Log: return "Log";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Error: return "Error";
    case engine::LogType::Exception: break;
  }
  return "Exception";
}

}  // namespace

std::string DrawView::Memory() {
  // The shift by 20 turns bytes into whole MiB, rounding down: 222298112 bytes show as 212.
  return Basic::String::Append("Memory : ", toolkit::profiler::UsedHeapBytes() >> 20, " / ",
                               toolkit::profiler::SystemMemoryMB(), " MB", "\n");
}

std::string DrawView::FramesPerSecond() {
  ListenerId();
  ++frame;
  time = engine::Time::realtimeSinceStartup() - oldTime;
  // Between measurements the previous rate is shown. 30 calls over 0.501 s give about 59.88, after
  // which the count and the start time begin again.
  if (time >= INTERVAL) {
    frameRate = static_cast<float>(frame) / time;
    oldTime = engine::Time::realtimeSinceStartup();
    frame = 0;
  }
  return Basic::String::Append("FPS : ", frameRate, "\n");
}

std::string DrawView::Log() {
  if (!logQueue) return "";
  std::string joined;
  for (const std::string& entry : *logQueue) joined += entry;
  return joined;
}

void DrawView::DebugLogHandler(const std::string& condition, const std::string&, engine::LogType type) {
  if (type == engine::LogType::Warning) return;
  ListenerId();
  // The queue is created by the first kept line. Room is made before the push, so a queue of 30
  // drops to 29 and ends at 30 again.
  if (!logQueue) logQueue.emplace();
  while (logQueue->size() >= static_cast<size_t>(MAX_LOG_QUEUE)) logQueue->pop_front();
  logQueue->push_back(Basic::String::Append(TypeName(type), " : ", condition, "\n"));
}

void DrawView::Draw() {
  std::vector<std::string> parts;
  for (const DrawScreen& producer : debugDelegate) {
    if (producer) parts.push_back(producer());
  }
  drawnText_ = Basic::String::Append(parts);
  if (guiText) guiText->SetText(drawnText_);
}

void DrawView::Awake() {
  if (!isScreen) return;
  int& id = ListenerId();
  // An id of 0 means that no listener is registered. A second overlay finds the id set and adds
  // none, so no line is kept twice.
  if (id == 0) {
    id = engine::Log::AddListener(
        [](const engine::LogLine& line) { DebugLogHandler(line.text, line.stack, line.type); });
  }
}

void DrawView::Start() {
  // Done before the isScreen check, so the object is kept through scene loads even when the
  // overlay is off.
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!isScreen) return;
  engine::GameObject* text = engine::GameObject::Find("Debug/Text");
  guiText = text != nullptr ? text->GetComponent<ui::Label>() : nullptr;
  if (!guiText) Debug::LogWarning("DrawView: there is no label at Debug/Text; the overlay keeps its text unshown");
}

void DrawView::Update() {
  if (isScreen) Draw();
}

void DrawView::ResetShared() {
  int& id = ListenerId();
  // The id is needed to remove the listener, so it is cleared only afterwards; the zero then lets
  // the next overlay that wakes register again.
  if (id != 0) engine::Log::RemoveListener(id);
  id = 0;
  oldTime = 0;
  frameRate = 0;
  time = 0;
  frame = 0;
  logQueue.reset();
}

}  // namespace Quillmarsh::Profiler
