/*
 * Puts the hub tests on a known footing and builds the scenes they run in. The constructor resets
 * the game's statics, then creates a save record and a main manager that survive scene loads. A
 * test fills in the record and statics and calls LoadHub, which registers a scene builder, loads
 * the scene and runs two frames before handing back the header. State that the first frame reads
 * must therefore be set before LoadHub.
 */
#include "tests/shell/HubFixture.h"

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "map/Heart.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "shell/AndroidBackButtonCustom.h"
#include "playerdata/DiamondShop.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/device/Global.h"

namespace shelltest {
namespace {

// Statics outlive a test's objects, so one left set would change the next test's buttons or
// windows. A new static that the hub reads belongs here too.
void ResetHubStatics() {
  CageManager::ResetStatics();
  CatSelectWindow::ResetStatics();
  VisitManager::VisitMode = false;
  Heart::ResetStatics();
  StageSelectManager::ResetStatics();
  WorldManager::ResetStatics();
  DiamondShop::ResetStatics();
  DiamondShop::firstLoad = false;  // the start-up has asked for the remote settings before any hub
  Global::country.clear();
  Header::ResetStatics();
  RankingManager::ResetStatics();
  for (bool* flag : {&AndroidBackButtonCustom::EventRankingFlag, &AndroidBackButtonCustom::WeeklyEventRankingFlag,
                     &AndroidBackButtonCustom::BattleEventRankingFlag}) {
    *flag = false;
  }
  EventRankingManager::ResetStatics();
  WeeklyEventRankingManager::ResetStatics();
  BattleEventRankingManager::ResetStatics();
}

}  // namespace

HubTest::HubTest() {
  ResetHubStatics();
  auto* saveObject = engine::GameObject::Create("SaveData");
  // Made inactive before the component is added; the instance pointer is then set by hand, so the
  // record is reachable before a scene loads.
  saveObject->SetActive(false);
  save = saveObject->AddComponent<SaveData>();
  SaveData::instance = save;
  // LoadHub changes scenes, sometimes several times in one test, and the record has to carry over
  // between them.
  engine::GameObject::DontDestroyOnLoad(saveObject);
  auto* mainObject = engine::GameObject::Create("MainManager");
  mainObject->SetActive(false);
  main = mainObject->AddComponent<MainManager>();
  MainManager::instance = main;
  engine::GameObject::DontDestroyOnLoad(mainObject);
}

// Resets again at the end, so tests that do not use this fixture find the statics clean as well.
HubTest::~HubTest() { ResetHubStatics(); }

Header& HubTest::LoadHub(const std::string& scene, const std::function<void(engine::GameObject&)>& more) {
  // The builder runs later than this line, so it holds its own copy of more; a reference could
  // outlive the caller's temporary.
  engine::SceneManager::Register(scene, [this, more] {
    testsupport::UiScreen screen;
    header = shell::BuildHeader(screen.root());
    if (more) more(*screen.root());
  });
  engine::SceneManager::LoadScene(scene);
  // The header pointer is set when the builder runs, which must have happened by the end of these
  // frames. A later call replaces it, so references from an earlier load should not be used.
  Step();
  Step();
  return *header;
}

}  // namespace shelltest
