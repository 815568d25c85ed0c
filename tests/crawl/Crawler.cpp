#include "tests/crawl/Crawler.h"
#include "tests/crawl/BackKey.h"
#include "tests/crawl/NamedCalls.h"
#include "tests/crawl/WindowPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>

#include "device/PurchaseService.h"
#include "app/SceneSetFields.h"
#include "engine/DroppedCalls.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toolkit/touch/TouchEventCamera.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/events/UICamera.h"

namespace crawl {
namespace {

// Frames a tap is given to show its effect: a window's opening tween takes half a second.
constexpr int kTapFrames = 40;

bool CrawlUnder(const std::string& path, const std::vector<std::string>& scope) {
  if (scope.empty()) return true;
  return std::any_of(scope.begin(), scope.end(), [&](const std::string& top) {
    return path == top ||
           (path.size() > top.size() && path.compare(0, top.size(), top) == 0 && path[top.size()] == '/');
  });
}

const engine::GameObject* CrawlTreeTopOf(const engine::GameObject* go) {
  while (go->parent() != nullptr) go = go->parent();
  return go;
}

// The camera that draws the object: one above it, else the one in its tree (a map's camera sits
// beside the icons it shows), else the camera a scene's world takes touches through.
const engine::Camera* CrawlCameraOf(const engine::GameObject& go) {
  for (const engine::GameObject* at = &go; at; at = at->parent()) {
    if (auto* camera = at->GetComponent<engine::Camera>()) return camera;
  }
  const engine::GameObject* top = CrawlTreeTopOf(&go);
  for (const engine::Camera* camera : engine::Camera::allCameras()) {
    if (CrawlTreeTopOf(camera->gameObject()) == top) return camera;
  }
  for (const auto* touch : engine::World::Current().FindObjectsOfType<Quillmarsh::Touch::TouchEventCamera>()) {
    if (touch->targetCamera) return touch->targetCamera.get();  // the camera of a scene's world
  }
  return engine::World::Current().FindObjectOfType<engine::Camera>();
}

engine::Vector3 CrawlCentre(const engine::GameObject& go) {
  if (auto* box = go.GetComponent<engine::BoxCollider>()) return box->WorldBox().centre;
  return go.transform().position();
}

// A popup's blocker: a collider that takes taps and does nothing with them, or one that covers
// nearly the whole screen.
bool CrawlIsBlocker(const engine::GameObject& go) {
  if (!TakesTaps(go)) return true;
  auto* box = go.GetComponent<engine::BoxCollider>();
  const engine::Camera* camera = CrawlCameraOf(go);
  if (box == nullptr || camera == nullptr) return false;
  const engine::OrientedBox world = box->WorldBox();
  const engine::Vector3 low = camera->WorldToScreenPoint(world.centre - world.halfExtents);
  const engine::Vector3 high = camera->WorldToScreenPoint(world.centre + world.halfExtents);
  return std::abs(high.x - low.x) >= 0.9f * static_cast<float>(engine::Screen::width()) &&
         std::abs(high.y - low.y) >= 0.9f * static_cast<float>(engine::Screen::height());
}

// What a tap at a screen point reaches: a UI camera's widget, else for an object outside every UI
// camera's tree (the cage's hamsters and furniture), the nearest shape a touch-event camera's ray
// meets there.
const engine::GameObject* CrawlTapReaches(const engine::GameObject& go, engine::Vector2 screen) {
  if (const engine::GameObject* widget = ui::UICamera::Raycast(screen)) return widget;
  const engine::GameObject* top = CrawlTreeTopOf(&go);
  for (const ui::UICamera* camera : ui::UICamera::list()) {
    if (CrawlTreeTopOf(camera->gameObject()) == top) return nullptr;
  }
  for (const auto* touch : engine::World::Current().FindObjectsOfType<Quillmarsh::Touch::TouchEventCamera>()) {
    if (!touch->targetCamera || !touch->gameObject()->activeInHierarchy()) continue;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(touch->targetCamera->ScreenPointToRay({screen.x, screen.y, 0}), hit))
      return hit.gameObject();
  }
  return nullptr;
}

ui::ScrollView* CrawlListOf(const engine::GameObject& go) {
  for (const engine::GameObject* at = go.parent(); at; at = at->parent()) {
    if (auto* list = at->GetComponent<ui::ScrollView>()) return list;
  }
  return nullptr;
}

bool CrawlOnScreen(const engine::Vector3& screen) {
  return screen.x >= 0 && screen.x <= static_cast<float>(engine::Screen::width()) && screen.y >= 0 &&
         screen.y <= static_cast<float>(engine::Screen::height());
}

// Where the object's centre shows on the screen, while it shows: on the screen and not clipped
// away by its panel.
std::optional<engine::Vector2> CrawlShownAt(const engine::GameObject& go) {
  const engine::Camera* camera = CrawlCameraOf(go);
  if (camera == nullptr) return std::nullopt;
  const engine::Vector3 world = CrawlCentre(go);
  const ui::Panel* panel = ui::Panel::Find(&go);
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  if ((panel != nullptr && !panel->IsVisible(world)) || !CrawlOnScreen(screen)) return std::nullopt;
  return engine::Vector2{screen.x, screen.y};
}

// The stroke of a finger on a list that moves `target` towards the middle of the list's view: at
// most half the view (the list runs on a little after the finger lifts), and at least enough to
// pass the distance a finger moves before a press becomes a drag.
engine::Vector2 CrawlScrollStroke(const ui::ScrollView& list, engine::Vector2 middle, engine::Vector2 halfView,
                                  engine::Vector2 target) {
  constexpr float kShortestStroke = 80;
  const auto along = [&](float wanted, float most) {
    if (std::abs(wanted) < 1) return 0.0f;
    return std::copysign(std::clamp(std::abs(wanted), kShortestStroke, std::max(most, kShortestStroke)), wanted);
  };
  engine::Vector2 stroke{along(middle.x - target.x, halfView.x), along(middle.y - target.y, halfView.y)};
  if (list.movement == ui::ScrollView::Movement::Vertical) stroke.x = 0;
  if (list.movement == ui::ScrollView::Movement::Horizontal) stroke.y = 0;
  return stroke;
}

// The active object at that path; `nth` counts the earlier active objects of the same path.
engine::GameObject* CrawlObjectAt(const std::string& path, int nth) {
  engine::GameObject* found = nullptr;
  int seen = 0;
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    if (found || !go.activeInHierarchy() || go.name().empty() || path.find(go.name()) == std::string::npos) return;
    if (engine::DroppedCalls::PathOf(go) != path) return;
    if (seen++ == nth) found = &go;
  });
  return found;
}

bool CrawlShownUnder(const Snapshot& snapshot, const std::string& top) {
  return std::any_of(snapshot.shown.begin(), snapshot.shown.end(),
                     [&](const auto& shown) { return CrawlUnder(shown.first, {top}); });
}

bool CrawlHasTappable(const std::vector<std::string>& scope) {
  bool any = false;
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    any = any || (go.activeInHierarchy() && TakesTaps(go) && CrawlUnder(engine::DroppedCalls::PathOf(go), scope));
  });
  return any;
}

// The lines a web request writes of itself (its address, fields and reply), which repeat with
// every request of the same kind.
bool CrawlIsTransferEcho(const std::string& line) {
  return line.empty() || line[0] == '{' || line[0] == '[' || line.rfind("http", 0) == 0 ||
         line.rfind("server:", 0) == 0 || line.find(" : ") != std::string::npos;
}

// The store's error line for a purchase sheet the crawl itself cancelled.
bool CrawlIsCancelledSheet(const std::string& line) {
  return line.rfind("PurchaseManager.OnPurchaseFailed(", 0) == 0 &&
         line.find("PurchaseFailureReason:UserCancelled") != std::string::npos;
}

// Lines a single tap may rightly log twice: a stage's start asks the app manager for its
// information dialog both when its controller is enabled and when it starts, and the manager
// logs every ask.
bool CrawlIsLoggedPerAsk(const std::string& line) { return line == "OpenInformationDialog"; }

std::string CrawlCut(std::string text, size_t most = 160) {
  if (text.size() > most) text = text.substr(0, most) + "…";
  return text;
}

// What a tap at the object's centre reaches when that is neither the object nor a widget of its
// own (a lock mark, a badge): the object's cover, or null when the tap reaches the object.
std::optional<std::string> CrawlCoverAt(const engine::GameObject& object, engine::Vector2 at) {
  const engine::GameObject* hit = CrawlTapReaches(object, at);
  if (hit == &object) return std::nullopt;
  if (hit == nullptr) return std::string("nothing");
  const std::string path = engine::DroppedCalls::PathOf(*hit);
  if (CrawlUnder(path, {engine::DroppedCalls::PathOf(object)})) return std::nullopt;
  return path;
}

}  // namespace

std::function<bool(const std::string&)> FirstTapsUnder(std::vector<std::string> prefixes, bool under) {
  return [prefixes = std::move(prefixes), under](const std::string& path) {
    const bool found = std::any_of(prefixes.begin(), prefixes.end(),
                                   [&](const std::string& prefix) { return path.rfind(prefix, 0) == 0; });
    return found == under;
  };
}

int CloseRank(const std::string& name) {
  // Closing words first; the words that also confirm something last. A word of the name counts,
  // not a part of one ("StrokeButton" holds no "ok").
  static const std::vector<std::string> kinds = {"close", "batsu",  "resume", "cancel", "no", "back",
                                                 "exit",  "return", "end",    "ok",     "yes"};
  std::vector<std::string> words(1);
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(name[i]);
    const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
    const bool endsCapitals = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1])) && i + 1 < name.size() &&
                              std::islower(static_cast<unsigned char>(name[i + 1]));
    const bool startsWord = std::isupper(ch) && (afterLower || endsCapitals);
    if (!std::isalpha(ch) || startsWord) words.emplace_back();
    if (std::isalpha(ch)) words.back() += static_cast<char>(std::tolower(ch));
  }
  int best = -1;
  for (std::string word : words) {
    for (const char* suffix : {"button", "btn"}) {
      const std::string end = suffix;
      if (word.size() > end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0)
        word.resize(word.size() - end.size());
    }
    const auto kind = std::find(kinds.begin(), kinds.end(), word);
    const int rank = kind == kinds.end() ? -1 : static_cast<int>(kind - kinds.begin());
    if (rank >= 0 && (best < 0 || rank < best)) best = rank;
  }
  return best;
}

Crawler::Crawler(std::string area, Reach reach)
    : onWindowVisited(WindowPicturesFromEnvironment()), area_(std::move(area)), reach_(std::move(reach)) {}

Crawler::~Crawler() {
  game_.reset();
  engine::DroppedCalls::SetWatching(false);
}

Snapshot Crawler::Now() const { return Snapshot::Take(game_->server() ? game_->server()->journal().total() : 0); }

void Crawler::Add(Check check, std::string subject, std::string text, std::string scene) {
  if (scene.empty() && game_) scene = game_->ActiveScene();
  Finding f{check, std::move(scene), std::move(subject), std::move(text)};
  const std::string key = std::string(CheckName(check)) + "|" + f.scene + "|" + f.subject;
  if (!reported_.insert(key).second) return;
  std::cout << "crawl " << area_ << ": finding " << f.Line() << "\n";
  findings_.push_back(std::move(f));
}

void Crawler::TakeDroppedCalls(const std::string& during) {
  for (const engine::DroppedCall& call : engine::DroppedCalls::Take()) {
    const bool open = std::any_of(OpenCalls().begin(), OpenCalls().end(), [&](const OpenCall& o) {
      return call.method == o.method && call.reason == engine::DroppedCall::Reason::NoReceiver;
    });
    if (open) continue;
    Add(Check::ByName, (call.target.empty() ? std::string("(no target)") : call.target) + "." + call.method,
        std::string(engine::ReasonText(call.reason)) + ", " + during);
  }
}

void Crawler::TakeLogLines(const std::string& during) {
  const auto& lines = game_->log.lines();
  for (; logSeen_ < lines.size(); ++logSeen_) {
    const engine::LogLine& line = lines[logSeen_];
    if (line.type == engine::LogType::Log || CrawlIsCancelledSheet(line.text)) continue;
    Add(Check::LogLine, CrawlCut(line.text),
        std::string(line.type == engine::LogType::Warning ? "a warning" : "an error") + ", " + during);
  }
}

bool Crawler::Reached(bool fresh) {
  if (fresh) {
    game_ = std::make_unique<testsupport::GameRun>(options);
    engine::DroppedCalls::SetWatching(true);
    logSeen_ = 0;
    if (!game_->Start()) return false;
  } else {
    game_->Pause();  // the player leaves the app, which saves the record, and starts it again
    if (!game_->Restart()) return false;
    game_->session().StopAutoplay();  // a scripted player only brings the fresh run to the area
  }
  const bool reached = reach_(*game_, fresh);
  TakeDroppedCalls(fresh ? "on the way to the area" : "on the way back to the area");
  TakeLogLines(fresh ? "on the way to the area" : "on the way back to the area");
  return reached;
}

bool Crawler::Rebuild(const std::vector<std::string>& route) {
  std::cout << "crawl " << area_ << ": restart, then " << route.size() << " tap(s) back\n";
  if (!Reached(false)) {
    Add(Check::Effect, area_, "the area could not be reached again after a restart");
    return false;
  }
  for (const std::string& path : route) {
    Settled(30);
    engine::GameObject* object = CrawlObjectAt(path, 0);
    const engine::Camera* camera = object ? CrawlCameraOf(*object) : nullptr;
    if (camera == nullptr || !BringIntoView(*object)) {
      std::cout << "crawl " << area_ << ": the route's " << path << " is not there after the restart\n";
      return false;
    }
    const engine::Vector3 at = camera->WorldToScreenPoint(CrawlCentre(*object));
    game_->Tap({at.x, at.y});
    Settled(kTapFrames);
  }
  TakeDroppedCalls("replaying a route");
  TakeLogLines("replaying a route");
  return true;
}

void Crawler::Settled(int frames) {
  game_->StepUntilNetworkQuiet(5, 600);
  game_->Step(frames);
}

void Crawler::Settle() {
  Settled(20);
  const Snapshot a = Now();
  game_->Step(45);
  drift_.Add(Drift::Between(a, Now()));
}

bool Crawler::SameShown(const Snapshot& a, const Snapshot& b) const {
  // What shows and hides by itself (a hamster's body of each motion) does not count.
  const auto steady = [this](std::multiset<std::string> tappable) {
    std::erase_if(tappable,
                  [this](const std::string& path) { return drift_.shown.count(path) > 0 || MovesByItself(path); });
    return tappable;
  };
  // A dragged view (the map) looking elsewhere shows other buttons where the crawl would tap.
  const auto views = [](const Snapshot& s) {
    std::map<std::string, std::string> out;
    for (auto it = s.looks.lower_bound("view:"); it != s.looks.end() && it->first.rfind("view:", 0) == 0; ++it)
      out.insert(*it);
    return out;
  };
  return a.scene == b.scene && a.quitting == b.quitting && steady(a.tappable) == steady(b.tappable) &&
         views(a) == views(b);
}

void Crawler::ReportHidden() {
  for (const auto& entry : hidden_) {
    const std::string& key = entry.first;
    const std::string& blocker = entry.second;
    if (reached_.count(key)) continue;
    const std::string path = key.substr(key.find('|') + 1);
    const bool allowed = std::any_of(HiddenButtons().begin(), HiddenButtons().end(), [&](const HiddenButton& h) {
      return area_ == h.area && blocker.rfind(h.blocker, 0) == 0;
    });
    if (allowed) continue;
    Add(Check::Reach, path, "lies behind " + blocker + " whenever the crawl looks, so no tap of the crawl reaches it",
        key.substr(0, key.find('|')));
  }
}

void Crawler::VisitScene() {
  const std::string scene = game_->ActiveScene();
  if (!scenes_.insert(scene).second) return;
  std::cout << "crawl " << area_ << ": scene " << scene << "\n";
  CheckSceneFields();
  const NamedCallCheck calls = CheckNamedCalls();
  namedCalls_ += calls.held;
  for (const UnansweredCall& call : calls.unanswered) Add(Check::ByName, call.call, call.why + ": " + call.holder);
}

void Crawler::CheckSceneFields() {
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    for (const auto& component : go.components()) {
      if (!component->IsAlive()) continue;
      const bool listed = std::any_of(app::SceneSetFields().begin(), app::SceneSetFields().end(),
                                      [&](const app::SceneSetComponent& c) { return c.holds(*component); });
      if (!listed) continue;
      ++components_;
      for (const std::string& field : app::UnsetSceneFields(*component)) {
        Add(Check::Field, engine::DroppedCalls::PathOf(go) + " " + field,
            "the scene leaves it empty and no allowance says why");
      }
    }
  });
}

void Crawler::CheckBackKey(const std::vector<std::string>& window, const Snapshot& before, const Tappable& opener) {
  game_->Tap(opener.at);
  Settled(kTapFrames);
  game_->Step(61);  // the key acts at most once a second
  game_->Key(engine::KeyCode::Escape);
  ++backKeys_;
  Settled(kTapFrames);
  TakeDroppedCalls("closing " + window.front() + " by the back key");
  TakeLogLines("closing " + window.front() + " by the back key");
  std::cout << "crawl " << area_ << ": back key on " << window.front() << "\n";
  if (SameShown(before, Now())) return;
  Add(Check::Closes, window.front(), "the back key does not close it: " + Compare(before, Now(), drift_).Describe());
  Close(window, before, opener.path, false);
}

std::vector<Crawler::Tappable> Crawler::Survey(const std::vector<std::string>& scope) {
  std::vector<Tappable> out;
  std::vector<engine::GameObject*> candidates;
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    if (go.activeInHierarchy() && TakesTaps(go)) candidates.push_back(&go);
  });
  for (engine::GameObject* go : candidates) {
    const std::string path = engine::DroppedCalls::PathOf(*go);
    if (!CrawlUnder(path, scope)) continue;
    const engine::Camera* camera = CrawlCameraOf(*go);
    if (camera == nullptr) continue;
    const engine::Vector3 world = CrawlCentre(*go);
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const ui::Panel* panel = ui::Panel::Find(go);
    const bool clipped = panel != nullptr && !panel->IsVisible(world);
    if (!CrawlOnScreen(screen) || clipped) {
      if (CrawlListOf(*go) != nullptr) {
        out.push_back({path, {screen.x, screen.y}, false});  // the list is scrolled before it is tapped
      } else {
        Add(Check::Reach, path,
            std::string(clipped ? "is clipped away by its panel" : "lies off the screen") + " at (" +
                std::to_string(static_cast<int>(screen.x)) + ", " + std::to_string(static_cast<int>(screen.y)) +
                ") and no list scrolls it there");
      }
      continue;
    }
    const engine::GameObject* hit = CrawlTapReaches(*go, {screen.x, screen.y});
    // A widget of its own (a lock mark, a badge) may take the button's tap.
    if (hit != nullptr && CrawlUnder(engine::DroppedCalls::PathOf(*hit), {path})) hit = go;
    if (hit != go) {
      if (hit != nullptr && CrawlIsBlocker(*hit)) {
        // Behind a popup's blocker: a later visit, or the state after the popup, may reach it.
        hidden_.emplace(game_->ActiveScene() + "|" + path, engine::DroppedCalls::PathOf(*hit));
        continue;
      }
      Add(Check::Reach, path,
          "a tap at its centre reaches " + (hit ? engine::DroppedCalls::PathOf(*hit) : std::string("nothing")));
      continue;
    }
    out.push_back({path, {screen.x, screen.y}});
  }
  return out;
}

std::set<const Crawler::Tappable*> Crawler::ScrolledTo(const std::vector<Tappable>& surveyed) {
  const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2};
  const auto away = [&](const Tappable& t) { return std::hypot(t.at.x - middle.x, t.at.y - middle.y); };
  std::map<const ui::ScrollView*, const Tappable*> farthest;
  for (const Tappable& t : surveyed) {
    const engine::GameObject* object = t.inView ? nullptr : CrawlObjectAt(t.path, 0);
    const ui::ScrollView* list = object != nullptr ? CrawlListOf(*object) : nullptr;
    if (list == nullptr) continue;
    const Tappable*& far = farthest[list];
    if (far == nullptr || away(t) > away(*far)) far = &t;
  }
  std::set<const Tappable*> out;
  for (const auto& entry : farthest) out.insert(entry.second);
  return out;
}

// Where a finger that drags the list goes down: on the shown widget that drags it (a member of the
// list, or a drag area behind it) nearest the middle of its view, else the middle itself.
engine::Vector2 CrawlDragStart(const ui::ScrollView& list, engine::Vector2 middle) {
  std::optional<engine::Vector2> best;
  float nearest = 0;
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    const auto* drag = go.activeInHierarchy() ? go.GetComponent<ui::DragScrollView>() : nullptr;
    if (drag == nullptr || (drag->scrollView.get() != &list && CrawlListOf(go) != &list)) return;
    const std::optional<engine::Vector2> at = CrawlShownAt(go);
    if (!at || ui::UICamera::Raycast(*at) != &go) return;
    const float away = std::hypot(at->x - middle.x, at->y - middle.y);
    if (!best || away < nearest) {
      best = at;
      nearest = away;
    }
  });
  return best.value_or(middle);
}

bool Crawler::BringIntoView(const engine::GameObject& go) {
  constexpr int kStrokes = 12;
  const ui::ScrollView* list = CrawlListOf(go);
  const ui::Panel* view = list != nullptr ? list->panel() : nullptr;
  const engine::Camera* camera = CrawlCameraOf(go);
  if (view == nullptr || camera == nullptr) return CrawlShownAt(go).has_value();
  for (int stroke = 0; stroke < kStrokes && !CrawlShownAt(go); ++stroke) {
    const ui::ClipRegion region = view->finalClipRegion();
    const engine::Transform& frame = view->transform();
    const engine::Vector3 middle =
        camera->WorldToScreenPoint(frame.TransformPoint({region.center.x, region.center.y, 0}));
    const engine::Vector3 corner = camera->WorldToScreenPoint(
        frame.TransformPoint({region.center.x + region.size.x / 2, region.center.y + region.size.y / 2, 0}));
    const engine::Vector3 target = camera->WorldToScreenPoint(CrawlCentre(go));
    const engine::Vector2 move = CrawlScrollStroke(*list, {middle.x, middle.y},
                                                   {std::abs(corner.x - middle.x), std::abs(corner.y - middle.y)},
                                                   {target.x, target.y});
    const engine::Vector2 from = CrawlDragStart(*list, {middle.x, middle.y});
    game_->session().inputs().Drag(game_->session().frame() + 1, from, {from.x + move.x, from.y + move.y}, 10);
    game_->Step(12);
    Settled(kTapFrames);
  }
  return CrawlShownAt(go).has_value();
}

std::optional<Crawler::Tappable> Crawler::WhenUncovered(const std::string& path, int nth,
                                                        const std::vector<std::string>& route) {
  // Frames a cover is waited out: a message that closes by itself shows for two and a half seconds.
  constexpr int kCoverFrames = 240;
  std::optional<std::string> cover;
  std::optional<Tappable> button;
  const auto look = [&] {
    engine::GameObject* object = CrawlObjectAt(path, nth);
    if (object == nullptr || !TakesTaps(*object) || !CrawlShownAt(*object)) {
      cover = "nothing: it is gone";
      return false;
    }
    const engine::Vector3 at = CrawlCameraOf(*object)->WorldToScreenPoint(CrawlCentre(*object));
    button = Tappable{path, {at.x, at.y}};
    cover = CrawlCoverAt(*object, button->at);
    return !cover.has_value();
  };
  if (game_->StepUntil(look, kCoverFrames)) return button;
  // What covers it may be what an earlier tap left open: the state is built again once.
  const std::string first = *cover;
  if (!Rebuild(route)) return std::nullopt;
  Settle();
  engine::GameObject* object = CrawlObjectAt(path, nth);
  if (object == nullptr || !TakesTaps(*object)) return std::nullopt;  // gone with the state it belonged to
  if (BringIntoView(*object) && game_->StepUntil(look, kCoverFrames)) return button;
  Add(Check::Reach, path,
      "a tap at its centre reaches " + first + ", and again after the state is built anew (" + cover.value_or("") + ")");
  return std::nullopt;
}

Effect Crawler::TapAndSee(const Tappable& button, const Drift& drift) {
  const Snapshot before = Now();
  const size_t logFrom = game_->log.lines().size();
  const engine::GameObject* tapped = ui::UICamera::Raycast(button.at);
  const bool quiet = std::any_of(QuietButtons().begin(), QuietButtons().end(), [&](const QuietButton& q) {
    const std::string suffix = q.suffix;
    const bool named = button.path.size() >= suffix.size() &&
                       button.path.compare(button.path.size() - suffix.size(), suffix.size(), suffix) == 0;
    return named && (q.when == nullptr || (tapped != nullptr && q.when(*tapped)));
  });
  game_->Tap(button.at);
  ++taps_;
  Settled(kTapFrames);
  // The phone's purchase sheet a buy button shows is the button's effect; the crawl cancels it,
  // as a player who only looks would.
  const std::string sheet = device::PurchaseService::purchaseSheet();
  if (!sheet.empty()) {
    device::PurchaseService::CancelPurchaseSheet();
    Settled(kTapFrames);
  }
  const Snapshot after = Now();
  Effect effect = Compare(before, after, drift);
  if (!sheet.empty()) ++effect.deviceCalls;
  // A picture that changes away from the button is an animation running on its own; the
  // button's own pictures and those of its neighbours (tabs, toggles) show its effect.
  const std::string near = button.path.substr(0, button.path.rfind('/'));
  std::erase_if(effect.looksChanged, [&](const std::string& key) {
    return key.rfind("sprite:", 0) == 0 && !CrawlUnder(key.substr(7), {near});
  });
  std::erase_if(effect.appeared, MovesByItself);
  std::erase_if(effect.disappeared, MovesByItself);
  const std::string during = "tapping " + button.path;

  // A scene change starts many components, which may each ask for the same file; a tap's own
  // handlers run once.
  // Files (pictures, links) are fetched by whoever shows them; a posted request is the handler's.
  std::vector<server::RequestJournal::Entry> sent = game_->ServerRequests();
  sent.erase(sent.begin(), sent.end() - static_cast<std::ptrdiff_t>(std::min(sent.size(), effect.requestCount)));
  for (const auto& entry : sent) effect.requests.push_back(entry.path);
  if (!effect.sceneChanged) {
    for (size_t i = 1; i < sent.size(); ++i) {
      if (!sent[i].fields.empty() && sent[i].path == sent[i - 1].path && sent[i].fields == sent[i - 1].fields) {
        Add(Check::Effect, button.path, "one tap sent " + sent[i].path + " twice");
      }
    }
    std::map<std::string, int> lineCounts;
    const auto& lines = game_->log.lines();
    for (size_t i = logFrom; i < lines.size(); ++i) {
      if (CrawlIsTransferEcho(lines[i].text) || CrawlIsLoggedPerAsk(lines[i].text)) continue;
      if (++lineCounts[lines[i].text] == 2)
        Add(Check::Effect, button.path, "one tap logged \"" + CrawlCut(lines[i].text, 80) + "\" twice");
    }
  }
  TakeDroppedCalls(during);
  TakeLogLines(during);

  if (effect.empty() && !quiet) Add(Check::Effect, button.path, "a tap shows no effect");
  if (!effect.empty()) ++effects_;
  std::cout << "crawl " << area_ << ": tap " << button.path << ": " << effect.Describe() << "\n";
  return effect;
}

bool Crawler::CloseBySteps(const ClosingSteps& closing) {
  for (const char* step : closing.steps) {
    engine::GameObject* object = nullptr;
    engine::Vector3 at;
    const bool ready = game_->StepUntil(
        [&] {
          object = CrawlObjectAt(step, 0);
          if (object == nullptr || !TakesTaps(*object)) return false;
          for (const engine::GameObject* up = object; up; up = up->parent()) {
            if (tween::Tween::IsTweening(up)) return false;  // a window still opening takes no close
          }
          at = CrawlCameraOf(*object)->WorldToScreenPoint(CrawlCentre(*object));
          return ui::UICamera::Raycast({at.x, at.y}) == object;
        },
        1200);
    if (!ready) {
      Add(Check::Closes, closing.under, std::string("its closing step ") + step + " never came to take taps");
      return false;
    }
    game_->Tap({at.x, at.y});
    ++taps_;
  }
  return true;
}

bool Crawler::Close(const std::vector<std::string>& window, const Snapshot& before, const std::string& openedBy,
                    bool judge) {
  std::string how;
  const auto steps = std::find_if(WindowsClosedBySteps().begin(), WindowsClosedBySteps().end(),
                                  [&](const ClosingSteps& c) { return window.front().rfind(c.under, 0) == 0; });
  if (steps != WindowsClosedBySteps().end()) {
    if (!CloseBySteps(*steps)) return false;
    game_->StepUntil([&] { return CrawlObjectAt(window.front(), 0) == nullptr; }, 600);
    how = "its steps";
  } else {
    const std::vector<Tappable> inside = Survey(window);
    auto close = inside.end();
    int best = -1;
    for (auto it = inside.begin(); it != inside.end(); ++it) {
      if (!it->inView) continue;
      const int rank = CloseRank(it->path.substr(it->path.rfind('/') + 1));
      if (rank >= 0 && (best < 0 || rank < best)) {
        best = rank;
        close = it;
      }
    }
    if (close == inside.end()) {
      // Widgets that came in several places at once are a change of page, which closes by no button.
      if (judge && window.size() == 1)
        Add(Check::Closes, window.front(), "no button of the window (opened by " + openedBy + ") closes it");
      return false;
    }
    game_->Tap(close->at);
    ++taps_;
    how = close->path;
  }
  Settled(kTapFrames);
  TakeDroppedCalls("closing " + window.front());
  TakeLogLines("closing " + window.front());
  const Snapshot after = Now();
  std::cout << "crawl " << area_ << ": close " << window.front() << " by " << how << "\n";
  if (SameShown(before, after)) return true;
  const bool movesOn = std::any_of(ClosingsThatMoveOn().begin(), ClosingsThatMoveOn().end(),
                                   [&](const ClosingThatMovesOn& c) { return window.front() == c.window; });
  if (judge && after.scene == before.scene && !movesOn) {
    std::string taps;
    for (const std::string& path : after.tappable) {
      if (!before.tappable.count(path) && !MovesByItself(path)) taps += " +" + path;
    }
    for (const std::string& path : before.tappable) {
      if (!after.tappable.count(path) && !MovesByItself(path)) taps += " -" + path;
    }
    Add(Check::Closes, window.front(),
        "closing it by " + how + " leaves the scene changed: " + Compare(before, after, drift_).Describe() + "; taps" +
            CrawlCut(taps));
  }
  return false;
}

void Crawler::CrawlState(const std::vector<std::string>& route, const std::vector<std::string>& scope, int level) {
  Settle();
  const Drift& drift = drift_;
  Snapshot base = Now();
  const std::vector<Tappable> buttons = Survey(scope);
  const std::set<const Tappable*> scrolledTo = ScrolledTo(buttons);
  std::map<std::string, int> occurrences;
  for (const Tappable& listed : buttons) {
    const int nth = occurrences[listed.path]++;
    if (!listed.inView && !scrolledTo.count(&listed)) continue;
    const std::string key = base.scene + "|" + listed.path + "|" + std::to_string(nth);
    if (!tapped_.insert(key).second) continue;
    reached_.insert(base.scene + "|" + listed.path);
    if (route.empty() && firstTaps && !firstTaps(listed.path)) continue;  // another shard's
    if (!SameShown(base, Now())) {
      if (!Rebuild(route)) return;
      Settle();
      base = Now();
    }
    engine::GameObject* object = CrawlObjectAt(listed.path, nth);
    if (object == nullptr || !TakesTaps(*object)) {
      // What an earlier tap left (a panel that hides the map) may hide it: the state is built
      // again once before it counts as gone with the state it belonged to.
      if (!Rebuild(route)) return;
      Settle();
      base = Now();
      object = CrawlObjectAt(listed.path, nth);
      if (object == nullptr || !TakesTaps(*object)) continue;
    }
    // A list the game holds still (the first-play tutorial stops the furniture shop's) keeps what
    // lies beyond its view for later: the crawl of a state where it scrolls taps it.
    const ui::ScrollView* list = listed.inView ? nullptr : CrawlListOf(*object);
    if (list != nullptr && !list->isActiveAndEnabled()) continue;
    if (!BringIntoView(*object)) {
      Add(Check::Reach, listed.path, "lies out of its list's view, and no drag of the list brings it there");
      continue;
    }
    std::optional<Tappable> uncovered = WhenUncovered(listed.path, nth, route);
    if (!uncovered) continue;
    const Tappable button = *uncovered;
    const Snapshot before = Now();
    const Effect effect = TapAndSee(button, drift);
    if (effect.sceneChanged) {
      const std::string scene = game_->ActiveScene();
      VisitScene();
      if (follow.count(scene) && followed_.insert(scene).second) {
        std::vector<std::string> into = route;
        into.push_back(button.path);
        CrawlState(into, {}, 0);
      }
      continue;
    }
    std::vector<std::string> window;
    if (effect.disappeared.empty()) {
      for (const std::string& top : effect.appeared) {
        if (CrawlHasTappable({top})) window.push_back(top);
      }
    }
    if (window.empty()) continue;
    ++windows_;
    const engine::GameObject* opened = CrawlObjectAt(window.front(), 0);
    // Only a window the tap opened, not a popup within one already open.
    const engine::GameObject* backKeyWindow = opened != nullptr ? BackKeyWindowOf(*opened) : nullptr;
    const bool closesByBackKey = backKeyWindow != nullptr &&
                                 !CrawlShownUnder(before, engine::DroppedCalls::PathOf(*backKeyWindow));
    std::vector<std::string> inner = route;
    inner.push_back(button.path);
    if (onWindowVisited) onWindowVisited({area_, base.scene, window.front(), inner});
    std::cout << "crawl " << area_ << ": window " << window.front() << "\n";
    const bool deeper = level + 1 < depth;
    if (!deeper) Survey(window);  // its widgets are checked for reach even where the crawl goes no deeper
    // First the window is closed as it opened, which must leave the scene as it was; then it is
    // opened again and looked into.
    if (!Close(window, before, button.path, true)) continue;
    if (closesByBackKey) CheckBackKey(window, before, button);
    if (!deeper) continue;
    game_->Tap(button.at);
    Settled(kTapFrames);
    if (CrawlObjectAt(window.front(), 0) == nullptr && !Rebuild(inner)) continue;
    CrawlState(inner, window, level + 1);
    if (CrawlObjectAt(window.front(), 0) != nullptr) Close(window, before, button.path, false);
  }
  if (!SameShown(base, Now())) Rebuild(route);  // leave the state as it was found
}

bool Crawler::Run() {
  if (!Reached(true)) {
    ADD_FAILURE() << "the crawl of " << area_ << " could not reach its start";
    return false;
  }
  VisitScene();
  CrawlState({}, within, 0);
  ReportHidden();
  TakeDroppedCalls("at the end of the crawl");
  TakeLogLines("at the end of the crawl");
  return true;
}

void Crawler::ExpectKnownFindingsOnly() const {
  const Verdict verdict = Judge(area_, findings_);
  std::cout << "crawl " << area_ << ": visited " << scenesVisited() << " scene(s), " << windowsVisited()
            << " window(s), " << buttonsTapped() << " tap(s), " << backKeys_ << " back key(s), " << effects_
            << " effect(s), " << components_ << " component(s) with scene-set fields, " << namedCalls_
            << " by-name call(s) held; " << verdict.known.size() << " known finding(s), " << verdict.unexpected.size()
            << " new\n";
  for (const Finding& f : verdict.unexpected) ADD_FAILURE() << "new finding " << f.Line();
  for (const KnownFinding& k : verdict.stale) {
    ADD_FAILURE() << "the known finding [" << CheckName(k.check) << "] " << k.subject << " (" << k.item
                  << ") no longer shows: remove its line from tests/crawl/ExpectedFindings.cpp";
  }
}

}  // namespace crawl
