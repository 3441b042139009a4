#include "rooms/embedded_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "rooms/server_probe.h"

namespace rooms {
namespace {

using Verdict = ServerProbe::Verdict;

constexpr Millis kCallInterval = 3000;
// A server that we started is asked this often until it answers, for at most this long.
constexpr Millis kStartPause = 10;
constexpr Millis kLongestStart = 3000;
// How often Start polls.
constexpr std::chrono::milliseconds kPollPause{2};

// The verdict of the probe out, once it has one. A new probe goes out when none is and its time has come.
std::optional<Verdict> Ask(std::unique_ptr<ServerProbe>& probe, const Address& address, const Clock& clock,
                           Millis nextCall) {
    if (!probe) {
        if (clock() < nextCall)
            return std::nullopt;
        probe = std::make_unique<ServerProbe>(address, clock);
    }
    const Verdict verdict = probe->Poll();
    if (verdict == Verdict::Pending)
        return std::nullopt;
    probe.reset();
    return verdict;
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

}  // namespace

EmbeddedServer::EmbeddedServer(std::string program, Address address, Clock clock)
    : _program(std::move(program)),
      _address(std::move(address)),
      _clock(std::move(clock)),
      _firstPort(std::atoi(_address.port.c_str())) {}

EmbeddedServer::~EmbeddedServer() = default;

void EmbeddedServer::Poll() {
    switch (_state) {
        case State::Looking:
            return _isStarting ? AwaitStart() : Look();
        case State::Answering:
            return CallNowAndThen();
        case State::Unavailable:
            return;
    }
}

bool EmbeddedServer::Start() {
    for (Poll(); _state == State::Looking; Poll())
        std::this_thread::sleep_for(kPollPause);
    return _state == State::Answering;
}

// One port at a time, in the same order in every window.
void EmbeddedServer::Look() {
    const std::optional<Verdict> verdict = Ask(_probe, _address, _clock, _nextCall);
    if (!verdict)
        return;
    if (verdict == Verdict::Ours) {
        _state = State::Answering;
        _nextCall = _clock() + kCallInterval;
    } else if (verdict == Verdict::Stranger || !CanListen()) {
        PassOver();
    } else if (Spawn()) {
        _isStarting = true;
        _startedAt = _clock();
    } else {
        GiveUp("Cannot run " + _program);
    }
}

// Until the server that we started answers. Something that answers otherwise has taken the port meanwhile,
// and is not asked again.
void EmbeddedServer::AwaitStart() {
    const std::optional<Verdict> verdict = Ask(_probe, _address, _clock, _nextCall);
    if (!verdict)
        return;
    if (verdict == Verdict::Ours) {
        _isStarting = false;
        _state = State::Answering;
        _nextCall = _clock() + kCallInterval;
    } else if (verdict == Verdict::Stranger) {
        GiveUp("Another program took port " + _address.port);
    } else if (HasExited()) {
        GiveUp("The server on port " + _address.port + " stopped as it started");
    } else if (_clock() - _startedAt > kLongestStart) {
        GiveUp("The server on port " + _address.port + " did not answer");
    } else {
        _nextCall = _clock() + kStartPause;
    }
}

// The calls keep the server from leaving while the game is idle. One that has gone is started again; a
// program that took its port is not asked again.
void EmbeddedServer::CallNowAndThen() {
    const std::optional<Verdict> verdict = Ask(_probe, _address, _clock, _nextCall);
    if (!verdict)
        return;
    _nextCall = _clock() + kCallInterval;
    if (verdict == Verdict::Stranger) {
        GiveUp("Another program took port " + _address.port);
    } else if (verdict == Verdict::Nobody) {
        HasExited();
        if (_child == 0 && CanListen())
            Spawn();
    }
}

void EmbeddedServer::PassOver() {
    const int next = std::atoi(_address.port.c_str()) + 1;
    if (next < _firstPort + kPortsTried) {
        _address.port = std::to_string(next);
        return;
    }
    _areAllPortsHeld = true;
    _address.port = std::to_string(_firstPort);
    GiveUp("Ports " + std::to_string(_firstPort) + " to " + std::to_string(next - 1) + " of " +
           _address.host + " are held by other programs");
}

void EmbeddedServer::GiveUp(std::string problem) {
    _state = State::Unavailable;
    _problem = std::move(problem);
    _probe.reset();
    _isStarting = false;
}

// Whether our server could take the port: a socket that holds it without listening refuses connections
// as a free port does.
bool EmbeddedServer::CanListen() const {
    sockaddr_in target{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<std::uint16_t>(std::atoi(_address.port.c_str())))};
    const Socket trial;
    if (inet_pton(AF_INET, _address.host.c_str(), &target.sin_addr) != 1 || trial.Get() < 0)
        return false;
    // As the server's own listening socket does.
    const int reuse = 1;
    setsockopt(trial.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    return bind(trial.Get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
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
