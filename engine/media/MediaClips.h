#pragma once
// The clip registry of the headless media layer: sound and video clips by name with their
// length in seconds. The app registers what its scenes use; a name that is not registered is
// reported once (per name, until the world is reset) and plays nothing.

#include <optional>
#include <string>

namespace engine {

class MediaClips {
 public:
  static void Register(const std::string& name, float lengthSeconds);
  static bool Has(const std::string& name);
  // The clip's length; an unknown name logs one warning naming `user` and the clip.
  static std::optional<float> Length(const std::string& name, const std::string& user);
  static void Clear();
};

}  // namespace engine
