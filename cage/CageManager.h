#pragma once
// The controller of the cage scene. This part carries what the hamsters read of it: the cage
// shown, the template hamster the places are copied from, and the hamster rows of a cage.

#include <cstdint>
#include <vector>

#include "cage/CatManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "playerdata/SaveRows.h"

class CageManager : public engine::Component {
 public:
  static constexpr int32_t CreateCatMax = 12;

  // ---- statics the header bar reads
  static inline int32_t catNum = 0;          // hamsters placed in the cage now
  static inline bool DressUpScene = false;   // the cage scene runs as its dress-up variant
  static constexpr const char* CatTutorialFlagKey = "CatTutorialFlagKey";
  // The cage tutorial is done: the stored integer "CatTutorialFlagKey" (default 0) is 1.
  static bool CatTutorialFlag();
  static void SetCatTutorialFlag(bool value);
  static void ResetStatics();

  // ---- scene settings
  int32_t cageNo = 0;                  // hamster rows with this use_flag live in this cage
  engine::Ref<CatManager> catBase;     // the template hamster

  // The cached hamster rows of the save data whose use_flag is cageNo, in list order, at most
  // CreateCatMax; empty without save data.
  static std::vector<Tbl_User_Item> GetCageCats(int32_t cageNo);
};
