#pragma once
// The scene "Title": the game's name, a full-screen tap to start, the quit button with its
// confirmation, the account-takeover button and the promotion of the other app.

namespace shell {

inline constexpr const char* kTitleSceneName = "Title";
// The object a tap on which starts the game.
inline constexpr const char* kTouchToStart = "TouchToStart";

}  // namespace shell

// Registers the builder of "Title" with the engine's scene list.
void RegisterTitleScene();
