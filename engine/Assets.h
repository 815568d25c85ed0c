#pragma once
// The platform side of the asset store: text and byte assets loaded by path from the shipped
// assets folder (Application::dataPath), and assets registered in memory by the app or a test
// (scene templates, pictures). A path has no extension; the store tries the known ones.
// Paths are relative and never climb out of the assets folders.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
  const std::string& text() const { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class Assets {
 public:
  // Registered assets first, then files "<dataPath>/<path><ext>" for the known extensions, then
  // the same under builtDataPath (assets made at build time, such as the databases).
  static std::shared_ptr<Asset> Load(const std::string& path);
  static std::shared_ptr<TextAsset> LoadText(const std::string& path);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }
  static void Register(const std::string& path, std::shared_ptr<Asset> asset);
  static void Unregister(const std::string& path);
  static int loadCount();  // file reads so far, for cache checks
  static void Reset();
};

}  // namespace engine
