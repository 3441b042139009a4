#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "rooms/hand_made_client.h"
#include "server/plain_socket_client.h"

namespace rooms::test {
namespace {

using namespace rooms::net;
namespace http = beast::http;

// Both ends of one plain-socket connection on loopback, with buffers so small that the server's writes soon
// have to wait.
class ConnectionEnds {
public:
    static constexpr int kBufferBytes = 4096;

    ConnectionEnds() : _client(socket(AF_INET, SOCK_STREAM, 0)) {
        setsockopt(_client, SOL_SOCKET, SO_RCVBUF, &kBufferBytes, sizeof kBufferBytes);
        const auto port = htons(_acceptor.local_endpoint().port());
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = port, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        Socket accepted = _acceptor.accept();
        setsockopt(accepted.native_handle(), SOL_SOCKET, SO_SNDBUF, &kBufferBytes, sizeof kBufferBytes);

        http::request<http::empty_body> upgrade{http::verb::get, "/", 11};
        upgrade.set(http::field::host, "127.0.0.1");
        upgrade.set(http::field::upgrade, "websocket");
        upgrade.set(http::field::connection, "Upgrade");
        upgrade.set(http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
        upgrade.set(http::field::sec_websocket_version, "13");
        std::make_shared<server::PlainSocketClient>(std::move(accepted), _service,
                                                    *_admission.Admit("127.0.0.1"))
            ->Accept(upgrade, "", _poller);
        PumpUntil([&] { return _bytes.find("\r\n\r\n") != std::string::npos; });
        EXPECT_THAT(_bytes, testing::StartsWith("HTTP/1.1 101"));
        _bytes.erase(0, _bytes.find("\r\n\r\n") + 4);
    }
    ~ConnectionEnds() { close(_client); }

    // Sends what the socket takes at once, and gives how much that was.
    std::size_t Write(std::string_view bytes) {
        const ssize_t sent = send(_client, bytes.data(), bytes.size(), MSG_DONTWAIT);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }

    // Runs the server's side, and takes what has arrived only when asked to.
    void Pump(bool isReading) {
        _io.poll();
        char chunk[8192];
        for (ssize_t got; isReading && (got = recv(_client, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
            _bytes.append(chunk, got);
    }

    void PumpUntil(const std::function<bool()>& isDone) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; !isDone(); Pump(true))
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "it never happened";
    }

    // The payloads of the whole frames that have arrived, of that opcode.
    std::vector<std::string> TakeFrames(int opcode) {
        std::vector<std::string> payloads;
        while (_bytes.size() >= 2 && _bytes.size() >= 2u + (_bytes[1] & 0x7f)) {
            const std::size_t size = _bytes[1] & 0x7f;
            if ((_bytes[0] & 0x0f) == opcode)
                payloads.push_back(_bytes.substr(2, size));
            _bytes.erase(0, 2 + size);
        }
        return payloads;
    }

private:
    asio::io_context _io;
    asio::basic_socket_acceptor<Tcp, Executor> _acceptor{_io, {asio::ip::address_v4::loopback(), 0}};
    RoomService _service{RealClock(), 1};
    // Outlives the poller, which ends the client and so gives back its pass.
    server::Admission _admission{{}, server::Options{}.unfinished, server::Options{}.queued};
    server::LinkPoller _poller{_io};
    int _client;
    std::string _bytes;
};

// A client that stops reading fills its socket, and what the server has for it waits in the server's
// queue; once it reads again, the server hears that the socket takes more and sends the rest, frames cut
// anywhere by the socket continuing where they stopped, in order and with nothing lost.
TEST(PlainSocketClient, AReaderThatFallsBehindGetsEverythingInOrderOnceItReadsAgain) {
    ConnectionEnds ends;
    constexpr int kPings = 1500;
    std::string pings;
    std::vector<std::string> payloads;
    for (int serial = 0; serial < kPings; ++serial) {
        payloads.push_back(std::string(121, 'p') + std::to_string(1000 + serial));
        pings += Masked(kFinal | kPing, payloads.back());
    }
    // Far more than both sockets' buffers hold, and far less than the server may queue for one client.
    static_assert(kPings * 127 > 40 * ConnectionEnds::kBufferBytes);
    static_assert(kPings * (127 + 64) < limits::kSendQueueBytes);
    for (std::size_t written = 0; written < pings.size(); ends.Pump(false))
        written += ends.Write(std::string_view(pings).substr(written));
    for (int turn = 0; turn < 100; ++turn)
        ends.Pump(false);

    std::vector<std::string> pongs;
    ends.PumpUntil([&] {
        std::ranges::move(ends.TakeFrames(kPong), std::back_inserter(pongs));
        return pongs.size() >= payloads.size();
    });
    EXPECT_EQ(pongs, payloads);
}

}  // namespace
}  // namespace rooms::test
