/*
 * Walks the objects of the current world and lists the by-name calls they hold that nothing would
 * answer. Each live component is matched against the kinds known to store such calls, and each
 * stored call is reduced to a holder, a label, a target and a method name. Those four meet in one
 * judging step, which raises the count of calls held and, where the name finds no answer, adds a
 * line to the result. Nothing is called on the way.
 */
#include "tests/crawl/NamedCalls.h"

#include "engine/DroppedCalls.h"
#include "engine/World.h"
#include "map/LevelMeter.h"
#include "map/TalkEvent.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/CountDown.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/Tutorial.h"
#include "services/share/NormalTweetButton.h"
#include "shell/CallMethod.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "shell/TouchUtility.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/CallMethod.h"
#include "toolkit/wimblet/WimbletButton.h"
#include "ui/Button.h"
#include "ui/EventDelegate.h"
#include "ui/Input.h"
#include "ui/PopupList.h"
#include "ui/ProgressBar.h"
#include "ui/Tweener.h"

namespace crawl {
namespace {

// One live component that knows the method is enough, whichever it is. Neither the object's active
// state nor the component's enabled flag is asked, so a call to a hidden window still counts as
// answered.
bool AnswersByName(const engine::GameObject& target, const std::string& method) {
  for (const auto& component : target.components()) {
    if (component->IsAlive() && component->Messages().Find(method) != nullptr) return true;
  }
  return false;
}

class UnansweredCallSearch {
 public:
  explicit UnansweredCallSearch(NamedCallCheck& check) : check_(check) {}

  // The step that the other overloads and helpers lead to. A button holding "Close", "Closse" and
  // a plain function for a window that knows only the first adds two to the count and one entry to
  // the list.
  void Look(const engine::GameObject& holder, const char* what, const engine::GameObject* target,
            const std::string& method) {
    // An entry without a method name is an unfilled slot: it leaves before the count, so held
    // tells how many calls were really judged.
    if (method.empty()) return;
    ++check_.held;
    // The place reads as path and label, for example "Window/Close (button click)".
    const std::string where = engine::DroppedCalls::PathOf(holder) + " (" + what + ")";
    // The null case has to come first, since the branch after it dereferences the target.
    if (target == nullptr) {
      check_.unanswered.push_back({where, "(no target)." + method, "it names a method and no target"});
    } else if (!AnswersByName(*target, method)) {
      check_.unanswered.push_back({where, engine::DroppedCalls::PathOf(*target) + "." + method,
                                   "no component of its target answers the method"});
    }
  }

  void Look(const engine::GameObject& holder, const char* what, const ui::EventDelegateList& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const ui::EventDelegate& delegate = list[i];
      // A delegate that carries a function has no name to look up, so it is neither judged nor
      // counted.
      if (delegate.function) continue;
      Look(holder, what, delegate.target.get(), delegate.methodName);
    }
  }

  // A deferred call of either generation (a target and a method name), or a list of them.
  template <class Call>
  void LookAtCall(const engine::GameObject& holder, const char* what, const Call& call) {
    // Call may be any type with a methodName and a target whose get() gives the object; a null
    // from it ends in the "(no target)" report.
    Look(holder, what, call.target.get(), call.methodName);
  }
  template <class Call>
  void LookAtCalls(const engine::GameObject& holder, const char* what, const std::vector<Call>& calls) {
    for (const Call& call : calls) LookAtCall(holder, what, call);
  }

  // Both chains run for every component, and one of a kind that neither knows passes through
  // without effect.
  void Look(const engine::GameObject& go, const engine::Component& component) {
    LookAtWidget(go, component);
    LookAtCallLists(go, component);
  }

 private:
  // The casts form one else-if chain, so a component is read as the first kind it matches and no
  // further. A new kind derived from one listed here needs its own branch ahead of its base.
  void LookAtWidget(const engine::GameObject& go, const engine::Component& component) {
    if (const auto* button = dynamic_cast<const ui::Button*>(&component)) {
      Look(go, "button click", button->onClick);
    } else if (const auto* tweener = dynamic_cast<const ui::Tweener*>(&component)) {
      Look(go, "tween finished", tweener->onFinished);
    } else if (const auto* input = dynamic_cast<const ui::Input*>(&component)) {
      Look(go, "input change", input->onChange);
      Look(go, "input submit", input->onSubmit);
    } else if (const auto* list = dynamic_cast<const ui::PopupList*>(&component)) {
      Look(go, "drop-down change", list->onChange);
    } else if (const auto* bar = dynamic_cast<const ui::ProgressBar*>(&component)) {
      Look(go, "bar change", bar->onChange);
    } else if (const auto* relay = dynamic_cast<const TouchMessage*>(&component)) {
      for (const auto& send : relay->sendObjects) Look(go, "tap relay", send.sendObject.get(), send.methodName);
    } else if (const auto* utility = dynamic_cast<const TouchUtility*>(&component)) {
      // An entry without an object is the relay's unused default: it sends nothing.
      for (const auto& send : utility->sendGameObject) {
        if (send.gameObject) Look(go, "tap relay", send.gameObject.get(), send.methodName);
      }
    } else if (const auto* countDown = dynamic_cast<const CountDown*>(&component)) {
      for (const auto& send : countDown->sendObjects)
        Look(go, "count-down end", send.sendObject.get(), send.methodName);
    } else if (const auto* tweet = dynamic_cast<const NormalTweetButton*>(&component)) {
      Look(go, "tweet result", tweet->target.get(), tweet->methodName);
    } else if (const auto* wimblet = dynamic_cast<const Quill::WimbletButton*>(&component)) {
      LookAtCall(go, "button click", wimblet->clickCallMethod);
    }
  }

  // The call lists the windows, the board, the stage and the shops run when something ends.
  void LookAtCallLists(const engine::GameObject& go, const engine::Component& component) {
    // A window holds two lists, and the label is what tells them apart in the report. The same
    // holds for the board's four lists.
    if (const auto* window = dynamic_cast<const MessageWindow*>(&component)) {
      LookAtCalls(go, "window opened", window->openFinishMethodList);
      LookAtCalls(go, "window closed", window->closeFinishMethodList);
    } else if (const auto* board = dynamic_cast<const BlockManager*>(&component)) {
      LookAtCalls(go, "board judge", board->judgeTimingCallMethodList);
      LookAtCalls(go, "board combo end", board->comboFinishCallMethodList);
      LookAtCalls(go, "board swap", board->swapSuccessCallMethodList);
      LookAtCalls(go, "board bomb touch", board->restTouchTimeBombCallMethodList);
    } else if (const auto* stage = dynamic_cast<const StageModeManager*>(&component)) {
      LookAtCalls(go, "stage clear", stage->clearCallMethodList);
    } else if (const auto* lesson = dynamic_cast<const Tutorial*>(&component)) {
      LookAtCall(go, "lesson swap", lesson->swapSuccessCallMethod);
    } else if (const auto* talk = dynamic_cast<const TalkEvent*>(&component)) {
      LookAtCalls(go, "talk finished", talk->finishCallMethods);
    } else if (const auto* meter = dynamic_cast<const LevelMeter*>(&component)) {
      LookAtCall(go, "meter filled", meter->callMethod);
    } else if (const auto* buy = dynamic_cast<const BuyDiamondButton*>(&component)) {
      LookAtCalls(go, "purchase done", buy->buySccessMethodList);
    } else if (const auto* store = dynamic_cast<const BuyDiamondWindow*>(&component)) {
      LookAtCalls(go, "purchase done", store->buySccessMethodList);
      LookAtCalls(go, "store closed", store->buyCloseMethodList);
    }
  }

  // Refers to the caller's result, which must outlive the search; CheckNamedCalls declares the
  // check before the search for that reason.
  NamedCallCheck& check_;
};

}  // namespace

NamedCallCheck CheckNamedCalls() {
  NamedCallCheck check;
  UnansweredCallSearch search(check);
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    for (const auto& component : go.components()) {
      // Dead components are passed over here as holders, just as AnswersByName passes over them as
      // targets.
      if (component->IsAlive()) search.Look(go, *component);
    }
  });
  return check;
}

}  // namespace crawl
