/*
 * Holds the reward ladders and drives the scrolling achievements window. BuildLadders makes the
 * fixed tables once; the static getters pair them with the saved progress and the live counts.
 * CreateAchieve flattens the ladders into achieveAllDirect and clones up to Limit rows, then
 * Switch recycles those rows as the panel scrolls and fills each through SetAchieveFrameContents.
 * A row's button leads through AchieveBase to GetItem, which advances the saved progress, grants
 * the reward and rebuilds the list. CreateAchieve must have run before Switch has anything to
 * show.
 */
#include "shops/AchieveManager.h"

#include <algorithm>

#include "cage/CatManager.h"
#include "engine/SceneManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"

namespace {

using T = AchieveManager::AchieveType;
using C = shops::Category;
using Achieve = AchieveManager::Achieve;

struct Rung {
  int32_t threshold;
  C category;
  int32_t itemId;
  int32_t itemNum;
};

// Ids are the positions in the list, and the save record stores them as progress. Inserting or
// reordering rungs would therefore shift what an existing save counts as taken. Thresholds must
// ascend, because CheckAchieve stops at the first one above the count.
std::vector<Achieve> Ladder(T type, const std::vector<Rung>& rungs) {
  std::vector<Achieve> list;
  for (size_t i = 0; i < rungs.size(); ++i) {
    list.push_back(
        {static_cast<int32_t>(i), type, rungs[i].category, rungs[i].itemId, rungs[i].itemNum, rungs[i].threshold});
  }
  return list;
}

std::vector<Rung> Diamonds(const std::vector<int32_t>& thresholds) {
  std::vector<Rung> rungs;
  for (int32_t t : thresholds) rungs.push_back({t, C::Diamond, 1, 1});
  return rungs;
}

// The item ladders share one shape: threshold, then the reward's category and amount.
std::vector<Rung> Items(const std::vector<std::pair<int32_t, std::pair<C, int32_t>>>& rows) {
  std::vector<Rung> rungs;
  for (const auto& [threshold, reward] : rows) rungs.push_back({threshold, reward.first, 1, reward.second});
  return rungs;
}

// The outer order must follow AchieveType, since GetAchieveList and CreateAchieve index it by the
// enum's value. CreateAchieve reads an entry for every value below Max, so Badge needs its empty
// ladder too.
std::vector<std::vector<Achieve>> BuildLadders() {
  const std::pair<C, int32_t> life{C::LifeUp, 3}, bomb{C::Bomb, 1}, cross{C::Cross, 1}, hammer{C::Hammer, 1},
      rainbow{C::Rainbow, 1};
  std::vector<Rung> stroke = Diamonds({10, 30, 100, 300});
  // This rung differs from what Diamonds builds: its item id is 3. It gets id 4, and the twenty
  // that follow get 5 to 24.
  stroke.push_back({500, C::Diamond, 3, 1});
  for (const Rung& r : Diamonds({1000,  1500,   3000,   5000,   7500,   10000,  15000,  25000,   40000,   60000,
                                 85000, 115000, 150000, 200000, 300000, 400000, 500000, 1000000, 1500000, 3000000})) {
    stroke.push_back(r);
  }
  const std::vector<std::pair<int32_t, std::pair<C, int32_t>>> itemUse = {
      {5, life},   {10, bomb},   {30, cross},    {50, rainbow}, {75, hammer},
      {100, bomb}, {300, cross}, {500, rainbow}, {1000, hammer}};
  return {
      Ladder(T::Stroke, stroke),
      Ladder(T::Eat, Diamonds({3, 10, 50, 100, 300, 1000, 2000, 5000, 10000, 30000})),
      Ladder(T::Love, {{1, C::Cat, 31, 1}, {10, C::Cat, 32, 1}}),
      Ladder(T::LoginDay,
             Items({{3, life}, {7, cross}, {14, hammer}, {30, bomb}, {50, rainbow}, {100, {C::Diamond, 10}}})),
      Ladder(T::CatNum, Items({{3, bomb}, {5, rainbow}, {10, cross}, {15, life}, {20, {C::Diamond, 5}}})),
      Ladder(T::StageNum, Items({{30, rainbow},
                                 {50, cross},
                                 {100, life},
                                 {150, bomb},
                                 {200, {C::Diamond, 5}},
                                 {250, {C::Diamond, 5}},
                                 {300, {C::Diamond, 5}}})),
      Ladder(T::StageClear, Items({{50, cross}, {100, bomb}, {300, rainbow}, {500, life}, {1000, hammer}})),
      Ladder(T::StageGameOver, Items({{30, hammer}, {50, life}, {100, bomb}, {300, cross}})),
      Ladder(T::ItemUse, Items(itemUse)),
      Ladder(T::Level, Items({{10, bomb}, {15, cross}, {30, rainbow}, {50, life}, {70, hammer}})),
      Ladder(T::PlayTime, Items(itemUse)),
      Ladder(T::Badge, {}),
  };
}

// The one mapping from type to saved progress, used for both reading and writing; the pointer
// leads into d and lasts only as long as d does. Max and other values give null.
int32_t* ProgressField(SaveData::Data& d, T type) {
  switch (type) {
    case T::Stroke: return &d.strokeAchieveId;
    case T::Eat: return &d.eatAchieveId;
    case T::Love: return &d.loveAchieveId;
    case T::LoginDay: return &d.loginDayAchieveId;
    case T::CatNum: return &d.catNumAchieveId;
    case T::StageNum: return &d.stageNumAchieveId;
    case T::StageClear: return &d.stageClearAchieveId;
    case T::StageGameOver: return &d.stageGameOverAchieveId;
    case T::ItemUse: return &d.itemUseAchieveId;
    case T::Level: return &d.levelAchieveId;
    case T::PlayTime: return &d.playTimeAchieveId;
    case T::Badge: return &d.badgeAchieveId;
    default: return nullptr;
  }
}

constexpr int32_t kTypeCount = static_cast<int32_t>(T::Max);

bool InCage() { return engine::SceneManager::GetActiveScene().name == "Cage"; }

}  // namespace

const std::vector<std::vector<Achieve>>& AchieveManager::AchieveAll() {
  static const std::vector<std::vector<Achieve>> ladders = BuildLadders();
  return ladders;
}

const std::vector<Achieve>* AchieveManager::GetAchieveList(AchieveType achieveType) {
  const int32_t index = static_cast<int32_t>(achieveType);
  if (index < 0 || index >= static_cast<int32_t>(AchieveAll().size())) return nullptr;
  return &AchieveAll()[static_cast<size_t>(index)];
}

// Skips the rungs below the count and then accepts only an exact match. For Eat, 10 returns rung
// 1, while 11 passes 3 and 10, meets 50 and returns none.
std::optional<Achieve> AchieveManager::CheckAchieve(AchieveType achieveType, int32_t conditionNum) {
  const std::vector<Achieve>* ladder = GetAchieveList(achieveType);
  if (ladder == nullptr) return std::nullopt;
  for (const Achieve& rung : *ladder) {
    if (rung.conditionNum < conditionNum) continue;
    if (rung.conditionNum == conditionNum) return rung;
    break;
  }
  return std::nullopt;
}

int32_t AchieveManager::GetAchieveSaveId(AchieveType achieveType) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return 0;
  const int32_t* field = ProgressField(*data, achieveType);
  return field != nullptr ? *field : 0;
}

void AchieveManager::SetAchieveSaveId(AchieveType achieveType, int32_t id) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  if (int32_t* field = ProgressField(*data, achieveType)) *field = id;
}

// Stroke, Eat and Love come from CatManager's static counters and work without a save; the other
// types read the save and give 0 when there is none.
int32_t AchieveManager::GetAchieveConditionNum(AchieveType achieveType) {
  SaveData* save = SaveData::instance.get();
  switch (achieveType) {
    case T::Stroke: return CatManager::StrokeNum;
    case T::Eat: return CatManager::EatNum;
    case T::Love: return CatManager::LoveMaxNum;
    default: break;
  }
  if (save == nullptr) return 0;
  const SaveData::Data& d = save->data;
  switch (achieveType) {
    case T::LoginDay: return d.totalLoginDay;
    case T::CatNum: return static_cast<int32_t>(save->tbl_user_catList.size());
    case T::StageNum: return static_cast<int32_t>(d.stageStars.size());
    case T::StageClear: return d.stageClearTotal;
    case T::StageGameOver: return d.stageGameOverTotal;
    case T::ItemUse: return d.itemUseTotal;
    case T::Level: return d.level;
    // Whole hours, rounded down: 7199 seconds count as 1.
    case T::PlayTime: return static_cast<int32_t>(d.playTime) / 3600;
    case T::Badge: return d.badgeNum;
    default: return 0;
  }
}

void AchieveManager::SetAchieveConditionText(AchieveType achieveType, ui::Label& label) {
  const int32_t index = static_cast<int32_t>(achieveType);
  // Text ids follow the enum from 289 for Stroke to 300 for Badge; a value outside the range
  // clears the label.
  label.SetText(index >= 0 && index < kTypeCount ? LocalizedText(std::to_string(289 + index)) : "");
}

const engine::MessageTable& AchieveManager::Messages() const {
  static const engine::MessageTable table({{"Open", &AchieveManager::Open}, {"InitPanel", &AchieveManager::InitPanel}},
                                          engine::Component::Messages());
  return table;
}

void AchieveManager::Start() {
  if (InCage()) CreateAchieve();
}

// Polls the panel every frame in the cage, because Switch finds scrolling by comparing positions
// rather than by an event.
void AchieveManager::Update() {
  if (!InCage()) return;
  Switch(false);
  if (getItemWindow)
    getItemWindow->SetText(LocalizationCustom::GetView("301", LocalizationCustom::LocalizeType::Normal));
}

void AchieveManager::Open() {
  if (!achieveWindow || achieveWindow->openFlag()) return;
  CreateAchieve();
  achieveWindow->Open();
}

void AchieveManager::InitPanel() {
  topIndex = 0;
  // Forgetting the last position keeps the jump back to y 0 from being read as scrolling.
  oldPnaelPosition.reset();
  if (panel) panel->transform().SetLocalPosition({0, 0, -100});
}

// Adds one rung to the display list and, if needed, one row to show it. During a rebuild
// frameListCount starts at the number of existing rows and each rung uses up one of them; a copy
// is made only after they run out and while limit is below Limit. With 8 rows and 10 rungs, the
// first 8 calls reuse and the last 2 clone.
void AchieveManager::Accept(const Achieve& achieve) {
  achieveAllDirect.push_back(achieve);
  AchieveBase* base = achieveBase.get();
  if (base == nullptr || limit >= Limit || frameListCount > 0) {
    if (frameListCount > 0) --frameListCount;
    return;
  }
  engine::GameObject& source = *base->gameObject();
  engine::GameObject* copy =
      engine::GameObject::Instantiate(source, source.parent(), "Achieve" + std::to_string(limit + 1));
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->transform().SetLocalRotation(source.transform().localRotation());
  engine::Vector3 p = source.transform().localPosition();
  // limit is still the count before this copy, so the first lies on the template and the third, at
  // limit 2, is 190 below it.
  p.y += DistanceY * static_cast<float>(limit);
  copy->transform().SetLocalPosition(p);
  // The template is switched off at the end of each build, so copies are turned on explicitly.
  copy->SetActive(true);
  AchieveBase* row = copy->GetComponent<AchieveBase>();
  row->achieveManager = this;
  achieveFrameList.push_back(row);
  ++limit;
}

void AchieveManager::ShowWaitingBadges() {
  for (auto& object : achieveNumObjectList) {
    if (object) object->SetActive(clearNotGetNum > 0);
  }
  // With nothing waiting, the marks are hidden and the label text is left as it was.
  if (clearNotGetNum <= 0) return;
  for (auto& label : achieveNumLabelList) {
    if (label) label->SetText(std::to_string(clearNotGetNum));
  }
}

void AchieveManager::CreateAchieve() {
  achieveAllDirect.clear();
  clearNotGetNum = 0;
  frameListCount = static_cast<int32_t>(achieveFrameList.size());
  // Three passes over all twelve ladders: the rewards waiting first, then the rungs still to
  // reach, then the rewards taken. Each ladder is seen up to its next rung.
  const auto pass = [&](AchieveState state) {
    for (int32_t t = 0; t < kTypeCount; ++t) {
      const auto type = static_cast<T>(t);
      const int32_t progress = GetAchieveSaveId(type);
      const int32_t count = GetAchieveConditionNum(type);
      for (const Achieve& rung : AchieveAll()[static_cast<size_t>(t)]) {
        // Rungs beyond the next one stay hidden. With progress 2 and 40 strokes, the 100 rung is
        // Visible, the 10 and 30 rungs are Get, and the 300 rung is not listed.
        if (rung.id > progress) break;
        const bool reached = count >= rung.conditionNum;
        bool accepted = false;
        switch (state) {
          // Together with the break above this matches only the rung equal to progress, so a
          // ladder adds at most one waiting reward even when the count has passed several
          // thresholds.
          case AchieveState::Clear: accepted = rung.id >= progress && reached; break;
          case AchieveState::Visible: accepted = !reached; break;
          case AchieveState::Get: accepted = rung.id < progress && reached; break;
        }
        if (!accepted) continue;
        if (state == AchieveState::Clear) ++clearNotGetNum;
        Accept(rung);
      }
      ShowWaitingBadges();
    }
  };
  pass(AchieveState::Clear);
  pass(AchieveState::Visible);
  pass(AchieveState::Get);
  if (achieveBase) achieveBase->gameObject()->SetActive(false);
  frameListCount = static_cast<int32_t>(achieveFrameList.size());
  // Immediate, because the rows need new contents although the panel hasn't moved.
  Switch(true);
}

void AchieveManager::SetAchieveFrameContents(AchieveBase& row, const Achieve& achieve) {
  // getItem blocks a second take of the same rung, so it is cleared only when the row receives a
  // different one.
  if (!row.achieve || row.achieve->achieveType != achieve.achieveType || row.achieve->id != achieve.id) {
    row.getItem = false;
  }
  row.achieve = achieve;
  const int32_t progress = GetAchieveSaveId(achieve.achieveType);
  const int32_t count = GetAchieveConditionNum(achieve.achieveType);
  const bool reached = count >= achieve.conditionNum;
  if (row.itemSprite) BuyDiamondWindow::SetSpriteName(*row.itemSprite, achieve.itemCategory, achieve.itemId, false);
  if (row.itemLabel) row.itemLabel->SetText("x" + std::to_string(achieve.itemNum));
  if (row.conditionLabel) SetAchieveConditionText(achieve.achieveType, *row.conditionLabel);
  if (row.conditionNumLabel) {
    row.conditionNumLabel->SetText(std::to_string(std::min(count, achieve.conditionNum)) + "/" +
                                   std::to_string(achieve.conditionNum));
  }
  const bool canGet = achieve.id >= progress && reached;
  if (row.getButton) row.getButton->SetActive(canGet);
  if (row.getButtonLabel) row.getButtonLabel->SetText(LocalizedText("302", LocalizationCustom::LocalizeType::Button));
  row.clearFlag = reached;
  row.getFlag = achieve.id < progress;
  if (row.clearLabel) row.clearLabel->gameObject()->SetActive(row.getFlag && reached);
  if (row.itemSprite && achieveBase) {
    const bool hamster = achieve.itemCategory == shops::Category::Cat;
    // A Cat reward stays a black shape until its threshold is reached.
    row.itemSprite->SetColor(hamster && !reached ? engine::Color{0, 0, 0, 1} : engine::Color::white());
    engine::Vector3 p = row.itemSprite->transform().localPosition();
    // Measured from the template's depth rather than the row's own, so repeated calls don't keep
    // moving the sprite.
    p.z = hamster ? achieveBase->itemSprite ? achieveBase->itemSprite->transform().localPosition().z - 10 : -10
          : achieveBase->itemSprite ? achieveBase->itemSprite->transform().localPosition().z
                                    : 0;
    row.itemSprite->transform().SetLocalPosition(p);
  }
  // Replaces the count text written above: hours carry a unit, and a reached rung shows just its
  // threshold.
  if (achieve.achieveType == T::PlayTime && row.conditionNumLabel) {
    const std::string hours = LocalizedText("254");
    if (reached) {
      row.conditionNumLabel->SetText(std::to_string(achieve.conditionNum) + hours);
    } else {
      SaveData::Data* data = SaveData::LiveData();
      const int64_t seconds = data != nullptr ? static_cast<int64_t>(data->playTime) : 0;
      row.conditionNumLabel->SetText(std::to_string(seconds / 3600) + "/" + std::to_string(achieve.conditionNum) +
                                     hours);
    }
  }
}

// Reuses the rows for a longer list: a row that leaves past one limit is moved to the other end
// and topIndex follows. With 20 rows and 25 rungs topIndex stays between 0 and 5.
void AchieveManager::Switch(bool immediate) {
  if (achieveAllDirect.empty() || achieveFrameList.empty() || !panel || !limitTop || !limitBottom) return;
  const engine::Vector3 now = panel->transform().localPosition();
  const float d = oldPnaelPosition ? now.y - oldPnaelPosition->y : 0.0f;
  oldPnaelPosition = now;
  if (d == 0 && !immediate) return;
  std::vector<AchieveBase*> rows;
  for (auto& ref : achieveFrameList) {
    if (!ref || !ref->gameObject()->activeSelf()) return;
    rows.push_back(ref.get());
  }
  const auto height = [](AchieveBase* r) { return r->transform().position().y; };
  const int32_t rungs = static_cast<int32_t>(achieveAllDirect.size());
  const int32_t rowCount = static_cast<int32_t>(rows.size());
  // The ends are found anew at each step, since the move before may have changed them; one step
  // per row bounds the work after a big scroll.
  for (int32_t step = 0; step < rowCount; ++step) {
    auto [low, high] = std::minmax_element(rows.begin(), rows.end(),
                                           [&](AchieveBase* a, AchieveBase* b) { return height(a) < height(b); });
    AchieveBase* top = *high;
    AchieveBase* bottom = *low;
    if (d > 0 && rowCount + topIndex < rungs && height(top) > limitTop->transform().position().y) {
      top->transform().SetLocalPosition(bottom->transform().localPosition() + offset);
      ++topIndex;
    } else if (d < 0 && topIndex > 0 && height(bottom) < limitBottom->transform().position().y) {
      bottom->transform().SetLocalPosition(top->transform().localPosition() - offset);
      --topIndex;
    }
  }
  // Row order in the list no longer matches the screen after moves, so position i has to be found
  // by height before rung topIndex + i goes into it.
  std::stable_sort(rows.begin(), rows.end(), [&](AchieveBase* a, AchieveBase* b) { return height(a) > height(b); });
  for (int32_t i = 0; i < rowCount && topIndex + i < rungs; ++i) {
    SetAchieveFrameContents(*rows[static_cast<size_t>(i)], achieveAllDirect[static_cast<size_t>(topIndex + i)]);
  }
}

void AchieveManager::GetItem(AchieveBase& row) {
  if (row.getItem || !row.achieve) return;
  const Achieve achieve = *row.achieve;
  row.getItem = true;
  // The rung advances before the grant, whose save then writes the reward and the rung together:
  // a kill in between can neither pay a rung twice nor lose a paid one.
  SetAchieveSaveId(achieve.achieveType, achieve.id + 1);
  BuyDiamondWindow::GetItem(achieve.itemCategory, achieve.itemId, achieve.itemNum, 0, true);
  if (getItemSprite) BuyDiamondWindow::SetSpriteName(*getItemSprite, achieve.itemCategory, achieve.itemId, false);
  if (row.clearLabel) row.clearLabel->gameObject()->SetActive(true);
  if (row.getButton) row.getButton->SetActive(false);
  // The taken rung moves to the last group and the ladder's following rung, if there is one,
  // enters the list.
  CreateAchieve();
  if (getItemWindow) getItemWindow->Open();
}

const engine::MessageTable& AchieveBase::Messages() const {
  static const engine::MessageTable table({{"GetItem", &AchieveBase::GetItem}}, engine::Component::Messages());
  return table;
}

// Refreshes its current rung every frame in the cage, so growing counts show without a rebuild.
// Passing the row's own rung back leaves getItem as it is.
void AchieveBase::Update() {
  if (achieve && achieveManager && InCage()) achieveManager->SetAchieveFrameContents(*this, *achieve);
}

void AchieveBase::GetItem() {
  if (achieveManager) achieveManager->GetItem(*this);
}

AchieveManager::AchieveManager() = default;
AchieveManager::AchieveManager(const AchieveManager& other) = default;

AchieveBase::AchieveBase() = default;
AchieveBase::AchieveBase(const AchieveBase& other) = default;
