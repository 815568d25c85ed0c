/*
 * Tests the sound side of the main manager on sources built by SoundSources. Music and effects
 * live in two lists indexed by their enumerations, and the mute switches are read from the save
 * record. Music has one current track that can be paused, muted or replaced, while effects play
 * side by side. The tests read each source's state and its event history, which tells a fresh Play
 * from a resume.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaClips.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shell/PlaySound.h"
#include "shell/SoundSources.h"
#include "tests/support/EngineTest.h"

namespace {

using Bgm = MainManager::BgmType;
using Se = MainManager::SoundType;

class SoundTest : public testsupport::EngineTest {
 protected:
  SoundTest() {
    LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    // A save record that never wakes: only its mute switches are read.
    auto* saveObject = engine::GameObject::Create("SaveData");
    saveObject->SetActive(false);
    save = saveObject->AddComponent<SaveData>();
    // Set by hand, because the inactive record does not wake to register itself.
    SaveData::instance = save;

    // One clip for each source: 4 music tracks and 62 effects.
    EXPECT_EQ(SoundSources::RegisterClips(), 66);
    auto* go = engine::GameObject::Create("MainManager");
    // Kept inactive until SoundSources has filled both lists, so the manager finds its sources
    // when it wakes.
    go->SetActive(false);
    manager = go->AddComponent<MainManager>();
    SoundSources::Create(*manager);
    go->SetActive(true);
    Step();  // first frame: stored volumes applied
  }
  // The enumeration's value is the index into the list, so the order of the sources must match the
  // order of the enumeration.
  engine::AudioSource& Track(Bgm type) { return *manager->bgmList[static_cast<size_t>(type)]; }
  engine::AudioSource& Effect(Se type) { return *manager->soundList[static_cast<size_t>(type)]; }

  SaveData* save = nullptr;
  MainManager* manager = nullptr;
};

TEST_F(SoundTest, SourcesFollowTheTwoEnumerationsAndPlayTheirClips) {
  ASSERT_EQ(manager->bgmList.size(), 4u);
  ASSERT_EQ(manager->soundList.size(), 62u);
  EXPECT_EQ(Track(Bgm::BgmRace).clip, "BgmRace");
  EXPECT_TRUE(Track(Bgm::BgmRace).loop);
  EXPECT_EQ(Effect(Se::TouchSound).clip, "TouchSound");
  EXPECT_EQ(Effect(Se::WakeUp).clip, "WakeUp");
  for (const auto& source : manager->soundList) EXPECT_TRUE(engine::MediaClips::Has(source->clip)) << source->clip;
  // With 62 effects the valid numbers run from 0 to 61. An entry inside that range also counts as
  // absent once it is null.
  EXPECT_TRUE(manager->CheckSoundExist(61));
  EXPECT_FALSE(manager->CheckSoundExist(62));
  EXPECT_FALSE(manager->CheckSoundExist(-1));
  manager->soundList[3] = nullptr;
  EXPECT_FALSE(manager->CheckSoundExist(3));
  manager->PlaySound(static_cast<Se>(3));  // a missing entry is skipped
}

TEST_F(SoundTest, ChoosingTheCurrentTrackAgainKeepsItPlayingAtTheStoredVolume) {
  manager->SetBGMVolume(0.8f);
  manager->SetBGM(Bgm::BgmCage);
  // Lets the track advance, so that an unchanged position below shows it was not restarted.
  Step(30);
  const float position = Track(Bgm::BgmCage).time();
  manager->SetHalfVolumeBGM();
  EXPECT_FLOAT_EQ(Track(Bgm::BgmCage).volume, 0.2f);
  // Choosing the current track again does not play it anew, but it does lift the lowered volume
  // from 0.2 back to the stored 0.8.
  manager->SetBGM(Bgm::BgmCage);
  EXPECT_EQ(Track(Bgm::BgmCage).Count(engine::AudioEvent::Kind::Play), 1);
  EXPECT_FLOAT_EQ(Track(Bgm::BgmCage).time(), position);
  EXPECT_FLOAT_EQ(Track(Bgm::BgmCage).volume, 0.8f);

  manager->SetBGM(4);  // no such track: the current one goes on
  manager->SetBGM(-1);
  EXPECT_EQ(manager->bgm.get(), &Track(Bgm::BgmCage));
  EXPECT_TRUE(Track(Bgm::BgmCage).isPlaying());

  manager->SetBGM(Bgm::BgmMap);
  EXPECT_FALSE(Track(Bgm::BgmCage).isPlaying());
  EXPECT_TRUE(Track(Bgm::BgmMap).isPlaying());
}

TEST_F(SoundTest, VolumesAreStoredAndAppliedAtTheFirstFrame) {
  EXPECT_FLOAT_EQ(manager->BGMVolume(), 1.0f);
  manager->SEVolume(0.3f);  // stored only
  EXPECT_FLOAT_EQ(Effect(Se::Bomb).volume, 1.0f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AllSEVolumeSaveKey"), 0.3f);
  // Applies the stored volumes to both lists. The music volume was never changed, so its tracks
  // stay at 1.
  manager->InitBGM();
  EXPECT_FLOAT_EQ(Effect(Se::Bomb).volume, 0.3f);
  EXPECT_FLOAT_EQ(Track(Bgm::BgmMap).volume, 1.0f);
}

TEST_F(SoundTest, PausingTwiceThenResumingOnceResumesAndAMutedTrackWaitsForTheResume) {
  manager->SetBGM(Bgm::BgmGame);
  manager->PauseBGM(true);
  // Pauses are not counted: one resume is enough after two of them.
  manager->PauseBGM(true);
  EXPECT_FALSE(Track(Bgm::BgmGame).isPlaying());
  manager->PauseBGM(false);
  EXPECT_TRUE(Track(Bgm::BgmGame).isPlaying());
  // Still one Play event, so the resume continued the paused track and did not start it again.
  EXPECT_EQ(Track(Bgm::BgmGame).Count(engine::AudioEvent::Kind::Play), 1);

  save->data.muteFlag = true;
  // While muted, a chosen track becomes the current one but stays silent. Clearing the flag alone
  // does not start it; the resume afterwards does.
  manager->SetBGM(Bgm::BgmRace);
  EXPECT_EQ(manager->bgm.get(), &Track(Bgm::BgmRace));
  EXPECT_FALSE(Track(Bgm::BgmRace).isPlaying());
  manager->PauseBGM(false);  // still muted
  EXPECT_FALSE(Track(Bgm::BgmRace).isPlaying());
  save->data.muteFlag = false;
  manager->PauseBGM(false);
  EXPECT_TRUE(Track(Bgm::BgmRace).isPlaying());
}

TEST_F(SoundTest, EffectsPlayUnlessMutedAndMutingStopsWhatStillPlays) {
  manager->PlaySound(Se::StageClear);
  Step(6);
  EXPECT_TRUE(Effect(Se::StageClear).isPlaying());
  manager->PlaySound(Se::StageClear, true);  // still playing: not restarted
  EXPECT_EQ(Effect(Se::StageClear).Count(engine::AudioEvent::Kind::Play), 1);
  // Without the second argument, an effect that is still playing is started again.
  manager->PlaySound(Se::StageClear);
  EXPECT_EQ(Effect(Se::StageClear).Count(engine::AudioEvent::Kind::Play), 2);

  save->data.muteSEFlag = true;
  // Setting the flag blocks new effects, but those already playing have to be stopped separately.
  manager->StopSoundAll();
  EXPECT_FALSE(Effect(Se::StageClear).isPlaying());
  manager->PlaySound(Se::Bomb);
  manager->PlayDelaydSound(Se::Bomb, 1.5f, 0.1f);
  EXPECT_EQ(Effect(Se::Bomb).Count(engine::AudioEvent::Kind::Play), 0);
  EXPECT_EQ(Effect(Se::Bomb).Count(engine::AudioEvent::Kind::PlayDelayed), 0);
}

TEST_F(SoundTest, ADelayedSoundsPitchStaysForLaterPlays) {
  manager->PlayDelaydSound(Se::BlockClash, 1.3f, 0.1f);
  EXPECT_FALSE(Effect(Se::BlockClash).history().empty());
  EXPECT_FLOAT_EQ(Effect(Se::BlockClash).history().back().delay, 0.1f);
  // PlaySound leaves the source's pitch as it is, so the 1.3 from the delayed play is heard again
  // here.
  manager->PlaySound(Se::BlockClash);
  EXPECT_FLOAT_EQ(Effect(Se::BlockClash).history().back().pitch, 1.3f);
}

TEST_F(SoundTest, ThePlaySoundComponentPlaysEveryValidNameOnItsTrigger) {
  auto* clash = engine::GameObject::Create("Clash")->AddComponent<PlaySound>();
  clash->soundName = "BlockClash";  // the same as the default type: still playable
  // The name is looked up when the component is enabled. It was enabled on creation, before the
  // name was set, so it is switched off and on to look it up again.
  clash->SetEnabled(false);
  clash->SetEnabled(true);
  auto* star = engine::GameObject::Create("Star")->AddComponent<PlaySound>();
  star->soundName = "Star";
  star->SetEnabled(false);
  star->SetEnabled(true);
  auto* typo = engine::GameObject::Create("Typo")->AddComponent<PlaySound>();
  typo->soundName = "Stra";
  typo->SetEnabled(false);
  typo->SetEnabled(true);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "\"Stra\" on Typo is no sound name"), 1);

  clash->play = star->play = typo->play = true;
  Step();
  EXPECT_EQ(Effect(Se::BlockClash).Count(engine::AudioEvent::Kind::Play), 1);
  EXPECT_EQ(Effect(Se::Star).Count(engine::AudioEvent::Kind::Play), 1);
  // The trigger is cleared once the sound has been played, so one setting gives one play.
  EXPECT_FALSE(clash->play);
  EXPECT_TRUE(typo->play);  // never ready: the trigger stays
  EXPECT_EQ(star->soundType, Se::Star);
}

}  // namespace
