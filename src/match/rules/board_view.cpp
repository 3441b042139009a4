/*
 * Indexes a match state once, at construction, so that questions about places, cells and blockades
 * need no further search of the seats. Those tables are a snapshot, while the questions about
 * finished seats and played colours read the state itself through a reference. A view must
 * therefore be built anew after a pawn moves, and must not outlive its state or rule book.
 */
#include "match/rules/board_view.h"

#include <algorithm>

#include "core/constants.h"

namespace Zuvo::Dadova::Rules {
namespace {

const SeatState* SeatOfColor(const MatchState& state, int color) {
    const auto found = std::ranges::find(state.seats, color, &SeatState::color);
    return found == state.seats.end() ? nullptr : &*found;
}

}  // namespace

BoardView::BoardView(const MatchState& state, const RuleBook& book, int pawnInTransit)
    : _state(state), _book(book) {
    // A colour without a seat keeps these values, so its pawns count as in the base and can never
    // move.
    _places.fill(kBaseIndex);
    _cells.fill(-1);
    for (const SeatState& seat : state.seats) {
        for (int index = 0; index < kPawnsPerSeat; ++index) {
            const int pawn = PawnNumber(seat.color, index), place = seat.pawns[index];
            _seated[_seatedCount++] = pawn;
            _places[pawn] = place;
            if (!book.IsOnTrack(place))
                continue;
            _cells[pawn] = book.TrackCell(seat.color, place);
            // The pawn in transit adds 0 here but keeps its place and cell. With two pawns on a
            // cell, one of them in transit, the count is 1 and there is no blockade, yet PawnsOn
            // lists both.
            _standing[_cells[pawn]] += pawn != pawnInTransit;
        }
    }
}

int BoardView::PlaceOf(int pawn) const {
    return DecodePawnNumber(pawn) ? _places[pawn] : kBaseIndex;
}

int BoardView::TrackCellOf(int pawn) const {
    return DecodePawnNumber(pawn) ? _cells[pawn] : -1;
}

std::vector<int> BoardView::PawnsOn(int trackCell) const {
    std::vector<int> pawns;
    for (int seated = 0; seated < _seatedCount; ++seated) {
        if (const int pawn = _seated[seated]; _cells[pawn] == trackCell)
            pawns.push_back(pawn);
    }
    return pawns;
}

bool BoardView::IsBlockade(int trackCell) const {
    return _standing[trackCell] >= 2;
}

bool BoardView::IsFinished(int seat) const {
    const SeatState& state = _state.seats[seat];
    return std::ranges::count(_state.ranking, state.color) > 0 ||
           std::ranges::all_of(state.pawns, [&](int place) { return _book.IsHome(place); });
}

int BoardView::PlayedColor(int seat) const {
    const int color = _state.seats[seat].color;
    // The ranking decides, not the places of the pawns. The team-mate is two colours on, so a
    // ranked colour 1 plays the pawns of colour 3.
    const bool isTakenOver =
        _state.settings.playMode == PlayMode::Team && std::ranges::count(_state.ranking, color) > 0;
    return isTakenOver ? (color + 2) % kColorCount : color;
}

std::vector<int> BoardView::PlayedPawns(int seat) const {
    const int color = PlayedColor(seat);
    if (!SeatOfColor(_state, color))
        return {};
    std::vector<int> pawns;
    for (int index = 0; index < kPawnsPerSeat; ++index)
        pawns.push_back(PawnNumber(color, index));
    return pawns;
}

std::string BoardView::MoveRefusal(int pawn, int amount) const {
    const int from = PlaceOf(pawn);
    // Empty here means only that there is no reason to show, which is why CanMove tests these
    // cases itself.
    if (from == kBaseIndex || _book.IsHome(from) || amount < 1)
        return {};
    const int color = pawn / kPawnsPerSeat;
    // Cut off at home, so that a blockade on the way is reported before an overshoot. From 10 by 4
    // the loop tests places 11 to 14; the landing place counts, and so does a blockade of the
    // pawn's own colour.
    const int to = std::min(from + amount, _book.RouteLength());
    for (int place = from + 1; place <= to; ++place) {
        if (_book.IsOnTrack(place) && IsBlockade(_book.TrackCell(color, place)))
            return Constants::BLOCKADEAHEAD;
    }
    // Home takes an exact roll: three places short of it, a 3 is allowed and a 5 is refused.
    if (from + amount > _book.RouteLength())
        return Constants::CROSSINGHOME;
    // Only the landing cell is tested, so a pawn may pass over a single enemy on a safety cell.
    if (_state.settings.gameMode == GameMode::Classic && _book.IsOnTrack(to)) {
        const int cell = _book.TrackCell(color, to);
        const std::vector<int> there = PawnsOn(cell);
        if (_book.IsSafetyCell(cell) &&
            std::ranges::any_of(there, [&](int other) { return other / kPawnsPerSeat != color; }))
            return Constants::ENEMYEOCCUPIEDSAFETYSPACE;
    }
    return {};
}

bool BoardView::CanMove(int pawn, int amount) const {
    const int from = PlaceOf(pawn);
    return from != kBaseIndex && !_book.IsHome(from) && amount >= 1 && MoveRefusal(pawn, amount).empty();
}

std::vector<int> BoardView::ApplicableRolls(int pawn, const std::vector<int>& rolls) const {
    std::vector<int> applicable;
    for (const int roll : rolls) {
        if (CanMove(pawn, roll))
            applicable.push_back(roll);
    }
    return applicable;
}

}  // namespace Zuvo::Dadova::Rules
