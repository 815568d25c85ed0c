#include "minigames/GachaTest.h"

#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

void GachaTest::LoadCollectionRoulette() {
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::LoadGaccaList(),
      [](Quillmarsh::Json::JsonOperation&) { Debug::Log("GachaTest: the prize table arrived"); },
      [](Quillmarsh::Json::JsonOperation&) { Debug::Log("GachaTest: the prize table request failed"); }, nullptr,
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  if (op) op->Start();
}
