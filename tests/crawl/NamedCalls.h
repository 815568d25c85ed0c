#pragma once
// The by-name calls a built scene holds — a button's clicks, a tween's on-finished delegates, an
// input's or a list's change delegates, a tap relay's messages, a count-down's end calls, the
// call lists a window, the board, the stage or a shop runs when something ends — whose method no
// component of their target answers, or that name a method and no target. Such a call
// is dropped without a word whenever it is made; this finds it before anyone makes it. Whether
// the target is active when the call is made is seen only when it is made (engine/DroppedCalls).

#include <string>
#include <vector>

namespace crawl {

struct UnansweredCall {
  std::string holder;  // the object holding the call, with what holds it ("Close (ui::Button click)")
  std::string call;    // "Target/Path.Method"
  std::string why;
};

struct NamedCallCheck {
  int held = 0;  // the by-name calls looked at
  std::vector<UnansweredCall> unanswered;
};

// Every such call in the objects of the current world, active or not.
NamedCallCheck CheckNamedCalls();

}  // namespace crawl
