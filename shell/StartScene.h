#pragma once
// The scene "Start": it holds the components that live for the whole run, made in the order they
// must wake: the database holders, the request manager, the database access components, the save
// record, the app-wide manager with its input filter, sounds, hamster atlases and the server's
// information dialog, the scene loader, the reminder controller, and the start manager that
// moves on to the title.

class StartScene {
 public:
  static constexpr const char* kName = "Start";
  // Builds the scene's objects (the registered builder).
  static void Build();
};

// Registers the builder of "Start" with the engine's scene list.
void RegisterStartScene();
