/*
 * Steps a video player and particle systems frame by frame and checks their state around the
 * moments it changes. Video clips are only registered names with lengths, and the player reports
 * progress through callbacks that count here.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/media/MediaClips.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::VideoPlayer;

class MediaTest : public testsupport::EngineTest {};

TEST_F(MediaTest, VideoPreparesInAFrameThenPlaysToItsEnd) {
  engine::MediaClips::Register("promo", 1.0f);
  auto* video = GameObject::Create("video")->AddComponent<VideoPlayer>();
  int prepared = 0, finished = 0;
  video->prepareCompleted = [&](VideoPlayer&) { ++prepared; };
  video->loopPointReached = [&](VideoPlayer& v) {
    ++finished;
    // The player must already have stopped when the callback runs, so a handler can rely on its
    // state.
    EXPECT_FALSE(v.isPlaying());
  };
  video->SetClip("promo");
  // Playing an unprepared clip starts the preparation; playback begins only with the next frame.
  video->Play();
  EXPECT_FALSE(video->isPlaying());
  Step();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(video->isPrepared());
  EXPECT_TRUE(video->isPlaying());
  Step(59);
  EXPECT_EQ(finished, 0);
  // After 60 frames the one-second clip has not ended, as the first went on preparing; 62 frames
  // are enough.
  Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(video->isPlaying());

  video->SetClip("missing");
  // The new clip drops the prepared state of the old one, and an unknown name never gets prepared.
  video->Play();
  Step(3);
  EXPECT_FALSE(video->isPrepared());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no clip named \"missing\""), 1);
}

TEST_F(MediaTest, ParticlesEmitForTheirDurationAndLingerForTheirLifetime) {
  auto* root = GameObject::Create("effect");
  auto* burst = root->AddComponent<ParticleSystem>();
  burst->loop = false;
  burst->duration = 0.5f;
  burst->startLifetime = 0.5f;
  auto* trail = GameObject::Create("trail", root)->AddComponent<ParticleSystem>();
  trail->material = std::make_shared<engine::Material>(engine::Material{"Red"});
  burst->Play();
  EXPECT_TRUE(trail->isPlaying());  // children too
  // 31 frames are 0.517 s: emission ended at 0.5 s, but living particles keep the system playing.
  Step(31);
  EXPECT_FALSE(burst->isEmitting());
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_TRUE(burst->hasParticles());
  // 61 frames are 1.017 s, past duration plus lifetime, 0.5 + 0.5.
  Step(30);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(trail->isPlaying());  // a looping system plays until stopped
  // Stopping ends the playing state but leaves the living particles; only clearing removes them.
  trail->Stop(false);
  EXPECT_FALSE(trail->isPlaying());
  EXPECT_TRUE(trail->hasParticles());
  trail->Clear(false);
  EXPECT_FALSE(trail->hasParticles());
  EXPECT_EQ(trail->material->name, "Red");
  EXPECT_EQ(burst->playCount(), 1);
  // The first entry comes from playing the parent, since the trail was never played directly.
  EXPECT_EQ(trail->history(), (std::vector<std::string>{"Play", "Stop", "Clear"}));
}

}  // namespace
