#include "sim/trace.h"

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

Json DescribePawns() {
    const Positions positions = ReadPositions();
    Json pawns = Json::object();
    for (const BasePlayer* seat : SeatList().GetSeats())
        pawns[seat->GetColorId().stringId] = positions.at(seat->GetColorId().stringId);
    return pawns;
}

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

void Trace::Attach(bool isStandIn) {
    MatchEvents& events = MatchEvents::Get();
    events.onRoll.Subscribe(std::bind_front(&Trace::OnRoll, this, isStandIn));
    events.onMove.Subscribe(std::bind_front(&Trace::OnMove, this, isStandIn));
    events.onGameOver.Subscribe(std::bind_front(&Trace::OnGameOver, this, isStandIn));
    events.onUndo.Subscribe(std::bind_front(&Trace::OnUndo, this, isStandIn));
    events.onLeft.Subscribe(std::bind_front(&Trace::OnLeft, this, isStandIn));
    if (!isStandIn)
        events.onResumed.Subscribe(std::bind_front(&Trace::OnResumed, this));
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
    WriteHeld(std::numeric_limits<int>::max(), true);
    if (!_heldEnd.empty()) {
        Write(_heldEnd);
        _ranking = _heldRanking;
        _isEnded = true;
    }
}

bool Trace::BeginStep(bool isStandIn) {
    if (!isStandIn)
        ++_steps;
    if (_out && _seats.empty()) {
        Json seats = Json::array();
        for (const BasePlayer* seat : SeatList().GetSeats())
            seats.push_back(seat->GetColorId().stringId);
        _seats = Json{{"seats", seats}}.dump();
    }
    return _out;
}

void Trace::PutStep(bool isStandIn, const Json& line) {
    if (!_stepCounter)
        return Write(line.dump());
    const int step = _stepCounter();
    if (step <= _writtenStep)
        return;
    if (isStandIn) {
        _heldSteps.emplace(step, line.dump());
        return;
    }
    WriteHeld(step - 1, true);
    _heldSteps.erase(step);
    Write(line.dump());
    _writtenStep = step;
}

void Trace::Write(const std::string& line) {
    if (!std::exchange(_isSeatsLineWritten, true))
        *_out << _seats << '\n';
    *_out << line << '\n';
}

void Trace::WriteHeld(int lastStep, bool isEverything) {
    const auto writeLeavers = [&](int upTo, bool isLast) {
        std::erase_if(_heldLeavers, [&](const HeldLeaver& leaver) {
            if (leaver.step > upTo || (isLast && !isEverything && IsSeated(leaver.color)))
                return false;
            if (std::ranges::count(_writtenLeavers, leaver.color) == 0) {
                Write(leaver.line);
                _writtenLeavers.push_back(leaver.color);
            }
            return true;
        });
    };
    for (auto step = _heldSteps.begin(); step != _heldSteps.end() && step->first <= lastStep;
         step = _heldSteps.erase(step)) {
        if (step->first <= _writtenStep)
            continue;
        writeLeavers(step->first - 1, false);
        Write(step->second);
        _writtenStep = step->first;
    }
    writeLeavers(lastStep, true);
}

void Trace::OnRoll(bool isStandIn, IPlayer& seat, const std::vector<int>& dice) {
    if (BeginStep(isStandIn))
        PutStep(isStandIn,
                Json{{"seat", seat.GetColorId().stringId}, {"roll", dice}, {"pawns", DescribePawns()}});
}

void Trace::OnMove(bool isStandIn, IPawn& pawn, int amount) {
    if (!BeginStep(isStandIn))
        return;
    const IPlayer& seat = ActiveSeat();
    const PawnArray& pawns = seat.GetMyPawns();
    const auto moved = std::ranges::find_if(pawns, [&](const auto& candidate) { return candidate == &pawn; });
    Json line{{"seat", seat.GetColorId().stringId}, {"pawn", moved - pawns.begin()}, {"by", amount}};
    if (!seat.GetCanControllByBot())
        line["offered"] = DescribeOffers(pawns);
    PutStep(isStandIn, line);
}

void Trace::OnGameOver(bool isStandIn) {
    const std::vector<std::string> ranking = SeatList().GetWinningRank();
    if (!BeginStep(isStandIn) || _isEnded) {
        if (!isStandIn)
            _ranking = ranking;
        return;
    }
    const std::string line = Json{{"ranking", ranking}, {"pawns", DescribePawns()}}.dump();
    if (isStandIn) {
        if (_heldEnd.empty())
            std::tie(_heldEnd, _heldRanking) = std::pair(line, ranking);
        return;
    }
    _ranking = ranking;
    WriteHeld(std::numeric_limits<int>::max(), true);
    Write(line);
    _isEnded = true;
}

void Trace::OnUndo(bool isStandIn, IPlayer& seat) {
    if (IsUnderWay())
        PutStep(isStandIn, Json{{"undo", seat.GetColorId().stringId}});
}

void Trace::OnLeft(bool isStandIn, IPlayer& seat) {
    if (!IsUnderWay())
        return;
    const std::string& color = seat.GetColorId().stringId;
    const std::string line = Json{{"left", color}}.dump();
    if (isStandIn && _stepCounter) {
        _heldLeavers.push_back({_stepCounter(), color, line});
    } else if (std::ranges::count(_writtenLeavers, color) == 0) {
        std::erase_if(_heldLeavers, [&](const HeldLeaver& leaver) { return leaver.color == color; });
        _writtenLeavers.push_back(color);
        Write(line);
    }
}

void Trace::OnResumed() {
    if (!IsUnderWay())
        return;
    if (_stepCounter) {
        const int step = _stepCounter();
        WriteHeld(step, false);
        _writtenStep = std::max(_writtenStep, step);
    }
    Write(Json{{"resumed", true}, {"pawns", DescribePawns()}}.dump());
}

}  // namespace sim
