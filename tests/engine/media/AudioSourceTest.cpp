/*
 * Checks when a source counts as playing, using clips that are only a name and a length in
 * seconds, with time moved by frame steps of 1/60 s. Each source keeps its own history of
 * requests, and a static journal collects them across sources.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaClips.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioEvent;
using engine::AudioSource;

class AudioSourceTest : public testsupport::EngineTest {
 protected:
  AudioSourceTest() {
    engine::MediaClips::Register("Bomb", 0.5f);
    engine::MediaClips::Register("BgmMap", 2.0f);
  }
  // The object's name carries the clip's name, and the journal test expects it back as the event's
  // source.
  static AudioSource* Source(const char* clip) {
    auto* a = engine::GameObject::Create(std::string("SE_") + clip)->AddComponent<AudioSource>();
    a->clip = clip;
    return a;
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchThenStops) {
  AudioSource* a = Source("Bomb");
  a->pitch = 2;  // half a second at double speed: 0.25 s
  a->Play();
  EXPECT_TRUE(a->isPlaying());
  Step(14);  // 0.233 s
  EXPECT_TRUE(a->isPlaying());
  // 16 frames are 0.267 s, just past the 0.25 s the clip lasts at this pitch.
  Step(2);
  EXPECT_FALSE(a->isPlaying());
  // The pitch stays on the source and is written with each request.
  a->Play();
  ASSERT_EQ(a->history().size(), 2u);
  EXPECT_FLOAT_EQ(a->history()[1].pitch, 2);
  EXPECT_EQ(a->Count(AudioEvent::Kind::Play), 2);
}

TEST_F(AudioSourceTest, DelayLoopPauseAndStop) {
  AudioSource* music = Source("BgmMap");
  music->loop = true;
  music->PlayDelayed(0.5f);
  EXPECT_TRUE(music->isPlaying());  // counts as playing while it waits
  // 30 frames use up the 0.5 s delay exactly, so the clip is only now at its start.
  Step(30);
  EXPECT_NEAR(music->time(), 0, 1e-3f);
  Step(180);  // 3 s of a 2 s clip: looped
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 1.0f, 0.05f);
  music->Pause();
  EXPECT_FALSE(music->isPlaying());
  // The position must stand still while paused.
  Step(10);
  EXPECT_NEAR(music->time(), 1.0f, 0.05f);
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  music->Play();
  music->gameObject()->SetActive(false);  // a disabled source falls silent
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsKeepTheSourcePlayingAndEveryRequestIsJournalled) {
  AudioSource* a = Source("BgmMap");
  a->volume = 0.5f;
  a->PlayOneShot("Bomb", 0.5f);
  EXPECT_TRUE(a->isPlaying());
  // 31 frames are 0.517 s: the one-shot's 0.5 s decides the end, not the 2 s clip set on the
  // source.
  Step(31);
  EXPECT_FALSE(a->isPlaying());
  const auto& journal = AudioSource::journal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].kind, AudioEvent::Kind::PlayOneShot);
  EXPECT_EQ(journal[0].source, "SE_BgmMap");
  EXPECT_EQ(journal[0].clip, "Bomb");
  // The journal holds the source's volume times the one-shot's own: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(journal[0].volume, 0.25f);
}

TEST_F(AudioSourceTest, AClipThatIsNotRegisteredIsReportedOnceAndDoesNotPlay) {
  AudioSource* a = Source("Missing");
  AudioSource* b = Source("Missing");
  a->Play();
  a->Play();
  b->Play();
  EXPECT_FALSE(a->isPlaying());
  // Three plays from two sources give a single warning, so the report is kept per clip name and
  // not per source.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no clip named \"Missing\""), 1);
  EXPECT_EQ(a->Count(AudioEvent::Kind::Play), 2);  // still written down as asked
}

}  // namespace
