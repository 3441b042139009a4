#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rooms/service/quota.h"

namespace server {

class TurnShares;

// The frames that all the connections of one sender, an address or a device, may have handled before the
// server's loop comes round, so that a sender with many connections is served no more than one with a
// single connection. Held by each of the sender's connections.
class TurnShare {
public:
    TurnShare(TurnShares& owner, rooms::Ledger::Key key);
    ~TurnShare();
    TurnShare(const TurnShare&) = delete;
    TurnShare& operator=(const TurnShare&) = delete;

    int GetLeft() const { return _left; }
    void Spend(int frames) { _left -= frames; }
    // Calls `resume` once the share is full again. True when the caller is the first to wait, and has to
    // have `Refill` called on the loop's next round.
    bool Await(std::function<void()> resume);
    // Fills the share and resumes those that waited, the one that waited first going last, so that the
    // sender's connections take their turns in order.
    void Refill();

private:
    TurnShares& _owner;
    rooms::Ledger::Key _key;
    int _left;
    std::vector<std::function<void()>> _waiting;
};

// The shares of the senders that have a connection open. A share goes with its sender's last connection.
class TurnShares {
public:
    // The share of this sender, or none for a key that is not bounded, such as a gateway's address.
    std::shared_ptr<TurnShare> For(const std::string& key);
    void Exempt(std::unordered_set<std::string> keys) { _exempt = std::move(keys); }

private:
    friend class TurnShare;

    std::unordered_set<std::string> _exempt;
    // Keyed as compactly as the ledgers key their entries, since every device that plays has one.
    std::unordered_map<rooms::Ledger::Key, std::weak_ptr<TurnShare>, rooms::Ledger::KeyHash> _shares;
};

}  // namespace server
