#pragma once
// The older ad layer's table owner: it decides, for each placement, whether ads are on there and
// which of the ten networks serves it. The table in force, the waiting callbacks and the flags are
// static and outlive the component; a manager sets the stored table in force when it wakes and
// fetches the server's table on its first frame. The last table received is kept in the stored
// settings (twelve fields a row), and the built-in table serves when nothing is stored.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "services/ads/old/AdInfomation.h"
#include "services/ads/old/AdSetting.h"
#include "services/ads/old/AdTable.h"
#include "toolkit/json/quill/JsonOperation.h"
#include "toolkit/singleton/Singleton.h"

namespace Quill::Android::Ad {

class AdController;

class AdManager : public Quill::Singleton<AdManager> {
 public:
  using Result = std::function<void(int32_t network, const std::optional<Quill::AdTable::Status>& row)>;
  using TableAction = std::function<void(const Quill::AdTable*)>;

  static constexpr const char* OldAdTableKey = "Quill.AdManager.OldAdTableKey";
  static constexpr float LoadTimeLimit = 30.0f;

  // Loads waiting for a table, one per owner (a slot); run once and cleared when the fetch of a
  // manager's first frame ends.
  class WaitingActions {
   public:
    // Replaces the owner's earlier entry.
    void Add(const void* owner, TableAction action);
    void Remove(const void* owner);
    explicit operator bool() const { return !entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    // Takes every entry out, then runs them in the order they were added.
    void RunOnce(const Quill::AdTable* table);

   private:
    std::vector<std::pair<const void*, TableAction>> entries_;
  };

  static WaitingActions StartExecute;
  static bool IsConnect;

  static const Quill::AdTable* AdTable() { return adTable_.get(); }
  static bool IsLoaded() { return adTable_ != nullptr; }
  static bool AdEnabled(Quill::AdSetting setting);
  static void Judge(Quill::AdSetting setting, const Result& result) { Judge(static_cast<int32_t>(setting), result); }
  static void Judge(int32_t setting, const Result& result);
  // The row of placement n for this device: n in Japan, else n + 1000, and n + 2000 in Taiwan
  // (each only when the table has it).
  static std::optional<Quill::AdTable::Status> Status(int32_t setting);
  static std::optional<Quill::AdTable::Status> GetAdStatus(int32_t index);
  static std::string CountryCode();

  // The stored table, read once per run (the built-in one when nothing is stored).
  static std::shared_ptr<const Quill::AdTable> OldAdTable();
  // Stores the table's rows. A table whose texts hold "," cannot be stored in the twelve-field form:
  // it is refused with a warning and the stored text stays.
  static void SetOldAdTable(const Quill::AdTable* table);

  static void LoadAdTable(TableAction result);
  static void LoadAdTable(Quill::JsonOperation::Callback success, Quill::JsonOperation::Callback failure,
                          Quill::JsonOperation::Callback finally);

  // The manager's object, or none without a manager.
  static engine::GameObject* GameObjectOfManager();
  // The scene's network settings on the manager, or none without a manager.
  static const AdInfomation* AdInfomationData();

  // The slot registry, which the plug-in's reports are routed through. Registering drops slots
  // that were destroyed; a slot already listed stays where it is.
  static void RegisterAdController(AdController* slot);
  // The first living slot whose ad object has that id; none otherwise.
  static AdController* GetAdController(const std::string& id);
  // Closes the ad object of every registered slot.
  static void CloseAll();

  // The plug-in's reports: the ad object's id as the text, passed on to its slot.
  void OnLoadStart(const std::string& id);
  void OnLoadSuccess(const std::string& id);
  void OnLoadFailure(const std::string& id);
  void OnShowStart(const std::string& id);
  void OnShowSuccess(const std::string& id);
  void OnShowFailure(const std::string& id);
  void OnCloseStart(const std::string& id);
  void OnCloseSuccess(const std::string& id);
  void OnCloseFailure(const std::string& id);
  void OnClickAd(const std::string& id);
  void OnLeaveApplication(const std::string& id);
  void OnReturnFromAd(const std::string& id);

  AdInfomation adInfomation;

  bool WakeStep() override;
  void Start() override;
  const engine::MessageTable& Messages() const override;

  static void Reset();

 private:
  static std::shared_ptr<const Quill::AdTable> adTable_;
  static std::shared_ptr<const Quill::AdTable> oldAdTable_;
  static std::vector<engine::Ref<AdController>> adController_;
  static void InForce(std::shared_ptr<const Quill::AdTable> table) { adTable_ = std::move(table); }
};

}  // namespace Quill::Android::Ad
