/*
 * Climbs from an object through its parents to the nearest message window that a leaderboard, an
 * event or a stage holds as its own, recognised by comparing pointers across the current world,
 * and returns the object that window shows.
 */
#include "tests/crawl/BackKey.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "online/EventWindowBase.h"
#include "online/RankingManager.h"
#include "puzzle/stages/GameManager.h"
#include "shell/MessageWindow.h"

namespace crawl {
namespace {

bool BackKeyClosesWindow(const MessageWindow& window) {
  bool closes = false;
  const engine::World& world = engine::World::Current();
  world.ForEachObjectOfType<RankingManager>(
      [&](const RankingManager& r) { closes = closes || r.messageWindowPanel.get() == &window; }, true);
  world.ForEachObjectOfType<EventWindowBase>(
      [&](const EventWindowBase& e) { closes = closes || e.rankingWindow.get() == &window; }, true);
  world.ForEachObjectOfType<GameManager>(
      [&](const GameManager& g) { closes = closes || g.menuWindow.get() == &window; }, true);
  return closes;
}

}  // namespace

const engine::GameObject* BackKeyWindowOf(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    const MessageWindow* window = at->GetComponent<MessageWindow>();
    // A message window that none of those owners holds does not end the climb, so one further out
    // is still found. Without a separate window object, the node carrying the component is
    // returned.
    if (window && BackKeyClosesWindow(*window)) return window->window ? window->window.get() : at;
  }
  return nullptr;
}

}  // namespace crawl
