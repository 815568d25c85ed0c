/*
 * Carries a visit from the list of players to the saved life, across a reload of the scene. The
 * list request and the layout request each have a running flag of their own. The layout, the
 * visited player's number and the meter are statics, because the scene "Cage" is loaded again
 * between the download and the visit; the cage then reads the layout through GetItemInfo. Strokes
 * and meals raise FriendStrokeValue, which Update draws and, once it is full, turns into a call of
 * GiveLife. From there callbacks fix the order: the heart's flight ends in TweenEnd, which opens
 * the reward window, and that calls OpenFinish.
 */
#include "cage/VisitManager.h"

#include <algorithm>
#include <charconv>

#include "cage/CageManager.h"
#include "cage/VisitUserButton.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "online/FingerPrefs.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "playerdata/ServerItemStrings.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"
#include "tween/Tween.h"

namespace {

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::Post;
using Quillmarsh::Json::URL;
using C = ORMAccess::CategoryType;
using tween::EaseType;

// A visit depends on these statics outliving a scene load, so loading a scene does not clear them.
// SetVisitReturnCage clears VisitMode alone; this reset puts all of them back together.
ENGINE_STATIC_RESET([] { VisitManager::ResetStatics(); });

constexpr int32_t kCatKinds = 52;
constexpr int32_t kBeds = 22;
constexpr float kHeartTime = 1.25f;
constexpr int32_t kLevelLock = 13;

// The activity log of a visit's download ("103") or of its life ("104").
void LogVisit(const char* category) {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  // The counters are read at the moment of the call, so GiveLife must raise them before it logs,
  // and UserId must already name the visited player. No callbacks are passed: a failed log changes
  // nothing in the visit.
  auto op = JsonManager::Create(
      URL::InsertUserAction(),
      {Post::DeviceID, Global::deviceId, Post::ActionState01, std::to_string(VisitManager::UserId), Post::ActionState02,
       std::to_string(data->chancePoint), Post::ActionState03, std::to_string(data->friendStrokeGetNum),
       Post::ActionCategory, category, Post::AppVerStr, Post::AppVer});
  if (op) op->Start();
}

// The walls themselves count as inside: x 240 with y -400 passes, x 241 does not. NotPlaced is
// accepted only when both coordinates hold it.
bool InsideWalls(const VisitManager::Item& item) {
  const bool unplaced = item.x == VisitManager::NotPlaced && item.y == VisitManager::NotPlaced;
  return unplaced || (std::abs(item.x) <= VisitManager::LayoutWallX && std::abs(item.y) <= VisitManager::LayoutWallY);
}

// An entry whose item is not of its category is dropped; one placed outside the walls stays
// where the scene puts it.
void KeepItem(std::optional<VisitManager::Item>& entry, C category) {
  if (!entry) return;
  const int32_t count = ServerItemStrings::ItemCount(category);
  // The number -1 stays as an entry without an item, while 0 is dropped. With a count of 10, the
  // numbers 1 to 10 stay and 11 resets the whole entry, so GetItemInfo returns none for that
  // category.
  if (entry->id != -1 && (entry->id < 1 || entry->id > count)) {
    Debug::LogWarning("VisitManager: a layout entry names item " + std::to_string(entry->id) + " outside its category");
    entry.reset();
    return;
  }
  // Both coordinates are given up together: an item at x 300, y 0 loses its usable y too, because
  // half a position would not pass as unplaced.
  if (!InsideWalls(*entry)) entry->x = entry->y = VisitManager::NotPlaced;
}

}  // namespace

// ---- statics

std::optional<VisitManager::Item> VisitManager::GetItemInfo(int32_t category) {
  if (!userOuchiInfo) return std::nullopt;
  const UserOuchiInfo& info = *userOuchiInfo;
  // The reply's keys differ from the category names: house is the bed, trimmer the pool, dangle
  // the toy, mat the hurdle. The pairs must match the table in KeepWithinCage, or an item would be
  // checked against the item count of another category. The reply's curtain and toy have no case
  // here.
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
  // Nothing is added after this visit's life or after the third counted one. Otherwise five meals,
  // ten strokes or a mix such as three meals and four strokes (600 + 400) reach the full 1000.
  if (data == nullptr || data->friendStrokeGetNum > 2 || FriendHeartGet) return;
  if (strokeType == StrokeType::Eat) {
    FriendStrokeValue += 200;
  } else if (strokeType == StrokeType::Stroke) {
    FriendStrokeValue += 100;
  }
}

void VisitManager::KeepWithinCage(UserOuchiInfo& info) {
  if (info.cats) {
    std::vector<Cats>& cats = *info.cats;
    const size_t before = cats.size();
    // Unknown kinds go before the cut to twelve, so good hamsters behind them move up: 14 entries
    // with 3 unknown ones leave 11 and nothing is cut. Empty slots (-1) are kept and count towards
    // the twelve.
    std::erase_if(cats, [](const Cats& cat) { return cat.id != -1 && (cat.id < 1 || cat.id > kCatKinds); });
    if (cats.size() > MaxLayoutCats) cats.resize(MaxLayoutCats);
    if (cats.size() != before) Debug::LogWarning("VisitManager: hamsters of the layout dropped to fit the cage");
  }
  // The table holds addresses, so KeepItem resets or moves the field inside info itself and not a
  // copy.
  const std::pair<std::optional<Item>*, C> entries[] = {
      {&info.bowl, C::Bowl},    {&info.dangle, C::Toy},  {&info.floor, C::Ground}, {&info.food, C::Food},
      {&info.house, C::Bed},    {&info.mat, C::Hurdle},  {&info.trimmer, C::Pool}, {&info.wall, C::BackGround},
      {&info.window, C::Fence}, {&info.wheel, C::Wheel}, {&info.slider, C::Slide}, {&info.swing, C::Swing},
  };
  for (const auto& [entry, category] : entries) KeepItem(*entry, category);
  if (info.decoration) {
    std::vector<Item>& decorations = *info.decoration;
    const size_t before = decorations.size();
    // Here the cut comes before the check: of 40 decorations with two unknown numbers among the
    // first 32, 30 remain, and the last eight are not looked at.
    if (decorations.size() > MaxLayoutDecorations) decorations.resize(MaxLayoutDecorations);
    const int32_t count = ServerItemStrings::ItemCount(C::Decoration);
    std::erase_if(decorations, [count](const Item& item) { return item.id != -1 && (item.id < 1 || item.id > count); });
    for (Item& item : decorations) {
      if (!InsideWalls(item)) item.x = item.y = NotPlaced;
    }
    if (decorations.size() != before)
      Debug::LogWarning("VisitManager: decorations of the layout dropped to fit the cage");
  }
}

void VisitManager::ResetStatics() {
  VisitMode = false;
  userOuchiInfo.reset();
  UserId = -1;
  FriendName.clear();
  FriendStrokeValue = 0;
  FriendHeartGet = false;
}

// ---- the first-visit explanation

bool VisitManager::VisitFirstFlag() const { return engine::Prefs::GetInt(VisitFirstFlagKey, 0) == 1; }

void VisitManager::SetVisitFirstFlag(bool value) {
  // Passing false leaves the stored value as it is, so the explanation cannot be brought back
  // through this setter.
  if (value) engine::Prefs::SetInt(VisitFirstFlagKey, 1);
}

// ---- the list

void VisitManager::OpenVisitWindow() {
  // A second tap does nothing while the window is open or a list is on its way, which keeps
  // replies from rebuilding a list in use.
  if ((visitWindow && visitWindow->openFlag()) || visitUserLoad) return;
  LoadVisitUserList();
  FingerPrefs::ClearAt(FingerPrefs::FingerType::Visit);
}

void VisitManager::LoadVisitUserList() {
  visitUserLoad = true;
  // The reply can come after the scene has changed, so the callbacks hold a Ref and test it before
  // they touch a member.
  engine::Ref<VisitManager> self(this);
  auto op = JsonManager::Create(
      URL::LoadOuchiUserList(),
      [self](JsonOperation& jo) {
        if (!self) return;
        auto reply = jo.GetJson<VisitUser>();
        // An empty list is treated like a failed request: the player sees the error window instead
        // of a visit window without entries.
        if (!reply || !reply->userList || reply->userList->empty()) {
          self->visitUserLoad = false;
          self->ShowError();
          Debug::Log("訪問List取得失敗");
          return;
        }
        self->visitUser = *reply;
        self->CreateVisitUserList();
        Debug::Log("訪問List取得成功");
      },
      [self](JsonOperation&) {
        if (!self) return;
        self->visitUserLoad = false;
        self->ShowError();
        Debug::Log("訪問List取得失敗");
      },
      nullptr, {Post::DeviceID, Global::deviceId});
  if (op) op->Start();
}

void VisitManager::CreateVisitUserList() {
  // Entries of an earlier reply go first; otherwise the new copies would lie on top of the old
  // ones at the same places.
  for (auto& entry : visitUserButtonList) {
    if (entry) engine::GameObject::Destroy(entry->gameObject());
  }
  visitUserButtonList.clear();
  if (visitWindowTitle) visitWindowTitle->SetText(LocalizedText("347"));
  if (visitWindowNotes) visitWindowNotes->SetText(LocalizedText("348"));
  if (visitWindow) {
    visitWindow->SetText(LocalizedText("349"));
    visitWindow->Open();
  }
  visitUserLoad = false;
  if (!visitUserButton || !visitUser || !visitUser->userList) return;
  engine::GameObject* source = visitUserButton->gameObject();
  // The template is switched on only while it is copied and goes off again after the loop, so it
  // does not show up as an entry itself.
  source->SetActive(true);
  const engine::Vector3 at = source->transform().localPosition();
  const auto& users = *visitUser->userList;
  for (size_t i = 0; i < users.size(); ++i) {
    if (!users[i]) continue;
    const VisitUser::UserInfo& user = *users[i];
    engine::GameObject* copy =
        engine::GameObject::Instantiate(*source, source->parent(), "VisitUserButton " + std::to_string(i));
    copy->transform().SetLocalScale(source->transform().localScale());
    copy->transform().SetLocalRotation(source->transform().localRotation());
    // Two columns centred on x 0, filled row by row from the template's height: entry 0 stands at
    // x -105, entry 1 at 105, and entry 2 at -105 again, 180 lower. An entry missing from the
    // reply keeps its index, so its place stays free.
    pos = {static_cast<float>(static_cast<int32_t>(i) % Row) * DistanceX - DistanceX / 2,
           at.y - static_cast<float>(static_cast<int32_t>(i) / Row) * DistanceY, at.z};
    copy->transform().SetLocalPosition(pos);
    auto* entry = copy->GetComponent<VisitUserButton>();
    if (entry->userName) entry->userName->SetText(user.userName);
    entry->userId = user.userId;
    // A kind or bed out of range falls back to number 1, so the player stays in the list and can
    // still be visited.
    entry->catId = user.catId >= 1 && user.catId <= kCatKinds ? user.catId : 1;
    entry->bedId = user.bedId >= 1 && user.bedId <= kBeds ? user.bedId : 1;
    visitUserButtonList.emplace_back(entry);
  }
  source->SetActive(false);
}

void VisitManager::ShowError() {
  if (!errorWindow) return;
  errorWindow->SetText(LocalizedText("350"));
  errorWindow->Open();
}

// ---- the layout

void VisitManager::SetVisitCage(int32_t userId) {
  if (visitLoad) return;
  visitLoad = true;
  LoadUserOuchiInfo(userId);
}

void VisitManager::LoadUserOuchiInfo(int32_t userId) {
  UserId = userId;
  engine::Ref<VisitManager> self(this);
  // Shared by a failed request and a reply that cannot be read. The layout is static, so it is
  // cleared even when the component is gone; the flag and the window need the component.
  auto failure = [self] {
    if (self) self->visitLoad = false;
    userOuchiInfo.reset();
    if (self) self->ShowError();
    Debug::Log("訪問Load失敗");
  };
  auto op = JsonManager::Create(
      URL::LoadUserOuchiInfo(),
      [self, failure](JsonOperation& jo) {
        if (self) self->visitLoad = false;
        auto layout = jo.GetJson<UserOuchiInfo>();
        if (!layout) {
          failure();
          return;
        }
        // The layout is trimmed before it is stored, and VisitMode goes on before the scene is
        // loaded, so the new scene finds both ready. A failed download changes neither VisitMode
        // nor the scene.
        KeepWithinCage(*layout);
        userOuchiInfo = *layout;
        VisitMode = true;
        // A visit does not run in dress-up mode; the player's own setting is put aside here and
        // SetVisitReturnCage puts it back.
        CageManager::DressUpScenePrev = CageManager::DressUpScene;
        CageManager::DressUpScene = false;
        FriendStrokeValue = 0;
        FriendHeartGet = false;
        LogVisit("103");
        SceneManager2::Load("Cage");
        Debug::Log("訪問Load成功");
      },
      [failure](JsonOperation&) { failure(); }, nullptr,
      {Post::DeviceID, Global::deviceId, "ouchi_user_id", std::to_string(userId)});
  if (op) op->Start();
}

void VisitManager::SetVisitReturnCage() {
  // The meter's statics can stay as they are, since the next successful download sets them to
  // zero.
  VisitMode = false;
  CageManager::DressUpScene = CageManager::DressUpScenePrev;
  SceneManager2::Load("Cage");
}

// ---- the meter and its life

void VisitManager::GiveLife() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  // Set first because Update tests it every frame: it stops a second life and freezes the drawn
  // meter, so the bar stays full although FriendStrokeValue goes back to 0 below.
  FriendHeartGet = true;
  save->data.chancePoint += 1;
  save->data.friendStrokeGetNum += 1;
  save->Save();
  FriendStrokeValue = 0;
  LogVisit("104");
  if (getItemSprite) getItemSprite->gameObject()->SetActive(false);
  toolkit::SetShown(heartParticle, true);
  // The life is already saved here, so a missing sprite costs only the flight and the reward
  // window that TweenEnd would open.
  if (!heartSprite || !getItemSprite) return;
  const engine::Vector3 target = getItemSprite->transform().position();
  // Only x and y are given, as the heart flies to the reward's place. The end is reported by name
  // to this component's object, so "TweenEnd" must stay in the table of Messages.
  tween::Tween::MoveTo(heartSprite->gameObject(),
                       tween::Options::Make("x", target.x, "y", target.y, "time", kHeartTime, "easetype",
                                            EaseType::easeInOutCubic, "oncomplete", "TweenEnd", "oncompletetarget",
                                            static_cast<engine::Object*>(gameObject())));
  if (heartScaleObject) {
    const float heartWidth = static_cast<float>(heartSprite->width());
    // The heart grows or shrinks to the reward's width during the flight: a 32 wide heart and a 40
    // wide reward give 40 / 32 = 1.25. A width of 0 would divide by zero, so the scale then stays
    // 1.
    const float ratio = heartWidth > 0 ? static_cast<float>(getItemSprite->width()) / heartWidth : 1.0f;
    tween::Tween::ScaleTo(heartScaleObject.get(),
                          tween::Options::Make("scale", engine::Vector3{ratio, ratio, ratio}, "time", kHeartTime,
                                               "easetype", EaseType::easeInOutCubic));
  }
}

void VisitManager::TweenEnd() {
  if (getItemName) getItemName->SetText(LocalizedText("301"));
  if (getItemWindow) getItemWindow->Open();
}

void VisitManager::OpenFinish() {
  if (getItemSprite) {
    getItemSprite->gameObject()->SetActive(true);
    // The reward sprite takes the heart's place, and the particles move under it so that they
    // follow it from now on.
    if (heartParticle) heartParticle->SetParent(getItemSprite->gameObject());
  }
  if (heartSprite) heartSprite->gameObject()->SetActive(false);
  if (meterObject) {
    // The window's display time serves as both delay and duration: with 2 seconds the meter starts
    // to shrink after 2 and is gone after 4.
    const float wait = getItemWindow ? getItemWindow->autoCloseTime : 0.0f;
    tween::Tween::ScaleTo(meterObject.get(), tween::Options::Make("scale", engine::Vector3::zero(), "time", wait,
                                                                  "delay", wait, "easetype", EaseType::easeInBack));
  }
}

void VisitManager::PlaySpecialAd(const std::string& index) {
  int32_t number = 0;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), number);
  // The whole text must be a number: "12" passes, while "12a", " 12" and an empty text are
  // refused, as is a number too large for int32_t.
  if (error != std::errc{} || end != index.data() + index.size()) {
    Debug::LogWarning("VisitManager: the advert index \"" + index + "\" is not a number");
    return;
  }
  if (MainManager::instance) MainManager::instance->PlaySpecialAd(number);
}

// ---- life

void VisitManager::Start() {
  if (friendName) friendName->SetText(FriendName);
  toolkit::SetShown(friendHeader, VisitMode);
  const SaveData::Data* data = SaveData::LiveData();
  const int32_t won = data != nullptr ? data->friendStrokeGetNum : 0;
  toolkit::SetShown(fliendMeterAndHeartObject, won < DailyLives);
  toolkit::SetShown(levelLockSprite, data != nullptr && data->newUser == 1 && data->level < kLevelLock);
  // The flag is stored before the window opens, so the explanation comes once even if the app is
  // closed while it shows. A player who has already won a life from a visit is not shown it.
  if (VisitMode && !VisitFirstFlag() && won == 0) {
    SetVisitFirstFlag(true);
    if (explanationTitle) explanationTitle->SetText(LocalizedText("346"));
    if (explanationWindow) explanationWindow->Open();
  }
  toolkit::SetShown(finger, !VisitMode && FingerPrefs::GetFingerPrefsKey(FingerPrefs::FingerType::Visit));
}

void VisitManager::Update() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || data->friendStrokeGetNum > 2) return;
  // The bar is drawn before the life is given, so it is seen full: a value of 1100 is held at 1.0.
  if (!FriendHeartGet && meterSprite)
    meterSprite->SetFillAmount(std::min(1.0f, FriendStrokeValue / FriendStrokeValueMax));
  if (FriendStrokeValue >= FriendStrokeValueMax && !FriendHeartGet) GiveLife();
}

const engine::MessageTable& VisitManager::Messages() const {
  // Buttons, tweens and windows call these methods by their text, so a renamed method needs its
  // entry and the callers' strings changed together.
  static const engine::MessageTable table(
      {
          {"OpenVisitWindow", &VisitManager::OpenVisitWindow},
          {"SetVisitReturnCage", &VisitManager::SetVisitReturnCage},
          {"OpenFinish", &VisitManager::OpenFinish},
          {"TweenEnd", &VisitManager::TweenEnd},
          {"PlaySpecialAd", &VisitManager::PlaySpecialAd},
          {"SetVisitCage", &VisitManager::SetVisitCage},
      },
      Component::Messages());
  return table;
}
