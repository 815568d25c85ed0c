#pragma once
// Screen views, button events and purchases as web-analytics measurement-protocol hits: each hit
// is a URL built by hand and sent as a plain GET whose reply is ignored (no time limit, no retry;
// several may be in flight, each in its own routine on the object "GoogleAnalyticsManagerThread").
//
// The tracking id comes from the settings asset "GoogleAnalyticsManager" shipped with the app
// (JSON: {"_trackingId": {"android": "...", "iOS": "..."}}; only "android" is sent), looked up
// again on every hit while it is missing. The collector's host is a setting ("host" or
// "host:port"); with no asset, no collector host or no unique device identifier nothing is sent
// and nothing is logged. The fixed front of each hit kind is built on its first hit and kept for
// the run, so later changes of language, scheme or identifier show only in the next run.

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace QM::GoogleAnalytics {

// Hosts the send routines; nothing else.
class GoogleAnalyticsThread : public engine::Component {};

class GoogleAnalyticsManager : public engine::Asset {
 public:
  struct TrackingId {
    std::string android;
    std::string iOS;
  };

  static constexpr const char* kAssetName = "GoogleAnalyticsManager";
  static constexpr const char* kThreadName = "GoogleAnalyticsManagerThread";

  explicit GoogleAnalyticsManager(TrackingId trackingId)
      : engine::Asset(kAssetName), _trackingId(std::move(trackingId)) {}

  const std::string& GetTrackingId() const { return _trackingId.android; }

  static void LogEvent(const std::string& eventName, const std::string& description);
  static void LogScreen(const std::string& title);
  static void LogTransaction(const std::string& transactionId, const std::string& affiliation, double revenue,
                             double tax, double shipping, const std::string& currency);
  // Starts the send routine for the URL on the routine host, making the host first when needed.
  static void Run(const std::string& url);

  // The collector's host; false (with a warning, the host kept) for a text with a scheme, a
  // path or spaces. Empty at start: no hits are sent.
  static bool SetCollectorHost(std::string host);
  static const std::string& CollectorHost();

  // The platform's URL escaping of the UTF-8 bytes: a space as "+", the reserved and unsafe
  // signs and every byte outside 32..126 as "%" and two lower-case hex digits.
  static std::string EscapeURL(const std::string& text);

  // Forgets the asset, the host, the built fronts and the collector host (the world's reset).
  static void Reset();

  TrackingId _trackingId;

 private:
  enum class Kind { Event, Screen, Transaction };
  static GoogleAnalyticsManager* Settings();
  // Appends the kind's front, the screen size and `parameters` into the shared builder, then
  // sends; nothing without the settings, the collector host or the identifier.
  static void Send(Kind kind, const std::string& parameters);
  static engine::Routine Thread(std::string url);
};

}  // namespace QM::GoogleAnalytics
