/*
 * Gives callers one spelling for the keys they put into a request's text pairs. A pair list
 * alternates key and value, so these constants stand in the key places, with AppVer as the
 * exception that stands in a value place. The strings go into the form as written, so changing one
 * changes what is sent, while renaming a constant does not.
 */
#pragma once
// The form-field names of the server protocol, letter for letter as the server expects them
// (PruductId is "pruduct_id"). Most are the constant's name in lower snake case; UserState1 to
// UserState8 and UserValue1 to UserValue5 carry two-digit numbers; UserValue1 and UserValue01 name
// the same field. AppVer is the value sent as "app_ver", AppVerCode the application's version code.

#include <cstdint>

namespace Quillmarsh::Json {

// Serves only as a scope for compile-time constants; it holds no state and no object of it is
// needed.
class Post {
 public:
  // DeviceIdPosts looks for this exact key when it fills in the id. A held post must already carry
  // the pair, even with an empty value, because ReplaceAtWWWForm changes nothing when the key is
  // absent.
  static constexpr const char* DeviceID = "device_id";
  static constexpr const char* CountryCode = "country_code";
  static constexpr const char* UserName = "user_name";
  // Use either this or UserValue1 in a list, not both: the two give the same key, and a list with
  // a repeated key is refused, so Make returns null.
  static constexpr const char* UserValue01 = "user_value01";
  static constexpr const char* Period = "period";
  static constexpr const char* SortType = "sort_type";
  // Here "playtime" is one word, while PlayTime below is sent as "play_time".
  static constexpr const char* TotalPlaytime = "total_playtime";
  // From 10 on the number in the name and in the field agree, as no leading zero is needed.
  static constexpr const char* UserState10 = "user_state10";
  static constexpr const char* UserState11 = "user_state11";
  static constexpr const char* UserState12 = "user_state12";
  static constexpr const char* UserState13 = "user_state13";
  static constexpr const char* UserState14 = "user_state14";
  static constexpr const char* UserAchieve = "user_achieve";
  static constexpr const char* UserEvent = "user_event";
  static constexpr const char* UserDifficult = "user_difficult";
  static constexpr const char* UserItems = "user_items";
  // Spelled out as "flag", unlike DeleteFlg, whose field ends in "flg"; neither spelling can be
  // derived from the other.
  static constexpr const char* PushFlag = "push_flag";
  static constexpr const char* Comment = "comment";
  static constexpr const char* ActionCategory = "action_category";
  static constexpr const char* ActionState01 = "action_state01";
  static constexpr const char* ActionState02 = "action_state02";
  static constexpr const char* ActionState03 = "action_state03";
  static constexpr const char* DispType = "disp_type";
  static constexpr const char* ItemCategory = "item_category";
  static constexpr const char* ItemRank = "item_rank";
  static constexpr const char* ItemBefore = "item_before";
  static constexpr const char* ItemAfter = "item_after";
  static constexpr const char* CompleteStatus = "complete_status";
  static constexpr const char* PruductId = "pruduct_id";
  static constexpr const char* CashValue = "cash_value";
  static constexpr const char* OrderNumber = "order_number";
  static constexpr const char* Id = "id";
  static constexpr const char* ItemId = "item_id";
  static constexpr const char* CoinType = "coin_type";
  static constexpr const char* CoinUsage = "coin_usage";
  static constexpr const char* CoinBefore = "coin_before";
  static constexpr const char* CoinAfter = "coin_after";
  static constexpr const char* PresentId = "present_id";
  static constexpr const char* EventId = "event_id";
  static constexpr const char* TypeId = "type_id";
  // A different field from InviteCode, which is "invite_code". As the keys differ, a list holding
  // both is not refused as a repeat, so a mix-up of the two passes without a log line.
  static constexpr const char* InvitationCode = "invitation_code";
  static constexpr const char* ChangeCode = "change_code";
  static constexpr const char* DeleteFlg = "delete_flg";
  static constexpr const char* CatState = "cat_state";
  static constexpr const char* FacebookId = "facebook_id";
  static constexpr const char* RequestId = "request_id";
  // The numbered Int and String names already carry the zero of their fields, so Int01 is "int01",
  // whereas UserState1 hides it.
  static constexpr const char* Int01 = "int01";
  static constexpr const char* Int02 = "int02";
  static constexpr const char* Int03 = "int03";
  static constexpr const char* Int04 = "int04";
  static constexpr const char* Int05 = "int05";
  static constexpr const char* String01 = "string01";
  static constexpr const char* String02 = "string02";
  static constexpr const char* String03 = "string03";
  static constexpr const char* String04 = "string04";
  static constexpr const char* String05 = "string05";
  static constexpr const char* DeviceToken = "device_token";
  static constexpr const char* CategoryId = "category_id";
  static constexpr const char* UserScore = "user_score";
  // The number has no leading zero here: the field is "user_score2", while UserValue2 is
  // "user_value02". Padding therefore has to be looked up for each field, not assumed.
  static constexpr const char* UserScore2 = "user_score2";
  static constexpr const char* DateType = "date_type";
  static constexpr const char* OuchiUserId = "ouchi_user_id";
  // The fields from here to Swing are bare single words without a prefix, so a caller's own key
  // such as "food" or "wall" in the same list would count as a repeat.
  static constexpr const char* Cats = "cats";
  static constexpr const char* Bowl = "bowl";
  static constexpr const char* Curtain = "curtain";
  static constexpr const char* Dangle = "dangle";
  static constexpr const char* Floor = "floor";
  static constexpr const char* Food = "food";
  static constexpr const char* House = "house";
  static constexpr const char* Mat = "mat";
  static constexpr const char* Toy = "toy";
  static constexpr const char* Trimmer = "trimmer";
  static constexpr const char* Wall = "wall";
  static constexpr const char* Window = "window";
  static constexpr const char* Decoration = "decoration";
  static constexpr const char* Wheel = "wheel";
  static constexpr const char* Slider = "slider";
  static constexpr const char* Swing = "swing";
  static constexpr const char* IconId = "icon_id";
  static constexpr const char* UserLevel = "user_level";
  static constexpr const char* Sale = "sale";
  static constexpr const char* CollState = "coll_state";
  static constexpr const char* InviteCode = "invite_code";
  static constexpr const char* Star = "star";
  static constexpr const char* PlayTime = "play_time";
  static constexpr const char* Score = "score";
  static constexpr const char* Good = "good";
  static constexpr const char* StageData = "stage_data";
  static constexpr const char* BattleUserId = "battle_user_id";
  static constexpr const char* Name = "name";
  static constexpr const char* GuildId = "guild_id";
  static constexpr const char* GuildName = "guild_name";
  static constexpr const char* Point01 = "point01";
  static constexpr const char* NadeNeeded = "nade_needed";
  // The constant drops the zero that the field keeps. A key built from the constant's name would
  // come out as "user_state1", which is a different field from "user_state01".
  static constexpr const char* UserState1 = "user_state01";
  static constexpr const char* UserState2 = "user_state02";
  static constexpr const char* UserState3 = "user_state03";
  static constexpr const char* UserState4 = "user_state04";
  static constexpr const char* UserState5 = "user_state05";
  static constexpr const char* UserState6 = "user_state06";
  static constexpr const char* UserState7 = "user_state07";
  static constexpr const char* UserState8 = "user_state08";
  static constexpr const char* UserValue1 = "user_value01";
  static constexpr const char* UserValue2 = "user_value02";
  static constexpr const char* UserValue3 = "user_value03";
  static constexpr const char* UserValue4 = "user_value04";
  static constexpr const char* UserValue5 = "user_value05";
  // Followed by AppVer in a pair list, this sends app_ver with the value 1.
  static constexpr const char* AppVerStr = "app_ver";
  // Belongs in a value place; used as a key it would send a field named "1".
  static constexpr const char* AppVer = "1";
  // The field name cannot be guessed from the constant: it is "friend_identity".
  static constexpr const char* FBIdentity = "friend_identity";
  // This field and the next two are in camel case, not snake case, so "ps_id" would name another
  // field.
  static constexpr const char* PsId = "psId";
  static constexpr const char* CatId = "catId";
  static constexpr const char* OffId = "offId";
  // The Dress fields are sent under very short keys, "h", "c", "f" and "sub", so a search for the
  // longer names will not find them in a logged request.
  static constexpr const char* DressHead = "h";
  static constexpr const char* DressClothes = "c";
  static constexpr const char* DressFace = "f";
  static constexpr const char* DressSub = "sub";
  // An integer among text constants: pair lists hold texts, so it must be converted first, giving
  // "304". It is independent of AppVer, and changing one leaves the other as it is.
  static constexpr int32_t AppVerCode = 304;
};

}  // namespace Quillmarsh::Json
