#include "shell/StartScene.h"

#include <memory>
#include <string>

#include "cage/CatAtlasList.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "playerdata/DBManagerBasic.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/ORMAccessHamster.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SQLManager.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "shell/SoundSources.h"
#include "shell/StartManager.h"
#include "toolkit/Debug.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/singleton/DontDestroyGameObject.h"
#include "ui/Panel.h"

namespace {

std::shared_ptr<engine::TextAsset> Database(const std::string& name) {
  auto asset = engine::Assets::Load<engine::TextAsset>("db/" + name);
  if (!asset) Debug::LogError("Start: the shipped database \"" + name + "\" is missing");
  return asset;
}

template <class Holder>
SQLManager* DatabaseHolder(const char* name, const std::string& database) {
  auto* holder = engine::GameObject::Create(name);
  holder->AddComponent<Holder>();
  auto* manager = holder->AddComponent<SQLManager>();
  manager->databaseFile = Database(database);
  return manager;
}

// The hamster atlases: eight kinds to a sheet, kind 10 on the last one.
void FillAtlases(CatAtlasList& atlases) {
  for (int i = 0; i < 7; ++i) atlases.catAtlasList.emplace_back("CatAtlas" + std::to_string(i + 1));
  atlases.shopAtlas = ui::Atlas("ShopAtlas");
  atlases.itemAtlas = ui::Atlas("ItemAtlas");
  atlases.animetionAtlas = ui::Atlas("AnimationAtlas");
  atlases.collectionAtlas = ui::Atlas("CollectionAtlas");
}

}  // namespace

void StartScene::Register() { engine::SceneManager::Register(kName, Build); }

void StartScene::Build() {
  SQLManager* saveDatabase = DatabaseHolder<DBManagerBasic>("DBManagerBasic", "save");
  saveDatabase->durable = true;
  SQLManager* previousDatabase = DatabaseHolder<DBManagerBasicHamster>("DBManagerBasicHamster", "previous");
  previousDatabase->eclipseStorage = true;
  previousDatabase->eclipseDBName = "hamster.db";
  SQLManager* masterDatabase = DatabaseHolder<DBManagerBasicMst>("DBManagerBasicMst", "master");

  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  auto* access = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
  access->dbManager = saveDatabase;
  auto* master = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
  master->dbManager = masterDatabase;
  master->database = masterDatabase->databaseFile;
  auto* previous = engine::GameObject::Create("ORMAccessHamster")->AddComponent<ORMAccessHamster>();
  previous->dbManager = previousDatabase;

  auto* saveObject = engine::GameObject::Create("SaveData");
  saveObject->AddComponent<Quill::DontDestroyGameObject>();
  auto* save = saveObject->AddComponent<SaveData>();
  save->oRMAccess = access;
  save->oRMAccessMst = master;
  save->oRMAccessHamster = previous;

  auto* managerObject = engine::GameObject::Create("MainManager");
  managerObject->AddComponent<Quill::DontDestroyGameObject>();
  auto* manager = managerObject->AddComponent<MainManager>();
  auto* atlases = managerObject->AddComponent<CatAtlasList>();
  FillAtlases(*atlases);
  manager->catAtlasList = atlases;
  auto* filter = engine::GameObject::Create("DisplayFillter", managerObject);
  filter->SetActive(false);
  manager->displayFillter = filter;
  SoundSources::Create(*manager);
  save->mainManager = manager;

  auto* loaderObject = engine::GameObject::Create("SceneManager2");
  loaderObject->AddComponent<Quill::DontDestroyGameObject>();
  auto* loader = loaderObject->AddComponent<SceneManager2>();
  loader->fadeTime = 0.5f;
  loader->fadeSprite = engine::GameObject::Create("Fade", loaderObject)->AddComponent<ui::Panel>();
  auto* loading = engine::GameObject::Create("Loading", loaderObject);
  loading->SetActive(false);
  loader->loading = loading;

  engine::GameObject::Create("StartManager")->AddComponent<StartManager>();
}
