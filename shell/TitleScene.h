#pragma once
// The scene "Title": the game's name, a full-screen tap to start, the quit button with its
// confirmation, the account-takeover button and the promotion of the other app.

class TitleScene {
 public:
  static constexpr const char* kName = "Title";
  // The object a tap on which starts the game.
  static constexpr const char* kTouchToStart = "TouchToStart";
  static void Build();
};

// Registers the builder of "Title" with the engine's scene list.
void RegisterTitleScene();
