#include "rooms/server_probe.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <optional>
#include <utility>

namespace rooms {
namespace {

constexpr Millis kConnectTimeout = 100;
// Our server answers at once; a program that keeps silent longer is not ours.
constexpr Millis kAnswerTimeout = 200;
// What our server names itself in every HTTP answer.
constexpr std::string_view kOurName = "server: dadova-server";
// A header block longer than this is not our server's.
constexpr std::size_t kLongestAnswer = 4096;

std::optional<sockaddr_in> ToSocketAddress(const Address& address) {
    sockaddr_in target{.sin_family = AF_INET};
    const int port = std::atoi(address.port.c_str());
    if (port <= 0 || port > 65535 || inet_pton(AF_INET, address.host.c_str(), &target.sin_addr) != 1)
        return std::nullopt;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    return target;
}

bool IsOurAnswer(std::string answer) {
    std::ranges::transform(answer, answer.begin(), [](unsigned char c) { return std::tolower(c); });
    return answer.starts_with("http/") && answer.find(kOurName) != std::string::npos;
}

bool IsReady(int socket, short events) {
    pollfd waiting{.fd = socket, .events = events};
    return poll(&waiting, 1, 0) == 1;
}

}  // namespace

// Asks for the server's name, as a browser would: a program that answers otherwise, or not at all, is a
// stranger.
ServerProbe::ServerProbe(const Address& address, Clock clock)
    : _clock(std::move(clock)),
      _request("HEAD / HTTP/1.1\r\nHost: " + address.GetAuthority() + "\r\nConnection: close\r\n\r\n"),
      _deadline(_clock() + kConnectTimeout) {
    const std::optional<sockaddr_in> target = ToSocketAddress(address);
    _socket = target ? socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
    if (_socket < 0 || (connect(_socket, reinterpret_cast<const sockaddr*>(&*target), sizeof *target) != 0 &&
                        errno != EINPROGRESS))
        End(Verdict::Nobody);
}

ServerProbe::~ServerProbe() {
    if (_socket >= 0)
        close(_socket);
}

ServerProbe::Verdict ServerProbe::Poll() {
    switch (_step) {
        case Step::Connecting:
            return Connect();
        case Step::Reading:
            return Read();
        case Step::Done:
            break;
    }
    return _verdict;
}

// A port that nobody listens on refuses at once; one whose listener is too busy to take the call counts as
// nobody's too, and the bind that follows tells whether it is free.
ServerProbe::Verdict ServerProbe::Connect() {
    if (!IsReady(_socket, POLLOUT))
        return _clock() >= _deadline ? End(Verdict::Nobody) : Verdict::Pending;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return End(Verdict::Nobody);
    if (send(_socket, _request.data(), _request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(_request.size()))
        return End(Verdict::Stranger);
    _step = Step::Reading;
    _deadline = _clock() + kAnswerTimeout;
    return Read();
}

ServerProbe::Verdict ServerProbe::Read() {
    std::array<char, 1024> buffer;
    while (_answer.find("\r\n\r\n") == std::string::npos && _answer.size() < kLongestAnswer) {
        const ssize_t got = recv(_socket, buffer.data(), buffer.size(), 0);
        if (got > 0) {
            _answer.append(buffer.data(), static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return _clock() >= _deadline ? End(Verdict::Stranger) : Verdict::Pending;
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    return End(IsOurAnswer(_answer) ? Verdict::Ours : Verdict::Stranger);
}

ServerProbe::Verdict ServerProbe::End(Verdict verdict) {
    _step = Step::Done;
    _verdict = verdict;
    if (_socket >= 0)
        close(std::exchange(_socket, -1));
    return verdict;
}

}  // namespace rooms
