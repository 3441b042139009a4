/*
 * Gives each sender one allowance of frames: `For` finds or makes the share for a key, connections
 * spend from it, and those that run out leave a callback with `Await` until `Refill` runs it.
 */
#include "server/turn_share.h"

#include <algorithm>
#include <utility>

#include "rooms/protocol/limits.h"

namespace server {

TurnShare::TurnShare(TurnShares& owner, rooms::Ledger::Key key)
    : _owner(owner), _key(key), _left(rooms::limits::kRequestsPerTurn) {}

TurnShare::~TurnShare() {
    _owner._shares.erase(_key);
}

bool TurnShare::Await(std::function<void()> resume) {
    _waiting.push_back(std::move(resume));
    return _waiting.size() == 1;
}

void TurnShare::Refill() {
    _left = rooms::limits::kRequestsPerTurn;
    // Emptied before any callback runs, so one that calls `Await` again joins the next round and
    // the first to do so gets true.
    std::vector<std::function<void()>> waiting = std::exchange(_waiting, {});
    // With A, B and C waiting, the order becomes B, C, A.
    if (waiting.size() > 1)
        std::rotate(waiting.begin(), waiting.begin() + 1, waiting.end());
    for (const auto& resume : waiting)
        resume();
}

std::shared_ptr<TurnShare> TurnShares::For(const std::string& key) {
    if (_exempt.contains(key))
        return nullptr;
    const rooms::Ledger::Key compact = rooms::Ledger::Compact(key);
    // The map holds weak pointers, so the connections alone keep a share alive, and its destructor
    // removes the entry.
    std::weak_ptr<TurnShare>& known = _shares[compact];
    std::shared_ptr<TurnShare> share = known.lock();
    if (!share)
        known = share = std::make_shared<TurnShare>(*this, compact);
    return share;
}

}  // namespace server
