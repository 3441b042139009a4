#pragma once

#include <optional>

#include "rooms/clock.h"

namespace rooms {

// A client's sense of its connection: when to ping, how long a round trip takes, and the service's time.
class Heartbeat {
public:
    void OnOpened(Millis now);
    void OnSent(Millis now) { _lastSent = now; }
    void OnHeard(Millis now) { _lastHeard = now; }
    void OnPinged(Millis now) { _lastPing = now; }
    void OnAnswered(Millis sentAt, Millis serviceTime, Millis now);

    bool IsPingDue(Millis now) const;
    Millis GetLastPing() const { return _lastPing; }
    Millis GetSilence(Millis now) const { return now - _lastHeard; }
    Millis GetRoundTrip() const { return _roundTrip; }
    Millis GetServiceTime(Millis now) const { return now + _offset; }

private:
    Millis _lastSent = 0;
    Millis _lastHeard = 0;
    Millis _lastPing = 0;
    Millis _roundTrip = 0;
    std::optional<Millis> _bestRoundTrip;
    Millis _offset = 0;
};

}  // namespace rooms
