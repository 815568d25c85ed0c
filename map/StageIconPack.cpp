/*
 * Numbers, wires and initialises the map's stage icons and enters them in the manager's slot list.
 * A pack can set up icons it already holds, renumber them for another loop of the map, or copy
 * them from a template pack. Copying runs in Update at one template slot per interval, which
 * spreads the work over many frames. StageIconCreater copies in the same way, but without a loop
 * offset and without keeping a list of its own.
 */
#include "map/StageIconPack.h"

#include "engine/Time.h"
#include "map/StageIconManager.h"
#include "map/StageMapManager.h"

namespace {

// Gives a copied or renumbered icon its controllers and drag handle.
void Wire(StageIcon& icon, StageMapManager* map) {
  // The select manager is read from a static of StageMapManager, so it must be set there before
  // icons are wired.
  icon.stageSelectManager = StageMapManager::stageSelectManager;
  icon.stageMapManager = map;
  if (map) icon.dragCamera = map->draggableCamera;
}

// Copies one template icon under `parent` with the template's local scale and position.
StageIcon* CopyIcon(const StageIcon& source, engine::GameObject* parent) {
  engine::GameObject* copy = engine::GameObject::Instantiate(*source.gameObject(), parent);
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->transform().SetLocalPosition(source.transform().localPosition());
  // The copy is switched on even if the template is hidden.
  copy->SetActive(true);
  return copy->GetComponent<StageIcon>();
}

}  // namespace

void StageIconPack::Prepare(StageIcon& icon, int32_t index, int32_t offset) {
  // Stage numbers start at 1 while index starts at 0: index 3 in a pack with startStageNo 25 and
  // offset 0 is stage 29. The icon's Init reads these fields, so it has to run after this.
  icon.stageIndex = index + startStageNo + offset + 1;
  icon.imageIndex = imageNo;
  Wire(icon, stageMapManager.get());
}

void StageIconPack::Init() {
  StageIconManager* manager = stageIconManager.get();
  const bool noPackSlots = !stageMapManager || stageMapManager->stageIconParentList.empty();
  for (size_t i = 0; i < stageIconList.size(); ++i) {
    StageIcon* icon = stageIconList[i].get();
    if (icon == nullptr) continue;
    Prepare(*icon, static_cast<int32_t>(i), 0);
    // The parent changes before the icon's Init, because Init may set a local position that must
    // be relative to the final parent.
    if (noPackSlots && manager) icon->gameObject()->SetParent(manager->gameObject(), true);
    icon->Init();
    if (manager == nullptr) continue;
    const int32_t slot = icon->stageIndex - 1;
    // A slot inside the list is overwritten, folded back into the first loop; one past the end is
    // appended. With ten entries, stage 11 has slot 10 and becomes the eleventh entry.
    if (slot >= 0 && static_cast<size_t>(slot) < manager->stageIconList.size()) {
      manager->stageIconList[static_cast<size_t>(slot % kLoopStages)] = icon;
    } else {
      manager->stageIconList.emplace_back(icon);
    }
  }
}

// Moves the existing icons to another loop without copying them; the numbering is the same as in
// Prepare. The manager's list is left alone, since the icon objects do not change.
void StageIconPack::SetStageIndex(int32_t loop) {
  loopNum = loop;
  for (size_t i = 0; i < stageIconList.size(); ++i) {
    StageIcon* icon = stageIconList[i].get();
    if (icon == nullptr) continue;
    icon->stageIndex = static_cast<int32_t>(i) + 1 + loop * kLoopStages + startStageNo;
    icon->Init();
  }
}

bool StageIconPack::Complete() const {
  // Counts template slots passed, not icons made, so empty template slots do not hold it back.
  // Without a template pack it stays false.
  return stageIconPack && curIdx >= static_cast<int32_t>(stageIconPack->stageIconList.size());
}

void StageIconPack::Update() {
  // A negative loopNum holds creation back until SetStageIndex or other code gives the pack a
  // loop.
  if (!stageIconPack || !stageMapManager || loopNum < 0) return;
  // Taken from the template pack before Prepare uses it for the stage number.
  startStageNo = stageIconPack->startStageNo;
  const int32_t count = static_cast<int32_t>(stageIconPack->stageIconList.size());
  if (curIdx >= count) return;
  if (createCount >= createTime) {
    createCount = 0;
    // Sized in advance because icons are stored by index and, with backFlag, arrive from the end.
    if (stageIconList.empty()) stageIconList.resize(25);
    // With backFlag and 25 templates, the first icon made is index 24 and the last is index 0.
    const int32_t index = backFlag ? count - 1 - curIdx : curIdx;
    if (const StageIcon* source = stageIconPack->stageIconList[static_cast<size_t>(index)].get()) {
      StageIcon* icon = CopyIcon(*source, gameObject());
      if (icon != nullptr) {
        Prepare(*icon, index, loopNum * kLoopStages);
        icon->Init();
        if (static_cast<size_t>(index) < stageIconList.size()) stageIconList[static_cast<size_t>(index)] = icon;
        if (StageIconManager* manager = stageIconManager.get()) {
          const int32_t slot = icon->stageIndex - 1;
          // Unlike in Init, a slot outside the list is skipped and not appended.
          if (slot >= 0 && static_cast<size_t>(slot) < manager->stageIconList.size()) {
            manager->stageIconList[static_cast<size_t>(slot)] = icon;
          }
        }
      }
    }
    // Advances for an empty template slot as well; otherwise creation would stop there.
    ++curIdx;
  }
  createCount += engine::Time::deltaTime();
}

void StageIconCreater::Update() {
  if (!stageIconPack || !stageMapManager) return;
  const int32_t count = static_cast<int32_t>(stageIconPack->stageIconList.size());
  if (curIdx >= count) return;
  if (createCount >= createTime) {
    createCount = 0;
    const int32_t index = backFlag ? count - 1 - curIdx : curIdx;
    if (const StageIcon* source = stageIconPack->stageIconList[static_cast<size_t>(index)].get()) {
      StageIcon* icon = CopyIcon(*source, gameObject());
      if (icon != nullptr) {
        // Without a loop offset, index 4 of a pack starting at 50 is stage 55.
        icon->stageIndex = index + stageIconPack->startStageNo + 1;
        icon->imageIndex = stageIconPack->imageNo;
        Wire(*icon, stageMapManager.get());
        icon->Init();
        if (StageIconManager* manager = stageIconManager.get()) {
          const int32_t slot = icon->stageIndex - 1;
          if (slot >= 0 && static_cast<size_t>(slot) < manager->stageIconList.size()) {
            manager->stageIconList[static_cast<size_t>(slot)] = icon;
          }
        }
      }
    }
    ++curIdx;
  }
  // Time is added after the check, so the frame that makes an icon already counts towards the next
  // one.
  createCount += engine::Time::deltaTime();
}
