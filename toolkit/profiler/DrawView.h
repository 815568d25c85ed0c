#pragma once
// The development overlay: memory in use, the frame rate and the latest log lines on a text
// label, kept through scene loads. Its lines come from a list of text producers (DrawScreen),
// joined in order once per frame:
//
//   Memory : 212 / 2857 MB
//   FPS : 59.88
//   Error : the latest kept log line
//
// Every log line of the app except warnings is kept (the latest 30) from the moment an overlay
// with isScreen wakes. The measured values and kept lines belong to the class, so a second
// overlay shares them. Without a label the overlay still keeps its text, which drawnText() reads.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/Label.h"

namespace Quillmarsh::Profiler {

using DrawScreen = std::function<std::string()>;

class DrawView : public engine::Component {
 public:
  static constexpr float INTERVAL = 0.5f;   // seconds between frame-rate measurements
  static constexpr int MAX_LOG_QUEUE = 30;  // log lines kept

  std::vector<DrawScreen> debugDelegate{&DrawView::Memory, &DrawView::FramesPerSecond, &DrawView::Log};
  bool isScreen = false;           // set by the scene: whether the overlay runs at all
  engine::Ref<ui::Label> guiText;  // found at "Debug/Text" on the first frame

  // Shared by every overlay.
  static inline float oldTime = 0;                                // real time of the latest measurement
  static inline float frameRate = 0;                              // frames per second, 0 until the first measurement
  static inline float time = 0;                                   // real time since the latest measurement
  static inline int frame = 0;                                    // frames counted since the latest measurement
  static inline std::optional<std::deque<std::string>> logQueue;  // oldest first

  // "Memory : <used heap MiB> / <system MB> MB\n".
  static std::string Memory();
  // Counts this frame, measures every half second, and gives "FPS : <frameRate>\n".
  static std::string FramesPerSecond();
  // The kept log lines joined oldest first.
  static std::string Log();
  // The listener for every log line: warnings are passed over; the others are kept as
  // "<type> : <text>\n", the oldest dropped beyond 30. The stack trace is not kept.
  static void DebugLogHandler(const std::string& condition, const std::string& stackTrace, engine::LogType type);

  // Shows the producers' joined output.
  void Draw();
  const std::string& drawnText() const { return drawnText_; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Forgets the shared values and stops listening (registered as a world reset).
  static void ResetShared();

 private:
  std::string drawnText_;
};

}  // namespace Quillmarsh::Profiler
