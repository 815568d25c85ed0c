#pragma once
// A video player. Preparing a clip takes one frame (the first Update after Prepare or Play);
// then prepareCompleted is called and a requested play starts. A playing clip runs for its
// registered length (MediaClips) in scaled time times playbackSpeed; at its end
// loopPointReached is called and the player either starts over (isLooping) or stops. A clip that
// is not registered never becomes prepared (one warning). Requests are written to history().

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  bool playOnAwake = false;  // plays whenever the player is enabled
  bool isLooping = false;
  float playbackSpeed = 1;
  std::function<void(VideoPlayer&)> prepareCompleted;
  std::function<void(VideoPlayer&)> loopPointReached;

  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip);  // forgets any preparation

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  float length() const { return length_; }
  const std::vector<std::string>& history() const { return history_; }  // "Play clip", "Finished clip", …

  void OnEnable() override;
  void Update() override;

 private:
  std::string clip_;
  std::vector<std::string> history_;
  float length_ = 0;
  float time_ = 0;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playRequested_ = false;
  bool playing_ = false;
};

}  // namespace engine
