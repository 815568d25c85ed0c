#pragma once
// What the sharing buttons share and log: the text table's three lines (the third runs straight
// into the player's registered id), the store-link blocks and the hashtag, and the share's record
// in the server's activity log.

#include <optional>
#include <string>

namespace ShareText {

inline constexpr const char* Tag = "\n\n#tuftmoor_game";
inline constexpr const char* AndroidStoreURL = "https://play.google.com/store/apps/details?id=com.quillmarsh.tuftmoor";
inline constexpr const char* IosStoreURL = "https://apps.apple.com/app/id1418630452";

std::string Line1();
std::string Line2();
std::string Line3();
// The player's registered id; empty without a save record or an id.
std::string RegisteredId();
// "\n\nAndroid\n" + link, then "\n\niOS\n" + link unless that link is empty, then the hashtag.
std::string LinkBlocks(const std::string& androidUrl, const std::string& iosUrl);

// The stage share's two fields, sent before the player's totals.
struct StageFields {
  int stageNo = 0;
  bool normalStage = true;
};
// Posts the share to "/history/insertUserAction" without waiting for a reply.
void PostShare(const std::string& actionCategory, std::optional<StageFields> stage = std::nullopt);

}  // namespace ShareText
