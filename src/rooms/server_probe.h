#pragma once

#include <string>

#include "rooms/address.h"
#include "rooms/clock.h"

namespace rooms {

// One question to whatever holds a port of this machine: is it our server? It never waits, so a frame can
// ask it: poll it until it has its verdict. A program that accepts and keeps silent is asked only this once.
class ServerProbe {
public:
    enum class Verdict { Pending, Nobody, Ours, Stranger };

    // Starts connecting at once.
    ServerProbe(const Address& address, Clock clock);
    ServerProbe(const ServerProbe&) = delete;
    ServerProbe& operator=(const ServerProbe&) = delete;
    ~ServerProbe();

    Verdict Poll();

private:
    enum class Step { Connecting, Reading, Done };

    Verdict Connect();
    Verdict Read();
    Verdict End(Verdict verdict);

    Clock _clock;
    std::string _request;
    int _socket = -1;
    Step _step = Step::Connecting;
    Verdict _verdict = Verdict::Pending;
    Millis _deadline = 0;
    std::string _answer;
};

}  // namespace rooms
