#include "rooms/client/heartbeat.h"

#include <algorithm>

namespace rooms {
namespace {

// Traffic proves that both ends are alive, so a busy connection pings only to measure its round trip.
constexpr Millis kQuietPingInterval = 2000;
constexpr Millis kBusyPingInterval = 8000;
// Lets a slightly slower round trip correct the clock now and then, since two clocks drift apart.
constexpr Millis kBestRoundTripDecay = 1;

}  // namespace

void Heartbeat::OnOpened(Millis now) {
    _lastSent = _lastHeard = _lastPing = now;
    _bestRoundTrip.reset();
}

void Heartbeat::OnAnswered(Millis sentAt, Millis serviceTime, Millis now) {
    _roundTrip = now - sentAt;
    // The quickest round trip leaves the least doubt about when the service read its clock.
    if (_bestRoundTrip && _roundTrip > *_bestRoundTrip) {
        *_bestRoundTrip += kBestRoundTripDecay;
        return;
    }
    _bestRoundTrip = _roundTrip;
    _offset = serviceTime + _roundTrip / 2 - now;
}

bool Heartbeat::IsPingDue(Millis now) const {
    const bool isQuiet = now - std::min(_lastSent, _lastHeard) >= kQuietPingInterval;
    return now - _lastPing >= (isQuiet ? kQuietPingInterval : kBusyPingInterval);
}

}  // namespace rooms
