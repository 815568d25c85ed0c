#pragma once
// Story talks of the puzzle scene "Stage": before a normal-world stage is played or after it is
// cleared, a column of speech bubbles shows one at a time, each with a face and a line, and the
// player taps OK on each; the board is stopped while they run. The talks tell a pirate story over
// five island chains, a table keyed by stage number and before/after. The stage flow hides the
// panel when a stage starts; Open is the handle of scene bindings (nothing in the game calls it).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "map/TalkEventIndex.h"
#include "shell/CallMethod.h"

class StageModeManager;

class TalkEvent : public engine::Component {
 public:
  struct EventData {
    int32_t stageNumber = -1;
    bool clearEventFlag = false;     // false: before the stage; true: after its clear
    std::vector<int32_t> faces;      // face index of each line
    std::vector<std::string> talks;  // the text keys of the lines
    EventData(int32_t stage, bool clear, std::vector<int32_t> faceList, std::vector<std::string> talkList);
  };

  static constexpr float indexSpanY = 120.0f;
  static constexpr size_t kShownBubbles = 4;  // more than this scrolls the column
  static constexpr float kScrollRate = 0.3f;  // of the remaining way per fixed step
  static constexpr float kPlayerBubbleX = 80.0f;
  static constexpr float kSlideInX = 480.0f;

  static const std::array<const char*, 8> faceSpriteNames;
  // The story table (55 rows, 141 lines), built on first use.
  static const std::vector<EventData>& eventDatas();

  engine::Ref<StageModeManager> stageModeManager;
  engine::Ref<TalkEventIndex> indexOriginal;
  std::vector<engine::Ref<TalkEventIndex>> indexList;
  std::optional<EventData> eventData;
  int32_t currentIndex = -1;
  std::vector<CallMethod> finishCallMethods;

  // Starts the talk of the current stage for the flag, or finishes at once when there is none.
  void Open(bool clearEventFlag);
  // The OK tap of the current bubble.
  void Next();
  void CreateIndex(int32_t indexNumber);

  void FixedUpdate() override;
  const engine::MessageTable& Messages() const override;

 private:
  void Finish();
  void SetBoardRunning(bool running);
};
