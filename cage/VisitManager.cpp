#include "cage/VisitManager.h"

#include "engine/World.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"

namespace {

[[maybe_unused]] const bool kResetRegistered =
    (engine::World::AddStaticReset([] { VisitManager::ResetStatics(); }), true);

}  // namespace

std::optional<VisitManager::Item> VisitManager::GetItemInfo(int32_t category) {
  if (!userOuchiInfo) return std::nullopt;
  const UserOuchiInfo& info = *userOuchiInfo;
  using C = ORMAccess::CategoryType;
  switch (static_cast<C>(category)) {
    case C::Bed: return info.house;
    case C::Bowl: return info.bowl;
    case C::Pool: return info.trimmer;
    case C::Ground: return info.floor;
    case C::Toy: return info.dangle;
    case C::Food: return info.food;
    case C::BackGround: return info.wall;
    case C::Fence: return info.window;
    case C::Hurdle: return info.mat;
    case C::Wheel: return info.wheel;
    case C::Slide: return info.slider;
    case C::Swing: return info.swing;
    default: return std::nullopt;
  }
}

void VisitManager::AddFriendStrokeValue(StrokeType strokeType) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || data->friendStrokeGetNum > 2 || FriendHeartGet) return;
  if (strokeType == StrokeType::Eat) {
    FriendStrokeValue += 200;
  } else if (strokeType == StrokeType::Stroke) {
    FriendStrokeValue += 100;
  }
}

void VisitManager::ResetStatics() {
  VisitMode = false;
  userOuchiInfo.reset();
  FriendName.clear();
  FriendStrokeValue = 0;
  FriendHeartGet = false;
}
