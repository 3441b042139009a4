/*
 * Plays one seat of an online match by sending each action to the room and applying it only when
 * the call comes back. Roll, Move, MoveOut and OnUndoUsed merely send; MatchSync takes the
 * returning call, asks IsAllowed, counts the step and hands it to ReceiveStep, which runs the
 * OnlinePlayer version. The sender's own steps take that path too. Chat, emotes and the bot
 * switch-off make the same round trip, but outside the step count and the rules.
 */
#include "online/friends/multi_player.h"

#include <algorithm>

#include "engine/core/random.h"
#include "match/bots/bot.h"
#include "match/dice/dice_roller.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player_manager.h"
#include "online/friends/match_sync.h"
#include "online/peer_input.h"
#include "screens/match/base_player_ui.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kQuickestBotRoll = 0.5f, kSlowestBotRoll = 2;
// How much earlier another device can honestly have started the same countdown.
constexpr double kLongestLead = 4;

// None unless they are exactly that many integers.
std::optional<std::vector<int>> ReadIntegers(const rooms::Value::List& arguments, std::size_t count) {
    std::vector<int> numbers;
    for (const rooms::Value& argument : arguments) {
        if (!argument.AsInt())
            return std::nullopt;
        numbers.push_back(*argument.AsInt());
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

bool IsDie(int value) {
    return value >= 1 && value <= 6;
}

}  // namespace

void MultiPlayer::Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                       const UserData* record) {
    userData = record ? std::optional(*record) : std::nullopt;
    deactiveBot = true;
    // Lets ReadDeadline accept a countdown that began long before this device resumed the match;
    // FinishTurn clears it.
    _isResumedTurn = ResumedMatch() && ResumedMatch()->currentPlayerTurnIndex == index;
    OnlinePlayer::Init(uiIndex, userName, spriteSO, index, record);
    // Set last, because ReceiveRemark drops whatever arrives before the seat is set up.
    isLoaded = true;
}

std::optional<SeatNetworkView> MultiPlayer::GetNetworkView() const {
    return SeatNetworkView{viewId, CanAct()};
}

// Control that arrives while the last controller's steps are still being played must wait for them.
bool MultiPlayer::CanAct() const {
    return sync->IsCaughtUp() && Rooms().Controls(viewId);
}

// Separates the calls that MatchSync counts and checks from the remarks that it passes straight
// on. A new step needs its name here and a branch in both IsAllowed and ReceiveStep.
bool MultiPlayer::IsStep(const std::string& call) {
    return call == kRollCall || call == kMoveCall || call == kMoveOutCall || call == kUndoCall;
}

// Asked before a step is sent and again before it is played, so arguments from another device are
// checked before ReceiveStep uses them as indices.
bool MultiPlayer::IsAllowed(const std::string& step, const rooms::Value::List& arguments) const {
    if (SeatList().GetActivePlayer() != this || !IsAtRest())
        return false;
    const auto& roller = InScene<DiceRoller>();
    if (step == kRollCall) {
        const auto dice = ReadIntegers(arguments, 2);
        // A second roll is allowed only straight after an undo, since any other step resets
        // _isRerollDue.
        return dice && std::ranges::all_of(*dice, IsDie) && (!roller.isRolled || _isRerollDue);
    }
    if (step == kUndoCall) {
        return arguments.empty() && roller.isRolled && roller.rollAmounts == roller.totalRollList &&
               GetPlayerUI()->IsUndoAvailableThisTurn();
    }
    // A move carries a pawn index and an amount, a move out just the index. The range check also
    // refuses the -1 that IndexOf gives for a pawn of another seat.
    const auto numbers = ReadIntegers(arguments, step == kMoveCall ? 2 : 1);
    if (!numbers || numbers->front() < 0 || numbers->front() >= kPawnsPerSeat)
        return false;
    const PawnMovementHandler& pawn = GetMyPawns()[numbers->front()]->GetPawnMovementHandler();
    return step == kMoveCall ? pawn.IsMoveOffered(numbers->back()) : pawn.IsMoveOutOffered();
}

void MultiPlayer::ReceiveStep(const rooms::RemoteCall& call) {
    // Holds a value here, as IsAllowed has already refused anything but integers; for an undo the
    // list is empty.
    const std::vector<int> numbers = *ReadIntegers(call.arguments, call.arguments.size());
    // Dice that were rolled here, if only to wait, have made their sound already.
    const bool wasRolledHere = _controlWait || call.sender == Rooms().GetLocalPlayer()->actor;
    // An automatic roll or move that still waits for control is dropped, because the step that
    // arrived takes its place.
    StopTask(_controlWait);
    InScene<Bot>().StopOwnerShipCO();
    _isRerollDue = call.name == kUndoCall;
    if (call.name == kRollCall) {
        if (!wasRolledHere)
            PlaySound(SFXType::DiceRoll);
        // The qualified name matters: this class's own Roll would send the step to the room again
        // instead of playing it.
        OnlinePlayer::Roll(numbers);
    } else if (call.name == kUndoCall) {
        GetPlayerUI()->SetUndoAvailableThisTurn(false);
        OnlinePlayer::OnUndoUsed();
    } else if (call.name == kMoveCall) {
        OnlinePlayer::Move(*GetMyPawns()[numbers[0]], numbers[1]);
    } else {
        GetPlayerUI()->StopUndoTimer(false);
        OnlinePlayer::MoveOut(*GetMyPawns()[numbers[0]]);
    }
}

void MultiPlayer::ReceiveRemark(const rooms::RemoteCall& call) {
    if (!isLoaded)
        return;
    // With any other number of arguments this stays empty, and a chat or emote call is then
    // ignored.
    const rooms::Value argument = call.arguments.size() == 1 ? call.arguments.front() : rooms::Value();
    if (call.name == kBotDisableCall) {
        OnlinePlayer::OnBotDisable();
    } else if (call.name == kChatCall && argument.AsText()) {
        OnlinePlayer::OnChatTapped(PeerInput::BoundText(*argument.AsText(), PeerInput::kLongestPhrase));
    } else if (call.name == kEmoteCall) {
        if (const auto emoteId = GetEmoteIndexFromId(argument.AsInt().value_or(-1)))
            OnlinePlayer::OnEmoteTapped(*emoteId);
    }
}

// A new version of a step that this device already made is never sent: the one made goes again instead.
void MultiPlayer::SendStep(const std::string& step, const rooms::Value::List& arguments) {
    if (sync->IsOwnStepDue())
        return;
    Send(step, arguments);
}

// MatchSync sends a step again through here, because SendStep refuses for as long as such a step
// is due.
void MultiPlayer::Resend(const std::string& step, const rooms::Value::List& arguments) {
    Send(step, arguments);
}

void MultiPlayer::Send(const std::string& step, const rooms::Value::List& arguments) {
    // Checked at the moment of sending, since control or the turn may have passed on after the
    // step was chosen. A step that fails is dropped silently.
    if (!CanAct() || !IsAllowed(step, arguments))
        return;
    // The others hold their rules back exactly when this device does.
    if (step == kRollCall && IsPlayedByLocalPerson() && GetPlayerUI()->IsUndoAvailable())
        Rooms().SetRoomProperties({{UNDO_OFFER_KEY, sync->GetStep() + 1}});
    Rooms().Call(viewId, step, arguments);
}

// The arguments are taken by value because the task can outlive the call that started it by many
// frames.
Task MultiPlayer::SendWhenInControl(const char* step, rooms::Value::List arguments) {
    while (!CanAct())
        co_await NextFrame();
    SendStep(step, arguments);
}

void MultiPlayer::Roll(const std::vector<int>& rolls) {
    // At most one automatic step waits at a time; a newer one replaces it.
    StopTask(_controlWait);
    _controlWait = StartTask(SendWhenInControl(kRollCall, {rolls.at(0), rolls.at(1)}));
}

void MultiPlayer::MoveWhenOnlyOnePawnCanMove(IPawn& pawn, int rollAmount) {
    StopTask(_controlWait);
    _controlWait = StartTask(SendWhenInControl(kMoveCall, {IndexOf(pawn), rollAmount}));
}

void MultiPlayer::Move(IPawn& pawn, int amount) {
    SendStep(kMoveCall, {IndexOf(pawn), amount});
}

void MultiPlayer::MoveOut(IPawn& pawn) {
    SendStep(kMoveOutCall, {IndexOf(pawn)});
}

void MultiPlayer::OnUndoUsed() {
    SendStep(kUndoCall, {});
}

void MultiPlayer::OnEmoteTapped(const ComponentId& emoteId) {
    // An emote travels as its place in this seat's deck, which the receiver looks up in its own
    // copy of the seat's data. One that is not in the deck goes out as -1 and is ignored there.
    Rooms().Call(viewId, kEmoteCall, {GetEmoteIndexFromId(emoteId)});
}

void MultiPlayer::OnChatTapped(const std::string& msg) {
    Rooms().Call(viewId, kChatCall, {msg});
}

void MultiPlayer::OnBotDisable() {
    Rooms().Call(viewId, kBotDisableCall);
}

int MultiPlayer::IndexOf(const IPawn& pawn) const {
    const PawnArray& pawns = GetMyPawns();
    const auto found = std::ranges::find_if(pawns, [&](const Ref<IPawn>& own) { return own == &pawn; });
    return found == pawns.end() ? -1 : static_cast<int>(found - pawns.begin());
}

int MultiPlayer::GetEmoteIndexFromId(const ComponentId& emoteId) const {
    // Ends at the first index without an emote, which is 0 when the seat has no deck.
    for (int index = 0; const auto id = GetEmoteIndexFromId(index); ++index) {
        if (*id == emoteId)
            return index;
    }
    return -1;
}

std::optional<ComponentId> MultiPlayer::GetEmoteIndexFromId(int index) const {
    if (!userData || !userData->playerData.currentEmotesData)
        return std::nullopt;
    const std::vector<ComponentId> deck = userData->playerData.currentEmotesData->GetListOfemoteId();
    return index >= 0 && index < std::ssize(deck) ? std::optional(deck[index]) : std::nullopt;
}

void MultiPlayer::FinishTurn() {
    StopTask(_controlWait);
    _isRerollDue = _isResumedTurn = false;
    // A rank is paid at once, so the move that earns it must not be one that a dying connection loses.
    const bool isFinishing = IsAlreadyWon() && SeatList().GetPlayerRank(id.stringId) < 0;
    const bool mayWinForTeam = MatchSettings().playMode == PlayMode::Team && IsAlreadyWon();
    // An ordinary turn ends at once; only one that may earn a rank or a team win waits until the
    // room has caught up with this device's steps. Repeated calls share the one wait.
    if (sync->IsConfirmed() || !(isFinishing || mayWinForTeam))
        ConcludeTurn();
    else if (!_finishWait)
        _finishWait = StartTask(FinishOnceConfirmed());
}

Task MultiPlayer::FinishOnceConfirmed() {
    while (!sync->IsConfirmed())
        co_await NextFrame();
    // Cleared before the turn concludes, so that a later FinishTurn can start a wait of its own.
    _finishWait = nullptr;
    ConcludeTurn();
}

bool MultiPlayer::CanShowUndoTimer() const {
    // A roll sent at step 7 stores 8, and MatchSync counts to 8 before playing it, so the offer
    // matches until the next step is counted.
    return Rooms().GetRoomProperty(UNDO_OFFER_KEY).AsInt() == sync->GetStep() &&
           (!SeatList().IsLocalPlayer(*this) || OnlinePlayer::CanShowUndoTimer());
}

const char* MultiPlayer::KeyOf(Deadline which) {
    return which == Deadline::Dice   ? DICE_ROLL_END_TIME_KEY
           : which == Deadline::Turn ? TURN_END_TIME_KEY
                                     : REMAINING_TURN_END_TIME_KEY;
}

std::optional<double> MultiPlayer::ReadDeadline(Deadline which) const {
    const auto deadline = PeerInput::Parse<double>(GetRoomText(KeyOf(which)));
    // One that is much older than this countdown is an earlier turn's, which a slower device left behind.
    const double earliest =
        Rooms().GetTime() + (which == Deadline::Dice ? _diceRollTime : _turnTime) - kLongestLead;
    // With a turn time of 30 at room time 100, a deadline below 126 is refused. A missing one
    // compares as less than any number and gives none. A resumed turn skips the test, as its
    // countdown may be nearly over.
    return _isResumedTurn || deadline >= earliest ? deadline : std::nullopt;
}

void MultiPlayer::WriteDeadline(Deadline which, std::optional<double> seconds) {
    // No seconds means an empty value, which clears the deadline. A device that is behind writes
    // nothing, so it cannot replace the current turn's deadline, and an unchanged value is not
    // sent again.
    const rooms::Value value = seconds ? rooms::Value(Utility::SerializeObject(*seconds)) : rooms::Value();
    if (sync->IsCaughtUp() && Rooms().GetRoomProperty(KeyOf(which)) != value)
        Rooms().SetRoomProperties({{KeyOf(which), value}});
}

double MultiPlayer::GetBotRollDelay() const {
    return Random::Float(kQuickestBotRoll, kSlowestBotRoll);
}

std::string MultiPlayer::DescribeAbsence() const {
    return "The " + id.stringId + " seat is not in the room";
}

}  // namespace Zuvo::Dadova
