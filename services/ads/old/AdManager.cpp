/*
 * Keeps the ad table in force, draws a network for a placement from its weights, and passes the
 * plug-in's reports to the slot whose ad object carries the id. Waking puts the stored or built-in
 * table in force at once, so placements can be judged before the fetch ends; Start then fetches a
 * new table, and when that ends the waiting actions run. A fetched table that reads is also
 * written to the stored settings for later runs. Table, waiting actions and slot list are static,
 * so they stay when a manager goes and are emptied by Reset.
 */
#include "services/ads/old/AdManager.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "services/ads/old/AdController.h"
#include "toolkit/device/Utility.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/quill/JsonManager.h"

namespace Quill::Android::Ad {

AdManager::WaitingActions AdManager::StartExecute;
bool AdManager::IsConnect = false;
// The first is the table lookups use, the second the cached stored table; after a fallback both
// point to the same object. AdTable() hands out a raw pointer, so callers should not keep it past
// the next change of table.
std::shared_ptr<const Quill::AdTable> AdManager::adTable_;
std::shared_ptr<const Quill::AdTable> AdManager::oldAdTable_;
std::vector<engine::Ref<AdController>> AdManager::adController_;

namespace {

using Row = Quill::AdTable::Status;
// Seven numbers, then five texts. OldAdTable reads them in the order SetOldAdTable writes them, so
// a change to one needs the same change in the other, and text already stored keeps the old
// layout.
constexpr size_t kFields = 12;

ENGINE_STATIC_RESET([] { AdManager::Reset(); });

// The whole text must be a number that fits: "12" gives 12 and "-3" gives -3, while "12a", an
// empty text or an overflowing one gives 0.
int32_t Number(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Empty fields are kept, because the row layout goes by position: "1,,x" gives three fields, and
// an empty text gives one empty field.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// With duplicate ids the earliest row wins. The pointer leads into the table's own list, so it is
// good only while that table lives.
const Row* FirstWithId(const Quill::AdTable& table, int32_t id) {
  const auto& rows = table.List();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row && row->id == id) return &*row;
  }
  return nullptr;
}

}  // namespace

void AdManager::Reset() {
  StartExecute.Clear();
  IsConnect = false;
  adController_.clear();
  adTable_.reset();
  oldAdTable_.reset();
  instance = nullptr;
}

// Never returns null. The result is cached, so a table stored later in the run does not show here
// until Reset clears the cache.
std::shared_ptr<const Quill::AdTable> AdManager::OldAdTable() {
  if (oldAdTable_) return oldAdTable_;
  const std::string text = engine::Prefs::GetString(OldAdTableKey, "");
  if (text.empty()) {
    oldAdTable_ = std::make_shared<Quill::AdTableDefault>();
    return oldAdTable_;
  }
  const std::vector<std::string> f = SplitFields(text);
  auto table = std::make_shared<Quill::AdTable>();
  std::vector<std::optional<Row>> rows;
  // Only full rows are taken: 24 fields make two rows, and with 30 the last six are ignored.
  for (size_t r = 0; r + kFields <= f.size(); r += kFields) {
    rows.emplace_back(Row(Number(f[r]), Number(f[r + 1]), Number(f[r + 2]), Number(f[r + 3]), Number(f[r + 4]),
                          Number(f[r + 5]), Number(f[r + 6]), f[r + 7], f[r + 8], f[r + 9], f[r + 10], f[r + 11]));
  }
  table->list = std::move(rows);
  oldAdTable_ = table;
  return oldAdTable_;
}

// A null or empty table stores an empty text, which makes the next run's read fall back to the
// built-in table. The settings are written only at the end, so a refusal part way through leaves
// them untouched.
void AdManager::SetOldAdTable(const Quill::AdTable* table) {
  std::string text;
  if (table != nullptr && table->List() && !table->List()->empty()) {
    for (const auto& row : *table->List()) {
      if (!row) continue;
      for (const std::string* s : {&row->string01, &row->string02, &row->string03, &row->string04, &row->string05}) {
        if (s->find(',') != std::string::npos) {
          engine::Log::Warning("AdManager: a text of the ad table holds \",\"; the stored table stays as it was");
          return;
        }
      }
      for (int32_t v : {row->id, row->active, row->state01, row->state02, row->state03, row->state04, row->state05}) {
        text += std::to_string(v) + ",";
      }
      for (const std::string* s : {&row->string01, &row->string02, &row->string03, &row->string04, &row->string05}) {
        text += *s + ",";
      }
    }
    // Each field was followed by a comma; the last one goes, or reading back would see an extra
    // empty field.
    if (!text.empty()) text.pop_back();
  }
  engine::Prefs::SetString(OldAdTableKey, text);
  engine::Prefs::Save();
}

// Looks at the plain id only, without the country variants Status applies. Among duplicate ids,
// one row with active equal to 1 is enough.
bool AdManager::AdEnabled(Quill::AdSetting setting) {
  if (!adTable_ || !adTable_->List()) return false;
  for (const auto& row : *adTable_->List()) {
    if (row && row->id == static_cast<int32_t>(setting) && row->active == 1) return true;
  }
  return false;
}

std::string AdManager::CountryCode() { return Utility::CountryCode(); }

// Later matches override earlier ones, and a missing variant leaves the choice as it was. For
// placement 3 on a device that is not Japanese and whose country is "tw", row 2003 wins, then
// 1003, then 3. The row is returned as a copy, so it stays good after the table is replaced.
std::optional<Row> AdManager::Status(int32_t setting) {
  if (!adTable_) return std::nullopt;
  const Row* row = FirstWithId(*adTable_, setting);
  if (!Utility::Japanese()) {
    if (const Row* variant = FirstWithId(*adTable_, setting + 1000)) row = variant;
  }
  std::string country = CountryCode();
  for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (country == "tw") {
    if (const Row* variant = FirstWithId(*adTable_, setting + 2000)) row = variant;
  }
  return row ? std::optional<Row>(*row) : std::nullopt;
}

// Calls result exactly once, before returning, so it must not be empty. Network 0 means no ad; the
// row still comes along when the placement was found but is off or the draw chose nothing.
void AdManager::Judge(int32_t setting, const Result& result) {
  if (!adTable_ || !adTable_->List()) {
    result(0, std::nullopt);
    return;
  }
  const std::optional<Row> row = Status(setting);
  if (!row || row->active == 0) {
    result(0, row);
    return;
  }
  // Each draw is over what the earlier weights left, which keeps every weight a share of 100. With
  // weights 30 and 50, the first wins 30 in 100; otherwise the second draws from 70 and wins 50 of
  // those, so 50 in 100 overall. The remaining 20 end as network 0.
  int32_t remaining = 100;
  for (int k = 1; k <= 10; ++k) {
    const int32_t weight = row->Weight(k);
    if (weight <= 0) continue;
    if (engine::Random::Range(0, remaining) < weight) {
      result(k, row);
      return;
    }
    remaining -= weight;
  }
  result(0, row);
}

// Takes a position in the list, not a placement id, and applies no country variant.
std::optional<Row> AdManager::GetAdStatus(int32_t index) {
  if (!adTable_ || !adTable_->List() || index < 0 || static_cast<size_t>(index) >= adTable_->List()->size()) {
    return std::nullopt;
  }
  return (*adTable_->List())[static_cast<size_t>(index)];
}

void AdManager::LoadAdTable(Quill::JsonOperation::Callback success, Quill::JsonOperation::Callback failure,
                            Quill::JsonOperation::Callback finally) {
  // A request that never answers would otherwise hold the fetch for ever: it gets the 30 s limit.
  auto op = Quill::JsonManager::Create(Quillmarsh::Json::URL::LoadAdTable(), LoadTimeLimit, std::move(success),
                                       std::move(failure), std::move(finally), {"a", "a"});
  if (op) op->Start();
}

// The last callback covers whatever the first two leave without a table, so result gets a table
// even after a failed fetch. This relies on the operation running it after success or failure.
void AdManager::LoadAdTable(TableAction result) {
  LoadAdTable(
      [](Quill::JsonOperation& jo) {
        std::shared_ptr<Quill::AdTable> table;
        try {
          table = jo.GetJson<Quill::AdTable>();
        } catch (const std::exception& e) {
          // The exception stops here and table stays null, so an unreadable answer takes the else
          // branch below.
          engine::Log::Warning(std::string("AdManager: the ad table does not read: ") + e.what());
        }
        if (table) {
          InForce(table);
          IsConnect = true;
          SetOldAdTable(table.get());
        } else {
          // Emptying the table in force is what makes the last callback put the stored one in its
          // place.
          InForce(nullptr);
          IsConnect = false;
        }
      },
      [](Quill::JsonOperation&) {
        // A failed fetch keeps a table already in force, and leaves IsConnect as it was.
        if (adTable_) return;
        IsConnect = false;
        InForce(OldAdTable());
      },
      [result](Quill::JsonOperation&) {
        if (!adTable_) {
          IsConnect = false;
          InForce(OldAdTable());
        }
        if (result) result(adTable_.get());
      });
}

engine::GameObject* AdManager::GameObjectOfManager() { return instance ? instance->gameObject() : nullptr; }

// When the base step returns true, this returns at once and leaves the shared table alone.
bool AdManager::WakeStep() {
  if (Singleton<AdManager>::WakeStep()) return true;
  InForce(OldAdTable());
  return false;
}

void AdManager::Start() {
  LoadAdTable([](const Quill::AdTable* table) { StartExecute.RunOnce(table); });
}

// The owner is only compared, never dereferenced. The list does not notice an owner being
// destroyed: its entry stays until Remove, Clear or RunOnce. Adding again moves the owner to the
// end of the order.
void AdManager::WaitingActions::Add(const void* owner, TableAction action) {
  Remove(owner);
  entries_.emplace_back(owner, std::move(action));
}

void AdManager::WaitingActions::Remove(const void* owner) {
  std::erase_if(entries_, [owner](const auto& entry) { return entry.first == owner; });
}

void AdManager::WaitingActions::RunOnce(const Quill::AdTable* table) {
  // The entries are moved out first, so an action may call Add without disturbing this loop; its
  // new entry waits for the next run. Remove called from an action no longer stops one already
  // taken out.
  std::vector<std::pair<const void*, TableAction>> due = std::move(entries_);
  entries_.clear();
  for (auto& [owner, action] : due) {
    if (action) action(table);
  }
}

const AdInfomation* AdManager::AdInfomationData() { return instance ? &instance->adInfomation : nullptr; }

void AdManager::RegisterAdController(AdController* slot) {
  if (slot == nullptr) return;
  // Walking backwards lets an erase shift only entries already visited. The walk ends at a match,
  // so destroyed slots before it stay until a later call; readers of the list test each reference
  // for that reason.
  for (size_t i = adController_.size(); i-- > 0;) {
    if (!adController_[i]) {
      adController_.erase(adController_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (adController_[i].get() == slot) return;
  }
  adController_.emplace_back(slot);
}

// A slot without an ad object is passed over, so a late report for a dropped object finds no slot
// and is ignored.
AdController* AdManager::GetAdController(const std::string& id) {
  for (const engine::Ref<AdController>& slot : adController_) {
    if (slot && slot->adAndroidJavaObject && slot->adAndroidJavaObject->Id == id) return slot.get();
  }
  return nullptr;
}

void AdManager::CloseAll() {
  // Loops over a copy, so a change to the registry during a Close cannot invalidate the iteration;
  // each reference is tested again just before use.
  const std::vector<engine::Ref<AdController>> slots = adController_;
  for (const engine::Ref<AdController>& slot : slots) {
    if (slot) slot->Close();
  }
}

// The handler and the slot's method share one name, so a step must exist under it in both classes.
#define QUILL_AD_REPORT(step) \
  void AdManager::step(const std::string& id) { \
    if (AdController* slot = GetAdController(id)) slot->step(); \
  }
QUILL_AD_REPORT(OnLoadStart)
QUILL_AD_REPORT(OnLoadSuccess)
QUILL_AD_REPORT(OnLoadFailure)
QUILL_AD_REPORT(OnShowStart)
QUILL_AD_REPORT(OnShowSuccess)
QUILL_AD_REPORT(OnShowFailure)
QUILL_AD_REPORT(OnCloseStart)
QUILL_AD_REPORT(OnCloseSuccess)
QUILL_AD_REPORT(OnCloseFailure)
QUILL_AD_REPORT(OnClickAd)
QUILL_AD_REPORT(OnLeaveApplication)
QUILL_AD_REPORT(OnReturnFromAd)
#undef QUILL_AD_REPORT

const engine::MessageTable& AdManager::Messages() const {
  // Built once, on first use, with the base class's table passed along. A new report needs an
  // entry here besides its macro line and its declaration.
  static const engine::MessageTable table({{"OnLoadStart", &AdManager::OnLoadStart},
                                           {"OnLoadSuccess", &AdManager::OnLoadSuccess},
                                           {"OnLoadFailure", &AdManager::OnLoadFailure},
                                           {"OnShowStart", &AdManager::OnShowStart},
                                           {"OnShowSuccess", &AdManager::OnShowSuccess},
                                           {"OnShowFailure", &AdManager::OnShowFailure},
                                           {"OnCloseStart", &AdManager::OnCloseStart},
                                           {"OnCloseSuccess", &AdManager::OnCloseSuccess},
                                           {"OnCloseFailure", &AdManager::OnCloseFailure},
                                           {"OnClickAd", &AdManager::OnClickAd},
                                           {"OnLeaveApplication", &AdManager::OnLeaveApplication},
                                           {"OnReturnFromAd", &AdManager::OnReturnFromAd}},
                                          Singleton<AdManager>::Messages());
  return table;
}

}  // namespace Quill::Android::Ad
