/*
 * Turns stage numbers into pages, icon slots and camera positions, and keeps a few background
 * pieces and icon packs in step with the camera. Awake sizes the per-design lists, Start builds
 * the first pages and then aims the camera at an icon found among them, and Update compares the
 * camera's page with that of the frame before and hands a change to RecyclePages.
 * stageIconParentList, stageIconPackAssets and stageIconCreatedArray share one index, the design
 * counted from 0, and limitStageNo decides which pages may show. The lists must be sized and
 * mapNum positive before a page is built.
 */
#include "map/StageMapManager.h"

#include <algorithm>
#include <cmath>

#include "cage/CatManager.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "map/MoveMap.h"
#include "map/StageIconManager.h"
#include "map/StageSelectManager.h"
#include "map/StageSelectMapBg.h"
#include "map/WorldManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/MainManager.h"
#include "shell/Resources.h"
#include "shell/TouchMove.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {
ENGINE_STATIC_RESET(&StageMapManager::ResetStatics);

using Analytics = Quill::Android::Analytics::AnalyticsManager;

// Unlike plain %, the result is never negative for a positive b: Mod(-1, 8) is 7, so it can index
// a list.
int32_t Mod(int32_t a, int32_t b) { return ((a % b) + b) % b; }
}  // namespace

// CurrentStageMap uses CurrentMode as an index into this list, so the order of the rows must
// follow the values of Mode.
std::vector<StageMapManager::StageMap>& StageMapManager::StageMapList() {
  static std::vector<StageMap> list{StageMap(Mode::Normal, "map_", 1, 8, 400, 400),
                                    StageMap(Mode::Difficult, "bg_d_", 2, 8, 200, 200)};
  return list;
}

const StageMapManager::StageMap* StageMapManager::CurrentStageMap() {
  std::vector<StageMap>& list = StageMapList();
  if (CurrentMode < 0 || static_cast<size_t>(CurrentMode) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(CurrentMode)];
}

void StageMapManager::ResetStatics() {
  stageSelectManager = nullptr;
  autoNextStageOpen = false;
  CurrentMode = 0;
}

// Allows one page beyond the one holding the next stage, capped at the last full page of the
// table. With 60 results and 400 stages the limit is 60 / 25 + 1 = 3, while stage 61 lies on page
// 2; with 390 results the 16 is cut to 15.
int32_t StageMapManager::LimitStageNo(int32_t stagesWithResult, int32_t stageTotal) {
  int32_t limit = stagesWithResult / NormalStageNum + 1;
  if (limit >= stageTotal / NormalStageNum) limit = stageTotal / NormalStageNum - 1;
  return limit;
}

// Starts one page below the stage's own, so that there are icons under it too: stage 60 lies on
// page 2 and gives 1. Stages 1 to 25 have no page below and give 0.
int32_t StageMapManager::FirstPage(int32_t stage, int32_t limit) {
  const int32_t first = stage - 1 > 24 ? (stage - 1) / NormalStageNum - 1 : 0;
  return std::min(first, limit);
}

float StageMapManager::NormalCameraY(float iconY, int32_t stage, int32_t designs) {
  if (designs <= 0) return iconY;
  // Both divisions are whole-number ones, leaving the count of complete loops below the stage.
  // With 16 designs, stage 450 is on page 17, which is loop 1, so 12800 is added to the icon's
  // height within its loop.
  const float offset = static_cast<float>(designs) * PageHeight *
                       static_cast<float>((stage - 1) / NormalStageNum / designs);
  return offset > 0 ? iconY + offset : iconY;
}

float StageMapManager::DifficultCameraY(float iconY, int32_t stage, int32_t designs) {
  float y = iconY;
  if (stage >= 20) y += static_cast<float>((stage + 2) / DifficultStageNum) * PageHeight;
  // The inner max keeps the upper bound from falling below 0 when there are no designs, since
  // std::clamp needs ordered bounds.
  return std::clamp(y, 0.0f, std::max(0.0f, static_cast<float>(designs - 1) * PageHeight));
}

bool StageMapManager::Normal() const { return WorldManager::worldMode == WorldManager::Mode::Normal; }

// Icon packs are placed in the icon manager's local units, so map distances are divided by this
// scale and icon positions multiplied by it. A scale of 0 reads as 1 to keep those divisions
// valid.
float StageMapManager::IconScaleX() const {
  const float s = stageIconManager ? stageIconManager->transform().localScale().x : 1.0f;
  return s == 0 ? 1.0f : s;
}

float StageMapManager::IconScaleY() const {
  const float s = stageIconManager ? stageIconManager->transform().localScale().y : 1.0f;
  return s == 0 ? 1.0f : s;
}

int32_t StageMapManager::CameraPage() const {
  if (!bgCamera) return 0;
  // The cast drops the fraction towards zero: y = 799 is page 0 and 800 is page 1, while a camera
  // down to just above -800 still counts as page 0.
  return static_cast<int32_t>(bgCamera->transform().localPosition().y / PageHeight);
}

void StageMapManager::Awake() {
  // The max stops a negative mapNum from turning into a huge size in the unsigned cast.
  stageIconPackAssets.assign(static_cast<size_t>(std::max(mapNum, 0)), nullptr);
  stageIconParentList.assign(static_cast<size_t>(std::max(mapNum, 0)), nullptr);
  InitDragArea();  // before the drag takes its background's size on its first frame
}

void StageMapManager::InitDragArea() {
  engine::GameObject* area = touchMove ? touchMove->background.get() : nullptr;
  if (area == nullptr || mapNum <= 0) return;
  float lowest = 0;
  float highest = static_cast<float>(mapNum - 1) * PageHeight;
  if (Normal()) {
    lowest = underSprite ? -static_cast<float>(underSprite->height()) : 0.0f;
    const std::vector<int32_t>* stars = WorldManager::StageStarsOf(0);
    // limitStageNo is not set until Start, so the limit is worked out here from the same star
    // list.
    const int32_t limit = LimitStageNo(stars ? static_cast<int32_t>(stars->size()) : 0, StageData::stageTotal());
    // These bounds match the ones InitCamera clamps the camera to; a change to one needs the same
    // change in the other.
    highest = cloudSprite
                  ? static_cast<float>(limit) * PageHeight + static_cast<float>(cloudSprite->height()) + CloudOffsetY
                  : static_cast<float>(limit) * PageHeight;
  }
  highest = std::max(highest, lowest);
  const engine::Vector3 at = area->transform().localPosition();
  // The area is centred between the two extreme camera positions and made one display taller than
  // their distance. With extremes 0 and 5600 it sits at 2800, and its height is 5600 plus
  // DisplaySizeY.
  area->transform().SetLocalPosition({at.x, (lowest + highest) / 2, at.z});
  area->transform().SetLocalScale({TouchMove::DisplaySizeX, highest - lowest + TouchMove::DisplaySizeY, 1});
}

// Takes the design counted from 1, as in the asset names, and returns its template, loading it on
// first use. A failed load leaves the slot null, so a later request tries again and warns again.
StageIconPack* StageMapManager::LoadDesign(int32_t design) {
  const size_t index = static_cast<size_t>(design - 1);
  if (design < 1 || index >= stageIconPackAssets.size()) return nullptr;
  if (!stageIconCreatedArray.empty() && stageIconCreatedArray[index]) return stageIconPackAssets[index].get();
  if (StageIconPack* loaded = stageIconPackAssets[index].get()) return loaded;
  const std::string name = "Stage" + std::to_string(design);
  auto prefab = Resources::Load<engine::Prefab>(name, true);
  if (!prefab) {
    Debug::LogWarning("StageMapManager: the page pack \"" + name + "\" is missing; its page stays empty");
    return nullptr;
  }
  // The holder is switched off before the first template goes under it, so templates serve for
  // copying without appearing on the map themselves.
  if (!assetHolder_) {
    assetHolder_ = engine::GameObject::Create("PageAssets", gameObject());
    assetHolder_->SetActive(false);
  }
  engine::GameObject* root = prefab->Instantiate(assetHolder_.get());
  StageIconPack* pack = root ? root->GetComponent<StageIconPack>() : nullptr;
  if (pack == nullptr) {
    Debug::LogWarning("StageMapManager: \"" + name + "\" holds no page pack");
    return nullptr;
  }
  stageIconPackAssets[index] = pack;
  return pack;
}

// Moves a built pack to another loop of the same design, which is how one pack serves many pages.
// With 16 designs, index 1 in loop 1 is page 17, named "Stage 18". A design without a pack is left
// alone.
void StageMapManager::StageIconPosSet(int32_t mapIndex, int32_t loopNum) {
  if (mapIndex < 0 || static_cast<size_t>(mapIndex) >= stageIconParentList.size()) return;
  StageIconPack* pack = stageIconParentList[static_cast<size_t>(mapIndex)].get();
  if (pack == nullptr) return;
  engine::Transform& t = pack->transform();
  const float z = t.localPosition().z;
  // The icons already carry their height within the loop, so the pack itself moves by whole loops:
  // 16 designs at scale 1 give 12800 for loop 1.
  t.SetLocalPosition({0, static_cast<float>(mapNum) * PageHeight / IconScaleX() * static_cast<float>(loopNum), z});
  const int32_t page = mapIndex + loopNum * mapNum;
  pack->gameObject()->SetName("Stage " + std::to_string(page + 1));
  // This also brings back a pack that RecyclePages has hidden, provided its page is within the
  // limit.
  pack->gameObject()->SetActive(limitStageNo >= page);
  if (stageIconPackAssets[static_cast<size_t>(mapIndex)]) pack->SetStageIndex(loopNum);
}

// Builds the whole page at once, for start-up. A design that already has a pack is skipped, even
// when the page asked for belongs to another loop.
void StageMapManager::BuildPage(int32_t page) {
  const int32_t design = Mod(page, mapNum);
  if (page > limitStageNo || stageIconCreatedArray[static_cast<size_t>(design)]) return;
  StageIconPack* asset = LoadDesign(design + 1);
  if (asset == nullptr || !stageIconManager) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(*asset->gameObject(), stageIconManager->gameObject());
  copy->transform().SetLocalScale(engine::Vector3::one());
  copy->transform().SetLocalPosition({});
  copy->SetActive(true);
  auto* pack = copy->GetComponent<StageIconPack>();
  // Init registers the icons with the icon manager, so the references are filled in first.
  pack->stageMapManager = this;
  pack->stageIconManager = stageIconManager;
  pack->Init();
  // StageIconPosSet finds the pack through this list, so it must be stored before that call.
  stageIconParentList[static_cast<size_t>(design)] = pack;
  StageIconPosSet(design, page / mapNum);
  stageIconCreatedArray[static_cast<size_t>(design)] = true;
}

// Sets up an empty pack that copies the template's icons in its own Update. It does not test the
// page limit; RecyclePages does that before calling.
void StageMapManager::BuildCreatorPack(int32_t page, bool backwards) {
  const int32_t design = Mod(page, mapNum);
  if (stageIconCreatedArray[static_cast<size_t>(design)] || !stageIconCreaterBase || !stageIconManager) return;
  StageIconPack* asset = LoadDesign(design + 1);
  if (asset == nullptr) return;
  engine::GameObject* copy =
      engine::GameObject::Instantiate(*stageIconCreaterBase->gameObject(), stageIconManager->gameObject());
  auto* pack = copy->GetComponent<StageIconPack>();
  pack->stageIconPack = asset;
  pack->stageMapManager = this;
  pack->stageIconManager = stageIconManager;
  pack->backFlag = backwards;
  copy->transform().SetLocalScale(engine::Vector3::one());
  copy->transform().SetLocalPosition({});
  copy->SetActive(true);
  stageIconParentList[static_cast<size_t>(design)] = pack;
  StageIconPosSet(design, page / mapNum);
  // The flag is set while the icons are still being copied, so that a further request for this
  // design cannot start a second pack.
  stageIconCreatedArray[static_cast<size_t>(design)] = true;
}

void StageMapManager::Start() {
  stageIconCreatedArray.assign(static_cast<size_t>(std::max(mapNum, 0)), false);
  if (mapNum <= 0) {
    Debug::LogError("StageMapManager: the map scene has no page designs (mapNum " + std::to_string(mapNum) +
                    "); the map is not built");
    return;
  }
  const std::vector<int32_t>* normalStars = WorldManager::StageStarsOf(0);
  const int32_t normalCount = normalStars ? static_cast<int32_t>(normalStars->size()) : 0;
  limitStageNo = LimitStageNo(normalCount, StageData::stageTotal());
  // The cloud's centre goes half a page above the last open page, less 30: limit 3 gives 2400 +
  // 400 - 30 = 2770.
  if (cloudSprite)
    cloudSprite->transform().SetLocalPosition(
        {0, static_cast<float>(limitStageNo) * PageHeight + 400 + CloudOffsetY, 0});
  // The order matters: InitCamera looks for its target among the icons registered by InitIcons,
  // and InitCatIcon places the cat by the target that InitCamera stored.
  InitIcons();
  InitCamera();
  InitNextStageMotion();
  InitCatIcon();
  mapNo = WorldManager::GetWorldNumber() + 1;
  InitBackground();
  // Starting from the camera's real page keeps the first Update from taking the opening position
  // for a scroll away from page 0.
  curBgIndex = curBgIndexOld = CameraPage();
  if (moveMap) {
    moveMap->bgCamera = bgCamera;
    if (WorldManager::worldMode == WorldManager::Mode::Difficult) {
      // Replaces the limit taken from the normal star list with the last difficult page: 168
      // stages give 167 / 21 = 7. Create below takes a number of pages, hence the + 1.
      limitStageNo = (DifficultStageData::stageTotal() - 1) / DifficultStageNum;
    }
    moveMap->Create(limitStageNo + 1, Normal() ? NormalStageNum : DifficultStageNum, WorldManager::GetStageTotal());
  }
}

void StageMapManager::InitIcons() {
  const std::vector<int32_t>* normalStars = WorldManager::StageStarsOf(0);
  const size_t normalCount = normalStars ? normalStars->size() : 0;
  if (Normal()) {
    const int32_t first = FirstPage(WorldManager::GetStageNumber(), limitStageNo);
    // One page of icons is built per background piece, and at least one: stage 60 with three
    // pieces asks for pages 1 to 3, and BuildPage drops those past the limit.
    const int32_t pieces = std::max<int32_t>(static_cast<int32_t>(stageSelectMapBgList.size()), 1);
    for (int32_t page = first; page < first + pieces; ++page) BuildPage(page);
  } else {
    if (!difficultIconPack || !stageIconManager) return;
    int32_t counted = 0;
    for (int32_t i = 0; i < mapNum; ++i) {
      engine::GameObject* copy =
          engine::GameObject::Instantiate(*difficultIconPack->gameObject(), stageIconManager->gameObject());
      auto* pack = copy->GetComponent<StageIconPack>();
      if (counted == 0) {
        // The first page starts with two stages fewer (its bottom holds the map's entrance).
        for (int32_t k = 0; k < 2 && !pack->stageIconList.empty(); ++k) {
          if (StageIcon* icon = pack->stageIconList.front().get()) engine::GameObject::Destroy(icon->gameObject());
          pack->stageIconList.erase(pack->stageIconList.begin());
        }
      }
      const float z = copy->transform().localPosition().z;
      // Dividing by the scale cancels the icon manager's own scaling, which leaves the pages 800
      // apart on the map.
      copy->transform().SetLocalPosition({0, static_cast<float>(i) * PageHeight / IconScaleX(), z});
      copy->transform().SetLocalScale(engine::Vector3::one());
      copy->SetActive(true);
      // The packs number their stages in one running count. With 21 icons in the template, the
      // first pack keeps 19, so the packs start after 0, 19 and 40 stages.
      pack->startStageNo = counted;
      pack->stageMapManager = this;
      pack->stageIconManager = stageIconManager;
      pack->Init();
      counted += static_cast<int32_t>(pack->stageIconList.size());
    }
    difficultIconPack->gameObject()->SetActive(false);
  }
  // Shows the finger whose index equals the number of normal results, that is, the first stage
  // without one. Once there are as many results as fingers, none shows.
  for (size_t i = 0; i < fingerList.size(); ++i) {
    if (fingerList[i]) fingerList[i]->SetActive(i == normalCount);
  }
}

void StageMapManager::InitCamera() {
  if (stageSelectManager) stageSelectManager->targetStageIcon = nullptr;
  int32_t s = WorldManager::GetStageNumber();
  const int32_t total = WorldManager::GetStageTotal();
  const StageMap* row = CurrentStageMap();
  const int32_t stageMax = row ? row->stageMax : 400;
  // After the last stage is finished the current number can be one past the end, where no icon
  // exists. With 400 stages all done, stage 401 in world 0 steps back to 400.
  if (WorldManager::GetStageStarsCount() >= total && s > total &&
      WorldManager::GetWorldNumber() == (total - 1) / stageMax) {
    s -= 1;
  }
  StageIcon* target = nullptr;
  if (stageIconManager) {
    if (Normal()) {
      // The slots cover one loop, so stage 450 uses slot 49; NormalCameraY adds the loop's height
      // afterwards.
      target = stageIconManager->Slot(Mod(s - 1, 400));
    } else {
      for (const auto& icon : stageIconManager->stageIconList) {
        if (icon && icon->stageIndex == s) {
          target = icon.get();
          break;
        }
      }
    }
    if (target == nullptr) target = stageIconManager->Slot(0);
  }
  if (stageSelectManager) stageSelectManager->targetStageIcon = target;
  // The icon's local position is scaled up to map units here, as the camera-height functions
  // expect. Without a target, pos keeps its former value.
  if (target) pos = target->transform().localPosition() * IconScaleX();
  pos.x = 0;
  if (!Normal()) {
    pos.y = DifficultCameraY(pos.y, s, mapNum);
  } else {
    pos.y = NormalCameraY(pos.y, s, mapNum);
    const float under = underSprite ? -static_cast<float>(underSprite->height()) : 0.0f;
    pos.y = std::max(pos.y, under);
    if (cloudSprite) {
      pos.y = std::min(pos.y, static_cast<float>(limitStageNo) * PageHeight +
                                  static_cast<float>(cloudSprite->height()) + CloudOffsetY);
    }
  }
  if (touchMove && touchMove->camera) {
    touchMove->camera->transform().SetLocalPosition(pos);
    Analytics::SendScreenView("StageMap" + std::to_string(mapNo));
  }
  if (oldDraggablePanel) {
    const float lower = Normal() && underSprite ? -static_cast<float>(underSprite->height()) : 0.0f;
    // This overwrites the camera aim held in pos. The clip offset takes the opposite sign, so the
    // visible window stays put while the panel shifts: a height of 200 gives y = -200 and an
    // offset of 200.
    pos = {0, lower, pos.z};
    oldDraggablePanel->transform().SetLocalPosition(pos);
    oldDraggablePanel->clipOffset = {0, -pos.y};
    Analytics::SendScreenView("EventMap");
  }
}

// Folds the current stage into one loop of the mode's row: with a stageMax of 400, stage 401 gives
// slot 0. The result may be null, and both callers test for it.
StageIcon* StageMapManager::NextStageIcon() const {
  if (!stageIconManager) return nullptr;
  const StageMap* row = CurrentStageMap();
  const int32_t stageMax = row ? row->stageMax : 400;
  return stageIconManager->Slot(Mod(WorldManager::GetStageNumber() - 1, stageMax));
}

void StageMapManager::InitNextStageMotion() {
  if (!autoNextStageOpen) return;
  // Cleared before the checks below, so a request is used up even when there is no icon or lock to
  // animate.
  autoNextStageOpen = false;
  StageIcon* icon = NextStageIcon();
  if (icon == nullptr || !icon->lockIcon) return;
  engine::GameObject* lock = icon->lockIcon->gameObject();
  lock->SetActive(true);
  if (icon->sprite) icon->sprite->gameObject()->SetActive(false);
  // The spin ends after 0.5 + 1.0 = 1.5 s and then calls PlayStageParticle by name, while the lock
  // goes on shrinking until 2.0 s. The name must match the entry in Messages.
  tween::Tween::RotateTo(lock, tween::Options::Make("z", 720.0f, "time", 1.0f, "delay", 0.5f, "islocal", true,
                                                    "oncomplete", "PlayStageParticle", "oncompletetarget",
                                                    static_cast<engine::Object*>(gameObject())));
  tween::Tween::ScaleTo(lock, tween::Options::Make("scale", engine::Vector3{0, 0, 0}, "time", 1.5f, "delay", 0.5f));
}

// Second half of the opening, run when the lock's spin ends: it bursts the particles, then grows
// the frame that InitNextStageMotion hid and asks for the ready window at the end. Without a frame
// the window is asked for at once.
void StageMapManager::PlayStageParticle() {
  StageIcon* icon = NextStageIcon();
  if (icon == nullptr) return;
  const engine::Vector3 p = icon->transform().localPosition();
  if (stageParticle) {
    stageParticle->transform().SetLocalPosition({p.x * IconScaleX(), p.y * IconScaleY(), -100});
    stageParticle->Play();
  }
  if (MainManager::instance) MainManager::instance->PlaySound(MainManager::SoundType::StageOpen);
  if (stageSelectManager) stageSelectManager->stageIcon = icon;
  if (!icon->sprite) {
    if (stageSelectManager) stageSelectManager->SetNextStageReadyWindow();
    return;
  }
  engine::GameObject* frame = icon->sprite->gameObject();
  frame->SetActive(true);
  // The frame's full size has to be read before it is set to zero, as it is the goal of the tween.
  const engine::Vector3 scale = frame->transform().localScale();
  frame->transform().SetLocalScale({0, 0, 0});
  tween::Options options =
      tween::Options::Make("scale", scale, "time", 1.5f, "easetype", tween::EaseType::easeOutBounce);
  // The callback runs after this function has returned, so it holds its own Ref and tests it at
  // that time.
  engine::Ref<StageSelectManager> select = stageSelectManager;
  options.Set("oncomplete", tween::Callback([select] {
                if (select) select->SetNextStageReadyWindow();
              }));
  tween::Tween::ScaleTo(frame, options);
}

void StageMapManager::InitCatIcon() {
  if (!catIcon) return;
  const std::vector<int32_t>* normalStars = WorldManager::StageStarsOf(0);
  if (normalStars == nullptr || normalStars->empty()) {
    catIcon->gameObject()->SetActive(false);
    return;
  }
  catIcon->ChangeCatCage();
  // Kept as a member because MoveCatIconPoint uses the cat's scaled width as its stopping
  // distance.
  catScale = IconScaleX() * (catIcon->catSprite ? static_cast<float>(catIcon->catSprite->width()) : 0.0f);
  const float w = 3 * catScale;
  StageIcon* target = stageSelectManager ? stageSelectManager->targetStageIcon.get() : nullptr;
  const engine::Vector3 at = target ? target->transform().localPosition() : engine::Vector3{};
  const float r1 = engine::Random::value(), r2 = engine::Random::value();
  const float z = catIcon->transform().localPosition().z;
  // For random values from 0 to 1 each offset lies between -w and -w / 2, placing the cat 1.5 to 3
  // widths left of and below the target. With a width of 40 and a random value of 0.5 it is -90.
  catIcon->transform().SetLocalPosition({at.x + w * (0.5f * r1 - 1), at.y + w * (0.5f * r2 - 1), z});
  const float pieceWidth = !stageSelectMapBgList.empty() && stageSelectMapBgList[0] && stageSelectMapBgList[0]->sprite
                               ? static_cast<float>(stageSelectMapBgList[0]->sprite->width())
                               : 480.0f;
  const float pieceHeight = !stageSelectMapBgList.empty() && stageSelectMapBgList[0] && stageSelectMapBgList[0]->sprite
                                ? static_cast<float>(stageSelectMapBgList[0]->sprite->height())
                                : PageHeight;
  const float span = pieceHeight * static_cast<float>(mapNum);
  // Without an under picture the gap equals that of a picture of height 0. With 8 pages of 800 and
  // a picture of 200, it is 6400 - 400 - 600 = 5400 before scaling.
  const float underGap = underSprite ? (span - 400 - (static_cast<float>(underSprite->height()) + 400)) / IconScaleY()
                                     : (span - 800) / IconScaleY();
  catIcon->InitWall(pieceWidth * 0.5f / IconScaleX(), (span - 400) / IconScaleY(), 0, underGap);
  catIcon->CheckCollisionWall();
}

// stageNo receives the page index, not a stage number, and Update compares it with limitStageNo.
// With 16 designs, page 17 gets bgNo 2 and y = 13600.
void StageMapManager::MovePiece(StageSelectMapBg& piece, int32_t page) {
  piece.bgNo = Mod(page, mapNum) + 1;
  piece.stageNo = page;
  const engine::Vector3 p = piece.transform().localPosition();
  piece.transform().SetLocalPosition({p.x, static_cast<float>(page) * PageHeight, p.z});
  piece.SetSprite();
}

void StageMapManager::InitBackground() {
  if (stageSelectMapBgList.empty() || !stageSelectMapBgList[0]) return;
  StageSelectMapBg& first = *stageSelectMapBgList[0];
  if (!Normal()) {
    const engine::Vector3 p = first.transform().localPosition();
    // Outside the normal world each page gets a fixed copy of the first piece, since Update does
    // not recycle there.
    for (int32_t i = 0; i < mapNum; ++i) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*first.gameObject(), first.gameObject()->parent());
      copy->transform().SetLocalScale(first.transform().localScale());
      copy->transform().SetLocalPosition({p.x, static_cast<float>(i) * PageHeight, p.z});
    }
    return;
  }
  const StageMap* row = CurrentStageMap();
  // A camera resting below the map can give a negative page, so the pieces start from page 0 at
  // the lowest.
  const int32_t c = std::max(0, CameraPage());
  for (size_t i = 0; i < stageSelectMapBgList.size(); ++i) {
    if (StageSelectMapBg* piece = stageSelectMapBgList[i].get()) {
      if (row) piece->bgName = row->bgName;
      MovePiece(*piece, c + static_cast<int32_t>(i));
    }
  }
}

void StageMapManager::Update() {
  if (mapNum <= 0) return;
  curBgIndexOld = curBgIndex;
  curBgIndex = CameraPage();
  if (Normal() && curBgIndex >= 0) RecyclePages();
  if (Normal()) {
    for (const auto& piece : stageSelectMapBgList) {
      if (piece) piece->gameObject()->SetActive(piece->stageNo <= limitStageNo);
    }
  }
}

// Handles a change of page by moving the piece left behind to the other end of the stack and
// readying the icon packs there. With three pieces, going from page 4 to 5 moves the piece of page
// 4 to 7; going back moves that of page 7 to 4.
void StageMapManager::RecyclePages() {
  const int32_t n = static_cast<int32_t>(stageSelectMapBgList.size());
  auto pieceAt = [&](bool lowest) -> StageSelectMapBg* {
    StageSelectMapBg* found = nullptr;
    for (const auto& piece : stageSelectMapBgList) {
      if (!piece) continue;
      const float y = piece->transform().localPosition().y;
      if (found == nullptr ||
          (lowest ? y < found->transform().localPosition().y : y > found->transform().localPosition().y)) {
        found = piece.get();
      }
    }
    return found;
  };
  auto hide = [&](int32_t design) {
    if (StageIconPack* pack = stageIconParentList[static_cast<size_t>(Mod(design, mapNum))].get()) {
      pack->gameObject()->SetActive(false);
    }
  };
  if (curBgIndex > curBgIndexOld) {
    if (StageSelectMapBg* piece = pieceAt(true)) MovePiece(*piece, curBgIndex + n - 1);
    for (int32_t page : {curBgIndex + 1, curBgIndex + 2}) {
      if (page <= limitStageNo) BuildCreatorPack(page, false);
    }
    // Hiding comes before repositioning because two pages can share a pack: with three designs,
    // pages 4 and 7 do, and StageIconPosSet must have the last word to show it again.
    hide(curBgIndexOld);
    StageIconPosSet(Mod(curBgIndex + 2, mapNum), (curBgIndex + 2) / mapNum);
  } else if (curBgIndex < curBgIndexOld) {
    if (StageSelectMapBg* piece = pieceAt(false)) MovePiece(*piece, curBgIndex);
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t design = Mod(curBgIndex, mapNum) - k;
      // At the first design of a loop there is no lower design to ready. With 16 designs, page 16
      // skips page 15, which is requested when the camera reaches it; at page 0 this also avoids
      // page -1.
      if (design < 0) continue;
      if (curBgIndex - k <= limitStageNo) BuildCreatorPack(curBgIndex - k, true);
    }
    hide(curBgIndexOld + 2);
    StageIconPosSet(Mod(curBgIndex, mapNum), curBgIndex / mapNum);
  }
}

void StageMapManager::MoveCatIconPoint(float x, float y, float z) {
  if (!catIcon) return;
  // The cat stops one width short of the point, on the side it comes from: at 100, sent to 300
  // with a width of 40, it heads for 260.
  const float goal = x > catIcon->transform().localPosition().x ? x - catScale : x + catScale;
  catIcon->SetTouchVelocity({goal, y, z}, false);
}

// Builds a world of the old map by repeating the template icons upwards in blocks. It can be
// started by name through Messages.
void StageMapManager::OldInitStageIcon() {
  if (!stageIconManager) return;
  const StageMap* row = CurrentStageMap();
  if (row == nullptr) return;
  const int32_t world = std::max(WorldManager::GetWorldNumber(), 0);
  const int32_t total = WorldManager::GetStageTotal();
  oldStageIconList.clear();
  const int32_t m = std::min(total, row->stageMax);
  // The templates are held in a separate list because the manager's own list is replaced at the
  // end.
  std::vector<engine::Ref<StageIcon>> templates = stageIconManager->stageIconList;
  const int32_t t = static_cast<int32_t>(templates.size());
  if (t == 0 || m <= 0) return;
  // Advances one picture per imageMax stages and wraps after frameMax: with 400, 400 and 8, world
  // 3 gives picture 4 and world 8 gives 1 again.
  const int32_t picture =
      (row->imageMax > 0 && row->frameMax > 0) ? (row->stageMax * world / row->imageMax) % row->frameMax + 1 : 1;
  float lastY = 0;
  for (int32_t i = 0; i <= (m - 1) / t; ++i) {
    for (int32_t j = 0; j < t; ++j) {
      StageIcon* source = templates[static_cast<size_t>(j)].get();
      // Stage numbers run on across blocks and worlds: with 20 templates and a stageMax of 400,
      // the first icon of block 1 in world 1 is 421. Numbers beyond the total get no icon.
      const int32_t d = i * t + j + 1 + row->stageMax * world;
      if (source == nullptr || d > total) continue;
      engine::GameObject* copy = engine::GameObject::Instantiate(*source->gameObject(), source->gameObject()->parent());
      copy->transform().SetLocalScale(source->transform().localScale());
      const engine::Vector3 p = source->transform().localPosition();
      copy->transform().SetLocalPosition({p.x, p.y + static_cast<float>(i) * CopyOffsetY, p.z});
      copy->SetName(std::to_string(d));
      copy->SetActive(true);
      auto* icon = copy->GetComponent<StageIcon>();
      icon->stageIndex = d;
      icon->imageIndex = picture;
      icon->stageSelectManager = stageSelectManager;
      icon->stageMapManager = this;
      icon->Init();
      oldStageIconList.emplace_back(icon);
      lastY = p.y + static_cast<float>(i) * CopyOffsetY;
    }
  }
  // lastY is the height of the last icon made, so the upper drag end sits 200 above it, or at 200
  // if none was made.
  if (oldDragUpper) oldDragUpper->transform().SetLocalPosition({0, lastY + UpperOffsetY, 0});
  for (const auto& source : templates) {
    if (source) source->gameObject()->SetActive(false);
  }
  // From here on Slot lookups reach the new icons instead of the hidden templates.
  stageIconManager->stageIconList = oldStageIconList;
}

const engine::MessageTable& StageMapManager::Messages() const {
  // The keys are the strings that callers send, so renaming one here also means changing the tween
  // in InitNextStageMotion.
  static const engine::MessageTable table({{"PlayStageParticle", &StageMapManager::PlayStageParticle},
                                           {"OldInitStageIcon", &StageMapManager::OldInitStageIcon}},
                                          Component::Messages());
  return table;
}
