/*
 * Scales a prize table by the share of seats that paid, rounding down.
 */
#include "online/friends/fee_shares.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Zuvo::Dadova {
namespace {

int Scale(std::int64_t amount, int paidSeats, int seats) {
    return seats <= 0 ? 0 : static_cast<int>(amount * std::clamp(paidSeats, 0, seats) / seats);
}

}  // namespace

int FeeShares::OfPlace(int rank) const {
    if (rank < 0 || rank >= std::ssize(prizes))
        return 0;
    return Scale(prizes[rank], paidSeats, seats);
}

int FeeShares::RestFrom(int rank) const {
    if (rank < 0)
        return 0;
    // The sum is scaled once, so rounding leftovers reach the last seat: prizes 25 and 25 with 1
    // of 2 seats paid leave 25 - 12 = 13 from rank 1.
    const std::int64_t total = std::accumulate(prizes.begin(), prizes.end(), std::int64_t{0});
    int rest = Scale(total, paidSeats, seats);
    for (int before = 0; before < rank; ++before)
        rest -= OfPlace(before);
    return std::max(rest, 0);
}

}  // namespace Zuvo::Dadova
