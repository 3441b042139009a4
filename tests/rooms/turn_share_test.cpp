#include <gmock/gmock.h>

#include <fmt/format.h>

#include "rooms/links/web_socket_network.h"
#include "rooms/protocol/limits.h"
#include "rooms/protocol/messages.h"
#include "server/server.h"

namespace rooms::test {
namespace {

// A server whose clock, while it is counted, moves on at every reading, so that the time of a Pong tells in
// what order the server handled the Pings.
class TurnShares : public testing::Test {
protected:
    struct Connection {
        std::unique_ptr<Link> link;
        std::vector<Millis> pongs;
    };

    Connection& Open(const std::string& host, const std::string& secret) {
        auto [network, isNew] = _networks.try_emplace(host, _server.GetAddress());
        if (isNew)
            network->second.SetLocalHost(host);
        Connection& connection = _connections.emplace_back(Connection{network->second.CreateLink(), {}});
        connection.link->Open();
        connection.link->Send(Encode(request::Hello{.secret = secret}));
        Until([&] {
            _server.Poll();
            return Pump(connection) > 0;
        });
        return connection;
    }

    // Takes what has arrived, and tells how many messages that was.
    int Pump(Connection& connection) {
        connection.link->Pump();
        int heard = 0;
        for (; const auto message = connection.link->Receive(); ++heard) {
            const auto notice = DecodeNotice(*message);
            if (const auto* pong = notice ? std::get_if<notice::Pong>(&*notice) : nullptr)
                connection.pongs.push_back(pong->time);
        }
        return heard;
    }

    void Until(const std::function<bool()>& isDone) {
        for (int round = 0; !isDone(); ++round)
            ASSERT_LT(round, 1'000'000) << "it never happened";
    }

    // The Pings of the other connections that the server handled before the honest one's.
    int HandledBefore(Connection& honest, int pings) {
        for (Connection& connection : _connections) {
            for (int sent = 0; connection.link.get() != honest.link.get() && sent < pings; ++sent)
                connection.link->Send(Encode(request::Ping{}));
            // Everything is in the server's sockets before the server reads any of it.
            for (int round = 0; round < 20; ++round)
                connection.link->Pump();
        }
        honest.link->Send(Encode(request::Ping{}));
        for (int round = 0; round < 20; ++round)
            honest.link->Pump();
        _isCounting = true;
        int total = 0;
        Until([&] {
            _server.Poll();
            total = 0;
            for (Connection& connection : _connections) {
                Pump(connection);
                total += static_cast<int>(connection.pongs.size());
            }
            return total == pings * (static_cast<int>(_connections.size()) - 1) + 1;
        });
        _isCounting = false;
        int before = 0;
        for (Connection& connection : _connections)
            before += static_cast<int>(std::ranges::count_if(
                connection.pongs, [&](Millis time) { return time < honest.pongs.front(); }));
        return before;
    }

    Millis _now = 0;
    bool _isCounting = false;
    server::Server _server{
        {.listen = ParseAddress("127.0.0.1:0"), .clock = [this] { return _now += _isCounting; }}};
    std::map<std::string, WebSocketNetwork> _networks;
    std::deque<Connection> _connections;
};

TEST_F(TurnShares, ManyConnectionsOfOneSenderWaitTheirTurnAsOneWould) {
    struct Case {
        const char* sender;
        int connections;
        bool isOneDevice;
    };
    for (const Case& test :
         {Case{"one address", 50, false}, Case{"one device", limits::kPerSecret.connections, true}}) {
        SCOPED_TRACE(test.sender);
        _connections.clear();
        for (int opened = 0; opened < test.connections; ++opened) {
            // A device of its own on one address, or one device on addresses of its own.
            Open(test.isOneDevice ? fmt::format("127.0.1.{}", opened + 1) : "127.0.0.2",
                 test.isOneDevice ? "a device of many connections"
                                  : fmt::format("an attacking device {}", opened));
        }
        Connection& honest = Open("127.0.0.1", "an honest device");
        const int before = HandledBefore(honest, 2 * limits::kRequestsPerTurn);
        RecordProperty(std::string("handled_before_") + (test.isOneDevice ? "device" : "address"), before);
        EXPECT_LE(before, 4 * limits::kRequestsPerTurn);
    }
}

}  // namespace
}  // namespace rooms::test
