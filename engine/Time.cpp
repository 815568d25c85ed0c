/*
 * Keeps one process-wide set of frame clocks that the static accessors read. BeginFrame advances
 * them from the frame's unscaled length, so it must run before code that reads the frame's times.
 * Between SetFixedStepTime and EndFixedSteps, deltaTime answers with the fixed step instead of the
 * frame's length.
 */
#include "engine/Time.h"

namespace engine {
namespace {

struct TimeState {
  float delta = 0, unscaledDelta = 0, smoothDelta = 0;
  float fixedDelta = 0.02f;
  float scale = 1;
  double time = 0, unscaledTime = 0;
  int frames = 0;
  int targetFps = -1;
  bool inFixed = false;
  float fixedStep = 0;
};
TimeState& timeState() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() { return timeState().inFixed ? timeState().fixedStep : timeState().delta; }
float Time::unscaledDeltaTime() { return timeState().unscaledDelta; }
float Time::smoothDeltaTime() { return timeState().smoothDelta; }
float Time::fixedDeltaTime() { return timeState().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) timeState().fixedDelta = seconds;
}
float Time::timeScale() { return timeState().scale; }
void Time::SetTimeScale(float scale) { timeState().scale = scale < 0 ? 0 : scale; }
float Time::time() { return static_cast<float>(timeState().time); }
double Time::timeAsDouble() { return timeState().time; }
float Time::unscaledTime() { return static_cast<float>(timeState().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(timeState().unscaledTime); }
int Time::frameCount() { return timeState().frames; }
int Time::targetFrameRate() { return timeState().targetFps; }
void Time::SetTargetFrameRate(int fps) { timeState().targetFps = fps; }

void Time::BeginFrame(float unscaledDt) {
  TimeState& st = timeState();
  if (unscaledDt < 0) unscaledDt = 0;
  st.unscaledDelta = unscaledDt;
  // Scaled and unscaled clocks part here: 0.02 s at scale 0.5 adds 0.01 to time but 0.02 to
  // unscaledTime.
  st.delta = unscaledDt * st.scale;
  // The first frame seeds the average so it need not climb from zero; later frames move it a fifth
  // of the way, so 0.02 followed by 0.03 gives 0.022.
  st.smoothDelta = st.frames == 0 ? st.delta : st.smoothDelta * 0.8f + st.delta * 0.2f;
  st.time += st.delta;
  st.unscaledTime += unscaledDt;
  ++st.frames;
}

void Time::SetFixedStepTime(float dt) {
  timeState().inFixed = true;
  timeState().fixedStep = dt;
}
void Time::EndFixedSteps() { timeState().inFixed = false; }

void Time::Reset() { timeState() = TimeState{}; }

}  // namespace engine
