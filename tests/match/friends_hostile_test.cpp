/*
 * Checks that a device which sends malformed or forged data cannot disturb the others' match,
 * wallets or screens. Device 2 goes around the game's own interface by calling its room client
 * directly, with seat calls, room properties and player properties. Device 1 is then inspected for
 * the board, the running match and the coins it had before. Helpers leave device 2 selected, so
 * that a test can go on sending.
 */
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/json/json.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "friends_match_test.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/lookup.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "online/friends/multi_player.h"
#include "online/friends/room_state.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/peer_input.h"
#include "online/room_service.h"
#include "screens/match/base_player_ui.h"
#include "sim/trace.h"

namespace Zuvo::Dadova {
namespace {

// Device 2 runs the real game, but also sends through its room client what an altered one could.
class FriendsHostileTest : public FriendsMatchTest {
protected:
    // A call is addressed to a seat by its network view id, so the colour is looked up among the
    // seats of the selected device. A colour that nobody has gives 0.
    int SeatOf(const std::string& color) const {
        for (const BasePlayer* seat : SeatList().GetSeats()) {
            if (seat->GetColorId().stringId == color)
                return seat->GetNetworkView()->viewId;
        }
        return 0;
    }
    // Skips every check that the sender's own screen would make, so a refusal has to come from the
    // receiving side. The pause lets one call arrive before the next is sent.
    void Send(const std::string& color, const char* call, const rooms::Value::List& arguments) {
        Rooms().Call(SeatOf(color), call, arguments);
        game.Wait(0.5);
    }
    // Lets everything arrive, and checks that device 1 still plays the match that it knew.
    void ExpectUnmoved(const sim::Positions& board) {
        game.Wait(1);
        OnDevice(1);
        EXPECT_EQ(sim::ReadPositions(), board);
        EXPECT_TRUE(SeatList().IsMatchRunning());
        // 2500 - 100 = 2400: the entry fee is gone once, and nothing sent since has changed the
        // wallet.
        EXPECT_EQ(Coins(), kStartCoins - kFee);
        OnDevice(2);
    }
};

TEST_F(FriendsHostileTest, ARoomWithSettingsThatTheGameLacksIsNotJoined) {
    // Each pair spoils one property of a room that is otherwise as hosted, so a refusal can only
    // be due to that value.
    const std::pair<const char*, int> faults[] = {{"C2", -1000}, {"C2", 7}, {"C1", 9}, {"C0", 0}};
    for (const auto& [key, value] : faults) {
        SCOPED_TRACE(key);
        // The roles are turned round here: device 2 hosts the spoilt room, and device 1 is the one
        // that must stay out.
        OnDevice(2);
        const std::string code = Host(PlayMode::TwoPlayer);
        Rooms().SetRoomProperties({{key, value}});
        // The change has to reach the room before device 1 tries the code, or it would find the
        // good settings.
        game.Wait(0.5);
        OnDevice(1);
        Join(code);
        game.Wait(3);
        EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
        EXPECT_FALSE(Rooms().IsInRoom());
        EXPECT_EQ(Coins(), kStartCoins);
        // Both devices return to Home, because Host and Join begin with taps there and the next
        // pair reuses them.
        game.Back();
        OnDevice(2);
        game.Back();
        WaitForScene(Constants::HOME_SCENE);
    }
}

TEST_F(FriendsHostileTest, BadCallsAndPropertiesLeaveTheOthersPlayingWithTheirWallets) {
    Meet(PlayMode::TwoPlayer);
    // This one snapshot serves until Yellow's first real move: the only honest roll before it, 1
    // and 2, moves no pawn.
    const sim::Positions start = sim::ReadPositions();
    OnDevice(2);
    // Out of turn, and on a seat of another device.
    Send("Yellow", MultiPlayer::kRollCall, {5, 5});
    Send("Red", MultiPlayer::kRollCall, {5, 5});
    Send("Yellow", MultiPlayer::kUndoCall, {});
    ExpectUnmoved(start);
    // No pawn can leave its base, so the turn passes.
    PlayOn(1, "roll 1 2");
    OnDevice(2);
    // From here on Yellow may roll, so a bad roll can no longer be refused for being out of turn.
    // Its arguments must be what rules it out.
    WaitUntil([&] { return SeatToRoll() == "Yellow"; }, "Yellow's turn");

    using rooms::Value;
    // The rolls have dice outside 1 to 6, text for a number, and one or three values instead of
    // two. The undo and the moves come before anything was rolled, and pawns -1 and 4 lie just
    // outside the indices 0 to 3.
    const std::vector<std::pair<const char*, Value::List>> calls = {
        {MultiPlayer::kRollCall, {0, 7}},
        {MultiPlayer::kRollCall, {Value("5"), 5}},
        {MultiPlayer::kRollCall, {5}},
        {MultiPlayer::kRollCall, {5, 5, 5}},
        {MultiPlayer::kUndoCall, {}},
        {MultiPlayer::kMoveOutCall, {0}},
        {MultiPlayer::kMoveCall, {0, 3}},
        {MultiPlayer::kMoveCall, {-1, 3}},
        {MultiPlayer::kMoveCall, {4, 3}},
        {MultiPlayer::kEmoteCall, {999}},
        {MultiPlayer::kEmoteCall, {Value("emote")}},
        {MultiPlayer::kChatCall, {Value(std::string(5000, 'x') + "\n\x1b[2J\xe2\x80\xae")}},
        {MultiPlayer::kChatCall, {7}},
    };
    for (const auto& [call, arguments] : calls)
        Send("Yellow", call, arguments);
    ExpectUnmoved(start);
    OnDevice(1);
    // The long chat line may be shown, but cut: size counts bytes, and 60 is the most that may
    // remain of over 5000.
    for (const std::string& text : TextsIn("Player/Chat"))
        EXPECT_LE(text.size(), 60u);

    OnDevice(2);
    // A mixture of faults: a number out of range, a record with a number where a list belongs,
    // JSON that breaks off, impossible dice and a time far in the past. They go out together, so
    // none may stop the match.
    Rooms().SetRoomProperties({{"C2", -100000},
                               {"GamePlayData", Value("{\"PlayerIds\": 5}")},
                               {"UserDataPrefsKey", Value("[{")},
                               {"CurrentRolls", Value("[99, -3]")},
                               {"DiceRollEndTime", Value("-1e300")},
                               {"StartGameSignal", Value("true")}});
    // Player properties take another way in than room properties, so a bad seat index and a broken
    // profile are tried there too.
    Rooms().SetPlayerProperties({{Constants::PLAYER_INDEX, 99}, {Constants::PLAYER_DATA, Value("{\"x\"")}});
    ExpectUnmoved(start);

    // A sound record of this match, but with a pawn off the board, and claiming to be ahead.
    GamePlayData offBoard = *PeerInput::Parse<GamePlayData>(GetRoomText(Constants::GAME_PLAY_DATA));
    // Only this value is wrong in a record that otherwise parses and fits the match, so checking
    // the form alone would let it through.
    offBoard.playerPawnPositionDataList.at(0).pawnPosIndex.at(0) = 500;
    MatchProgress ahead = *PeerInput::Parse<MatchProgress>(GetRoomText(MatchProgress::kProperty));
    // With a later step than the others have reached, the record cannot be passed over as merely
    // old; the pawn's position has to rule it out.
    ahead.step += 5;
    Rooms().SetRoomProperties({{Constants::GAME_PLAY_DATA, Utility::SerializeObject(offBoard)},
                               {MatchProgress::kProperty, Utility::SerializeObject(ahead)}});
    ExpectUnmoved(start);

    // The honest steps that follow are still played everywhere.
    PlayOn(2, "turn Yellow; roll 5 2; move 0; move 0 2; Yellow 2");
    // The 5 brings pawn 0 out to 0 and the 2 takes it to 2. Since PlayOn also waits for device 1
    // to show the same board, this proves that the refused data left the two in step.
    OnDevice(1);
    Play("turn Red; Yellow 2");
    EXPECT_EQ(Coins(), kStartCoins - kFee);
}

TEST_F(FriendsHostileTest, AProfileThatNoGameWouldSendShowsAsPlainTextWithTheDefaultItems) {
    const std::string code = Host(PlayMode::TwoPlayer);
    OnDevice(2);
    Join(code);
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    PlayerProfile::PlayerData profile;
    // The line break and the escape character must go while printable characters stay, which is
    // why the name is expected to start with "Mallory[". The tail tests the length limit.
    profile.playerName = "Mallory\n\x1b[2J\xe2\x80\xae" + std::string(5000, 'x');
    // Ids that no catalogue holds, so each lookup has to fall back to a default instead of
    // failing.
    profile.avatarId = profile.frameId = profile.activeTokenId = profile.activeDiceId = "never_made";
    profile.currentSelectedCountry = std::string(500, 'z');
    Rooms().SetPlayerProperties({{Constants::PLAYER_DATA, Utility::SerializeObject(profile)}});
    game.Wait(1);

    OnDevice(1);
    const std::string name = TextOf("Seat2/Name");
    EXPECT_THAT(name, testing::StartsWith("Mallory["));
    EXPECT_LE(name.size(), static_cast<std::size_t>(
                               Find<PlayerProfile::PlayerProfileManager>("Home").maxPlayerNameLength));
    // The catalogues' first items; a new player's own frame is the default one.
    const auto& seats = Find<PlayWithFriendsMatchMakingPopup>().playerProfileList;
    // Entry 1 is the guest's seat as the host's lobby shows it; entry 0 is the host's own.
    EXPECT_EQ(seats.at(1).playerImage->GetSprite(),
              Find<PlayerProfile::PlayerProfileManager>("Home").GetAvatarImage("AvatarFox"));
    EXPECT_EQ(seats.at(1).playerFrameImage->GetSprite(), seats.at(0).playerFrameImage->GetSprite());

    Tap("Start");
    for (const int device : {1, 2}) {
        OnDevice(device);
        WaitForPlay();
    }
    OnDevice(1);
    // The match panel takes the name up anew, so it must show the same shortened text as the lobby
    // did.
    EXPECT_EQ(TextOf("Panel2/Player/Name"), name);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    PlayOn(1, "turn Red; roll 5 3; move 0; move 0 3; Red 3");
}

}  // namespace
}  // namespace Zuvo::Dadova
