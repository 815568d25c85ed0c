#pragma once
// Read access to the master database (the game's fixed tables). When it wakes it also refreshes
// the working copy once per device for database version 18: while the stored "DBVer" is 17 or
// lower the working copy is replaced by the shipped asset, and "DBVer" becomes 18 once that
// succeeded (a failed refresh is tried again at the next start).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "playerdata/KeepAlive.h"
#include "playerdata/MasterRows.h"
#include "playerdata/SQLManager.h"

class ORMAccessMst : public engine::Component, public KeepAlive<ORMAccessMst> {
 public:
  static constexpr int32_t DBver = 18;
  static constexpr const char* FileUnit = ".bytes";
  static constexpr const char* kDBVerKey = "DBVer";

  // A negative stage_no of Mst_Cat: how a kind is obtained when no stage gives it.
  enum class SpecialStageNo : int32_t {
    EventOnly = -1,
    Purchase = -2,
    Mix = -3,
    StageStart = -4,
    StageContinue = -5,
    Badge = -6,
    Love = -7,
    Diamond = -8,
    Invite = -9,
    Gacha = -10,
    Collection = -11
  };
  enum class ConditionType : int32_t { Stage = 1 };
  enum class ItemType : int32_t { Diamond = 1, Coin = 2 };
  enum class SkillType : int32_t { Random = 1, Choose = 2, Score = 3 };
  enum class SkillBlock : int32_t { One = 1, Plus = 2, LineY = 3, LineX = 4, Bomb = 5 };

  // Scene settings: the shipped master database (the same asset as the manager's databaseFile)
  // and the SQL manager (may be missing).
  std::shared_ptr<engine::TextAsset> database;
  engine::Ref<SQLManager> dbManager;

  void Awake() override;

  Mst_Cat GetMstCat(int32_t catid);
  std::vector<Mst_Cat> GetMstCatAll();
  std::vector<Mst_Cat> GetMstCatStageCondition();
  std::optional<Mst_Cat> GetMstCatStageCondition(int32_t stageNo);
  std::vector<Mst_Cat> GetMstCatStageConditionAll(int32_t stageNo);
  std::optional<Mst_Level> GetMstLevel(int32_t level);
  std::vector<Mst_Level> GetMstLevelAll();
  std::optional<Mst_Skill> GetMstSkill(int32_t id);
  std::vector<Mst_Skill> GetMstSkillAll();
  std::optional<Mst_Mix> GetMstMix(int32_t id);
  std::vector<Mst_Mix> GetMstMixAll();
  std::vector<Mst_Stage_Coin> GetMstStageCoinAll();
  std::optional<Mst_Training> GetMstTraining(int32_t id);
  std::vector<Mst_Training> GetMstTrainingAll();
  std::optional<Mst_Collection> GetMstCollection(int32_t id);
  std::vector<Mst_Collection> GetMstCollectionAll();
  std::optional<Mst_Race_Rival> GetRaceMst_Rival(int32_t id);
  // Three rivals of a difficulty drawn at random; nothing when fewer than three come back.
  std::optional<std::vector<Mst_Race_Rival>> GetRaceMst_RivalList(int32_t difficult);
  std::optional<Mst_Accessory> GetRaceMst_Paramater(int32_t type, int32_t id, int32_t level);
  // The race values of the worn head, face and clothes items summed (levels capped at 10).
  std::optional<Mst_Accessory> GetRaceMst_ParamaterAll(int32_t head_id, int32_t head_level, int32_t face_id,
                                                       int32_t face_level, int32_t body_id, int32_t body_level);
  // Replaces an existing file by the bytes (nothing when there is no file, or when it already
  // holds them). False when it failed.
  static bool FileCopy(const std::string& path, std::string_view bytes);
  // The version refresh of the master database's working copy, without a component (the first
  // run prepares it before the first frame); true when the working copy was replaced or already
  // current, false when the refresh is still due.
  static bool RefreshWorkingCopy(const engine::TextAsset& database);

 private:
  SQLManager* Manager() const;
  template <class T, class... P>
  std::vector<T> List(std::string_view sql, const P&... params);
  template <class T, class... P>
  std::optional<T> First(std::string_view sql, const P&... params);
  void RefreshWorkingCopy();
};
