/*
 * Registers clip lengths from a text table and gives the manager its audio sources. The clip name
 * links the two halves: a source plays the clip named after its enum member, so a table line
 * counts only if it uses that same name.
 */
#include "shell/SoundSources.h"

#include "engine/Assets.h"
#include "engine/media/MediaClips.h"
#include "engine/text/InvariantNumber.h"
#include "shell/LocalizationCsv.h"
#include "toolkit/Debug.h"

int SoundSources::RegisterClips() {
  auto asset = engine::Assets::LoadText("SoundClips");
  if (!asset) {
    Debug::LogWarning("SoundSources: the clip list \"SoundClips\" is missing; sounds play nothing");
    return 0;
  }
  LocalizationCsv reader(asset->bytes());
  reader.ReadRecord();  // header
  int count = 0;
  while (auto cells = reader.ReadRecord()) {
    // Only a line of exactly two cells with a name and a length above zero is registered:
    // "Tap,0.4" passes, while "Tap" and "Tap,0" are skipped with a warning.
    const auto seconds = cells->size() == 2 ? engine::text::InvariantNumber::ParseFloat((*cells)[1]) : std::nullopt;
    if (!seconds || *seconds <= 0 || (*cells)[0].empty()) {
      Debug::LogWarning("SoundSources: skipped the clip line \"" + (cells->empty() ? "" : (*cells)[0]) + "\"");
      continue;
    }
    engine::MediaClips::Register((*cells)[0], *seconds);
    ++count;
  }
  return count;
}

namespace {

engine::Ref<engine::AudioSource> MakeSource(engine::GameObject* parent, const std::string& name, bool loop) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->clip = name;
  source->loop = loop;
  return source;
}

}  // namespace

void SoundSources::Create(MainManager& manager) {
  engine::GameObject* music = engine::GameObject::Create("BGM", manager.gameObject());
  engine::GameObject* effects = engine::GameObject::Create("SE", manager.gameObject());
  manager.bgmList.clear();
  for (const auto& member : toolkit::MembersOf<MainManager::BgmType>()) {
    manager.bgmList.push_back(MakeSource(music, std::string(member.name), true));
  }
  manager.soundList.clear();
  for (const auto& member : toolkit::MembersOf<MainManager::SoundType>()) {
    // Max gets no source, so the list holds playable effects only.
    if (member.value == MainManager::SoundType::Max) continue;
    manager.soundList.push_back(MakeSource(effects, std::string(member.name), false));
  }
}
