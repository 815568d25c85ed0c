/*
 * Lets map scene code build its objects through one namespace: some names are the shell functions
 * themselves, and the two inline functions pass their arguments unchanged to shell builders that
 * have other names.
 */
#pragma once
// The map scenes' names for the scene kit of shell/ScenePrefab.h.

#include <string>

#include "shell/ScenePrefab.h"

namespace mapscene {

using shell::Hidden;
using shell::MakeLabel;
using shell::MakeSprite;
using shell::MakeUiRoot;
using shell::Panel;
using shell::Place;

// The param argument may be left out and is then passed on as an empty string.
inline TouchMessage* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                const std::string& spriteName, int width, int height, engine::GameObject* target,
                                const std::string& method, const std::string& param = "") {
  return shell::MakeTapButton(name, parent, position, spriteName, width, height, target, method, param);
}

inline MessageWindow* MakeWindow(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                 const std::string& frame, int width, int height) {
  return shell::MakePopup(name, parent, position, frame, width, height);
}

}  // namespace mapscene
