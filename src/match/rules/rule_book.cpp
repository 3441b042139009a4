/*
 * Copies the board's routes and safety cells into flat tables, so that the rules can look them up
 * by index.
 */
#include "match/rules/rule_book.h"

#include <stdexcept>

#include "match/seat_colors.h"

namespace Zuvo::Dadova::Rules {

RuleBook::RuleBook(std::vector<RuleKind> order, int doubletsForPenalty, const BoardLayout& board)
    : _order(std::move(order)),
      _doubletsForPenalty(doubletsForPenalty),
      _sharedLength(board.GetSharedLength()),
      _routeLength(board.GetRouteLength()) {
    if (board.GetTrackLength() > kMostTrackCells)
        throw std::invalid_argument("the track has too many cells");
    for (int color = 0; color < kColorCount; ++color) {
        // Cells are laid out colour by colour, as TrackCell reads them: with a shared length of
        // 60, place 3 of colour 1 is entry 63.
        for (int place = 0; place < _sharedLength; ++place)
            _trackCells.push_back(board.GetTrackCell(color, place));
    }
    for (int cell = 0; cell < board.GetTrackLength(); ++cell)
        _isSafety.push_back(board.IsSafetyCell(cell));
}

const RuleBook& RuleBook::Standard() {
    // Built on the first call and kept, so tuning changed later does not reach it.
    static const RuleBook book(MatchTuning::Get().ruleOrder, MatchTuning::Get().doubletsForPenalty,
                               BoardLayout::Get());
    return book;
}

}  // namespace Zuvo::Dadova::Rules
