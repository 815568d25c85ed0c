#pragma once
// The scene "Start": it holds the components that live for the whole run, made in the order they
// must wake: the database holders, the request manager, the database access components, the save
// record, the app-wide manager with its input filter, sounds, hamster atlases and the server's
// information dialog, the scene loader, the reminder controller, and the start manager that
// moves on to the title.

namespace shell {

inline constexpr const char* kStartSceneName = "Start";

// The first run's work on the scene's databases, done before the first frame: each database whose
// working copy is missing is prepared as the scene's SQL manager would prepare it (written from
// the shipped asset or imported from the previous version, checked, its journal mode set), and
// the master copy's version is recorded, so that the scene's managers only open them and no frame
// waits for the file writes.
void PrepareStartDatabases();

}  // namespace shell

// Registers the builder of "Start" with the engine's scene list.
void RegisterStartScene();
