#include "rooms/embedded_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <thread>

namespace rooms {
namespace {

constexpr Millis kCallInterval = 3000;
constexpr std::chrono::milliseconds kStartPause{10};
constexpr int kStartTries = 300;
constexpr timeval kConnectTimeout{.tv_sec = 0, .tv_usec = 100'000};
// Our server answers at once; a program that keeps silent longer is not ours.
constexpr timeval kAnswerTimeout{.tv_sec = 0, .tv_usec = 200'000};
// What our server names itself in every HTTP answer.
constexpr std::string_view kOurName = "server: dadova-server";

std::optional<sockaddr_in> ToSocketAddress(const Address& address) {
    sockaddr_in target{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.port)))};
    if (inet_pton(AF_INET, address.host.c_str(), &target.sin_addr) != 1)
        return std::nullopt;
    return target;
}

class Socket {
public:
    Socket() : _handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    ~Socket() {
        if (_handle >= 0)
            close(_handle);
    }
    int Get() const { return _handle; }

private:
    int _handle;
};

bool IsOurAnswer(std::string answer) {
    std::ranges::transform(answer, answer.begin(), [](unsigned char c) { return std::tolower(c); });
    return answer.starts_with("http/") && answer.find(kOurName) != std::string::npos;
}

}  // namespace

EmbeddedServer::EmbeddedServer(std::string program, Address address, Clock clock)
    : _program(std::move(program)), _address(std::move(address)), _clock(std::move(clock)) {}

bool EmbeddedServer::Launch() {
    _lastCall = _clock();
    _problem.clear();
    const int first = std::stoi(_address.port);
    for (int port = first; port < first + kPortsTried; ++port) {
        _address.port = std::to_string(port);
        const Holder holder = GetHolder();
        if (holder == Holder::Ours)
            return true;
        if (holder == Holder::Nobody && CanListen()) {
            if (Spawn())
                return true;
            _problem = "Cannot run " + _program;
            return false;
        }
    }
    _problem = "Ports " + std::to_string(first) + " to " + std::to_string(first + kPortsTried - 1) + " of " +
               _address.host + " are held by other programs";
    _address.port = std::to_string(first);
    return false;
}

bool EmbeddedServer::WaitUntilAnswering() {
    for (int tries = 0; tries < kStartTries; ++tries) {
        if (GetHolder() == Holder::Ours)
            return true;
        if (HasExited()) {
            _problem = "The server on port " + _address.port + " stopped as it started";
            return false;
        }
        std::this_thread::sleep_for(kStartPause);
    }
    _problem = "The server on port " + _address.port + " did not answer";
    return false;
}

void EmbeddedServer::KeepAlive() {
    if (_clock() - _lastCall < kCallInterval)
        return;
    _lastCall = _clock();
    HasExited();
    if (_child == 0 && GetHolder() == Holder::Nobody)
        Spawn();
}

// Asks for the server's name, as a browser would: a program that answers otherwise, or not at all, is a
// stranger.
EmbeddedServer::Holder EmbeddedServer::GetHolder() const {
    const std::optional<sockaddr_in> target = ToSocketAddress(_address);
    const Socket probe;
    if (!target || probe.Get() < 0)
        return Holder::Nobody;
    setsockopt(probe.Get(), SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout);
    if (connect(probe.Get(), reinterpret_cast<const sockaddr*>(&*target), sizeof *target) != 0)
        return Holder::Nobody;
    setsockopt(probe.Get(), SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
    const std::string request =
        "HEAD / HTTP/1.1\r\nHost: " + _address.GetAuthority() + "\r\nConnection: close\r\n\r\n";
    if (send(probe.Get(), request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size()))
        return Holder::Stranger;
    std::string answer;
    char buffer[1024];
    for (ssize_t got; answer.find("\r\n\r\n") == std::string::npos &&
                      (got = recv(probe.Get(), buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    return IsOurAnswer(answer) ? Holder::Ours : Holder::Stranger;
}

// Whether our server could take the port: a socket that holds it without listening refuses connections
// as a free port does.
bool EmbeddedServer::CanListen() const {
    const std::optional<sockaddr_in> target = ToSocketAddress(_address);
    const Socket trial;
    if (!target || trial.Get() < 0)
        return false;
    // As the server's own listening socket does.
    const int reuse = 1;
    setsockopt(trial.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    return bind(trial.Get(), reinterpret_cast<const sockaddr*>(&*target), sizeof *target) == 0;
}

bool EmbeddedServer::HasExited() {
    if (_child == 0 || waitpid(_child, nullptr, WNOHANG) == 0)
        return false;
    _child = 0;
    return true;
}

// The server gets a session of its own and none of the game's files, the lock on its data least of all.
bool EmbeddedServer::Spawn() {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::string listen = _address.GetAuthority();
    const char* arguments[] = {_program.c_str(), "--listen", listen.c_str(), "--exit-when-idle", nullptr};
    const bool started =
        posix_spawn(&_child, arguments[0], &files, &attributes, const_cast<char**>(arguments), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (!started)
        _child = 0;
    return started;
}

}  // namespace rooms
