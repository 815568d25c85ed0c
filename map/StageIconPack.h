#pragma once
// The icons of one map page. A page asset ("Stage1" … "Stage16") is a pack whose icons the map
// copies whole; a creator pack copies the icons of its template pack one per 0.05 s, so that a
// page reached by scrolling builds over several frames instead of in one.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "map/StageIcon.h"
#include "map/StageIconManager.h"

class StageMapManager;

class StageIconPack : public engine::Component {
 public:
  int32_t startStageNo = 0;  // stages before this pack
  int32_t imageNo = 1;       // frame picture of its icons
  engine::Ref<StageMapManager> stageMapManager;
  std::vector<engine::Ref<StageIcon>> stageIconList;
  engine::Ref<StageIconPack> stageIconPack;  // a creator pack's template
  engine::Ref<StageIconManager> stageIconManager;
  float createCount = 0;
  float createTime = 0.05f;
  int32_t curIdx = 0;
  bool backFlag = false;  // build from the last icon backwards
  int32_t loopNum = -1;   // the loop of 400 stages shown; -1 until placed

  static constexpr int32_t kLoopStages = 400;

  // Numbers the pack's own icons and registers them with the icon manager.
  void Init();
  // Renumbers the pack's icons for loop `loop`.
  void SetStageIndex(int32_t loop);
  // A creator pack has copied every icon of its template.
  bool Complete() const;

  void Update() override;

 private:
  void Prepare(StageIcon& icon, int32_t index, int32_t offset);
};

// The same progressive builder without loops (the old map's pages).
class StageIconCreater : public engine::Component {
 public:
  engine::Ref<StageIconPack> stageIconPack;
  engine::Ref<StageMapManager> stageMapManager;
  engine::Ref<StageIconManager> stageIconManager;
  float createCount = 0;
  float createTime = 0.05f;
  int32_t curIdx = 0;
  bool backFlag = false;

  void Update() override;
};
