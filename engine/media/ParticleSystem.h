#pragma once
// A particle system. Emission is simulated in scaled time: a played system emits for `duration`
// seconds (or until stopped when looping); particles live `startLifetime` seconds after the
// emission ends, so hasParticles() stays true that long. isPlaying is true from Play until Stop
// or, without looping, until the last particle is gone. Play, Stop and Clear act on the systems
// of the children too unless told otherwise. The renderer's material is `material`.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/media/Material.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 5;
  bool loop = true;
  bool playOnAwake = false;  // plays when the object wakes; scenes turn it on where wanted
  float startLifetime = 5;
  Color startColor = Color::white();
  MaterialRef material;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return isPlaying() && emitting_; }
  bool hasParticles() const { return particlesLeft_ > 0 || isEmitting(); }
  float time() const { return time_; }
  int playCount() const { return plays_; }
  // The recent requests, "Play", "Stop", "Pause", "Clear" (at most kHistoryLimit).
  static constexpr std::size_t kHistoryLimit = 64;
  const std::vector<std::string>& history() const { return history_; }

  void Awake() override;
  void Update() override;

 private:
  template <class F>
  void ForSystems(bool withChildren, F&& f);
  template <class F>
  static void ForSystemsBelow(GameObject& object, F& f);
  void Note(const char* request);

  std::vector<std::string> history_;
  float time_ = 0;
  float particlesLeft_ = 0;  // seconds the last emitted particles still live
  int plays_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace engine
