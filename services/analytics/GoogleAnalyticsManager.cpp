/*
 * Builds analytics hits as GET-style URLs and fires them without reading the reply. The Log
 * methods write the parameters of their kind, Send puts a cached prefix and the screen size before
 * them, and Run starts a coroutine that holds the request until it is done. All of them share one
 * State, which also keeps the settings, the host object and the collector host. Nothing is sent
 * until SetCollectorHost has supplied a host.
 */
#include "services/analytics/GoogleAnalyticsManager.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "device/DeviceProfile.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/Record.h"
#include "engine/net/WebRequest.h"
#include "engine/text/InvariantNumber.h"
#include "toolkit/Debug.h"
#include "toolkit/device/AndroidApiLevel.h"

namespace QM::GoogleAnalytics {

HAMSTER_RECORD(GoogleAnalyticsManager::TrackingId, android, iOS)

namespace {

// The settings asset's text form.
struct AssetText {
  GoogleAnalyticsManager::TrackingId _trackingId;
};
HAMSTER_RECORD(AssetText, _trackingId)

struct State {
  // Owns the settings that Settings() hands out as a raw pointer.
  std::shared_ptr<GoogleAnalyticsManager> _instance;
  engine::Ref<GoogleAnalyticsThread> host;
  std::string _stringBuilder;  // shared by every hit, emptied after each
  // Each stays empty until the first hit of its kind, then serves until Reset.
  std::string _screenUrl, _eventUrl, _transactionUrl;
  std::string collectorHost;
};

// A function-local static, so it exists from first use whatever the order in which other statics
// start up.
State& state() {
  static State s;
  return s;
}

ENGINE_STATIC_RESET([] { GoogleAnalyticsManager::Reset(); });

constexpr std::string_view kEscaped = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

// Works byte by byte on UTF-8: "a b/é" becomes "a+b%2f%c3%a9". A real plus sign becomes %2b and so
// stays distinct from a space.
std::string GoogleAnalyticsManager::EscapeURL(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, because a negative char would make the shift below index outside kHex.
    const auto byte = static_cast<std::uint8_t>(c);
    if (c == ' ') {
      out += '+';
    } else if (byte < 32 || byte > 126 || kEscaped.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

bool GoogleAnalyticsManager::SetCollectorHost(std::string host) {
  // Refuses characters that would end the host part of the URL or break it; a colon passes, so a
  // port may be given. An empty host is accepted and stops sending. Set the host before the first
  // hit, since a prefix already built keeps the one it was made with.
  if (host.find_first_of("/ \t\r\n?#@") != std::string::npos) {
    Debug::LogWarning("GoogleAnalyticsManager: \"" + host + "\" is not a collector host; the host stays \"" +
                      state().collectorHost + "\"");
    return false;
  }
  state().collectorHost = std::move(host);
  return true;
}

const std::string& GoogleAnalyticsManager::CollectorHost() { return state().collectorHost; }

// Accepts the asset either as a ready settings object or as JSON text. Only success is cached:
// after a missing asset or a parse error the next hit tries to load again.
GoogleAnalyticsManager* GoogleAnalyticsManager::Settings() {
  State& s = state();
  if (s._instance) return s._instance.get();
  const std::shared_ptr<engine::Asset> asset = engine::Assets::Load(kAssetName);
  if (auto settings = std::dynamic_pointer_cast<GoogleAnalyticsManager>(asset)) {
    s._instance = std::move(settings);
  } else if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset)) {
    engine::json::Result<AssetText> parsed = engine::json::FromJson<AssetText>(text->text());
    if (!parsed) {
      Debug::LogWarning("GoogleAnalyticsManager: the settings asset does not parse (" + parsed.error + ")");
      return nullptr;
    }
    s._instance = std::make_shared<GoogleAnalyticsManager>(std::move(parsed.value._trackingId));
  }
  return s._instance.get();
}

void GoogleAnalyticsManager::Send(Kind kind, const std::string& parameters) {
  GoogleAnalyticsManager* settings = Settings();
  const device::DeviceProfile& device = device::Device::profile();
  State& s = state();
  // Without settings, a device id or a host the hit is dropped, not queued.
  if (settings == nullptr || device.deviceUniqueIdentifier.empty() || s.collectorHost.empty()) return;

  std::string& prefix = kind == Kind::Event ? s._eventUrl : kind == Kind::Screen ? s._screenUrl : s._transactionUrl;
  if (prefix.empty()) {
    // Language, names, version and tracking id are fixed here for the rest of the run.
    prefix = std::string(AndroidApiLevel::IsOlder() ? "http" : "https") + "://" + s.collectorHost +
             "/collect?v=1&ul=" + EscapeURL(engine::Application::systemLanguage());
    prefix += kind == Kind::Event ? "&t=event&an=" : kind == Kind::Screen ? "&t=appview&an=" : "&an=";
    prefix += EscapeURL(device.productName) + "&a=448166238&tid=" + settings->GetTrackingId() +
              "&aid=" + device.packageName + "&cid=" + EscapeURL(device.deviceUniqueIdentifier);
    prefix += kind == Kind::Transaction ? "&av=" + device.versionName + "&t=transaction"
                                        : "&_u=.sB&av=" + device.versionName + "&_v=ma1b3&qt=2500&z=185";
  }
  s._stringBuilder += prefix;
  // Read for each hit and kept out of the cached prefix, so a changed size shows, as in
  // "&sr=1080x1920".
  s._stringBuilder += "&sr=" + std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
  s._stringBuilder += parameters;
  // Copied before the shared buffer is emptied; the next hit appends to it and needs it empty.
  const std::string url = s._stringBuilder;
  s._stringBuilder.clear();
  Run(url);
}

void GoogleAnalyticsManager::LogEvent(const std::string& eventName, const std::string& description) {
  // "Title" and "Click" give "&ec=Title&ea=Click".
  Send(Kind::Event, "&ec=" + EscapeURL(eventName) + "&ea=" + EscapeURL(description));
}

void GoogleAnalyticsManager::LogScreen(const std::string& title) { Send(Kind::Screen, "&cd=" + EscapeURL(title)); }

void GoogleAnalyticsManager::LogTransaction(const std::string& transactionId, const std::string& affiliation,
                                            double revenue, double tax, double shipping, const std::string& currency) {
  using engine::text::InvariantNumber;
  Send(Kind::Transaction, "&ti=" + transactionId + "&ta=" + affiliation + "&tr=" + InvariantNumber::Format(revenue) +
                              "&tt=" + InvariantNumber::Format(tax) + "&ts=" + InvariantNumber::Format(shipping) +
                              "&cu=" + currency);
}

void GoogleAnalyticsManager::Run(const std::string& url) {
  State& s = state();
  // The host object is made at the first hit and survives scene changes, so requests still under
  // way can finish.
  if (!s.host) {
    engine::GameObject* object = engine::GameObject::Create(kThreadName);
    engine::GameObject::DontDestroyOnLoad(object);
    s.host = object->AddComponent<GoogleAnalyticsThread>();
  }
  s.host->StartRoutine(Thread(url));
}

// Takes the URL by value: the coroutine outlives the caller's string. The request lives in its
// frame, so the wait keeps it alive.
engine::Routine GoogleAnalyticsManager::Thread(std::string url) {
  const engine::WebRequest www(std::move(url));
  while (!www.isDone()) co_await engine::NextFrame{};
}

// Clears the cached prefixes along with the settings and host they were built from; hits are
// dropped again until a new host is set.
void GoogleAnalyticsManager::Reset() {
  State& s = state();
  s._instance.reset();
  s.host = nullptr;
  s._stringBuilder.clear();
  s._screenUrl.clear();
  s._eventUrl.clear();
  s._transactionUrl.clear();
  s.collectorHost.clear();
}

}  // namespace QM::GoogleAnalytics
