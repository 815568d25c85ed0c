#include "engine/Time.h"

namespace engine {
namespace {

struct State {
  float delta = 0, unscaledDelta = 0, smoothDelta = 0;
  float fixedDelta = 0.02f;
  float scale = 1;
  double time = 0, unscaledTime = 0;
  int frames = 0;
  int targetFps = -1;
  bool inFixed = false;
  float fixedStep = 0;
};
State& s() {
  static State state;
  return state;
}

}  // namespace

float Time::deltaTime() { return s().inFixed ? s().fixedStep : s().delta; }
float Time::unscaledDeltaTime() { return s().unscaledDelta; }
float Time::smoothDeltaTime() { return s().smoothDelta; }
float Time::fixedDeltaTime() { return s().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) s().fixedDelta = seconds;
}
float Time::timeScale() { return s().scale; }
void Time::SetTimeScale(float scale) { s().scale = scale < 0 ? 0 : scale; }
float Time::time() { return static_cast<float>(s().time); }
double Time::timeAsDouble() { return s().time; }
float Time::unscaledTime() { return static_cast<float>(s().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(s().unscaledTime); }
int Time::frameCount() { return s().frames; }
int Time::targetFrameRate() { return s().targetFps; }
void Time::SetTargetFrameRate(int fps) { s().targetFps = fps; }

void Time::BeginFrame(float unscaledDt) {
  State& st = s();
  if (unscaledDt < 0) unscaledDt = 0;
  st.unscaledDelta = unscaledDt;
  st.delta = unscaledDt * st.scale;
  st.smoothDelta = st.frames == 0 ? st.delta : st.smoothDelta * 0.8f + st.delta * 0.2f;
  st.time += st.delta;
  st.unscaledTime += unscaledDt;
  ++st.frames;
}

void Time::SetFixedStepTime(float dt) {
  s().inFixed = true;
  s().fixedStep = dt;
}
void Time::EndFixedSteps() { s().inFixed = false; }

void Time::Reset() { s() = State{}; }

}  // namespace engine
