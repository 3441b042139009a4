#pragma once

#include <vector>

namespace Zuvo::Dadova {

// How the fees of a match with friends come back as prizes. The table's prizes are for a table at which every
// seat paid; with fewer fees each place wins its prize in proportion, so nothing is paid out that was not
// paid in.
struct FeeShares {
    // The table's prize of each place, best first; places beyond it win nothing.
    std::vector<int> prizes;
    int seats = 0;
    int paidSeats = 0;

    // The prize of the place as the table has it, for the fees that were paid.
    int OfPlace(int rank) const;
    // What is left for the seat at that place once every place before it has had its prize: the last seat
    // still at the board takes the places of the players who left, so their fees stay in the match.
    int RestFrom(int rank) const;
};

}  // namespace Zuvo::Dadova
