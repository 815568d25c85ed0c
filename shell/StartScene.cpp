// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// MainManager: catAtlasList, displayFillter, informationDialog, informationDialogTitle,
// positiveMessage, positiveMessageVerCheck, informationDialogPositiveObject,
// informationDialogNegativeObject, informationCheckObject, informationCheckSprite,
// informationBackground, informationFrame. SceneManager2: loading, fadeSprite.

#include "shell/StartScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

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
#include "services/ads/NewAdManagerPrefab.h"
#include "shell/LocalNotificationController.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shell/ScenePrefab.h"
#include "shell/TouchMessage.h"
#include "shell/SceneManager2.h"
#include "shell/SoundSources.h"
#include "shell/StartManager.h"
#include "toolkit/Debug.h"
#include "toolkit/android/bridgeplugin/AndroidManager.h"
#include "toolkit/android/bridgeplugin/AndroidMenuButton.h"
#include "toolkit/android/bridgeplugin/DialogManager.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/singleton/DontDestroyGameObject.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace shell {
namespace {

// A missing asset is logged and comes back as null. The null then travels on into databaseFile, so
// code that reads the file's bytes has to test it first.
std::shared_ptr<engine::TextAsset> Database(const std::string& name) {
  auto asset = engine::Assets::Load<engine::TextAsset>("db/" + name);
  if (!asset) Debug::LogError("Start: the shipped database \"" + name + "\" is missing");
  return asset;
}

// The bridge plug-in's manager, kept for the whole run: it keeps the phone's screen awake, and the
// Menu key asks through its native dialog whether to quit the app.
void BuildAndroidManager() {
  engine::GameObject* android = engine::GameObject::Create("AndroidManager");
  android->AddComponent<Quillmarsh::Android::AndroidManager>();
  android->AddComponent<Quillmarsh::Android::Dialog::DialogManager>();
  auto* exit = android->AddComponent<Quillmarsh::Android::AndroidMenuButton>();
  // Both answers of the dialog come back to this same object by method name, so the two strings
  // must match messages that its components accept.
  exit->positiveGameObject = android;
  exit->positiveMethod = "Positive";
  exit->negativeGameObject = android;
  exit->negativeMethod = "Negative";
}

// The settings of the scene's three SQL managers.
struct StartDatabase {
  // Names the shipped asset under "db/" and, with SQLManager::kFileUnit added, the working copy in
  // the database folder.
  const char* asset;
  // Set for the player's save alone; the other two keep the default.
  bool durable = false;
  const char* eclipseDBName = nullptr;  // the previous app version's database, imported once
};
constexpr StartDatabase kSaveDatabase{"save", true};
constexpr StartDatabase kPreviousDatabase{"previous", false, "hamster.db"};
constexpr StartDatabase kMasterDatabase{"master"};

// Shared by the scene's managers and the first-run ones, so both prepare a database with the same
// settings. The import is switched on only when a previous file name is given, which of the three
// is the case for kPreviousDatabase.
void ApplyDatabase(SQLManager& manager, const StartDatabase& database) {
  manager.databaseFile = Database(database.asset);
  manager.durable = database.durable;
  if (database.eclipseDBName != nullptr) {
    manager.eclipseStorage = true;
    manager.eclipseDBName = database.eclipseDBName;
  }
}

// Puts the holder and its SQLManager on one object and returns the manager, which the caller wires
// into the matching access component.
template <class Holder>
SQLManager* DatabaseHolder(const char* name, const StartDatabase& database) {
  auto* holder = engine::GameObject::Create(name);
  holder->AddComponent<Holder>();
  auto* manager = holder->AddComponent<SQLManager>();
  ApplyDatabase(*manager, database);
  return manager;
}

// The hamster atlases: eight kinds to a sheet, kind 10 on the last one.
void FillAtlases(CatAtlasList& atlases) {
  // Sheets are numbered from 1 while the list counts from 0: i = 0 gives "CatAtlas1" and i = 6
  // gives "CatAtlas7".
  for (int i = 0; i < 7; ++i) atlases.catAtlasList.emplace_back("CatAtlas" + std::to_string(i + 1));
  atlases.shopAtlas = ui::Atlas("ShopAtlas");
  atlases.itemAtlas = ui::Atlas("ItemAtlas");
  atlases.animetionAtlas = ui::Atlas("AnimationAtlas");
  atlases.collectionAtlas = ui::Atlas("CollectionAtlas");
  // The common atlas rides on a hidden picture of the list: the map's eight stage frames and the
  // larger frame of a play-lock gate.
  std::vector<ui::SpriteData> frames;
  // The names run from frame_6_1 to frame_6_8. The lock's frame below is 1.2 times as large each
  // way: 110 by 120 becomes 132 by 144.
  for (int i = 1; i <= 8; ++i) frames.push_back({"frame_6_" + std::to_string(i), 110, 120});
  frames.push_back({"frame_6_stage_lock", 132, 144});
  engine::GameObject* common = engine::GameObject::Create("NormalSprite", atlases.gameObject());
  // The object exists to hold the atlas for others to use, so it is hidden before its sprite is
  // added.
  common->SetActive(false);
  auto* sprite = common->AddComponent<ui::Sprite>();
  sprite->SetAtlas(ui::Atlas::Register("CommonAtlas", std::move(frames)));
  atlases.normalSprite = sprite;
}

ui::Label* LabelOf(engine::GameObject* go) { return go->GetComponent<ui::Label>(); }

// Does nothing on an object without a sprite. In the dialog the depths rise from the background
// (1) through the frame (2) and the buttons (3) to the tick (4), so a new part needs a depth that
// fits this order.
void Depth(engine::GameObject* go, int depth) {
  if (auto* sprite = go->GetComponent<ui::Sprite>()) sprite->SetDepth(depth);
}

// A button whose tap runs the relay: each (object, method) in turn, then the tap sound.
TouchMessage* Relay(engine::GameObject* button,
                    std::initializer_list<std::pair<engine::GameObject*, const char*>> sends) {
  auto* relay = button->AddComponent<TouchMessage>();
  // The sends keep the order given and carry an empty argument. Callers list the manager's message
  // before "Close", so the answer is handled before the window is told to close.
  for (const auto& [target, method] : sends) relay->sendObjects.emplace_back(target, method, "");
  return relay;
}

// The server's information dialogs: one window on its own UI layer above every scene, kept for
// the whole run, with a title, the message, up to two buttons, and the news's close button and
// "remind me later" box.
void BuildInformationDialog(MainManager& manager) {
  engine::GameObject* root = shell::MakeUiRoot("InformationDialog UI Root", 5, shell::kScreenCameraSize);
  // The manager keeps references into this tree for the whole run, so the root has to survive
  // scene changes just as the manager does.
  root->AddComponent<Quill::DontDestroyGameObject>();
  engine::GameObject* main = manager.gameObject();
  // The filler covers the whole screen and is a sibling of the dialog object, not a child. Hiding
  // the dialog therefore does not hide it; the window has to switch it through the reference given
  // below.
  engine::GameObject* fillter =
      shell::MakeCaptionButton("InformationFillter", root, {0, 0, 0}, {shell::kScreenWidth, shell::kScreenHeight});
  fillter->SetActive(false);
  engine::GameObject* dialogObject = engine::GameObject::Create("InformationDialog", root);
  auto* dialog = dialogObject->AddComponent<MessageWindow>();
  dialog->openTweenType = MessageWindow::TweenType::Scale;
  dialog->closeTweenType = MessageWindow::TweenType::Scale;
  dialog->fillter = fillter;
  manager.informationDialog = dialog;

  engine::GameObject* background = shell::MakeCaptionButton("Background", dialogObject, {0, 0, 0}, {560, 420});
  Depth(background, 1);
  manager.informationBackground = background->GetComponent<ui::Sprite>();
  engine::GameObject* frame = engine::GameObject::Create("Frame", dialogObject);
  frame->transform().SetLocalPosition({0, 20, 0});
  auto* frameSprite = frame->AddComponent<ui::Sprite>();
  frameSprite->SetDimensions(500, 220);
  frameSprite->SetDepth(2);
  manager.informationFrame = frameSprite;
  // Title, message and button captions are built empty; their texts are filled in later through
  // the references stored here.
  manager.informationDialogTitle = LabelOf(shell::MakeTextLabel("Title", dialogObject, {0, 170, 0}, ""));
  dialog->textMesh = LabelOf(shell::MakeTextLabel("Text", dialogObject, {0, 20, 0}, ""));

  engine::GameObject* positive = shell::MakeCaptionButton("Positive", dialogObject, {-130, -150, 0}, {220, 80});
  Depth(positive, 3);
  manager.informationDialogPositiveObject = positive;
  manager.informationDialogPositiveLabel = LabelOf(shell::MakeTextLabel("Label", positive, {0, 0, 0}, ""));
  manager.positiveMessage = Relay(positive, {{main, "InformationDialogPositive"}, {dialogObject, "Close"}});
  manager.positiveMessageVerCheck = Relay(positive, {{main, "InformationDialogPositive"}, {dialogObject, "Close"}});
  engine::GameObject* negative = shell::MakeCaptionButton("Negative", dialogObject, {130, -150, 0}, {220, 80});
  Depth(negative, 3);
  manager.informationDialogNegativeObject = negative;
  manager.informationDialogNegativeLabel = LabelOf(shell::MakeTextLabel("Label", negative, {0, 0, 0}, ""));
  Relay(negative, {{main, "InformationDialogNegative"}, {dialogObject, "Close"}});

  // The handler holds a Ref instead of the plain reference, so a tap that comes after the manager
  // is gone is skipped.
  engine::Ref<MainManager> owner(&manager);
  engine::GameObject* close = shell::MakeCaptionButton("Close", dialogObject, {245, 175, 0}, {64, 64}, "Title_Close");
  Depth(close, 3);
  // Two handlers are added in this order: the "later" choice goes to the manager first, then the
  // window closes.
  close->GetComponent<ui::Button>()->onClick.Add([owner] {
    if (owner) owner->SetNewsLater(static_cast<int32_t>(MainManager::IncentiveParamsType::TitleNews));
  });
  close->GetComponent<ui::Button>()->onClick.Add(dialogObject, "Close");
  // Hidden on its own, as is the "NewsLater" box below. Opening the dialog does not reveal them:
  // whoever shows news has to switch both on through the manager's references.
  close->SetActive(false);
  manager.informationDialogCloseObject = close;
  engine::GameObject* check = shell::MakeCaptionButton("NewsLater", dialogObject, {-150, -80, 0}, {48, 48});
  Depth(check, 3);
  check->GetComponent<ui::Button>()->onClick.Add(main, "CheckNewsLater");
  engine::GameObject* tick = engine::GameObject::Create("Tick", check);
  manager.informationCheckSprite = tick->AddComponent<ui::Sprite>();
  manager.informationCheckSprite->SetDepth(4);
  manager.informationCheckLabel = LabelOf(shell::MakeTextLabel("Label", check, {150, 0, 0}, ""));
  check->SetActive(false);
  manager.informationCheckObject = check;
  // The whole dialog is hidden last, when its parts are built and wired, and stays so until the
  // window is opened.
  dialogObject->SetActive(false);
}

}  // namespace

void PrepareStartDatabases() {
  // Each database is tested by itself: if just the previous one's working copy is missing, the
  // save and the master are left alone and one scratch manager is made.
  for (const StartDatabase* database : {&kSaveDatabase, &kPreviousDatabase, &kMasterDatabase}) {
    std::error_code ec;
    // The error_code form does not throw. A test that fails reads as "not there", so the database
    // is then prepared instead of stopping the start.
    if (std::filesystem::exists(SQLManager::DatabaseFolder() / (std::string(database->asset) + SQLManager::kFileUnit),
                                ec))
      continue;
    // A manager of its own, woken once its settings are in, does what the scene's would.
    engine::GameObject* scratch = engine::GameObject::Create("FirstRunDatabase");
    // Switched off before the component is added, because a manager added to an active object
    // could wake without its database file and settings.
    scratch->SetActive(false);
    auto* manager = scratch->AddComponent<SQLManager>();
    ApplyDatabase(*manager, *database);
    // Waking the manager here does the file work, so this must follow ApplyDatabase and come
    // before the version is recorded.
    scratch->SetActive(true);
    // The addresses can be compared because the loop walks over the constants themselves, not
    // copies. Without a shipped asset there is no version to record.
    if (database == &kMasterDatabase && manager->databaseFile) ORMAccessMst::RefreshWorkingCopy(*manager->databaseFile);
    // Destroyed at once, not at the end of the frame, so that no scratch manager is left beside
    // the next one or beside the scene's own manager for the same file.
    engine::GameObject::DestroyImmediate(scratch);
  }
}

namespace {

// Each block uses pointers from the blocks above it: the access components need the SQL managers,
// the save record needs the access components, and the dialog needs the app-wide manager. Keep
// that order when adding an object.
void BuildStart() {
  SQLManager* saveDatabase = DatabaseHolder<DBManagerBasic>("DBManagerBasic", kSaveDatabase);
  SQLManager* previousDatabase = DatabaseHolder<DBManagerBasicHamster>("DBManagerBasicHamster", kPreviousDatabase);
  SQLManager* masterDatabase = DatabaseHolder<DBManagerBasicMst>("DBManagerBasicMst", kMasterDatabase);

  engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>();
  auto* access = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
  access->dbManager = saveDatabase;
  auto* master = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
  master->dbManager = masterDatabase;
  // The master access also gets the shipped asset itself, besides the manager of its working copy;
  // it is null if the asset is missing.
  master->database = masterDatabase->databaseFile;
  auto* previous = engine::GameObject::Create("ORMAccessHamster")->AddComponent<ORMAccessHamster>();
  previous->dbManager = previousDatabase;

  auto* saveObject = engine::GameObject::Create("SaveData");
  // The save record outlives this scene, since later scenes read the player's data through it.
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
  // A child of the manager's object, so it is kept across scenes along with it; it starts switched
  // off.
  auto* filter = engine::GameObject::Create("DisplayFillter", managerObject);
  filter->SetActive(false);
  manager->displayFillter = filter;
  SoundSources::Create(*manager);
  // This link can be set only now: the save record is made before the manager it points to.
  save->mainManager = manager;
  BuildInformationDialog(*manager);

  auto* loaderObject = engine::GameObject::Create("SceneManager2");
  loaderObject->AddComponent<Quill::DontDestroyGameObject>();
  auto* loader = loaderObject->AddComponent<SceneManager2>();
  loader->fadeTime = 0.5f;
  // The fade panel and the busy overlay are children of the kept loader, so they are still there
  // while the scene beneath them is exchanged.
  loader->fadeSprite = engine::GameObject::Create("Fade", loaderObject)->AddComponent<ui::Panel>();
  auto* loading = engine::GameObject::Create("Loading", loaderObject);
  loading->SetActive(false);
  loader->loading = loading;

  engine::GameObject::Create("LocalNotificationController")
      ->AddComponent<Ravelwick::LocalNotification::LocalNotificationController>();
  services::BuildNewAdManager();
  BuildAndroidManager();
  // Made last because it ends this scene: its second update loads the title, and by then the
  // objects above have had their first frame.
  engine::GameObject::Create("StartManager")->AddComponent<StartManager>();
}

}  // namespace

}  // namespace shell

// Only hands over the builder; nothing is made until the scene is loaded by this name.
void RegisterStartScene() { engine::SceneManager::Register(shell::kStartSceneName, shell::BuildStart); }
