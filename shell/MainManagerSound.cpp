// Music and sound effects of the app-wide manager.
#include "engine/Prefs.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

// Without a save record the answer is false, so sound plays at start-up before SaveData exists.
bool MainManager::MusicMuted() { return SaveData::instance && SaveData::instance->data.muteFlag; }
bool MainManager::EffectsMuted() { return SaveData::instance && SaveData::instance->data.muteSEFlag; }

// An absent key reads as full volume, 1.0. This pair touches the stored setting alone;
// SetBGMVolume also passes the value on to the sources.
float MainManager::BGMVolume() const { return engine::Prefs::GetFloat(AllBGMVolumeSaveKey, 1.0f); }
void MainManager::BGMVolume(float volume) { engine::Prefs::SetFloat(AllBGMVolumeSaveKey, volume); }
float MainManager::SEVolume() const { return engine::Prefs::GetFloat(AllSEVolumeSaveKey, 1.0f); }
void MainManager::SEVolume(float volume) { engine::Prefs::SetFloat(AllSEVolumeSaveKey, volume); }

// Writes to playing and silent sources alike, so a track lowered by SetHalfVolumeBGM returns to
// full setting here. Empty slots in the list are skipped.
void MainManager::SetBGMVolume(float volume) {
  BGMVolume(volume);
  for (const auto& source : bgmList) {
    if (source) source->volume = volume;
  }
}

void MainManager::SetSEVolume(float volume) {
  SEVolume(volume);
  for (const auto& source : soundList) {
    if (source) source->volume = volume;
  }
}

// Reads the stored volumes and sends them back through the setters, which is what puts them on the
// sources.
void MainManager::InitBGM() {
  SetBGMVolume(BGMVolume());
  SetSEVolume(SEVolume());
}

void MainManager::SetBGM(BgmType bgmType) { SetBGM(static_cast<int32_t>(bgmType)); }

// An index outside the list or an empty slot leaves the current track running. Choosing the
// current track again does not restart it but does undo a lowered volume.
void MainManager::SetBGM(int32_t bgmType) {
  if (bgmType < 0 || static_cast<size_t>(bgmType) >= bgmList.size()) return;
  engine::AudioSource* entry = bgmList[static_cast<size_t>(bgmType)].get();
  if (entry == nullptr) return;
  if (entry != bgm.get()) {
    if (bgm) bgm->Stop();
    // The choice is recorded even while music is muted, so that PauseBGM(false) can start this
    // track once the mute is lifted.
    bgm = entry;
    if (!MusicMuted()) entry->Play();
  }
  SetNormalVolumeBGM();
}

void MainManager::SetNormalVolumeBGM() {
  if (bgm && bgm->isPlaying()) bgm->volume = BGMVolume();
}

void MainManager::SetHalfVolumeBGM() {
  // The factor is a quarter: a stored volume of 0.8 plays at 0.2. The setting itself is untouched,
  // so SetNormalVolumeBGM can restore it.
  if (bgm && bgm->isPlaying()) bgm->volume = BGMVolume() * 0.25f;
}

void MainManager::PauseBGM(bool pause) {
  if (!bgm) return;
  if (pause && bgm->isPlaying()) {
    bgm->Pause();
  } else if (!pause && !bgm->isPlaying() && !MusicMuted()) {
    // A paused track carries on where it stood; one that was never started (muted when chosen)
    // starts from its beginning.
    if (bgm->isPaused()) {
      bgm->UnPause();
    } else {
      bgm->Play();
    }
  }
}

// Looks at the live instance's list, not this object's, which is why Sound tests the index against
// its own list as well before reading it.
bool MainManager::CheckSoundExist(int32_t index) const {
  MainManager* live = instance.get();
  if (live == nullptr || index < 0 || static_cast<size_t>(index) >= live->soundList.size()) return false;
  return static_cast<bool>(live->soundList[static_cast<size_t>(index)]);
}

engine::AudioSource* MainManager::Sound(SoundType soundType) const {
  const auto index = static_cast<int32_t>(soundType);
  if (!CheckSoundExist(index) || static_cast<size_t>(index) >= soundList.size()) return nullptr;
  return soundList[static_cast<size_t>(index)].get();
}

void MainManager::PlaySound(SoundType soundType) { PlaySound(soundType, false); }

void MainManager::PlaySound(SoundType soundType, bool checkIsPlay) {
  engine::AudioSource* source = Sound(soundType);
  if (source == nullptr || EffectsMuted()) return;
  // With checkIsPlay a sound still running is left to finish instead of being started again.
  if (checkIsPlay && source->isPlaying()) return;
  source->Play();
}

void MainManager::PlayDelaydSound(SoundType soundType, float pitch, float delay) {
  engine::AudioSource* source = Sound(soundType);
  // The mute is tested when the call is made, not when the delay runs out.
  if (source == nullptr || EffectsMuted()) return;
  source->pitch = pitch;
  source->PlayDelayed(delay);
}

void MainManager::StopSound(SoundType soundType) {
  if (engine::AudioSource* source = Sound(soundType)) source->Stop();
}

void MainManager::StopSoundAll() {
  for (int32_t i = 0; i < static_cast<int32_t>(SoundType::Max); ++i) StopSound(static_cast<SoundType>(i));
}
