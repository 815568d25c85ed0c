// The download of the server's copy of the player's state and its merge into the local record
// and save database. The whole reply is checked before anything is applied: a text that does not
// read (a star that is not a digit from 0 to 3, a list piece that is not a whole number) drops the
// reply, leaves the record as it was and keeps the download pending.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/text/SplitText.h"
#include "minigames/CollectionManager.h"
#include "playerdata/NumberText.h"
#include "playerdata/RepairMark.h"
#include "playerdata/SaveData.h"
#include "playerdata/Service.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

namespace {

using Items = MainManager::UserStatusItems;
using Category = ORMAccess::CategoryType;

constexpr int32_t kIncentivePosition = 10;
constexpr int32_t kMaxStars = 3;

// Returns false in every case, so a check can log and fail in one statement. The log shows at most
// the first 200 characters of the text.
bool Refuse(const char* what, std::string_view text) {
  constexpr std::size_t kShown = 200;
  Debug::LogWarning(std::string("MainManager: the server's ") + what + " text \"" +
                    std::string(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "") +
                    "\" does not read; the download is not applied");
  return false;
}

// Empty text passes and means that the reply has no stars for this list. "0213" passes; "0241" is
// refused because of the 4.
bool StarsRead(const char* what, std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '0' + kMaxStars) return Refuse(what, text);
  }
  return true;
}

// Every piece a whole number; empty pieces allowed where the reader skips them.
bool NumbersRead(const char* what, std::string_view text, bool allowEmpty) {
  // Wholly empty text passes even when empty pieces are not allowed. With allowEmpty false, "1__2"
  // is refused for the gap in the middle.
  if (text.empty()) return true;
  for (std::string_view piece : engine::text::SplitText(text, '_')) {
    if (piece.empty() && allowEmpty) continue;
    if (!playerdata::ParseInt32(piece)) return Refuse(what, text);
  }
  return true;
}

// Checks exactly the pieces that LoadUserStatusSuccess will parse: those below UserItemsCount,
// except the incentive position, which is kept as text. The merge dereferences ParseInt32 without
// a test and relies on this.
bool UserItemsRead(std::string_view text) {
  if (text.empty()) return true;
  const std::vector<std::string_view> pieces = engine::text::SplitText(text, '_');
  for (std::size_t i = 0; i < pieces.size() && i < static_cast<std::size_t>(SaveData::UserItemsCount); ++i) {
    if (i == kIncentivePosition) continue;
    if (!playerdata::ParseInt32(pieces[i])) return Refuse("user items", text);
  }
  return true;
}

// A sale record with fewer than ten pieces is skipped by the reader; the first ten of the others
// must be whole numbers.
bool SaleRead(std::string_view text) {
  for (std::string_view record : engine::text::SplitText(text, '&')) {
    const std::vector<std::string_view> pieces = engine::text::SplitText(record, '_');
    if (record.empty() || pieces.size() < 10) continue;
    for (std::size_t i = 0; i < 10; ++i) {
      if (!playerdata::ParseInt32(pieces[i])) return Refuse("sale", text);
    }
  }
  return true;
}

// With catFlag off the furniture, collection, dress and sale texts are not examined, since the
// merge does not apply them either. A field absent from the reply counts as readable.
bool ItemsRead(const Items& items, bool catFlag) {
  if (!StarsRead("normal stars", items.userAchieve) || !StarsRead("event stars", items.userEvent) ||
      !StarsRead("difficult stars", items.userDifficult) || !UserItemsRead(items.userItems))
    return false;
  if (!catFlag) return true;
  for (const std::optional<std::string>* furniture :
       {&items.house, &items.bowl, &items.trimmer, &items.floor, &items.food, &items.wall, &items.window, &items.mat,
        &items.dangle, &items.slider, &items.wheel, &items.swings}) {
    if (*furniture && !NumbersRead("furniture", **furniture, true)) return false;
  }
  if (items.collection && !NumbersRead("collection", *items.collection, false)) return false;
  if (items.dress &&
      (!NumbersRead("head dress", items.dress->h, false) || !NumbersRead("clothes dress", items.dress->c, false) ||
       !NumbersRead("face dress", items.dress->f, false)))
    return false;
  return !items.sale || SaleRead(*items.sale);
}

// Character i holds the stars of stage i + 1, and the higher count wins. With "213" against a
// local list of 3, 0, stage 1 keeps its 3, stage 2 rises to 1 and stage 3 is appended with 3.
// StageSave is called for stages 2 and 3 alone.
void MergeStars(SaveData& saveData, const std::string& text, std::vector<int32_t>& list, int32_t mode) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int32_t stars = text[i] - '0';
    if (i < list.size()) {
      if (list[i] >= stars) continue;
      list[i] = stars;
    } else {
      // Reached in order of i, so the list is exactly i long here and the new entry lands at index
      // i.
      list.push_back(stars);
    }
    saveData.StageSave(mode, static_cast<int32_t>(i) + 1, stars);
  }
}

}  // namespace

void MainManager::LoadUserStatus() {
  engine::Ref<MainManager> self(this);
  Service::LoadUserStatusPebble12(
      [self](JsonOperation& jo) {
        if (self) self->LoadUserStatusSuccess(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->LoadUserStatusFailure(jo);
      },
      nullptr, Global::deviceId);
}

// The pending flag is left set, so uploads stay blocked and the next InitUserStatus asks for the
// download again. A repair mark stays as well.
void MainManager::LoadUserStatusFailure(JsonOperation&) { Debug::Log("ロード失敗"); }

// Makes the server's copy replace the local state. The pending flag goes up first to hold back
// uploads until the reply has been handled, and overwrite tells LoadUserStatusSuccess to wipe
// before it merges. The player is sent to the title scene unless already there or at the start
// scene.
void MainManager::LoadDataForcing() {
  LoadUserStatusFirst(true);
  overwrite = true;
  LoadUserStatus();
  const std::string active = engine::SceneManager::GetActiveScene().name;
  if (active != "Title" && active != "Start") SceneManager2::Load("Title");
}

// The pending flag is cleared and the status uploaded only once the server has answered. There is
// no failure callback, so after a failed request the download stays pending.
void MainManager::InitDeleteFlg() {
  engine::Ref<MainManager> self(this);
  Service::UpdateUserStatusDeleteFlg(
      [self](JsonOperation&) {
        if (!self) return;
        LoadUserStatusFirst(false);
        self->SaveUserStatus();
      },
      nullptr, nullptr, Global::deviceId);
}

void MainManager::InitData() {
  LoadUserStatusFirst(false);
  SaveUserStatus();
}

// The early returns leave the download pending. A reply without status has nothing to merge, but
// still goes on to the closing steps and counts as a finished download.
void MainManager::LoadUserStatusSuccess(JsonOperation& jo) {
  std::shared_ptr<UserStatusItems> items = jo.GetJson<UserStatusItems>();
  if (!items) return;
  SaveData* saveData = SaveData::instance.get();
  if (items->status) {
    if (!items->eof || saveData == nullptr || !saveData->oRMAccessMst || !saveData->oRMAccessMst->dbManager) return;
    if (!ItemsRead(*items, catFlag)) return;
    // Replacing the local state needs a copy to replace it with: the server's copy always holds
    // the user-items list, so a reply without one carries no copy and wipes nothing.
    if (overwrite && items->userItems.empty()) {
      Debug::LogWarning("MainManager: the server's copy carries no user items; the local state is not replaced");
      return;
    }
    ORMAccess* db = saveData->SaveDatabase();
    SaveData::Data& record = saveData->data;
    save = false;
    if (overwrite) {
      if (db != nullptr) {
        db->DeleteStage();
        // Item rows are deleted only with catFlag on, because the block that fills them again from
        // the reply runs under the same condition.
        if (catFlag) db->DeleteUserItem();
      }
      record.stageStars.clear();
      saveData->stageStarsData.eventStage1.clear();
      saveData->stageStarsData.difficult.clear();
      // The empty id makes the next SaveUserStatusFinish store the identity anew. Global::deviceId
      // keeps its value, which InitDeleteFlg still needs for its request.
      record.deviceId = "";
      save = true;
    }
    // Binds each star text to its local list and to the mode number passed to StageSave. The
    // numbers do not follow the order of the rows: event is 2 and difficult is 1.
    const struct {
      const std::string& text;
      std::vector<int32_t>& list;
      int32_t mode;
    } stars[] = {{items->userAchieve, record.stageStars, 0},
                 {items->userEvent, saveData->stageStarsData.eventStage1, 2},
                 {items->userDifficult, saveData->stageStarsData.difficult, 1}};
    for (const auto& world : stars) {
      if (world.text.empty()) continue;
      MergeStars(*saveData, world.text, world.list, world.mode);
      save = true;
    }
    if (!items->userItems.empty()) {
      // After a repair the rows that survived are newer than the server's copy: only the rows the
      // repair lost take the server's values.
      std::optional<SaveData::Data> local;
      // The copy must be taken before the loop below, which overwrites the record with the
      // server's values. KeepSurvivingRows then compares the two.
      if (mergeAfterRepair) local = record;
      const std::vector<std::string_view> pieces = engine::text::SplitText(items->userItems, '_');
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == kIncentivePosition) {
          // Kept as text, with a value containing a minus sign replaced by zero: "-5" becomes "0"
          // and "7" stays "7".
          record.incentiveParam = pieces[i].find('-') != std::string_view::npos ? "0" : std::string(pieces[i]);
        } else if (i < static_cast<std::size_t>(SaveData::UserItemsCount)) {
          saveData->SetUserItems(static_cast<int32_t>(i), *playerdata::ParseInt32(pieces[i]));
        }
      }
      if (local) {
        playerdata::RepairMark::KeepSurvivingRows(*local, record);
        Debug::Log("MainManager: the rows the save database's repair lost are taken from the server's copy");
      }
      save = true;
    }
    if (catFlag) {
      if (items->userCats) {
        for (const auto& cat : *items->userCats)
          LoadCatAsServer(cat.name, cat.st01, cat.st02, cat.st03, cat.st04, cat.st05, cat.st06, cat.st07, cat.st08,
                          cat.no, cat.useFlag, false);
        saveData->LoadUserCat();
        saveData->LoadCouplingCat();
        saveData->LoadSkillCoolTimeCat();
        saveData->LoadFeelingTimeCat();
      }
      // The reply's field names differ from the local categories in places: trimmer fills Pool,
      // floor Ground, wall BackGround, window Fence, mat Hurdle and dangle Toy.
      SplitItemAsServer(Category::Bed, items->house, true);
      SplitItemAsServer(Category::Bowl, items->bowl, true);
      SplitItemAsServer(Category::Pool, items->trimmer, true);
      SplitItemAsServer(Category::Ground, items->floor, false);
      SplitItemAsServer(Category::Food, items->food, false);
      SplitItemAsServer(Category::BackGround, items->wall, false);
      SplitItemAsServer(Category::Fence, items->window, false);
      SplitItemAsServer(Category::Hurdle, items->mat, true);
      SplitItemAsServer(Category::Toy, items->dangle, true);
      SplitItemAsServer(Category::Slide, items->slider, true);
      SplitItemAsServer(Category::Wheel, items->wheel, true);
      SplitItemAsServer(Category::Swing, items->swings, true);
      // The collection counts are replaced, not merged; a reply without them leaves the list empty
      // until it is padded below.
      saveData->collectionNumList.clear();
      if (items->collection && !items->collection->empty()) {
        for (std::string_view piece : engine::text::SplitText(*items->collection, '_'))
          saveData->collectionNumList.push_back(*playerdata::ParseInt32(piece));
      }
      if (items->userDecos) {
        for (const auto& deco : *items->userDecos)
          LoadItemAsServer(deco.itemId, deco.useFlag, Category::Decoration, deco.x, deco.y, deco.f);
      }
      // Fills a short list with zeros up to the number of collection types: "3_0_5" becomes 3, 0,
      // 5 and then zeros. A longer list is not cut.
      if (std::ssize(saveData->collectionNumList) < CollectionManager::Collection_Type_Num)
        saveData->collectionNumList.resize(static_cast<std::size_t>(CollectionManager::Collection_Type_Num), 0);
      if (items->dress) {
        saveData->RestoreDressList(0, items->dress->h);
        saveData->RestoreDressList(1, items->dress->c);
        saveData->RestoreDressList(2, items->dress->f);
        record.sub = items->dress->sub;
      }
      SplitItemAsServerSale(Category::Sale, SaleCategory, items->sale);
      saveData->LoadSaleRestTime();
    }
    if (save) {
      // Runs after the stars are merged and before Save, so the record is written with its result.
      saveData->SetLevelFromStar(true);
      saveData->Save();
    }
  }
  // The mark is removed only here, past the early returns, so a refused reply leaves the repair
  // merge to be tried at the next start.
  if (mergeAfterRepair) playerdata::RepairMark::Clear();
  mergeAfterRepair = false;
  LoadOldHamsterStatus();
  if (overwrite) {
    overwrite = false;
    InitDeleteFlg();
  } else {
    // Has to precede the upload, as SaveUserStatus does nothing while the download is pending. In
    // the overwrite branch InitDeleteFlg does the same two steps after the server's answer.
    LoadUserStatusFirst(false);
    SaveUserStatus();
  }
}
