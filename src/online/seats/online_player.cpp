/*
 * Plays a seat against the room's shared clock with two countdowns, one for picking up the dice
 * and one for the turn. OnMyTurn starts the first, or lets the bot roll; when a countdown runs
 * out, the panel hands the seat to its bot. Deadlines also go through ReadDeadline and
 * WriteDeadline, so that a resumed countdown carries on from the stored time. The flag
 * canControllByBot decides whether taps and prompts are meant for a person.
 */
#include "online/seats/online_player.h"

#include "match/dice/dice.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/match_tuning.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/rules/rule_manager.h"
#include "match/seats/base_player_manager.h"
#include "online/connection/connection_manager.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/movement_fx.h"

namespace Zuvo::Dadova {

OnlinePlayer::OnlinePlayer()
    : _turnTime(MatchTuning::Get().turnTime), _diceRollTime(MatchTuning::Get().diceRollTime) {}

void OnlinePlayer::Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                        const UserData* userData) {
    SetUpSeat(uiIndex, userName, spriteSO, index, userData);
}

void OnlinePlayer::OnMyTurn() {
    // Out of the room the turn is not begun: the match is saved and reconnecting starts instead.
    if (!Rooms().IsInRoom()) {
        SeatList().SaveGamePlayData(kNoRoll);
        Log::Info(DescribeAbsence());
        return Connection().StartReconnecting();
    }
    BasePlayer::OnMyTurn();
    // This is where a bot that was switched off lets go. OnBotDisable sets only deactiveBot, so
    // the bot keeps the seat until its next turn.
    if (deactiveBot)
        canControllByBot = false;
    SeatList().SaveGamePlayData(kNoRoll);
    // On a turn resumed after the roll there is nothing left to invite or to count down.
    if (InScene<DiceRoller>().isRolled)
        return;
    if (IsPlayedByLocalPerson())
        InviteToRoll();
    StopTask(_diceRollTimerCO);
    _diceRollTimerCO = StartTask(canControllByBot ? RollForBot() : CountDownDice());
}

bool OnlinePlayer::CanShowUndoTimer() const {
    // An undo is offered only early in the turn. If _turnTime were 30 and UNDOTIME 5, more than 25
    // seconds would have to be left.
    return !canControllByBot && _turnEndTime - Rooms().GetTime() > _turnTime - Constants::UNDOTIME;
}

// The stored deadlines stay, for the resume.
void OnlinePlayer::Halt() {
    // StartTurnTimer does nothing while a remainder is held, so one left here would block it.
    remainingTurnEndTime.reset();
    BasePlayer::Halt();
}

void OnlinePlayer::Roll(const std::vector<int>& rolls) {
    // Must come before the roll, or the countdown could run out during it and have the bot roll
    // again.
    StopDiceCountdown();
    InScene<DiceRoller>().Roll(rolls);
}

void OnlinePlayer::Move(IPawn& pawn, int amount) {
    // Moving gives up the undo. No turn check is asked for, as the pawn is only now setting off.
    GetPlayerUI()->StopUndoTimer(false);
    pawn.GetPawnMovementHandler().Move(amount);
}

void OnlinePlayer::OnUndoUsed() {
    MatchEvents::Get().onUndo.Raise(*this);
    GetPlayerUI()->StopUndoTimer(false);
    DeselectAllPawns();
    ResetRecentBlockadeStatus();
    InScene<RuleManager>().TakeBackDoublet();
}

void OnlinePlayer::OnEmoteTapped(const ComponentId& emoteId) {
    GetPlayerUI()->ShowEmote(emoteId);
}

void OnlinePlayer::OnChatTapped(const std::string& msg) {
    GetPlayerUI()->ShowChat(msg);
}

void OnlinePlayer::OnPawnTapped(IPawn& pawn) {
    if (IsPlayedByLocalPerson())
        pawn.GetPawnMovementHandler().OnPawnTapped(true);
}

void OnlinePlayer::MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) {
    if (IsPlayedByLocalPerson())
        pawn.MakeReadyForTap(applicableRolls);
}

void OnlinePlayer::MakePawnReadyForTapForStartPos(IPawn& pawn) {
    if (IsPlayedByLocalPerson())
        pawn.MakeReadyForTapOnStartPos();
}

void OnlinePlayer::StartTurnTimer() {
    // A running countdown is not renewed, and a paused one is left for ResumeTurnTimer.
    if (_turnTimerCO || remainingTurnEndTime)
        return;
    _turnEndTime = AdoptDeadline(Deadline::Turn, _turnTime);
    GetPlayerUI()->StartTimer(_turnTime, _turnEndTime);
    _turnTimerCO = StartTask(CountDownTurn());
}

void OnlinePlayer::EndTurnTimer() {
    StopTask(_turnTimerCO);
    remainingTurnEndTime.reset();
    GetPlayerUI()->StopUndoTimer(false);
    GetPlayerUI()->EndTimer();
    // Removed so that the next turn gets a fresh deadline instead of adopting this one.
    WriteDeadline(Deadline::Turn, std::nullopt);
}

void OnlinePlayer::PauseTurnTimer() {
    if (!_turnTimerCO)
        return;
    StopTask(_turnTimerCO);
    GetPlayerUI()->PauseTimer();
    // With a deadline at 1000 and the clock at 988, 12 seconds are kept; a resume at 1005 then
    // sets the deadline to 1017.
    remainingTurnEndTime = _turnEndTime - Rooms().GetTime();
    WriteDeadline(Deadline::RemainingTurn, remainingTurnEndTime);
}

void OnlinePlayer::ResumeTurnTimer() {
    if (!remainingTurnEndTime)
        return;
    // The exchange empties the remainder, so a second resume finds nothing to do.
    _turnEndTime = Rooms().GetTime() + *std::exchange(remainingTurnEndTime, std::nullopt);
    WriteDeadline(Deadline::RemainingTurn, 0);
    WriteDeadline(Deadline::Turn, _turnEndTime);
    GetPlayerUI()->ResumeTimer(_turnTime, _turnEndTime);
    _turnTimerCO = StartTask(CountDownTurn());
}

void OnlinePlayer::OnBotEnable() {
    deactiveBot = false;
    canControllByBot = true;
    SeatList().SaveGamePlayData(kNoRoll);
}

void OnlinePlayer::OnBotDisable() {
    deactiveBot = true;
    SeatList().SaveGamePlayData(kNoRoll);
}

bool OnlinePlayer::IsPlayedByLocalPerson() const {
    return !canControllByBot && SeatList().IsLocalPlayer(*this);
}

bool OnlinePlayer::IsAnimating() const {
    return GetPlayerUI()->IsRolling() || InScene<MovementFX>().IsMoving();
}

// Takes up a stored deadline, or stores a fresh one. At clock time 100 with a length of 30, a
// stored 112 is kept, while a stored 500 is cut to 130.
double OnlinePlayer::AdoptDeadline(Deadline which, int length) {
    const double fresh = Rooms().GetTime() + length;
    // No honest deadline lies further off than a fresh one.
    if (const std::optional<double> stored = ReadDeadline(which))
        return std::min(*stored, fresh);
    WriteDeadline(which, fresh);
    return fresh;
}

void OnlinePlayer::StopDiceCountdown() {
    // Both countdowns share one bar, so it is taken down only while this task is held.
    if (_diceRollTimerCO)
        GetPlayerUI()->EndTimer();
    StopTask(_diceRollTimerCO);
    WriteDeadline(Deadline::Dice, std::nullopt);
}

Task OnlinePlayer::RollForBot() {
    co_await Seconds(GetBotRollDelay());
    GetPlayerUI()->GetDice().Roll();
}

// Both countdowns wait a frame first, so that one which is already over never fires inside its caller.
Task OnlinePlayer::CountDownDice() {
    _diceRollEndTime = AdoptDeadline(Deadline::Dice, _diceRollTime);
    GetPlayerUI()->StartTimer(_diceRollTime, _diceRollEndTime);
    do
        co_await Seconds(0);
    while (_diceRollEndTime > Rooms().GetTime());
    StopDiceCountdown();
    // ActiveBot calls back into OnBotEnable, so the seat already belongs to the bot when the dice
    // roll.
    GetPlayerUI()->ActiveBot();
    GetPlayerUI()->GetDice().Roll();
}

Task OnlinePlayer::CountDownTurn() {
    do
        co_await Seconds(0);
    while (_turnEndTime > Rooms().GetTime());
    // A bot that is already thinking needs no second call, and dice in the air report by themselves.
    const bool needsRules = (!canControllByBot || GetPlayerUI()->IsUndoTimerRunning()) && !IsAnimating();
    // needsRules has to be settled before this, because EndTurnTimer closes the undo window and
    // ActiveBot sets canControllByBot, and it reads both.
    EndTurnTimer();
    if (!canControllByBot)
        GetPlayerUI()->ActiveBot();
    if (needsRules) {
        DeselectAllPawns();
        InScene<DiceRoller>().CheckForTurnOver(GetPlayedColorId().stringId);
    }
}

}  // namespace Zuvo::Dadova
