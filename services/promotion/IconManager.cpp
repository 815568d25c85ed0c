/*
 * Two independent downloads, the link and the picture, meet in `mode`. Awake must choose the
 * addresses before Init uses them, and `isInit` must be set before the object wakes for the
 * downloads to start. Each routine stores its result and calls SetSuccess; the next Update then
 * swaps the default picture for the downloaded one. Taps work at any stage, falling back to a
 * given address.
 */
#include "services/promotion/IconManager.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/media/Renderer.h"
#include "engine/net/WebRequest.h"
#include "services/OutsideLink.h"
#include "toolkit/Debug.h"
#include "toolkit/json/URL.h"

namespace Quillmarsh::More {

std::string IconManager::EntryPrefix() { return Quillmarsh::Json::URL::AWSMain() + "/Icon/Icon_"; }

void IconManager::Awake() {
  // The upper bound is exclusive, hence the + 1: entries 1 to 10 can be drawn.
  const int n = engine::Random::Range(1, EntryCount + 1);
  Url = EntryPrefix() + std::to_string(n) + "/url.txt";
  Icon = EntryPrefix() + std::to_string(n) + "/icon.png";
}

void IconManager::OnEnable() { Init(); }

void IconManager::Start() { Init(); }

void IconManager::Init() {
  if (isInit) {
    isInit = true;
    GetMore(Url, nullptr, Icon, nullptr);
    mode = Mode::Connect;
  }
  ShowOnMaterial(defaultIcon);
}

void IconManager::Update() { InitSetIconTexture(); }

void IconManager::InitSetIconTexture() {
  // Moving on to Complete makes each success show its picture once instead of in every frame.
  if (!isInit || mode != Mode::Success) return;
  ShowOnMaterial(icon);
  mode = Mode::Complete;
}

void IconManager::ShowOnMaterial(const std::shared_ptr<engine::Texture2D>& picture) {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  // Changes the object's own material, so others sharing the same one keep their picture.
  engine::MaterialRef own = renderer->material();
  if (!own) return;
  // The material refers to its texture by name; no picture gives an empty name.
  own->mainTexture = picture ? picture->name() : "";
}

void IconManager::GetMore() { GetMore(Url, nullptr, Icon, nullptr); }
void IconManager::GetMore(UrlAction setUrl, IconAction setIcon) {
  GetMore(Url, std::move(setUrl), Icon, std::move(setIcon));
}
void IconManager::GetMore(const std::string& urlAddress, const std::string& iconAddress) {
  GetMore(urlAddress, nullptr, iconAddress, nullptr);
}
void IconManager::GetMore(const std::string& urlAddress, UrlAction setUrl, const std::string& iconAddress,
                          IconAction setIcon) {
  // Neither download waits for the other, so they may finish in either order.
  GetUrl(urlAddress, std::move(setUrl));
  GetIcon(iconAddress, std::move(setIcon));
}
void IconManager::GetUrl(const std::string& address, UrlAction setUrl) {
  StartRoutine(GetUrlThread(address, std::move(setUrl)));
}
void IconManager::GetIcon(const std::string& address, IconAction setIcon) {
  StartRoutine(GetIconThread(address, std::move(setIcon)));
}

engine::Routine IconManager::GetUrlThread(std::string address, UrlAction setUrl) {
  if (address.empty()) {
    mode = Mode::Failure;
    Debug::Log("urlが設定されていません。");
    co_return;
  }
  auto request = std::make_shared<engine::WebRequest>(address);
  while (!request->isDone()) co_await engine::NextFrame{};
  // A failure here does not stop the picture's download, but with `url` still empty SetSuccess
  // cannot turn Failure into Success, so the default picture stays.
  if (!request->error().empty()) {
    mode = Mode::Failure;
    Debug::Log("URLの取得に失敗しました。");
    co_return;
  }
  url = request->text();
  SetSuccess();
  if (setUrl) setUrl(url);
}

engine::Routine IconManager::GetIconThread(std::string address, IconAction setIcon) {
  if (address.empty()) {
    mode = Mode::Failure;
    Debug::Log("iconが設定されていません。");
    co_return;
  }
  auto request = std::make_shared<engine::WebRequest>(address);
  while (!request->isDone()) co_await engine::NextFrame{};
  if (!request->error().empty()) {
    mode = Mode::Failure;
    Debug::Log("アイコンの取得に失敗しました。");
    co_return;
  }
  // The address serves as the texture's name, which ShowOnMaterial later puts on the material.
  auto picture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, address);
  picture->LoadImage(request->bytes());
  icon = picture;
  SetSuccess();
  if (setIcon) setIcon(icon);
}

void IconManager::SetSuccess() {
  // Both parts are needed, so the first to arrive changes nothing and the second sets Success. An
  // empty link file counts as not arrived.
  if (icon && !url.empty()) mode = Mode::Success;
}

void IconManager::OpenMore() { OpenMore(Default); }

void IconManager::OpenMore(const std::string& address) {
  // An empty fallback ends the tap even when a downloaded link is ready.
  if (address.empty()) {
    Debug::Log("urlが設定されていません。");
    return;
  }
  // The downloaded link is the host's text: it opens only as a store or https link.
  if (!url.empty() && icon && OutsideLink::Open(url, "IconManager")) return;
  // Reached when a part is absent or OutsideLink refused the link.
  engine::Application::OpenURL(address);
}

void IconManager::OpenUrl(const std::string& address) {
  if (address.empty()) Debug::Log("urlが設定されていません。");
  engine::Application::OpenURL(address);
}

const engine::MessageTable& IconManager::Messages() const {
  // OpenMore is overloaded, so the cast is needed to pick the form without arguments.
  static const engine::MessageTable table({{"OnClick", &IconManager::OnClick},
                                           {"OpenMore", static_cast<void (IconManager::*)()>(&IconManager::OpenMore)},
                                           {"Init", &IconManager::Init}},
                                          Component::Messages());
  return table;
}

}  // namespace Quillmarsh::More
