#pragma once
// The scripted player of `hamster --autoplay`: it plays the way a player does, only through
// touches and keys queued for the coming frames, one step function per scene.
//
// Adding a scene's play: write a function `void MySceneStep(app::AutoPlayer::Hands& hands)` and
// add one line `player.SetStep("MyScene", MySceneStep);` to AddGameSteps (app/AutoPlayer.cpp).
// The step is called once per frame while "MyScene" is the active scene, no scene change is
// under way and the player's earlier inputs have all been applied. `hands.state()` is a number
// the step may use as its own state; it starts at 0 on every visit of the scene.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace app {

class InputQueue;

class AutoPlayer {
 public:
  class Hands {
   public:
    int frame() const { return frame_; }                  // the run's frame number
    int framesInScene() const { return framesInScene_; }  // frames this visit of the scene has had
    int& state() { return *state_; }

    void Tap(engine::Vector2 at);
    // Taps the active object found by name or path where it shows; false when there is none.
    bool TapObject(std::string_view nameOrPath);
    bool TapObject(const engine::GameObject& object);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames);
    void Key(engine::KeyCode key);
    // Does nothing for the next `frames` frames.
    void Wait(int frames);
    // One line in the run's report ("stage 1 cleared with 3 stars").
    void Report(const std::string& line);

   private:
    friend class AutoPlayer;
    InputQueue* inputs_ = nullptr;
    const std::function<void(const std::string&)>* report_ = nullptr;
    int frame_ = 0, framesInScene_ = 0;
    int* state_ = nullptr;
    int busyUntil_ = 0;
  };
  using SceneStep = std::function<void(Hands&)>;

  // Adds a step to the scene's; a scene's steps play in the order they were added, each frame
  // until one of them acts (taps, drags, presses or waits).
  void SetStep(std::string scene, SceneStep step);
  bool HasStep(const std::string& scene) const { return steps_.count(scene) != 0; }

  // Before frame `frame` runs, in `scene` (the active scene): plays that scene's step when it may.
  void Frame(int frame, const std::string& scene, InputQueue& inputs,
             const std::function<void(const std::string&)>& report);

 private:
  std::map<std::string, std::vector<SceneStep>, std::less<>> steps_;
  std::string scene_;
  int sceneFrames_ = 0;
  int state_ = 0;
  int busyUntil_ = 0;
};

// The game's scene steps, one line per scene; the map's plays stages 1 to `stagesToPlay`.
void AddGameSteps(AutoPlayer& player, int stagesToPlay = 3);

// When the server's information dialog is open: taps its positive button (or the only one shown)
// and returns true. Steps call it first wherever the dialog may come up.
bool AnswerInformationDialog(AutoPlayer::Hands& hands);

// Whether a scene change through the loader is under way (fading, loading or held).
bool SceneChangeUnderWay();

}  // namespace app
