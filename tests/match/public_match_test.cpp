/*
 * Brings the game into a public match from Home, either by taps alone or with a prepared state
 * written over the stored match while the game is down. StartAt and RestartAndRejoin both end in
 * WaitForPlay, so the scene and the seats are ready for the next step.
 */
#include "public_match_test.h"

#include "core/json/json.h"
#include "core/wallet/data_manager.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

void PublicMatchTest::Search(PlayMode mode) {
    Tap(mode == PlayMode::Team ? "Modes/TeamUp" : "Menu/Play");
    if (mode != PlayMode::Team)
        Tap("Players/" + std::to_string(SeatCount(mode)));
    Tap("Start");
    WaitForScene(Constants::FAKEGAMEPLAY_SCENE);
}

void PublicMatchTest::WaitForPlay() {
    WaitUntil([&] { return game.GetScene() == Constants::FAKEGAMEPLAY_SCENE && SeatList().IsMatchRunning(); },
              "the first turn");
}

void PublicMatchTest::StartAt(GamePlayData match) {
    Search(match.gameData.playMode);
    WaitForPlay();
    game.Kill();
    match.gameData.entryFee = kFee;
    match.userNames.reset();
    // The three lists run in step with PlayerIds, one entry for each seat. Red is the player, so
    // the other colours may be played by a bot, and a colour already in winningRankList gets
    // deactiveBot set as well.
    for (const std::string& color : match.PlayerIds) {
        match.canControllByBot.push_back(color != "Red");
        match.deactiveBot.push_back(color == "Red" || std::ranges::count(match.winningRankList, color) > 0);
        match.DoRollAgain.push_back(false);
    }
    game.Set(DataManager::FAKE_GAMEPLAY_DATA, Utility::SerializeObject(match));
    game.Set(Constants::LOCAL_PLAYER_COLOR_ID, "Red");
    game.Set(Constants::DICE_ROLL_END_TIME_KEY, std::nullopt);
    game.Start();
    WaitForLaunch();
    WaitForPlay();
}

void PublicMatchTest::RestartAndRejoin() {
    Restart();
    WaitForPlay();
}

int PublicMatchTest::Gems() const {
    return Wallet().GetRewardValue(kGem);
}

int PublicMatchTest::Statistic(PlayerProfile::PlayerStatsTypes kind) const {
    return InHome<PlayerProfile::PlayerProfileManager>().GetPlayerStatsValue(kind);
}

}  // namespace Zuvo::Dadova
