/*
 * Admit hands out a Pass, which books a place in its address's ledger and joins the end of that
 * address's waiting list. Welcome ends the wait, while Evict and the destructor give everything
 * back through Release. A Pass remembers the amounts it holds, so that each change moves the
 * shared counts by the right difference. The Admission must outlive its passes, which point back
 * to it.
 */
#include "server/admission.h"

#include <utility>

#include "rooms/protocol/limits.h"

namespace server {

using Held = rooms::Ledger::Held;

Admission::Admission(std::unordered_set<std::string> unlimitedAddresses, Budget::Bounds unfinished,
                     Budget::Bounds queued)
    : _ledger(rooms::limits::kPerAddress), _unfinished(unfinished), _queued(queued) {
    // The set is copied here first, because the next line moves it away.
    _turns.Exempt(unlimitedAddresses);
    _ledger.Exempt(std::move(unlimitedAddresses));
}

std::optional<Pass> Admission::Admit(const std::string& address) {
    // The connections past their Hello are bounded by the service, which knows whose seat each one is.
    if (!_ledger.CanHold(address, Held::Unwelcomed) && !EvictOldest(address))
        return std::nullopt;
    return Pass(*this, address);
}

bool Admission::EvictOldest(const std::string& address) {
    const auto waiting = _waiting.find(address);
    if (waiting == _waiting.end() || waiting->second.empty())
        return false;
    // Evicting erases this entry, and the whole list if it was the last, so the iterator must not
    // be used afterwards. The place is free before the newcomer's Pass takes it.
    waiting->second.front().pass->Evict();
    return true;
}

Pass::Pass(Admission& admission, std::string address) : _admission(&admission), _address(std::move(address)) {
    _admission->_ledger.Hold(_address, Held::Unwelcomed);
    Admission::Waiting& waiting = _admission->_waiting[_address];
    _waitingAt = waiting.insert(waiting.end(), {this, nullptr});
}

Pass::Pass(Pass&& other) noexcept
    : _admission(std::exchange(other._admission, nullptr)),
      _address(std::move(other._address)),
      _waitingAt(std::exchange(other._waitingAt, std::nullopt)),
      _unfinished(std::exchange(other._unfinished, 0)),
      _queued(std::exchange(other._queued, 0)) {
    // The list entry points at the Pass itself, so it must follow the move. The emptied source
    // then releases nothing.
    if (_waitingAt)
        (*_waitingAt)->pass = this;
}

Pass::~Pass() {
    Release();
}

void Pass::SetOnEvicted(std::function<void()> close) {
    if (_waitingAt)
        (*_waitingAt)->evict = std::move(close);
}

void Pass::Welcome() {
    if (!_admission || !_waitingAt)
        return;
    _admission->_ledger.Release(_address, Held::Unwelcomed);
    const auto waiting = _admission->_waiting.find(_address);
    waiting->second.erase(*std::exchange(_waitingAt, std::nullopt));
    if (waiting->second.empty())
        _admission->_waiting.erase(waiting);
}

bool Pass::HoldUnfinished(std::size_t bytes) {
    if (!_admission || !_admission->_unfinished.Move(_unfinished, bytes))
        return false;
    // The overall budget has already moved, so a refusal by the ledger must undo it; _unfinished
    // keeps the old amount until both agree.
    if (!_admission->_ledger.HoldUnfinished(_address, _unfinished, bytes)) {
        // Only growth is ever refused, so going back always succeeds.
        _admission->_unfinished.Move(bytes, _unfinished);
        return false;
    }
    _unfinished = bytes;
    return true;
}

bool Pass::HoldQueued(std::size_t bytes) {
    if (!_admission || !_admission->_queued.Move(_queued, bytes))
        return false;
    _queued = bytes;
    return true;
}

void Pass::Evict() {
    // Taken out before Release, which erases the list entry that owns it.
    const std::function<void()> close = _waitingAt ? std::move((*_waitingAt)->evict) : nullptr;
    Release();
    // The connection goes later, as its pending operations end; it holds nothing meanwhile.
    if (close)
        close();
}

void Pass::Release() {
    if (!_admission)
        return;
    HoldUnfinished(0);
    HoldQueued(0);
    Welcome();
    // Cleared last, since the calls above need it; a second Release then returns at once.
    _admission = nullptr;
}

}  // namespace server
