#pragma once
// A sound source. Playback is simulated: a played clip counts as playing for its registered
// length (MediaClips) divided by |pitch|, in unscaled time, and loops when `loop` is set. A
// delayed play counts as playing from the call. One-shots play beside the main clip and keep
// isPlaying true while they last; Stop ends both. Disabling the source stops it. Every request
// is written to the source's history and to the shared journal, so tests read what was asked;
// both keep only their recent entries (kHistoryLimit, kJournalLimit).

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, PlayDelayed, PlayOneShot, Stop, Pause, UnPause };
  Kind kind = Kind::Play;
  std::string source;  // the source's object name
  std::string clip;
  float volume = 1;
  float pitch = 1;
  float delay = 0;
  int frame = 0;
};

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays whenever the source is enabled

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  float time() const { return time_; }  // position in the main clip, seconds
  static constexpr std::size_t kHistoryLimit = 256;
  static constexpr std::size_t kJournalLimit = 4096;
  const std::vector<AudioEvent>& history() const { return history_; }
  int Count(AudioEvent::Kind kind) const;  // among the entries kept

  // Every source's recent requests in order (cleared when the world is reset).
  static const std::vector<AudioEvent>& journal();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Record(AudioEvent::Kind kind, const std::string& clipName, float delay = 0, float volumeScale = 1);
  bool BeginPlaying(float delay);

  std::vector<AudioEvent> history_;
  std::vector<float> oneShotsLeft_;  // seconds
  float length_ = 0;
  float time_ = 0;
  float delayLeft_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
