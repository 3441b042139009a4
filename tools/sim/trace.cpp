/*
 * Writes one match as JSON lines, built from the events of one device or of several in the same
 * room. Without a step counter each line is written as its event comes. With one, a step waits
 * under its room number until FindTaken can tell which device's version the room took, and Advance
 * then writes the steps in order without a gap. Leavers and the ending seen by another device are
 * held back in the same way, so that they land at the right place among the steps. The seats line
 * is prepared at the first roll, move or ending and comes out ahead of the first line written.
 */
#include "sim/trace.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "match/lookup.h"
#include "match/match_events.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"

namespace sim {
namespace {

using namespace Zuvo::Dadova;
using Json = nlohmann::ordered_json;

// Goes through the seats and not the map, because the map is sorted by colour while the JSON
// object keeps the order in which it is filled.
Json DescribePawns() {
    const Positions positions = ReadPositions();
    Json pawns = Json::object();
    for (const BasePlayer* seat : SeatList().GetSeats())
        pawns[seat->GetColorId().stringId] = positions.at(seat->GetColorId().stringId);
    return pawns;
}

// Gives pairs of pawn and roll, where roll 0 stands for moving out. The set sorts them and drops
// repeats: pawn 0 offered the way out and pawn 2 offered a 5 from rolls 5 and 5 give
// [[0,0],[2,5]].
Json DescribeOffers(const PawnArray& pawns) {
    std::set<std::array<int, 2>> offers;
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const PawnMovementHandler& movement = pawns[i]->GetPawnMovementHandler();
        if (movement.IsMoveOutOffered())
            offers.insert({i, 0});
        for (const int roll : movement.ApplicableRolls) {
            if (movement.IsMoveOffered(roll))
                offers.insert({i, roll});
        }
    }
    return offers;
}

// On the current device's board.
bool IsSeated(const std::string& color) {
    return std::ranges::any_of(SeatList().GetSeats(),
                               [&](const BasePlayer* seat) { return seat->GetColorId().stringId == color; });
}

}  // namespace

Positions ReadPositions() {
    Positions positions;
    for (const BasePlayer* seat : SeatList().GetSeats()) {
        for (const auto& pawn : seat->GetOwnPawns())
            positions[seat->GetColorId().stringId].push_back(RouteIndexOf(*pawn));
    }
    return positions;
}

// The handlers hold a bare pointer to this trace, so it must outlive their subscriptions and stay
// where it is.
void Trace::Attach(int device) {
    MatchEvents& events = MatchEvents::Get();
    events.onRoll.Subscribe(std::bind_front(&Trace::OnRoll, this, device));
    events.onMove.Subscribe(std::bind_front(&Trace::OnMove, this, device));
    events.onGameOver.Subscribe(std::bind_front(&Trace::OnGameOver, this, device));
    events.onUndo.Subscribe(std::bind_front(&Trace::OnUndo, this, device));
    events.onLeft.Subscribe(std::bind_front(&Trace::OnLeft, this));
    if (device == kTracedDevice)
        events.onResumed.Subscribe(std::bind_front(&Trace::OnResumed, this));
}

void Trace::Confirm(int device, int step) {
    int& confirmed = _confirmed[device];
    // A late, lower confirmation must not take back a higher one.
    confirmed = std::max(confirmed, step);
    Advance();
}

void Trace::NoteKilled() {
    if (IsUnderWay())
        Write(Json{{"killed", true}}.dump());
}

void Trace::NoteOffline() {
    if (IsUnderWay())
        Write(Json{{"offline", true}}.dump());
}

void Trace::Close() {
    if (!IsUnderWay() || _isEnded)
        return;
    // Steps that the room never confirmed are written too, as nothing more will come to settle
    // them.
    WriteUpTo(std::numeric_limits<int>::max(), true);
    if (!_heldEnd.empty()) {
        Write(_heldEnd);
        _ranking = _heldRanking;
        _isEnded = true;
    }
}

bool Trace::BeginStep(int device) {
    // Counted before the stream is looked at, so that the count is right without a trace as well.
    if (device == kTracedDevice)
        ++_steps;
    if (_out && _seats.empty()) {
        Json seats = Json::array();
        for (const BasePlayer* seat : SeatList().GetSeats())
            seats.push_back(seat->GetColorId().stringId);
        _seats = Json{{"seats", seats}}.dump();
    }
    return _out;
}

void Trace::PutStep(int device, const Json& line) {
    if (!_stepCounter)
        return Write(line.dump());
    const Step step = _stepCounter();
    // Each device of the room reports the same step. With step 12 written, a device that only now
    // plays 11 adds nothing.
    if (step.number <= _writtenStep || _isEnded)
        return;
    // Gets here at the traced device's first step past the written ones, which shows that it has
    // caught up. The steps before it go first, then the resumed line.
    if (device == kTracedDevice && std::exchange(_isResumeDue, false)) {
        WriteUpTo(step.number - 1, false);
        WriteResumed();
    }
    _versions[step.number].push_back({device, step.isOwn, line.dump()});
    Advance();
}

// Another device's step came to this one through the room. A device's own step may have been lost with its
// link, and counts once the room has shown it back.
const Trace::Version* Trace::FindTaken(int step) const {
    const auto versions = _versions.find(step);
    if (versions == _versions.end())
        return nullptr;
    // A version that came through the room wins over a confirmed own one, so this search must
    // finish before the next begins.
    for (const Version& version : versions->second) {
        if (!version.isOwn)
            return &version;
    }
    for (const Version& version : versions->second) {
        if (const auto confirmed = _confirmed.find(version.device);
            confirmed != _confirmed.end() && confirmed->second >= step)
            return &version;
    }
    return nullptr;
}

// Stops at the first step not known to be taken: while 5 is open, a settled 6 waits. WriteStep
// moves the written step on, which ends the loop.
void Trace::Advance() {
    for (const Version* next; (next = FindTaken(_writtenStep + 1));)
        WriteStep(_writtenStep + 1, next->line);
}

// Does not wait for the room: a step that is still open is written in the version that was
// reported first. Numbers that no device reported are passed over.
void Trace::WriteUpTo(int lastStep, bool isEverything) {
    while (!_versions.empty() && _versions.begin()->first <= lastStep) {
        const auto& [step, versions] = *_versions.begin();
        if (step > _writtenStep) {
            const Version* taken = FindTaken(step);
            WriteStep(step, (taken ? *taken : versions.front()).line);
        } else {
            _versions.erase(_versions.begin());
        }
    }
    WriteLeavers(lastStep, !isEverything);
}

void Trace::WriteStep(int step, const std::string& line) {
    // Someone who left after step 7 is written before step 8.
    WriteLeavers(step - 1, false);
    Write(line);
    _writtenStep = step;
    // Must come last, since the line may be a reference into the versions erased here.
    _versions.erase(_versions.begin(), _versions.upper_bound(step));
}

// A leaver whom the board still seats stays in the list when that is checked, and a later call
// writes it. Those written are remembered, so that another device's report of the same leaver is
// not taken as new.
void Trace::WriteLeavers(int lastStep, bool isSeatedChecked) {
    std::erase_if(_leavers, [&](const Leaver& leaver) {
        if (leaver.step > lastStep || (isSeatedChecked && IsSeated(leaver.color)))
            return false;
        Write(Json{{"left", leaver.color}}.dump());
        _writtenLeavers.push_back(leaver.color);
        return true;
    });
}

void Trace::Write(const std::string& line) {
    if (!std::exchange(_isSeatsLineWritten, true)) {
        *_out << _seats << '\n';
        _lines.push_back(_seats);
    }
    *_out << line << '\n';
    _lines.push_back(line);
}

void Trace::OnRoll(int device, IPlayer& seat, const std::vector<int>& dice) {
    if (BeginStep(device))
        PutStep(device,
                Json{{"seat", seat.GetColorId().stringId}, {"roll", dice}, {"pawns", DescribePawns()}});
}

void Trace::OnMove(int device, IPawn& pawn, int amount) {
    if (!BeginStep(device))
        return;
    const IPlayer& seat = ActiveSeat();
    const PawnArray& pawns = seat.GetMyPawns();
    // Finds the pawn by its address, which gives its index within the seat.
    const auto moved = std::ranges::find_if(pawns, [&](const auto& candidate) { return candidate == &pawn; });
    Json line{{"seat", seat.GetColorId().stringId}, {"pawn", moved - pawns.begin()}, {"by", amount}};
    if (!seat.GetCanControllByBot())
        line["offered"] = DescribeOffers(pawns);
    PutStep(device, line);
}

void Trace::OnGameOver(int device) {
    const std::vector<std::string> ranking = SeatList().GetWinningRank();
    // The ending passes through BeginStep too, so it adds one to the traced device's step count.
    // Its ranking is kept even when no line is to be written.
    if (!BeginStep(device) || _isEnded) {
        if (device == kTracedDevice)
            _ranking = ranking;
        return;
    }
    const std::string line = Json{{"ranking", ranking}, {"pawns", DescribePawns()}}.dump();
    // Only the first ending from another device is held. Close writes it if the traced device
    // never reports its own.
    if (device != kTracedDevice) {
        if (_heldEnd.empty())
            std::tie(_heldEnd, _heldRanking) = std::pair(line, ranking);
        return;
    }
    _ranking = ranking;
    // Brings out the open steps and the leavers first, so that the ranking stands after them.
    WriteUpTo(std::numeric_limits<int>::max(), true);
    Write(line);
    _isEnded = true;
}

// Takes its number in the room's sequence like a roll or a move, but is not added to the step
// count.
void Trace::OnUndo(int device, IPlayer& seat) {
    if (IsUnderWay())
        PutStep(device, Json{{"undo", seat.GetColorId().stringId}});
}

void Trace::OnLeft(IPlayer& seat) {
    if (!IsUnderWay() || _isEnded)
        return;
    const std::string& color = seat.GetColorId().stringId;
    if (!_stepCounter)
        return Write(Json{{"left", color}}.dump());
    // Each device of the room may report the same leaver, so a colour that is waiting or written
    // is not taken again.
    if (std::ranges::count(_writtenLeavers, color) == 0 &&
        std::ranges::count(_leavers, color, &Leaver::color) == 0)
        _leavers.push_back({_stepCounter().number, color});
}

void Trace::OnResumed() {
    if (!IsUnderWay())
        return;
    if (_stepCounter) {
        const int step = _stepCounter().number;
        // The room had gone further: the device catches up before its match stands where the others' does.
        _isResumeDue = step < _writtenStep;
        if (_isResumeDue)
            return;
        WriteUpTo(step, false);
        // Set even if no device reported those steps, as the resumed match already contains them
        // and Advance must go on from there.
        _writtenStep = step;
    }
    WriteResumed();
    Advance();
}

void Trace::WriteResumed() {
    Write(Json{{"resumed", true}, {"pawns", DescribePawns()}}.dump());
}

}  // namespace sim
