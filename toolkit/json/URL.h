/*
 * Builds the full address of a server call, with one static method per path and one shared host
 * behind them all. Each endpoint goes through AWSMain, which reads the host afresh and returns a
 * new string, so an address a caller has stored does not follow a later SetServerHost. The host
 * therefore has to be set before an address is asked for: until then, and after Reset, nothing
 * stands between "://" and the path.
 */
#pragma once
// The server's endpoints: the base URL, then one path per endpoint. The base URL is "http" on
// Android API levels below 26, else "https" (tested on every read), then "://" and the server
// host, a setting: a host name, with ":port" for a local server, and nothing else. The app sets it
// to the local server it starts when no host is configured.

#include <string>

namespace Quillmarsh::Json {

class URL {
 public:
  static std::string AWSMain();
  // The base URL, "/Purchase/" and the name.
  static std::string Purchase(const std::string& name) { return AWSMain() + "/Purchase/" + name; }

  // From here down the method name is no sure guide to the path: UtilFlags gives "/user/checkUtil"
  // and LoadMstSale gives "/user/loadMstSale2". Search for the path itself when tracing a server
  // call.
  static std::string UpdateUserStatus() { return AWSMain() + "/user/updateUserStatus"; }
  static std::string InsertUserLogin() { return AWSMain() + "/history/insertUserLogin"; }
  static std::string InsertUserAction() { return AWSMain() + "/history/insertUserAction"; }
  static std::string InsertUserAction2() { return AWSMain() + "/history/insertUserAction2"; }
  // The three InsertUserAction methods name three different paths, so one cannot stand in for
  // another.
  static std::string InsertUserAction2_2() { return AWSMain() + "/history/insertUserAction2_2"; }
  static std::string LoadAdStatus() { return AWSMain() + "/user/loadAdStatus"; }
  static std::string LoadAdStatusById() { return AWSMain() + "/user/loadAdStatusById"; }
  static std::string LoadIncentiveFlgResource() { return AWSMain() + "/user/loadIncentiveFlgResource"; }
  static std::string UtilFlags() { return AWSMain() + "/user/checkUtil"; }
  static std::string InsertUserItems() { return AWSMain() + "/history/insertUserItems"; }
  static std::string RequestPresentList() { return AWSMain() + "/user/requestPresentList"; }
  static std::string RequestPresentHistory() { return AWSMain() + "/user/requestPresentHistory"; }
  static std::string RequestPresentItem() { return AWSMain() + "/user/requestPresentItem"; }
  // The capital L belongs to the path. URL paths are case-sensitive, so the spelling must not be
  // evened out to match its neighbours.
  static std::string LoadCurrentEvent() { return AWSMain() + "/battle/LoadCurrentEvent"; }
  static std::string LoadEventRewards() { return AWSMain() + "/battle/LoadEventRewards"; }
  static std::string LoadEventUserRank() { return AWSMain() + "/battle/LoadEventUserRank"; }
  static std::string InsertEventUserScore() { return AWSMain() + "/battle/insertEventUserScore"; }
  static std::string LoadUserStatusJoin() { return AWSMain() + "/user/loadUserStatusJoin"; }
  static std::string UpdateJoinStatus() { return AWSMain() + "/user/updateJoinStatus"; }
  static std::string DeviceLoadChangeCode() { return AWSMain() + "/device/loadChangeCode"; }
  static std::string DeviceExecuteDeviceChange() { return AWSMain() + "/device/executeDeviceChange"; }
  static std::string LoadProductInfo() { return AWSMain() + "/user/loadProductInfo"; }
  // The W methods go to "/battle_w", where the unprefixed event methods go to "/battle".
  static std::string WLoadEventInfo() { return AWSMain() + "/battle_w/loadEventInfo"; }
  static std::string WLoadEventRewards() { return AWSMain() + "/battle_w/loadEventRewards"; }
  static std::string WLoadEventUserRank() { return AWSMain() + "/battle_w/loadEventUserRank"; }
  static std::string WInsertUserScore() { return AWSMain() + "/battle_w/insertUserScore"; }
  static std::string UpdateUserScore2() { return AWSMain() + "/battle/updateUserScore2"; }
  static std::string LoadUserRank2() { return AWSMain() + "/battle/loadUserRank2"; }
  static std::string UpdateUserOuchiInfo() { return AWSMain() + "/friend/updateUserOuchiInfo"; }
  static std::string LoadUserOuchiInfo() { return AWSMain() + "/friend/loadUserOuchiInfo"; }
  static std::string LoadOuchiUserList() { return AWSMain() + "/friend/loadOuchiUserList"; }
  static std::string LoadNadeEsaRank() { return AWSMain() + "/battle/loadNadeEsaRank"; }
  static std::string LoadGaccaList() { return AWSMain() + "/user/loadGaccaList"; }
  static std::string SubmitInviteCode() { return AWSMain() + "/user/submitInviteCode"; }
  static std::string LoadInviteRewardList() { return AWSMain() + "/user/loadInviteRewardList"; }
  // The B methods repeat the last parts of the W paths under "/battle_3", so only the folder tells
  // the two sets apart.
  static std::string BLoadEventInfo() { return AWSMain() + "/battle_3/loadEventInfo"; }
  static std::string BLoadEventRewards() { return AWSMain() + "/battle_3/loadEventRewards"; }
  static std::string BLoadEventUserRank() { return AWSMain() + "/battle_3/loadEventUserRank"; }
  static std::string BInsertUserScore() { return AWSMain() + "/battle_3/insertUserScore"; }
  static std::string LoadMstSale() { return AWSMain() + "/user/loadMstSale2"; }
  static std::string Referrer() { return AWSMain() + "/InstallReferrer/Register"; }
  static std::string GetAdList() { return AWSMain() + "/NewAd/GetAdList"; }
  static std::string InsertHstBramblesnug() { return AWSMain() + "/user/InsertHstBramblesnug"; }
  static std::string LoadAdTable() { return AWSMain() + "/ad/loadAdTable"; }
  static std::string GetDeleteAccountStatus() { return AWSMain() + "/user/GetDeleteAccountStatus"; }
  static std::string ApplyDeleteAccount() { return AWSMain() + "/user/ApplyDeleteAccount"; }

  // Refers to the shared string itself: a later SetServerHost or Reset changes what the caller
  // sees, so copy it to keep the old host.
  static const std::string& ServerHost();
  // False (with a warning, and the host kept) for a text with a scheme, a path or spaces.
  static bool SetServerHost(std::string host);
  // Empties the host, which SetServerHost cannot do because it refuses an empty text.
  static void Reset();
};

}  // namespace Quillmarsh::Json
