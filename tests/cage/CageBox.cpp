/*
 * Sets up the running scene that tests act on and reads back what happened in it. The manager and
 * the hamster are built inactive, given their components and fields, and only then activated, so
 * neither wakes half built. Loading a scene and making a hamster each run one kDt step, so callers
 * get objects that have already been through a frame.
 */
#include "tests/cage/CageBox.h"

#include "engine/SceneManager.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "toolkit/basic/EnumMembers.h"
#include "ui/Sprite.h"

namespace cagetest {

void CageBox::OpenScene(const std::string& sceneName) {
  engine::SceneManager::Register(sceneName, [] {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 400;
  });
  engine::SceneManager::LoadScene(sceneName);
  Step(1, kDt);
  // DontDestroyOnLoad keeps the manager through later loads, so a second OpenScene in the same
  // test must not build another.
  if (main == nullptr) {
    engine::GameObject* go = engine::GameObject::Create("MainManager");
    go->SetActive(false);
    main = go->AddComponent<MainManager>();
    // Pushing in enum order makes a SoundType's value its index in soundList, and the enum name
    // used as clip is what Played looks for.
    for (int i = 0; i < static_cast<int>(MainManager::SoundType::Max); ++i) {
      auto* source = engine::GameObject::Create("Sound", go)->AddComponent<engine::AudioSource>();
      source->clip = toolkit::EnumToString(static_cast<MainManager::SoundType>(i));
      main->soundList.push_back(source);
    }
    engine::GameObject::DontDestroyOnLoad(go);
    go->SetActive(true);
  }
}

CatManager* CageBox::MakeHamster(const engine::Vector3& position, const std::function<void(CatManager&)>& setup) {
  engine::GameObject* go = engine::GameObject::Create("Hamster");
  go->SetActive(false);
  go->transform().SetLocalPosition(position);
  auto* cat = go->AddComponent<CatManager>();
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {100, 100, 0};
  engine::GameObject* picture = engine::GameObject::Create("Sprite", go);
  auto* sprite = picture->AddComponent<ui::Sprite>();
  sprite->SetDimensions(100, 100);
  cat->catSprite = sprite;
  cat->boxCollider = box;
  if (setup) setup(*cat);
  go->SetActive(true);
  Step(1, kDt);  // Start runs before the first frame's update
  return cat;
}

int CageBox::FramesWhile(CatManager& cat, CatManager::MotionType type, int limit) {
  int frames = 0;
  // A result equal to the limit can mean that the motion never ended; the default 64 * 30 frames
  // are 30 s.
  while (cat.motionType == type && frames < limit) {
    Frames(1);
    ++frames;
  }
  return frames;
}

int CageBox::Played(MainManager::SoundType sound) {
  const std::string clip = toolkit::EnumToString(sound);
  int count = 0;
  for (const engine::AudioEvent& e : engine::AudioSource::journal()) {
    if (e.kind == engine::AudioEvent::Kind::Play && e.clip == clip) ++count;
  }
  return count;
}

}  // namespace cagetest
