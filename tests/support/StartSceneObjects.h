#pragma once
// The objects of the game's start scene that tests of the hub scenes stand on: the save and
// master databases on the built database files, the request manager, the save record and the app
// manager with its atlas list and sound sources. Call inside a scene builder.

#include "cage/CatAtlasList.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

namespace testsupport {

struct StartSceneObjects {
  SaveData* save = nullptr;
  ORMAccess* access = nullptr;
  MainManager* main = nullptr;
  CatAtlasList* atlases = nullptr;
};

// Without a save database the record runs on memory only. With keepThroughLoads the manager, the
// record and the database access survive later scene loads, as the game's start scene keeps them.
StartSceneObjects BuildStartSceneObjects(bool saveDatabase, bool keepThroughLoads);

}  // namespace testsupport
