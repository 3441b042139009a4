#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

// Other programs on a row of loopback ports: each takes every call and never says a word. They count their
// callers, whom they keep waiting until they go.
class SilentListeners {
public:
    // Finds a row of `count` free ports, which on a busy machine can take a few tries.
    explicit SilentListeners(int count) {
        for (int tries = 0; tries < 100 && _sockets.empty(); ++tries)
            TryToHold(count);
    }
    SilentListeners(const SilentListeners&) = delete;
    ~SilentListeners() {
        for (const int socket : _sockets)
            close(socket);
        for (const int caller : _callers)
            close(caller);
    }

    bool AreHeld() const { return !_sockets.empty(); }
    int GetFirstPort() const { return _firstPort; }

    // How many connections each has taken so far.
    std::vector<int> CountCalls() {
        for (std::size_t index = 0; index < _sockets.size(); ++index)
            for (int caller; (caller = accept4(_sockets[index], nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
                _callers.push_back(caller);
                ++_calls[index];
            }
        return _calls;
    }

private:
    static int Listen(int port) {
        const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(handle, 16) == 0)
            return handle;
        close(handle);
        return -1;
    }

    static int GetPort(int handle) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    void TryToHold(int count) {
        std::vector<int> sockets{Listen(0)};
        const int first = sockets[0] >= 0 ? GetPort(sockets[0]) : 0;
        while (sockets.back() >= 0 && static_cast<int>(sockets.size()) < count && first + count <= 65536)
            sockets.push_back(Listen(first + static_cast<int>(sockets.size())));
        if (sockets.back() >= 0 && static_cast<int>(sockets.size()) == count) {
            _sockets = std::move(sockets);
            _calls.assign(_sockets.size(), 0);
            _firstPort = first;
            return;
        }
        for (const int socket : sockets)
            if (socket >= 0)
                close(socket);
    }

    std::vector<int> _sockets;
    std::vector<int> _callers;
    std::vector<int> _calls;
    int _firstPort = 0;
};
