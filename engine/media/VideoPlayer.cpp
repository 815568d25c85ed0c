/*
 * Takes a clip through preparing, prepared and playing; preparation completes and time advances
 * only in Update. Play on an unprepared clip leaves playRequested_ for Update to honour. Pause
 * keeps the position and a finished preparation, while Stop and SetClip drop both.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/Time.h"
#include "engine/media/MediaClips.h"

namespace engine {

void VideoPlayer::SetClip(std::string clip) {
  history_.push_back("Clip " + clip);
  clip_ = std::move(clip);
  preparing_ = prepared_ = playing_ = playRequested_ = false;
  time_ = 0;
}

void VideoPlayer::Prepare() {
  history_.push_back("Prepare " + clip_);
  if (!prepared_) preparing_ = true;
}

void VideoPlayer::Play() {
  history_.push_back("Play " + clip_);
  if (prepared_) {
    playing_ = true;
  } else {
    preparing_ = playRequested_ = true;
  }
}

void VideoPlayer::Pause() {
  history_.push_back("Pause " + clip_);
  playing_ = playRequested_ = false;
}

void VideoPlayer::Stop() {
  history_.push_back("Stop " + clip_);
  playing_ = playRequested_ = preparing_ = prepared_ = false;
  time_ = 0;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::Update() {
  // A prepareCompleted handler may destroy this player; self then tests false and Update returns
  // before touching a member.
  const Ref<VideoPlayer> self(this);
  if (preparing_) {
    preparing_ = false;
    const std::optional<float> length = MediaClips::Length(clip_, "VideoPlayer " + name());
    if (!length) {
      playRequested_ = false;
      return;
    }
    length_ = *length;
    prepared_ = true;
    history_.push_back("Prepared " + clip_);
    if (prepareCompleted) prepareCompleted(*this);
    if (!self) return;
    // Read after the callback, so a Pause made inside it cancels the waiting play.
    if (playRequested_) {
      playRequested_ = false;
      playing_ = true;
    }
    return;
  }
  if (!playing_) return;
  time_ += Time::deltaTime() * playbackSpeed;
  if (time_ < length_) return;
  history_.push_back("Finished " + clip_);
  if (isLooping) {
    // Whole lengths are removed to keep the overshoot: at time 23 with length 10 the clip
    // continues at 3.
    time_ = length_ > 0 ? time_ - length_ * static_cast<float>(static_cast<int>(time_ / length_)) : 0;
  } else {
    playing_ = false;
    time_ = length_;
  }
  if (loopPointReached) loopPointReached(*this);
}

}  // namespace engine
