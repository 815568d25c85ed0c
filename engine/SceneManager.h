#pragma once
// Scenes are builder functions registered by name. A load runs at the end of a frame: a single
// load first ends every object not kept through scene loads, then the builder makes the new
// scene's objects, which wake in the order the builder made them. An asynchronous load takes a
// few frames to reach 0.9 and then waits there until its activation is allowed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Scene {
  int handle = 0;
  std::string name;
  bool IsValid() const { return handle != 0; }
  bool operator==(const Scene&) const = default;
};

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allow_; }
  void SetAllowSceneActivation(bool allow) { allow_ = allow; }
  const std::string& sceneName() const { return scene_; }

 private:
  friend class SceneManager;
  std::string scene_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  float progress_ = 0;
  bool allow_ = true;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static constexpr int kKeptScene = -1;  // objects kept through scene loads

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Loads at the end of the current frame.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static void UnloadScene(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(const std::string& name);
  static Scene GetSceneByName(const std::string& name);
  static std::vector<Scene> LoadedScenes();

  // Frames an asynchronous load takes before it holds at 0.9 (at least 1).
  static void SetLoadFrames(int frames);

  // Called by the world at the end of each frame, and in a reset.
  static void ProcessEndOfFrame();
  static void Reset();

 private:
  static void Activate(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine
