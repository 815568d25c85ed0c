#pragma once
// Reads the store's install referrer through the maker's plug-in on a fresh install and registers
// it once at the game server ("/InstallReferrer/Register") under the server-issued device id.
// The attempt is made at most once per install, whatever its outcome: the registered flag is
// set (and saved) before the plug-in is asked. The answer is kept in the stored settings under
// the four keys below; each property reads and writes its key directly.

#include <cstdint>
#include <functional>
#include <string>

namespace QM {

class InstallReferrer {
 public:
  static constexpr const char* IsRegisteredKey = "nH7yiCTsE5WzvdWGNff2UxFydZKwSvUH";
  static constexpr const char* ReferrerKey = "iPBEs5bbE7pqDZwhw4wDH2WpyVn2tzZT";
  static constexpr const char* ClickKey = "H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp";
  static constexpr const char* BeginKey = "fWufWGvjkfQmqc3XRWytbms3PxzBm9GY";

  static constexpr const char* kPluginClass = "com.quillmarsh.installreferrer.InstallReferrer";
  static constexpr const char* kReceiverPrefix = "InstallReferrerReceiver_";

  using Result = std::function<void(const std::string& referrer, int64_t click, int64_t begin)>;

  // Stored as 1 / 0; absent reads as false.
  static bool IsRegistered();
  static void IsRegistered(bool value);
  static std::string Referrer();
  static void Referrer(const std::string& value);
  // Stored as decimal text; absent, empty or not a number reads as 0.
  static int64_t Click();
  static void Click(int64_t value);
  static int64_t Begin();
  static void Begin(int64_t value);

  // The only entry point (a new player's first status reply): nothing when already registered
  // or offline; otherwise marks the install registered, asks the plug-in and registers its answer.
  static void Initialize(const std::string& generate_id);
  // Asks the plug-in; `result` receives the stored referrer, click and begin once a well-formed
  // answer ("referrer,click,begin") arrives.
  static void GetReferrer(Result result);
  // Posts the registration; nothing for an empty device id.
  static void Register(const std::string& generate_id, const std::string& referrer, int64_t click, int64_t begin);
};

}  // namespace QM
