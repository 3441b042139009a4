#include "server/admission.h"

#include <utility>

#include "rooms/protocol/limits.h"

namespace server {

using Held = rooms::Ledger::Held;

Admission::Admission(std::unordered_set<std::string> unlimitedAddresses)
    : _ledger(rooms::limits::kPerAddress) {
    _ledger.Exempt(std::move(unlimitedAddresses));
}

std::optional<Pass> Admission::Admit(const std::string& address) {
    if (!_ledger.CanHold(address, Held::Connections) || !_ledger.CanHold(address, Held::Unwelcomed))
        return std::nullopt;
    return Pass(_ledger, address);
}

Pass::Pass(rooms::Ledger& ledger, std::string address) : _ledger(&ledger), _address(std::move(address)) {
    _ledger->Hold(_address, Held::Connections);
    _ledger->Hold(_address, Held::Unwelcomed);
}

Pass::Pass(Pass&& other) noexcept
    : _ledger(std::exchange(other._ledger, nullptr)),
      _address(std::move(other._address)),
      _isWelcomed(other._isWelcomed),
      _unfinished(std::exchange(other._unfinished, 0)) {}

Pass::~Pass() {
    if (!_ledger)
        return;
    HoldUnfinished(0);
    Welcome();
    _ledger->Release(_address, Held::Connections);
}

void Pass::Welcome() {
    if (!std::exchange(_isWelcomed, true))
        _ledger->Release(_address, Held::Unwelcomed);
}

bool Pass::HoldUnfinished(std::size_t bytes) {
    if (!_ledger->HoldUnfinished(_address, _unfinished, bytes))
        return false;
    _unfinished = bytes;
    return true;
}

}  // namespace server
