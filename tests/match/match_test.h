#pragma once

#include <map>

#include "core/records/game_play_data.h"
#include "match/lookup.h"
#include "match/seats/i_player.h"
#include "screens/match/base_player_ui.h"
#include "support/game_test.h"

namespace Zuvo::Dadova {

// The colours at the table, in any order, each with the route indexes of the pawns that have left its base.
using Table = std::map<std::string, std::vector<int>>;

// A match at Red's roll. Pawns that the table leaves out are in their base.
GamePlayData SavedMatch(const Table& table, GameMode variant = GameMode::Classic, bool isTeamMatch = false);

// The seat's panel as the screens build it.
inline BasePlayerUI& PanelOf(const IPlayer& seat) {
    return dynamic_cast<BasePlayerUI&>(*seat.GetPlayerUI());
}

// Plays by taps in a match scene, with dice of the test's choosing.
class MatchTest : public GameTest {
public:
    using GameTest::GameTest;

    // Lays this pass-and-play match on the table, from Home or from another match.
    void Load(const GamePlayData& match);
    // Kills the app and goes on with its saved pass-and-play match.
    void RestartAndResume();

    // Runs steps that are separated by semicolons:
    //     roll 5 3            the active seat rolls these
    //     move 0 3            taps pawn 0, and its button 3 if there is a choice; "out" leaves the base
    //     tap 0               taps pawn 0, offered or not
    //     offers 0:out 1:3    checks every move on offer
    //     turn Red            checks whose roll is awaited
    //     Red 8 -1 -1 71      checks a colour's pawns
    //     says some words     checks the screen
    void Play(const std::string& script);

    void Roll(int first, int second);
    // Returns while the pawn is still on its way. An amount of 0 leaves the base.
    void StartMove(int pawn, int amount);
    void WaitForRest();
    // Leaves an online match by its menu, back to Home.
    void LeaveByTheMenu();

    int Coins() const;

    std::string Offers() const;
    std::string SeatToRoll() const;
    std::vector<int> PawnsOf(const std::string& color) const;

private:
    void RunStep(const std::string& step);
};

}  // namespace Zuvo::Dadova
