#include "map/StageMapScene.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/Prefab.h"
#include "engine/SceneManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "map/Dog.h"
#include "map/DogMark.h"
#include "shell/ScenePrefab.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "ui/Atlas.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/events/UICamera.h"

namespace map {
namespace {

constexpr int32_t kNormalDesigns = 16;
constexpr int32_t kDifficultPages = 13;  // 265 stages at 21 a page, the first page two fewer
// The difficult world has no ground below its first page, where its camera stops: its road starts
// this much higher, so the first row stands clear of the world buttons at the screen's foot.
constexpr float kDifficultRoadLift = 80;
constexpr int kMapDepth = 0;
// The jump panel's list on the hub screen's right edge, between the header's event button and its
// scene button: its top and bottom, where the panel stands shown and closed (just off the
// screen), and the size of a page button. The toggle sits left of the scene button.
constexpr float kJumpListTop = 125;
constexpr float kJumpListBottom = -290;
constexpr float kJumpPanelShownX = 155;
constexpr float kJumpPanelHiddenX = 300;
constexpr float kJumpButtonWidth = 120;
constexpr float kJumpButtonHeight = 80;

// One stage button: the frame picture with its touch box, four digits, the lock and three stars.
StageIcon* MakeIcon(engine::GameObject* parent, const std::string& name, engine::Vector3 position) {
  engine::GameObject* object = shell::Place(name, parent, position);
  object->AddComponent<engine::BoxCollider>()->size = {110, 120, 0};
  object->AddComponent<TouchMessage>();
  auto* icon = object->AddComponent<StageIcon>();
  icon->sprite = shell::MakeSprite("Frame", object, {}, "frame_6_1", 110, 120);
  icon->num1 = shell::MakeSprite("Num1", object, {0, -8, -1}, "num_0", 22, 30);
  icon->num2 = shell::MakeSprite("Num2", object, {0, -8, -1}, "num_0", 22, 30);
  icon->num3 = shell::MakeSprite("Num3", object, {0, -8, -1}, "num_0", 22, 30);
  icon->num4 = shell::MakeSprite("Num4", object, {0, -8, -1}, "num_0", 22, 30);
  icon->lockIcon = shell::MakeSprite("Lock", object, {0, 0, -2}, "stage_lock", 60, 70);
  icon->star1 = shell::MakeSprite("Star1", object, {-30, 48, -1}, "star_2", 28, 28);
  icon->star2 = shell::MakeSprite("Star2", object, {0, 56, -1}, "star_2", 28, 28);
  icon->star3 = shell::MakeSprite("Star3", object, {30, 48, -1}, "star_2", 28, 28);
  auto* mark = object->AddComponent<DogMark>();
  mark->icon = icon;
  mark->mark = shell::Place("DogMark", object, {});
  return icon;
}

// The mascot that walks after the current stage's icon, starting where the map camera looks.
void MakeMascot(engine::GameObject* world, engine::GameObject* camera) {
  engine::GameObject* object = shell::Place("Dog", world, {0, 0, -3});
  auto* dog = object->AddComponent<Dog>();
  dog->stageIconCamera = camera;
  dog->animationLayer = shell::Place("AnimationLayer", object, {});
  dog->sprite = shell::MakeSprite("Sprite", dog->animationLayer.get(), {0, 30, 0}, "frame_6_9", 70, 70);
}

// The road of a page: five rows of five stages winding up the page, each design bending it its
// own way. `count` stages, page `page` (y from page × 800).
std::vector<engine::Vector3> PageRoad(int32_t design, int32_t page, int32_t count) {
  std::vector<engine::Vector3> road;
  const float bend = 30.0f * std::sin(static_cast<float>(design) * 1.7f);
  const float base = static_cast<float>(page) * StageMapManager::PageHeight - 330;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t row = i / 5, column = i % 5;
    const int32_t along = row % 2 == 0 ? column : 4 - column;
    const float x = -176 + 88.0f * static_cast<float>(along) + bend * static_cast<float>(row % 2 == 0 ? 1 : -1);
    const float y = base + 150.0f * static_cast<float>(row) + 22.0f * static_cast<float>(column % 2);
    road.push_back({x, y, 0});
  }
  return road;
}

// Page design `design` (0-based) of the normal map: 25 icons numbered from design × 25 + 1.
void BuildPagePack(engine::GameObject& root, int32_t design) {
  auto* pack = root.AddComponent<StageIconPack>();
  pack->startStageNo = design * StageMapManager::NormalStageNum;
  pack->imageNo = design % 8 + 1;
  const std::vector<engine::Vector3> road = PageRoad(design, design, StageMapManager::NormalStageNum);
  for (size_t i = 0; i < road.size(); ++i) {
    pack->stageIconList.emplace_back(MakeIcon(&root, "StageIcon" + std::to_string(i + 1), road[i]));
  }
}

void RegisterPagePacks() {
  for (int32_t design = 0; design < kNormalDesigns; ++design) {
    const std::string name = "Stage" + std::to_string(design + 1);
    engine::Assets::Register(name, std::make_shared<engine::Prefab>(
                                       name, [design](engine::GameObject& root) { BuildPagePack(root, design); }));
  }
}

void RegisterMapAtlases() {
  std::vector<ui::SpriteData> first, second;
  for (int32_t i = 1; i <= kNormalDesigns; ++i) {
    (i < StageSelectMapBg::SpriteChangeNum ? first : second).push_back({"map_" + std::to_string(i), 480, 800});
  }
  for (int32_t i = 1; i <= 2; ++i) first.push_back({"bg_d_" + std::to_string(i), 480, 800});
  ui::Atlas::Register("StageMapAtlas1", first);
  ui::Atlas::Register("StageMapAtlas2", second);
}

// The map camera with its drag: taps reach the icons through its UI camera, drags move it.
StageMapManager* MakeMapManager(int32_t designs, int32_t pieces, const std::string& bgName) {
  // The map is laid out in screen pixels under a root that makes 800 of them one camera height
  // (the drag camera's sizes are relative: 1 is the normal view).
  engine::GameObject* world = engine::GameObject::Create("StageMap");
  world->transform().SetLocalScale(engine::Vector3::one() * (2.0f / StageMapManager::PageHeight));
  engine::GameObject* cameraRoot = shell::Place("MapCamera", world, {});
  auto* camera = cameraRoot->AddComponent<engine::Camera>();
  camera->orthographicSize = 1;
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->depth = kMapDepth;
  cameraRoot->AddComponent<ui::UICamera>();
  // The drag's background: the map manager sizes it to the map's extent when it wakes.
  engine::GameObject* area = shell::Place("MapArea", world, {});
  area->transform().SetLocalScale({TouchMove::DisplaySizeX, TouchMove::DisplaySizeY, 1});
  auto* drag = world->AddComponent<TouchMove>();
  drag->camera = cameraRoot->GetComponent<engine::Camera>();
  drag->background = area;

  engine::GameObject* icons = shell::Place("StageIconManager", world, {});
  auto* iconManager = icons->AddComponent<StageIconManager>();
  iconManager->stageIconList.resize(400);

  auto* map = world->AddComponent<StageMapManager>();
  map->mapNum = designs;
  map->touchMove = drag;
  map->bgCamera = cameraRoot;
  map->draggableCamera = cameraRoot;
  map->stageIconManager = iconManager;
  map->stageParticle = shell::Place("StageParticle", world, {0, 0, -100})->AddComponent<engine::ParticleSystem>();
  engine::GameObject* backgrounds = shell::Place("Backgrounds", world, {0, 0, 10});
  for (int32_t i = 0; i < pieces; ++i) {
    engine::GameObject* piece = shell::Place("MapBg" + std::to_string(i + 1), backgrounds,
                                             {0, StageMapManager::PageHeight * static_cast<float>(i), 0});
    auto* bg = piece->AddComponent<StageSelectMapBg>();
    bg->bgName = bgName;
    bg->sprite = shell::MakeSprite("Picture", piece, {}, bgName + "1", 480, 800);
    bg->mapAtlasList = {ui::Atlas("StageMapAtlas1"), ui::Atlas("StageMapAtlas2")};
    bg->stageOneSprite = shell::MakeSprite("LoopMarker", piece, {0, -300, -1}, "map_loop_start", 200, 80);
    shell::Hidden(bg->stageOneSprite->gameObject());
    map->stageSelectMapBgList.emplace_back(bg);
  }
  map->underSprite = shell::MakeSprite("Under", world, {0, -500, 5}, "map_under", 480, 200);
  MakeMascot(world, cameraRoot);
  auto* objects = shell::Place("Decorations", world, {0, 0, 4})->AddComponent<StageSelectObjects>();
  objects->cloud1 = shell::MakeSprite("Cloud1", objects->gameObject(), {-150, 260, 0}, "object_1", 160, 90);
  objects->cloud2 = shell::MakeSprite("Cloud2", objects->gameObject(), {150, 160, 0}, "object_2", 160, 90);
  return map;
}

// The page-jump panel at the right edge. The toggle pops up while the map moves. The panel stands
// on the filter that covers the map while the panel is shown or the map glides, so that a closed
// panel is gone, and a tap on the filter beside it closes it. It slides in from the edge; its
// buttons lie on a clipped list a drag scrolls when there are more pages than fit (the last page
// on top, where the template stands).
void MakeJumpPanel(StageMapManager& map) {
  engine::GameObject* ui = shell::MakeUiRoot("MapJumpRoot", 10);
  auto* moveMap = ui->AddComponent<MoveMap>();
  map.moveMap = moveMap;
  TouchMessage* toggle = shell::MakeTapButton("JumpToggle", ui, {120, -335, 0}, "button_jump", 70, 70, ui, "Disp");
  auto* pop = toggle->gameObject()->AddComponent<ui::ScaleTween>();
  pop->from = {0, 0, 0};
  pop->to = {1, 1, 1};
  pop->duration = 0.2f;
  moveMap->tweenScale = pop;
  TouchMessage* filter = shell::MakeTapButton("JumpFilter", ui, {0, 0, 1}, "filter_black", shell::kHubUiWidth,
                                              shell::kHubUiHeight, ui, "Disp");
  moveMap->filter = filter->GetComponent<ui::Sprite>();
  moveMap->filter->SetAlpha(0.4f);
  shell::Hidden(filter->gameObject());

  engine::GameObject* panel = shell::Place("JumpPanel", filter->gameObject(), {kJumpPanelHiddenX, 0, -1});
  auto* slide = panel->AddComponent<ui::PositionTween>();
  slide->from = {kJumpPanelHiddenX, 0, -1};
  slide->to = {kJumpPanelShownX, 0, -1};
  slide->duration = 0.25f;
  slide->onFinished.Add(ui, "DispFinish");
  moveMap->tweenPosition = slide;
  const ui::ClipRegion region{{0, (kJumpListTop + kJumpListBottom) / 2},
                              {kJumpButtonWidth + 10, kJumpListTop - kJumpListBottom}};
  engine::GameObject* list = shell::Place("JumpList", panel, {});
  auto* listClip = list->AddComponent<ui::Panel>();
  listClip->clipping = ui::Clipping::SoftClip;
  listClip->baseClipRegion = region;
  auto* scroll = list->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  engine::GameObject* dragArea = shell::Place("JumpDragArea", panel, {0, region.center.y, 0.5f});
  dragArea->AddComponent<engine::BoxCollider>()->size = {region.size.x, region.size.y, 0};
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;

  TouchMessage* button = shell::MakeTapButton("JumpButton", list, {0, kJumpListTop - kJumpButtonHeight / 2 - 5, 0},
                                              "button_page", static_cast<int>(kJumpButtonWidth),
                                              static_cast<int>(kJumpButtonHeight), nullptr, "");
  button->gameObject()->AddComponent<ui::DragScrollView>();
  auto* jump = button->gameObject()->AddComponent<MoveMapButton>();
  button->sendObjects.emplace_back(button->gameObject(), "Click", "");
  jump->mapNumLabel = shell::MakeLabel("Page", button->gameObject(), {-20, 0, -1}, 22);
  jump->maxNumLabel = shell::MakeLabel("ThreeStars", button->gameObject(), {26, -14, -1}, 14);
  moveMap->moveMapButton = jump;
}

void BuildNormalMap() {
  StageMapManager* map = MakeMapManager(kNormalDesigns, 3, "map_");
  engine::GameObject* world = map->gameObject();
  auto* creator = shell::Hidden(shell::Place("StageIconCreater", world, {}))->AddComponent<StageIconPack>();
  map->stageIconCreaterBase = creator;
  map->cloudSprite = shell::MakeSprite("Cloud", world, {0, 1200, -5}, "map_cloud", 480, 240);
  for (int32_t i = 0; i < 3; ++i) {
    map->fingerList.emplace_back(shell::Hidden(
        shell::MakeSprite("Finger" + std::to_string(i + 1), map->stageIconManager->gameObject(),
                          PageRoad(0, 0, 3)[static_cast<size_t>(i)] + engine::Vector3{40, -50, -5}, "finger", 60, 60)
            ->gameObject()));
  }
  MakeJumpPanel(*map);
}

void BuildDifficultMap() {
  StageMapManager* map = MakeMapManager(kDifficultPages, 1, "bg_d_");
  map->underSprite = nullptr;
  engine::GameObject* templ = shell::Place("DifficultIconPack", map->gameObject(), {});
  auto* pack = templ->AddComponent<StageIconPack>();
  pack->stageMapManager = map;
  const std::vector<engine::Vector3> road = PageRoad(3, 0, StageMapManager::DifficultStageNum);
  for (size_t i = 0; i < road.size(); ++i) {
    pack->stageIconList.emplace_back(
        MakeIcon(templ, "StageIcon" + std::to_string(i + 1), road[i] + engine::Vector3{0, kDifficultRoadLift, 0}));
  }
  map->difficultIconPack = pack;
  MakeJumpPanel(*map);
}

// The old map lays its icons out from a few templates once the scene has started.
class OldMapStarter : public engine::Component {
 public:
  engine::Ref<StageMapManager> map;
  void Start() override {
    if (map) map->OldInitStageIcon();
  }
};

void BuildOldMap() {
  engine::GameObject* starter = engine::GameObject::Create("OldMapStarter");
  StageMapManager* map = MakeMapManager(1, 1, "map_");
  starter->AddComponent<OldMapStarter>()->map = map;
  map->touchMove = nullptr;
  auto* panel = shell::Place("OldDraggablePanel", map->gameObject(), {})->AddComponent<ui::Panel>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->baseClipRegion = {{0, 0}, {480, 800}};
  map->oldDraggablePanel = panel;
  map->oldDragUpper = shell::Place("OldDragUpper", map->gameObject(), {});
  StageIconManager& icons = *map->stageIconManager;
  icons.stageIconList.clear();
  icons.gameObject()->SetParent(panel->gameObject(), false);
  const std::vector<engine::Vector3> road = PageRoad(0, 0, 10);
  for (size_t i = 0; i < road.size(); ++i) {
    icons.stageIconList.emplace_back(MakeIcon(icons.gameObject(), "OldIcon" + std::to_string(i + 1), road[i] * 0.7f));
  }
}

}  // namespace

}  // namespace map

void RegisterStageMapScenes() {
  map::RegisterPagePacks();
  map::RegisterMapAtlases();
  engine::SceneManager::Register("StageMap1", map::BuildNormalMap);
  engine::SceneManager::Register("StageMapDifficult1", map::BuildDifficultMap);
  engine::SceneManager::Register("StageMapOld", map::BuildOldMap);
}
