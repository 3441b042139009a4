/*
 * Takes a seat through a match: sets up its panel and pawns, starts and concludes its turns, ranks
 * it when it finishes and halts it. _ownPawns stays with the seat's colour and decides whether it
 * has won, while _pawns is the set it plays, which becomes the team-mate's after a win in a team
 * match. SetUpSeat has to come first, since the turn methods need the panel it shows. ConcludeTurn
 * then either hands the turn on or calls OnMyTurn for another roll.
 */
#include "match/seats/base_player.h"

#include "core/records/game_play_data.h"
#include "core/sprite_so.h"
#include "core/vibrator.h"
#include "match/board/board.h"
#include "match/board/pawn_points.h"
#include "match/dice/dice_roller.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_look.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/results/game_over_handler.h"
#include "match/rules/doublet_rules.h"
#include "match/rules/rule_manager.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/seat_panel.h"
#include "match/seats/user_data.h"
#include "match/turns/turn_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kTurnVibrationMs = 100;
constexpr float kPawnFlyInterval = 0.05f;

}  // namespace

IPawn* BasePlayer::GetRecentlyMovedPawn() const {
    return _recentlyMovedPawn.Get();
}

void BasePlayer::SetRecentlyMovedPawn(IPawn* pawn) {
    _recentlyMovedPawn = pawn;
}

ISeatPanel* BasePlayer::GetPlayerUI() const {
    return _playerUI.Get();
}

void BasePlayer::SetUpSeat(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                           const UserData* userData) {
    _pawns = _ownPawns;
    // An online seat is shown by its player's own name.
    _name = userData ? userData->playerData.playerName : userName;
    _playerUI = InScene<ISeatPanels>().ShowPanel(uiIndex);
    for (const auto& pawn : _pawns) {
        pawn->AsPawn().Init(id, *spriteSO.GetPawnSpriteData(id));
        pawn->GetPawnUI().SetPawnUI(userData);
    }
    _playerUI->Init(*this, userName, *spriteSO.GetPlayerUISpriteData(id), userData);
    OfColor<PawnHomePoint>(id).Init();
    OfColor<PawnStartPoint>(id).Init();
    if (const GamePlayData* saved = ResumedMatch())
        RestoreFlags(*saved, index, userData != nullptr);
}

// Every kind of record keeps the roll again, the last moved pawn and the barred pawns; only an online one
// keeps who plays the seat. A record from before these were kept restores them as unset.
void BasePlayer::RestoreFlags(const GamePlayData& saved, int index, bool isOnline) {
    if (isOnline && index < std::ssize(saved.canControllByBot)) {
        canControllByBot = saved.canControllByBot[index];
        deactiveBot = saved.deactiveBot[index];
    }
    doRollAgain = index < std::ssize(saved.DoRollAgain) && saved.DoRollAgain[index];
    const BasePlayerManager& seats = SeatList();
    // The saved number can name a team-mate's pawn, so the lookup goes through the whole seat
    // list; -1, or a colour without a seat in the list, comes back as null.
    _recentlyMovedPawn =
        index < std::ssize(saved.lastMovedPawns) ? seats.FindPawn(saved.lastMovedPawns[index]) : nullptr;
    for (const auto& pawn : _ownPawns) {
        if (std::ranges::count(saved.barredPawns, seats.GetPawnNumber(&*pawn)) > 0)
            InScene<BlockadeBreakRule>().SitOut(*pawn);
    }
}

// Also runs when ConcludeTurn grants another roll, so _turnCount counts those repeats as well as
// fresh turns.
void BasePlayer::OnMyTurn() {
    InScene<Board>().ShowBaseBlinkAnimation(id.stringId);
    // A turn resumed after its roll has counted that roll's doublet already.
    if (!InScene<DiceRoller>().isRolled)
        InScene<RuleManager>().isDoubletStreakAdded = false;
    _playerUI->OnMyTurn();
    ++_turnCount;
}

void BasePlayer::InviteToRoll() {
    Vibrator::Vibrate(kTurnVibrationMs);
    _playerUI->SetIndication();
    PlaySound(SFXType::PlayerTurn);
}

// The pawns are deselected before the win is handled, because HandlePlayerWin can swap _pawns for
// the team-mate's and the ones just offered would then stay selected. If the seat rolls again,
// OnMyTurn already finds the new set.
void BasePlayer::ConcludeTurn() {
    InScene<DiceRoller>().Clear();
    EndTurnTimer();
    DeselectAllPawns();
    ResetRecentBlockadeStatus();
    if (IsAlreadyWon())
        HandlePlayerWin();
    if (IsMyTurnOver())
        InScene<TurnManager>().EndTurn();
    else
        OnMyTurn();
}

// In a team match a finished seat with doRollAgain set keeps its turn until a whole team is home;
// elsewhere finishing ends the turn at once. The team check comes first, so its reordering of the
// ranking happens even when doRollAgain is false.
bool BasePlayer::IsMyTurnOver() {
    const bool isTeamMatch = MatchSettings().playMode == PlayMode::Team;
    return (isTeamMatch ? SeatList().IsAnyTeamWinGame() : IsAlreadyWon()) || !doRollAgain;
}

// A finished seat in a team match comes here at the end of each later turn too, so the rank test
// keeps its colour from being listed twice. If the team-mate's seat is gone, _pawns stays as it
// was.
void BasePlayer::HandlePlayerWin() {
    BasePlayerManager& seats = SeatList();
    if (seats.GetPlayerRank(id.stringId) < 0)
        seats.GetWinningRank().push_back(id.stringId);
    if (MatchSettings().playMode == PlayMode::Team) {
        if (const BasePlayer* teammate = seats.GetPlayerById(seats.GetTeammatePlayerId(id).stringId))
            _pawns = teammate->_ownPawns;
        return;
    }
    const int rank = seats.GetPlayerRank(id.stringId);
    if (seats.IsLocalPlayer(*this))
        InScene<GameOverHandler>().GiveLocalPlayerReward(rank);
    _playerUI->SetRank(rank);
}

// Tests _ownPawns, so the answer stays true after a team take-over. A rank alone is enough, as
// RankUnfinishedSeats also ranks seats with pawns still out.
bool BasePlayer::IsAlreadyWon() const {
    return SeatList().GetPlayerRank(id.stringId) >= 0 ||
           std::ranges::all_of(_ownPawns, [](const auto& pawn) { return PositionOf(*pawn).IsHome(); });
}

void BasePlayer::DeselectAllPawns() {
    for (const auto& pawn : _pawns) {
        if (pawn)  // a team-mate takes their pawns along when they leave
            pawn->DeSelectPawn();
    }
}

void BasePlayer::ResetRecentBlockadeStatus() {
    if (const Ref<BlockadeBreakRule> rule = FindObjFromLibrary<BlockadeBreakRule>())
        rule->FreeAll();
}

void BasePlayer::MoveOut(IPawn& pawn) {
    pawn.GetPawnMovementHandler().MovePawn(1, true);
    InScene<DiceRoller>().OnPawnMoveOutRollUsed();
}

void BasePlayer::MoveWhenOnlyOnePawnCanMove(IPawn& pawn, int rollAmount) {
    pawn.GetPawnMovementHandler().Move(rollAmount);
}

void BasePlayer::Halt() {
    StopAllTasks();
    if (!_playerUI)
        return;
    _playerUI->Halt();
    DeselectAllPawns();
    ResetRecentBlockadeStatus();
}

void BasePlayer::PawnInAnimation() {
    for (const auto& pawn : _pawns)
        pawn->AsPawn().PawnInAnimationData();
    StartTask(FlyPawns());
}

void BasePlayer::PawnOutAnimation() {
    for (const auto& pawn : _pawns)
        pawn->AsPawn().PawnOutAnimationData();
    StartTask(FlyPawns());
}

Task BasePlayer::FlyPawns() {
    // Loops over a copy, since _pawns may be reassigned while the task waits between pawns. With
    // four pawns the last takes off about 0.15 seconds after the first.
    for (const Ref<IPawn>& pawn : PawnArray(_pawns)) {
        pawn->AsPawn().Fly();
        co_await Seconds(kPawnFlyInterval);
    }
}

}  // namespace Zuvo::Dadova
