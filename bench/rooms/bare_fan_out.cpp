#include "bare_fan_out.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <span>
#include <vector>

namespace {

constexpr std::uint32_t kListener = UINT32_MAX;

// Numbered sockets under one epoll.
class Sockets {
public:
    ~Sockets() {
        for (const int socket : all)
            close(socket);
        close(_epoll);
    }

    void Watch(int socket, std::uint32_t number) {
        epoll_event event{.events = EPOLLIN, .data = {.u32 = number}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event);
    }

    void Add(int socket) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Watch(socket, all.size());
        all.push_back(socket);
    }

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

void Relay(Sockets& sockets, std::size_t sender) {
    const ssize_t size = recv(sockets.all[sender], sockets.buffer, sizeof sockets.buffer, 0);
    if (size <= 0)
        _exit(0);
    const std::size_t first = sender - sender % load::kClientsPerRoom;
    for (std::size_t other = first; other < first + load::kClientsPerRoom; ++other) {
        if (other != sender && other < sockets.all.size())
            send(sockets.all[other], sockets.buffer, size, MSG_NOSIGNAL);
    }
}

}  // namespace

void ServeBareFanOut() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, SOMAXCONN) != 0)
        return;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::cout << ntohs(address.sin_port) << std::endl;

    Sockets sockets;
    sockets.Watch(listener, kListener);
    while (true) {
        for (const epoll_event& event : sockets.Wait(-1)) {
            if (event.data.u32 == kListener)
                sockets.Add(accept(listener, nullptr, nullptr));
            else
                Relay(sockets, event.data.u32);
        }
    }
}

std::int64_t LoadBareFanOut(const load::Plan& plan) {
    using namespace std::chrono;
    Sockets sockets;
    const sockaddr_in address = Loopback(std::stoi(plan.server.port));
    for (int count = 0; count < plan.rooms * load::kClientsPerRoom; ++count) {
        sockets.Add(socket(AF_INET, SOCK_STREAM, 0));
        if (connect(sockets.all.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The bare fan-out does not answer");
    }
    sockets.Wait(200);
    plan.onFilled();

    const std::int64_t rate = plan.rooms * load::kCallsPerRoomAndSecond;
    const std::int64_t calls = rate * plan.seconds;
    const auto start = steady_clock::now();
    std::int64_t bytes = 0;
    for (std::int64_t sent = 0; sent < calls;) {
        const auto elapsed = duration_cast<microseconds>(steady_clock::now() - start).count();
        // The same turns as the real load takes, once a millisecond like it.
        for (; sent < std::min(calls, elapsed * rate / 1'000'000 + 1); ++sent) {
            const auto seat = sent / plan.rooms % load::kClientsPerRoom;
            send(sockets.all[sent % plan.rooms * load::kClientsPerRoom + seat], sockets.buffer,
                 load::kCallBytes, 0);
        }
        for (const auto next = steady_clock::now() + 1ms; steady_clock::now() < next;) {
            for (const epoll_event& event : sockets.Wait(1))
                bytes += recv(sockets.all[event.data.u32], sockets.buffer, sizeof sockets.buffer, 0);
        }
    }
    plan.onFinished();
    return bytes / load::kCallBytes;
}
