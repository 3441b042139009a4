#include "rooms/embedded_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace rooms {
namespace {

constexpr Millis kCallInterval = 3000;
constexpr std::chrono::milliseconds kStartPause{10};
constexpr int kStartTries = 300;
constexpr timeval kConnectTimeout{.tv_sec = 0, .tv_usec = 100'000};

}  // namespace

EmbeddedServer::EmbeddedServer(std::string program, Address address, Clock clock)
    : _program(std::move(program)), _address(std::move(address)), _clock(std::move(clock)) {}

bool EmbeddedServer::Start() {
    _lastCall = _clock();
    if (Answers())
        return true;
    if (!Spawn())
        return false;
    for (int tries = 0; tries < kStartTries; ++tries) {
        if (Answers())
            return true;
        std::this_thread::sleep_for(kStartPause);
    }
    return false;
}

void EmbeddedServer::KeepAlive() {
    if (_clock() - _lastCall < kCallInterval)
        return;
    _lastCall = _clock();
    if (_child != 0 && waitpid(_child, nullptr, WNOHANG) != 0)
        _child = 0;
    if (!Answers() && _child == 0)
        Spawn();
}

bool EmbeddedServer::Answers() const {
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(std::stoi(_address.port))};
    if (inet_pton(AF_INET, _address.host.c_str(), &target.sin_addr) != 1)
        return false;
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    setsockopt(probe, SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout);
    const bool answers = connect(probe, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    close(probe);
    return answers;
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
