/*
 * Passes bytes between loopback TCP sockets grouped into rooms, and measures how long messages
 * take to come through. ServeBareFanOut is the relay; LoadBareFanOut connects the members, sends
 * their calls on a schedule and turns the arrivals into a report. Both keep their connections in
 * Sockets, where a socket's index is also its epoll number and fixes its room. The relay's order
 * of accepting must therefore match the load's order of connecting. Each side does all its work on
 * one thread.
 */
#include "bare_fan_out.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <span>
#include <vector>

namespace {

// Indexes count up from 0, so this number cannot be mistaken for a connection's.
constexpr std::uint32_t kListener = UINT32_MAX;

// Numbered sockets under one epoll.
class Sockets {
public:
    // Closes only what Add took in; a socket passed to Watch alone, like the listener, stays with
    // the caller.
    ~Sockets() {
        for (const int socket : all)
            close(socket);
        close(_epoll);
    }

    void Watch(int socket, std::uint32_t number) {
        // Without EPOLLET the event is level-triggered: bytes that one recv leaves behind are
        // reported again by the next wait.
        epoll_event event{.events = EPOLLIN, .data = {.u32 = number}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event);
    }

    void Add(int socket) {
        const int on = 1;
        // Otherwise small messages could be held back until earlier ones are acknowledged, which
        // would show up as latency.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // The size before push_back is the index that the socket is about to get.
        Watch(socket, all.size());
        all.push_back(socket);
    }

    // The span points into _events, so the next call overwrites it. A timeout or a failed wait
    // gives an empty span.
    std::span<epoll_event> Wait(int timeoutMs) {
        return std::span(_events).first(
            std::max(0, epoll_wait(_epoll, _events, std::size(_events), timeoutMs)));
    }

    std::vector<int> all;
    char buffer[16 * 1024] = {};

private:
    int _epoll = epoll_create1(0);
    epoll_event _events[128];
};

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void Relay(Sockets& sockets, std::size_t sender, bool toAll) {
    const ssize_t size = recv(sockets.all[sender], sockets.buffer, sizeof sockets.buffer, 0);
    // The first connection that closes or fails ends the whole process, without running
    // destructors.
    if (size <= 0)
        _exit(0);
    // With four to a room, sender 6 gives 6 - 2 = 4, so its room is sockets 4 to 7.
    const std::size_t first = sender - sender % load::kClientsPerRoom;
    for (std::size_t other = first; other < first + load::kClientsPerRoom; ++other) {
        // The size check matters while a room is still filling. MSG_NOSIGNAL makes a send to a
        // closed peer return an error instead of raising SIGPIPE.
        if ((toAll || other != sender) && other < sockets.all.size())
            send(sockets.all[other], sockets.buffer, size, MSG_NOSIGNAL);
    }
}

std::int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Each socket's stream is a run of whole messages, whose first bytes are the time at which each was sent.
class Arrivals {
public:
    explicit Arrivals(std::size_t sockets) : _read(sockets, 0), _stamps(sockets, 0) {}

    // What one read brought, at `now`.
    void Take(std::size_t socket, const char* bytes, std::size_t size, std::int64_t now) {
        // Bytes of the current message received so far, kept between calls because a read may end
        // mid-message. If messages had 100 bytes, a read of 150 after 30 would take steps of 70
        // and 80: one latency recorded, and 80 left here.
        std::size_t& read = _read[socket];
        for (std::size_t at = 0; at < size;) {
            const std::size_t step = std::min(size - at, load::kCallBytes - read);
            if (read < sizeof(std::int64_t)) {
                // Even the stamp can arrive split, so each piece is copied in at the offset
                // already reached.
                const std::size_t stamped = std::min(step, sizeof(std::int64_t) - read);
                std::memcpy(reinterpret_cast<char*>(&_stamps[socket]) + read, bytes + at, stamped);
            }
            read += step;
            at += step;
            if (read == load::kCallBytes) {
                latencies.push_back(now - _stamps[socket]);
                read = 0;
            }
        }
    }

    std::vector<std::int64_t> latencies;

private:
    std::vector<std::size_t> _read;
    std::vector<std::int64_t> _stamps;
};

}  // namespace

void ServeBareFanOut(bool toAll) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, SOMAXCONN) != 0)
        return;
    // Binding to port 0 let the system choose a free port; this reads back which one.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::cout << ntohs(address.sin_port) << std::endl;

    Sockets sockets;
    sockets.Watch(listener, kListener);
    while (true) {
        for (const epoll_event& event : sockets.Wait(-1)) {
            if (event.data.u32 == kListener)
                sockets.Add(accept(listener, nullptr, nullptr));
            else
                Relay(sockets, event.data.u32, toAll);
        }
    }
}

load::Report LoadBareFanOut(const load::Plan& plan) {
    using namespace std::chrono;
    Sockets sockets;
    const sockaddr_in address = Loopback(std::stoi(plan.server.port));
    const std::int64_t members = std::int64_t{plan.rooms} * load::kClientsPerRoom;
    for (int count = 0; count < members; ++count) {
        sockets.Add(socket(AF_INET, SOCK_STREAM, 0));
        // Blocking connects, one after another, keep the order on which the rooms depend.
        if (connect(sockets.all.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The bare fan-out does not answer");
    }
    // No message has been sent yet, so this is a pause in which the relay can accept the last
    // connections.
    sockets.Wait(200);
    plan.onFilled();

    Arrivals arrivals(sockets.all.size());
    // One call per member per second: two rooms of four over 10 seconds make 80 calls, and with
    // three receivers each, 240 expected arrivals.
    const std::int64_t calls = members * plan.seconds;
    const std::int64_t expected = calls * load::GetReceivers(plan);
    arrivals.latencies.reserve(expected);
    const auto receive = [&](int timeoutMs) {
        for (const epoll_event& event : sockets.Wait(timeoutMs)) {
            const ssize_t got = recv(sockets.all[event.data.u32], sockets.buffer, sizeof sockets.buffer, 0);
            if (got > 0)
                arrivals.Take(event.data.u32, sockets.buffer, static_cast<std::size_t>(got), NowMicros());
        }
    };
    const std::int64_t start = NowMicros();
    for (std::int64_t sent = 0; sent < calls;) {
        // Read once per turn; every call due by then goes out, so a late turn catches up.
        const std::int64_t elapsed = NowMicros() - start;
        // Member i of the real load sits in room i % rooms, as seat i / rooms.
        for (load::Due due; sent < calls && (due = load::GetDue(sent, members, plan.clump)).micros <= elapsed;
             ++sent) {
            // With two rooms, member 5 is in room 1 at seat 2, which is socket 1 * 4 + 2 = 6.
            const std::int64_t room = due.member % plan.rooms, seat = due.member / plan.rooms;
            // Stamped at the moment of sending, not when due, so this loop's own lateness is not
            // counted as latency.
            const std::int64_t now = NowMicros();
            std::memcpy(sockets.buffer, &now, sizeof now);
            send(sockets.all[room * load::kClientsPerRoom + seat], sockets.buffer, load::kCallBytes, 0);
        }
        for (const auto next = steady_clock::now() + 1ms; steady_clock::now() < next;)
            receive(1);
    }
    // Stragglers get up to two seconds; whatever is still missing then is reported as lost.
    for (const auto limit = steady_clock::now() + 2s;
         std::ssize(arrivals.latencies) < expected && steady_clock::now() < limit;)
        receive(1);
    plan.onFinished();
    std::vector<std::int64_t>& latencies = arrivals.latencies;
    std::ranges::sort(latencies);
    const auto percentile = [&](std::size_t percent) {
        // Latencies are in microseconds, hence the division to milliseconds. With no arrivals the
        // result is 0.
        return latencies.empty() ? 0 : latencies[latencies.size() * percent / 100] / 1000.0;
    };
    return {std::ssize(latencies), expected - std::ssize(latencies), percentile(50), percentile(99)};
}
