/*
 * Builds the start scene's objects in code and wires them together by hand. The database managers
 * come first, because the access objects point at them, and the save record comes last, because it
 * points at both access objects and the main manager. The returned struct gives tests the objects
 * they work with most.
 */
#include "tests/support/StartSceneObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/media/AudioSource.h"
#include "playerdata/DBManagerBasic.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/SQLManager.h"
#include "toolkit/basic/EnumMembers.h"
#include "toolkit/json/JsonManager.h"

namespace testsupport {
namespace {

std::shared_ptr<engine::TextAsset> DatabaseAsset(const std::string& name) {
  auto asset = engine::Assets::Load<engine::TextAsset>("db/" + name);
  // A missing asset marks the test as failed but does not stop it, so building goes on with a null
  // database file.
  EXPECT_TRUE(asset) << "the database " << name << " was not built (build the data_db target)";
  return asset;
}

}  // namespace

StartSceneObjects BuildStartSceneObjects(bool saveDatabase, bool keepThroughLoads) {
  StartSceneObjects objects;
  // Stays null without a save database, and is passed on as such to the access object below.
  SQLManager* saveManager = nullptr;
  if (saveDatabase) {
    auto* holder = engine::GameObject::Create("DBManagerBasic");
    holder->AddComponent<DBManagerBasic>();
    saveManager = holder->AddComponent<SQLManager>();
    saveManager->databaseFile = DatabaseAsset("save");
  }
  auto* masterHolder = engine::GameObject::Create("DBManagerBasicMst");
  masterHolder->AddComponent<DBManagerBasicMst>();
  SQLManager* masterManager = masterHolder->AddComponent<SQLManager>();
  masterManager->databaseFile = DatabaseAsset("master");
  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  objects.access = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
  objects.access->dbManager = saveManager;
  auto* master = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
  master->dbManager = masterManager;
  master->database = masterManager->databaseFile;
  auto* mainObject = engine::GameObject::Create("MainManager");
  objects.main = mainObject->AddComponent<MainManager>();
  objects.atlases = mainObject->AddComponent<CatAtlasList>();
  objects.main->catAtlasList = objects.atlases;
  // One source per sound type, added in enum order, so an entry's position in soundList equals its
  // enum value. The clip is named after the enum member.
  for (int i = 0; i < static_cast<int>(MainManager::SoundType::Max); ++i) {
    auto* source = engine::GameObject::Create("Sound", mainObject)->AddComponent<engine::AudioSource>();
    source->clip = toolkit::EnumToString(static_cast<MainManager::SoundType>(i));
    objects.main->soundList.push_back(source);
  }
  objects.save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  objects.save->oRMAccess = objects.access;
  objects.save->oRMAccessMst = master;
  objects.save->mainManager = objects.main;
  // Only these four objects are marked to outlive a scene load; the database holders and the
  // JsonManager object are not.
  if (keepThroughLoads) {
    for (engine::GameObject* kept :
         {mainObject, objects.save->gameObject(), objects.access->gameObject(), master->gameObject()}) {
      engine::GameObject::DontDestroyOnLoad(kept);
    }
  }
  return objects;
}

}  // namespace testsupport
