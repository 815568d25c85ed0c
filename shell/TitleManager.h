#pragma once
// The title scene's manager: plays the map music, waits for the tap to start and opens the cage
// or the stage map; it guards the account-deletion procedure (a pending deletion opens its window
// instead of starting), and shows a promotion of the maker's other hamster app, whose statics say
// whether it runs and the chance in percent of showing it on later visits (from the remote
// settings).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/json/Record.h"
#include "engine/media/VideoPlayer.h"
#include "playerdata/DeleteAccountController.h"

class TitleManager : public engine::Component {
 public:
  enum class BramblesnugType : int32_t { VideoWindow = 0, VideoButton = 1, AdWindow = 2, Button = 3 };

  // The deletion-status reply of "/user/GetDeleteAccountStatus"; a reply without the status
  // (an error object, an object without members) tells nothing.
  struct AccountStatus {
    std::optional<int32_t> delete_account;
  };

  // Scene-set: the deletion procedure, opened with the deletion status.
  engine::Ref<DeleteAccountController> deleteAccountProcedureLevel;
  int32_t deleteStatus = -100;                 // the status last received; -100 until asked in this visit
  bool checkingDeleteStatus = false;           // the status request is running (a second tap sends none)
  static inline bool SceneChangeFlag = false;  // the player has tapped to start in this run
  engine::Ref<engine::GameObject> takeoverButtonObj;

  // The promotion of the other app (scene-set).
  std::vector<engine::Ref<engine::GameObject>> bramblesnugVideoWindowObjects;
  engine::Ref<engine::VideoPlayer> bramblesnugVideoWindowPlayer;
  std::vector<engine::Ref<engine::GameObject>> bramblesnugVideoButtonObjects;
  engine::Ref<engine::VideoPlayer> bramblesnugVideoButtonPlayer;
  engine::Ref<engine::GameObject> bramblesnugAdWindowObject;
  engine::Ref<engine::GameObject> bramblesnugButton;

  static bool IsBramblesnug;
  static int32_t BramblesnugPercent;
  static constexpr const char* FirstBramblesnugKey = "FirstBramblesnugKey";
  static constexpr const char* IsWatchBramblesnugKey = "IsWatchBramblesnugKey";
  // The other app's store page; the promotion's source number follows as the referrer's value.
  static constexpr const char* BramblesnugStoreUrl =
      "https://play.google.com/store/apps/details?id=jp.quillmarsh.bramblesnug&referrer=utm_source%3Dhamster_title_";
  static constexpr const char* VideoButtonClip = "Video/Bramblesnug_9sec_200_220";
  static constexpr const char* VideoWindowClip = "Video/Bramblesnug_8sec_484_568";

  void Awake() override;
  void Start() override;

  void TouchToStart();
  void Positive();
  void TapBramblesnug(const std::string& type);
  void CloseBramblesnugVideoWindow();
  void CloseBramblesnugVideoButton();
  void CloseBramblesnugAdWindow();
  void OpenBramblesnug(int32_t type);
  void CheckAccountDeleteStatus();

  static bool FirstBramblesnug();
  static void SetFirstBramblesnug(bool value);
  static bool IsWatchBramblesnug();
  static void SetIsWatchBramblesnug(bool value);

  const engine::MessageTable& Messages() const override;
  static void Reset();

 private:
  engine::Routine BramblesnugRoutine();
  void OpenDeleteWindow(int32_t status);
  void HideBramblesnugViews();
  static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
};

HAMSTER_RECORD(TitleManager::AccountStatus, delete_account)
