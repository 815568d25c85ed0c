#pragma once
// Two small scenes that show the shell at work in a headless run. "ShellDemoTitle" makes the
// app-wide objects (the manager with its input filter and sound sources, the scene loader with
// its fade panel and busy overlay), shows the game's title from the text table and, a moment
// after its fade-in, taps its start button, whose relay changes to "ShellDemoCage". There a
// notice pops up and closes, and the back button's relay returns to the title, and so on. Music
// follows the scene; taps play the tap sound.

#include <string>

namespace shell {

class ShellDemoScene {
 public:
  static constexpr const char* kTitleScene = "ShellDemoTitle";
  static constexpr const char* kCageScene = "ShellDemoCage";

  struct Result {
    int sceneChanges = 0;  // scene changes the loader finished
    int popupsOpened = 0;
    std::string activeScene;
    std::string language;  // the running-text slot's language
  };

  // Registers the two scenes.
  static void Register();
  // In a fresh world: registers, loads the title scene with the engine's plain load and steps
  // `frames` frames of 1/60 s.
  static Result Run(int frames);
};

}  // namespace shell
