#pragma once
// What the cage reads of a visit to another player's cage: the visit flag, the downloaded cage
// layout and the friendship meter's step. The visit window and its requests come later.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

class VisitManager {
 public:
  enum class StrokeType : int32_t { Stroke = 0, Eat = 1 };

  // One furniture entry of a layout: item number and saved position (-9999: never saved).
  struct Item {
    int32_t id = -1;
    int32_t x = -9999;
    int32_t y = -9999;
  };
  // One hamster of a layout: kind and size in percent.
  struct Cats {
    int32_t id = -1;
    int32_t s = 0;
  };
  // Reply of "/friend/loadUserOuchiInfo"; every key may be missing.
  struct UserOuchiInfo {
    std::optional<std::vector<Cats>> cats;
    std::optional<Item> bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall, window;
    std::optional<std::vector<Item>> decoration;
    std::optional<Item> wheel, slider, swing;
  };

  static constexpr float FriendStrokeValueMax = 1000.0f;

  static inline bool VisitMode = false;
  static inline std::optional<UserOuchiInfo> userOuchiInfo;
  static inline std::string FriendName;
  static inline float FriendStrokeValue = 0;
  static inline bool FriendHeartGet = false;

  // The layout entry of a furniture category (ORMAccess::CategoryType); none without a layout,
  // for hamsters, decorations and categories the layout does not carry.
  static std::optional<Item> GetItemInfo(int32_t category);
  // The friendship meter's step for a stroke or a meal in a visited cage.
  static void AddFriendStrokeValue(StrokeType strokeType);

  static void ResetStatics();
};

HAMSTER_RECORD(VisitManager::Item, id, x, y)
HAMSTER_RECORD(VisitManager::Cats, id, s)
HAMSTER_RECORD(VisitManager::UserOuchiInfo, cats, bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall,
               window, decoration, wheel, slider, swing)
