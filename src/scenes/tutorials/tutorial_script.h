#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/record.h"
#include "core/records/game_play_data.h"

namespace Zuvo::Dadova {

// A position with the player, as Red, to move.
struct TutorialBoard {
    // Route indexes; pawns that are not listed are in their base.
    std::vector<int> mine, rival;
    // For a lesson that begins after the roll: the dice, and how many of them, from the first, are spent.
    std::vector<int> rolled;
    int spent = 0;

    GamePlayData ToSavedMatch() const;
    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(TutorialBoard, (), (mine, rival, rolled, spent))

// A step waits for one thing: its popup's button, the dice, a pawn, a move button, or else "Next".
struct TutorialScriptStep {
    std::optional<TutorialBoard> board;
    bool checkpoint = false;
    // Seconds before the step shows, for the last move to end.
    float wait = 0.2f;
    // A term.
    std::string say;
    bool showHome = false;
    // "start" or "complete".
    std::string popup;
    std::vector<int> roll;
    // The route index of the pawn to tap; -1 is the base.
    std::optional<int> pawn;
    // The amount on the move button to tap.
    std::optional<int> choose;
    // Seconds after which the pawns fly off the board, for a step that ends a lesson.
    std::optional<float> clear;

    bool WaitsForNext() const { return popup.empty() && roll.empty() && !pawn && !choose; }
    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(TutorialScriptStep, (),
                      (board, checkpoint, wait, say, showHome, popup, roll, pawn, choose, clear))

// assets/data/tutorial.json.
struct TutorialScript {
    std::vector<TutorialScriptStep> steps;

    static TutorialScript Load();
    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(TutorialScript, (), (steps))

}  // namespace Zuvo::Dadova
