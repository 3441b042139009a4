#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "rooms/service/quota.h"
#include "server/budget.h"
#include "server/turn_share.h"

namespace server {

class Pass;

// Counts what the connections from each address hold, from the moment they are accepted, so that one
// address can neither keep every file waiting for a Hello nor take every byte that the server keeps for
// unfinished frames, and what all connections hold together. A newcomer to an address that holds all the
// connections it may keep waiting for a Hello takes the place of the one that has waited longest, so that
// silent sockets cannot lock out the others behind it. The connections past their Hello are bounded by the
// service, which knows which of them hold a seat.
class Admission {
public:
    Admission(std::unordered_set<std::string> unlimitedAddresses, Budget::Bounds unfinished,
              Budget::Bounds queued);

    // A pass for a new connection, or none when its address already holds all that it may.
    std::optional<Pass> Admit(const std::string& address);

private:
    friend class Pass;
    // A pass that waits for its Hello, and how to end its connection; the way goes with the wait, which is
    // the only time that it can be needed.
    struct Waiter {
        Pass* pass;
        std::function<void()> evict;
    };
    using Waiting = std::list<Waiter>;

    // Closes the connection that has waited longest for its Hello; false when none waits.
    bool EvictOldest(const std::string& address);

    rooms::Ledger _ledger;
    // What all connections hold, whatever their address.
    Budget _unfinished;
    Budget _queued;
    TurnShares _turns;
    // The passes not yet past their Hello, oldest first.
    std::unordered_map<std::string, Waiting> _waiting;
};

// One connection's share of its address's quota, given back when the connection goes. Move only.
class Pass {
public:
    Pass(Admission& admission, std::string address);
    Pass(Pass&& other) noexcept;
    Pass& operator=(Pass&&) = delete;
    ~Pass();

    const std::string& GetAddress() const { return _address; }
    // How to end the connection when a newcomer takes its place before its Hello.
    void SetOnEvicted(std::function<void()> close);
    // The connection is past its Hello.
    void Welcome();
    // Sets what the connection's unfinished frames take; false when its address, or all connections
    // together, may not hold that much.
    bool HoldUnfinished(std::size_t bytes);
    // Sets what waits in the connection's send queue; false when all connections together may not hold it.
    bool HoldQueued(std::size_t bytes);
    // The share of the loop's turn of this connection's address, or of the device that it speaks for.
    std::shared_ptr<TurnShare> ShareTurn(const std::string& key) { return _admission->_turns.For(key); }

private:
    friend class Admission;

    // Gives back all that the connection holds, then ends it.
    void Evict();
    void Release();

    Admission* _admission;
    std::string _address;
    std::optional<Admission::Waiting::iterator> _waitingAt;
    std::size_t _unfinished = 0;
    std::size_t _queued = 0;
};

}  // namespace server
