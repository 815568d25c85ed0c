#pragma once
// The records window: the player's lifetime figures (play time running live, logins, stages with
// stars, endless score) on one tab and 45 trophies in three ladders on the other. Trophies give
// nothing and are not stored: they are worked out from the save record when the window starts.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

// One record row.
class RecordIndex : public engine::Component {
 public:
  engine::Ref<ui::Label> titleText, valueText;
};

// One trophy row.
class TrophyIndex : public engine::Component {
 public:
  engine::Ref<ui::Label> titleText;
  engine::Ref<ui::Sprite> trophy;
};

class RecordManager : public engine::Component {
 public:
  RecordManager();
  // Copies for Instantiate; defined where the referenced types are complete.
  RecordManager(const RecordManager& other);
  ~RecordManager() override;

  static constexpr float ReachedAlpha = 1;
  static constexpr float NotReachedAlpha = 0.3f;

  // ---- scene settings
  engine::Ref<engine::GameObject> draggableCamera;
  engine::Ref<engine::GameObject> recordTabFilter, trophyTabFilter, recordWindow, trophyWindow;
  engine::Ref<RecordIndex> recordIndexOriginal;
  engine::Ref<TrophyIndex> trophyIndexOriginal;
  float recordIndexHeight = 80, trophyIndexHeight = 80;
  engine::Ref<engine::GameObject> cameraDragCollider_record, cameraDragCollider_trophy;

  // ---- state
  bool recordWindowFlag = false;
  std::vector<engine::Ref<RecordIndex>> recordIndexList;
  std::vector<engine::Ref<TrophyIndex>> trophyIndexList;
  float cameraDragColliderDefHeight = 1;
  engine::Vector3 tempVec;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void SwitchTab(const std::string& tabName);
  void AddRecordIndex(const std::string& titleText, const std::string& valueText);
  void AddTrophyIndex(const std::string& titleText, bool trophyFlag);
  void UpdateRecord();
  void UpdateCameraDragColliderHeight(int32_t indexCount);

  // Whole seconds as hours:minutes:seconds, two digits each, with the days and "." in front from
  // one day on.
  static std::string PlayTimeText(double seconds);

 private:
  void BuildRecords();
  void BuildTrophies();
  void PlaceRows(engine::GameObject& original, const std::vector<engine::GameObject*>& rows, float spacing,
                 engine::GameObject* dragArea);
  void SetDragHeight(engine::GameObject* dragArea, int32_t indexCount);
};
