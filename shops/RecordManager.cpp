/*
 * Fills a two-tab window once from the live save data, then keeps one figure running. On start the
 * Record tab is chosen, and rows for both tabs are cloned from a template each, stacked downwards,
 * with the tab's drag area stretched to the number of rows. Trophies are three ladders of
 * thresholds compared with play time, logins and starred stages; a reached step differs from an
 * unreached one only in icon opacity. After that each frame rewrites just the first record row, so
 * play time has to stay first in the list.
 */
#include "shops/RecordManager.h"

#include <cstdio>

#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr double kHour = 3600;

struct RecordLadder {
  const char* suffix;
  std::vector<int32_t> steps;
};

const RecordLadder& PlayHours() {
  static const RecordLadder ladder{" hour play", {1, 3, 5, 7, 10, 15, 20, 30, 40, 50, 60, 75, 100, 150, 300}};
  return ladder;
}
const RecordLadder& Logins() {
  static const RecordLadder ladder{" logins", {3, 5, 10, 20, 30, 50, 100, 150, 200, 300, 400, 500, 600, 750, 1000}};
  return ladder;
}
const RecordLadder& Stages() {
  static const RecordLadder ladder{" stage clear", {3, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120, 150}};
  return ladder;
}

}  // namespace

RecordManager::RecordManager() = default;
RecordManager::RecordManager(const RecordManager& other) = default;
RecordManager::~RecordManager() = default;

// The table is built on the first call and shared by all instances. It lets SwitchTab be reached
// by name and passes Component's own table along, so inherited messages keep working.
const engine::MessageTable& RecordManager::Messages() const {
  static const engine::MessageTable table({{"SwitchTab", &RecordManager::SwitchTab}}, engine::Component::Messages());
  return table;
}

std::string RecordManager::PlayTimeText(double seconds) {
  // Negative input counts as zero and fractions are cut off. For example 93784 seconds is one day
  // plus 7384 seconds and gives "1.02:03:04".
  const auto whole = static_cast<int64_t>(seconds < 0 ? 0 : seconds);
  char text[48];
  const int64_t days = whole / kDay;
  const auto h = static_cast<int>(whole % kDay / 3600), m = static_cast<int>(whole / 60 % 60),
             s = static_cast<int>(whole % 60);
  if (days > 0) {
    std::snprintf(text, sizeof text, "%lld.%02d:%02d:%02d", static_cast<long long>(days), h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  }
  return text;
}

void RecordManager::Start() {
  // The starting height must be read before the rows are built, because SetDragHeight overwrites
  // this same scale and adds to the stored value.
  if (cameraDragCollider_record) cameraDragColliderDefHeight = cameraDragCollider_record->transform().localScale().y;
  // recordWindowFlag starts out false, so this first call gets past the "already on this tab" test
  // and really sets the windows and filters.
  SwitchTab("Record");
  BuildRecords();
  BuildTrophies();
}

void RecordManager::BuildRecords() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || !recordIndexOriginal) return;
  engine::GameObject& original = *recordIndexOriginal->gameObject();
  // The template is on only while it is being copied and goes off again afterwards, so it does not
  // show as an extra row.
  original.SetActive(true);
  // Must remain the first row added: UpdateRecord writes the running time into the front of
  // recordIndexList.
  AddRecordIndex("Play time", PlayTimeText(data->playTime));
  AddRecordIndex("Logins", std::to_string(data->loginTotal));
  AddRecordIndex("Clear stage", std::to_string(data->stageStars.size()));
  AddRecordIndex("Endless score", std::to_string(data->endressScore));
  original.SetActive(false);
  std::vector<engine::GameObject*> rows;
  for (auto& row : recordIndexList) rows.push_back(row->gameObject());
  PlaceRows(original, rows, recordIndexHeight, cameraDragCollider_record.get());
}

void RecordManager::BuildTrophies() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || !trophyIndexOriginal) return;
  engine::GameObject& original = *trophyIndexOriginal->gameObject();
  original.SetActive(true);
  for (int32_t hours : PlayHours().steps) {
    // Steps are hours while playTime is in seconds. 5400 seconds passes the 1 hour step (3600) but
    // not the 3 hour step (10800).
    AddTrophyIndex(std::to_string(hours) + PlayHours().suffix, data->playTime >= hours * kHour);
  }
  for (int32_t logins : Logins().steps) {
    AddTrophyIndex(std::to_string(logins) + Logins().suffix, data->loginTotal >= logins);
  }
  const auto stages = static_cast<int32_t>(data->stageStars.size());
  for (int32_t count : Stages().steps) AddTrophyIndex(std::to_string(count) + Stages().suffix, stages >= count);
  original.SetActive(false);
  std::vector<engine::GameObject*> rows;
  for (auto& row : trophyIndexList) rows.push_back(row->gameObject());
  PlaceRows(original, rows, trophyIndexHeight, cameraDragCollider_trophy.get());
}

void RecordManager::PlaceRows(engine::GameObject& original, const std::vector<engine::GameObject*>& rows, float spacing,
                              engine::GameObject* dragArea) {
  const engine::Vector3 start = original.transform().localPosition();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row 0 takes the template's own place and the others hang below it: with a spacing of 80, the
    // row at index 3 sits 240 lower.
    rows[i]->transform().SetLocalPosition({start.x, start.y - static_cast<float>(i) * spacing, start.z});
  }
  SetDragHeight(dragArea, static_cast<int32_t>(rows.size()));
}

void RecordManager::SetDragHeight(engine::GameObject* dragArea, int32_t indexCount) {
  if (dragArea == nullptr) return;
  const float rowScale = recordIndexOriginal ? recordIndexOriginal->transform().localScale().y : 1.0f;
  engine::Vector3 scale = dragArea->transform().localScale();
  // Worked out from the stored starting height, not from the current scale, so repeated calls do
  // not add up. With a starting height of 1 and a row scale of 1, four rows give 5. Both tabs use
  // the record template's scale, or 1 without that template.
  scale.y = cameraDragColliderDefHeight + rowScale * static_cast<float>(indexCount);
  dragArea->transform().SetLocalScale(scale);
}

void RecordManager::AddRecordIndex(const std::string& titleText, const std::string& valueText) {
  engine::GameObject& source = *recordIndexOriginal->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent(), source.name());
  copy->transform().SetLocalScale(source.transform().localScale());
  // The template's object carries the RecordIndex it was reached through, so the copy is expected
  // to have one and is used without a test.
  auto* row = copy->GetComponent<RecordIndex>();
  if (row->titleText) row->titleText->SetText(titleText);
  if (row->valueText) row->valueText->SetText(valueText);
  recordIndexList.push_back(row);
}

void RecordManager::AddTrophyIndex(const std::string& titleText, bool trophyFlag) {
  engine::GameObject& source = *trophyIndexOriginal->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent(), source.name());
  copy->transform().SetLocalScale(source.transform().localScale());
  auto* row = copy->GetComponent<TrophyIndex>();
  if (row->titleText) row->titleText->SetText(titleText);
  if (row->trophy) row->trophy->SetColor({1, 1, 1, trophyFlag ? ReachedAlpha : NotReachedAlpha});
  trophyIndexList.push_back(row);
}

void RecordManager::SwitchTab(const std::string& tabName) {
  // Comes before the name is checked, so tapping the tab already shown, or passing an unknown
  // name, still scrolls the view back to its origin.
  if (draggableCamera) draggableCamera->transform().SetLocalPosition({0, 0, 0});
  if (tabName != "Record" && tabName != "Trophy") return;
  const bool record = tabName == "Record";
  if (record == recordWindowFlag) return;
  recordWindowFlag = record;
  // Each filter covers the tab that is not selected, so it is switched opposite to its window.
  if (recordTabFilter) recordTabFilter->SetActive(!record);
  if (trophyTabFilter) trophyTabFilter->SetActive(record);
  if (recordWindow) recordWindow->SetActive(record);
  if (trophyWindow) trophyWindow->SetActive(!record);
}

void RecordManager::UpdateRecord() {
  if (recordIndexList.empty() || !recordIndexList.front()->valueText) return;
  const MainManager* main = MainManager::instance.get();
  const SaveData::Data* data = SaveData::LiveData();
  // The running total of MainManager is preferred; without it the saved play time is shown, and
  // zero when there is no save data either.
  const double total = main != nullptr ? main->playTimeTotal : data != nullptr ? data->playTime : 0;
  recordIndexList.front()->valueText->SetText(PlayTimeText(total));
}

void RecordManager::Update() { UpdateRecord(); }

void RecordManager::UpdateCameraDragColliderHeight(int32_t indexCount) {
  SetDragHeight(cameraDragCollider_record.get(), indexCount);
}
