#include "sim/trace.h"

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

}  // namespace

Positions ReadPositions() {
    Positions positions;
    for (const BasePlayer* seat : SeatList().GetSeats()) {
        for (const auto& pawn : seat->GetOwnPawns())
            positions[seat->GetColorId().stringId].push_back(RouteIndexOf(*pawn));
    }
    return positions;
}

void Trace::Attach() {
    MatchEvents& events = MatchEvents::Get();
    events.onRoll.Subscribe(std::bind_front(&Trace::OnRoll, this));
    events.onMove.Subscribe(std::bind_front(&Trace::OnMove, this));
    events.onGameOver.Subscribe(std::bind_front(&Trace::OnGameOver, this));
    events.onUndo.Subscribe(std::bind_front(&Trace::OnUndo, this));
    events.onLeft.Subscribe(std::bind_front(&Trace::OnLeft, this));
    events.onResumed.Subscribe(std::bind_front(&Trace::OnResumed, this));
}

void Trace::NoteKilled() {
    if (IsUnderWay())
        *_out << Json{{"killed", true}} << '\n';
}

bool Trace::BeginStep() {
    if (_steps++ == 0 && _out) {
        Json seats = Json::array();
        for (const BasePlayer* seat : SeatList().GetSeats())
            seats.push_back(seat->GetColorId().stringId);
        *_out << Json{{"seats", seats}} << '\n';
    }
    return _out;
}

void Trace::OnRoll(IPlayer& seat, const std::vector<int>& dice) {
    if (BeginStep())
        *_out << Json{{"seat", seat.GetColorId().stringId}, {"roll", dice}, {"pawns", DescribePawns()}}
              << '\n';
}

void Trace::OnMove(IPawn& pawn, int amount) {
    if (!BeginStep())
        return;
    const IPlayer& seat = ActiveSeat();
    const PawnArray& pawns = seat.GetMyPawns();
    const auto moved = std::ranges::find_if(pawns, [&](const auto& candidate) { return candidate == &pawn; });
    Json line{{"seat", seat.GetColorId().stringId}, {"pawn", moved - pawns.begin()}, {"by", amount}};
    if (!seat.GetCanControllByBot())
        line["offered"] = DescribeOffers(pawns);
    *_out << line << '\n';
}

void Trace::OnGameOver() {
    _ranking = SeatList().GetWinningRank();
    if (BeginStep())
        *_out << Json{{"ranking", _ranking}, {"pawns", DescribePawns()}} << '\n';
}

void Trace::OnUndo(IPlayer& seat) {
    if (IsUnderWay())
        *_out << Json{{"undo", seat.GetColorId().stringId}} << '\n';
}

void Trace::OnLeft(IPlayer& seat) {
    if (IsUnderWay())
        *_out << Json{{"left", seat.GetColorId().stringId}} << '\n';
}

void Trace::OnResumed() {
    if (IsUnderWay())
        *_out << Json{{"resumed", true}, {"pawns", DescribePawns()}} << '\n';
}

}  // namespace sim
