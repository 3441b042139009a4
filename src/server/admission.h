#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "rooms/service/quota.h"

namespace server {

class Pass;

// Counts what the connections from each address hold, from the moment they are accepted, so that one
// address can neither take every file nor every byte that the server keeps for unfinished frames.
class Admission {
public:
    explicit Admission(std::unordered_set<std::string> unlimitedAddresses);

    // A pass for a new connection, or none when its address already holds all that it may.
    std::optional<Pass> Admit(const std::string& address);

private:
    rooms::Ledger _ledger;
};

// One connection's share of its address's quota, given back when the connection goes. Move only.
class Pass {
public:
    Pass(rooms::Ledger& ledger, std::string address);
    Pass(Pass&& other) noexcept;
    Pass& operator=(Pass&&) = delete;
    ~Pass();

    const std::string& GetAddress() const { return _address; }
    // The connection is past its Hello.
    void Welcome();
    // Sets what the connection's unfinished frames take; false when its address may not hold that much.
    bool HoldUnfinished(std::size_t bytes);

private:
    rooms::Ledger* _ledger;
    std::string _address;
    bool _isWelcomed = false;
    std::size_t _unfinished = 0;
};

}  // namespace server
