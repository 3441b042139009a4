#pragma once

#include <string>

// Keys, names and numbers that several features share. The texts are stored or sent, so they never change.
namespace Zuvo::Constants {

constexpr bool IS_LIVE_BUILD = true;
constexpr bool CAN_AUTO_MOVE = false;
constexpr int CURRENT_APPLICATION_VERSION = 19;

// Whether timed features follow the trusted clock rather than the device's. The update record assigns it.
bool& IS_CUSTOM_TIME_ACTIVE();
// The game's store page.
const std::string& APP_URL();

// Preference keys.
constexpr const char* WINNER_CHEST_TYPE_KEY = "WinnerChestType";
constexpr const char* WINNER_CHEST_NOT_ADDED_KEY = "WinnerChestNotAdded";
// 1 when the last won chest found four full slots and could not be kept.
constexpr const char* WINNER_CHEST_LOST_KEY = "WinnerChestLost";
constexpr const char* IS_LOCAL_PLAYER_REWARD_ADDED_KEY = "IsLocalPlayerRewardAdded";
constexpr const char* ROOM_NAME_PREFS_KEY = "roomName";
constexpr const char* LAST_ACTIVE_IN_GAME_TIME_PREFS_KEY = "LastActiveInGameTimeStore";
constexpr const char* USER_ID_KEY = "userId";
constexpr const char* IS_PLAYER_RECONNECTING = "IsPlayerReConnecting";
constexpr const char* LOCAL_PLAYER_PHOTONVIEW_ID = "LocalPlayerPhotonViewIdKey";
constexpr const char* TURN_END_TIME_KEY = "TurnEndTimeKey";
constexpr const char* REMAINING_TURN_END_TIME_KEY = "RemainingTurnEndTimeKey";
constexpr const char* LOCAL_PLAYER_COLOR_ID = "LocalPlayercolorID";
constexpr const char* OLD_EMOTES_CARD_DATA = "currentEmotesCardData";
// The rewarded ads left in the current match; a new match starts without the key.
constexpr const char* CURRENT_GAME_ADS_COUNT = "CurrentGameAdsCount";

// Room and player properties. The last two are preference keys as well.
constexpr const char* PLAYER_INDEX = "PlayerIndex";
constexpr const char* PLAYER_DATA = "PlayerData";
constexpr const char* START_GAME_SIGNAL = "StartGameSignal";
constexpr const char* GAME_PLAY_DATA = "GamePlayData";
constexpr const char* CURRENT_ROLLS = "CurrentRolls";
constexpr const char* DICE_ROLL_END_TIME_KEY = "DiceRollEndTime";
constexpr const char* USER_DATAS_KEY = "UserDataPrefsKey";

// Seconds.
constexpr int emptyRoomTTL = 60;
constexpr int playerTTL = 60;
constexpr int UNDOTIME = 2;

// Why a move is refused.
constexpr const char* BLOCKADEAHEAD = "Blockade ahead.";
constexpr const char* CROSSINGHOME = "Token surpassing home space.";
constexpr const char* ENEMYEOCCUPIEDSAFETYSPACE = "Safety Space is already occupied.";

constexpr int KIll_BONUS = 20;
constexpr int HOME_BONUS = 10;

// Scenes. The first two are also the ids of the libraries that outlive their scene.
constexpr const char* HOME_SCENE = "Home";
constexpr const char* LOADING_SCENE = "Loading";
constexpr const char* OFFLINEGAMEPLAY_SCENE = "OfflineGamePlay";
constexpr const char* ONLINEGAMEPLAY_SCENE = "OnlineGamePlay";
constexpr const char* FAKEGAMEPLAY_SCENE = "FakeGamePlay";
constexpr const char* TUTORIAL_SCENE = "TutorialScene";

// Colour ids, in board order.
constexpr const char* RED = "Red";
constexpr const char* GREEN = "Green";
constexpr const char* YELLOW = "Yellow";
constexpr const char* BLUE = "Blue";

}  // namespace Zuvo::Constants
