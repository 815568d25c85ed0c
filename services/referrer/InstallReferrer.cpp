/*
 * Fetches the install referrer once and posts it to the game server. Initialize sets the
 * registered flag, then GetReferrer creates a receiver object and asks the plug-in to answer to it
 * by name. The answer is split and stored by StoreAnswer, read back through the properties and
 * passed to Register. The stored settings are the only state shared between these steps.
 */
#include "services/referrer/InstallReferrer.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/JavaBridge.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/text/Guid.h"
#include "engine/text/InvariantNumber.h"
#include "services/referrer/InstallReferrerReceiver.h"
#include "toolkit/Debug.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/qm/JsonBase.h"
#include "toolkit/json/qm/JsonController.h"

namespace QM {
namespace {

int64_t ReadNumber(const char* key) {
  const std::string text = engine::Prefs::GetString(key, "");
  if (text.empty()) return 0;
  // The parse result is optional, so a stored "0" counts as a valid number and gives no warning,
  // unlike text that fails to parse.
  if (const auto value = engine::text::InvariantNumber::ParseInt64(text)) return *value;
  Debug::LogWarning(std::string("InstallReferrer: the stored value \"") + text + "\" is not a whole number; read as 0");
  return 0;
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // Empty pieces are kept, so positions stay fixed: "a,,5" gives "a", "" and "5". Empty text
    // gives one empty piece, which StoreAnswer refuses as too short.
    pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return pieces;
    start = comma + 1;
  }
}

// Stores the pieces of a well-formed answer; false (with what was stored before the bad piece
// kept) when the answer is short or a number does not parse.
bool StoreAnswer(const std::string& message) {
  const std::vector<std::string> pieces = SplitAtCommas(message);
  // Pieces after the third are ignored. For "abc,10,20" the referrer is "abc", click 10 and begin
  // 20; for "abc,10,x" the first two are stored and the answer is still refused.
  if (pieces.size() < 3) {
    Debug::LogWarning("InstallReferrer: the answer has fewer than three parts; nothing is registered");
    return false;
  }
  InstallReferrer::Referrer(pieces[0]);
  const std::optional<int64_t> click = engine::text::InvariantNumber::ParseInt64(pieces[1]);
  if (!click) {
    Debug::LogWarning("InstallReferrer: the click time \"" + pieces[1] +
                      "\" is not a whole number; nothing is registered");
    return false;
  }
  InstallReferrer::Click(*click);
  const std::optional<int64_t> begin = engine::text::InvariantNumber::ParseInt64(pieces[2]);
  if (!begin) {
    Debug::LogWarning("InstallReferrer: the begin time \"" + pieces[2] +
                      "\" is not a whole number; nothing is registered");
    return false;
  }
  InstallReferrer::Begin(*begin);
  return true;
}

}  // namespace

// Only a stored 1 counts as registered.
bool InstallReferrer::IsRegistered() { return engine::Prefs::GetInt(IsRegisteredKey, 0) == 1; }
void InstallReferrer::IsRegistered(bool value) { engine::Prefs::SetInt(IsRegisteredKey, value ? 1 : 0); }
std::string InstallReferrer::Referrer() { return engine::Prefs::GetString(ReferrerKey, ""); }
void InstallReferrer::Referrer(const std::string& value) { engine::Prefs::SetString(ReferrerKey, value); }
int64_t InstallReferrer::Click() { return ReadNumber(ClickKey); }
// Decimal text keeps the full 64-bit range, and ReadNumber parses it back.
void InstallReferrer::Click(int64_t value) { engine::Prefs::SetString(ClickKey, std::to_string(value)); }
int64_t InstallReferrer::Begin() { return ReadNumber(BeginKey); }
void InstallReferrer::Begin(int64_t value) { engine::Prefs::SetString(BeginKey, std::to_string(value)); }

void InstallReferrer::Initialize(const std::string& generate_id) {
  if (IsRegistered() || device::Device::internetReachability() == device::Reachability::NotReachable) return;
  // Set before the plug-in is asked, so a failure further on is not retried at the next start. The
  // offline test above comes first and leaves the attempt unused.
  IsRegistered(true);
  engine::Prefs::Save();  // so that a crash before the next save cannot make a second attempt
  GetReferrer([generate_id](const std::string& referrer, int64_t click, int64_t begin) {
    Register(generate_id, referrer, click, begin);
  });
}

void InstallReferrer::GetReferrer(Result result) {
  // The new Guid gives each call its own object name, so an answer cannot reach the receiver of
  // another call.
  const std::string name = kReceiverPrefix + engine::text::Guid::NewGuid().ToString();
  // Created before the plug-in is called, so the object already exists when an answer is sent to
  // its name.
  InstallReferrerReceiver* receiver =
      InstallReferrerReceiver::Create(name, [result = std::move(result)](const std::string& message) {
        // StoreAnswer stands first in the condition, so the answer is stored even when no result
        // function was given. The values passed on are read back from the settings.
        if (StoreAnswer(message) && result) result(Referrer(), Click(), Begin());
      });
  try {
    device::JavaClass(kPluginClass).CallStatic("getReferrer", {name, "OnReceive"});
  } catch (const std::exception& e) {
    Debug::Log(std::string("QM.InstallReferrer.GetReferrer : ") + e.what());
    // No answer will come; the receiver has nothing left to wait for.
    engine::GameObject::Destroy(receiver->gameObject());
  }
}

void InstallReferrer::Register(const std::string& generate_id, const std::string& referrer, int64_t click,
                               int64_t begin) {
  // Without an id nothing is posted, but the stored answer and the registered flag remain.
  if (generate_id.empty()) return;
  QM::Json::JsonController<QM::Json::JsonBase>(
      Quillmarsh::Json::URL::Referrer(),
      [](const QM::Json::JsonBase&) {
        // Already set when the call came through Initialize; it matters when Register is called
        // directly.
        IsRegistered(true);
        Debug::Log("リファラ登録成功");
      },
      [] { Debug::LogError("通信失敗"); },
      {"generate_id", generate_id, "referrer", referrer, "click", click, "begin", begin});
}

}  // namespace QM
