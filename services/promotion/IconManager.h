#pragma once
// The more-apps icon: it picks one of the ten promotion entries on the maker's image host,
// downloads the entry's picture and link, shows the picture on its object's material and opens
// the link when tapped (the maker's site until both have arrived).

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/media/Material.h"
#include "engine/media/Texture2D.h"

namespace Quillmarsh::More {

class IconManager : public engine::Component {
 public:
  enum class Mode : int32_t { Init = 0, Connect = 1, Success = 2, Failure = 3, Complete = 4 };
  using UrlAction = std::function<void(const std::string&)>;
  using IconAction = std::function<void(std::shared_ptr<engine::Texture2D>)>;

  static constexpr const char* Default = "https://www.quillmarsh.example/";
  static constexpr int EntryCount = 10;
  // The promotion folder's entries, before the entry's number.
  static std::string EntryPrefix();

  std::string Url;
  std::string Icon;
  std::string defaultUrl = Default;
  std::shared_ptr<engine::Texture2D> defaultIcon;
  std::string url;
  std::shared_ptr<engine::Texture2D> icon;
  engine::MaterialRef material;
  Mode mode = Mode::Init;
  bool isInit = false;

  void Init();
  void InitSetIconTexture();
  void GetMore();
  void GetMore(UrlAction setUrl, IconAction setIcon);
  void GetMore(const std::string& url, const std::string& icon);
  void GetMore(const std::string& url, UrlAction setUrl, const std::string& icon, IconAction setIcon);
  void GetUrl(const std::string& url, UrlAction setUrl);
  void GetIcon(const std::string& icon, IconAction setIcon);
  void OpenMore();
  void OpenMore(const std::string& address);
  void OpenUrl(const std::string& address);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnClick() { OpenMore(); }
  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine GetUrlThread(std::string address, UrlAction setUrl);
  engine::Routine GetIconThread(std::string address, IconAction setIcon);
  void SetSuccess();
  void ShowOnMaterial(const std::shared_ptr<engine::Texture2D>& picture);
};

}  // namespace Quillmarsh::More
