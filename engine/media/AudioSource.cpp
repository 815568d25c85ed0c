/*
 * Simulates playback with timers. Each request is first recorded in the source's history and the
 * shared journal and only then acted on, so a request for an unknown clip is recorded too.
 * BeginPlaying sets up the main clip with its length from MediaClips, and Update runs down the
 * one-shots, then the delay, then moves the clip on.
 */
#include "engine/media/AudioSource.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/media/BoundedHistory.h"
#include "engine/media/MediaClips.h"

namespace engine {
namespace {

std::vector<AudioEvent>& sharedJournal() {
  static std::vector<AudioEvent> events;
  // Runs once, at the first use of the journal, so the reset hook is added a single time.
  static const bool registered = [] {
    World::AddStaticReset([] { sharedJournal().clear(); });
    return true;
  }();
  (void)registered;
  return events;
}

}  // namespace

const std::vector<AudioEvent>& AudioSource::journal() { return sharedJournal(); }

void AudioSource::Record(AudioEvent::Kind kind, const std::string& clipName, float delay, float volumeScale) {
  AudioEvent e{kind,
               gameObject() ? gameObject()->name() : std::string(),
               clipName,
               volume * volumeScale,
               pitch,
               delay,
               Time::frameCount()};
  media::AppendBounded(history_, e, kHistoryLimit);
  media::AppendBounded(sharedJournal(), std::move(e), kJournalLimit);
}

int AudioSource::Count(AudioEvent::Kind kind) const {
  int n = 0;
  for (const AudioEvent& e : history_) n += e.kind == kind ? 1 : 0;
  return n;
}

bool AudioSource::BeginPlaying(float delay) {
  paused_ = false;
  // An unknown clip also ends whatever main clip was playing; one-shots go on.
  const std::optional<float> length = MediaClips::Length(clip, "AudioSource " + name());
  if (!length) {
    playing_ = false;
    return false;
  }
  length_ = *length;
  time_ = 0;
  delayLeft_ = std::max(0.0f, delay);
  playing_ = true;
  return true;
}

void AudioSource::Play() {
  Record(AudioEvent::Kind::Play, clip);
  BeginPlaying(0);
}

void AudioSource::PlayDelayed(float seconds) {
  Record(AudioEvent::Kind::PlayDelayed, clip, seconds);
  BeginPlaying(seconds);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  Record(AudioEvent::Kind::PlayOneShot, oneShotClip, 0, volumeScale);
  if (const std::optional<float> length = MediaClips::Length(oneShotClip, "AudioSource " + name())) {
    // The duration is fixed here, so later pitch changes affect only the main clip. A 2 second
    // clip at pitch -2 lasts 1 second; the lower bound avoids dividing by zero.
    oneShotsLeft_.push_back(*length / std::max(std::fabs(pitch), 1e-3f));
  }
}

void AudioSource::Stop() {
  Record(AudioEvent::Kind::Stop, clip);
  playing_ = paused_ = false;
  time_ = delayLeft_ = 0;
  oneShotsLeft_.clear();
}

void AudioSource::Pause() {
  Record(AudioEvent::Kind::Pause, clip);
  // One-shots alone cannot be paused, but pausing the main clip freezes them too, since Update
  // then returns at once.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  Record(AudioEvent::Kind::UnPause, clip);
  paused_ = false;
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShotsLeft_.empty()); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  playing_ = paused_ = false;
  oneShotsLeft_.clear();
}

void AudioSource::Update() {
  if (paused_) return;
  float dt = Time::unscaledDeltaTime();
  for (float& left : oneShotsLeft_) left -= dt;
  std::erase_if(oneShotsLeft_, [](float left) { return left <= 0; });
  if (!playing_) return;
  if (delayLeft_ > 0) {
    // The part of the frame left after the delay goes to the clip: with 0.1 left and a frame of
    // 0.25, the clip gets 0.15. Pitch does not scale the delay.
    const float used = std::min(delayLeft_, dt);
    delayLeft_ -= used;
    dt -= used;
    if (delayLeft_ > 0) return;
  }
  time_ += dt * std::fabs(pitch);
  if (time_ < length_) return;
  if (loop && length_ > 0) {
    // Keeps the overshoot, so a clip of length 2 at 2.3 goes on from 0.3. A clip of length 0 ends
    // instead, as fmod by zero gives no number.
    time_ = std::fmod(time_, length_);
  } else {
    playing_ = false;
    time_ = 0;
  }
}

}  // namespace engine
