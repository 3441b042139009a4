/*
 * Holds the strings under which event parameters are sent, so that the handlers share one spelling
 * of each. The strings follow no single pattern of capitals or plurals and often differ from their
 * identifiers, so read the value rather than infer it. An identifier can be renamed along with its
 * uses; a changed string starts a new key in the collected data.
 */
#pragma once

// The parameter keys of analytics events. Dashboards depend on their exact spelling.
namespace Zuvo::Dadova::Analytics::AnalyticsConstants {

// Sent as text such as "Matchno_3", not as a bare number.
constexpr const char* Match_Count = "Match_Count";
constexpr const char* Game_Type = "Game_type";
constexpr const char* Game_Mode = "Game_mode";
// Carries the room name and the play mode, joined by an underscore.
constexpr const char* Game_Info = "Game_Info";
constexpr const char* Room_Name = "Room_Name";
constexpr const char* Entry_Fee = "Entry_fee";
// Carries the final place with a prefix, such as "Rank_2".
constexpr const char* Result = "Result";
constexpr const char* Coin_Bucket = "Coins_bucket";
constexpr const char* Xp_Level = "Xp_level";
constexpr const char* Is_Completed = "Is_completed";
constexpr const char* Avg_Time_Taken_Per_Move = "Avg_time_taken_per_move";
constexpr const char* Enemy_Token_Killed = "Enemy_Token_killed";
constexpr const char* Rolls_Before_First_Token_Moved_Out = "Rolls_before_first_token_moved_out";
constexpr const char* Emote_Usage_Count = "Emote_usage_count";
constexpr const char* Chatline_Usage_Count = "Chatline_usage_count";
constexpr const char* Game_Time = "Game_time";
constexpr const char* Cooked_Token_Count = "Cooked_token_count";
// Carries the bare number: second place is "2" here and "Rank_2" under `Result`.
constexpr const char* Rank = "Rank";
constexpr const char* Undo_Count = "Undo_count";
constexpr const char* Undo_Cost = "Undo_cost";
constexpr const char* Gem_Bucket = "Gem_bucket";
// Carries a range label, not the count: 7 chests are sent as "5-10".
constexpr const char* Chest_Count_Bucket = "Chest_Count_Bucket";
constexpr const char* Collection_Type = "Collection_Type";
constexpr const char* Collection_Name = "Collection_Name";
constexpr const char* Dice_Id = "Dice_id";
constexpr const char* Token_Id = "Token_id";
constexpr const char* Board_Id = "Board_id";
constexpr const char* Emote_Id = "Emote_id";
// The fortune room's events use this key, while the match events use `Game_Mode`.
constexpr const char* Mode = "Mode";
constexpr const char* Retry_Count = "Retry_Count";
constexpr const char* Is_Joker = "Is_Joker";
constexpr const char* Round = "Round";
constexpr const char* Continue_Count = "Continue_count";
// A key apart from `Xp_Level`; both XP events use this one.
constexpr const char* Xp_Level_No = "Xp_level_no";
// Where gems were spent. The place of an ad goes under `Ad_Location`.
constexpr const char* Location = "Location";
constexpr const char* Avatar_Id = "Avatar_id";
constexpr const char* Is_Paid = "Is_paid";
constexpr const char* Frame_Id = "Frame_id";
constexpr const char* Country_Name = "Country_name";
constexpr const char* Chest_Type = "Chest_type";
constexpr const char* Empty_Slots = "Empty_slots";
constexpr const char* Gem_Value = "Gem_value";
constexpr const char* Ad_Count = "Ad_count";
constexpr const char* Prize = "Prize";
constexpr const char* Ad_Location = "Ad_Location";
constexpr const char* Attempt = "Attempt";
constexpr const char* Success = "Success";
constexpr const char* Failed = "Failed";
constexpr const char* Failed_Log = "Failed_log";
constexpr const char* User_Id = "User_id";
constexpr const char* Day_Count = "Day_count";
constexpr const char* Session_Count = "Session_count";
// The string says "timer" where the identifier says time.
constexpr const char* Session_Time = "Session_timer";
constexpr const char* Total_Games_Played = "Total_games_played";
constexpr const char* Xp_Earned = "Xp_earned";
constexpr const char* Coin = "Coin";
constexpr const char* Gems = "Gems";
// Singular in the string, unlike `CoinsEarned` below.
constexpr const char* CoinsSpent = "Coin_spent";
constexpr const char* CoinsEarned = "Coins_earned";
constexpr const char* GemsSpent = "Gem_spent";
constexpr const char* GemsEarned = "Gem_earned";
constexpr const char* Language = "Language";
// Leaderboard events put the caller's id here, and tutorial events put their own event name.
constexpr const char* Event_Id = "Event_Id";
constexpr const char* Late_Day_Count = "Late_day_count";
// The only string here that starts with a small letter.
constexpr const char* Score = "score";
constexpr const char* Share_Result = "Share_Result";
constexpr const char* Tutorial_Name = "Tutorial_Name";
// `TutorialInfo` sends "Step_3" under this key, and `TutorialSkipped` sends "3".
constexpr const char* Tutorial_Step = "Tutorial_Step";

}  // namespace Zuvo::Dadova::Analytics::AnalyticsConstants
