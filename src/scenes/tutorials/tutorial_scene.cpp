/*
 * Builds the tutorial scene: a match table, the overlay on it, and one GamePlayTutorialStep for
 * each step of the loaded script. The table, seats and overlay come first, because the steps point
 * at cells and at the view. SetTimes then turns a script step into delays and a saved board, and
 * Describe into what is shown and which input ends the step. Two facts are carried from step to
 * step in the loop: whether the last one cleared the board, and how many of Red's pawns are out of
 * the base.
 */
#include <algorithm>

#include "core/constants.h"
#include "core/json/json.h"
#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/board/player_path.h"
#include "scenes/match/match_scene.h"
#include "scenes/scenes.h"
#include "scenes/tutorials/tutorial_overlay.h"
#include "scenes/tutorials/tutorial_script.h"
#include "scenes/tutorials/tutorials.h"
#include "screens/common/toast_massage_view.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/player_ui_manager.h"
#include "screens/tutorials/game_play_tutorial.h"
#include "screens/tutorials/game_play_tutorial_step.h"
#include "screens/tutorials/tutorial_player.h"
#include "screens/tutorials/tutorial_player_manager.h"

namespace Zuvo::Dadova {
namespace {

// How long pawns take to fly off the board or on to it.
constexpr float kFlightTime = 0.65f;

// Requires a Red T below the table, since the search result is used without a test for the end.
// The reference is to the component itself, not to an element of the local list.
template <class T>
T& OfRed(const MatchScene& match) {
    const auto all = match.table.GetAllInChildren<T>();
    return **std::ranges::find_if(all, [](const auto& each) { return each->id.stringId == Constants::RED; });
}

// A pawn to leave the base is the first one still in it: the script lists the pawns that have left first,
// and each slot holds the pawn of its own number.
Node& GetCell(const MatchScene& match, int routeIndex, int pawnsOut) {
    // Index 0 and up is a cell on Red's path, and -1 is the base. With mine = {12}, pawnsOut is 1,
    // so a base step points at slot 1, because pawn 0 is the one on cell 12.
    if (routeIndex >= 0)
        return OfRed<PlayerPath>(match).Path.at(routeIndex)->GetNode();
    return OfRed<PawnStartPoint>(match).pawnPoint->initialPointDatas.at(pawnsOut).GetTargetCell()->GetNode();
}

GamePlayTutorialData Describe(const TutorialScriptStep& script, GamePlayTutorialView& view,
                              const MatchScene& match, int pawnsOut) {
    GamePlayTutorialData data{.rolls = script.roll,
                              .canShowDarkBG = !script.popup.empty(),
                              .canHighLightHome = script.showHome,
                              .rollDiceStep = !script.roll.empty(),
                              .movePawnStep = script.pawn.has_value(),
                              .ToutorialStartPopup = script.popup == "start",
                              .ToutorialCompletePopup = script.popup == "complete",
                              .OnMoveStepOver = true,
                              .size = {1, 1}};
    // The cell is set only for a pawn step. Testing the optional itself matters, as both 0 and -1
    // are real choices.
    if (script.pawn)
        data.cellTransform = GetCell(match, *script.pawn, pawnsOut);
    // The sentence gets its button only when no popup, roll, pawn or move button ends the step;
    // otherwise the player could skip the action being taught.
    if (!script.say.empty())
        data.tutorialInfoView = AddTutorialInfo(view, script.say, script.WaitsForNext());
    // The pointing is put off until the step is shown. The amount is copied into the closure
    // because the script is gone by then.
    if (script.choose)
        data.onShown = Guard(view, [&view, amount = *script.choose] { PointAtMoveButton(view, amount); });
    return data;
}

// Fills in the timing of one step. followsClearing tells that the step before sends its pawns off
// the board, so a new board must also wait out that flight: with the default wait of 0.2 it is
// laid after 0.85 seconds, and otherwise after 0.2.
void SetTimes(GamePlayTutorialStep& step, const TutorialScriptStep& script, bool followsClearing) {
    step.isCheckPoint = script.checkpoint;
    step.resetScene = script.board.has_value();
    if (script.board)
        step.gamePlayDataJson = Utility::SerializeObject(script.board->ToSavedMatch());
    // A board that continues the one on screen is laid once the last move has ended; one laid afresh
    // waits for the pawns to fly in.
    step.waitAndInitBoard = script.board ? (followsClearing ? kFlightTime : 0) + script.wait : 0;
    // With a board, script.wait has already been spent before laying it, so only the flight is
    // waited for here.
    step.waitForStartStep = script.board ? kFlightTime : script.wait;
    // An absent clear and a clear of 0 differ: 0 still clears the board, just without a delay.
    step.clearBoardOnStepOver = script.clear.has_value();
    step.waitAndClearBoard = script.clear.value_or(0);
}

}  // namespace

void BuildTutorialScene(Node& scene) {
    const MatchScene match = AddMatchTable(scene, Constants::TUTORIAL_SCENE);
    auto& seats = AddSeatList<TutorialPlayerManager>(match);
    AddPassAndPlaySeats(match, seats);
    seats.basePlayerTemplate = [](Node& parent) -> BasePlayer& {
        auto& seat = parent.AddChild("Seat").Add<TutorialPlayer>();
        AddPawns(seat);
        return seat;
    };
    // The coach does the pointing and the talking here.
    for (const auto& panel : match.panels.playerUiList)
        panel->hand->SetVisible(false);
    scene.GetInChildren<ToastMassageView>()->GetNode().SetVisible(false);
    GamePlayTutorialView& view = AddTutorialOverlay(scene, match);

    auto& tutorial = AddManager<GamePlayTutorial>(scene, "Script");
    tutorial.tutorialId = tutorial.tutorialName = "FirstMatch";
    tutorial.waitTimeForEndTutorial = 0.3f;
    bool followsClearing = false;
    int pawnsOut = 0;
    // The range is a member of a temporary, which keeps the whole script alive for the loop but no
    // longer. Steps must copy what they need from it.
    for (const TutorialScriptStep& script : TutorialScript::Load().steps) {
        auto& step = AddManager<GamePlayTutorialStep>(tutorial.GetNode(), "Step");
        // The exchange hands over the previous step's flag while storing this step's own for the
        // next one.
        SetTimes(step, script, std::exchange(followsClearing, script.clear.has_value()));
        // Counted before Describe uses it. Pawns that the board doesn't list are in the base and
        // so don't count: {12, -1} gives 1. A step without a board keeps the count of the last
        // board.
        if (script.board)
            pawnsOut =
                static_cast<int>(std::ranges::count_if(script.board->mine, [](int at) { return at >= 0; }));
        step.tutorialData = Describe(script, view, match, pawnsOut);
        tutorial.tutorialSteps.emplace_back(step);
    }
}

}  // namespace Zuvo::Dadova
