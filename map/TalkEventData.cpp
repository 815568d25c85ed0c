// The story table of the talks: 55 rows, 141 lines, over the five island chains. Each line is a
// key of the text table ("Talk" + stage + "B" before the stage or "A" after its clear, "_" + the
// line's place), so the story reads in every language of the game.

#include "map/TalkEvent.h"

namespace {

TalkEvent::EventData Row(int32_t stage, bool clear, std::vector<int32_t> faces) {
  std::vector<std::string> talks;
  const std::string prefix = "Talk" + std::to_string(stage) + (clear ? "A_" : "B_");
  for (size_t i = 0; i < faces.size(); ++i) talks.push_back(prefix + std::to_string(i));
  return TalkEvent::EventData(stage, clear, std::move(faces), std::move(talks));
}

}  // namespace

const std::vector<TalkEvent::EventData>& TalkEvent::eventDatas() {
  static const std::vector<EventData> rows{
      Row(1, false, {0, 1, 0}),
      Row(20, false, {2, 0, 2}),
      Row(20, true, {2}),
      Row(40, false, {0, 3, 0, 3}),
      Row(40, true, {3}),
      Row(60, false, {2, 0, 3}),
      Row(60, true, {3}),
      Row(80, false, {3, 0, 3}),
      Row(80, true, {2}),
      Row(100, false, {3, 0, 3, 0}),
      Row(100, true, {3, 0, 2, 0}),
      Row(101, false, {0}),
      Row(120, false, {2, 0, 2}),
      Row(120, true, {2}),
      Row(140, false, {4, 0, 4, 0}),
      Row(140, true, {4}),
      Row(160, false, {4, 0, 2}),
      Row(160, true, {4}),
      Row(180, false, {4, 0, 4}),
      Row(180, true, {2}),
      Row(200, false, {4, 0, 4, 0}),
      Row(200, true, {4}),
      Row(201, false, {0}),
      Row(220, false, {2, 5, 0}),
      Row(220, true, {2}),
      Row(240, false, {5, 0, 5, 0}),
      Row(240, true, {5}),
      Row(260, false, {5, 0, 2}),
      Row(260, true, {5}),
      Row(280, false, {5, 0, 5}),
      Row(280, true, {5}),
      Row(300, false, {5, 0, 2, 5}),
      Row(300, true, {5}),
      Row(301, false, {0}),
      Row(320, false, {6, 0, 2}),
      Row(320, true, {6}),
      Row(340, false, {6, 0, 6, 0}),
      Row(340, true, {6}),
      Row(360, false, {2, 6, 0}),
      Row(360, true, {6}),
      Row(380, false, {6, 0, 6}),
      Row(380, true, {2}),
      Row(400, false, {6, 0, 6, 0}),
      Row(400, true, {6}),
      Row(401, false, {0}),
      Row(420, false, {2, 0, 2, 0}),
      Row(420, true, {2}),
      Row(440, false, {7, 0, 7, 0}),
      Row(440, true, {7}),
      Row(460, false, {7, 0, 7, 0}),
      Row(460, true, {7}),
      Row(480, false, {7, 0, 7, 0}),
      Row(480, true, {2}),
      Row(500, false, {2, 0, 2, 0, 2, 0, 2, 3, 2, 3, 0, 4, 5, 6, 7, 2, 0, 3, 2, 0}),
      Row(500, true, {7, 0, 0}),
  };
  return rows;
}
