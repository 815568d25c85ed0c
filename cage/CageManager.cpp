/*
 * Runs the hamster cage and its playground variant, chosen by the static DressUpScene. Start first
 * builds a fixed set of hamster places copied from catBase, fills them from the save or from a
 * visited home, and then sets up items and tutorials. Afterwards hamsters are shown or hidden by
 * switching existing objects on and off: ChangeCatAtlas does it for cage places,
 * ChangeHamsterAnimation for playground models. Both keep catNum, the icon's tick and the save in
 * step with what is shown. Furniture asks through the Check methods whether some active hamster is
 * using it.
 */
#include "cage/CageManager.h"

#include <algorithm>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatStatusWindow.h"
#include "cage/DecorationManager.h"
#include "cage/DressUpWindow.h"
#include "cage/DustManager.h"
#include "cage/EmptyCollision.h"
#include "cage/HamsterAnimation.h"
#include "cage/NameInputWindow.h"
#include "cage/StationaryMove.h"
#include "cage/SwingManager.h"
#include "cage/TrainingLevelManager.h"
#include "cage/VisitManager.h"
#include "cage/WheelManager.h"
#include "puzzle/stages/UnlockManager.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "shell/MainManager.h"

namespace {

ENGINE_STATIC_RESET([] { CageManager::ResetStatics(); });

constexpr int32_t kCatKindMax = CatManager::CatMax;

// Empty without a save or when the lookup finds no such kind; the callers then use 0 for both
// needs.
std::optional<Mst_Cat> MasterCat(int32_t kind) {
  SaveData* save = SaveData::instance.get();
  return save != nullptr ? save->SearchCat(kind) : std::nullopt;
}

}  // namespace

const engine::MessageTable& CageManager::Messages() const {
  // Built once, on the first call. The casts pick the string version of methods that are
  // overloaded: SetFinger, for one, is also called with a number in ChangeCatAtlas.
  static const engine::MessageTable table(
      {{"OpenCatSelectWindow", &CageManager::OpenCatSelectWindow},
       {"OpenMenuWindow", &CageManager::OpenMenuWindow},
       {"TapStageSelect", &CageManager::TapStageSelect},
       {"OpenUserTiredWindow", &CageManager::OpenUserTiredWindow},
       {"OpenUserTiredMaxWindow", &CageManager::OpenUserTiredMaxWindow},
       {"CheckTrainingLevel", &CageManager::CheckTrainingLevel},
       {"SetDressLock", &CageManager::SetDressLock},
       {"SetDressUpScene", &CageManager::SetDressUpScene},
       {"OpenCatMaxUp", &CageManager::OpenCatMaxUp},
       {"OpenCatMaxUpPlayground", &CageManager::OpenCatMaxUpPlayground},
       {"ChangeVolumehead", &CageManager::ChangeVolumehead},
       {"ChangeVolumeclothes", &CageManager::ChangeVolumeclothes},
       {"ChangeVolumeface", &CageManager::ChangeVolumeface},
       {"DebugAchieveButton", &CageManager::DebugAchieveButton},
       {"CreateBackground", &CageManager::CreateBackground},
       {"DebugCatButton", &CageManager::DebugCatButton},
       {"CheckCatDisp", &CageManager::CheckCatDisp},
       {"SetFinger", static_cast<void (CageManager::*)(const std::string&)>(&CageManager::SetFinger)},
       {"FirstWallPaperAmime", &CageManager::FirstWallPaperAmime},
       {"CheckBowlDisp", &CageManager::CheckBowlDisp},
       {"ClickShopButton", &CageManager::ClickShopButton},
       {"ClickShopUseButton", &CageManager::ClickShopUseButton},
       {"ClickShopBowlTab", &CageManager::ClickShopBowlTab},
       {"SetMixFinger", static_cast<void (CageManager::*)(const std::string&)>(&CageManager::SetMixFinger)},
       {"EndPaper", &CageManager::EndPaper},
       {"InitDressUpTutorial", &CageManager::InitDressUpTutorial},
       {"UpdateDressTutorial", &CageManager::UpdateDressTutorial},
       {"DressFingerActiveFalse", &CageManager::DressFingerActiveFalse},
       {"SetDressFingerTransform",
        static_cast<void (CageManager::*)(const std::string&)>(&CageManager::SetDressFingerTransform)},
       {"SetDressFinger", static_cast<void (CageManager::*)(const std::string&)>(&CageManager::SetDressFinger)},
       {"PlayStrokeNum", &CageManager::PlayStrokeNum}},
      engine::Component::Messages());
  return table;
}

// A static that is missing from this list keeps its value over a reset, so a new one needs its
// line here.
void CageManager::ResetStatics() {
  catNum = 0;
  TiredFirst = true;
  DressUpScene = false;
  DressUpScenePrev = false;
  DressTutorialFinishFlag = false;
  MixTutorialIndex = 0;
  MixTutorialStart = false;
}

// A missing key reads as 0, so this is false until 1 has been stored.
bool CageManager::CatTutorialFlag() { return engine::Prefs::GetInt(CatTutorialFlagKey, 0) == 1; }

int32_t CageManager::DressUpTutorialFlag() { return engine::Prefs::GetInt(DressUpTutorialFlagKey, 0); }

void CageManager::SetCatTutorialFlag(bool value) {
  // False writes nothing, so a flag already stored as 1 cannot be cleared through this method.
  if (value) engine::Prefs::SetInt(CatTutorialFlagKey, 1);
}

bool CageManager::TutorialFingerShown() const { return finger && finger->gameObject()->activeInHierarchy(); }

// ---- life

void CageManager::Awake() {
  if (MainManager* main = MainManager::instance.get()) main->SetBGM(MainManager::BgmType::BgmCage);
  // Model i gets the kind at index i, up to the end of the shorter list. ChangeHamsterAnimation
  // later finds a model by this number.
  for (size_t i = 0; i < hamsterAnimationList.size() && i < HamsterAnimation::DressHamsterNoList.size(); ++i) {
    if (hamsterAnimationList[i]) hamsterAnimationList[i]->catNo = HamsterAnimation::DressHamsterNoList[i];
  }
}

void CageManager::Start() {
  QM::GoogleAnalytics::GoogleAnalyticsManager::LogScreen(DressUpScene ? "Playground" : "Cage");
  // Must run before InitPlayground: it sets catNum to 0 even in the playground, and InitPlayground
  // then adds one for each model it shows.
  CreateCat();
  InitItem();
  InitDust();
  messageWindowList.clear();
  for (MessageWindow* window : engine::FindObjectsOfType<MessageWindow>(true)) messageWindowList.push_back(window);
  // The server's notices for the cage level (once per run).
  if (MainManager* main = MainManager::instance.get()) {
    main->OpenInformationDialog(static_cast<int32_t>(MainManager::IncentiveParamsType::TrainingLevelUp));
  }
  InitPlayground();
  SetDressLock();
  InitTutorial();
  InitDressUpTutorial();
  InitMixTutorial();
}

void CageManager::Update() {
  UpdateCatDepth();
  UpdateStrokeNum();
  UpdateBannerAdBalance();
  UpdateFirstWallPaper();
  UpdateTutorial();
  UpdateDressGuide();
  UpdateDressTutorial();
  UpdateMixTutorial();
}

// ---- hamster places

std::vector<Tbl_User_Item> CageManager::GetCageCats(int32_t cageNo) {
  std::vector<Tbl_User_Item> rows;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return rows;
  for (const Tbl_User_Item& row : save->tbl_user_catList) {
    if (row.use_flag != cageNo) continue;
    rows.push_back(row);
    // Rows past the number of places are left out, in the order of the save's list.
    if (static_cast<int32_t>(rows.size()) >= CreateCatMax) break;
  }
  return rows;
}

std::vector<Tbl_User_Item> CageManager::GetCageCatsShuffle(int32_t cageNo) {
  std::vector<Tbl_User_Item> rows = GetCageCats(cageNo);
  std::vector<Tbl_User_Item> drawn;
  while (!rows.empty()) {
    // Draws without putting back: with three rows the index comes from 0 to 2, then 0 to 1, then
    // 0. The upper bound has to be exclusive, or the index could pass the end.
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())));
    drawn.push_back(rows[index]);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return drawn;
}

// Places that are switched off are in the list too, so a caller that wants visible hamsters must
// test for that itself.
std::vector<CatManager*> CageManager::GetCatManagerList() {
  std::vector<CatManager*> list;
  for (auto& place : catList) {
    if (place) list.push_back(place.get());
  }
  for (auto& model : hamsterAnimationList) {
    if (model) list.push_back(model.get());
  }
  return list;
}

engine::Vector3 CageManager::GetRandomPosition() {
  engine::Vector3 base;
  float gap = 0;
  if (catBase) {
    base = catBase->transform().localPosition();
    gap = catBase->WallYUnderGap;
  }
  // Half a picture's width is kept free at the walls: with a half width of 40, x runs from 40 -
  // WallX to WallX - 40. The playground uses no margin. In the cage the value comes from
  // CreateCat, which has to set it before the first place is positioned.
  const float h = DressUpScene ? 0.0f : catScaleHalf;
  const float x = engine::Random::Range(h - CatManager::WallX, CatManager::WallX - h);
  const float y = engine::Random::Range(h - CatManager::WallY + gap, CatManager::WallY - h + WallYUnderCap);
  return base + engine::Vector3{x, y, 0};
}

// Takes an index counted from 0, not a number of hamsters: with a capacity of 3 the indexes 0, 1
// and 2 pass and 3 fails. A visited home with entries is limited by their number; otherwise the
// player's own capacity counts, and without live data the answer is false.
bool CageManager::CheckCatCapacity(int32_t num) {
  if (VisitManager::VisitMode && VisitManager::userOuchiInfo && VisitManager::userOuchiInfo->cats &&
      !VisitManager::userOuchiInfo->cats->empty()) {
    return num < static_cast<int32_t>(VisitManager::userOuchiInfo->cats->size());
  }
  SaveData::Data* data = SaveData::LiveData();
  return data != nullptr && num < data->catCapacityCurrent;
}

// Needs catBase to be set. The copy joins the template's parent, takes its scale and rotation, and
// stays switched off until the caller has filled it.
CatManager* CageManager::MakePlace(int32_t n) {
  engine::GameObject& source = *catBase->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->transform().SetLocalRotation(source.transform().localRotation());
  copy->SetActive(false);
  CatManager* cat = copy->GetComponent<CatManager>();
  cat->cageManager = this;
  (void)n;
  return cat;
}

// Makes CreateCatMax places whether or not there are hamsters for them. The empty ones stay hidden
// in catList, where ChangeCatAtlas finds them when a hamster is put in later.
void CageManager::CreateCat() {
  catNum = 0;
  catList.clear();
  if (DressUpScene || !catBase) return;
  // The template is on while it is copied and is switched off at the end, so it does not stand in
  // the cage as an extra hamster.
  catBase->gameObject()->SetActive(true);
  catScaleHalf = catBase->catSprite ? static_cast<float>(catBase->catSprite->width()) * 0.5f : 0.0f;
  const std::vector<Tbl_User_Item> rows = GetCageCats(cageNo);
  const std::vector<VisitManager::Cats>* visitCats = VisitManager::VisitMode && VisitManager::userOuchiInfo &&
                                                             VisitManager::userOuchiInfo->cats
                                                         ? &*VisitManager::userOuchiInfo->cats
                                                         : nullptr;
  // k counts the entries used, apart from the place number n. With own rows of kinds 5, 60 and 7,
  // place 0 takes 5, and place 1 passes over 60 and takes 7. In a visit a bad entry uses up its
  // place instead.
  size_t k = 0;
  for (int32_t n = 0; n < CreateCatMax; ++n) {
    CatManager* cat = MakePlace(n);
    bool filled = false;
    int32_t kind = 1;
    int32_t copy = 0;
    float scale = 1;
    if (VisitManager::VisitMode) {
      // A visited layout's entries beyond the valid kinds are padding ("-1"): those places stay
      // empty without reading further.
      if (visitCats != nullptr && k < visitCats->size()) {
        const VisitManager::Cats& entry = (*visitCats)[k];
        if (entry.id >= 1 && entry.id <= kCatKindMax) {
          kind = entry.id;
          // A visited hamster gets identity -1 in place of a copy number from the player's save.
          copy = -1;
          cat->ChangeInfo(-1, -1, 0, 0);
          // The size is stored in percent: 120 gives 1.2, while 0 or less leaves the scale at 1.
          if (entry.s > 0) scale = static_cast<float>(entry.s) / 100.0f;
          filled = true;
        }
        ++k;
      }
    } else {
      // A row of a kind outside 1 to 52 is skipped alone, so the rows after it still fill their
      // places.
      while (k < rows.size() && (rows[k].item_id < 1 || rows[k].item_id > kCatKindMax)) {
        engine::Log::Warning("CageManager: a hamster row of kind " + std::to_string(rows[k].item_id) + " is not shown");
        ++k;
      }
      if (k < rows.size()) {
        const Tbl_User_Item& row = rows[k];
        kind = row.item_id;
        copy = row.state03;
        const std::optional<Mst_Cat> master = MasterCat(kind);
        cat->ChangeInfo(row.state01, row.state02, master ? master->need_stroke : 0, master ? master->need_eat : 0);
        if (row.state04 > 0) scale = static_cast<float>(row.state04) / 100.0f;
        ++k;
        filled = true;
      }
    }
    // Empty places get values too: kind 1, copy 0, scale 1 and a position. They stay hidden
    // because filled is false.
    cat->catNo = kind;
    cat->identityNo = copy;
    cat->Scale = scale;
    cat->gameObject()->SetName("Cat" + std::to_string(kind));
    cat->transform().SetLocalPosition(GetRandomPosition());
    catList.push_back(cat);
    // The test uses the place number, so with a capacity of 4 only places 0 to 3 can be shown. A
    // hamster beyond that is still loaded into its place but is neither visible nor counted in
    // catNum.
    if (filled && CheckCatCapacity(n)) {
      cat->gameObject()->SetActive(true);
      ++catNum;
    }
  }
  catBase->gameObject()->SetActive(false);
}

// Toggles one hamster, named by kind and copy: if it is in the cage it is taken out, otherwise it
// is put into a hidden place. False means that the select window has no icon for it or that the
// cage is full.
bool CageManager::ChangeCatAtlas(int32_t catNo, int32_t identityNo, float scale) {
  CatSelectWindow* window = catSelectWindow.get();
  CatIcon* icon = window != nullptr ? window->GetCatIcon(catNo, identityNo) : nullptr;
  if (icon == nullptr) return false;
  SaveData* save = SaveData::instance.get();
  // Taking out comes before the capacity check, so a hamster can still be removed from a full
  // cage.
  for (auto& ref : catList) {
    CatManager* cat = ref.get();
    if (cat == nullptr || !cat->gameObject()->activeSelf()) continue;
    if (cat->catNo != catNo || cat->identityNo != identityNo) continue;
    cat->gameObject()->SetActive(false);
    cat->transform().SetLocalRotation(engine::Quaternion::identity());
    if (icon->checkSprite) icon->checkSprite->gameObject()->SetActive(false);
    --catNum;
    if (save != nullptr) {
      // The row goes back to the plain owned state, so GetCageCats no longer finds it for this
      // cage at the next start.
      save->UpdateItemUseFlag(static_cast<int32_t>(ORMAccess::CategoryType::Cat), catNo, identityNo,
                              static_cast<int32_t>(ORMAccess::UseFlagType::Get));
      save->CageOutFeelingTimeCat(catNo, identityNo);
    }
    return true;
  }
  SaveData::Data* data = SaveData::LiveData();
  // Equality already counts as full: with 5 shown and a capacity of 5 the window opens and nothing
  // is placed. Without live data no limit applies here, unlike in CheckCatCapacity.
  if (data != nullptr && catNum >= data->catCapacityCurrent) {
    OpenCatMaxUp();
    return false;
  }
  for (auto& ref : catList) {
    CatManager* cat = ref.get();
    // The first hidden place is used, which need not be the one this hamster had before.
    if (cat == nullptr || cat->gameObject()->activeSelf()) continue;
    // A hidden place keeps the kind and copy it last held. If the same hamster returns to it, it
    // also keeps its old position; a different one gets a new random position. This must be read
    // before ChangeAtlas is called with the new numbers.
    const bool heldAnother = cat->catNo != catNo || cat->identityNo != identityNo;
    cat->gameObject()->SetActive(true);
    if (heldAnother) cat->transform().SetLocalPosition(GetRandomPosition());
    cat->Scale = scale;
    cat->SetDefaultScale();
    cat->ChangeAtlas(catNo, identityNo);
    cat->ChangeMotion(CatManager::MotionType::None);
    if (save != nullptr && save->oRMAccess) {
      const auto row =
          save->oRMAccess->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Cat), catNo, identityNo);
      const std::optional<Mst_Cat> master = MasterCat(catNo);
      // Without a stored row both progress values start at 0, and without master data so do both
      // needs.
      cat->ChangeInfo(row ? row->state01 : 0, row ? row->state02 : 0, master ? master->need_stroke : 0,
                      master ? master->need_eat : 0);
    }
    if (icon->checkSprite) icon->checkSprite->gameObject()->SetActive(true);
    ++catNum;
    if (save != nullptr) {
      // Stores this cage's number in the row, the value GetCageCats matches when the cage is next
      // built.
      save->UpdateItemUseFlag(static_cast<int32_t>(ORMAccess::CategoryType::Cat), catNo, identityNo, cageNo);
      save->CageInFeelingTimeCat(catNo, identityNo);
    }
    cat->UpdateFeeling();
    SetFinger(static_cast<int32_t>(FingerIndex::CloseCatSelect));
    return true;
  }
  return true;
}

void CageManager::InitPlayground() {
  for (auto& object : dressUpSceneObjectList) {
    if (object) object->SetActive(DressUpScene);
  }
  for (auto& object : nomalCageObjectList) {
    if (object) object->SetActive(!DressUpScene);
  }
  if (!DressUpScene) return;
  SaveData* save = SaveData::instance.get();
  const std::vector<bool> active = save != nullptr ? save->GetDressHamsterActiveList() : std::vector<bool>{};
  for (size_t i = 0; i < hamsterAnimationList.size(); ++i) {
    HamsterAnimation* model = hamsterAnimationList[i].get();
    if (model == nullptr) continue;
    // Hidden models get a position as well, because ChangeHamsterAnimation only switches a model
    // on and does not place it.
    model->transform().SetLocalPosition(GetRandomPosition());
    // With an empty list only the first model is shown. With a list of two entries those decide
    // for models 0 and 1, and the models from index 2 on stay hidden.
    const bool shown = i < active.size() ? active[i] : i == 0;
    model->gameObject()->SetActive(shown);
    if (shown) ++catNum;
  }
  // The flag is set before the help opens, so the help comes up by itself only while the flag is
  // still unset.
  if (dressHelpManager && !dressHelpManager->HelpFlag()) {
    dressHelpManager->SetHelpFlag(true);
    dressHelpManager->OpenHelp();
  }
}

// Toggles a playground model. Its icon is looked up under copy 0, since models are told apart by
// kind alone. False means no icon, no model of that kind, or no room; in those cases nothing has
// been changed.
bool CageManager::ChangeHamsterAnimation(int32_t catNo) {
  CatSelectWindow* window = catSelectWindow.get();
  if (window == nullptr || window->GetCatIcon(catNo, 0) == nullptr) return false;
  CatIcon* icon = window->GetCatIcon(catNo, 0);
  HamsterAnimation* model = nullptr;
  for (auto& ref : hamsterAnimationList) {
    if (ref && ref->catNo == catNo) model = ref.get();
  }
  if (model == nullptr) return false;
  SaveData* save = SaveData::instance.get();
  const bool shown = model->gameObject()->activeSelf();
  // Only showing is limited by the capacity, so a model can still be hidden when the playground is
  // full.
  if (!shown) {
    SaveData::Data* data = SaveData::LiveData();
    if (data != nullptr && catNum >= data->playgroundCatCapacityCurrent) {
      OpenCatMaxUpPlayground();
      return false;
    }
    ++catNum;
  } else {
    --catNum;
  }
  // shown holds the state before the toggle, so its opposite goes to the model, the tick and the
  // save alike.
  model->gameObject()->SetActive(!shown);
  if (icon->checkSprite) icon->checkSprite->gameObject()->SetActive(!shown);
  if (save != nullptr) save->SetDressHamsterActive(catNo, !shown);
  return true;
}

// The caller names the flag by a pointer to member, so one search serves the bed, hurdle and swing
// questions. Hamsters that are not active in the scene are passed over: a flag left set on a
// hidden place does not count.
bool CageManager::AnyActiveWith(bool CatManager::*flag) {
  // Asked every frame: the two lists of GetCatManagerList are read in place.
  const auto active = [flag](const CatManager* cat) {
    return cat != nullptr && cat->gameObject()->activeInHierarchy() && cat->*flag;
  };
  for (auto& place : catList) {
    if (active(place.get())) return true;
  }
  for (auto& model : hamsterAnimationList) {
    if (active(model.get())) return true;
  }
  return false;
}

bool CageManager::CheckBedSleepCat() { return AnyActiveWith(&CatManager::bedSleepFlag); }
bool CageManager::CheckHurdleCat() { return AnyActiveWith(&CatManager::hurdleFlag); }
bool CageManager::CheckSwingCat() { return AnyActiveWith(&CatManager::swingFlag); }

// Only restarts the countdown; the next UpdateStrokeNum makes the number visible. The fade-in
// timer is left as it is, so a call during the display does not blank the number first.
void CageManager::PlayStrokeNum() { strokeNumDispTimer = StrokeNumDispTime; }

void CageManager::UpdateStrokeNum() {
  if (!strokeNumSprite || !strokeNumLabel) return;
  const bool rouletteShown = rouletteButton && rouletteButton->activeInHierarchy();
  // While the roulette button is shown the countdown stands still, because the method returns
  // before reducing it; what is left of the display runs once the button is gone. Clearing the
  // other timer makes that fade-in start from fully transparent.
  if (rouletteShown || strokeNumDispTimer <= 0) {
    strokeNumSprite->SetAlpha(0);
    strokeNumStartClearDsipTimer = 0;
    return;
  }
  const float dt = engine::Time::deltaTime();
  const float t = std::max(strokeNumDispTimer - dt, 0.0f);
  strokeNumDispTimer = t;
  float alpha;
  // Fading in, alpha is twice the time since the start: 0.25 s gives 0.5, and from 0.5 s on the
  // cap below holds it at 1.
  if (strokeNumStartClearDsipTimer < StrokeNumStartClearlyDispTime && t >= StrokeNumClearlyDispTime) {
    strokeNumStartClearDsipTimer += dt;
    alpha = 2 * strokeNumStartClearDsipTimer;
  } else {
    // Fading out, alpha is twice the time left: 0.2 s gives 0.4. The fade-in timer follows the
    // time left, so if PlayStrokeNum is called at that point and the number fades in again, it
    // rises from about 0.4 instead of jumping to 0.
    alpha = 2 * t;
    strokeNumStartClearDsipTimer = t;
  }
  strokeNumSprite->SetAlpha(std::min(alpha, 1.0f));
  strokeNumLabel->SetText(std::to_string(CatManager::StrokeNum));
}

// The position and rotation tables have matching lengths, 11 entries each for the cage finger and
// 8 each for the dress-up finger. Keep each pair equal in length and order when a step is added or
// moved.
CageManager::CageManager()
    : fingerPos({{61, 318, 0},
                 {-116, 46, 0},
                 {201, 190, 0},
                 {120, -212, 0},
                 {-40, -212, 0},
                 {-10, 100, 0},
                 {73, -20, 0},
                 {200, 180, 0},
                 {0, 0, 0},
                 {0, 0, 0},
                 {0, 0, 0}}),
      fingerRot({0, 0, 0, 180, 180, 0, 0, 0, 180, 180, 180}),
      mixTutorialStateList({{{-120, -200, 0}, {0, 0, 180}, {0, 180, 0}},
                            {{0, -85, 0}, {}, {}},
                            {{0, 0, 0}, {}, {}},
                            {{0, -65, 0}, {}, {}},
                            {{0, -70, 0}, {}, {0, 240, 0}},
                            {{0, -70, 0}, {}, {0, 250, 0}},
                            {{0, -265, 0}, {}, {}},
                            {{0, -75, 0}, {}, {}},
                            {{0, -75, 0}, {}, {0, 270, 0}},
                            {{0, 0, 0}, {}, {}},
                            {{0, 0, 0}, {}, {}}}),
      fingerPosDress({{-120, -210, 0},
                      {100, -140, 0},
                      {205, 175, 0},
                      {42, -208, 0},
                      {61, 318, 0},
                      {0, 0, 0},
                      {0, 0, 0},
                      {207, 160, 0}}),
      fingerRotDress({180, 180, 0, 180, 0, 180, 180, 0}) {}
CageManager::CageManager(const CageManager& other) = default;
