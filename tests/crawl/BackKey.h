#pragma once
// The windows that the phone's back key closes: the leaderboards, an event's ranking list and a
// stage's pause menu each close when the key goes down while they show.

namespace engine {
class GameObject;
}

namespace crawl {

// The shown object of the window the back key closes that `object` lies in; none when it lies in
// no such window.
const engine::GameObject* BackKeyWindowOf(const engine::GameObject& object);

}  // namespace crawl
