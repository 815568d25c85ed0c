#include "tests/shell/HubFixture.h"

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "map/Heart.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/device/Global.h"

namespace shelltest {
namespace {

void ResetHubStatics() {
  CageManager::ResetStatics();
  CatSelectWindow::ResetStatics();
  VisitManager::VisitMode = false;
  Heart::ResetStatics();
  StageSelectManager::ResetStatics();
  WorldManager::ResetStatics();
  DiamondShop::ResetStatics();
  Global::country.clear();
}

}  // namespace

HubTest::HubTest() {
  ResetHubStatics();
  auto* saveObject = engine::GameObject::Create("SaveData");
  saveObject->SetActive(false);
  save = saveObject->AddComponent<SaveData>();
  SaveData::instance = save;
  engine::GameObject::DontDestroyOnLoad(saveObject);
}

HubTest::~HubTest() { ResetHubStatics(); }

Header& HubTest::LoadHub(const std::string& scene, const std::function<void(engine::GameObject&)>& more) {
  engine::SceneManager::Register(scene, [this, more] {
    testsupport::UiScreen screen;
    header = BuildHeader(screen.root());
    if (more) more(*screen.root());
  });
  engine::SceneManager::LoadScene(scene);
  Step();
  Step();
  return *header;
}

}  // namespace shelltest
