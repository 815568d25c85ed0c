#pragma once
// The player's save component: one live instance for the whole run. It owns the persistent record
// SaveData::Data, reads it once per run from the save database and writes the whole record back
// in one transaction on every Save and when the app goes to the background. Around the record it
// keeps the master lists many screens need and the previous version's rows for the migration.
//
// Other code changes SaveData::instance->data in place and then calls Save.
//
// The record is stored as numbered rows: int n is the row with Id n of Tbl_Data_Int, str n the
// row with Id n of Tbl_Data_Str (see SaveDataRows.h for the table of rows and their conversions).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "playerdata/MasterRows.h"
#include "playerdata/MstSale.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/ORMAccessHamster.h"
#include "playerdata/ORMAccessMst.h"
#include "playerdata/PreviousRows.h"
#include "playerdata/SaveRows.h"
#include "shell/MainManager.h"
#include "toolkit/json/JsonOperation.h"

class SaveData : public engine::Component {
 public:
  // The persistent record, with the defaults a new record gets.
  struct Data {
    int32_t user_id = 0;
    std::optional<std::string> deviceId;
    std::string userName;
    std::vector<int32_t> stageStars;  // not in the value tables: filled from Tbl_Stage at load
    double playTime = 0;
    int32_t loginTotal = 0;
    int32_t chancePoint = 5;
    float addChanceTimer = 0;
    int64_t logoutTime = 0;
    int32_t continuePoint = 0;
    int32_t endressScore = 0;
    int32_t hammerPoint = 0;
    int32_t rainbowPoint = 0;
    int32_t continueLoginTotal = 0;
    int32_t totalLoginDay = 0;
    bool muteFlag = false;
    bool notificationFlag = false;
    int32_t addChance = 0;
    int32_t diamondPoint = 0;
    int32_t slowPoint = 0;
    int32_t bombPoint = 0;
    int32_t crossPoint = 0;
    int32_t catCapacityCurrent = 1;
    int32_t level = 1;
    int32_t playLockStage = 35;
    float playLockTimer = -1;
    std::optional<std::string> resisteredId;
    std::string incentiveParam = "0";
    int32_t facebookFirstLogin = 0;
    int32_t continueLoginTotalCat = 0;
    int32_t totalLoginDayCat = 0;
    int32_t strokeAchieveId = 0;
    int32_t eatAchieveId = 0;
    int32_t loginDayAchieveId = 0;
    int32_t catNumAchieveId = 0;
    int32_t stageNumAchieveId = 0;
    int32_t stageClearAchieveId = 0;
    int32_t stageGameOverAchieveId = 0;
    int32_t itemUseAchieveId = 0;
    int32_t levelAchieveId = 0;
    int32_t playTimeAchieveId = 0;
    int32_t stageClearTotal = 0;
    int32_t stageGameOverTotal = 0;
    int32_t itemUseTotal = 0;
    int32_t babyCatCapacityCurrent = 5;
    int32_t tapJoyPoints = 0;
    int32_t eventId = 0;
    int32_t itemPack = -1;
    int32_t eventContinueTicket = 0;
    int32_t eventScore = 0;
    bool muteSEFlag = false;
    int32_t weeklyEventScore = 0;
    int32_t weeklyEventId = 0;
    int32_t badgeNum = 0;
    int32_t badgeAchieveId = 0;
    int32_t newUser = 1;
    int32_t loveAchieveId = 0;
    int32_t strokeNum = 0;
    bool babyNotificationFlag = true;
    bool pushNotificationFlag = true;
    int32_t friendStrokeGetNum = 0;
    int32_t adUser = 0;
    int32_t vidoraDaily = 0;
    int32_t movePlus = 0;
    int32_t facebookInviteNum = 0;
    int32_t coinNum = 0;
    int32_t shuffleNum = 0;
    int32_t unlockStroke = 0;
    int32_t vidoraHeartNum = 0;
    int32_t trainingExp = 0;
    float trainingStaminaTimer = 0;
    float dustTimer = 0;
    int32_t dustNum = 0;
    bool oldHamsterLoadFlag = false;
    int32_t staminaTime = 180;
    bool cageStartFlag = false;
    bool trainingNotificationFlag = false;
    std::string collectionNum;
    bool inviteCodeFlag = false;
    std::optional<std::string> headDress;
    std::optional<std::string> clothesDress;
    std::optional<std::string> faceDress;
    float stageFreeTimer = 0;
    float strokeFreeTimer = 0;
    int32_t bornPercent = 100;
    int32_t couplingTime = 8;
    int32_t wheelGameReStartOne = 0;
    int32_t wheelGameSlow = 0;
    int32_t gachaFree = 0;
    int32_t dressCapacity = 1;
    int32_t raceDaily = 0;
    int32_t isPurchase = 0;
    int32_t battleEventScore = 0;
    int32_t battleEventId = 0;
    int32_t collectionGachaTicket = 0;
    int32_t dressGachaTicket = 0;
    int32_t vidoraStaminaDaily = 0;
    int32_t vidoraStaminaNum = 0;
    int32_t vidoraDiseaseDaily = 0;
    int32_t vidoraDiseaseNum = 0;
    int32_t couplingFree = 0;
    int32_t guildEventScore = 0;
    int32_t guildEventId = 0;
    float collectionGachaTimer = 0;
    float StarterTimer = 0;
    std::string sub;
    int32_t playgroundCatCapacityCurrent = 1;
    bool dSaleFlag = false;
    float dSaleTimer = 0;
    // The store transactions already granted, newest last, joined by ","; a purchase the store
    // delivers again under one of these ids grants nothing.
    std::string grantedTransactionIds;

    bool operator==(const Data&) const = default;
  };

  // Star lists of the stage families beside the normal stageStars.
  struct StageStarsData {
    std::vector<int32_t> difficult;
    std::vector<int32_t> eventStage1;
    std::vector<int32_t> eventStage2;
    std::vector<int32_t> eventStage3;
    std::vector<int32_t> eventStage4;
    std::vector<int32_t> eventStage5;
    std::vector<int32_t> saturday_sunday;
    std::vector<int32_t> monday;
    std::vector<int32_t> tuesday;
    std::vector<int32_t> wednesday;
    std::vector<int32_t> thursday;
    std::vector<int32_t> friday;
  };

  // One breeding outcome list, built from (probability, born id) pairs; an odd last value is
  // ignored.
  struct Mix {
    struct Born {
      int32_t probability = 0;
      int32_t born_id = 0;
    };
    std::vector<Born> born;

    Mix() = default;
    explicit Mix(const std::vector<int32_t>& pairs);
    void Add(const Mix* other);
  };

  // Timer records of the hamster and sale services.
  struct CouplingCat {
    int32_t catNo = 0;
    int32_t identityNo = 0;
    float restTime = 0;
  };
  struct SkillCoolTimeCat {
    int32_t catNo = 0;
    int32_t identityNo = 0;
    float restTime = 0;
  };
  enum class FeelingType : int32_t { None = 0, Disease = 1, Wheel = 2, Food = 3, Water = 4, Max = 5 };
  struct FeelingTimeCat {
    int32_t catNo = 0;
    int32_t identityNo = 0;
    float feelingTime = 0;
    FeelingType feelingType = FeelingType::None;
  };
  struct SaleRestTime {
    int32_t id = 0;
    int32_t identityNo = 0;
    float restTime = 0;

    // Writes the offer's cycle and rest time to its rows; an offer that ran out or was bought
    // moves on to its next cycle (from cycle 1 on). True when the offer ended.
    bool SaveSaleRestTime(bool buy);
    // At 0 or below: the offer ends (rest -1) and is written; true then. Otherwise false.
    bool CheckTime();
  };
  // The reply of the acquisition log; the server names the copy that became owned.
  struct CatGetData {
    int32_t action_state01 = 0;
    int32_t action_state02 = 0;
    int32_t action_state03 = 0;
    int32_t user_state01 = 0;
    int32_t user_state02 = 0;
    int32_t user_state03 = 0;
    int32_t user_state04 = 0;
    int32_t user_state05 = 0;
  };

  // Signs of a dress count: owned, or owned and worn.
  enum class UseFlag : int32_t { None = 0, Have = 1, Use = -1 };
  // The two parts of the text sub.
  enum class SubData : int32_t { Active = 0, Dress = 1 };
  // How a play lock was opened.
  enum class PlayUnlockType : int32_t { Time = 1, Star = 2, Ticket = 3, Diamond = 4, Facebook = 5, Stroke = 6 };

  // The row ids of the two value tables; the names are the record's field names.
  enum class tbl_data_int_index : int32_t {
    // clang-format off
    user_id, loginTotal, chancePoint, continuePoint, endressScore, hammerPoint, rainbowPoint, continueLoginTotal,
    totalLoginDay, muteFlag, notificationFlag, addchance, diamondPoint, slowPoint, bombPoint, crossPoint,
    catCapacityCurrent, level, playLockStage, playLockTimer, incentiveParam, facebookFirstLogin,
    continueLoginTotalCat, totalLoginDayCat, strokeAchieveId, eatAchieveId, loginDayAchieveId, catNumAchieveId,
    stageNumAchieveId, stageClearAchieveId, stageGameOverAchieveId, itemUseAchieveId, levelAchieveId,
    playTimeAchieveId, stageClearTotal, stageGameOverTotal, itemUseTotal, babyCatCapacityCurrent, tapJoyPoints,
    eventId, itemPack, eventContinueTicket, eventScore, muteSEFlag, weeklyEventScore, weeklyEventId, badgeNum,
    badgeAchieveId, newUser, loveAchieveId, strokeNum, babyNotificationFlag, pushNotificationFlag,
    friendStrokeGetNum, adUser, vidoraDaily, movePlus, facebookInviteNum, coinNum, shuffleNum, unlockStroke,
    vidoraHeartNum, trainingExp, dustNum, oldHamsterLoadFlag, staminaTime, cageStartFlag,
    trainingNotificationFlag, inviteCodeFlag, bornPercent, couplingTime, wheelGameReStartOne, wheelGameSlow,
    gachaFree, dressCapacity, raceDaily, isPurchase, battleEventScore, battleEventId, collectionGachaTicket,
    dressGachaTicket, vidoraStaminaDaily, vidoraStaminaNum, vidoraDiseaseDaily, vidoraDiseaseNum, couplingFree,
    guildEventScore, guildEventId, playgroundCatCapacityCurrent, dSaleFlag, total
  };
  enum class tbl_data_str_index : int32_t {
    deviceId, userName, playTime, addChanceTimer, logoutTime, resisteredId, trainingStaminaTimer, dustTimer,
    collectionNum, headDress, clothesDress, faceDress, stageFreeTimer, strokeFreeTimer, collectionGachaTimer,
    StarterTimer, sub, incentiveParam, DSaleTimer, grantedTransactionIds, total
    // clang-format on
  };

  // Constants used by the rules around the record.
  static constexpr int32_t chanceMax = 5;
  static constexpr float addChanceTime = 1800.0f;
  static constexpr int32_t catCapacityMax = 12;
  static constexpr int32_t babyCatCapacityMax = 30;
  static constexpr int32_t playLockStageStart = 35;
  static constexpr int32_t playLockStageSecond = 60;
  static constexpr int32_t playLockStageSpan = 15;
  static constexpr int32_t playLockStageSevere = 75;
  static constexpr float playLockStageUnlockStar = 2.4f;
  static constexpr float playLockStageUnlockStarSevere = 2.4f;
  static constexpr float playLockTime = 86400.0f;
  static constexpr float playLockTimeSevere = 86400.0f;
  static constexpr int32_t FriendStrokeGetNumMax = 3;
  static constexpr int32_t FacebookInviteNumMax = 3;
  static constexpr int32_t DefaultStaminaTime = 180;
  static constexpr int32_t MaxDust = 5;
  static constexpr char SplitAnd = '&';
  static constexpr char SplitUnder = '_';
  static constexpr char SplitComma = ',';
  static constexpr float InitLockTime = -1.0f;
  static constexpr int32_t NoSumMax = 5;

  static constexpr const char* plesentIconActive_key = "plesentIconActive";
  static constexpr const char* dialogOkIdListKey = "dialog_ok_id_list_Key";
  static constexpr const char* dialogNoIdListKey = "dialog_no_id_list_Key";
  static constexpr const char* AccountDeleteStatusKey = "AccountDeleteStatusKey";

  // ---- scene settings
  engine::Ref<ORMAccess> oRMAccess;
  engine::Ref<ORMAccessMst> oRMAccessMst;
  engine::Ref<ORMAccessHamster> oRMAccessHamster;  // may be absent
  int32_t cageNo = 0;
  engine::Ref<MainManager> mainManager;  // its catFlag switches the hamster lists on

  // ---- run state
  static inline bool initFlag = true;  // the record has not been loaded in this run yet
  // The stored record could not be read in this run: the record in memory is not the player's,
  // so no save writes it over the stored one.
  static inline bool loadFailed = false;
  static inline engine::Ref<SaveData> instance;  // the live component
  static inline bool StageFreePlay = false;      // the next stage start costs no life

  std::vector<Mst_Cat> mst_catList;
  std::vector<Tbl_User_Item> tbl_user_catList;
  std::optional<Mst_Level> currentLevel;
  std::optional<Mst_Level> nextLevel;
  bool levelMax = false;
  std::optional<std::vector<Mst_Skill>> skillList;
  std::optional<std::vector<Mst_Stage_Coin>> stageCoinList;
  engine::DateTime diamondServerNowTime;
  double diamondMinusTime = 0;
  std::optional<tbl_user> oldUser;
  std::vector<tbl_user_hamster> oldHamsterList;
  std::vector<tbl_user_item_old> oldItemList;
  std::vector<CouplingCat> couplingCatList;
  bool couplingFinish = false;
  std::vector<SkillCoolTimeCat> skillCoolTimeCatList;
  std::vector<FeelingTimeCat> feelingTimeCatList;
  bool playUnlockFlag = false;
  bool playLockFlag = false;
  int32_t loginStrokeNum = 0;
  int32_t loginEatNum = 0;
  Data data;
  int32_t monthlyBonusRestDay = -1;
  std::optional<std::vector<Mst_Training>> trainingList;
  std::vector<Mst_Collection> mst_collectionList;
  std::vector<int32_t> collectionNumList;
  std::vector<int32_t> headDressList;
  std::vector<int32_t> clothesDressList;
  std::vector<int32_t> faceDressList;
  StageStarsData stageStarsData;
  engine::DateTime userInsertTime;
  engine::DateTime serverNowTime;
  double minusTime = 0;
  std::vector<SaleRestTime> saleRestTimeList;
  std::vector<Mst_Sale> mstSaleList;  // the last sale campaigns the server sent in this run
  std::optional<std::vector<Mst_Mix>> mstMixList;
  std::optional<std::vector<Mix>> mixList;
  std::function<void(int32_t)> successAction;

  // ---- engine notices
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // ---- loading and saving
  void InitGlobal();
  // Replaces the record from the database; false when the database could not be read (the
  // record in memory then stays as it was and saves are refused for the run). A row that does not
  // read leaves its field at the default, with a warning, and the rest of the record loads.
  bool Load();
  bool InitData() { return Load(); }
  // Writes the whole record in one transaction; false when nothing was written (no database, the
  // stored record could not be loaded, or a statement failed and the transaction was rolled back,
  // leaving the stored record as it was).
  bool Save() { return Save(false); }
  bool Save(bool commitFlag);
  // The upsert of one row against the working list of the rows read before the save.
  bool InsertAndUpdateInt(std::vector<Tbl_Data_Int>& list, int32_t id, int32_t value);
  bool InsertAndUpdateStr(std::vector<Tbl_Data_Str>& list, int32_t id, const std::optional<std::string>& value);
  // Stores one stage result at once, outside any record save.
  void StageSave(int32_t gameMode, int32_t stage, int32_t data);
  void ScoreSave(int32_t score);
  std::vector<Tbl_Score> GetScore();
  // Flushes the file-backed preferences store of the toolkit.
  void Commit();
  static void AddChancePoint(int32_t add);

  // ---- level (from the normal stars) and breeding tables
  void SetLevelFromStar(bool save);
  void LoadLevel();
  void LoadMix();

  // ---- hamster lists and timers (SaveDataCats.cpp)
  void LoadCat();
  void LoadUserCat();
  void LoadCouplingCat();
  void LoadSkillCoolTimeCat();
  void LoadFeelingTimeCat();
  void LoadSaleRestTime();
  // Per frame, each list walked from its last entry.
  void UpdateCouplingCat();
  void UpdateSkillCoolTimeCat();
  void UpdateFeelingTimeCat();
  void UpdateSaleRestTime();
  // Catch-up after time away (seconds), or the purchases that end a timer at once (zeroFlag).
  void InitCouplingCat(float minusTime, bool zeroFlag);
  void InitSkillCoolTimeCat(float minusTime, bool zeroFlag);
  void MinusSkillCoolTimeCat(float minusTime, bool zeroFlag, int32_t catNo, int32_t identityNo);
  void InitFeelingTimeCat(float minusTime, bool zeroFlag);
  void InitSaleRestTime(float minusTime);
  // Write the running timers back to their rows (before the save on pause).
  void SaveCouplingCat();
  void SaveSkillCoolTimeCat();
  void SaveFeelingTimeCat();
  void SaveSaleRestTimeAll();
  // Queries and single changes.
  float CalcCouplingRestTime();
  void UseSkill(int32_t catNo, int32_t identityNo, int32_t restTime);
  float GetSkillCoolTime(int32_t catNo, int32_t identityNo);
  std::string GetSkillDescription(int32_t skillId);
  FeelingType CheckFeelingType(int32_t feelingTime);
  void ResetFeelingTime(int32_t catNo, int32_t identityNo);
  void CageInFeelingTimeCat(int32_t catNo, int32_t identityNo);
  void CageOutFeelingTimeCat(int32_t catNo, int32_t identityNo);
  FeelingType GetFeelingType(int32_t catNo, int32_t identityNo);
  bool CheckExistFeelingType(int32_t feelingType);
  bool CheckAndAddSaleRestTime(int32_t id, int32_t identityNo, float restTime);
  // The first timer of the offer; null when there is none (valid until the list changes).
  SaleRestTime* GetSaleRestTime(int32_t id);
  void RemoveSaleRestTime(int32_t id, bool buy);
  std::optional<Mst_Cat> SearchCat(int32_t catNo);
  bool CheckHaveCat(int32_t catNo);
  int32_t GetBabyCatNum();
  void GetDefaultItem(int32_t categoryType);
  void UpdateItemUseFlag(int32_t category, int32_t catNo, int32_t identityNo, int32_t useFlag);
  void UpdateItemUseFlag(int32_t category, int32_t catNo, int32_t identityNo, int32_t useFlag, int32_t state05);
  // The acquisition log. The guarded form keeps at most one pending callback: false (nothing
  // sent) while one is pending or when no request could be made.
  bool SendGetCatData(int32_t catNo, int32_t identityNo, int32_t scale, int32_t category,
                      std::function<void(int32_t)> action);
  void SendGetCatData(int32_t catNo, int32_t identityNo, int32_t scale, int32_t category);
  void SendGetCatDataSuccess(Quillmarsh::Json::JsonOperation& operation);
  void SendGetCatDataFairule(Quillmarsh::Json::JsonOperation& operation);
  void FinallyCat(int32_t catNo);
  void CheckSendGetItemData(int32_t categoryType);
  void CheckSendGetCatData();

  // ---- collection, dress and flag texts (SaveDataStrings.cpp)
  void LoadCollectionNumList();
  void SaveCollectionNumList();
  int32_t GetHaveCollection();
  std::vector<int32_t> GetDressList(int32_t type);
  void SetDressList(int32_t type, std::vector<int32_t> list);
  void LoadDressList(int32_t type);
  void SaveDressList(int32_t type);
  int32_t GetDress(int32_t type, int32_t itemNo);
  int32_t GetUseDress(int32_t type);
  bool CheckDressHaveOnce(int32_t type);
  void GetDressItem(int32_t type, int32_t itemNo);
  void SetDress(int32_t type, int32_t itemNo, int32_t useFlag);
  void SaveDressDatabase(int32_t type, int32_t itemNo, int32_t itemNum, int32_t useFlag);
  void RestoreDressList(int32_t type, const std::string& dressData);
  void SaveServerDressList(std::vector<std::string>& params);
  std::vector<bool> GetDressHamsterActiveList();
  std::string GetDressHamsterActiveString(int32_t catNo, bool active);
  void SetDressHamsterActive(int32_t catNo, bool active);
  std::vector<int32_t> GetDressHamsterDress(int32_t catNo);
  std::string GetDressHamsterDressString(int32_t catNo, int32_t type, int32_t itemNo);
  void SetDressHamsterDress(int32_t catNo, int32_t type, int32_t itemNo);
  void SaveDressHamster(const std::string& active, const std::string& dress);
  int32_t GetDressUseNum(int32_t catNo);
  bool CheckDressUse(int32_t catNo, int32_t type);
  static bool IsIncentiveParam(int32_t i);
  static void SetIncentiveParam(int32_t i);
  static bool HasString(const std::string& s, int32_t i);
  std::string JoinNormalStageStars();
  std::string JoinEventStageStars();
  std::string JoinDifficultStageStars();

  // ---- the user-items list of the status upload (SaveDataUserItems.cpp)
  static constexpr int32_t UserItemsCount = 92;
  // The 92 values joined by "_", in their fixed order.
  std::string JoinUserItems();
  // Applies one value of the list; positions outside 0 to 91 and position 10 are ignored.
  void SetUserItems(int32_t index, int32_t value);

  // ---- progress rules (SaveDataProgress.cpp)
  int32_t CheckPlayLockStageMinNum();
  int32_t CheckPlayLockStageMaxNum();
  int32_t CalcPlayLockStageStarNum();
  int32_t CalcNeedPlayLockStageStarNum();
  static float GetPlayLockStageUnlockStar() { return playLockStageUnlockStar; }
  static float GetPlayLockTime() { return playLockTime; }
  void AddPlayLockStage(PlayUnlockType playUnlockType);
  // Counts a started play-lock wait down to 0 (per frame, and by the time away on return).
  void UpdatePlayLockTimer(float minusTime);
  static int32_t StaminaTime();
  int32_t TrainingStamina();
  bool StaminaMax();
  static int32_t CouplingTime();
  std::optional<Mst_Stage_Coin> GetStageCoin(int32_t stageNo);
  static int32_t GetStageCoinNum(const std::optional<Mst_Stage_Coin>& stageCoin, int32_t starTotal);

  // ---- information dialog counters and the account deletion status (stored settings)
  void SaveDialogOkIdList(int32_t index, bool flag);
  bool GetDialogOkIdList(int32_t index);
  void SaveDialogNoIdList(int32_t index);
  int32_t GetDialogNo(int32_t index);
  bool GetDialogNoIdList(int32_t index);
  static int32_t AccountDeleteStatus();
  static void SetAccountDeleteStatus(int32_t value);

  // The record whatever component is asked: the live instance's data.
  static Data* LiveData();
  // The live instance's save database access, when it has an open database.
  ORMAccess* SaveDatabase() const;

 private:
  // Every operation works on the live instance's record, whichever component it is called on.
  SaveData& Live();
  // Posts one acquisition log; false when no request could be made.
  bool PostGetCatData(int32_t catNo, int32_t identityNo, int32_t scale, int32_t category);
  SQLManager* SaveManager() const;
  // Writes the identity rows (text 0 and 1) alone, in one transaction.
  bool SaveIdentityRows();
  static void RegisterReset();
};

HAMSTER_RECORD(SaveData::CatGetData, action_state01, action_state02, action_state03, user_state01, user_state02,
               user_state03, user_state04, user_state05)
